// The numbers of a model text that an exercise's variants draw anew, and the drawing: each number
// keeps its place in the text, its sign (the sign stands outside it), its decimals and its
// magnitude, so that a variant reads like the template with other data. Nothing here knows a kind
// of model: each kind says which of its text's numbers are data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orv::exercises {

// A number of the template's text that a variant replaces: `length` bytes from `at`.
struct DataNumber {
    std::size_t at = 0;
    std::size_t length = 0;
    std::string text;  // as the template writes it ("56", "0.5")
    // A coefficient before a variable: drawn as 1, it is written as the language writes a 1
    // there, not at all ("x2", not "1x2").
    bool coefficient = false;
};

// Sums that a variant keeps in the template's order: the sum of the `left` numbers against the
// sum of the `right` ones (a transportation table's supplies and demands), by indices into the
// numbers.
struct SumOrder {
    std::vector<std::size_t> left;
    std::vector<std::size_t> right;
};

struct DataNumbers {
    std::vector<DataNumber> numbers;
    std::optional<SumOrder> sums;
    // Groups of numbers (by index) that stay in ascending order: PERT's estimates a <= m <= b.
    std::vector<std::vector<std::size_t>> ascending;
};

// The draw of a variant's numbers from a seed: the same seed gives the same numbers on every
// build (the engine's output is fixed by the language; the bounded draw is this file's own, not
// a library distribution, whose results differ between libraries).
class NumberDraw {
public:
    explicit NumberDraw(std::uint64_t seed) : engine_(seed) {}
    // A whole number from `low` to `high`, both included.
    long long between(long long low, long long high);

private:
    std::mt19937_64 engine_;
};

// The numbers of a model text in the linear language (linear, integer and goal models): every
// coefficient written before an x and every constant of the objective's right side and of the
// constraint lines. An implicit coefficient (x1, -x2) stays as it is, and so do a zero, the
// deviation variables' coefficients, the priority factors and their weights (`goal`), the
// sign lines and the int and bin sections. A number written with an exponent stays too.
DataNumbers linearLanguageNumbers(const std::string& text, bool goal);

// The numbers of a table (an assignment matrix, a transportation table): every number after the
// line of min or max, "M" left as it is. With `supplies`, the numbers after a "|" are the
// supplies and the last line's the demands, whose sums keep their order.
DataNumbers tableNumbers(const std::string& text, bool supplies);

// The numbers of a project's activities: each activity's duration, or PERT's three estimates
// (which keep their order), after its name; the first line (cpm or pert, and its date), the
// events of the arc form and the predecessors stay.
DataNumbers projectNumbers(const std::string& text);

// The numbers of a dynamic-programming problem that are no state or decision: a route's arc
// lengths, an allocation's returns (each activity's rising with its units, as typed), a
// knapsack's values, a production plan's set-up, unit and holding costs (one or one a period). The problem line, the
// weights, counts, demands, capacities and stocks stay, so that every stage keeps its table.
DataNumbers dpNumbers(const std::string& text);

// The numbers of a network's edges and arcs: lengths, capacities, unit costs (a maximum flow's
// initial flows stay, which conservation binds). The problem line, its flow value and the
// placements stay; a negative length stays too, as it decides whether there is a negative cycle.
DataNumbers networkNumbers(const std::string& text);

// A number of the same magnitude as `text`: as many digits before and after the point (a lone
// digit from 1 to 9), never zero; a zero stays zero.
std::string drawnLike(const std::string& text, NumberDraw& draw);

// The numbers drawn anew for one variant, or nothing when the sums could not keep their order
// (a transportation table's demands that would have to leave their magnitude to balance).
std::optional<std::vector<std::string>> drawNumbers(const DataNumbers& numbers, NumberDraw& draw);

// The text with each number replaced by its new text, in order.
std::string textWith(const std::string& text, const DataNumbers& numbers, const std::vector<std::string>& texts);

}  // namespace orv::exercises
