#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace orv {
namespace {

// Below this magnitude a non-zero value is written in exponent form; 0.0001 itself is fixed.
constexpr int kSmallestFixedExponent = -4;

// Floating-point to_chars and from_chars are missing from some standard libraries (the one the
// web edition is built with among them). There the C library does the same work: printf's %e
// and strtod round correctly too, and "C" is the only locale this program runs in, so every
// text is the same either way.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
char* writeScientific(char* at, char* limit, double value, int fractionDigits) {
    return std::to_chars(at, limit, value, std::chars_format::scientific, fractionDigits).ptr;
}

// Reads a clean decimal text; false when its value lies outside the range of a double.
bool readDouble(const std::string& clean, double& value) {
    const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    (void)ptr;
    return ec != std::errc::result_out_of_range;
}

char* writeFixed(char* at, char* limit, double value, int fractionDigits) {
    return std::to_chars(at, limit, value, std::chars_format::fixed, fractionDigits).ptr;
}
#else
char* writeFixed(char* at, char* limit, double value, int fractionDigits) {
    const int length = std::snprintf(at, static_cast<std::size_t>(limit - at), "%.*f", fractionDigits, value);
    return at + std::clamp(length, 0, static_cast<int>(limit - at) - 1);
}

char* writeScientific(char* at, char* limit, double value, int fractionDigits) {
    const int length = std::snprintf(at, static_cast<std::size_t>(limit - at), "%.*e", fractionDigits, value);
    return at + std::clamp(length, 0, static_cast<int>(limit - at) - 1);
}

bool readDouble(const std::string& clean, double& value) {
    value = std::strtod(clean.c_str(), nullptr);  // below the smallest double it gives 0, as wanted
    return !std::isinf(value);
}
#endif

// Writes value rounded to `digits` significant digits in the number-text layout. The digits come
// from std::to_chars, which rounds the exact binary value correctly and needs no stream.
std::string formatSignificant(double value, int digits, int firstExponentFormExponent) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0) return "0";  // also a negative zero

    char buffer[64];
    // buffer holds [-]d[.ddd]e(+|-)dd
    const char* p = buffer;
    const char* end = writeScientific(buffer, buffer + sizeof buffer, value, digits - 1);
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string mantissa;
    mantissa.reserve(static_cast<std::size_t>(digits));
    while (p < end && *p != 'e') {
        if (*p != '.') mantissa += *p;
        ++p;
    }
    int exponent = 0;
    if (p < end) {
        ++p;  // 'e'
        std::from_chars(*p == '+' ? p + 1 : p, end, exponent);
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out;
    if (negative) out += '-';
    if (exponent >= firstExponentFormExponent || exponent < kSmallestFixedExponent) {
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += '.';
            out.append(mantissa, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (mantissa.size() <= integerDigits) {
            out += mantissa;
            out.append(integerDigits - mantissa.size(), '0');
        } else {
            out.append(mantissa, 0, integerDigits);
            out += '.';
            out.append(mantissa, integerDigits, std::string::npos);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += mantissa;
    }
    return out;
}


constexpr double kHundredths = 100.0;
// Up to this many hundredths (|value| below 100 000) a whole number of hundredths has at most 7
// significant digits, and the single-precision value nearest to it is close enough that 7-digit
// rounding gives those digits back: its text is the decimal number of hundredths itself.
constexpr double kHundredthsLimit = 10'000'000.0;
// Whole numbers below this magnitude have at most 7 digits and are written as they are.
constexpr float kPlainIntegerLimit = 10'000'000.0f;

}  // namespace

// Two digits at a time from the right into a buffer of its own: a tableau's values have a few
// digits each, and counting them first would cost as much as writing them.
char* writeDigits(char* at, unsigned long long value) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[20];
    char* from = digits + sizeof digits;
    while (value >= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        value /= 100;
        from -= 2;
        from[0] = kPairs[pair];
        from[1] = kPairs[pair + 1];
    }
    if (value >= 10) {
        from -= 2;
        from[0] = kPairs[value * 2];
        from[1] = kPairs[value * 2 + 1];
    } else {
        *--from = static_cast<char>('0' + value);
    }
    return std::copy(from, digits + sizeof digits, at);
}

char* writeNumberText(char* at, float value) {
    // Zeros, whole numbers and whole numbers of hundredths (what every computed tableau value is)
    // are written straight from their digits: a run writes hundreds of thousands of them. The
    // text is the same as the general formatter's.
    if (value == 0.0f) {
        *at++ = '0';  // also a negative zero
        return at;
    }
    // Whole numbers come first: they are most of a model's coefficients, and their text is their
    // digits whichever way below is taken.
    if (std::fabs(value) < kPlainIntegerLimit) {
        const auto whole = static_cast<long>(value);
        if (static_cast<float>(whole) == value) {
            if (whole < 0) *at++ = '-';
            return writeDigits(at, static_cast<unsigned long long>(whole < 0 ? -whole : whole));
        }
    }
    const double scaled = static_cast<double>(value) * kHundredths;
    const double magnitude = std::fabs(scaled);
    if (magnitude < kHundredthsLimit) {
        // Nearest whole number of hundredths; only used when it gives the value back exactly.
        const auto count = static_cast<unsigned long long>(magnitude + 0.5);
        const double signedCount = scaled < 0 ? -static_cast<double>(count) : static_cast<double>(count);
        if (toSingle(signedCount / kHundredths) == value) {
            if (scaled < 0) *at++ = '-';
            at = writeDigits(at, count / 100);
            const unsigned fraction = static_cast<unsigned>(count % 100);
            if (fraction != 0) {
                *at++ = '.';
                *at++ = static_cast<char>('0' + fraction / 10);
                if (fraction % 10 != 0) *at++ = static_cast<char>('0' + fraction % 10);
            }
            return at;
        }
    }
    const std::string text = formatSignificant(value, 7, 7);
    const std::size_t length = std::min(text.size(), kNumberTextCapacity);
    text.copy(at, length);
    return at + length;
}

void appendNumberText(std::string& out, float value) {
    char buffer[kNumberTextCapacity];
    out.append(buffer, writeNumberText(buffer, value));
}

std::string numberText(float value) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, writeNumberText(buffer, value));
}

std::string numberText(double value) { return formatSignificant(value, 15, 15); }

char* writeCompactNumberText(char* at, float value) {
    char* const end = writeNumberText(at, value);
    // A fixed form below 1 in magnitude starts "0." or "-0."; the "0" goes, the rest moves up.
    char* const zero = *at == '-' ? at + 1 : at;
    if (end - zero >= 2 && zero[0] == '0' && zero[1] == '.') {
        std::copy(zero + 1, end, zero);
        return end - 1;
    }
    return end;
}

void appendCompactNumberText(std::string& out, float value) {
    char buffer[kNumberTextCapacity];
    out.append(buffer, writeCompactNumberText(buffer, value));
}

std::string compactNumberText(float value) {
    char buffer[kNumberTextCapacity];
    return std::string(buffer, writeCompactNumberText(buffer, value));
}

std::string integerText(long long value) { return std::to_string(value); }

std::string fixedText(double value, int places) {
    // Room for the largest double's digits and the places.
    char buffer[400];
    std::string text(buffer, writeFixed(buffer, buffer + sizeof buffer, value, places));
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The general reading: collects every accepted digit, however many, into a clean buffer and
// converts it in one go, so that long texts are rounded correctly too.
double leadingNumberExact(std::string_view text) {
    std::string digitsBefore;
    std::string digitsAfter;
    bool negative = false;
    bool seenSign = false;
    bool seenPoint = false;
    bool seenDigit = false;
    long long exponent = 0;
    bool exponentNegative = false;

    std::size_t i = 0;
    const auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        seenSign = true;
        ++i;
    }
    (void)seenSign;
    while (true) {
        skip();
        if (i >= text.size()) break;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            (seenPoint ? digitsAfter : digitsBefore) += c;
            seenDigit = true;
            ++i;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        const auto skipAt = [&] {
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t' || text[j] == '\n')) ++j;
        };
        skipAt();
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        constexpr long long kExponentCap = 100000;  // far beyond any double, keeps the sum small
        while (true) {
            skipAt();
            if (j >= text.size() || text[j] < '0' || text[j] > '9') break;
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[j] - '0');
            ++j;
        }
    }

    // Drop leading zeros so that the decimal exponent tells the magnitude.
    std::size_t firstNonZero = digitsBefore.find_first_not_of('0');
    std::string significant;
    long long pointExponent = 0;  // value = 0.significant * 10^pointExponent
    if (firstNonZero != std::string::npos) {
        significant = digitsBefore.substr(firstNonZero) + digitsAfter;
        pointExponent = static_cast<long long>(digitsBefore.size() - firstNonZero);
    } else {
        const std::size_t afterNonZero = digitsAfter.find_first_not_of('0');
        if (afterNonZero == std::string::npos) return negative ? -0.0 : 0.0;
        significant = digitsAfter.substr(afterNonZero);
        pointExponent = -static_cast<long long>(afterNonZero);
    }
    const long long totalExponent = pointExponent + (exponentNegative ? -exponent : exponent);
    if (totalExponent > 400) return negative ? -std::numeric_limits<double>::infinity()
                                             : std::numeric_limits<double>::infinity();
    if (totalExponent < -400) return negative ? -0.0 : 0.0;

    std::string clean = "0." + significant + "e" + std::to_string(totalExponent);
    double value = 0.0;
    if (!readDouble(clean, value)) {
        value = totalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double leadingNumber(std::string_view text) {
    // Most numbers in a model are short: up to 19 significant digits and a small exponent are read
    // into a whole number and a power of ten, which one exact division or multiplication turns
    // into the correctly rounded double. Anything else takes the general reading.
    constexpr int kMaxDigits = 19;
    constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kLargestExactPower = 22;

    std::size_t i = 0;
    const auto skip = [&] {
        while (i < text.size() && isSkipped(text[i])) ++i;
    };
    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint64_t mantissa = 0;
    int kept = 0;
    int exponent10 = 0;
    bool seenDigit = false;
    bool seenPoint = false;
    // Digits are tested first: they are nearly every character read. A skipped character may
    // stand anywhere among them and is simply passed over.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (mantissa != 0 || c != '0') {
                if (kept == kMaxDigits) return leadingNumberExact(text);
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                ++kept;
            }
            if (seenPoint) --exponent10;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (!isSkipped(c)) {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        return leadingNumberExact(text);  // rare in models; the general reading handles it
    }
    if (mantissa == 0) return negative ? -0.0 : 0.0;
    if (mantissa > kExactMantissa || exponent10 < -kLargestExactPower) return leadingNumberExact(text);
    // Whole numbers (every index, most coefficients) need no division: dividing by 1 is exact.
    const double whole = static_cast<double>(mantissa);
    const double value = exponent10 == 0 ? whole : whole / kPowersOfTen[-exponent10];
    return negative ? -value : value;
}

double roundHalfEven(double value) {
    // Most values rounded are whole already (every index a model names), and are their own
    // rounding; testing that is cheaper than the general steps below.
    constexpr double kWholeTestLimit = 1e15;  // whole numbers below this convert exactly
    if (std::fabs(value) < kWholeTestLimit &&
        static_cast<double>(static_cast<long long>(value)) == value) {
        return value;
    }
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double difference = value - floor;
    if (difference < 0.5) return floor;
    if (difference > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

bool fitsInt16(double value) {
    if (std::isnan(value)) return false;
    const double rounded = roundHalfEven(value);
    return rounded >= std::numeric_limits<std::int16_t>::min() &&
           rounded <= std::numeric_limits<std::int16_t>::max();
}

std::int16_t toInt16(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(rounded);
}

}  // namespace orv
