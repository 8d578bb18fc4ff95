/*
 * Packs the numbers of a working tableau into two flat buffers and unpacks them again. frozen
 * counts numbers and limbs first, sizes the buffers once, then puts the numbers in; thaw shapes
 * the target and takes them out through Thawing. No positions are stored, so both must walk in the
 * same order: denominator, each row followed by its right side, costs, reduced costs.
 */
#include "exact/frozen_working.h"

namespace orv::exact {
namespace {

// Reads the numbers of a FrozenWorking back in the order they were put.
class Thawing {
public:
    explicit Thawing(const FrozenWorking& copy) : copy_(copy) {}
    // The sign of the stored size is the number's sign: a one-limb -5 has size -1 and limb 5. Zero
    // has no limbs, but mpz_limbs_write needs a count above 0, hence the 1.
    void take(mpz_ptr z) {
        const int size = copy_.sizes[number_++];
        const auto count = static_cast<std::size_t>(size < 0 ? -size : size);
        mp_limb_t* to = mpz_limbs_write(z, static_cast<mp_size_t>(std::max<std::size_t>(count, 1)));
        std::copy_n(copy_.limbs.begin() + static_cast<std::ptrdiff_t>(limb_), count, to);
        limb_ += count;
        mpz_limbs_finish(z, size);
    }
    void take(MValue& v) {
        for (Rational* q : {&v.a, &v.b}) {
            take(mpq_numref(q->get_mpq_t()));
            take(mpq_denref(q->get_mpq_t()));
        }
    }

private:
    const FrozenWorking& copy_;
    // Both positions advance together in take, so a skipped number would shift all later ones.
    std::size_t number_ = 0;
    std::size_t limb_ = 0;
};

}  // namespace

FrozenWorking frozen(const WorkingTableau& t) {
    FrozenWorking copy;
    copy.width = t.n.empty() ? 0 : t.n[0].size();
    copy.columns = t.columns;
    copy.phase = t.phase;
    copy.basis = t.basis;
    copy.costs = t.costs.size();
    copy.reduced = t.reduced.size();
    // Four integers per MValue, two fractions each: 2 rows of width 5 with 5 costs and 5 reduced
    // costs make 1 + 12 + 40 = 53. Rows must share the first row's width.
    const std::size_t numbers = 1 + t.n.size() * (copy.width + 1) + (t.costs.size() + t.reduced.size()) * 4;
    std::size_t limbs = mpz_size(t.denominator.get_mpz_t());
    for (std::size_t i = 0; i < t.n.size(); ++i) {
        for (const auto& v : t.n[i]) limbs += mpz_size(v.get_mpz_t());
        limbs += mpz_size(t.nb[i].get_mpz_t());
    }
    const auto mLimbs = [](const MValue& v) {
        return mpz_size(v.a.get_num_mpz_t()) + mpz_size(v.a.get_den_mpz_t()) + mpz_size(v.b.get_num_mpz_t()) +
               mpz_size(v.b.get_den_mpz_t());
    };
    for (const auto& v : t.costs) limbs += mLimbs(v);
    for (const auto& v : t.reduced) limbs += mLimbs(v);
    // put writes by index and never grows the buffers, so both need their full size first.
    copy.sizes.resize(numbers);
    copy.limbs.resize(limbs);
    copy.put(t.denominator.get_mpz_t());
    for (std::size_t i = 0; i < t.n.size(); ++i) {
        for (const auto& v : t.n[i]) copy.put(v.get_mpz_t());
        copy.put(t.nb[i].get_mpz_t());
    }
    for (const auto& v : t.costs) copy.put(v);
    for (const auto& v : t.reduced) copy.put(v);
    return copy;
}

void thaw(const FrozenWorking& copy, WorkingTableau& t) {
    // The row count is not stored apart; it relies on one basis entry per row.
    const std::size_t rows = copy.basis.size();
    t.n.resize(rows);
    for (auto& row : t.n) row.resize(copy.width);
    t.nb.resize(rows);
    t.basis = copy.basis;
    t.columns = copy.columns;
    t.phase = copy.phase;
    t.costs.resize(copy.costs);
    t.reduced.resize(copy.reduced);
    Thawing from(copy);
    from.take(t.denominator.get_mpz_t());
    for (std::size_t i = 0; i < rows; ++i) {
        for (auto& v : t.n[i]) from.take(v.get_mpz_t());
        from.take(t.nb[i].get_mpz_t());
    }
    for (auto& v : t.costs) from.take(v);
    for (auto& v : t.reduced) from.take(v);
}

// Counts capacity, not size, since that is what the vectors hold allocated.
std::size_t frozenBytes(const FrozenWorking& copy) {
    return sizeof(FrozenWorking) + copy.sizes.capacity() * sizeof(int) + copy.limbs.capacity() * sizeof(mp_limb_t) +
           copy.basis.capacity() * sizeof(int);
}

}  // namespace orv::exact
