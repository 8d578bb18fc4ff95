// Writing tableau fields fast: a run writes up to 52 tableaux of thousands of fields each.
#pragma once

#include <cstddef>
#include <string>

namespace orv {

// The longest numberText of a single-precision value ("-1.234568E+38") fits with room to spare.
inline constexpr std::size_t kTableauNumberCapacity = 16;

// Writes numberText(value) at `at`, which must have kTableauNumberCapacity characters of room;
// returns the end of what was written.
char* writeTableauNumber(char* at, float value);

// Appends numberText(value) to out. Zeros, whole numbers and whole numbers of hundredths (what
// every computed tableau value is) are written straight from their digits, without the general
// formatter; the text is the same either way.
void appendTableauNumber(std::string& out, float value);

}  // namespace orv
