#include "pages/tableau_page.h"

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "pages/page_text.h"

namespace orv {
namespace {

constexpr double kRuleToText = 5.0;   // from a rule down to the top of the texts below it
constexpr double kTextToNext = 30.0;  // from the top of a text row to the next rule or row
// The rules run (N + 4) spacings: one spacing past the centre of the last variable column.
constexpr int kRuleSpacingsBeyondN = 4;
constexpr double kCbColumn = 1.0;     // column centres, in spacings from the left edge
constexpr double kBasisColumn = 2.0;
constexpr double kBColumn = 3.0;
constexpr double kVerticalRuleColumn = 3.5;
constexpr int kFirstVariableField = 3;  // field j + 2 of a row is variable j
constexpr std::size_t kObjectivePiece = 2;

const std::string kTitle = "单纯形表：";
const std::string kCostLabel = "Cj->";
const std::string kReducedCostLabel = "Cj-Zj";

struct Rgb {
    int red, green, blue;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kPivotRed{255, 0, 0};

struct Pivot {
    int variable = 0;  // k, 1 to N; 0 when the page marks no pivot
    int row = 0;       // L, 1 to M
};

// Element i of the list, or an empty text when the list does not hold it.
std::string_view elementOrEmpty(std::span<const std::string> list, long long i) {
    if (i < 0 || i >= static_cast<long long>(list.size())) return {};
    return list[static_cast<std::size_t>(i)];
}

// The pivot that the next iteration makes on tableau p, read from its entry "k,L".
Pivot pivotOfPage(const PageSource& source, int p) {
    if (p >= source.iterations) return {};
    const std::string_view entry = elementOrEmpty(source.pivots, static_cast<long long>(p) + 1);
    const std::vector<std::string> numbers = splitKeepEmpty(entry, ",");
    return {toInt16(leadingNumber(pieceOrEmpty(numbers, 0))), toInt16(leadingNumber(pieceOrEmpty(numbers, 1)))};
}

class TableauWriter {
public:
    TableauWriter(DrawingSurface& surface, int spacing, int n)
        : surface_(surface), spacing_(spacing), ruleWidth_(static_cast<double>(n + kRuleSpacingsBeyondN) * spacing) {}

    double centre(double columns) const { return kPageLeft + columns * spacing_; }
    double variableCentre(int j) const { return centre(static_cast<double>(j) + kBColumn); }

    void centred(double cx, const std::string& text) {
        // Half a width in single precision: the page's positions are those of a float layout.
        const float half = static_cast<float>(surface_.textWidth(text)) / 2.0f;
        surface_.setCurrentX(cx - static_cast<double>(half));
        surface_.print(text);
    }

    void rule() {
        surface_.setCurrentX(kPageLeft);
        surface_.lineRelative(ruleWidth_, 0.0);
    }

    void down(double dy) { surface_.setCurrentY(surface_.CurrentY() + dy); }

    void color(Rgb c) { surface_.setDrawingColor(c.red, c.green, c.blue); }

private:
    DrawingSurface& surface_;
    int spacing_;
    double ruleWidth_;
};

}  // namespace

void drawTableauPage(const PageSource& source, int p, DrawingSurface& surface) {
    const int n = source.variables;
    const int m = source.rows;
    const std::vector<std::string> rows = splitKeepEmpty(elementOrEmpty(source.tableaux, static_cast<long long>(p) + 1), "/");
    const std::vector<std::string> costs =
        splitKeepEmpty(pieceOrEmpty(splitKeepEmpty(source.standardForm, "/"), kObjectivePiece), ",");
    const Pivot pivot = pivotOfPage(source, p);
    TableauWriter page(surface, source.tableauSpacing, n);

    surface.setStateLabel(kTitle + integerText(p));

    surface.setCurrentY(kPageTop);
    page.rule();

    page.down(kRuleToText);
    page.centred(page.centre(kBasisColumn), kCostLabel);
    for (int j = 1; j <= n; ++j) page.centred(page.variableCentre(j), std::string(pieceOrEmpty(costs, j - 1)));
    page.down(kTextToNext);
    page.rule();

    page.down(kRuleToText);
    page.centred(page.centre(kCbColumn), "CB");
    page.centred(page.centre(kBasisColumn), "基");
    page.centred(page.centre(kBColumn), "b");
    for (int j = 1; j <= n; ++j) page.centred(page.variableCentre(j), "X" + integerText(j));
    page.down(kTextToNext);
    page.rule();

    for (int i = 1; i <= m; ++i) {
        surface.setCurrentX(kPageLeft);
        page.down(kRuleToText);
        const std::vector<std::string> fields = splitKeepEmpty(pieceOrEmpty(rows, i - 1), ",");
        page.centred(page.centre(kCbColumn), std::string(pieceOrEmpty(fields, 0)));
        page.centred(page.centre(kBasisColumn), "X" + std::string(pieceOrEmpty(fields, 1)));
        page.centred(page.centre(kBColumn), std::string(pieceOrEmpty(fields, 2)));
        for (int j = 1; j <= n; ++j) {
            const std::string value(pieceOrEmpty(fields, j + kFirstVariableField - 1));
            if (j == pivot.variable && i == pivot.row) {
                page.color(kPivotRed);
                page.centred(page.variableCentre(j), "[" + value + "]");
                page.color(kBlack);
            } else {
                page.centred(page.variableCentre(j), value);
            }
        }
        page.down(kTextToNext);
    }
    page.rule();

    page.down(kRuleToText);
    page.centred(page.centre(kBasisColumn), kReducedCostLabel);
    const std::vector<std::string> reducedCosts = splitKeepEmpty(pieceOrEmpty(rows, m), ",");
    for (int j = 1; j <= n; ++j)
        page.centred(page.variableCentre(j), std::string(pieceOrEmpty(reducedCosts, j + kFirstVariableField - 1)));
    page.down(kTextToNext);
    page.rule();

    const double ruleX = page.centre(kVerticalRuleColumn);
    surface.line(ruleX, kPageTop, ruleX, surface.CurrentY());
}

namespace {

// The layout the cells of the two-decimal tableau stand in: the left edge, the constraint rows'
// top and their height (a rule's gap above each text and the room below it), and the centre of
// variable column j at (j + 3) column spacings from the left edge.
constexpr double kCellsLeftEdge = 50.0;
constexpr double kFirstRowTop = 120.0;
constexpr double kRowHeight = 35.0;
constexpr double kFirstVariableCentre = 3.0;

}  // namespace

std::optional<std::pair<int, int>> tableauCellAt(int spacing, int columns, int rows, PagePoint point) {
    if (spacing <= 0) return std::nullopt;
    const int column = static_cast<int>(std::floor((point.x - kCellsLeftEdge) / spacing - kFirstVariableCentre + 0.5));
    const int row = static_cast<int>(std::floor((point.y - kFirstRowTop) / kRowHeight)) + 1;
    if (column < 1 || column > columns || row < 1 || row > rows) return std::nullopt;
    return std::make_pair(column, row);
}

PageRect tableauCellRect(int spacing, int column, int row) {
    const double left = kCellsLeftEdge + (column + kFirstVariableCentre - 0.5) * spacing;
    const double top = kFirstRowTop + (row - 1) * kRowHeight;
    return {left, top, left + spacing, top + kRowHeight};
}

}  // namespace orv
