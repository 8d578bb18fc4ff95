// The dual of a linear model, exact, written in the model language so that it can be opened and
// solved as any model, with the correspondence table that leads from one to the other and the
// complementary slackness of a pair of solutions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_number.h"
#include "model/lp_check.h"

namespace orv::dual {

using exact::Rational;

// How a variable is bounded.
enum class Sign { NonNegative, NonPositive, Free };

// A checked linear model with the numbers as typed.
struct LinearModel {
    int sense = 1;                            // 1 max, -1 min
    std::vector<Rational> costs;              // one per variable
    std::vector<std::vector<Rational>> rows;  // constraint lines x variables
    std::vector<std::string> relations;       // "<=", ">=", "=" as written
    std::vector<Rational> rhs;
    std::vector<Sign> signs;                  // one per variable
};

// The model of a text that the checker accepts (its messages go to `sink`); nothing when it
// rejects the text, `failure` then saying where.
std::optional<LinearModel> readModel(const std::string& text, MessageSink& sink,
                                     std::optional<CheckFailure>* failure = nullptr);

// The dual: one variable per constraint line and one constraint line per variable. A max model's
// "<=" line gives a variable >= 0, ">=" one <= 0, "=" a free one; its variable >= 0 gives a
// ">=" line, <= 0 a "<=" line, a free one "=". A min model's the other way round. The dual of the
// dual is the model itself.
LinearModel dualOf(const LinearModel& model);

// Why a dual cannot be written in the model language, which needs two to 99 variables, each in
// the objective: "" when it can.
std::string dualTextProblem(const LinearModel& model);

// The model in the model language, lines ending with CR LF: objective, "when", the lines, and
// "but" with a sign line per free or non-positive variable. Numbers in exact decimals (the
// model's numbers were typed as decimals, and the dual uses no others).
std::string modelText(const LinearModel& model);

// The model as a page or a text shows it, with the names given ("y", "w"): the objective, one
// line per constraint, and one last line of the variables' signs ("y1, y2 >= 0；y3 <= 0；y4 无约束").
std::vector<std::string> modelLines(const LinearModel& model, const std::string& variable, const std::string& objective);

// The correspondence table for this model: one line per rule used, primal side and dual side.
struct Correspondence {
    std::string primal;
    std::string dual;
};
std::vector<Correspondence> correspondenceTable(const LinearModel& primal);

// Complementary slackness of a primal solution x and a dual solution y, one line per constraint
// line (y_i times the line's slack) and per variable (x_j times the dual line's slack).
struct SlacknessLine {
    std::string what;      // "第1行" or "x2"
    std::string slack;     // the slack of the line: b_i - a_i x, or a_j y - c_j (signed)
    std::string partner;   // y_i or x_j
    std::string product;   // their product, which must be 0 at a pair of optima
    std::string words;     // the line told in words
};
std::vector<SlacknessLine> complementarySlackness(const LinearModel& primal, const std::vector<Rational>& x,
                                                  const std::vector<Rational>& y);

// The dual of a model text: its text, or the reason it cannot be written (a rejected model has
// shown its message; `text` is then empty and `problem` says so).
struct DualText {
    bool rejected = false;
    std::string text;
    std::string problem;
};
DualText dualText(const std::string& modelText, MessageSink& sink);

// "2.5", "-3", "0.125": a rational whose denominator divides a power of ten, in decimals; other
// rationals as fractions ("1/3"), which no dual of a typed model holds.
std::string decimalText(const Rational& value);

}  // namespace orv::dual
