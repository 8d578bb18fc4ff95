// A full copy of a working tableau, as a run's record keeps some of its tableaux, and the way back.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "exact/working_tableau.h"

namespace orv::exact {

// A full copy of a working tableau as the record keeps it: every number's limbs in one buffer,
// which takes one allocation to make and none to read back into a tableau of the same shape
// (a copy of the tableau itself would allocate for each of its numbers, twice).
struct FrozenWorking {
    std::vector<int> sizes;  // each number's limb count, negative for a negative number
    std::vector<mp_limb_t> limbs;
    std::vector<int> basis;
    std::size_t width = 0;  // the entries of a row, the artificials kept after phase I
    std::size_t costs = 0;
    std::size_t reduced = 0;
    int columns = 0;
    int phase = 0;
    std::size_t numbersPut_ = 0;
    std::size_t limbsPut_ = 0;

    // Puts the numbers in place, once `sizes` and `limbs` have room for all of them.
    void put(mpz_srcptr z) {
        const std::size_t size = mpz_size(z);
        sizes[numbersPut_++] = mpz_sgn(z) < 0 ? -static_cast<int>(size) : static_cast<int>(size);
        std::copy_n(mpz_limbs_read(z), size, limbs.data() + limbsPut_);
        limbsPut_ += size;
    }
    void put(const MValue& v) {
        for (const Rational* q : {&v.a, &v.b}) {
            put(q->get_num_mpz_t());
            put(q->get_den_mpz_t());
        }
    }
};

FrozenWorking frozen(const WorkingTableau& t);

// Puts the copy's numbers back into `t`, whose storage it reuses.
void thaw(const FrozenWorking& copy, WorkingTableau& t);

// What the copy takes in memory.
std::size_t frozenBytes(const FrozenWorking& copy);

}  // namespace orv::exact
