/*
 * Judges a student's marks for one row of the enumeration table by rebuilding the row from the
 * recorded run. judgeRowMarks turns the stored point back into its check cells, compares each with
 * the given mark and writes the reason from exact values; rowVerdictText then counts the right
 * cells and lists the reasons of the others.
 */
#include "integer/enumeration_practice.h"

#include "common/numbers.h"
#include "integer/enumeration_explain.h"

namespace orv::integer {
namespace {

using exact::fractionText;

std::string cellName(int cell) { return cell == 0 ? std::string("过滤条件") : "约束" + circled(cell); }

}  // namespace

// A row index past the recorded points gives an empty list. Otherwise there is one verdict per
// check cell, whatever the length of marks: extra marks are ignored.
std::vector<MarkVerdict> judgeRowMarks(const EnumerationRun& run, std::size_t k, const std::vector<std::string>& marks) {
    std::vector<MarkVerdict> verdicts;
    if (k >= run.points.size()) return verdicts;
    const EnumeratedPoint& point = run.points[k];
    const std::vector<std::string> checks = pointChecks(point, run.data.constraints());
    const std::string atLeast = run.data.maximise ? "≥" : "≤";
    for (std::size_t c = 0; c < checks.size(); ++c) {
        MarkVerdict v;
        // An empty check means the point was dropped earlier or no filter existed yet, so the
        // right answer there is a blank, and a tick in it counts as wrong.
        v.expected = checks[c].empty() ? std::string() : checks[c] == "pass" ? "√" : "×";
        const std::string given = c < marks.size() ? marks[c] : std::string();
        v.right = given == v.expected;
        const int cell = static_cast<int>(c);
        if (checks[c].empty()) {
            v.reason = cell == 0 ? "还没有可行点，没有过滤条件，这一格留空"
                                 : cellName(cell) + "：前面已有×，这个点已舍去，不必再检验，留空";
        } else if (cell == 0) {
            // point.filter picks the filter in force when this point was tested; a later, stricter
            // filter would give a reason that contradicts the mark.
            v.reason = "z=" + fractionText(run.data.z(point.mask)) + (checks[c] == "pass" ? "，满足" : "，不满足") + "过滤条件z" +
                       atLeast + fractionText(run.filters[static_cast<std::size_t>(point.filter)]);
        } else {
            // Cell 0 is the filter, so cell 1 is constraint 1, held at index 0 of relations and b,
            // while left() takes the 1-based number.
            const auto line = static_cast<std::size_t>(cell - 1);
            v.reason = cellName(cell) + "：左边=" + fractionText(run.data.left(cell, point.mask)) + "，" +
                       (checks[c] == "pass" ? "满足 " : "不满足 ") + run.data.relations[line] + " " + fractionText(run.data.b[line]);
        }
        verdicts.push_back(std::move(v));
    }
    return verdicts;
}

std::string rowVerdictText(const std::vector<MarkVerdict>& verdicts) {
    int right = 0;
    for (const auto& v : verdicts) right += v.right ? 1 : 0;
    std::string text = integerText(static_cast<long long>(verdicts.size())) + "个格子中" + integerText(right) + "个对。";
    if (right == static_cast<int>(verdicts.size())) return text + "全对！";
    for (const auto& v : verdicts) {
        if (v.right) continue;
        text += "\n应为“" + (v.expected.empty() ? std::string("空白") : v.expected) + "”：" + v.reason + "。";
    }
    return text;
}

}  // namespace orv::integer
