// Implicit enumeration (隐枚举法) for 0-1 models: a first feasible point gives the filtering
// constraint (the objective must reach the best z so far); then every 0-1 point, in binary order
// over the variables reordered by their objective coefficients, is checked against the filter and
// then each constraint in turn, stopping at the first that fails. A point that passes everything
// and beats the filter tightens it. Exact rationals throughout.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"
#include "integer/integer_model.h"
#include "integer/integer_run.h"
#include "simplex/run_record.h"

namespace orv::integer {

using exact::Rational;

// A table wider than this many variables (2^20 rows) is refused: nobody reads such a table.
inline constexpr int kMostEnumeratedVariables = 20;

// The model's numbers as typed, in the user's positions.
struct BinaryData {
    bool maximise = true;
    std::vector<Rational> c;
    std::vector<std::vector<Rational>> a;  // per constraint line
    std::vector<std::string> relations;    // "<=", ">=" or "="
    std::vector<Rational> b;

    int variables() const { return static_cast<int>(c.size()); }
    int constraints() const { return static_cast<int>(a.size()); }
    // A point is a mask over the user's positions: bit p-1 set when x_p = 1.
    Rational z(std::uint32_t mask) const;
    Rational left(int line, std::uint32_t mask) const;  // line from 1
    bool satisfies(int line, std::uint32_t mask) const;
    bool feasible(std::uint32_t mask) const;
    // Whether z beats `bound` strictly (larger for max, smaller for min), or reaches it.
    bool beats(const Rational& z, const Rational& bound) const { return maximise ? z > bound : z < bound; }
    bool reaches(const Rational& z, const Rational& bound) const { return maximise ? z >= bound : z <= bound; }
};

// The numbers of a checked model (every variable of a 0-1 model, read exactly).
BinaryData binaryDataOf(const IntegerModel& model);

// One row of the table.
struct EnumeratedPoint {
    std::uint32_t mask = 0;  // the point, over the user's positions
    // The filter in force when the point was checked: an index into the run's `filters`, -1 while
    // there is none (no feasible point known yet); its cell is then blank.
    int filter = -1;
    // The check that failed: 0 the filter, i the i-th constraint line; -1 when none failed. The
    // checks before it passed and those after it were not made.
    int failedAt = -1;
    bool better = false;  // passed every check and beat the filter: the filter is tightened to its z
};

// The lazy walk through the points. `order` lists the user's positions (from 1) as the table's
// columns; the first is the highest binary digit.
class ImplicitEnumerator {
public:
    ImplicitEnumerator(const BinaryData& data, std::vector<int> order, std::optional<Rational> filter);

    // The next point checked, false after the last. The filter is tightened as it goes.
    bool next(EnumeratedPoint& point);

    const std::vector<Rational>& filters() const { return filters_; }
    std::uint64_t checked() const { return index_; }

private:
    const BinaryData& data_;
    std::vector<int> order_;
    std::vector<Rational> filters_;
    std::uint64_t index_ = 0;
    std::uint64_t count_ = 0;
};

// The table's column order: by objective coefficient, smallest first for max and largest first
// for min, ties in the user's order. Positions from 1.
std::vector<int> enumerationOrder(const BinaryData& data);

// The point with which the table starts: the best feasible one among all zeros and the points
// with one variable 1 (ties: all zeros first, then the lowest position). Empty when none of them
// is feasible.
struct FirstPoint {
    std::vector<std::uint32_t> tried;  // all zeros, then x1 = 1, x2 = 1, ...
    std::vector<int> failedLine;       // per tried point: the first constraint line it breaks, 0 none
    std::optional<std::uint32_t> found;
};
FirstPoint firstFeasiblePoint(const BinaryData& data);

struct EnumerationRun {
    IntegerModel model;
    BinaryData data;
    std::string refusal;  // why the method does not apply, or what stopped the walk; empty when it ran
    IntegerStop stop = IntegerStop::None;  // TimeLimit or Cancelled when the walk was stopped
    std::vector<int> order;
    FirstPoint first;
    std::vector<Rational> filters;  // the filter's values in turn, the first from `first`
    std::vector<EnumeratedPoint> points;
    Outcome outcome = Outcome::Infeasible;  // Optimal or Infeasible (or nothing when refused)
    Rational z;
    std::vector<std::uint32_t> optima;  // every optimal point, in table order
    std::string summary;                // each line ending with CR LF (see readableSummary)
};

// How far a student practising on the table has come (see practice/enumeration_practice.h): the
// rows before `row` are filled in; of row `row` its z once `zShown`, and its first `cells` check
// cells (the filter's first); the rows after it show their point only.
struct TableShown {
    std::size_t row = 0;
    int cells = 0;
    bool zShown = false;
};

// `progress`, when given, is called every few thousand points with the number checked; false
// stops the walk (a caller's cancel button): the run then ends with the outcome Limit.
using EnumerationProgress = std::function<bool(int points)>;
// A run still going at `deadline` stops with the outcome Limit, its refusal saying that the time
// ran out.
using EnumerationDeadline = std::optional<std::chrono::steady_clock::time_point>;
EnumerationRun implicitEnumeration(const IntegerModel& model, const EnumerationProgress& progress = {},
                                   const EnumerationDeadline& deadline = std::nullopt);

// The same run as an integer run (method Enumeration), as the windows keep and page through it:
// its outcome, z, values (the first optimum) and summary, and the table itself.
IntegerRun implicitEnumerationRun(const IntegerModel& model, const EnumerationProgress& progress = {},
                                  const EnumerationDeadline& deadline = std::nullopt);

// x_p of a point, and the point's values ("0"/"1") in the user's order.
inline int bitOf(std::uint32_t mask, int position) { return static_cast<int>((mask >> (position - 1)) & 1U); }
std::vector<std::string> pointValues(std::uint32_t mask, int variables);
// The check cells of a row, the filter first: "pass", "fail", or empty where no check was made.
std::vector<std::string> pointChecks(const EnumeratedPoint& point, int constraints);
// "隐枚举法"; "enumeration".
std::string enumerationWords();
std::string enumerationName();
std::string enumerationOutcomeWords(const EnumerationRun& run);
// The summary with the first optimum's values named and z with its kind (see integer_run.h).
std::string readableSummary(const EnumerationRun& run);
// The objective's terms, "3x1 - 2x2 + 5x3", and the filtering constraint written out:
// "3x1 - 2x2 + 5x3 >= 5".
std::string objectiveText(const EnumerationRun& run);
std::string filterText(const EnumerationRun& run, const Rational& value);

}  // namespace orv::integer
