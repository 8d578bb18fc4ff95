/*
 * Carries out a simplex pivot in integers and turns the cells back into the user's fractions on
 * demand. pivotWorking updates the rows and right sides over one shared denominator, records the
 * entering column as basic, and then updates Cj-Zj from the pivot row it has just made. That row
 * is read through userValue, as are the cells that entryOf and rightSideOf return, so the scaling
 * is undone in one place. The pivot cell must not be zero, since it becomes the next denominator.
 */
#include "exact/working_tableau.h"

namespace orv::exact {
namespace {

// The pivot on the integer tableau: every entry is an integer over the one common denominator
// (the basis' determinant, up to sign), and each step's division by the old denominator is
// exact, so no cell needs a gcd until its fraction is read.
void integerPivot(WorkingTableau& t, std::size_t L, std::size_t kk) {
    const mpz_class p = t.n[L][kk];
    const bool divide = t.denominator != 1;
    // With denominator 2, pivot 3, cell 4, f 2 and pivotCell 1, the cell becomes (4 * 3 - 2 * 1) /
    // 2 = 5, read over the new denominator as 5/3.
    const auto step = [&](mpz_class& cell, const mpz_class& f, const mpz_class& pivotCell) {
        mpz_mul(cell.get_mpz_t(), cell.get_mpz_t(), p.get_mpz_t());
        mpz_submul(cell.get_mpz_t(), f.get_mpz_t(), pivotCell.get_mpz_t());
        if (divide) mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), t.denominator.get_mpz_t());
    };
    const auto scale = [&](mpz_class& cell) {
        if (sgn(cell) == 0) return;
        mpz_mul(cell.get_mpz_t(), cell.get_mpz_t(), p.get_mpz_t());
        if (divide) mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), t.denominator.get_mpz_t());
    };
    // The pivot row keeps its integers: putting them over the new denominator p is already the
    // division by the pivot.
    const auto& pivotRow = t.n[L];
    for (std::size_t i = 0; i < t.n.size(); ++i) {
        if (i == L) continue;
        auto& cells = t.n[i];
        // A zero factor subtracts nothing, but the row must still move from the old denominator to
        // the new one.
        if (sgn(cells[kk]) == 0) {
            for (auto& cell : cells) scale(cell);
            scale(t.nb[i]);
            continue;
        }
        // A copy, because the loop overwrites cells[kk] while later columns still need the factor.
        const mpz_class f = cells[kk];
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (sgn(pivotRow[j]) != 0) step(cells[j], f, pivotRow[j]);
            else scale(cells[j]);
        }
        step(t.nb[i], f, t.nb[L]);
    }
    t.denominator = p;
}

}  // namespace

void userValue(Rational& value, const mpz_class& num, const mpz_class& denominator, const std::vector<mpz_class>& scale,
               std::size_t column, std::size_t basic) {
    const mpz_ptr numerator = mpq_numref(value.get_mpq_t());
    const mpz_ptr below = mpq_denref(value.get_mpq_t());
    if (column != kRightSide && scale[column] != 1) {
        mpz_mul(numerator, num.get_mpz_t(), scale[column].get_mpz_t());
    } else {
        mpz_set(numerator, num.get_mpz_t());
    }
    if (scale[basic] != 1) {
        mpz_mul(below, denominator.get_mpz_t(), scale[basic].get_mpz_t());
    } else {
        mpz_set(below, denominator.get_mpz_t());
    }
    mpq_canonicalize(value.get_mpq_t());
}

Rational entryOf(const WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t i, std::size_t j) {
    Rational value;
    userValue(value, t.n[i][j], t.denominator, scale, j, static_cast<std::size_t>(t.basis[i]));
    return value;
}

Rational rightSideOf(const WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t i) {
    Rational value;
    userValue(value, t.nb[i], t.denominator, scale, kRightSide, static_cast<std::size_t>(t.basis[i]));
    return value;
}

void pivotWorking(WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t L, std::size_t kk) {
    integerPivot(t, L, kk);
    t.basis[L] = static_cast<int>(kk);
    // Copied before the loop, which brings reduced[kk] itself to zero.
    const MValue d = t.reduced[kk];
    Rational entry;
    Rational product;
    const auto subtract = [&product](Rational& cell, const Rational& factor, const Rational& pivotCell) {
        mpq_mul(product.get_mpq_t(), factor.get_mpq_t(), pivotCell.get_mpq_t());
        mpq_sub(cell.get_mpq_t(), cell.get_mpq_t(), product.get_mpq_t());
    };
    for (std::size_t j = 0; j < static_cast<std::size_t>(t.columns); ++j) {
        if (sgn(t.n[L][j]) == 0) continue;
        userValue(entry, t.n[L][j], t.denominator, scale, j, kk);
        if (sgn(d.a) != 0) subtract(t.reduced[j].a, d.a, entry);
        if (sgn(d.b) != 0) subtract(t.reduced[j].b, d.b, entry);
    }
}

}  // namespace orv::exact
