#include "exact/exact_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <cstdint>
#include <cstdlib>

#include "common/numbers.h"

namespace orv::exact {
namespace {

constexpr long kSmallestExponent = -1000;
// A typed number has far fewer digits than this; a longer run of digits only makes the exponent
// larger and is read for its value like any other.
constexpr long kExponentDigitsCap = 1'000'000;

bool skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

Rational powerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return Rational(power);
}

__extension__ typedef unsigned __int128 TwoWords;

// The decimal digits of x at `at`; returns their end.
char* writeTwoWords(char* at, TwoWords x) {
    constexpr std::uint64_t kTenTo19 = 10'000'000'000'000'000'000ULL;
    if (x < kTenTo19) return writeDigits(at, static_cast<std::uint64_t>(x));
    const TwoWords high = x / kTenTo19;
    at = writeTwoWords(at, high);
    // The low 19 digits, with their leading zeros.
    const auto rest = static_cast<std::uint64_t>(x - high * kTenTo19);
    char low[20];
    char* const end = writeDigits(low, rest);
    at = std::fill_n(at, 19 - (end - low), '0');
    return std::copy(low, end, at);
}

// |z|, which has at most two 64-bit limbs.
TwoWords magnitudeOf(mpz_srcptr z) {
    TwoWords x = mpz_size(z) >= 1 ? mpz_getlimbn(z, 0) : 0;
    if (mpz_size(z) == 2) x |= static_cast<TwoWords>(mpz_getlimbn(z, 1)) << 64;
    return x;
}

// Appends "top/bottom" in the cells' form, top and bottom already in lowest terms: the sign in
// front, no "/1".
void appendReducedFraction(std::string& out, bool negative, TwoWords top, TwoWords bottom) {
    char buffer[96];  // two 39-digit integers, a sign and the slash
    char* end = buffer;
    if (negative) *end++ = '-';
    end = writeTwoWords(end, top);
    if (bottom != 1) {
        *end++ = '/';
        end = writeTwoWords(end, bottom);
    }
    out.append(buffer, end);
}

}  // namespace

Rational decimalValue(std::string_view text) {
    std::size_t i = 0;
    const auto next = [&]() -> int {
        while (i < text.size() && skipped(text[i])) ++i;
        return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
    };
    bool negative = false;
    if (int c = next(); c == '+' || c == '-') {
        negative = c == '-';
        ++i;
    }
    mpz_class digits = 0;
    long scale = 0;  // digits after the point
    bool anyDigit = false;
    bool point = false;
    std::string run;
    for (int c = next(); c != -1; c = next()) {
        if (std::isdigit(c)) {
            run += static_cast<char>(c);
            anyDigit = true;
            if (point) ++scale;
            ++i;
        } else if (c == '.' && !point) {
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0;
    digits.set_str(run, 10);
    long exponent = 0;
    if (int c = next(); c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        const std::size_t mark = i;
        ++i;
        bool negativeExponent = false;
        if (int s = next(); s == '+' || s == '-') {
            negativeExponent = s == '-';
            ++i;
        }
        bool exponentDigit = false;
        for (int d = next(); d != -1 && std::isdigit(d); d = next()) {
            exponentDigit = true;
            if (exponent < kExponentDigitsCap) exponent = exponent * 10 + (d - '0');
            ++i;
        }
        if (!exponentDigit) {
            i = mark;
            exponent = 0;
        } else if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (digits == 0) return 0;
    const long power = exponent - scale;
    // The value is below 10^(power + digit count); far below anything a model can mean.
    if (power + static_cast<long>(run.size()) < kSmallestExponent) return 0;
    Rational value(digits);
    if (power > 0) value *= powerOfTen(static_cast<unsigned long>(power));
    else if (power < 0) value /= powerOfTen(static_cast<unsigned long>(-power));
    value.canonicalize();
    return negative ? Rational(-value) : value;
}

Rational coefficientValue(std::string_view text) {
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) return decimalValue(text);
    }
    for (char c : text) {
        if (c == '-') return -1;
    }
    return 1;
}

void appendFractionText(std::string& out, const Rational& value) {
    // Tableau cells are mostly fractions of at most two machine words each: write those straight
    // from machine integers, and leave only the larger ones to GMP's general writer.
    const mpz_srcptr num = value.get_num_mpz_t();
    const mpz_srcptr den = value.get_den_mpz_t();
    if (GMP_NUMB_BITS == 64 && mpz_size(num) <= 2 && mpz_size(den) <= 2) {
        appendReducedFraction(out, mpz_sgn(num) < 0, magnitudeOf(num), magnitudeOf(den));
        return;
    }
    out += value.get_str(10);
}

std::string fractionText(const Rational& value) {
    std::string text;
    appendFractionText(text, value);
    return text;
}

bool appendSmallFraction(std::string& out, mpz_srcptr num, mpz_srcptr den, const WordDivisors* divisors) {
    if (GMP_NUMB_BITS != 64 || mpz_size(num) > 2 || mpz_size(den) > 2) return false;
    if (mpz_sgn(num) == 0) {
        out += '0';
        return true;
    }
    const bool negative = (mpz_sgn(num) < 0) != (mpz_sgn(den) < 0);
    if (mpz_size(num) == 1 && mpz_size(den) == 1) {
        // One word each: without building and reducing a rational for each cell.
        const mp_limb_t a = mpz_getlimbn(num, 0);
        const mp_limb_t b = mpz_getlimbn(den, 0);
        const std::uint64_t g = divisors ? divisors->gcdWith(a) : mpn_gcd_1(&a, 1, b);
        appendReducedFraction(out, negative, a / g, b / g);
        return true;
    }
    // Two words: GMP's gcd straight on the cell's numbers, without a rational to copy them into;
    // most such cells are in lowest terms already.
    thread_local mpz_class g;
    thread_local mpz_class top;
    thread_local mpz_class bottom;
    mpz_gcd(g.get_mpz_t(), num, den);
    if (mpz_cmp_ui(g.get_mpz_t(), 1) == 0) {
        appendReducedFraction(out, negative, magnitudeOf(num), magnitudeOf(den));
        return true;
    }
    mpz_divexact(top.get_mpz_t(), num, g.get_mpz_t());
    mpz_divexact(bottom.get_mpz_t(), den, g.get_mpz_t());
    appendReducedFraction(out, negative, magnitudeOf(top.get_mpz_t()), magnitudeOf(bottom.get_mpz_t()));
    return true;
}

// "-3", "47/20": a fraction as the exact methods write their cells.
std::optional<Rational> fractionOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9')) digit = true;
        else if (!((c == '-' && i == 0) || c == '/')) return std::nullopt;
    }
    if (!digit) return std::nullopt;
    try {
        Rational value(std::string(text), 10);
        if (value.get_den() == 0) return std::nullopt;
        value.canonicalize();
        return value;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// "3-2M", "M", "-M", "1/2-3M/2", "5": a cost as the Big-M method writes it.
std::optional<MValue> mValueOf(std::string_view text) {
    const std::size_t m = text.find('M');
    if (m == std::string_view::npos) {
        const auto plain = fractionOf(text);
        if (!plain) return std::nullopt;
        return MValue(*plain);
    }
    const std::size_t sign = m == 0 ? std::string_view::npos : text.find_last_of("+-", m - 1);
    const std::string_view plainText = sign == std::string_view::npos || sign == 0 ? std::string_view() : text.substr(0, sign);
    std::string_view mText = sign == std::string_view::npos ? text : text.substr(sign);
    Rational plain = 0;
    if (!plainText.empty()) {
        const auto value = fractionOf(plainText);
        if (!value) return std::nullopt;
        plain = *value;
    }
    int direction = 1;
    if (!mText.empty() && (mText[0] == '+' || mText[0] == '-')) {
        direction = mText[0] == '-' ? -1 : 1;
        mText.remove_prefix(1);
    }
    const std::size_t at = mText.find('M');
    const std::string_view numerator = mText.substr(0, at);
    std::string_view denominator = mText.substr(at + 1);
    Rational coefficient = 1;
    if (!numerator.empty()) {
        const auto value = fractionOf(numerator);
        if (!value || numerator.find('/') != std::string_view::npos) return std::nullopt;
        coefficient = *value;
    }
    if (!denominator.empty()) {
        if (denominator[0] != '/') return std::nullopt;
        denominator.remove_prefix(1);
        const auto value = fractionOf(denominator);
        if (!value || sgn(*value) <= 0) return std::nullopt;
        coefficient /= *value;
    }
    return MValue(plain, coefficient * direction);
}

Rational cellValue(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return decimalValue(text);
    const Rational denominator = decimalValue(text.substr(slash + 1));
    if (sgn(denominator) == 0) return 0;
    return decimalValue(text.substr(0, slash)) / denominator;
}

void appendMValueText(std::string& out, const MValue& value) {
    if (sgn(value.b) == 0) {
        appendFractionText(out, value.a);
        return;
    }
    out += mValueText(value);
}

std::string mValueText(const MValue& value) {
    if (sgn(value.b) == 0) return fractionText(value.a);
    std::string m;
    const Rational magnitude = abs(value.b);
    if (magnitude == 1) {
        m = "M";
    } else if (magnitude.get_den() == 1) {
        m = magnitude.get_num().get_str() + "M";
    } else {
        const std::string numerator = magnitude.get_num() == 1 ? std::string() : magnitude.get_num().get_str();
        m = numerator + "M/" + magnitude.get_den().get_str();
    }
    std::string text;
    if (sgn(value.a) != 0) text = fractionText(value.a);
    if (sgn(value.b) < 0) text += "-";
    else if (!text.empty()) text += "+";
    return text + m;
}

}  // namespace orv::exact
