/*
 * Judges numbers by the size of their lowest-terms denominator and numerator. Cell text is read
 * first as an exact a + bM value, then as a decimal, and the same limits are worded into a reason.
 */
#include "exercises/nice_bounds.h"

#include <cctype>

namespace orv::exercises {

bool within(const exact::Rational& value, const NiceBounds& bounds) {
    // With the default bounds -47/20 fails, since 20 > 12.
    return cmp(value.get_den(), bounds.denominator) <= 0 && cmp(abs(value.get_num()), bounds.numerator) <= 0;
}

std::optional<std::string> beyond(std::string_view cell, const NiceBounds& bounds) {
    bool digit = false;
    for (const char c : cell) digit = digit || std::isdigit(static_cast<unsigned char>(c));
    // A bare "M" has no digit but still goes on to the exact reading.
    if (!digit && cell.find('M') == std::string_view::npos) return std::nullopt;
    if (const std::optional<exact::MValue> value = exact::mValueOf(cell)) {
        if (within(value->a, bounds) && within(value->b, bounds)) return std::nullopt;
        return std::string(cell);
    }
    // The two-decimal method's number text: its value exactly as written.
    if (!digit) return std::nullopt;
    if (within(exact::decimalValue(cell), bounds)) return std::nullopt;
    return std::string(cell);
}

std::string beyondReason(const NiceBounds& bounds) {
    return "计算中出现分母大于 " + std::to_string(bounds.denominator) + " 或分子绝对值大于 " +
           std::to_string(bounds.numerator) + " 的数";
}

}  // namespace orv::exercises
