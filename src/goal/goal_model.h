// Goal-programming models: an objective of priority terms over deviation variables, goal lines
// that hold their own pair of deviation variables, hard lines without any, and the optional
// sign section of the linear language. The numbers are read exactly as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"

namespace orv::goal {

using exact::Rational;

// A deviation variable: the goal's index and which side ('-' below the target, '+' above it).
struct Deviation {
    int goal = 0;
    char side = '-';
    friend bool operator==(const Deviation&, const Deviation&) = default;
};

// "d3-", "d1+".
std::string deviationName(const Deviation& d);

// One weighted deviation of the objective at its priority level (1 for P1).
struct PriorityTerm {
    int level = 1;
    Rational weight = 1;
    Deviation deviation;
};

struct ModelRow {
    std::vector<Rational> x;  // coefficients of x1..xn
    std::string relation;     // "<=", ">=" or "="
    Rational rhs;
    int goal = 0;             // the goal's index on a goal line; 0 on a hard line
    int line = 0;             // the raw line it was written on
};

enum class Sign { NonNegative, Free, AtMostZero };

struct GoalModel {
    int variables = 0;                 // n: x1..xn
    int levels = 0;                    // K: P1..PK
    std::vector<PriorityTerm> terms;   // in the order written
    std::vector<ModelRow> rows;        // constraint lines in order
    std::vector<Sign> signs;           // one per variable
};

// Where a text breaks the language and why: the raw line (blank lines counted) and the
// character of that line, both from 1; column 0 points at the line as a whole.
struct GoalFault {
    int line = 0;
    int column = 0;
    std::string message;  // the box's text, with the place in front: "第3行第7列：..."
};

struct GoalParse {
    std::optional<GoalModel> model;
    std::optional<GoalFault> fault;
};

// The cells of the goal method's tableau for the model: its rows times its standard form's
// columns (each x, a free one twice; each goal line's pair; each hard line's slack or surplus and
// artificial). A model above kLargestTableau of them is refused as too large.
long long standardCells(const GoalModel& model);

// The title of the box that shows a fault.
inline constexpr const char* kGoalFaultTitle = "KAVEL";

// Reads a goal-programming model. Lines end with LF or CR LF; blanks are free inside lines; the
// text is read without regard to case.
GoalParse parseGoalModel(const std::string& text);

// True when the right side of the text's first non-blank line holds the goal language's two
// marks, a priority factor and a deviation variable ("min z = P1d1+", "min z = 2P1(d1- + d2+)"):
// the one place where the goal language and the linear one differ at a glance. A goal model with
// a fault elsewhere (max for min, a misspelt min, a slip between a factor and its variables, a
// faulty goal line) is still a goal model, for its checker to name the fault; a P without a
// deviation variable (a stray letter in a linear objective, "P1x1") leaves the text to the linear
// checker.
bool isGoalText(const std::string& text);

}  // namespace orv::goal
