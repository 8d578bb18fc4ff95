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
    struct Prime {
        std::uint64_t value;
        std::uint64_t inverse;  // value * inverse = 1 mod 2^64
        std::uint64_t limit;    // the largest quotient by value
        int power;              // value^power divides d, value^(power + 1) does not
    };
    int twos_ = 0;
    std::vector<Prime> odd_;
    bool known_ = true;
};

}  // namespace orv::exact
