// The working tableau of a primal exact run, held as integers: the tableau of the model scaled to
// integers, each entry over one common denominator, and the pivot on it.
#pragma once

#include <cstddef>
#include <vector>

#include "exact/exact_number.h"

namespace orv::exact {

// The working tableau of a primal run: the integer tableau n / denominator of the scaled model
// (b's column in nb; see ExactRun's constructor), its basis, the phase's costs and Cj-Zj. The run
// holds one; its record keeps some copies and the pivots between them, and makes a tableau's
// texts from them when they are read.
struct WorkingTableau {
    std::vector<std::vector<mpz_class>> n;  // every column, the artificials kept after phase I
    std::vector<mpz_class> nb;
    mpz_class denominator = 1;
    std::vector<int> basis;
    std::vector<MValue> costs;    // the phase's, one per shown column
    std::vector<MValue> reduced;  // Cj-Zj, one per shown column
    int columns = 0;              // the columns shown
    int phase = 0;
};

// The column index that stands for b in userValue.
inline constexpr std::size_t kRightSide = static_cast<std::size_t>(-1);

// The user's value of an integer-tableau cell: num / denominator, times the scale of its column
// (none for b, column kRightSide) over that of its row's basic column.
void userValue(Rational& value, const mpz_class& num, const mpz_class& denominator, const std::vector<mpz_class>& scale,
               std::size_t column, std::size_t basic);

// The user's entry (i, j), and b of row i.
Rational entryOf(const WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t i, std::size_t j);
Rational rightSideOf(const WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t i);

// The sign of a user's cell: the scales are positive, the denominator may not be (a pivot on a
// negative entry, driving an artificial out).
inline int entrySign(const WorkingTableau& t, std::size_t i, std::size_t j) { return sgn(t.n[i][j]) * sgn(t.denominator); }

// The pivot on (row L, column k) of the working tableau: its cells, its basis and its Cj-Zj.
void pivotWorking(WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t L, std::size_t kk);

}  // namespace orv::exact
