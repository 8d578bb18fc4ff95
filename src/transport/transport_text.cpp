/*
 * Puts a solved TransportRun into words: a narration and a title for each step, and a summary of
 * the whole run. narrateTransportStep picks the narration by the step's kind, while the run's
 * outcome and options choose the wording inside it. The functions compute no plan or check number;
 * they read what the run recorded, except that closed loops behind check numbers are rebuilt from
 * the step's plan. Indices are 0-based in the data and 1-based in the text. The small naming
 * functions are shared by all of these, so a cell reads the same everywhere.
 */
#include "transport/transport_text.h"

#include <cstddef>

namespace orv::transport {
namespace {

// Used by the summary alone; the narrations separate their lines with a plain line feed.
constexpr const char* kLineEnd = "\r\n";

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string number(int n) { return std::to_string(n); }

// Names the corners in order, each with the sign of its position, and repeats the first cell
// without a sign to show the loop closing: four corners give five names. An empty loop gives an
// empty text.
std::string loopText(const std::vector<Cell>& loop) {
    std::string text;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        text += (k == 0 ? "" : "→") + cellName(loop[k]) + cornerSign(k);
    }
    return loop.empty() ? text : text + "→" + cellName(loop.front());
}

std::string listText(const std::vector<MValue>& values, const char* name) {
    std::string text;
    for (std::size_t k = 0; k < values.size(); ++k) {
        text += (k == 0 ? "" : "，") + std::string(name) + std::to_string(k + 1) + "=" + mText(values[k]);
    }
    return text;
}

// The cost of a route as a term of a sum: "+3", "-11", "+M".
std::string signedTerm(const MValue& value, bool plus) {
    // The sign is taken from the finished text, so it also comes out right for negative costs and
    // for M: at a "-" corner a cost of 3 reads "-3" and a cost of -2 reads "+2".
    std::string text = mText(value);
    if (!plus) {
        MValue negative;
        negative -= value;
        text = mText(negative);
    }
    return text.front() == '-' ? text : "+" + text;
}

// Lists real shipments only. Non-basic cells, basic cells holding 0 and cells of the dummy row or
// column are left out; when nothing remains the text says so, so it is never empty.
std::string shipmentsText(const TransportRun& run, const Plan& plan) {
    std::string text;
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            const auto& amount = plan[at(i)][at(j)];
            if (!amount || sgn(*amount) <= 0 || run.isDummy({i, j})) continue;
            text += (text.empty() ? "" : "，") + sourceName(i) + "→" + destinationName(j) + " " + amountText(*amount);
        }
    }
    return text.empty() ? "无" : text;
}

std::string outcomeSentence(const TransportRun& run) {
    switch (run.outcome) {
        case Outcome::Multiple:
            // Must be tested before alternative is read: otherPlan belongs to the case where no
            // single loop moves anything, so the cell to name is then in degenerateZeros.
            if (run.otherPlan) {
                return "无穷多最优解（非基格" + cellName(run.degenerateZeros.front()) +
                       "的检验数为0，它的闭回路调整量θ虽为0，但最优方案不唯一，另一个最优方案：" + shipmentsText(run, *run.otherPlan) + "）";
            }
            return "无穷多最优解（非基格" + cellName(*run.alternative) + "的检验数为0，沿它的闭回路调整可以得到另一个最优方案）";
        case Outcome::Infeasible:
            return "无可行解（检验数都已满足最优条件，方案仍要经过M标出的不能走的路线）";
        case Outcome::Limit:
            return "达到调整次数上限，计算停止";
        default:
            break;
    }
    // Reached for a unique optimum only, as the other outcomes have returned. A zero check number
    // whose loop moves nothing is explained here, so that the reader does not take it for a second
    // plan.
    if (!run.degenerateZeros.empty()) {
        return "唯一最优解（非基格" + cellName(run.degenerateZeros.front()) +
               "的检验数为0，但它的闭回路调整量θ为0，方案不变）";
    }
    return "唯一最优解";
}

// Needs a run with at least one step; the reference points into the run.
const Plan& finalPlan(const TransportRun& run) { return run.steps.back().plan; }

// Writes one line per fill in the order made, so the reader can follow the crossing out, and ends
// with the count of basic cells.
std::string startNarration(const TransportRun& run, const TransportStep& step) {
    std::string text = std::string("用") + startMethodWords(run.options.start) + "求初始调运方案。";
    const std::string balance = balanceSentence(run);
    if (!balance.empty()) text += "\n" + balance;
    for (const Allocation& a : step.allocations) {
        std::string line;
        const std::string cell = cellName(a.cell) + "（运价" + costText(run, a.cell.row, a.cell.col) + "）";
        switch (run.options.start) {
            case StartMethod::NorthWest: line = "未划去部分的西北角是" + cell; break;
            case StartMethod::LeastCost: line = "未划去的格中运价最小的是" + cell; break;
            case StartMethod::Vogel:
                // A negative line number means that no penalty decided this fill, so there is none
                // to quote.
                if (a.line < 0) {
                    line = "只剩下一格" + cell;
                } else {
                    // These are the penalties recorded with this very fill. The chosen line is one
                    // that had a penalty, which is why the optional is read without a test.
                    const MValue& p = a.byRow ? *a.rowPenalties[at(a.line)] : *a.colPenalties[at(a.line)];
                    line = "最大差额" + mText(p) + "在" + (a.byRow ? sourceName(a.line) + "行" : destinationName(a.line) + "列") +
                           "，其中运价最小的是" + cell;
                }
                break;
        }
        // One line is named per fill, a row or a column but not both, as the recorded flag tells.
        line += "，调运" + amountText(a.amount) + "，划去" +
                (a.crossedRow ? sourceName(a.cell.row) + "行" : destinationName(a.cell.col) + "列") + "。";
        text += "\n" + line;
    }
    // Fills of amount 0 are still basic cells. They are named so that the count below agrees with
    // the table: with 3 rows and 4 columns it is 3+4−1=6, zeros included.
    std::vector<std::string> zeros;
    for (const Allocation& a : step.allocations) {
        if (sgn(a.amount) == 0) zeros.push_back(cellName(a.cell));
    }
    text += "\n初始方案有" + number(run.rows) + "+" + number(run.cols) + "−1=" + number(run.rows + run.cols - 1) + "个基格";
    if (!zeros.empty()) {
        std::string list;
        for (const auto& z : zeros) list += (list.empty() ? "" : "、") + z;
        text += "，其中" + list + "填0：方案是退化的，0格仍算基格";
    }
    return text + "。";
}

// Explains the check numbers by the run's method and then says what follows from them. The step
// must be the element inside run.steps and not a copy, because its index is worked out from its
// address.
std::string checkNarration(const TransportRun& run, const TransportStep& step) {
    std::string text;
    if (run.options.check == CheckMethod::Potentials) {
        text = "令u1=0，由基格上的ui+vj=cij依次求出位势：" + listText(step.u, "u") + "；" + listText(step.v, "v") + "。";
        text += "\n非基格的检验数σij=cij−(ui+vj)：";
        std::string list;
        for (int i = 0; i < run.rows; ++i) {
            for (int j = 0; j < run.cols; ++j) {
                // Basic cells hold no check number and are skipped.
                if (const auto& s = step.checks[at(i)][at(j)]) list += (list.empty() ? "" : "，") + checkName({i, j}) + "=" + mText(*s);
            }
        }
        text += list + "。";
    } else {
        text = "对每个非基格作闭回路，检验数是闭回路上各顶点运价的交替和（+号顶点加，−号顶点减）：";
        // Reads the basis once for all cells of this step. It refers to the step's plan, so it
        // must not outlive the step.
        const PlanLoops loops(step.plan);
        for (int i = 0; i < run.rows; ++i) {
            for (int j = 0; j < run.cols; ++j) {
                const auto& s = step.checks[at(i)][at(j)];
                if (!s) continue;
                const auto loop = loops.of({i, j});
                std::string sum;
                for (std::size_t k = 0; k < loop.size(); ++k) {
                    // Even positions are the "+" corners, since the loop starts at the cell being
                    // checked. Costs 3, 11, 5 and 2 give "3-11+5-2", equal to the check number -5;
                    // the leading "+" is cut off below.
                    const std::string term = signedTerm(run.cost[at(loop[k].row)][at(loop[k].col)], k % 2 == 0);
                    sum += k == 0 && term.front() == '+' ? term.substr(1) : term;
                }
                text += "\n" + checkName({i, j}) + "：" + loopText(loop) + "，" + sum + "=" + mText(*s) + "。";
            }
        }
    }
    // The entering cell is the one the next step adjusts along.
    const bool minimum = !run.model.maximize;
    const std::size_t index = static_cast<std::size_t>(&step - run.steps.data());
    // The next step is asked before the outcome. In a run that hit the limit the earlier check
    // pages are still followed by a loop and must name their entering cell; only a check page
    // without one gets the limit message.
    if (index + 1 < run.steps.size() && run.steps[index + 1].kind == TransportStep::Kind::Loop) {
        const Cell& e = run.steps[index + 1].loop.front();
        text += std::string("\n") + (minimum ? "有负检验数，最小的" : "有正检验数，最大的") + "是" + checkName(e) + "=" +
                mText(*step.checks[at(e.row)][at(e.col)]) + "，" + cellName(e) + "进基。";
    } else if (run.outcome == Outcome::Limit) {
        text += "\n调整次数达到上限，计算停止。";
    } else {
        text += std::string("\n") + (minimum ? "所有检验数都≥0" : "所有检验数都≤0") + "，当前方案最优。";
    }
    return text;
}

// Reads step.plan as the amounts before the move, with θ still to be added and subtracted.
std::string loopNarration(const TransportRun& run, const TransportStep& step) {
    const Cell& e = step.loop.front();
    std::string text = "从进基格" + cellName(e) + "出发，沿基格作闭回路：" + loopText(step.loop) + "。";
    std::vector<std::string> ties;
    // Odd positions are the "-" corners, all basic, so each has an amount. With amounts 4, 7 and 4
    // there, θ is 4; one of the two 4s leaves and the other is listed as a tie. It stays basic at
    // 0, which keeps the number of basic cells unchanged.
    for (std::size_t k = 1; k < step.loop.size(); k += 2) {
        const Cell& c = step.loop[k];
        if (*step.plan[at(c.row)][at(c.col)] == step.theta && !(c == step.leaving)) ties.push_back(cellName(c));
    }
    text += "\n−号顶点上调运量的最小值θ=" + amountText(step.theta) + "，在" + cellName(step.leaving) + "。";
    text += "\n+号顶点各加θ，−号顶点各减θ，" + cellName(e) + "得到" + amountText(step.theta) + "，" +
            cellName(step.leaving) + "出基。";
    if (!ties.empty()) {
        std::string list;
        for (const auto& t : ties) list += (list.empty() ? "" : "、") + t;
        text += "\n" + list + "也减到0，但只让一格出基，它们留作基格，填0。";
    }
    if (sgn(step.theta) == 0) text += "\nθ=0：这是退化的调整，调运量和总" + totalWord(run) + "都不变，只换了基格。";
    return text;
}

// The infeasible and limit outcomes return first, since neither has an optimal plan or total to
// show.
std::string doneNarration(const TransportRun& run) {
    std::string text;
    if (run.outcome == Outcome::Infeasible) {
        return "检验数已满足最优条件，但方案仍在M标出的不能走的路线上调运，问题没有可行方案。";
    }
    if (run.outcome == Outcome::Limit) {
        return "调整次数达到上限（" + number(run.options.adjustmentLimit) + "次），计算停止：这张表的方案还不是最优的。";
    }
    text = "最优调运方案：" + shipmentsText(run, finalPlan(run)) + "。";
    text += "\n总" + totalWord(run) + "=" + amountText(run.total) + "。";
    const std::string balance = balanceSentence(run);
    // A balance sentence exists only when a dummy was added, so if it is not the column it is the
    // row. shipmentsText hides the dummy's amounts, and this line tells what they mean.
    if (!balance.empty()) {
        text += run.dummyCol ? "\n运到虚设销地" + destinationName(run.cols - 1) + "的量是留在产地、没有运出的量。"
                             : "\n从虚设产地" + sourceName(run.rows - 1) + "运出的量是销地没有得到满足的量。";
    }
    // The outcome is Multiple here as well, so this test has to precede the branch that reads
    // alternative.
    if (run.otherPlan) {
        text += "\n非基格" + cellName(run.degenerateZeros.front()) + "的检验数为0，它的闭回路上θ=0，单独调整方案不变；" +
                "但检验数为0的非基格一起调整，总" + totalWord(run) + "不变的方案还有别的，例如：" + shipmentsText(run, *run.otherPlan) +
                "。问题有无穷多最优解。";
    } else if (run.outcome == Outcome::Multiple) {
        text += "\n非基格" + cellName(*run.alternative) + "的检验数为0，以它进基调整可以得到另一个最优方案：问题有无穷多最优解。";
    } else if (!run.degenerateZeros.empty()) {
        text += "\n非基格" + cellName(run.degenerateZeros.front()) + "的检验数为0，但它的闭回路上θ=0，调整后方案不变，最优方案唯一。";
    }
    return text;
}

}  // namespace

std::string sourceName(int row) { return "A" + number(row + 1); }
std::string destinationName(int col) { return "B" + number(col + 1); }
std::string cellName(const Cell& cell) { return "(" + sourceName(cell.row) + "," + destinationName(cell.col) + ")"; }

// Two bare digits are clear only up to 9. Without the brackets row 1, column 11 and row 11, column
// 1 would both read σ111; the first is written σ(1,11).
std::string checkName(const Cell& cell) {
    if (cell.row < 9 && cell.col < 9) return "σ" + number(cell.row + 1) + number(cell.col + 1);
    return "σ(" + number(cell.row + 1) + "," + number(cell.col + 1) + ")";
}

std::string amountText(const Rational& value) { return exact::fractionText(value); }
std::string mText(const MValue& value) { return exact::mValueText(value); }

// Reads the balanced table, where a forbidden route holds M or -M and a dummy cell 0. The typed
// model has 0 at forbidden routes and no dummy cells.
std::string costText(const TransportRun& run, int row, int col) { return mText(run.cost[at(row)][at(col)]); }

std::string totalWord(const TransportRun& run) { return run.model.maximize ? "利润" : "运费"; }

// Empty when supply and demand agree, which callers use as the test for a balanced table. The
// dummy is the last row or column, so back() is its amount: supply 50 against demand 45 gives a
// dummy destination with demand 5.
std::string balanceSentence(const TransportRun& run) {
    const std::string sums = "总产量" + amountText(run.totalSupply) + "，总销量" + amountText(run.totalDemand);
    if (run.dummyCol) {
        return sums + "，产大于销：增加虚设销地" + destinationName(run.cols - 1) + "，销量" +
               amountText(run.demand.back()) + "，运价都为0。";
    }
    if (run.dummyRow) {
        return sums + "，销大于产：增加虚设产地" + sourceName(run.rows - 1) + "，产量" +
               amountText(run.supply.back()) + "，运价都为0。";
    }
    return {};
}

std::string transportSummary(const TransportRun& run) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label + value + kLineEnd;
    };
    // A plan and a total are printed only for an optimum; otherwise the plan is left blank and the
    // total is replaced by words.
    const bool optimum = run.outcome == Outcome::Optimal || run.outcome == Outcome::Multiple;
    line("问题性质：", std::string("运输问题，") + (run.model.maximize ? "max" : "min"));
    // Counts come from the typed model, so a dummy source or destination is not included.
    line("产地个数：", number(run.model.sources()));
    line("销地个数：", number(run.model.destinations()));
    const std::string balance = balanceSentence(run);
    line("产销情况：", balance.empty() ? "产销平衡，总量" + amountText(run.totalSupply) : balance);
    line("初始方案：", startMethodWords(run.options.start));
    line("检验数：  ", checkMethodWords(run.options.check));
    line("调整次数：", number(run.adjustments));
    line("调运方案：", optimum ? shipmentsText(run, finalPlan(run)) : std::string());
    line("总" + totalWord(run) + "：  ", optimum ? amountText(run.total) : "没找到最优方案");
    line("解的情况：", outcomeSentence(run));
    return text;
}

std::vector<std::string> narrateTransport(const TransportRun& run) {
    std::vector<std::string> pages;
    for (std::size_t s = 0; s < run.steps.size(); ++s) pages.push_back(narrateTransportStep(run, s));
    return pages;
}

// The index must be below run.steps.size(). The step is passed on by reference because
// checkNarration finds its neighbour through its address.
std::string narrateTransportStep(const TransportRun& run, std::size_t index) {
    const TransportStep& step = run.steps[index];
    switch (step.kind) {
        case TransportStep::Kind::Start: return startNarration(run, step);
        case TransportStep::Kind::Check: return checkNarration(run, step);
        case TransportStep::Kind::Loop: return loopNarration(run, step);
        case TransportStep::Kind::Done: return doneNarration(run);
    }
    return {};
}

std::string stepTitle(const TransportRun& run, std::size_t index) {
    const TransportStep& step = run.steps[index];
    int loops = 0;
    // Numbers the adjustments by counting loop steps up to and including this one, so the first
    // loop page is 1.
    for (std::size_t k = 0; k <= index; ++k) loops += run.steps[k].kind == TransportStep::Kind::Loop ? 1 : 0;
    switch (step.kind) {
        case TransportStep::Kind::Start: return std::string("初始方案（") + startMethodWords(run.options.start) + "）";
        case TransportStep::Kind::Check: return std::string("检验数（") + checkMethodWords(run.options.check) + "）";
        case TransportStep::Kind::Loop: return "闭回路调整 " + number(loops);
        case TransportStep::Kind::Done:
            if (run.outcome == Outcome::Infeasible) return "结果：无可行方案";
            if (run.outcome == Outcome::Limit) return "结果：达到调整次数上限";
            return "最优方案";
    }
    return {};
}

}  // namespace orv::transport
