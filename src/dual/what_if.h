// Re-optimising after a change (参数变化后的再优化): from the final tableau of an exact optimum,
// one change at a time: a new right side of a line, a new cost of a variable, an added line, or an
// added variable with its cost and column. The final tableau is updated as the textbook does it
// (new b = B⁻¹b, new Cj-Zj, the new line written in the current basis, the new column B⁻¹P); when
// the basis is no longer optimal the run goes on by the dual simplex method (right side, line) or
// the primal simplex method (cost, variable), every tableau recorded.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_simplex.h"

namespace orv::dual {

using exact::Rational;

enum class ChangeKind { RightSide, Cost, Row, Variable };

struct Change {
    ChangeKind kind = ChangeKind::RightSide;
    std::string text;  // as typed: "b2=10", "c1=3", "row: x1 + x2 <= 5", "var: 4, 1, 2"
    int index = 0;     // the line (RightSide) or the variable (Cost), from 1
    Rational value;    // the new right side or cost; the added variable's cost
    std::vector<Rational> coefficients;  // Row: one per variable; Variable: one per line
    std::string relation;                // Row
    Rational rhs;                        // Row
};

// A kind of change as the 参数变化 dialogs offer it: its name, what the field starts with, and an
// example that says how it is written.
struct ChangeForm {
    ChangeKind kind;
    std::string_view caption;
    std::string_view start;
    std::string_view hint;
};

// The four kinds in the order the dialogs list them.
std::span<const ChangeForm> changeForms();

// Reads a change to the model of `modelText` (which the checker accepts). Blanks around the
// parts are ignored and letters may be upper case; an added line is written as a constraint line
// of the model language. Nothing, with the reason in `error`, when the text is no change of these
// kinds or names a line or variable the model does not have.
// `modelRejected`, where given, tells that the model text itself is rejected (the change was not
// read at all).
std::optional<Change> parseChange(const std::string& text, const std::string& modelText, std::string& error,
                                  bool* modelRejected = nullptr);

struct WhatIfResult {
    // Empty when the change could be made; else why not (no optimum to start from, ...).
    std::string problem;
    Change change;
    // The run from the updated final tableau: tableau 0 is that tableau, then one per pivot.
    // `method` is Dual or TwoPhase (the primal simplex method); `change` and `changeWords` (how
    // the final tableau was updated) are set, and the standard form is the changed model's.
    RunRecord record;
    bool basisKept = false;  // the updated final tableau was already optimal
};

// Applies the change to the final tableau of `base` (an exact run at an optimum, whose final
// basis holds no artificial column) and re-optimises. `options` gives Bland's rule and limits.
WhatIfResult reoptimise(const exact::ExactResult& base, const Change& change, const exact::ExactOptions& options);

// Solves the model text by an exact method (the two-phase method when `method` is not one of
// them, or when a Big-M optimum keeps an artificial at zero in its basis) and re-optimises; a run
// without an optimum (a dual simplex start that is refused among them) gives the problem.
WhatIfResult whatIf(const std::string& modelText, const std::string& changeText, const exact::ExactOptions& options);

}  // namespace orv::dual
