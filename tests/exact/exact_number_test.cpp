#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>

#include "exact/exact_number.h"
#include "exact/word_divisors.h"

namespace {

using orv::exact::MValue;
using orv::exact::Rational;

TEST(DecimalValue, ReadsWhatWasTypedWithoutRounding) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"0.1", "1/10"},      {"2.35", "47/20"},   {" 1 2.5", "25/2"}, {"-.5", "-1/2"},
        {"+3", "3"},          {"1e3", "1000"},     {"2.5D-1", "1/4"},  {"1.5E+2", "150"},
        {"3x", "3"},          {"1e", "1"},         {"", "0"},          {"abc", "0"},
        {"0.0000001", "1/10000000"},  {"1234567.8", "6172839/5"},  // beyond single precision's digits
        {"5e-2000", "0"},     {"0e999999999", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::exact::decimalValue(c.text), Rational(c.value)) << c.text;
    }
}

TEST(CoefficientValue, AVariableWithoutDigitsHasCoefficientOne) {
    EXPECT_EQ(orv::exact::coefficientValue(""), 1);
    EXPECT_EQ(orv::exact::coefficientValue("+"), 1);
    EXPECT_EQ(orv::exact::coefficientValue("-"), -1);
    EXPECT_EQ(orv::exact::coefficientValue("-0.25"), Rational(-1, 4));
}

TEST(FractionText, LowestTermsAcrossMachineWordSizes) {
    // Around 2^63, 10^19, 2^64, 10^38 and 2^128: where the writer changes how it makes digits.
    const char* const texts[] = {
        "0", "-3", "47/20", "9223372036854775807", "-9223372036854775808", "9223372036854775809",
        "9999999999999999999", "10000000000000000000", "-10000000000000000001/3", "18446744073709551616",
        "1/18446744073709551617", "100000000000000000000000000000000000007/10000000000000000000000000000000000000",
        "-340282366920938463463374607431768211455/2", "340282366920938463463374607431768211456",
        "1/340282366920938463463374607431768211457", "12345678901234567890100000000000000000001/7",
    };
    for (const char* text : texts) {
        Rational value(text);
        value.canonicalize();
        EXPECT_EQ(orv::exact::fractionText(value), text);
    }
}

TEST(MValueText, PlainPartFirstThenMInLowestTerms) {
    const struct {
        Rational a, b;
        const char* text;
    } cases[] = {
        {3, -2, "3-2M"},  {0, 1, "M"},   {0, -1, "-M"}, {Rational(1, 2), Rational(-3, 2), "1/2-3M/2"},
        {0, Rational(1, 3), "M/3"}, {5, 0, "5"}, {0, 0, "0"}, {-1, 2, "-1+2M"}, {Rational(2, 3), 0, "2/3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::exact::mValueText(MValue(c.a, c.b)), c.text);
        EXPECT_EQ(orv::exact::mValueOf(c.text), MValue(c.a, c.b)) << c.text;  // read back exactly
    }
    EXPECT_FALSE(orv::exact::mValueOf("0.5").has_value());
    EXPECT_FALSE(orv::exact::fractionOf("1/0").has_value());
}

TEST(MValue, ComparesTheMPartFirst) {
    EXPECT_TRUE(MValue(-1000, 1) > MValue(1000, 0));
    EXPECT_TRUE(MValue(1, 0) > MValue(0, 0));
    EXPECT_TRUE(MValue(2, 1) > MValue(1, 1));
    EXPECT_EQ(MValue(-5, 1).sign(), 1);
    EXPECT_EQ(MValue(5, -1).sign(), -1);
}

}  // namespace

// The one-word gcd from the denominator's primes agrees with the plain gcd, for denominators of
// every make-up: 1, powers of two, many small primes, a prime or a square of one above 2^16, a
// prime near 2^64; and one whose primes it cannot find (two above 2^16) says so.
TEST(WordDivisors, AgreesWithTheGcdForEveryKindOfDenominator) {
    const std::uint64_t bigPrime = 18446744073709551557ULL;  // the largest prime below 2^64
    const std::uint64_t denominators[] = {1, 2, 1024, std::uint64_t(1) << 63, 82159, 246477, 2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23ULL,
                                          65537ULL * 65537ULL, 65537ULL * 3 * 3 * 8, 4294967291ULL, bigPrime,
                                          4294967291ULL * 4294967291ULL,
                                          3ULL * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3};
    std::mt19937_64 random(7);
    for (const std::uint64_t d : denominators) {
        SCOPED_TRACE(d);
        const orv::exact::WordDivisors divisors(d);
        ASSERT_TRUE(divisors.known());
        for (int k = 0; k < 2000; ++k) {
            std::uint64_t n = random() >> (random() % 64);
            // Often a multiple of some of d's divisors, so that every power is met.
            if (k % 2 == 0) n = (n % 1000 + 1) * std::gcd(d, random() % d + 1);
            if (n == 0) n = 1;
            ASSERT_EQ(divisors.gcdWith(n), std::gcd(n, d)) << n;
        }
        ASSERT_EQ(divisors.gcdWith(d), d);
    }
}

// A denominator whose primes are not all found at once is settled by the numbers it will meet:
// numbers that share none of its unfound primes, numbers that show some of them, and numbers
// that hold all of them at once.
TEST(WordDivisors, SettlesAnUnfactoredDenominatorByTheNumbersItMeets) {
    const std::uint64_t p = 65537, q = 65539, r = 4294967291ULL, s = 4294967279ULL;
    const std::uint64_t denominators[] = {p * q, r * s, UINT64_MAX /* ... * 65537 * 6700417 */, 9 * p * q,
                                          p * p * q, p * p * p, p * q * 65543};
    std::mt19937_64 random(5);
    for (const std::uint64_t d : denominators) {
        SCOPED_TRACE(d);
        EXPECT_FALSE(orv::exact::WordDivisors(d).known());
        for (const int kind : {0, 1, 2, 3}) {
            SCOPED_TRACE(kind);
            orv::exact::WordDivisors divisors(d);
            std::vector<std::uint64_t> numbers;
            for (int k = 0; k < 300; ++k) {
                std::uint64_t n = (random() >> 40) * 2 + 1;
                if (kind == 1 && k % 7 == 0) n = p * (random() % 1000 + 1);
                if (kind == 2 && k % 50 == 3) n = d;
                if (kind == 3 && k == 299) n = p * 3;  // the last, in a group of its own
                numbers.push_back(n);
                divisors.include(n);
            }
            divisors.settle();
            // Of three large primes, one found leaves the other two unsplit.
            const bool threePrimes = d == p * q * 65543 && (kind == 1 || kind == 3);
            ASSERT_EQ(divisors.known(), !threePrimes);
            if (threePrimes) continue;
            for (const std::uint64_t n : numbers) ASSERT_EQ(divisors.gcdWith(n), std::gcd(n, d)) << n;
        }
    }
}

// A cell of at most two words each way is written as the general writer writes the reduced
// fraction, with the denominator's primes or without.
TEST(AppendSmallFraction, WritesTheReducedFraction) {
    if (GMP_NUMB_BITS != 64) GTEST_SKIP() << "the machine-word path is for 64-bit limbs";
    std::mt19937_64 random(11);
    const auto word = [&random] { return mpz_class(static_cast<unsigned long>(random() >> (random() % 64))); };
    for (int k = 0; k < 6000; ++k) {
        mpz_class n = word() * (k % 3 == 0 ? -1 : 1);
        mpz_class d = word() + 1;
        if (k % 4 == 1) n = n * word() * word() + word();  // two words, and a common factor often
        if (k % 4 == 2) d = d * word() + 1;
        if (k % 8 == 3) {
            const mpz_class common = word() + 1;
            n *= common;
            d *= common;
        }
        if (k % 5 == 0) d = -d;
        Rational reduced(n, d);
        reduced.canonicalize();
        const std::string expected = orv::exact::fractionText(reduced);
        const mpz_class magnitude = abs(d);
        const bool oneWord = mpz_size(d.get_mpz_t()) == 1;
        const orv::exact::WordDivisors divisors(oneWord ? magnitude.get_ui() : 1);
        if (mpz_size(n.get_mpz_t()) > 2 || mpz_size(d.get_mpz_t()) > 2) continue;
        for (const bool withDivisors : {false, true}) {
            std::string out = "x";
            ASSERT_TRUE(orv::exact::appendSmallFraction(out, n.get_mpz_t(), d.get_mpz_t(),
                                                        withDivisors && oneWord && divisors.known() ? &divisors : nullptr));
            ASSERT_EQ(out, "x" + expected) << n.get_str() << " / " << d.get_str();
        }
    }
    std::string out;
    const mpz_class threeWords = mpz_class(1) << 128;
    EXPECT_FALSE(orv::exact::appendSmallFraction(out, threeWords.get_mpz_t(), mpz_class(3).get_mpz_t()));
    EXPECT_TRUE(out.empty());
}
