/*
 * Turns a recorded assignment run into Chinese text: a heading and a narration for each page, and
 * a short summary of the whole. The wording rests on the recorded steps and results; no matrix is
 * computed again here. Page 0 is the starting matrix and page i + 1 tells step i, and headings and
 * narration both keep to that numbering. The step's kind picks the helper that words it. The
 * helpers read the run without changing it, so they can be called in any order. One pair of naming
 * functions decides for all of them which lines count as added ones.
 */
#include "assignment/assignment_narration.h"

namespace orv::assignment {
namespace {

std::string number(int n) { return std::to_string(n); }

// The separator goes between items only: one item stands alone, and an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& items, const char* separator = "、") {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

// Cell {0, 2} of a matrix with those lines becomes "第1行第3列"; a cell in an added line gets its 虚拟
// name the same way.
std::string cellName(const AssignmentRun& run, const Cell& cell) {
    return rowName(run, cell.row) + columnName(run, cell.column);
}

// How many steps of this kind come before `index`, plus one: the page's round.
int roundOf(const AssignmentRun& run, std::size_t index) {
    // The loop takes in `index` itself, which supplies the plus one. With the steps ReduceRows,
    // ReduceColumns, Assign, Cover, Adjust, Assign, the last index finds two Assign steps and
    // gives round 2.
    int round = 0;
    for (std::size_t i = 0; i <= index; ++i) round += run.steps[i].kind == run.steps[index].kind;
    return round;
}

std::string startText(const AssignmentRun& run) {
    std::vector<std::string> lines;
    lines.push_back("这是" + number(run.rows) + "行" + number(run.columns) + "列的指派问题，求" +
                    (run.maximise ? "最大" : "最小") + "。");
    if (run.maximise) {
        lines.push_back("求最大化为求最小：用矩阵中最大的数 " + run.largest +
                        " 减去每个数，所得矩阵的最优指派就是原问题的最优指派。");
    }
    // At most one of the two dummy counts is above zero, since solveAssignment measures both sides
    // against the larger one: 3 rows and 5 columns give size 5, two dummy rows and no dummy
    // column.
    if (run.dummyRows > 0) {
        lines.push_back("行比列少" + number(run.dummyRows) + "行：添加" + number(run.dummyRows) +
                        "个虚拟行，数全为0，使矩阵成为" + number(run.size) + "×" + number(run.size) + "的方阵。");
    }
    if (run.dummyColumns > 0) {
        lines.push_back("列比行少" + number(run.dummyColumns) + "列：添加" + number(run.dummyColumns) +
                        "个虚拟列，数全为0，使矩阵成为" + number(run.size) + "×" + number(run.size) + "的方阵。");
    }
    // `original` holds the user's cells only. The added rows and columns are all zeros, so looking
    // there for M would find nothing more.
    bool forbidden = false;
    for (const auto& row : run.original) {
        for (const auto& cell : row) forbidden = forbidden || cell == "M";
    }
    if (forbidden) lines.push_back("M 表示不能指派的位置：M 减去或加上任何数仍是 M，它永远不会成为0，也就不会被圈中。");
    return joined(lines, "\n");
}

// Words both reductions. `step.subtracted` has one text for each line of the square, dummies
// included, so its index is also the index for the name.
std::string reduceText(const AssignmentRun& run, const AssignmentStep& step) {
    const bool rows = step.kind == StepKind::ReduceRows;
    const char* line = rows ? "行" : "列";
    std::vector<std::string> parts;
    std::vector<std::string> lines;
    int blocked = -1;
    for (std::size_t i = 0; i < step.subtracted.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string name = rows ? rowName(run, index) : columnName(run, index);
        // "M" is recorded for a line that holds no number to take a minimum of. The first such
        // line is kept for the closing sentence, and the loop goes on so that the subtractions of
        // later lines are still told.
        if (step.subtracted[i] == "M") {
            if (blocked < 0) blocked = index;
            continue;
        }
        // Subtracting 0 changes nothing, so such a line is left out: minima 2, 0, 1 name the first
        // and third lines only.
        if (step.subtracted[i] != "0") parts.push_back(name + "减" + step.subtracted[i]);
    }
    std::string first = std::string(rows ? "行变换" : "列变换") + "：每" + line + "减去本" + line + "最小的数，使每" + line +
                        "都出现0。";
    if (parts.empty()) {
        first += std::string("每") + line + "本来就有0，矩阵不变。";
    } else {
        first += joined(parts, "，") + "；其余各" + line + "已有0，不变。";
        // When each line had something subtracted, no other lines remain to speak of, and the text
        // is cut at the first "；". The parts are joined with "，", so that mark is the one opening
        // the clause: minima 2, 1, 4 give 3 parts for 3 lines, and the sentence ends after the
        // third.
        if (parts.size() == step.subtracted.size()) first = first.substr(0, first.find("；")) + "。";
    }
    lines.push_back(first);
    if (blocked >= 0) {
        const std::string name = rows ? rowName(run, blocked) : columnName(run, blocked);
        lines.push_back(name + "全是 M，没有一个位置可以指派：问题没有可行的指派。");
    }
    return joined(lines, "\n");
}

std::string assignText(const AssignmentRun& run, const AssignmentStep& step) {
    std::vector<std::string> lines;
    lines.push_back("试指派：先找只有一个0的行，圈出这个0（◎），划去它所在列的其他0（Ø）；再找只有一个0的列，圈出它，划去它所在行的其他0；如此反复。");
    // The circlings are told in the order they were drawn, because "只剩一个0" is true only after the
    // crossings of the circles before it.
    for (const Circling& c : step.circlings) {
        std::string text;
        switch (c.reason) {
            case Circling::Reason::OnlyInRow: text = rowName(run, c.cell.row) + "只剩一个0，圈出" + cellName(run, c.cell); break;
            case Circling::Reason::OnlyInColumn:
                text = columnName(run, c.cell.column) + "只剩一个0，圈出" + cellName(run, c.cell);
                break;
            case Circling::Reason::Choice:
                text = "各行各列剩下的0都不止一个：在剩下0最少的" + rowName(run, c.cell.row) + "中，圈出" + cellName(run, c.cell) +
                       "（圈了它仍能圈出最多的◎）";
                break;
        }
        if (!c.crossed.empty()) {
            std::vector<std::string> names;
            for (const Cell& x : c.crossed) names.push_back(cellName(run, x));
            text += "，划去" + joined(names) + "的0";
        }
        lines.push_back(text + "。");
    }
    const int circled = static_cast<int>(step.circled.size());
    if (circled == run.size) {
        lines.push_back("共有" + number(circled) + "个◎，等于矩阵的阶数" + number(run.size) + "：◎的位置就是最优指派。");
    } else {
        lines.push_back("共有" + number(circled) + "个◎，少于矩阵的阶数" + number(run.size) +
                        "：要用最少的直线覆盖所有的0，再调整矩阵。");
    }
    return joined(lines, "\n");
}

// `last` says that this page ends the run. An earlier cover page of an infeasible run was followed
// by an adjustment and must not announce the failure.
std::string coverText(const AssignmentRun& run, const AssignmentStep& step, bool last) {
    std::vector<std::string> lines;
    lines.push_back("打√：对没有◎的行打√；对√行中有0的列打√；对√列中有◎的行打√；重复到不再有新的√。");
    std::vector<std::string> marks;
    // coverZeros records a mark after the one that caused it, so this order reads as a chain of
    // reasons. `because` is a row when a column is marked and a column when a row is marked; for
    // NoCircle it is -1 and is not used.
    for (const Mark& m : step.marks) {
        switch (m.reason) {
            case Mark::Reason::NoCircle: marks.push_back(rowName(run, m.index) + "没有◎，打√"); break;
            case Mark::Reason::ZeroInMarkedRow:
                marks.push_back(columnName(run, m.index) + "在√行" + rowName(run, m.because) + "中有0，打√");
                break;
            case Mark::Reason::CircleInColumn:
                marks.push_back(rowName(run, m.index) + "的◎在√列" + columnName(run, m.because) + "中，打√");
                break;
        }
    }
    lines.push_back(joined(marks, "；") + "。");
    std::vector<std::string> rows;
    for (const int r : step.lineRows) rows.push_back(rowName(run, r));
    std::vector<std::string> columns;
    for (const int c : step.lineColumns) columns.push_back(columnName(run, c));
    std::string draw = "画线：";
    if (!rows.empty()) draw += "没有√的" + joined(rows) + "画横线";
    if (!rows.empty() && !columns.empty()) draw += "，";
    if (!columns.empty()) draw += "打√的" + joined(columns) + "画竖线";
    const int count = static_cast<int>(rows.size() + columns.size());
    // The equality told here depends on the ◎ being as many as the zeros allow. Both the trial
    // assignment and the practice keep to that when they choose a zero.
    draw += "，共" + number(count) + "条直线，覆盖了所有的0；直线数等于◎的个数" + number(static_cast<int>(step.circled.size())) +
            "，少于" + number(run.size) + "。";
    lines.push_back(draw);
    if (last && run.outcome == AssignmentOutcome::Infeasible) {
        lines.push_back("没有被直线覆盖的数全是 M：无论怎样调整都凑不齐" + number(run.size) +
                        "个独立的0，问题没有可行的指派。");
    }
    return joined(lines, "\n");
}

// A ◎ keeps its 0 because exactly one line runs through it: it is neither in the uncovered part
// nor at a crossing.
std::string adjustText(const AssignmentStep& step) {
    return "调整：没有被直线覆盖的数中最小的是 " + step.delta + "。没有被覆盖的数都减去 " + step.delta +
           "，两条直线交叉处的数都加上 " + step.delta + "，只被一条直线覆盖的数不变。\n"
           "这样每个◎仍是0，未覆盖处又出现了新的0；再做一次试指派。";
}

std::string pairsText(const AssignmentRun& run, const std::vector<Cell>& pairs, bool withValues) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        std::string item = rowName(run, pairs[i].row) + "→" + columnName(run, pairs[i].column);
        // `original` has no added lines, so the pairs must lie within the user's rows and columns.
        // The lists passed in have been filtered by userPairs.
        if (withValues) item += "（" + run.original[pairs[i].row][pairs[i].column] + "）";
        items.push_back(item);
    }
    return joined(items, "，");
}

std::string doneText(const AssignmentRun& run) {
    std::vector<std::string> lines;
    lines.push_back("最优指派（原矩阵上的数）：" + pairsText(run, run.assignment, true) + "。");
    lines.push_back(std::string(run.maximise ? "最大总和" : "最小总和") + " z = " + run.z + "。");
    std::vector<std::string> unassigned;
    // Finds the user's lines that were matched with an added one. With 5 rows and 3 columns the
    // assignment has 3 pairs, and the two rows left at 0 here are named as unassigned.
    std::vector<char> rowTaken(run.rows, 0);
    std::vector<char> columnTaken(run.columns, 0);
    for (const Cell& c : run.assignment) {
        rowTaken[c.row] = 1;
        columnTaken[c.column] = 1;
    }
    for (int r = 0; r < run.rows; ++r) {
        if (!rowTaken[r]) unassigned.push_back(rowName(run, r));
    }
    for (int c = 0; c < run.columns; ++c) {
        if (!columnTaken[c]) unassigned.push_back(columnName(run, c));
    }
    if (!unassigned.empty()) lines.push_back(joined(unassigned) + "分到了虚拟的行或列，即不指派。");
    // Uniqueness can be claimed because finishAssignment leaves `otherOptimum` empty only after
    // its search has tried the other zeros of the user's rows.
    if (run.otherOptimum) {
        lines.push_back("另有总和相同的最优指派，例如：" + pairsText(run, *run.otherOptimum, false) + "。");
    } else {
        lines.push_back("最后的矩阵中0的位置只容得下这一种指派：最优指派是唯一的。");
    }
    return joined(lines, "\n");
}

}  // namespace

// Numbering runs on from the user's rows into the added ones: with 3 rows, index 2 is "第3行" and
// index 3 is "虚拟行4".
std::string rowName(const AssignmentRun& run, int index) {
    return index < run.rows ? "第" + number(index + 1) + "行" : "虚拟行" + number(index + 1);
}

std::string columnName(const AssignmentRun& run, int index) {
    return index < run.columns ? "第" + number(index + 1) + "列" : "虚拟列" + number(index + 1);
}

std::string pageTitle(const AssignmentRun& run, std::size_t page) {
    // Short enough for the viewer's strip: the narration says the rest.
    if (page == 0) return run.maximise || run.dummyRows + run.dummyColumns > 0 ? "费用方阵" : "费用矩阵";
    // Page 0 has returned already, so the subtraction cannot wrap round. `page` must be below
    // pageCount.
    const std::size_t index = page - 1;
    const std::string round = "（" + number(roundOf(run, index)) + "）";
    switch (run.steps[index].kind) {
        case StepKind::ReduceRows: return "行变换";
        case StepKind::ReduceColumns: return "列变换";
        case StepKind::Assign: return "试指派" + round;
        case StepKind::Cover: return "打√画线" + round;
        case StepKind::Adjust: return "调整" + round;
        case StepKind::Done: return "最优指派";
    }
    return "";
}

std::vector<std::string> narrateAssignment(const AssignmentRun& run) {
    std::vector<std::string> pages;
    pages.push_back(startText(run));
    for (std::size_t i = 0; i < run.steps.size(); ++i) {
        const AssignmentStep& step = run.steps[i];
        switch (step.kind) {
            case StepKind::ReduceRows:
            case StepKind::ReduceColumns: pages.push_back(reduceText(run, step)); break;
            case StepKind::Assign: pages.push_back(assignText(run, step)); break;
            case StepKind::Cover: pages.push_back(coverText(run, step, i + 1 == run.steps.size())); break;
            case StepKind::Adjust: pages.push_back(adjustText(step)); break;
            case StepKind::Done: pages.push_back(doneText(run)); break;
        }
    }
    return pages;
}

std::string assignmentSummary(const AssignmentRun& run) {
    std::string text;
    text += std::string("问题性质：指派问题（匈牙利法），求") + (run.maximise ? "最大" : "最小") + "\r\n";
    text += "矩阵：" + number(run.rows) + "行" + number(run.columns) + "列";
    if (run.dummyRows > 0) text += "，添加" + number(run.dummyRows) + "个虚拟行";
    if (run.dummyColumns > 0) text += "，添加" + number(run.dummyColumns) + "个虚拟列";
    text += "\r\n";
    int adjustments = 0;
    // The comparison adds 1 for a true result, so this counts the Adjust steps.
    for (const auto& step : run.steps) adjustments += step.kind == StepKind::Adjust;
    text += "调整次数：" + number(adjustments) + "\r\n";
    // An infeasible run has no pairs and no total to print, so the summary stops here.
    if (run.outcome == AssignmentOutcome::Infeasible) {
        text += "指派：没有可行的指派\r\n";
        return text;
    }
    text += "指派：" + pairsText(run, run.assignment, false) + "\r\n";
    text += "目标函数值：" + run.z + "\r\n";
    if (run.otherOptimum) text += "另有最优指派：" + pairsText(run, *run.otherOptimum, false) + "\r\n";
    return text;
}

}  // namespace orv::assignment
