// The exact simplex methods: the model read through the checker with the numbers as typed, a
// standard form with slack, surplus and artificial columns, and a Big-M or two-phase run in exact
// rationals that names its outcome.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_number.h"
#include "exact/exact_summary.h"
#include "model/lp_check.h"
#include "simplex/run_record.h"

namespace orv::exact {

struct ExactOptions {
    Method method = Method::TwoPhase;  // BigM, TwoPhase or Dual
    bool bland = false;                // Bland's rule instead of the largest Cj-Zj
    int pivotLimit = 5000;             // far above any practical run
    // Called before every pivot with the number of pivots made so far; returning false stops the
    // run (a caller's cancel button). The run then ends with the outcome Limit and `cancelled`.
    std::function<bool(int pivots)> progress;
    // A run still going at this time ends with the outcome Limit.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Pivots (column, row; both 1-based, as a record's "k,L") made in place of the rule's own
    // choice, one for each pivot from the first while the list lasts: a practice run goes on from
    // the student's way of breaking a tie. The caller passes only tie-breaks; an entry outside the
    // tableau, in a column whose Cj-Zj is not positive, on an entry that is not positive or, on a
    // tableau that drives an artificial out, off its row or on a zero entry, is ignored and the
    // rule chooses.
    std::vector<std::pair<int, int>> prescribedPivots;
    // The bytes of tableau texts a run keeps as it goes; the tableaux after them are kept as
    // numbers and pivots, their texts made when they are read (the same texts), so that a long
    // run on a large model stays within a bounded memory.
    std::size_t keptTextBytes = std::size_t(8) << 20;
};

// How a user variable is made of standard-form columns.
struct VariableMap {
    int column = 0;     // its (first) column, 0-based
    bool split = false; // a free variable: column minus column + 1
    bool negated = false;
};

// The model read with the numbers as typed, turned into the exact methods' standard form.
struct ExactStandardForm {
    int sense = 1;  // 1 max; -1 min, whose standard form maximises -z
    std::vector<Rational> userCosts;  // the objective as written
    std::vector<VariableMap> map;
    std::vector<std::vector<Rational>> a;  // rows x columns
    std::vector<Rational> b;
    std::vector<Rational> c;               // the maximised objective's costs, artificials 0
    std::vector<RunRecord::ColumnKind> kinds;
    std::vector<int> partner;              // the other half of a split free variable, or -1
    std::vector<int> flip;                 // -1 where a row was negated for its right side
    std::vector<std::string> relations;    // after the right side was made non-negative
    std::vector<int> startBasis;           // slack or artificial column of each row
    int firstArtificial = 0;
};

struct ExactResult {
    bool rejected = false;   // the checker refused the model and has shown its message
    bool cancelled = false;  // `progress` asked the run to stop
    std::optional<CheckFailure> failure;
    RunRecord record;
    // What the run ended on, for analyses of the final tableau: the standard form, the basic
    // column (0-based) of each final tableau row, and the form's rows (0-based) the final tableau
    // still holds, one per final row (a redundant row dropped after phase I is not among them).
    // A Big-M run that ended with an artificial basic at zero gives here the optimal basis of the
    // model's own columns that its prices were read from.
    ExactStandardForm form;
    std::vector<int> finalBasis;
    std::vector<int> finalRows;
    // The final tableau itself, when the run could keep all of it that an analysis needs: B⁻¹
    // (finalInverse[r][s], over the final rows), the entries of every column but the artificials
    // (finalColumns[j][r]; an artificial's is empty) and B⁻¹b. All empty when the run kept none,
    // and the analysis rebuilds them from the standard form.
    std::vector<std::vector<Rational>> finalInverse;
    std::vector<std::vector<Rational>> finalColumns;
    std::vector<Rational> finalB;
};

// Checks the model text (messages go to `sink` exactly as in the two-decimal method) and runs the
// chosen exact method on it.
ExactResult solveExact(const std::string& modelText, MessageSink& sink, const ExactOptions& options);

// Goes on by the primal simplex method from a canonical tableau whose b are all >= 0 (re-optimising
// after a change of a cost or an added column). `tableau` holds it as a standard form: a, b and c
// the tableau's, kinds and partner its columns', startBasis its basis (a unit column each) and
// firstArtificial its column count. The record must already end with that tableau; each tableau
// after a pivot is appended and record.outcome set. Returns the final basis and b.
struct ExactContinuation {
    std::vector<int> basis;
    std::vector<Rational> b;
    bool cancelled = false;
};
ExactContinuation continueExactSimplex(const ExactStandardForm& tableau, const ExactOptions& options, RunRecord& record);

}  // namespace orv::exact
