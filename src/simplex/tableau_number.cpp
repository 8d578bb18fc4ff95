#include "simplex/tableau_number.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace orv {
namespace {

constexpr double kHundredths = 100.0;
// Up to this many hundredths (|value| below 100 000) a whole number of hundredths has at most 7
// significant digits, and the single-precision value nearest to it is close enough that 7-digit
// rounding gives those digits back: its text is the decimal number of hundredths itself.
constexpr double kHundredthsLimit = 10'000'000.0;
// Whole numbers below this magnitude have at most 7 digits and are written as they are.
constexpr float kPlainIntegerLimit = 10'000'000.0f;

// Writes the decimal digits of value at `at` and returns their end. Digits are placed directly,
// not copied from a scratch buffer: a copy of a few bytes becomes a library call per field.
char* writeDigits(char* at, unsigned long long value) {
    int digits = 1;
    for (unsigned long long rest = value / 10; rest != 0; rest /= 10) ++digits;
    char* const end = at + digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

}  // namespace

char* writeTableauNumber(char* at, float value) {
    if (value == 0.0f) {
        *at++ = '0';  // also a negative zero
        return at;
    }
    const double scaled = static_cast<double>(value) * kHundredths;
    const double magnitude = std::fabs(scaled);
    if (magnitude < kHundredthsLimit) {
        // Nearest whole number of hundredths; never near a tie, as the test below requires the
        // value to be a whole number of hundredths.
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
    if (std::fabs(value) < kPlainIntegerLimit && value == std::trunc(value)) {
        if (value < 0) *at++ = '-';
        return writeDigits(at, static_cast<unsigned long long>(std::fabs(value)));
    }
    const std::string text = numberText(value);
    const std::size_t length = std::min(text.size(), kTableauNumberCapacity);
    text.copy(at, length);
    return at + length;
}

void appendTableauNumber(std::string& out, float value) {
    char buffer[kTableauNumberCapacity];
    out.append(buffer, writeTableauNumber(buffer, value));
}

}  // namespace orv
