/*
 * Tells a finished goal-programming run in Chinese sentences, from what the run recorded and
 * without solving anything again. narrateGoalForm explains the standard form, and narrateGoal
 * writes one page per tableau: the basis and level values first, then either the coming pivot or,
 * on the last tableau, why the run stopped. Column numbers in the record start at 1 while the name
 * lists start at 0, hence the "- 1" in the lookups.
 */
#include "goal/goal_narration.h"

#include <cstddef>

#include "common/numbers.h"
#include "exact/exact_simplex.h"

namespace orv::goal {
namespace {

// Stands in the theta list for a row without a ratio; such rows are left out of the ratio
// sentence.
constexpr const char* kNoRatio = "—";

// A negative index would wrap to a huge one, so callers must rule out "none" values first.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i > 0 ? "、" : "") + items[i];
    return text;
}

std::string basisNames(const GoalRun& run, const GoalTableau& t) {
    std::vector<std::string> names;
    // The second cell of a row begins with the number of its basic column, counted from 1. Names
    // come out in row order.
    for (const auto& row : tableauCells(t.table)) names.push_back(run.columnNames[at(toInt16(leadingNumber(row[1])) - 1)]);
    return listed(names);
}

// Why no column can improve: for each column, its first non-zero check number is positive.
std::string optimumReason(const GoalRun& run) {
    std::string text = "每一列检验数自上而下第一个不为0的数都是正数（或整列为0）：任何变量进基都不能改进某一优先级而不损害更高的优先级，";
    text += "已得到满意解。";
    std::vector<std::string> parts;
    for (std::size_t l = 0; l < run.achievement.size(); ++l) {
        // The first achievement is that of P1, so P0 has no place in this list.
        parts.push_back("P" + integerText(static_cast<long long>(l) + 1) + "的达成值为" + run.achievement[l]);
    }
    if (!parts.empty()) text += "\n" + listed(parts) + "。";
    return text;
}

}  // namespace

std::string narrateGoalForm(const GoalRun& run) {
    std::string text = "每个目标约束有负偏差变量d-（未达到目标的部分）和正偏差变量d+（超过目标的部分），都不小于0。";
    bool artificials = false;
    bool slacks = false;
    // Finds which kinds of column the run has, so that slacks and artificials are explained only
    // when they occur.
    for (const auto kind : run.columnKinds) {
        artificials = artificials || kind == RunRecord::ColumnKind::Artificial;
        slacks = slacks || kind == RunRecord::ColumnKind::Slack || kind == RunRecord::ColumnKind::Surplus;
    }
    if (slacks) text += "\n硬约束（不含偏差变量）的不等式加上松弛变量或减去剩余变量化为等式。";
    if (artificials) {
        text += "\n不能直接取松弛变量为基的硬约束加人工变量a，它们的和在比P1更高的优先级P0上求最小：P0的达成值不为0说明硬约束互相矛盾。";
    }
    text += "\n目标函数按优先级P1≫P2≫…分成几部分，单纯形表的检验数也分成每个优先级一行。";
    return text;
}

std::vector<std::string> narrateGoal(const GoalRun& run) {
    std::vector<std::string> pages;
    for (std::size_t p = 0; p < run.tableaux.size(); ++p) {
        const GoalTableau& t = run.tableaux[p];
        std::string text;
        if (p == 0) {
            text = "初始基变量取" + basisNames(run, t) + "：它们在各自的约束中系数为1，其余变量取0。";
        } else {
            text = "当前基变量为" + basisNames(run, t) + "。";
        }
        std::vector<std::string> values;
        // levelValues and levelNames run in parallel, one entry per priority row.
        for (std::size_t l = 0; l < t.levelValues.size(); ++l) values.push_back(run.levelNames[l] + "：" + t.levelValues[l]);
        text += "\n各优先级的当前值：" + listed(values) + "。";
        const bool last = p + 1 == run.tableaux.size();
        // level counts from 0 and is negative when no row chose a column; entering counts from 1.
        // Both tests are needed before the lookups below.
        if (t.level >= 0 && t.table.entering > 0) {
            const int k = t.table.entering;
            const std::string& name = run.columnNames[at(k - 1)];
            const std::string& level = run.levelNames[at(t.level)];
            const std::string& check = t.checks[at(t.level)][at(k - 1)];
            if (t.level > 0) {
                std::vector<std::string> done;
                for (int l = 0; l < t.level; ++l) done.push_back(run.levelNames[at(l)]);
                text += "\n" + listed(done) + "行中没有可进基的列：检验数没有负数，或负检验数所在列上面更高优先级的检验数有正数，" +
                        "这些优先级已不能再改进。";
            }
            // Below the top row, only columns with zeros in all rows above may enter. With 0 in P1
            // and -3 in P2 a column improves P2 at no cost to P1; with 2 in P1 it would make P1
            // worse.
            const std::string where = t.level > 0 ? "行中，上面各行检验数都为0的列里，" : "行中，";
            text += "\n在" + level + where + name + "的检验数" + check + "最小，" + name + "进基。";
            // No pivot means no row limits the entering variable, so there is no ratio test to
            // tell.
            if (t.table.pivot.empty()) {
                text += "\n" + name + "所在列没有正的系数，" + level + "可以无限减小。";
            } else {
                // The pivot's row number, from 1, follows the comma: a text ending in ",3" gives
                // row 3, found at cells[2].
                const int row = toInt16(leadingNumber(t.table.pivot.substr(t.table.pivot.find(',') + 1)));
                std::vector<std::string> ratios;
                const TableauCells cells = tableauCells(t.table);
                for (std::size_t i = 0; i < t.table.theta.size(); ++i) {
                    if (t.table.theta[i] != kNoRatio) ratios.push_back(run.columnNames[at(toInt16(leadingNumber(cells[i][1])) - 1)] + "行" + t.table.theta[i]);
                }
                const std::string leaving = run.columnNames[at(t.table.leaving - 1)];
                // Each row has three cells ahead of its coefficients, so column k stands at k + 2:
                // column 1 at cell 3.
                text += "\n比值θ = b / a（只看" + name + "列中正的系数）：" + listed(ratios) + "；最小的在第" + integerText(row) +
                        "行，" + leaving + "出基，主元为" + cells[at(row - 1)][at(k + 2)] + "。";
                if (t.table.degenerate) text += "\n最小比值为0：这次换基是退化的，解不变。";
                text += "\n主元所在行除以主元，再用它把" + name + "列的其余系数消为0，各优先级的检验数行也一样消去。";
            }
        } else if (last) {
            switch (run.outcome) {
                case Outcome::Optimal:
                case Outcome::Multiple:
                    text += "\n" + optimumReason(run);
                    // A second solution on record is shown in full, as proof that the optimum is
                    // not unique. If a zero column allowed only a degenerate pivot, that is said
                    // first, since such a pivot alone leaves the solution unchanged.
                    if (!run.otherValues.empty()) {
                        std::string other;
                        for (std::size_t k = 0; k < run.otherValues.size(); ++k) {
                            other += (k > 0 ? "，x" : "x") + std::to_string(k + 1) + " = " + run.otherValues[k];
                        }
                        text += "\n" +
                                (run.degenerateZeroColumn > 0 ? "非基变量" + run.columnNames[at(run.degenerateZeroColumn - 1)] +
                                                                    "的各级检验数全为0，它进基的换基是退化的（θ = 0），但"
                                                              : std::string()) +
                                "达到同样达成值的点不止一个，满意解不唯一，例如" + other + "。";
                    } else if (run.outcome == Outcome::Multiple) {
                        // Without a second point, only the column that could lead to one is named.
                        text += "\n非基变量" + run.columnNames[at(run.outcomeColumn - 1)] +
                                "的各级检验数全为0：它进基可以得到达成情况相同的另一个满意解。";
                    }
                    if (run.outcome == Outcome::Optimal && run.idleZeroColumn > 0) text += "\n" + idleWords(run) + "。";
                    break;
                case Outcome::Infeasible:
                    // Reads the P0 value from the front of levelValues, so an infeasible run must
                    // have P0 as its first row.
                    text += "\nP0行已不能再改进，但P0的值" + t.levelValues.front() + "大于0：人工变量不能全部为0，硬约束互相矛盾，无可行解。";
                    break;
                default:
                    // A full record stops the run before it reaches an answer, so that reason goes
                    // ahead of the general outcome words.
                    text += "\n" + (run.recordFull ? std::string("记下的单纯形表已达上限，计算停止")
                                                    : exact::outcomeWords(run.outcome)) + "。";
                    break;
            }
        }
        pages.push_back(std::move(text));
    }
    return pages;
}

}  // namespace orv::goal
