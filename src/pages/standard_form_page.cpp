#include "pages/standard_form_page.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "pages/page_text.h"

namespace orv {
namespace {

constexpr double kFirstColumnLeft = 100.0;  // variable column i ends at kFirstColumnLeft + i * S
constexpr double kLineGap = 10.0;
constexpr double kSignOffset = 2.0;  // a sign starts this far right of the previous column's end
constexpr std::size_t kObjectivePiece = 2;

const std::string kTitle = "标准化方程";
const std::string kObjectiveStart = "Max Z =";
const std::string kPlus = "+";
const std::string kFullWidthMinus = "－";
const std::string kMinus = "-";
const std::string kEquals = " = ";

enum class Line { Objective, Constraint };

class EquationWriter {
public:
    EquationWriter(DrawingSurface& surface, int spacing, int n) : surface_(surface), spacing_(spacing) {
        names_.reserve(static_cast<std::size_t>(std::max(n, 0)) + 1);
        names_.emplace_back();
        for (int i = 1; i <= n; ++i) names_.push_back("X" + integerText(i));
    }

    double columnEnd(int i) const { return kFirstColumnLeft + static_cast<double>(i) * spacing_; }

    // The term of variable i, its sign first; a zero coefficient leaves the column empty.
    void term(std::string_view field, int i, Line line) {
        const Term& t = termOf(field, i);
        if (t.value == 0.0) return;
        if (i == 1) {
            // In the objective line the first term is placed from the end of "Max Z =", not from
            // the column grid, so that a negative first term keeps clear of the heading.
            const bool fromHeading = !(t.value > 0.0) && line == Line::Objective;
            const double columnRight = fromHeading ? surface_.CurrentX() + spacing_ : columnEnd(1);
            printAt(columnRight - t.measuredWidth, t.written);
            return;
        }
        const std::string& sign = t.value > 0.0 ? kPlus : t.value == -1.0 && line == Line::Objective ? kMinus : kFullWidthMinus;
        printAt(columnEnd(i - 1) + kSignOffset, sign);
        printAt(columnEnd(i) - t.measuredWidth, t.written);
    }

    void terms(const std::vector<std::string_view>& fields, int n, Line line) {
        for (int i = 1; i <= n; ++i) term(pieceOrEmpty(fields, i - 1), i, line);
    }

private:
    // What a coefficient text draws in column i: the written term and the width that places it
    // (the field as recorded, or the sign and name for a coefficient of one, is measured).
    struct Term {
        double value = 0.0;
        std::string written;
        double measuredWidth = 0.0;
    };

    struct TermKey {
        std::string_view field;
        int column;
        bool operator==(const TermKey&) const = default;
    };
    struct TermKeyHash {
        std::size_t operator()(const TermKey& k) const noexcept {
            return std::hash<std::string_view>{}(k.field) * 31 + static_cast<std::size_t>(k.column);
        }
    };

    // A page repeats few coefficient texts; each text and column is parsed, written and measured
    // once per page.
    const Term& termOf(std::string_view field, int i) {
        auto [at, inserted] = terms_.try_emplace(TermKey{field, i});
        if (!inserted) return at->second;
        Term& t = at->second;
        const double v = leadingNumber(field);
        t.value = v;
        if (v == 0.0) return t;
        const std::string& name = names_[static_cast<std::size_t>(i)];
        if (v > 0.0) {
            t.written = v == 1.0 ? name : numberText(v) + name;
            const std::string measured = v == 1.0 ? name : std::string(field) + name;
            t.measuredWidth = surface_.textWidth(i == 1 ? measured : kPlus + measured);
            return t;
        }
        t.measuredWidth = surface_.textWidth(v == -1.0 ? kMinus + name : std::string(field) + name);
        if (i == 1)
            t.written = v == -1.0 ? kMinus + name : numberText(v) + name;
        else
            t.written = v == -1.0 ? name : numberText(-v) + name;
        return t;
    }

    void printAt(double x, const std::string& text) {
        surface_.setCurrentX(x);
        surface_.print(text);
    }

    DrawingSurface& surface_;
    int spacing_;
    std::vector<std::string> names_;  // "X1" ... "Xn", at their column
    std::unordered_map<TermKey, Term, TermKeyHash> terms_;
};

}  // namespace

void Display_BiaoZhunFangCheng(const PageSource& source, DrawingSurface& surface) {
    surface.setStateLabel(kTitle);
    const int n = source.variables;
    const int m = source.rows;
    EquationWriter writer(surface, source.equationSpacing, n);
    const std::vector<std::string_view> pieces = splitViewsKeepEmpty(source.standardForm, "/");

    surface.setCurrentX(kPageLeft);
    surface.setCurrentY(kPageTop);
    surface.print(kObjectiveStart);
    writer.terms(splitViewsKeepEmpty(pieceOrEmpty(pieces, kObjectivePiece), ","), n, Line::Objective);
    surface.setCurrentY(surface.CurrentY() + kLineGap);

    for (int r = 1; r <= m; ++r) {
        surface.setCurrentY(surface.CurrentY() + kLineGap);
        const std::vector<std::string_view> fields =
            splitViewsKeepEmpty(pieceOrEmpty(pieces, static_cast<long long>(kObjectivePiece) + r), ",");
        writer.terms(fields, n, Line::Constraint);
        surface.setCurrentX(writer.columnEnd(n));
        surface.printWithLineEnd(kEquals + std::string(pieceOrEmpty(fields, static_cast<long long>(n) + 1)));
    }
}

}  // namespace orv
