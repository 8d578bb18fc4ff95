// The assignment model's own little language: a line "min" or "max", then one line per row of
// the cost (or profit) matrix, numbers separated by blanks or commas, "M" for a pair that may not
// be assigned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"

namespace orv::assignment {

// The most rows, and the most columns, a model may have. The method keeps every matrix of the way,
// and a matrix can need up to about n² adjustments of three pages each: a 99 × 99 matrix of
// products i·j took 4 753 of them and 17 GB. At 30 the worst such run stays near 150 MB and a
// second, and 30 is still far beyond a matrix worked by hand.
inline constexpr int kLargestSide = 30;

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
// non-blank line is "min" or "max" alone, the next one holds a cell that looks like a number or
// M (the others may be mistyped), and no line
// holds the "|" of a transportation table's supplies or is the word when (a linear model's, under
// a lone min or max). A text
// that is detected but broken further on is still this kind, so that its fault is told in this
// language's words.
bool isAssignmentText(const std::string& text);

// The model, or nullopt with `fault` set.
std::optional<AssignmentModel> parseAssignment(const std::string& text, AssignmentFault& fault);

}  // namespace orv::assignment
