/*
 * Draws the standard form as a heading, an objective line and one line per constraint, all read
 * from one record text. The text is split at "/" into pieces and each piece at "," into fields,
 * and EquationWriter sets every field as a term on a grid of equally wide columns. The surface's
 * current position is the shared state: "Max Z =" must be printed before the objective's terms,
 * because a negative first term is placed from where the heading ended.
 */
#include "viewer/standard_form_page.h"

#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "viewer/record_pieces.h"

namespace orv {
namespace {

constexpr double kPageLeft = 50.0;
constexpr double kPageTop = 50.0;
constexpr double kFirstColumnLeft = 100.0;  // variable column i ends at kFirstColumnLeft + i * S
constexpr double kLineGap = 10.0;
constexpr double kSignOffset = 2.0;  // a sign starts this far right of the previous column's end
// Counted from 0, so pieces 0 and 1 are passed over and constraint r is read from piece 2 + r.
constexpr std::size_t kObjectivePiece = 2;

const QString kTitle = QStringLiteral("标准化方程");
const QString kObjectiveStart = QStringLiteral("Max Z =");
const QString kPlus = QStringLiteral("+");
const QString kFullWidthMinus = QStringLiteral("－");
const QString kMinus = QStringLiteral("-");
const QString kEquals = QStringLiteral(" = ");

enum class Line { Objective, Constraint };

class EquationWriter {
public:
    EquationWriter(DrawingSurface& surface, int spacing) : surface_(surface), spacing_(spacing) {}

    // With a spacing of 50, column 1 ends at 150 and column 2 at 200; i = 0 gives 100, the left
    // edge of column 1.
    double columnEnd(int i) const { return kFirstColumnLeft + static_cast<double>(i) * spacing_; }

    // The term of variable i, its sign first; a zero coefficient leaves the column empty.
    void term(std::string_view field, int i, Line line) {
        const double v = leadingNumber(field);
        if (v == 0.0) return;
        const QString name = QStringLiteral("X") + pageText(integerText(i));
        const QString fieldText = pageText(field);
        if (v > 0.0) {
            const QString written = v == 1.0 ? name : pageText(numberText(v)) + name;
            // The place is worked out from the field as the record spells it, while the text
            // printed comes from numberText; the two can differ in width.
            const QString measured = v == 1.0 ? name : fieldText + name;
            if (i == 1) {
                printAt(columnEnd(1) - surface_.textWidth(measured), written);
            } else {
                printAt(columnEnd(i - 1) + kSignOffset, kPlus);
                // The plus is measured here although it was printed apart, which shifts the term
                // left by the width of one plus sign.
                printAt(columnEnd(i) - surface_.textWidth(kPlus + measured), written);
            }
            return;
        }
        // The field of a negative coefficient brings its own minus sign, so only the bare -1 needs
        // one added to the measure.
        const QString measured = v == -1.0 ? kMinus + name : fieldText + name;
        if (i == 1) {
            // In the objective line the first term is placed from the end of "Max Z =", not from
            // the column grid, so that a negative first term keeps clear of the heading.
            const double columnRight = line == Line::Objective ? surface_.CurrentX() + spacing_ : columnEnd(1);
            const QString written = v == -1.0 ? kMinus + name : pageText(numberText(v)) + name;
            printAt(columnRight - surface_.textWidth(measured), written);
            return;
        }
        // From column 2 on, a coefficient of -1 in the objective line gets the short minus and any
        // other negative one the full-width minus.
        const QString sign = v == -1.0 && line == Line::Objective ? kMinus : kFullWidthMinus;
        printAt(columnEnd(i - 1) + kSignOffset, sign);
        // The sign already stands at the column's left, so the number is negated: -3 for variable
        // 2 is written as 3 before X2.
        const QString written = v == -1.0 ? name : pageText(numberText(-v)) + name;
        printAt(columnEnd(i) - surface_.textWidth(measured), written);
    }

    void terms(const std::vector<std::string>& fields, int n, Line line) {
        for (int i = 1; i <= n; ++i) term(pieceOrEmpty(fields, i - 1), i, line);
    }

private:
    void printAt(double x, const QString& text) {
        surface_.setCurrentX(x);
        surface_.print(text);
    }

    DrawingSurface& surface_;
    int spacing_;
};

}  // namespace

void Display_BiaoZhunFangCheng(const WorkbenchState& state, DrawingSurface& surface) {
    surface.setStateLabel(kTitle);
    const int n = state.Solved_Num_x_new;
    const int m = state.Solved_Num_FangCheng;
    EquationWriter writer(surface, state.DisplaySpacing[0]);
    const std::vector<std::string> pieces = splitKeepEmpty(state.Solved_String_BiaoZhun, "/");

    surface.setCurrentX(kPageLeft);
    surface.setCurrentY(kPageTop);
    surface.print(kObjectiveStart);
    writer.terms(splitKeepEmpty(pieceOrEmpty(pieces, kObjectivePiece), ","), n, Line::Objective);
    // The loop adds the same gap before each constraint, so the first one gets it twice and starts
    // 20 below the objective line's Y.
    surface.setCurrentY(surface.CurrentY() + kLineGap);

    for (int r = 1; r <= m; ++r) {
        surface.setCurrentY(surface.CurrentY() + kLineGap);
        const std::vector<std::string> fields =
            splitKeepEmpty(pieceOrEmpty(pieces, static_cast<long long>(kObjectivePiece) + r), ",");
        writer.terms(fields, n, Line::Constraint);
        surface.setCurrentX(writer.columnEnd(n));
        // With n = 4, fields 0 to 3 are the coefficients, field 4 is passed over and field 5 is
        // the right side.
        surface.printWithLineEnd(kEquals + pageText(pieceOrEmpty(fields, static_cast<long long>(n) + 1)));
    }
}

}  // namespace orv
