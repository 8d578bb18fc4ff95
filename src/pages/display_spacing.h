// The two spacings of 设定 (the standard-form pages' and the tableau pages' column spacing): their
// range, and how a typed text becomes one. The desktop's settings dialog and the web page's take
// a text the same way.
#pragma once

#include <cstdint>
#include <string>

#include "common/numbers.h"

namespace orv {

inline constexpr double kLeastSpacing = 30;
inline constexpr double kGreatestSpacing = 100;
inline constexpr std::int16_t kStartSpacing = 50;

// The spacing a box's text sets: its leading number, rounded, when it lies in range; otherwise the
// spacing keeps its value, without a word.
inline std::int16_t spacingFromText(const std::string& text, std::int16_t current) {
    const double value = leadingNumber(text);
    return value >= kLeastSpacing && value <= kGreatestSpacing ? toInt16(value) : current;
}

}  // namespace orv
