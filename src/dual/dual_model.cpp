/*
 * Reads a model text into exact rationals, forms its dual and writes models as text. The main path
 * is dualText: readModel converts the checker's result, dualTextProblem decides whether the dual
 * can be written, dualOf builds it and modelText writes it. The line, table and slackness
 * functions start from a LinearModel and only produce words for display. The sign rules sit in
 * relationOf and signOf, used both for the dual and for the table, so the two agree. Rows are
 * indexed by variable, so a model needs one coefficient per variable in every row, as readModel
 * ensures.
 */
#include "dual/dual_model.h"

#include <cstddef>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"

namespace orv::dual {
namespace {

// The message in dualTextProblem spells this limit out as 99, so the two must change together.
constexpr int kLargestIndex = 99;  // the model language's largest variable number
constexpr const char* kLineEnd = "\r\n";

// The index must not be negative: the cast would turn it into a huge position.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

std::string number(long long i) { return integerText(i); }

// "2x1 - x2 + 0.5x3": the terms of a row; zero terms left out unless `keepZeros` (the objective
// names every variable). A row of zeros keeps its first term, as "0x1".
std::string sumText(const std::vector<Rational>& coefficients, const std::string& name, bool keepZeros) {
    std::string text;
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
        const Rational& c = coefficients[j];
        if (sgn(c) == 0 && !keepZeros) continue;
        const bool negative = sgn(c) < 0;
        const Rational magnitude = negative ? Rational(-c) : c;
        // A magnitude of 1 is left unwritten, giving "x2" and not "1x2"; the sign is handled
        // separately below.
        const std::string digits = magnitude == 1 ? std::string() : decimalText(magnitude);
        // An empty text, not j == 0, marks the first term, because leading zero terms may have
        // been skipped. Only that first term has its minus without blanks, and it has no plus.
        if (text.empty()) text += negative ? "-" : "";
        else text += negative ? " - " : " + ";
        text += digits + name + number(static_cast<long long>(j) + 1);
    }
    if (text.empty() && !coefficients.empty()) text = "0" + name + "1";
    return text;
}

// Gives the relation of the dual line that belongs to a primal variable; `sense` is the primal's.
// With sense 1 and a non-negative variable both sides of the comparison are true, giving ">=";
// with sense -1 they differ, giving "<=".
std::string relationOf(int sense, Sign sign) {
    if (sign == Sign::Free) return "=";
    const bool nonNegative = sign == Sign::NonNegative;
    return (sense > 0) == nonNegative ? ">=" : "<=";
}

// Gives the sign of the dual variable that belongs to a primal line, again with the primal's
// sense: max with "<=" is non-negative, min with "<=" non-positive. A text other than "=" and "<="
// is taken as ">=", so relations must be spelled exactly.
Sign signOf(int sense, const std::string& relation) {
    if (relation == "=") return Sign::Free;
    return (sense > 0) == (relation == "<=") ? Sign::NonNegative : Sign::NonPositive;
}

// The words begin with a blank so that callers can append them straight to a list of names.
std::string signWords(Sign sign) {
    switch (sign) {
        case Sign::NonNegative: return " >= 0";
        case Sign::NonPositive: return " <= 0";
        case Sign::Free: return " 无约束";
    }
    return {};
}

std::string senseWord(int sense) { return sense > 0 ? "max" : "min"; }

// Indices count from 0 and names from 1: {0, 2} with "y" gives "y1、y3".
std::string joinNames(const std::vector<int>& indices, const std::string& name) {
    std::string text;
    for (const int i : indices) text += (text.empty() ? "" : "、") + name + number(i + 1);
    return text;
}

std::string joinRows(const std::vector<int>& indices) {
    std::string text;
    for (const int i : indices) text += (text.empty() ? "" : "、") + number(i + 1);
    return text;
}

// Stops at the shorter list, so values missing from either one count as zero.
Rational dot(const std::vector<Rational>& a, const std::vector<Rational>& x) {
    Rational sum = 0;
    for (std::size_t j = 0; j < a.size() && j < x.size(); ++j) sum += a[j] * x[j];
    return sum;
}

}  // namespace

// A fraction in lowest terms has a finite decimal form exactly when its denominator has no prime
// factors but 2 and 5. So 3/8 gives three twos, three places, scaled 3000 / 8 = 375, and the text
// "0.375".
std::string decimalText(const Rational& value) {
    mpz_class den = value.get_den();
    int twos = 0;
    int fives = 0;
    while (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
        den /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++fives;
    }
    // Another prime factor is left over, as with 1/3 or 1/6, so no number of places would be
    // exact.
    if (den != 1) return exact::fractionText(value);
    // A power of ten holds as many twos as fives, so the larger count decides: 1/20 has two twos
    // and one five and needs two places.
    const int places = std::max(twos, fives);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    // The multiplication comes first, and the denominator divides the scale, so this integer
    // division leaves no remainder.
    const mpz_class scaled = value.get_num() * scale / value.get_den();
    const bool negative = sgn(scaled) < 0;
    // The sign is taken off first, since the padding below counts digits only.
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (places > 0) {
        // Pads until one digit stands before the point: for 1/20, "5" with two places becomes
        // "005", then "0.05".
        if (digits.size() <= at(places)) digits.insert(0, at(places) - digits.size() + 1, '0');
        digits.insert(digits.size() - at(places), ".");
    }
    return (negative ? "-" : "") + digits;
}

// Runs the checker and rebuilds the model from two of its results: the "/"-separated output
// supplies the counts, relations, right-hand sides and signs, while the typed coefficients supply
// the exact numbers.
std::optional<LinearModel> readModel(const std::string& text, MessageSink& sink, std::optional<CheckFailure>* failure) {
    Class_LP_Check checker(sink);
    checker.setString_in(text);
    checker.check();
    // Copied before the early return, so that a caller who passed a pointer receives it for a
    // rejected text too.
    if (failure) *failure = checker.failure();
    if (checker.String_out().empty()) return std::nullopt;
    // Piece 0 is the sense; pieces 2, 3 and 4 count the variables, constraint lines and sign
    // lines. The constraint lines start at piece 6 and the sign lines follow directly after them.
    const auto pieces = splitKeepEmpty(checker.String_out(), "/");
    const auto& typed = checker.typedCoefficients();
    const int n = toInt16(leadingNumber(pieceOrEmpty(pieces, 2)));
    const int m = toInt16(leadingNumber(pieceOrEmpty(pieces, 3)));
    const int signRows = toInt16(leadingNumber(pieceOrEmpty(pieces, 4)));
    // Row 0 holds the objective and row i + 1 constraint i. A missing coefficient reads as zero,
    // so each row gets exactly n entries, which dualOf relies on.
    const auto typedAt = [&](std::size_t row, int j) -> Rational {
        if (row >= typed.size() || at(j) >= typed[row].size()) return 0;
        return exact::coefficientValue(typed[row][at(j)]);
    };

    LinearModel model;
    model.sense = pieceOrEmpty(pieces, 0) == "min" ? -1 : 1;
    for (int j = 0; j < n; ++j) model.costs.push_back(typedAt(0, j));
    for (int i = 0; i < m; ++i) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, 6 + at(i)), ",");
        std::vector<Rational> row;
        for (int j = 0; j < n; ++j) row.push_back(typedAt(at(i) + 1, j));
        model.rows.push_back(std::move(row));
        // The first n fields belong to the coefficients, already taken from the typed numbers; the
        // relation and the right-hand side come after them.
        model.relations.emplace_back(pieceOrEmpty(fields, at(n)));
        model.rhs.push_back(exact::decimalValue(pieceOrEmpty(fields, at(n) + 1)));
    }
    // Variables without a sign line keep this default.
    model.signs.assign(at(n), Sign::NonNegative);
    for (int s = 0; s < signRows; ++s) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, 6 + at(m) + at(s)), ",");
        const int k = toInt16(leadingNumber(pieceOrEmpty(fields, 0)));
        // The variable number comes from text and is used as an index below, so one outside 1 to n
        // is skipped.
        if (k < 1 || k > n) continue;
        const auto relation = pieceOrEmpty(fields, 1);
        model.signs[at(k - 1)] = (relation == "<" || relation == "<=") ? Sign::NonPositive : Sign::Free;
    }
    return model;
}

// Swaps costs with right-hand sides and turns columns into rows. Max 3x1 + 5x2 with x1 <= 4 and
// 3x1 + 2x2 <= 18 becomes min 4y1 + 18y2 with y1 + 3y2 >= 3 and 2y2 >= 5, both y non-negative.
LinearModel dualOf(const LinearModel& model) {
    LinearModel dual;
    dual.sense = -model.sense;
    dual.costs = model.rhs;
    const std::size_t n = model.costs.size();
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<Rational> row;
        for (const auto& primalRow : model.rows) row.push_back(primalRow[j]);
        dual.rows.push_back(std::move(row));
        // Both sign rules take the sense of the model given, not the reversed one stored in the
        // dual; passing dual.sense would flip every inequality.
        dual.relations.push_back(relationOf(model.sense, model.signs[j]));
        dual.rhs.push_back(model.costs[j]);
    }
    for (const auto& relation : model.relations) dual.signs.push_back(signOf(model.sense, relation));
    return dual;
}

// The constraint lines of the given model are counted because each becomes a dual variable.
// Callers pass the primal, not the dual.
std::string dualTextProblem(const LinearModel& model) {
    const std::size_t m = model.rows.size();
    if (m == 0) return "原问题没有约束条件，对偶问题没有变量，写不出对偶问题";
    if (m == 1) {
        return "原问题只有1个约束条件，对偶问题只有1个变量；模型写法要求目标函数中至少有2个变量，对偶问题无法写成模型文本";
    }
    if (m > static_cast<std::size_t>(kLargestIndex)) {
        return "原问题有" + number(static_cast<long long>(m)) + "个约束条件，对偶问题的变量超过了模型写法允许的99个";
    }
    return {};
}

std::string modelText(const LinearModel& model) {
    // Zero terms are kept in the objective, so a variable with cost 0 still appears there, as
    // "0x2".
    std::string text = senseWord(model.sense) + " z = " + sumText(model.costs, "x", true) + kLineEnd;
    text += "when";
    text += kLineEnd;
    for (std::size_t i = 0; i < model.rows.size(); ++i) {
        text += sumText(model.rows[i], "x", false) + " " + model.relations[i] + " " + decimalText(model.rhs[i]) + kLineEnd;
    }
    // Sign lines are gathered first, because "but" is written only when there is at least one.
    std::string signs;
    for (std::size_t j = 0; j < model.signs.size(); ++j) {
        // Non-negative is what readModel assumes without a sign line, so nothing is written for
        // it. A free variable is written as its bare name, a non-positive one with "<= 0".
        if (model.signs[j] == Sign::NonNegative) continue;
        signs += "x" + number(static_cast<long long>(j) + 1) + (model.signs[j] == Sign::NonPositive ? " <= 0" : "") + kLineEnd;
    }
    if (!signs.empty()) text += std::string("but") + kLineEnd + signs;
    return text;
}

std::vector<std::string> modelLines(const LinearModel& model, const std::string& variable, const std::string& objective) {
    // Unlike modelText, zero terms are dropped from the objective here, since these lines are for
    // display.
    std::vector<std::string> lines{senseWord(model.sense) + " " + objective + " = " + sumText(model.costs, variable, false)};
    for (std::size_t i = 0; i < model.rows.size(); ++i) {
        lines.push_back(sumText(model.rows[i], variable, false) + " " + model.relations[i] + " " + decimalText(model.rhs[i]));
    }
    std::string signs;
    // Variables are grouped by kind, not listed in index order: with y2 free and y1 and y3
    // non-negative, the line reads "y1, y3 >= 0；y2 无约束".
    for (const Sign kind : {Sign::NonNegative, Sign::NonPositive, Sign::Free}) {
        std::vector<int> which;
        for (std::size_t j = 0; j < model.signs.size(); ++j) {
            if (model.signs[j] == kind) which.push_back(static_cast<int>(j));
        }
        if (which.empty()) continue;
        std::string names;
        for (const int j : which) names += (names.empty() ? "" : ", ") + variable + number(j + 1);
        signs += (signs.empty() ? "" : "；") + names + signWords(kind);
    }
    if (!signs.empty()) lines.push_back(signs);
    return lines;
}

// The first six entries are there for any model; after them come only the relations and variable
// signs that occur in this one.
std::vector<Correspondence> correspondenceTable(const LinearModel& primal) {
    const int sense = primal.sense;
    const std::size_t m = primal.rows.size();
    const std::size_t n = primal.costs.size();
    std::vector<Correspondence> table{
        {"目标函数 " + senseWord(sense) + " z", "目标函数 " + senseWord(-sense) + " w"},
        {"约束条件 " + number(static_cast<long long>(m)) + " 个", "变量 " + number(static_cast<long long>(m)) + " 个（y1…y" + number(static_cast<long long>(m)) + "）"},
        {"变量 " + number(static_cast<long long>(n)) + " 个（x1…x" + number(static_cast<long long>(n)) + "）", "约束条件 " + number(static_cast<long long>(n)) + " 个"},
        {"约束条件的右端项 b", "目标函数的系数"},
        {"目标函数的系数 c", "约束条件的右端项"},
        {"约束系数矩阵 A", "约束系数矩阵 Aᵀ（A的转置）"},
    };
    for (const char* relation : {"<=", ">=", "="}) {
        std::vector<int> rows;
        for (std::size_t i = 0; i < m; ++i) {
            if (primal.relations[i] == relation) rows.push_back(static_cast<int>(i));
        }
        if (rows.empty()) continue;
        table.push_back({"第" + joinRows(rows) + "行为“" + relation + "”", joinNames(rows, "y") + signWords(signOf(sense, relation))});
    }
    for (const Sign kind : {Sign::NonNegative, Sign::NonPositive, Sign::Free}) {
        std::vector<int> variables;
        for (std::size_t j = 0; j < n; ++j) {
            if (primal.signs[j] == kind) variables.push_back(static_cast<int>(j));
        }
        if (variables.empty()) continue;
        // The variable's number is also the number of its dual line: a free x2 pairs with
        // "第2个约束为“=”".
        table.push_back({joinNames(variables, "x") + signWords(kind),
                         "第" + joinRows(variables) + "个约束为“" + relationOf(sense, kind) + "”"});
    }
    return table;
}

// Expects x and y to be optimal solutions of the primal and its dual. The products are reported as
// computed, not tested for zero, and lines or variables beyond the end of y or x are left out.
std::vector<SlacknessLine> complementarySlackness(const LinearModel& primal, const std::vector<Rational>& x,
                                                  const std::vector<Rational>& y) {
    std::vector<SlacknessLine> lines;
    const auto fraction = [](const Rational& v) { return exact::fractionText(v); };
    for (std::size_t i = 0; i < primal.rows.size() && i < y.size(); ++i) {
        SlacknessLine line;
        // The slack is signed: a "<=" line with room left gives a positive value, a ">=" line that
        // is exceeded a negative one. With x = (2, 6), x1 <= 4 leaves 2 and 3x1 + 2x2 <= 18 leaves
        // 0.
        const Rational slack = primal.rhs[i] - dot(primal.rows[i], x);
        const Rational product = y[i] * slack;
        const std::string yName = "y" + number(static_cast<long long>(i) + 1);
        line.what = "第" + number(static_cast<long long>(i) + 1) + "行";
        line.slack = fraction(slack);
        line.partner = fraction(y[i]);
        line.product = fraction(product);
        // The slack is looked at first, then the dual value, so the last case is the one where
        // both are zero. The comparisons are exact because the numbers are rational.
        if (sgn(slack) != 0) {
            line.words = line.what + "不取等号（b − ax = " + line.slack + "），所以" + yName + " = " + line.partner;
        } else if (sgn(y[i]) != 0) {
            line.words = yName + " = " + line.partner + " ≠ 0，所以" + line.what + "取等号（b − ax = 0）";
        } else {
            line.words = line.what + "取等号，" + yName + "也为0";
        }
        line.words += "：" + yName + "·(b − ax) = " + line.product;
        lines.push_back(std::move(line));
    }
    for (std::size_t j = 0; j < primal.costs.size() && j < x.size(); ++j) {
        SlacknessLine line;
        Rational column = 0;
        // Column j of the rows times y is the left side of dual line j.
        for (std::size_t i = 0; i < primal.rows.size() && i < y.size(); ++i) column += primal.rows[i][j] * y[i];
        // The order is reversed from the first loop: left side minus cost, so that the ">=" dual
        // lines of a max model have a slack of at least 0 when y meets them.
        const Rational slack = column - primal.costs[j];
        const Rational product = x[j] * slack;
        const std::string xName = "x" + number(static_cast<long long>(j) + 1);
        const std::string dualLine = "对偶第" + number(static_cast<long long>(j) + 1) + "个约束";
        line.what = xName;
        line.slack = fraction(slack);
        line.partner = fraction(x[j]);
        line.product = fraction(product);
        if (sgn(slack) != 0) {
            line.words = dualLine + "不取等号（aᵀy − c = " + line.slack + "），所以" + xName + " = " + line.partner;
        } else if (sgn(x[j]) != 0) {
            line.words = xName + " = " + line.partner + " ≠ 0，所以" + dualLine + "取等号（aᵀy − c = 0）";
        } else {
            line.words = dualLine + "取等号，" + xName + "也为0";
        }
        line.words += "：" + xName + "·(aᵀy − c) = " + line.product;
        lines.push_back(std::move(line));
    }
    return lines;
}

DualText dualText(const std::string& modelText_, MessageSink& sink) {
    DualText out;
    const auto model = readModel(modelText_, sink);
    if (!model) {
        // Set only when the checker refused the text. A valid model whose dual cannot be written
        // leaves it false and fills `problem` alone, so callers can tell the two apart.
        out.rejected = true;
        out.problem = "模型有错误，写不出对偶问题";
        return out;
    }
    out.problem = dualTextProblem(*model);
    // The text is written only when no problem was found, so exactly one of `text` and `problem`
    // is filled.
    if (out.problem.empty()) out.text = modelText(dualOf(*model));
    return out;
}

}  // namespace orv::dual
