// How numbers become text and text becomes numbers, the same way in every stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

// Number text of a single-precision value: at most 7 significant digits, no trailing zeros,
// "0" before the point below 1 (0.25), "0" for either zero, "." whatever the locale. Exponent
// form ("1E+07", "1.234568E+07", "1E-05") from 10^7 upwards and for non-zero magnitudes below
// 0.0001. Infinities and NaN, which no checked model can produce, read "inf", "-inf", "nan".
std::string numberText(float value);

// The same text written in place, for callers that write many numbers into one buffer: `at` must
// have kNumberTextCapacity characters of room; returns the end of what was written.
inline constexpr std::size_t kNumberTextCapacity = 16;  // "-1.234568E+38" with room to spare
char* writeNumberText(char* at, float value);
void appendNumberText(std::string& out, float value);

// The same rules for a double-precision value with at most 15 significant digits and exponent
// form from 10^15 upwards (and below 0.0001).
std::string numberText(double value);

// The standard form's compact number text: numberText(float) without the "0" before the decimal
// point (.25, -.5). Exponent mantissas start at 1, so exponent forms are unchanged.
std::string compactNumberText(float value);
// The compact text written in place, with the same room rule as writeNumberText.
char* writeCompactNumberText(char* at, float value);
void appendCompactNumberText(std::string& out, float value);

// A value with exactly `places` digits after the point, rounded correctly, "." whatever the
// locale, no exponent ("0.8321", "12.0000", "-0.5000"); a value that rounds to zero has no sign.
// For the probabilities and z values of PERT, which are shown to a fixed number of decimals.
std::string fixedText(double value, int places);

// Decimal integer text of a count, line number or variable number.
std::string integerText(long long value);

// Writes the decimal digits of value at `at` (room for 20) and returns their end.
char* writeDigits(char* at, unsigned long long value);

// Leading-number parse: blanks, tabs and line feeds are skipped wherever they stand; then an
// optional sign, digits with at most one ".", an optional exponent ("E" or "D", optional sign,
// digits). Reading stops at the first character that cannot continue the number. A text without
// digits reads as 0. A value beyond double range reads as an infinity of its sign.
double leadingNumber(std::string_view text);

// Rounds to the nearest whole number, ties to the even neighbour (30.5 -> 30, 31.5 -> 32).
double roundHalfEven(double value);

// A count, index or position as a signed 16-bit integer: rounded half to even, then clamped to
// the 16-bit range (NaN gives 0). Callers that must not clamp test the range first.
std::int16_t toInt16(double value);

// True when the value lies within the signed 16-bit range once rounded half to even.
bool fitsInt16(double value);

// Rounds a double to single precision. Overflows give an infinity, which callers that read user
// numbers reject.
inline float toSingle(double value) { return static_cast<float>(value); }

}  // namespace orv
