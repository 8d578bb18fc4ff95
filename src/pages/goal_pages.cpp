/*
 * Lays out the standard form, tableau and result pages of a goal-programming run on a
 * DrawingSurface and supplies the words that go with each page. Table cells, notes and most
 * sentences come ready from the goal namespace; the code here decides which to show and where. The
 * three pages set their state label first, then move a y coordinate down from kPageTop as they
 * print. Graph steps are handed on to drawGoalGraphPage. Nothing is kept between calls, so the
 * pages can be drawn in any order.
 */
#include "pages/goal_pages.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "goal/goal_graph.h"
#include "goal/goal_method.h"
#include "goal/goal_narration.h"
#include "goal/goal_table.h"
#include "pages/goal_graph_page.h"
#include "pages/page_text.h"

namespace orv {
namespace {

constexpr double kLineStep = 30.0;
constexpr double kResultIndent = 80.0;
constexpr double kSectionGap = 10.0;
constexpr double kRuleToText = 5.0;   // from a rule down to the top of the texts below it
constexpr double kTextToNext = 30.0;  // from the top of a text row to the next rule or row
constexpr double kCellPadding = 10.0;
constexpr double kNoteGap = 15.0;
constexpr std::size_t kFirstVariableColumn = 3;

// y is advanced for the caller as well: after n lines it stands n times kLineStep lower, ready for
// whatever follows.
void printLines(DrawingSurface& surface, const std::vector<std::string>& lines, double x, double& y) {
    for (const auto& line : lines) {
        printAt(surface, x, y, line);
        y += kLineStep;
    }
}

}  // namespace

int goalGraphSteps(const goal::GoalRun& run) {
    const auto graph = goal::goalGraphOf(run);
    // Step 0 is the hard lines alone, so two conditions make three steps, with `levels` running
    // from 0 to 2.
    return graph ? 1 + static_cast<int>(graph->conditions.size()) : 0;
}

void drawGoalGraphStep(const goal::GoalRun& run, int levels, DrawingSurface& surface) {
    // A run without a graph draws nothing, which agrees with the 0 that goalGraphSteps gives for
    // it.
    if (const auto graph = goal::goalGraphOf(run)) drawGoalGraphPage(run, *graph, levels, surface);
}

void drawGoalStandardFormPage(const goal::GoalRun& run, DrawingSurface& surface) {
    surface.setStateLabel("标准化方程");
    double y = kPageTop;
    printLines(surface, goal::standardFormLines(run), kPageLeft, y);
}

void drawGoalTableauPage(const goal::GoalRun& run, int tableau, int spacing, DrawingSurface& surface) {
    surface.setStateLabel("单纯形表：" + integerText(tableau));
    // The label is already set at this point, so a number out of range leaves a page with its
    // label and no table.
    if (tableau < 0 || tableau >= static_cast<int>(run.tableaux.size())) return;
    const goal::TableGrid grid = goal::tableGrid(run, static_cast<std::size_t>(tableau));
    if (grid.rows.empty()) return;
    const std::size_t columns = grid.rows[1].size();

    // Each column as wide as the spacing, or as its widest text and some room beside it.
    std::vector<double> left;
    std::vector<double> width;
    double x = kPageLeft + spacing / 2.0;
    for (std::size_t c = 0; c < columns; ++c) {
        // Widths must be known before anything is drawn, because the rules span the whole table.
        // With a spacing of 60, a text 65 wide makes its column 75, while one 40 wide leaves it at
        // 60.
        double w = spacing;
        for (const auto& row : grid.rows) {
            if (c < row.size() && !row[c].text.empty()) w = std::max(w, surface.textWidth(row[c].text) + kCellPadding);
        }
        left.push_back(x);
        width.push_back(w);
        x += w;
    }
    const double ruleEnd = x + spacing / 2.0;
    const auto rule = [&](double y) { surface.line(kPageLeft, y, ruleEnd, y); };

    double y = kPageTop;
    rule(y);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        for (std::size_t c = 0; c < grid.rows[r].size(); ++c) {
            const goal::TableCell& cell = grid.rows[r][c];
            if (cell.text.empty()) continue;
            const std::string text = cell.marked ? "[" + cell.text + "]" : cell.text;
            if (cell.marked) surface.setDrawingColor(255, 0, 0);
            // Centred by the width of the text as printed, brackets included, so a marked cell
            // stays in the middle of its column.
            printAt(surface, left[c] + width[c] / 2.0 - surface.textWidth(text) / 2.0, y + kRuleToText, text);
            if (cell.marked) surface.setDrawingColor(0, 0, 0);
        }
        // Each row takes 35 units, and y then stands where a rule below the row belongs. After the
        // last row it is the lower end of the vertical rules.
        y += kRuleToText + kTextToNext;
        if (grid.ruleAfter(r)) rule(y);
    }
    // Rules beside b and before θ, as on the linear pages.
    surface.line(left[kFirstVariableColumn], kPageTop, left[kFirstVariableColumn], y);
    if (grid.theta) surface.line(left.back(), kPageTop, left.back(), y);

    const std::string note = goal::pivotNote(run, static_cast<std::size_t>(tableau));
    if (!note.empty()) printAt(surface, kPageLeft, y + kNoteGap, "（" + note + "）");
}

void drawGoalResultPage(const goal::GoalRun& run, DrawingSurface& surface) {
    surface.setStateLabel("结果");
    double y = kPageTop;
    const auto lineAt = [&](double x, const std::string& text) {
        printAt(surface, x, y, text);
        y += kLineStep;
    };
    lineAt(kPageLeft, std::string("计算方法：目标规划单纯形法（精确分数）") + (run.bland ? "，Bland规则（防止循环）" : ""));
    for (const std::string& line : splitKeepEmpty(run.summary, "\r\n")) {
        // Of the summary only the line on the kind of solution is taken; the values are printed
        // below from the run's own fields.
        if (line.rfind("解的情况：", 0) == 0) lineAt(kPageLeft, line);
    }
    // Without an optimum the page ends here, before any achievement, variable or deviation is
    // printed.
    if (!goal::isOptimum(run)) return;
    y += kSectionGap;
    lineAt(kPageLeft, "各优先级的达成值（该优先级偏差变量的加权和）：");
    for (std::size_t l = 0; l < run.achievement.size(); ++l) {
        lineAt(kResultIndent, "P" + integerText(static_cast<long long>(l) + 1) + "：" + run.achievement[l]);
    }
    y += kSectionGap;
    lineAt(kPageLeft, "变量值：");
    for (std::size_t k = 0; k < run.values.size(); ++k) {
        lineAt(kResultIndent, "x" + integerText(static_cast<long long>(k) + 1) + " = " + run.values[k]);
    }
    y += kSectionGap;
    lineAt(kPageLeft, "偏差变量：");
    // Deviations are read two at a time and share a line: four entries give two lines, at i = 0
    // and i = 2. The bound i + 1 < size keeps the second of a pair within the vector, also when it
    // is empty.
    for (std::size_t i = 0; i + 1 < run.deviations.size(); i += 2) {
        lineAt(kResultIndent, run.deviations[i].first + " = " + run.deviations[i].second + "    " +
                                  run.deviations[i + 1].first + " = " + run.deviations[i + 1].second);
    }
    y += kSectionGap;
    for (const goal::GoalStatus& g : run.goals) {
        const std::string name = "第" + integerText(g.goal) + "个目标";
        // Whether a goal was met is told only for a penalised one; otherwise `met` is not looked
        // at.
        lineAt(kPageLeft, name + (g.penalised ? (g.met ? "：达成" : "：未达成") : "：不在目标函数中"));
    }
}

std::string goalFormWords(const goal::GoalRun& run) { return goal::narrateGoalForm(run); }

std::string goalTableauWords(const goal::GoalRun& run, int tableau) {
    const std::vector<std::string> pages = goal::narrateGoal(run);
    // A tableau without a narration gets an empty text instead of an access past the end.
    return tableau >= 0 && tableau < static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(tableau)] : std::string();
}

std::string goalResultWords(const goal::GoalRun& run) {
    std::string summary;
    for (const std::string& line : splitKeepEmpty(goal::readableGoalSummary(run), "\r\n")) {
        // Blank lines are dropped and the newline goes before every line but the first, so the
        // text neither begins nor ends with one.
        if (!line.empty()) summary += (summary.empty() ? "" : "\n") + line;
    }
    return summary;
}

std::string goalGraphWords(const goal::GoalRun& run, int levels) {
    if (levels == 0) {
        return "图解法的第一步只看硬约束和变量的符号。\n目标约束的直线是虚线，箭头指向dk+（超过目标）和dk-（未达到目标）所在的一侧。";
    }
    // Priorities count from 1 but achievement from 0, so step 2 reads achievement[1]. A step
    // beyond the last priority has no words.
    if (levels > static_cast<int>(run.achievement.size())) return {};
    return "在上一步剩下的区域（浅色）中，找使P" + integerText(levels) + "的偏差加权和最小的部分（深色），它的最小值" +
           run.achievement[static_cast<std::size_t>(levels - 1)] + "就是P" + integerText(levels) +
           "的达成值。\n更低的优先级只能在这个区域里继续选择，不能损害更高的优先级。";
}

}  // namespace orv
