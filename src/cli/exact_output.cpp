/*
 * Turns the record of an exact run into aligned text and into JSON keys. For text,
 * writeRunTableaux writes the standard form and hands a page builder to writeTableauTexts, which
 * calls it with each tableau's cells; a page is the table from recordTableauText plus its
 * narration. For JSON, addExactJson fills the run's keys and leaves the tableaux to be written one
 * by one through runTableauJson. The record is only read, and its numbers are copied as the texts
 * it holds, so no value is recomputed or rounded here.
 */
#include "cli/exact_output.h"

#include <algorithm>
#include <deque>
#include <ostream>
#include <string_view>

#include "cli/parallel_tableaux.h"
#include "cli/terminal_width.h"
#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "explain/narration.h"

namespace orv::cli {
namespace {

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new Method; without its own case it would be reported as "hundredths".
std::string methodName(Method method) {
    switch (method) {
        case Method::BigM: return "bigm";
        case Method::TwoPhase: return "twophase";
        case Method::Dual: return "dual";
        case Method::Hundredths: break;
    }
    return "hundredths";
}

// "2X1", "-X3", "3/2X2", "(1/2-M)A6": a term of an equation, its sign written apart.
std::string term(const std::string& coefficient, const std::string& name, bool first) {
    std::string magnitude = coefficient;
    bool negative = !magnitude.empty() && magnitude[0] == '-';
    // A sign after the first character marks a sum such as "1/2-M". A sum keeps its own leading
    // minus inside the brackets and is joined with a plus: "-2+M" gives " + (-2+M)X1", whereas
    // "-3" gives " - 3X1".
    const bool compound = magnitude.find_first_of("+-", 1) != std::string::npos;
    if (negative && !compound) magnitude.erase(0, 1);
    else negative = false;
    if (compound) magnitude = "(" + magnitude + ")";
    else if (magnitude == "1") magnitude.clear();
    std::string sign = negative ? (first ? "-" : " - ") : (first ? "" : " + ");
    return sign + magnitude + name;
}

}  // namespace

// The objective and the constraint rows go through the same lambda, so each coefficient list must
// have at least `columns` entries, in column order.
std::string recordStandardFormText(const RunRecord& record) {
    std::string out;
    const auto equation = [&](const std::vector<std::string>& coefficients) {
        std::string line;
        for (int j = 1; j <= record.columns; ++j) {
            const std::string& c = coefficients[static_cast<std::size_t>(j - 1)];
            // Zeros are recognised by their text. A skipped term leaves the line empty, so the
            // first term actually written is the one that gets no leading plus.
            if (c == "0") continue;
            line += term(c, columnName(record, j), line.empty());
        }
        // A row with only zero coefficients still needs a left side: "0 = 5" rather than " = 5".
        return line.empty() ? std::string("0") : line;
    };
    out += "Max Z = " + equation(record.columnCosts) + '\n';
    for (std::size_t i = 0; i < record.matrix.size(); ++i) out += equation(record.matrix[i]) + " = " + record.rhs[i] + '\n';
    std::string artificials;
    for (int j = 1; j <= record.columns; ++j) {
        if (isArtificial(record, j)) artificials += (artificials.empty() ? "" : "、") + columnName(record, j);
    }
    if (!artificials.empty()) out += "（" + artificials + " 为人工变量）\n";
    return out;
}

// Unpacks the cells for a caller that has none at hand; `index` must be a valid position in
// record.tableaux.
std::string recordTableauText(const RunRecord& record, std::size_t index) {
    return recordTableauText(record, index, *packedTableauCells(record.tableaux[index]));
}

// Works in three steps: fill a grid of cells, measure the columns, then write the lines between
// rules. `cells` must come from the tableau at `index`, since the labels, costs and ratios are
// taken from there.
std::string recordTableauText(const RunRecord& record, std::size_t index, const PackedCells& cells) {
    const RunTableau& t = record.tableaux[index];
    const bool last = index + 1 == record.tableaux.size();
    int pivotColumn = 0;
    int pivotRow = 0;
    // The pivot text is column first, then row: "3,2" is column 3, row 2. Without a pivot both
    // stay 0, which matches no cell because rows and columns count from 1.
    if (!t.pivot.empty()) {
        const auto parts = splitKeepEmpty(t.pivot, ",");
        pivotColumn = toInt16(leadingNumber(pieceOrEmpty(parts, 0)));
        pivotRow = toInt16(leadingNumber(pieceOrEmpty(parts, 1)));
    }
    const bool withTheta = !t.theta.empty();

    // The grid is views into the record's own texts; only the basis labels and the bracketed
    // cells are made, in a deque so that the views into them stay put. A large run writes
    // millions of cells, each measured once.
    std::deque<std::string> made;
    const auto own = [&made](std::string text) -> std::string_view { return made.emplace_back(std::move(text)); };
    // Three columns stand before the variables: CB, the basis label and b. With 5 variables and
    // ratios the width is 9, the variables taking indices 3 to 7 and θ index 8.
    const std::size_t width = static_cast<std::size_t>(t.columns) + 3 + (withTheta ? 1 : 0);
    // The dual simplex method's ratios stand in a line of their own under the Cj-Zj row.
    const bool withDualTheta = !t.dualTheta.empty();
    const std::size_t lines = static_cast<std::size_t>(t.rows) + 3;  // without that line
    const std::size_t dualLine = lines;
    // Stored line by line in one vector. Cells that are not assigned below stay empty views and
    // are printed as blanks.
    std::vector<std::string_view> grid((lines + (withDualTheta ? 1 : 0)) * width);
    const auto at = [&](std::size_t line, std::size_t c) -> std::string_view& { return grid[line * width + c]; };
    at(0, 1) = "Cj->";
    at(1, 0) = "CB";
    at(1, 1) = "基";
    at(1, 2) = "b";
    for (int j = 1; j <= t.columns; ++j) {
        at(0, static_cast<std::size_t>(j) + 2) = t.costs[static_cast<std::size_t>(j - 1)];
        at(1, static_cast<std::size_t>(j) + 2) = own(columnName(record, j));
    }
    if (withTheta) at(1, width - 1) = "θ";
    // One step more than there are constraints: i = rows + 1 is the Cj-Zj row, of which only the
    // variable columns are read.
    for (int i = 1; i <= t.rows + 1; ++i) {
        const auto row = static_cast<std::size_t>(i - 1);
        const auto field = [&](std::size_t f) { return cells.at(row, f); };
        const bool constraint = i <= t.rows;
        const auto line = static_cast<std::size_t>(i) + 1;
        if (constraint) {
            at(line, 0) = field(0);
            // Field 1 holds the number of the basic column, not its name, so the label is made
            // here.
            at(line, 1) = own(columnName(record, toInt16(leadingNumber(field(1)))));
            at(line, 2) = field(2);
        } else {
            at(line, 1) = "Cj-Zj";
        }
        for (int j = 1; j <= t.columns; ++j) {
            const std::string_view value = field(static_cast<std::size_t>(j) + 2);
            const bool pivotCell = constraint && i == pivotRow && j == pivotColumn;
            // Only the last tableau's reduced cost gets this bracket; outcomeColumn describes how
            // the whole run ended, not an earlier step.
            const bool shownColumn = !constraint && last && j == record.outcomeColumn;
            at(line, static_cast<std::size_t>(j) + 2) = pivotCell || shownColumn ? own("[" + std::string(value) + "]") : value;
        }
        if (withTheta && constraint) at(line, width - 1) = t.theta[static_cast<std::size_t>(i - 1)];
    }
    if (withDualTheta) {
        at(dualLine, 1) = "θ";
        // Entry j belongs to variable column j + 1, which sits at grid index j + 3. The width test
        // keeps a longer list from running past its line.
        for (std::size_t j = 0; j < t.dualTheta.size() && j + 3 < width; ++j) at(dualLine, j + 3) = t.dualTheta[j];
    }

    std::vector<std::size_t> cellWidths(grid.size());
    std::vector<std::size_t> widths(width, 0);
    for (std::size_t n = 0; n < grid.size(); ++n) {
        cellWidths[n] = displayWidth(grid[n]);
        // n % width is the column of cell n in the flat grid. Widths are display widths, not
        // bytes, so θ and Chinese labels do not upset the alignment.
        widths[n % width] = std::max(widths[n % width], cellWidths[n]);
    }
    // Without ratios this is one past the last column, so gap never matches it.
    const std::size_t thetaAt = withTheta ? width - 1 : width;
    // Space before a column: 3 stands for " | " in front of the first variable and of θ, 2 for
    // plain blanks. It must agree with the strings in renderLine, or the rules no longer have the
    // length of the lines.
    const auto gap = [&](std::size_t c) -> std::size_t { return c == 0 ? 0 : (c == 3 || c == thetaAt ? 3 : 2); };
    std::size_t total = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) total += widths[c] + gap(c);
    std::string out;
    out.reserve((total + 1) * (lines + 4) * 2);
    const auto rule = [&] {
        out.append(total, '-');
        out += '\n';
    };
    const auto renderLine = [&](std::size_t line) {
        for (std::size_t c = 0; c < width; ++c) {
            out += gap(c) == 3 ? " | " : (c == 0 ? "" : "  ");
            // The padding comes before the cell, which aligns it to the right. The subtraction
            // cannot wrap, because the column width is the maximum over these same cells.
            out.append(widths[c] - cellWidths[line * width + c], ' ');
            out += at(line, c);
        }
        out += '\n';
    };
    rule();
    renderLine(0);
    rule();
    renderLine(1);
    rule();
    // Stops before the Cj-Zj row, which is line `lines - 1` and is set between rules of its own.
    for (std::size_t line = 2; line + 1 < lines; ++line) renderLine(line);
    rule();
    renderLine(lines - 1);
    rule();
    if (withDualTheta) {
        renderLine(dualLine);
        rule();
    }
    // A row was chosen to leave but no pivot followed, which is how the dual method's infeasible
    // end is recorded. With a pivot present the note would be wrong, so both are tested.
    if (t.dualRow > 0 && t.pivot.empty()) {
        out += "（第" + integerText(t.dualRow) + "行的b小于0，但该行没有负的系数：无可行解）\n";
    }
    if (t.degenerate) out += "（退化的换基：θ = 0）\n";
    if (t.droppedRow > 0) out += "（第" + integerText(t.droppedRow) + "行是多余的方程，删去）\n";
    if (t.endsPhase) out += "（第一阶段结束，去掉人工变量，换成原目标函数进入第二阶段）\n";
    return out;
}

// Without narration the result is empty, so no bare heading is printed. Blank sentences are kept
// as lines of their own.
std::string explanationText(const std::string& narration) {
    if (narration.empty()) return {};
    std::string out = "说明：\n";
    for (const auto& sentence : splitKeepEmpty(narration, "\n")) out += "  " + sentence + '\n';
    return out;
}

// The standard form is written before writeTableauTexts is given `stopped`, so it appears even if
// the run of pages is then cut short at once.
bool writeRunTableaux(const RunRecord& record, bool explain, std::ostream& out, const std::function<bool()>& stopped,
                      bool standardForm) {
    if (standardForm) out << "\n标准化方程\n" << recordStandardFormText(record);
    // Narrated for the whole record at once and indexed by tableau. Without `explain` the list is
    // empty, and the size test in `page` then leaves the explanation out.
    const auto narration = explain ? explain::narrate(record) : std::vector<std::string>();
    const auto page = [&](std::size_t index, const PackedCells& cells) {
        const RunTableau& t = record.tableaux[index];
        std::string text = "\n单纯形表：" + integerText(static_cast<long long>(index));
        if (t.phase == 1) text += "（第一阶段）";
        if (t.phase == 2) text += "（第二阶段）";
        text += '\n' + recordTableauText(record, index, cells);
        if (index < narration.size()) text += explanationText(narration[index]);
        return text;
    };
    return writeTableauTexts(record, page, [&out](const std::string& text) { out << text; }, stopped);
}

std::string sensitivityText(const RunRecord& record) {
    const auto range = [](const SensitivityItem& item) {
        // A missing end means the range is unbounded on that side: a low of 3 without a high
        // prints as "[3, +∞]".
        return "[" + item.low.value_or("-∞") + ", " + item.high.value_or("+∞") + "]";
    };
    const auto table = [&](const std::vector<std::string>& heading, const std::vector<SensitivityItem>& items,
                           const std::string& label, const std::string& after) {
        std::vector<std::vector<std::string>> grid{heading};
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The number is set between the two texts: the first item is "第1行" in the constraint
            // table and "x1" in the variable table.
            grid.push_back({label + integerText(static_cast<long long>(i) + 1) + after, items[i].rate, items[i].current,
                            range(items[i])});
        }
        // Sized by the heading, so no row may have more cells than it; the rows built above have
        // four, like both headings passed below.
        std::vector<std::size_t> widths(heading.size(), 0);
        for (const auto& row : grid) {
            for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
        std::string out;
        for (std::size_t r = 0; r < grid.size(); ++r) {
            std::string line;
            for (std::size_t c = 0; c < grid[r].size(); ++c) {
                if (c > 0) line += "  ";
                line += grid[r][c];
                // Cells are aligned to the left here, and the last is not padded, so lines do not
                // end in blanks.
                if (c + 1 < grid[r].size()) line.append(widths[c] - displayWidth(grid[r][c]), ' ');
            }
            out += line + '\n';
            // Grid row 0 is the heading, so row r shows item r - 1. The source line is left out of
            // the widths and may be longer than the table.
            if (r > 0) out += "    （" + items[r - 1].source + "）\n";
        }
        return out;
    };
    return "灵敏度分析（最终基保持最优的范围）\n" +
           (record.sensitivityNote.empty() ? std::string() : "（" + record.sensitivityNote + "）\n") +
           table({"约束", "影子价格", "右端值", "右端值范围"}, record.rowSensitivity, "第", "行") +
           table({"变量", "检验数", "价值系数", "价值系数范围"}, record.variableSensitivity, "x", "");
}

nlohmann::ordered_json tableauJson(const RunTableau& t) {
    return {{"phase", t.phase},
            {"rows", t.rows},
            {"columns", t.columns},
            {"costs", t.costs},
            {"pivot", t.pivot},
            {"theta", t.theta},
            {"entering", t.entering},
            {"leaving", t.leaving},
            {"degenerate", t.degenerate},
            {"dropped_row", t.droppedRow},
            {"ends_phase", t.endsPhase},
            {"objective", t.objective}};
}

// The two dual keys are absent, not null, for the other methods. A key added to tableauJson
// appears here as well.
nlohmann::ordered_json runTableauJson(const RunRecord& record, const RunTableau& t) {
    nlohmann::ordered_json json = tableauJson(t);
    if (record.method == Method::Dual) {
        json["dual_row"] = t.dualRow;
        json["dual_theta"] = t.dualTheta;
    }
    return json;
}

// Adds to the caller's object; a key of the same name that is already there is overwritten and
// keeps its place in the order.
void addExactJson(const RunRecord& record, nlohmann::ordered_json& json) {
    using nlohmann::ordered_json;
    json["method"] = methodName(record.method);
    json["bland"] = record.bland;
    json["outcome"] = exact::outcomeName(record.outcome);
    json["outcome_column"] = record.outcomeColumn;
    // Multiple optima count as an optimum, so z is written for them too; any other outcome gives
    // null.
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    json["z_exact"] = optimum ? ordered_json(record.z) : ordered_json(nullptr);
    json["values_exact"] = record.values;
    json["duals_exact"] = record.duals;
    ordered_json columns = ordered_json::array();
    for (int j = 1; j <= record.columns; ++j) columns.push_back(columnName(record, j));
    json["standard_exact"] = {{"columns", columns},
                              {"costs", record.columnCosts},
                              {"rows", record.matrix},
                              {"relations", record.relations},
                              {"rhs", record.rhs}};
    json["tableaux"] = nullptr;  // written tableau by tableau from the record (runTableauJson)

    // An unbounded end becomes null, where sensitivityText prints an infinity sign.
    const auto end = [](const std::optional<std::string>& value) {
        return value ? ordered_json(*value) : ordered_json(nullptr);
    };
    // One non-empty list is enough for the full object, in which the other is then an empty array.
    if (record.rowSensitivity.empty() && record.variableSensitivity.empty()) {
        json["sensitivity"] = nullptr;
        return;
    }
    ordered_json rows = ordered_json::array();
    for (const auto& item : record.rowSensitivity) {
        rows.push_back({{"shadow_price", item.rate}, {"rhs_low", end(item.low)}, {"rhs_high", end(item.high)},
                        {"rhs", item.current}, {"source", item.source}});
    }
    ordered_json variables = ordered_json::array();
    for (const auto& item : record.variableSensitivity) {
        variables.push_back({{"reduced_cost", item.rate}, {"cost_low", end(item.low)}, {"cost_high", end(item.high)},
                             {"cost", item.current}, {"source", item.source}});
    }
    json["sensitivity"] = {{"rows", rows}, {"variables", variables}};
    // The note is added only when there is one, so tools must treat the key as optional.
    if (!record.sensitivityNote.empty()) json["sensitivity"]["note"] = record.sensitivityNote;
    if (!record.otherOptimum.empty()) json["other_optimum"] = record.otherOptimum;
}

}  // namespace orv::cli
