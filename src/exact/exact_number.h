// Exact numbers of the exact simplex methods: rationals (GMP), the decimals a user typed read
// without rounding, and the a + bM values of the Big-M method.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "exact/word_divisors.h"

namespace orv::exact {

using Rational = mpq_class;

// The number a text stands for, read exactly as the leading-number parse reads it (blanks, tabs
// and line feeds skipped anywhere; sign; digits with at most one "."; an exponent after "E" or
// "D"), but without rounding: "0.1" is 1/10, "2.35" is 47/20. A text without digits is 0.
// A number whose magnitude is below 10^-1000 reads as 0: no model value that small can mean
// anything, and its exact form would not fit in memory.
Rational decimalValue(std::string_view text);

// A coefficient as typed before a variable's "x": no digit means 1 or, after a "-", -1.
Rational coefficientValue(std::string_view text);

// "47/20", "-3", "0": lowest terms, no "+", the sign in front.
std::string fractionText(const Rational& value);
void appendFractionText(std::string& out, const Rational& value);

// Appends the text of num / den in lowest terms, as fractionText writes it, when both are of at
// most two machine words (the usual tableau cell); false, and nothing appended, otherwise.
// den != 0; `divisors`, when given, are those of |den|, known, and used when both are of one word.
bool appendSmallFraction(std::string& out, mpz_srcptr num, mpz_srcptr den, const WordDivisors* divisors = nullptr);

// a + bM with M larger than any number: compared on b first, then on a.
struct MValue {
    Rational a;  // the plain part
    Rational b;  // the coefficient of M

    MValue() = default;
    MValue(Rational plain, Rational m = 0) : a(std::move(plain)), b(std::move(m)) {}

    bool isZero() const { return sgn(a) == 0 && sgn(b) == 0; }
    // -1, 0 or 1.
    int sign() const { return sgn(b) != 0 ? sgn(b) : sgn(a); }
    friend bool operator==(const MValue& x, const MValue& y) { return x.a == y.a && x.b == y.b; }
    friend bool operator<(const MValue& x, const MValue& y) { return x.b != y.b ? x.b < y.b : x.a < y.a; }
    friend bool operator>(const MValue& x, const MValue& y) { return y < x; }
    MValue& operator-=(const MValue& y) {
        a -= y.a;
        b -= y.b;
        return *this;
    }
    MValue& operator+=(const MValue& y) {
        a += y.a;
        b += y.b;
        return *this;
    }
};

// The cell texts read back. `fractionOf` takes only what `fractionText` writes ("-3", "47/20")
// and `mValueOf` only what `mValueText` writes; anything else is nullopt. `cellValue` also takes
// the two-decimal method's number text ("-0.13", "1E+07") and reads what it cannot as 0.
std::optional<Rational> fractionOf(std::string_view text);
std::optional<MValue> mValueOf(std::string_view text);
Rational cellValue(std::string_view text);

// "3-2M", "M", "-M", "1/2-3M/2", "5": the plain part first, then the M part; a fractional
// coefficient of M is written after it ("3M/2") so that "1/2M" can never be misread.
std::string mValueText(const MValue& value);
void appendMValueText(std::string& out, const MValue& value);

}  // namespace orv::exact
