/*
 * Writes a tableau's cells as text, using a cheap path for fractions that fit small numbers and
 * exact rationals for the rest. workingTexts first prepares the denominator's divisors, then hands
 * a cell writer to the builder, which either makes the whole table or starts from the texts before
 * the pivot.
 */
#include "exact/working_texts.h"

#include <optional>

#include "common/numbers.h"
#include "exact/word_divisors.h"

namespace orv::exact {
namespace {

void appendCostText(std::string& out, const MValue& value, bool bigM) {
    if (bigM) appendMValueText(out, value);
    else appendFractionText(out, value.a);
}

}  // namespace

std::string costText(const MValue& value, bool bigM) { return bigM ? mValueText(value) : fractionText(value.a); }

PackedCells workingTexts(const WorkingTableau& t, const std::vector<mpz_class>& scale, bool bigM, const PackedCells* before,
                         std::pair<int, int> pivot) {
    Rational value;
    const std::size_t rows = t.n.size();
    const mpz_srcptr denominator = t.denominator.get_mpz_t();
    std::optional<WordDivisors> divisors;
    // A size of one limb also rules out zero, which WordDivisors does not accept; the limb is the
    // absolute value, so a negative denominator works too.
    if (GMP_NUMB_BITS == 64 && mpz_size(denominator) == 1) divisors.emplace(mpz_getlimbn(denominator, 0));
    if (divisors && !divisors->known()) {
        for (std::size_t i = 0; i < rows; ++i) {
            for (const auto& v : t.n[i]) {
                // Zeros have no limbs and longer numbers have several, so neither is included.
                if (mpz_size(v.get_mpz_t()) == 1) divisors->include(mpz_getlimbn(v.get_mpz_t(), 0));
            }
            if (mpz_size(t.nb[i].get_mpz_t()) == 1) divisors->include(mpz_getlimbn(t.nb[i].get_mpz_t(), 0));
        }
        divisors->settle();
    }
    const WordDivisors* known = divisors && divisors->known() ? &*divisors : nullptr;
    const auto cell = [&](std::string& out, std::size_t i, std::size_t f) {
        // Row `rows` is the Cj-Zj row; fields 0 to 2 are CB, the basic variable and b, so column j
        // is field j + 3.
        if (i == rows) return appendCostText(out, t.reduced[f - 3], bigM);
        const auto basic = static_cast<std::size_t>(t.basis[i]);
        if (f == 0) return appendCostText(out, t.costs[basic], bigM);
        if (f == 1) {
            out += integerText(t.basis[i] + 1);
            return;
        }
        const std::size_t column = f == 2 ? kRightSide : f - 3;
        const mpz_class& num = f == 2 ? t.nb[i] : t.n[i][column];
        const bool unscaled = (column == kRightSide || scale[column] == 1) && scale[basic] == 1;
        // A false return goes on to the general path below.
        if (unscaled && appendSmallFraction(out, num.get_mpz_t(), denominator, known)) return;
        if (sgn(num) == 0) {
            out += '0';
            return;
        }
        userValue(value, num, t.denominator, scale, column, basic);
        appendFractionText(out, value);
    };
    if (before) {
        return tableauTextsAfterPivot(*before, static_cast<std::size_t>(pivot.first), static_cast<std::size_t>(pivot.second), cell);
    }
    return tableauTexts(rows, static_cast<std::size_t>(t.columns), cell);
}

}  // namespace orv::exact
