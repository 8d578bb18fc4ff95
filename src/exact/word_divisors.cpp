#include "exact/word_divisors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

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
    // What is left has no prime factor below 2^16 (or below the square root of what was left):
    // below 2^32 it is a prime; above, a prime, the square of one, or a product of primes above
    // 2^16 that settle() may split.
    if (addPrimesOf(d)) return;
    known_ = false;
    rest_ = d;
    restInverse_ = 0 - inverseOf(d);
    product_ = 1;
}

// Adds the primes of `part`, a part of d without primes below 2^16 (d's cofactor or a factor of
// it), with their powers in what is left of d: when part is 1, a prime, or the square of one.
bool WordDivisors::addPrimesOf(std::uint64_t part) {
    if (part == 1) return true;
    std::uint64_t prime = 0;
    if (part < (std::uint64_t(1) << 32) || isPrime(part)) {
        prime = part;
    } else {
        constexpr std::uint64_t kLargestRoot = 0xFFFFFFFFu;  // its square is the last below 2^64
        auto root = std::min(static_cast<std::uint64_t>(std::sqrt(static_cast<double>(part))), kLargestRoot);
        while (root * root > part) --root;
        while (root < kLargestRoot && (root + 1) * (root + 1) <= part) ++root;
        if (root * root != part || !isPrime(root)) return false;
        prime = root;
    }
    const std::uint64_t whole = rest_ == 1 ? part : rest_;
    const std::uint64_t inverse = inverseOf(prime);
    const std::uint64_t limit = UINT64_MAX / prime;
    int power = 0;
    for (std::uint64_t m = whole; m * inverse <= limit; m *= inverse) ++power;
    odd_.push_back({prime, inverse, limit, power});
    return true;
}

void WordDivisors::closeGroup() {
    const std::uint64_t g = std::gcd(product_, rest_);
    product_ = 1;
    const int count = grouped_;
    grouped_ = 0;
    if (g == 1) return;
    for (int k = 0; k < count && !known_ && !unsplit_; ++k) {
        const std::uint64_t shared = std::gcd(group_[k], rest_);
        if (shared != 1 && shared != rest_) split(shared);
    }
}

// `factor` is a factor of the unfactored part other than 1 and the part itself: the part's
// primes (at most three, each above 2^16) are then found from it, or the part stays as it is.
void WordDivisors::split(std::uint64_t factor) {
    const std::uint64_t other = rest_ / factor;
    const std::uint64_t shared = std::gcd(factor, other);
    const std::size_t found = odd_.size();
    bool all = false;
    if (shared == 1) {
        all = addPrimesOf(factor) && addPrimesOf(other);
    } else {
        // A prime more than once in the part: shared is it, and what is left without it is a
        // prime or 1.
        std::uint64_t left = rest_;
        while (left % shared == 0) left /= shared;
        all = addPrimesOf(shared) && addPrimesOf(left);
    }
    if (all) {
        known_ = true;
        return;
    }
    // Three primes, one found: rare enough to leave these numbers to the plain gcd.
    odd_.resize(found);
    unsplit_ = true;
}

void WordDivisors::settle() {
    if (known_ || unsplit_) return;
    if (grouped_ > 0) closeGroup();
    if (known_ || unsplit_) return;
    // No included number splits the part: it divides each of them wholly or not at all.
    odd_.push_back({rest_, inverseOf(rest_), UINT64_MAX / rest_, 1});
    known_ = true;
}

}  // namespace orv::exact
