// The gcd of many one-word numbers with one fixed word: every cell of an integer tableau is its
// numerator over the tableau's one denominator, and reducing each cell with a gcd of its own
// takes far longer than finding the denominator's primes once and testing each cell for them.
#pragma once

#include <cstdint>
#include <vector>

namespace orv::exact {

class WordDivisors {
public:
    // d > 0.
    explicit WordDivisors(std::uint64_t d);

    // False when the denominator's primes were not all found (a product of two other primes
    // above 2^16, which a tableau's denominator seldom is); gcdWith() then must not be used.
    bool known() const { return known_; }

    // While not known(): each number that gcdWith() will be asked about goes to include(), then
    // settle(). The numbers are multiplied together in small groups modulo the part of d left
    // unfactored; a group whose product shares a prime with it is looked at number by number,
    // and a number sharing only some of the part's primes splits it. When none does, the part
    // is as good as a prime for these numbers: each holds all of it or none. Either way
    // known() is then true, for the included numbers; it stays false only when a number split
    // the part into a prime and a product of two more.
    void include(std::uint64_t n) {
        if (known_ || unsplit_) return;
        group_[grouped_++] = n;
        product_ = montgomeryProduct(product_, n);
        if (grouped_ == kGroup) closeGroup();
    }
    void settle();

    // gcd(n, d) for n > 0.
    std::uint64_t gcdWith(std::uint64_t n) const {
        std::uint64_t g = 1;
        if (twos_ > 0) {
            const int z = __builtin_ctzll(n);
            g <<= z < twos_ ? z : twos_;
        }
        for (const Prime& p : odd_) {
            std::uint64_t m = n;
            for (int k = 0; k < p.power; ++k) {
                // m * inverse is m / p exactly when p divides m, and above `limit` otherwise.
                const std::uint64_t quotient = m * p.inverse;
                if (quotient > p.limit) break;
                m = quotient;
                g *= p.value;
            }
        }
        return g;
    }

private:
    // a * b / 2^64 modulo the unfactored part (odd), for b below it: a unit factor apart, the
    // product of a and b, which is all that a gcd with that part needs.
    std::uint64_t montgomeryProduct(std::uint64_t a, std::uint64_t b) const {
        __extension__ typedef unsigned __int128 TwoWords;
        const TwoWords t = static_cast<TwoWords>(a) * b;
        const auto low = static_cast<std::uint64_t>(t);
        const std::uint64_t m = low * restInverse_;
        const TwoWords sum = (t >> 64) + ((static_cast<TwoWords>(m) * rest_) >> 64) + (low != 0 ? 1 : 0);
        return static_cast<std::uint64_t>(sum >= rest_ ? sum - rest_ : sum);
    }
    bool addPrimesOf(std::uint64_t part);
    void closeGroup();
    void split(std::uint64_t factor);

    struct Prime {
        std::uint64_t value;
        std::uint64_t inverse;  // value * inverse = 1 mod 2^64
        std::uint64_t limit;    // the largest quotient by value
        int power;              // value^power divides d, value^(power + 1) does not
    };
    int twos_ = 0;
    std::vector<Prime> odd_;
    bool known_ = true;
    std::uint64_t rest_ = 1;         // the part of d whose primes were not found
    std::uint64_t restInverse_ = 0;  // -1 / rest_ modulo 2^64
    std::uint64_t product_ = 1;
    static constexpr int kGroup = 16;
    std::uint64_t group_[kGroup] = {};
    int grouped_ = 0;
    bool unsplit_ = false;  // a number split the part, but not into primes
};

}  // namespace orv::exact
