#include "exact/word_divisors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orv::exact {
namespace {

__extension__ typedef unsigned __int128 TwoWords;

std::uint64_t inverseOf(std::uint64_t odd) {
    std::uint64_t x = odd;  // right in its low 3 bits; each step doubles that
    for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
    return x;
}

struct SmallPrime {
    std::uint64_t value;
    std::uint64_t inverse;
    std::uint64_t limit;
};

// The odd primes below 2^16, each with what the divisibility test needs.
const std::vector<SmallPrime>& smallPrimes() {
    static const std::vector<SmallPrime> primes = [] {
        constexpr std::size_t kBound = 1u << 16;
        std::vector<bool> composite(kBound, false);
        std::vector<SmallPrime> list;
        for (std::size_t p = 3; p < kBound; p += 2) {
            if (composite[p]) continue;
            list.push_back({p, inverseOf(p), UINT64_MAX / p});
            for (std::size_t q = p * p; q < kBound; q += 2 * p) composite[q] = true;
        }
        return list;
    }();
    return primes;
}

std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    return static_cast<std::uint64_t>(static_cast<TwoWords>(a) * b % m);
}

std::uint64_t powMod(std::uint64_t a, std::uint64_t e, std::uint64_t m) {
    std::uint64_t r = 1;
    a %= m;
    for (; e > 0; e >>= 1) {
        if (e & 1) r = mulMod(r, a, m);
        a = mulMod(a, a, m);
    }
    return r;
}

// Miller-Rabin with the bases that decide every odd n below 2^64.
bool isPrime(std::uint64_t n) {
    std::uint64_t d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (const std::uint64_t a : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
        if (a % n == 0) continue;
        std::uint64_t x = powMod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int r = 1; r < s && composite; ++r) {
            x = mulMod(x, x, n);
            if (x == n - 1) composite = false;
        }
        if (composite) return false;
    }
    return true;
}

}  // namespace

WordDivisors::WordDivisors(std::uint64_t d) {
    twos_ = __builtin_ctzll(d);
    d >>= twos_;
    for (const SmallPrime& p : smallPrimes()) {
        if (p.value * p.value > d) break;
        int power = 0;
        while (d * p.inverse <= p.limit) {
            d *= p.inverse;
            ++power;
        }
        if (power > 0) odd_.push_back({p.value, p.inverse, p.limit, power});
    }
    if (d == 1) return;
    // What is left has no prime factor below 2^16 (or below the square root of what was left):
    // below 2^32 it is a prime; above, a prime or a product of two primes above 2^16.
    if (d < (std::uint64_t(1) << 32) || isPrime(d)) {
        odd_.push_back({d, inverseOf(d), UINT64_MAX / d, 1});
        return;
    }
    // The square of a prime is found at once; other products are left to the plain gcd.
    constexpr std::uint64_t kLargestRoot = 0xFFFFFFFFu;  // its square is the last below 2^64
    auto root = std::min(static_cast<std::uint64_t>(std::sqrt(static_cast<double>(d))), kLargestRoot);
    while (root * root > d) --root;
    while (root < kLargestRoot && (root + 1) * (root + 1) <= d) ++root;
    if (root * root == d && isPrime(root)) {
        odd_.push_back({root, inverseOf(root), UINT64_MAX / root, 2});
        return;
    }
    known_ = false;
}

}  // namespace orv::exact
