/*
 * Judges a student's answers against a recorded run without solving anything again: which cell
 * enters after a page of check numbers, and which cells are the corners of its closed loop. Both
 * judgements depend on the check step being directly followed by a loop step, whose first cell is
 * the run's own choice. The tests run in a fixed order, and the first one that fails supplies the
 * reason. The run is only read, and nothing is kept between calls.
 */
#include "transport/transport_practice.h"

#include <algorithm>
#include <map>

#include "transport/transport_text.h"

namespace orv::transport {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool contains(const std::vector<Cell>& cells, const Cell& c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

}  // namespace

bool hasEntering(const TransportRun& run, std::size_t step) {
    return step + 1 < run.steps.size() && run.steps[step].kind == TransportStep::Kind::Check &&
           run.steps[step + 1].kind == TransportStep::Kind::Loop;
}

PracticeVerdict judgeEntering(const TransportRun& run, std::size_t step, Cell cell) {
    const TransportStep& check = run.steps[step];
    const bool minimum = !run.model.maximize;
    const auto& plan = check.plan;
    if (!hasEntering(run, step)) {
        return {false, std::string(minimum ? "所有检验数都≥0" : "所有检验数都≤0") + "，方案已经最优，没有格要进基。"};
    }
    // Basic cells have no check number, so this test must come before `sigma` is dereferenced
    // below.
    if (plan[at(cell.row)][at(cell.col)]) {
        return {false, cellName(cell) + "是基格（有调运量），基格的检验数为0，不能进基。"};
    }
    const Cell& chosen = run.steps[step + 1].loop.front();
    const MValue& best = *check.checks[at(chosen.row)][at(chosen.col)];
    const MValue& sigma = *check.checks[at(cell.row)][at(cell.col)];
    const std::string mine = checkName(cell) + "=" + mText(sigma);
    const std::string theirs = checkName(chosen) + "=" + mText(best);
    // The factor turns both directions into one test: a minimum refuses 3, a maximum refuses -2
    // (which becomes 2), and both refuse 0.
    if (sigma.sign() * (minimum ? 1 : -1) >= 0) {
        return {false, mine + (minimum ? "不是负数，它进基不会降低总运费。" : "不是正数，它进基不会增加总利润。") +
                           "应选" + theirs + "。"};
    }
    if (!(sigma == best)) {
        return {false, mine + (minimum ? "是负数，但不是最小的；最小的是" : "是正数，但不是最大的；最大的是") + theirs +
                           "。"};
    }
    // An equal check number in another cell is a tie and counts as right, but the reason still
    // names the cell the run continues with.
    if (!(cell == chosen)) {
        return {true, "对。" + mine + "与" + theirs + "并列" + (minimum ? "最小" : "最大") + "，选哪一个都可以；本题按行的顺序取" +
                          cellName(chosen) + "。"};
    }
    return {true, "对。" + mine + (minimum ? "是最小的负检验数" : "是最大的正检验数") + "，" + cellName(cell) + "进基。"};
}

PracticeVerdict judgeLoop(const TransportRun& run, std::size_t step, const std::vector<Cell>& corners) {
    if (!hasEntering(run, step)) return {false, "方案已经最优，不需要作闭回路。"};
    const TransportStep& next = run.steps[step + 1];
    const Cell& entering = next.loop.front();
    const Plan& plan = run.steps[step].plan;
    if (!contains(corners, entering)) return {false, "闭回路要从进基格" + cellName(entering) + "出发，它应是一个顶点。"};
    for (const Cell& c : corners) {
        if (!(c == entering) && !plan[at(c.row)][at(c.col)]) {
            return {false, cellName(c) + "不是基格：除进基格外，闭回路的顶点都必须是基格。"};
        }
    }
    // Corners are counted as given, so a cell listed twice counts twice here; the comparison with
    // the run's loop below rejects such a list.
    std::map<int, int> inRow;
    std::map<int, int> inCol;
    for (const Cell& c : corners) {
        ++inRow[c.row];
        ++inCol[c.col];
    }
    for (const auto& [row, count] : inRow) {
        if (count != 2) {
            return {false, sourceName(row) + "行上有" + std::to_string(count) + "个顶点：闭回路在每行、每列上的顶点都恰好是两个。"};
        }
    }
    for (const auto& [col, count] : inCol) {
        if (count != 2) {
            return {false, destinationName(col) + "列上有" + std::to_string(count) + "个顶点：闭回路在每行、每列上的顶点都恰好是两个。"};
        }
    }
    // Rows and columns with two corners each make closed loops; through a tree of basic cells and
    // one more cell there is only one, so the right set is the run's loop.
    std::vector<Cell> want = next.loop;
    // Sorting both lists by row, then column, makes the order of marking irrelevant.
    const auto order = [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; };
    std::vector<Cell> got = corners;
    std::sort(want.begin(), want.end(), order);
    std::sort(got.begin(), got.end(), order);
    if (got != want) return {false, "这些格不能连成一条只经过基格的闭回路。"};
    std::string minus;
    // Signs alternate from + at the entering cell, so the odd positions are the "-" corners. They
    // are basic, so their amounts exist in the plan before the adjustment; amounts 30 and 20 there
    // go with θ=20.
    for (std::size_t k = 1; k < next.loop.size(); k += 2) {
        const Cell& c = next.loop[k];
        minus += (minus.empty() ? "" : "，") + amountText(*plan[at(c.row)][at(c.col)]);
    }
    return {true, "对。−号顶点上的调运量为" + minus + "，θ=" + amountText(next.theta) + "，" + cellName(next.leaving) + "出基。"};
}

}  // namespace orv::transport
