// What makes the numbers of a run "nice" for a student working it by hand: every number written
// in its tables a fraction of small denominator and numerator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exact/exact_number.h"

namespace orv::exercises {

struct NiceBounds {
    int denominator = 12;  // the largest denominator of a number in lowest terms
    int numerator = 999;   // the largest magnitude of its numerator
};

// True when the value, in lowest terms, is within the bounds.
bool within(const exact::Rational& value, const NiceBounds& bounds);

// A number as a run writes it in a cell: a fraction ("47/20"), a + bM ("3-2M", "3M/2"), a
// two-decimal number ("0.33"); both parts of a + bM must be within the bounds. Nothing when it
// is, or when the text is no number (a dash, an empty cell); else the text itself.
std::optional<std::string> beyond(std::string_view cell, const NiceBounds& bounds);

// The reasons a search gives for a number beyond the bounds, with the bounds in them.
std::string beyondReason(const NiceBounds& bounds);

}  // namespace orv::exercises
