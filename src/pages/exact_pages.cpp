#include "pages/exact_pages.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "exact/readable.h"
#include "pages/page_text.h"

namespace orv {
namespace {

// --- Shared ---------------------------------------------------------------------------------

struct Rgb {
    int red, green, blue;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMarkRed{255, 0, 0};

void setColor(DrawingSurface& surface, Rgb c) { surface.setDrawingColor(c.red, c.green, c.blue); }

std::string nameOf(const RunRecord& record, int column) { return columnName(record, column); }

std::string bracketed(const std::string& text) { return "[" + text + "]"; }

template <typename T>
const T* at(const std::vector<T>& items, long long index) {
    if (index < 0 || index >= static_cast<long long>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

std::string textAt(const std::vector<std::string>& items, long long index) {
    const std::string* item = at(items, index);
    return item ? *item : std::string();
}

// --- Standard form ----------------------------------------------------------------------------

constexpr double kFirstColumnLeft = 100.0;
constexpr double kLineGap = 10.0;
constexpr double kSignOffset = 2.0;   // a sign starts this far right of the previous column's end
constexpr double kTermGap = 4.0;      // at least this much between a sign and its term
constexpr double kHeadingGap = 6.0;   // between "Max Z =" and the first term of the objective

const std::string kStandardFormTitle = "标准化方程";
const std::string kObjectiveStart = "Max Z =";
const std::string kPlus = "+";
const std::string kFullWidthMinus = "－";
const std::string kEquals = " = ";

// One term of an equation: its sign apart, as the two-decimal page draws it, and the term. A
// compound coefficient (a + bM) stands in parentheses; a coefficient 1 is not written.
struct Term {
    std::string sign;
    std::string text;
};

Term termOf(const std::string& coefficient, const std::string& name, bool first) {
    std::string magnitude = coefficient;
    bool negative = !magnitude.empty() && magnitude[0] == '-';
    const bool compound = magnitude.find_first_of("+-", 1) != std::string::npos;
    if (compound) {
        negative = false;
        magnitude = "(" + magnitude + ")";
    } else if (negative) {
        magnitude.erase(0, 1);
    }
    if (magnitude == "1") magnitude.clear();
    Term term;
    term.text = magnitude + name;
    if (first)
        term.text = (negative ? "-" : "") + term.text;
    else
        term.sign = negative ? kFullWidthMinus : kPlus;
    return term;
}

// "-A5 - A6": the phase I objective, written as one text.
std::string phaseOneObjective(const RunRecord& record) {
    std::string text;
    for (int j = 1; j <= record.columns; ++j) {
        if (!isArtificial(record, j)) continue;
        text += (text.empty() ? "-" : " - ") + nameOf(record, j);
    }
    return text;
}

// --- Tableau ----------------------------------------------------------------------------------

constexpr double kRuleToText = 5.0;   // from a rule down to the top of the texts below it
constexpr double kTextToNext = 30.0;  // from the top of a text row to the next rule or row
constexpr double kPhaseAbove = 30.0;  // the phase's name stands this far above the tableau
constexpr double kNoteGap = 15.0;     // from the last rule to the first note below the tableau
constexpr double kNoteStep = 25.0;
// A column is as wide as the spacing, or as its widest text and this much room beside it.
constexpr double kCellPadding = 10.0;
constexpr int kCbColumn = 0;
constexpr int kBasisColumn = 1;
constexpr int kBColumn = 2;
constexpr int kFirstVariableColumn = 3;

const std::string kTableauTitle = "单纯形表：";
const std::string kCostLabel = "Cj->";
const std::string kReducedCostLabel = "Cj-Zj";

struct GridCell {
    std::string text;
    bool red = false;
};

// The tableau as texts: the cost row, the headings, the constraint rows and the Cj-Zj row, each
// with one cell per column (CB, 基, b, the variables, θ when a column enters).
struct TableauGrid {
    std::vector<std::vector<GridCell>> rows;
    int columns = 0;
    bool theta = false;
    bool dualTheta = false;  // a last row of the dual simplex method's ratios under Cj-Zj
};

TableauGrid gridOf(const RunRecord& record, std::size_t index) {
    const RunTableau& t = record.tableaux[index];
    const bool last = index + 1 == record.tableaux.size();
    int pivotColumn = 0;
    int pivotRow = 0;
    if (!t.pivot.empty()) {
        const std::vector<std::string> parts = splitKeepEmpty(t.pivot, ",");
        pivotColumn = toInt16(leadingNumber(pieceOrEmpty(parts, 0)));
        pivotRow = toInt16(leadingNumber(pieceOrEmpty(parts, 1)));
    }
    const int entering = t.entering > 0 ? t.entering : pivotColumn;
    const int n = t.columns;

    TableauGrid grid;
    grid.theta = !t.theta.empty();
    grid.columns = kFirstVariableColumn + n + (grid.theta ? 1 : 0);
    const auto newRow = [&] { return std::vector<GridCell>(static_cast<std::size_t>(grid.columns)); };
    const TableauCells cells = tableauCells(t);
    const auto cellText = [&](int row, int field) {
        const std::vector<std::string>* fields = at(cells.rows(), row);
        return fields ? textAt(*fields, field) : std::string();
    };
    const auto variable = [](int j) { return static_cast<std::size_t>(kFirstVariableColumn + j - 1); };

    std::vector<GridCell> costs = newRow();
    std::vector<GridCell> headings = newRow();
    costs[kBasisColumn].text = kCostLabel;
    headings[kCbColumn].text = "CB";
    headings[kBasisColumn].text = "基";
    headings[kBColumn].text = "b";
    for (int j = 1; j <= n; ++j) {
        costs[variable(j)].text = textAt(t.costs, j - 1);
        headings[variable(j)].text = nameOf(record, j);
    }
    if (grid.theta) headings.back().text = "θ";
    grid.rows.push_back(std::move(costs));
    grid.rows.push_back(std::move(headings));

    for (int i = 1; i <= t.rows; ++i) {
        std::vector<GridCell> row = newRow();
        row[kCbColumn].text = cellText(i - 1, 0);
        row[kBasisColumn].text = nameOf(record, toInt16(leadingNumber(cellText(i - 1, 1))));
        row[kBColumn].text = cellText(i - 1, 2);
        for (int j = 1; j <= n; ++j) {
            GridCell& cell = row[variable(j)];
            cell.text = cellText(i - 1, j + 2);
            if (i == pivotRow && j == pivotColumn) {
                cell.text = bracketed(cell.text);
                cell.red = true;
            }
        }
        // The dual simplex method's leaving row: its negative b is what the student looks at.
        if (i == t.dualRow) {
            row[kBColumn].text = bracketed(row[kBColumn].text);
            row[kBColumn].red = true;
        }
        if (grid.theta) row.back().text = textAt(t.theta, i - 1);
        grid.rows.push_back(std::move(row));
    }

    std::vector<GridCell> reduced = newRow();
    reduced[kBasisColumn].text = kReducedCostLabel;
    for (int j = 1; j <= n; ++j) {
        GridCell& cell = reduced[variable(j)];
        cell.text = cellText(t.rows, j + 2);
        // The column that enters, and on the last tableau the column that shows other optima or
        // an unbounded ray: the Cj-Zj that the student should look at.
        if ((j == entering && pivotColumn > 0) || (last && j == record.outcomeColumn)) {
            cell.text = bracketed(cell.text);
            cell.red = true;
        }
    }
    grid.rows.push_back(std::move(reduced));

    grid.dualTheta = !t.dualTheta.empty();
    if (grid.dualTheta) {
        std::vector<GridCell> ratios = newRow();
        ratios[kBasisColumn].text = "θ";
        for (int j = 1; j <= n; ++j) {
            GridCell& cell = ratios[variable(j)];
            cell.text = textAt(t.dualTheta, j - 1);
            if (j == entering && pivotColumn > 0) {
                cell.text = bracketed(cell.text);
                cell.red = true;
            }
        }
        grid.rows.push_back(std::move(ratios));
    }
    return grid;
}

// Column places: the spacing s is the narrowest column; the grid starts half a spacing right of
// the left edge and the rules run half a spacing past its last column, as on the two-decimal page.
struct ColumnPlaces {
    std::vector<double> left;
    std::vector<double> width;
    double ruleEnd = 0.0;
    double centre(int c) const {
        return left[static_cast<std::size_t>(c)] + width[static_cast<std::size_t>(c)] / 2.0;
    }
};

ColumnPlaces placesOf(const TableauGrid& grid, int spacing, const DrawingSurface& surface) {
    ColumnPlaces places;
    double x = kPageLeft + spacing / 2.0;
    for (int c = 0; c < grid.columns; ++c) {
        double width = spacing;
        for (const auto& row : grid.rows) {
            const std::string& text = row[static_cast<std::size_t>(c)].text;
            if (!text.empty()) width = std::max(width, surface.textWidth(text) + kCellPadding);
        }
        places.left.push_back(x);
        places.width.push_back(width);
        x += width;
    }
    places.ruleEnd = x + spacing / 2.0;
    return places;
}

// The top of grid row r's band (0 the costs, 1 the headings, 1 + i constraint row i, then
// Cj-Zj): each row has the room from its rule down to its text and from its text to the next.
double gridRowTop(std::size_t r) { return kPageTop + static_cast<double>(r) * (kRuleToText + kTextToNext); }
constexpr std::size_t kFirstConstraintGridRow = 2;

void printCentred(DrawingSurface& surface, double cx, const std::string& text) {
    // Half a width in single precision, as the two-decimal page places its texts.
    const float half = static_cast<float>(surface.textWidth(text)) / 2.0f;
    surface.setCurrentX(cx - static_cast<double>(half));
    surface.print(text);
}

std::string phaseName(int phase) {
    return phase == 1 ? "第一阶段" : phase == 2 ? "第二阶段" : "";
}

// --- Result -----------------------------------------------------------------------------------

constexpr double kResultStep = 30.0;
constexpr double kResultIndent = 80.0;
constexpr double kSectionGap = 10.0;

const std::string kResultTitle = "结果";
const std::string kOutcomeLabel = "解的情况：";

// The summary's outcome line, so that the page and the summary box say the same; the bare words
// for a record without one.
std::string outcomeLine(const RunRecord& record) {
    for (const std::string& line : splitKeepEmpty(record.summary, "\r\n")) {
        if (line.rfind(kOutcomeLabel, 0) == 0) return line;
    }
    return kOutcomeLabel + exact::outcomeWords(record);
}

}  // namespace

int exactResultPage(const RunRecord& record) { return static_cast<int>(record.tableaux.size()); }

void drawExactStandardFormPage(const RunRecord& record, int spacing, DrawingSurface& surface) {
    surface.setStateLabel(kStandardFormTitle);
    const int n = record.columns;

    // Every line's terms first, so that a column is widened to its widest term.
    std::vector<std::vector<Term>> lines;
    const auto termsOf = [&](const std::vector<std::string>& coefficients) {
        std::vector<Term> terms(static_cast<std::size_t>(n));
        bool first = true;
        for (int j = 1; j <= n; ++j) {
            const std::string coefficient = textAt(coefficients, j - 1);
            if (coefficient.empty() || coefficient == "0") continue;
            terms[static_cast<std::size_t>(j - 1)] = termOf(coefficient, nameOf(record, j), first);
            first = false;
        }
        return terms;
    };
    lines.push_back(termsOf(record.columnCosts));
    for (const auto& row : record.matrix) lines.push_back(termsOf(row));

    std::vector<double> right(static_cast<std::size_t>(n) + 1, kFirstColumnLeft);
    for (int j = 1; j <= n; ++j) {
        double width = spacing;
        for (const auto& terms : lines) {
            const Term& term = terms[static_cast<std::size_t>(j - 1)];
            if (term.text.empty()) continue;
            const double sign = term.sign.empty() ? 0.0 : surface.textWidth(term.sign) + kTermGap;
            width = std::max(width, kSignOffset + sign + surface.textWidth(term.text));
        }
        if (j == 1) {
            // The objective's first term keeps clear of "Max Z =".
            const std::string& first = lines.front().front().text;
            const double start = kPageLeft + surface.textWidth(kObjectiveStart) + kHeadingGap;
            if (!first.empty()) width = std::max(width, start + surface.textWidth(first) - kFirstColumnLeft);
        }
        right[static_cast<std::size_t>(j)] = right[static_cast<std::size_t>(j - 1)] + width;
    }

    const auto drawTerms = [&](const std::vector<Term>& terms) {
        const double y = surface.CurrentY();
        for (int j = 1; j <= n; ++j) {
            const Term& term = terms[static_cast<std::size_t>(j - 1)];
            if (term.text.empty()) continue;
            const double end = right[static_cast<std::size_t>(j)];
            if (!term.sign.empty()) printAt(surface, right[static_cast<std::size_t>(j - 1)] + kSignOffset, y, term.sign);
            printAt(surface, end - surface.textWidth(term.text), y, term.text);
        }
    };

    if (!record.change.empty()) {
        const std::string title = record.changeTitle.empty() ? std::string("参数变化") : record.changeTitle;
        printAt(surface, kPageLeft, kPageTop - kPhaseAbove, title + "“" + record.change + "”后的标准形");
    }
    printAt(surface, kPageLeft, kPageTop, kObjectiveStart);
    drawTerms(lines.front());
    surface.setCurrentY(surface.CurrentY() + kLineGap);
    for (std::size_t r = 0; r < record.matrix.size(); ++r) {
        surface.setCurrentY(surface.CurrentY() + kLineGap);
        drawTerms(lines[r + 1]);
        surface.setCurrentX(right[static_cast<std::size_t>(n)]);
        surface.printWithLineEnd(kEquals + textAt(record.rhs, static_cast<long long>(r)));
    }

    std::string artificials;
    for (int j = 1; j <= n; ++j) {
        if (isArtificial(record, j)) artificials += (artificials.empty() ? "" : "、") + nameOf(record, j);
    }
    if (artificials.empty()) return;
    surface.setCurrentY(surface.CurrentY() + kLineGap);
    surface.setCurrentX(kPageLeft);
    surface.printWithLineEnd("（" + artificials + " 为人工变量）");
    if (record.method == Method::TwoPhase) {
        surface.setCurrentY(surface.CurrentY() + kLineGap);
        surface.setCurrentX(kPageLeft);
        surface.printWithLineEnd("第一阶段的目标函数：Max W = " + phaseOneObjective(record));
    }
}

void drawExactTableauPage(const RunRecord& record, int tableau, int spacing, DrawingSurface& surface) {
    surface.setStateLabel(kTableauTitle + integerText(tableau));
    if (tableau < 0 || tableau >= static_cast<int>(record.tableaux.size())) return;
    const RunTableau& t = record.tableaux[static_cast<std::size_t>(tableau)];
    const TableauGrid grid = gridOf(record, static_cast<std::size_t>(tableau));
    const ColumnPlaces places = placesOf(grid, spacing, surface);

    const std::string phase = phaseName(t.phase);
    if (!phase.empty()) printAt(surface, kPageLeft, kPageTop - kPhaseAbove, phase);

    const auto rule = [&] {
        surface.setCurrentX(kPageLeft);
        surface.lineRelative(places.ruleEnd - kPageLeft, 0.0);
    };
    const auto drawRow = [&](const std::vector<GridCell>& row) {
        for (int c = 0; c < grid.columns; ++c) {
            const GridCell& cell = row[static_cast<std::size_t>(c)];
            if (cell.text.empty()) continue;
            if (cell.red) setColor(surface, kMarkRed);
            printCentred(surface, places.centre(c), cell.text);
            if (cell.red) setColor(surface, kBlack);
        }
    };

    surface.setCurrentY(gridRowTop(0));
    rule();
    const std::size_t lastRow = grid.rows.size() - 1;
    const std::size_t last = grid.dualTheta ? lastRow - 1 : lastRow;  // the Cj-Zj row
    for (std::size_t r = 0; r <= lastRow; ++r) {
        surface.setCurrentY(gridRowTop(r) + kRuleToText);
        surface.setCurrentX(kPageLeft);
        drawRow(grid.rows[r]);
        surface.setCurrentY(gridRowTop(r + 1));
        // Rules under the cost row, the headings, the last constraint row (with no constraint
        // row, a second rule under the headings), the Cj-Zj row and the θ row.
        if (r <= 1) rule();
        if (r + 1 == last) rule();
        if (r >= last) rule();
    }

    const double bottom = surface.CurrentY();
    const double bRule = places.left[static_cast<std::size_t>(kFirstVariableColumn)];
    surface.line(bRule, kPageTop, bRule, bottom);
    if (grid.theta) {
        const double thetaRule = places.left.back();
        surface.line(thetaRule, kPageTop, thetaRule, bottom);
    }

    std::vector<std::string> notes;
    if (t.degenerate) notes.push_back("（退化的换基：θ = 0）");
    if (t.droppedRow > 0) notes.push_back("（第" + integerText(t.droppedRow) + "行是多余的方程，删去）");
    if (t.endsPhase) notes.push_back("（第一阶段结束，去掉人工变量，换成原目标函数进入第二阶段）");
    if (t.dualRow > 0 && t.pivot.empty()) {
        notes.push_back("（第" + integerText(t.dualRow) + "行的b小于0，但该行没有负的系数：无可行解）");
    }
    double y = bottom + kNoteGap;
    for (const std::string& note : notes) {
        printAt(surface, kPageLeft, y, note);
        y += kNoteStep;
    }
}

std::optional<std::pair<int, int>> ExactTableauCells::cellAt(PagePoint point) const {
    int column = 0;
    for (std::size_t j = 0; j < columnLeft.size(); ++j)
        if (point.x >= columnLeft[j] && point.x < columnRight[j]) column = static_cast<int>(j) + 1;
    int row = 0;
    for (std::size_t i = 0; i < rowTop.size(); ++i)
        if (point.y >= rowTop[i] && point.y < rowBottom[i]) row = static_cast<int>(i) + 1;
    if (column == 0 || row == 0) return std::nullopt;
    return std::make_pair(column, row);
}

PageRect ExactTableauCells::cellRect(int column, int row) const {
    if (column < 1 || column > static_cast<int>(columnLeft.size()) || row < 1 || row > static_cast<int>(rowTop.size()))
        return {};
    const auto j = static_cast<std::size_t>(column - 1);
    const auto i = static_cast<std::size_t>(row - 1);
    return {columnLeft[j], rowTop[i], columnRight[j], rowBottom[i]};
}

ExactTableauCells exactTableauCells(const RunRecord& record, int tableau, int spacing, const DrawingSurface& surface) {
    ExactTableauCells cells;
    if (tableau < 0 || tableau >= static_cast<int>(record.tableaux.size())) return cells;
    const RunTableau& t = record.tableaux[static_cast<std::size_t>(tableau)];
    const TableauGrid grid = gridOf(record, static_cast<std::size_t>(tableau));
    const ColumnPlaces places = placesOf(grid, spacing, surface);
    for (int j = 1; j <= t.columns; ++j) {
        const auto c = static_cast<std::size_t>(kFirstVariableColumn + j - 1);
        cells.columnLeft.push_back(places.left[c]);
        cells.columnRight.push_back(places.left[c] + places.width[c]);
    }
    for (int i = 1; i <= t.rows; ++i) {
        const std::size_t r = kFirstConstraintGridRow + static_cast<std::size_t>(i - 1);
        cells.rowTop.push_back(gridRowTop(r));
        cells.rowBottom.push_back(gridRowTop(r + 1));
    }
    return cells;
}

void drawExactResultPage(const RunRecord& record, DrawingSurface& surface) {
    surface.setStateLabel(kResultTitle);
    double y = kPageTop;
    const auto lineAt = [&](double x, const std::string& text) {
        printAt(surface, x, y, text);
        y += kResultStep;
    };

    lineAt(kPageLeft, "计算方法：" + exact::methodWords(record));
    // A long reason is broken after its "；", the rest indented under it.
    const std::vector<std::string> parts = splitKeepEmpty(outcomeLine(record), "；");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        lineAt(i == 0 ? kPageLeft : kResultIndent, parts[i] + (i + 1 < parts.size() ? "；" : ""));
    }
    const bool shown = record.outcomeColumn > 0 &&
                       (record.outcome == Outcome::Multiple || record.outcome == Outcome::Unbounded);
    if (shown && !record.tableaux.empty()) {
        lineAt(kPageLeft, "（见“单纯形表：" + integerText(static_cast<long long>(record.tableaux.size()) - 1) + "”中标红的" +
                              nameOf(record, record.outcomeColumn) + "列检验数）");
    }
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    if (!optimum) return;

    y += kSectionGap;
    lineAt(kPageLeft, "变量值：");
    for (std::size_t k = 0; k < record.values.size(); ++k)
        lineAt(kResultIndent, exact::userVariableName(record, static_cast<int>(k) + 1) + " = " + exact::withDecimal(record.values[k]));

    y += kSectionGap;
    lineAt(kPageLeft, "目标函数值：" + record.checked.substr(0, 3) + " z = " + exact::withDecimal(record.z));

    if (record.duals.empty()) return;
    y += kSectionGap;
    lineAt(kPageLeft, "影子价格（约束右端增加一个单位时目标函数值的变化）：");
    for (std::size_t i = 0; i < record.duals.size(); ++i)
        lineAt(kResultIndent, "约束" + integerText(static_cast<long long>(i) + 1) + "：" + exact::withDecimal(record.duals[i]));
}

}  // namespace orv
