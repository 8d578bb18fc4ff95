// The assignment model's own little language: a line "min" or "max", then one line per row of
// the cost (or profit) matrix, numbers separated by blanks or commas, "M" for a pair that may not
// be assigned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"

namespace orv::assignment {

// The most rows, and the most columns, a model may have: the pages draw every cell, and a matrix
// larger than this is no longer one a class works by hand.
inline constexpr int kLargestSide = 99;

struct AssignmentModel {
    bool maximise = false;
    int rows = 0;
    int columns = 0;
    // Row by row; nullopt where the pair is forbidden ("M").
    std::vector<std::vector<std::optional<exact::Rational>>> cells;
};

// Where the text breaks the language and why. `line` is the raw line (blank lines counted) and
// `column` the character within it, both from 1; 0 when the message names no place.
struct AssignmentFault {
    int line = 0;
    int column = 0;
    std::string message;
};

// The title of the fault's message box, the linear checker's own.
inline constexpr const char* kFaultTitle = "KAVEL";

// True when the text is written in this language rather than as a linear model: its first
// non-blank line is "min" or "max" alone and the next one starts like a row of numbers. A text
// that is detected but broken further on is still this kind, so that its fault is told in this
// language's words.
bool isAssignmentText(const std::string& text);

// The model, or nullopt with `fault` set.
std::optional<AssignmentModel> parseAssignment(const std::string& text, AssignmentFault& fault);

}  // namespace orv::assignment
