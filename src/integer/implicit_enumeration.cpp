/*
 * Solves a small 0-1 model by writing out the table of all its points and reading the optima from
 * it. implicitEnumeration drives the rest: refusal test, exact numbers, column order, a first
 * feasible point whose z seeds the filter, the walk, then a second pass over the stored points
 * that collects the optima. Points travel as bit masks over the user's positions; the order
 * decides only which row a mask lands in, so coefficients and printed values need no reordering.
 * The summary is built last on every way out, because it reads the outcome, refusal, points and
 * optima.
 */
#include "integer/implicit_enumeration.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "common/numbers.h"
#include "common/text.h"
#include "model/lp_check.h"

namespace orv::integer {
namespace {

constexpr const char* kLineEnd = "\r\n";

// The point of the table's row `index`: the first column of `order` is the highest digit.
std::uint32_t maskOfIndex(std::uint64_t index, const std::vector<int>& order) {
    std::uint32_t mask = 0;
    const std::size_t n = order.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Digit k, counted from the highest, belongs to variable order[k]. With order {3,1,2},
        // index 5 (binary 101) sets x3 and x2, giving mask 4 + 2 = 6.
        if ((index >> (n - 1 - k)) & 1U) mask |= 1U << (order[k] - 1);
    }
    return mask;
}

// Zero terms are skipped, a coefficient of 1 is not written, and after the first term the sign
// becomes the separator: {3,-2,0,1} over x1..x4 gives "3x1 - 2x2 + x4". Needs a name for each
// nonzero coefficient.
std::string linearText(const std::vector<Rational>& c, const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t j = 0; j < c.size(); ++j) {
        if (sgn(c[j]) == 0) continue;
        const Rational magnitude = abs(c[j]);
        const std::string number = magnitude == 1 ? std::string() : exact::fractionText(magnitude);
        if (text.empty()) text = (sgn(c[j]) < 0 ? "-" : "") + number + names[j];
        else text += (sgn(c[j]) < 0 ? " - " : " + ") + number + names[j];
    }
    return text.empty() ? "0" : text;
}

std::string refusalOf(const IntegerModel& model) {
    if (!model.binaryOnly() || !model.pureInteger()) {
        return "隐枚举法只解0-1规划：每个变量都要列在bin段中";
    }
    // The limit also keeps the shifts in range: at most 20 bits of a 32-bit mask are used, and the
    // table holds at most 1,048,576 rows.
    if (model.variables > kMostEnumeratedVariables) {
        return "变量有" + integerText(model.variables) + "个，多于" + integerText(kMostEnumeratedVariables) +
               "个：隐枚举法的表格太长，请用分支定界法";
    }
    return {};
}

std::string summaryOf(const EnumerationRun& run) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label;
        text += value;
        text += kLineEnd;
    };
    const IntegerModel& model = run.model;
    // Guards every use of optima.front() below. A run gets the outcome Optimal only when a filter
    // exists, and then at least one point has the final z.
    const bool optimum = run.outcome == Outcome::Optimal && run.refusal.empty();
    line("问题性质：", model.checked.substr(0, 3));
    line("变量个数：", integerText(model.variables));
    line("约束方程个数：", integerText(model.constraints));
    line("求解方法：", enumerationWords());
    line("检验点数：", integerText(static_cast<long long>(run.points.size())));
    line("变量值：  ", optimum ? terminated(pointValues(run.optima.front(), model.variables), ",") : std::string());
    line("目标函数值：", optimum ? exact::fractionText(run.z) : "没找到最优解");
    if (optimum && run.optima.size() > 1) {
        std::string others;
        for (std::size_t k = 1; k < run.optima.size(); ++k) {
            others += "(" + terminated(pointValues(run.optima[k], model.variables), ",");
            // Relies on the joined values ending with a comma, which the bracket replaces:
            // "(1,0,1," becomes "(1,0,1)". Further points follow without a separator.
            others.back() = ')';
        }
        line("其他最优解：", others);
    }
    line("解的情况：", enumerationOutcomeWords(run));
    return text;
}

}  // namespace

// Bit j of the mask selects c[j]: with c = {3,-2,5}, mask 5 (binary 101) gives 3 + 5 = 8.
Rational BinaryData::z(std::uint32_t mask) const {
    Rational sum = 0;
    for (std::size_t j = 0; j < c.size(); ++j) {
        if ((mask >> j) & 1U) sum += c[j];
    }
    return sum;
}

Rational BinaryData::left(int line, std::uint32_t mask) const {
    const auto& row = a[static_cast<std::size_t>(line - 1)];
    Rational sum = 0;
    for (std::size_t j = 0; j < row.size(); ++j) {
        if ((mask >> j) & 1U) sum += row[j];
    }
    return sum;
}

bool BinaryData::satisfies(int line, std::uint32_t mask) const {
    const Rational lhs = left(line, mask);
    const Rational& rhs = b[static_cast<std::size_t>(line - 1)];
    const std::string& relation = relations[static_cast<std::size_t>(line - 1)];
    if (relation == "<=") return lhs <= rhs;
    if (relation == ">=") return lhs >= rhs;
    // Any relation other than the two above is taken as an equality. The comparison is exact, so
    // no tolerance is needed.
    return lhs == rhs;
}

bool BinaryData::feasible(std::uint32_t mask) const {
    for (int i = 1; i <= constraints(); ++i) {
        if (!satisfies(i, mask)) return false;
    }
    return true;
}

// Draws on two sources that must describe the same rows: the checker's typed numbers for the
// coefficients (row 0 the objective, row i + 1 constraint i), and the slash-separated checked text
// for the relations, the right sides and the number of constraints.
BinaryData binaryDataOf(const IntegerModel& model) {
    // The relaxation was accepted when the model was checked; read again, its typed numbers give
    // the exact coefficients.
    SilentMessageSink silent;
    Class_LP_Check checker(silent);
    checker.setLeastLines(kLeastRelaxationLines);
    checker.setString_in(model.relaxationText);
    checker.check();
    const auto& typed = checker.typedCoefficients();
    const auto pieces = splitKeepEmpty(model.checked, "/");
    const int n = model.variables;
    const int m = toInt16(leadingNumber(pieceOrEmpty(pieces, 3)));
    BinaryData data;
    data.maximise = model.maximise;
    const auto typedAt = [&](std::size_t row, int j) -> Rational {
        // A coefficient absent from the typed rows counts as 0, so a short or missing row is never
        // read past its end.
        if (row >= typed.size() || static_cast<std::size_t>(j) >= typed[row].size()) return 0;
        return exact::coefficientValue(typed[row][static_cast<std::size_t>(j)]);
    };
    for (int j = 0; j < n; ++j) data.c.push_back(typedAt(0, j));
    for (int i = 0; i < m; ++i) {
        // Piece 6 + i describes constraint i, counted from 0. With n = 3, field 3 is its relation
        // and field 4 its right side.
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, 6 + static_cast<std::size_t>(i)), ",");
        std::vector<Rational> row;
        for (int j = 0; j < n; ++j) row.push_back(typedAt(static_cast<std::size_t>(i) + 1, j));
        data.a.push_back(std::move(row));
        data.relations.emplace_back(pieceOrEmpty(fields, static_cast<std::size_t>(n)));
        data.b.push_back(exact::decimalValue(pieceOrEmpty(fields, static_cast<std::size_t>(n) + 1)));
    }
    return data;
}

// The last columns are the lowest digits and change fastest, so the coefficients that help z most
// are switched on in the earliest rows, and the filter tends to tighten soon. For max with c =
// {3,-2,5} the order is {2,1,3}: row 1 sets x3 (z = 5) and row 3 sets x1 and x3 (z = 8). The sort
// must be stable to keep ties in the user's order.
std::vector<int> enumerationOrder(const BinaryData& data) {
    std::vector<int> order(static_cast<std::size_t>(data.variables()));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&data](int p, int q) {
        const Rational& cp = data.c[static_cast<std::size_t>(p - 1)];
        const Rational& cq = data.c[static_cast<std::size_t>(q - 1)];
        return data.maximise ? cp < cq : cp > cq;
    });
    return order;
}

FirstPoint firstFeasiblePoint(const BinaryData& data) {
    FirstPoint first;
    std::optional<Rational> best;
    for (int p = 0; p <= data.variables(); ++p) {
        const std::uint32_t mask = p == 0 ? 0U : 1U << (p - 1);
        first.tried.push_back(mask);
        // Constraint lines count from 1, which leaves 0 free to mean that none is broken; it also
        // ends the loop at the first failure. The result is stored before infeasible points are
        // skipped, so failedLine stays parallel to tried.
        int broken = 0;
        for (int i = 1; i <= data.constraints() && broken == 0; ++i) {
            if (!data.satisfies(i, mask)) broken = i;
        }
        first.failedLine.push_back(broken);
        if (broken != 0) continue;
        const Rational z = data.z(mask);
        // The strict comparison leaves ties with the point tried earlier.
        if (!best || data.beats(z, *best)) {
            best = z;
            first.found = mask;
        }
    }
    return first;
}

// count_ reads the member order_, not the moved-from parameter, so order_ must stay declared
// before count_. The data is held by reference and must outlive the walk.
ImplicitEnumerator::ImplicitEnumerator(const BinaryData& data, std::vector<int> order, std::optional<Rational> filter)
    : data_(data), order_(std::move(order)), count_(std::uint64_t{1} << order_.size()) {
    if (filter) filters_.push_back(*filter);
}

// Returns true for failing points too, since each is a row of the table; false means only that the
// rows are used up.
bool ImplicitEnumerator::next(EnumeratedPoint& point) {
    if (index_ >= count_) return false;
    // The caller may pass the same object each time; without the reset, better or failedAt from
    // the previous row would linger.
    point = EnumeratedPoint{};
    point.mask = maskOfIndex(index_++, order_);
    // Taken before any tightening, so a row that improves the filter still refers to the one it
    // was checked against. With no filters yet, 0 - 1 gives the -1 that means none.
    point.filter = static_cast<int>(filters_.size()) - 1;
    const Rational z = data_.z(point.mask);
    // Equality passes here. Were ties rejected, other points with the optimal z would fail at the
    // filter and be missing from the optima.
    if (point.filter >= 0 && !data_.reaches(z, filters_.back())) {
        point.failedAt = 0;
        return true;
    }
    for (int i = 1; i <= data_.constraints(); ++i) {
        if (!data_.satisfies(i, point.mask)) {
            point.failedAt = i;
            return true;
        }
    }
    // With no filter yet, the first point to pass sets it. This happens when neither all zeros nor
    // a single 1 is feasible, as with x1 + x2 >= 2. A point that only ties adds nothing, so each
    // filter is strictly better than the one before.
    if (point.filter < 0 || data_.beats(z, filters_.back())) {
        point.better = true;
        filters_.push_back(z);
    }
    return true;
}

EnumerationRun implicitEnumeration(const IntegerModel& model, const EnumerationProgress& progress,
                                   const EnumerationDeadline& deadline) {
    EnumerationRun run;
    run.model = model;
    run.refusal = refusalOf(model);
    if (!run.refusal.empty()) {
        run.outcome = Outcome::Error;
        run.summary = summaryOf(run);
        return run;
    }
    run.data = binaryDataOf(model);
    run.order = enumerationOrder(run.data);
    run.first = firstFeasiblePoint(run.data);
    std::optional<Rational> filter;
    if (run.first.found) filter = run.data.z(*run.first.found);
    ImplicitEnumerator walk(run.data, run.order, filter);
    run.points.reserve(std::size_t{1} << run.order.size());
    EnumeratedPoint point;
    constexpr std::uint64_t kPointsBetweenCalls = 4096;
    while (walk.next(point)) {
        run.points.push_back(point);
        // Cancelling and the deadline are looked at only every 4096 points. With 11 variables
        // (2048 points) neither is ever consulted; with 12 the only look comes after the last
        // point, and can still end the run with Limit.
        if (walk.checked() % kPointsBetweenCalls != 0) continue;
        const bool cancelled = progress && !progress(static_cast<int>(walk.checked()));
        if (cancelled || (deadline && std::chrono::steady_clock::now() >= *deadline)) {
            // A stopped run keeps the points checked so far, but its filters, z and optima stay
            // unfilled, even if a feasible point was known.
            run.outcome = Outcome::Limit;
            run.refusal = cancelled ? "计算已取消" : "计算时间达到上限";
            run.stop = cancelled ? IntegerStop::Cancelled : IntegerStop::TimeLimit;
            run.summary = summaryOf(run);
            return run;
        }
    }
    run.filters = walk.filters();
    // No filter means no point passed, and the outcome keeps its default, Infeasible. Otherwise
    // the last filter is the best z of all.
    if (!run.filters.empty()) {
        run.outcome = Outcome::Optimal;
        run.z = run.filters.back();
        // Every point that passed all checks reached the filter of its time, and no filter ever
        // exceeded the optimum: those with the final z are the optima.
        for (const auto& p : run.points) {
            if (p.failedAt < 0 && run.data.z(p.mask) == run.z) run.optima.push_back(p.mask);
        }
    }
    run.summary = summaryOf(run);
    return run;
}

IntegerRun implicitEnumerationRun(const IntegerModel& model, const EnumerationProgress& progress,
                                  const EnumerationDeadline& deadline) {
    auto table = std::make_shared<EnumerationRun>(implicitEnumeration(model, progress, deadline));
    IntegerRun run;
    run.method = IntegerMethod::Enumeration;
    run.model = model;
    run.refusal = table->refusal;
    // The stop is tested first because a stopped walk also fills in refusal; tested the other way
    // round, a cancelled run would come out as Error.
    run.outcome = table->stop != IntegerStop::None ? Outcome::Limit : table->refusal.empty() ? table->outcome : Outcome::Error;
    run.stop = table->stop;
    if (run.outcome == Outcome::Optimal) {
        run.z = exact::fractionText(table->z);
        run.values = pointValues(table->optima.front(), model.variables);
    }
    run.summary = table->summary;
    // The move comes last because it empties table, which the lines above still read.
    run.enumeration = std::move(table);
    return run;
}

std::vector<std::string> pointValues(std::uint32_t mask, int variables) {
    std::vector<std::string> values;
    for (int p = 1; p <= variables; ++p) values.push_back(bitOf(mask, p) ? "1" : "0");
    return values;
}

std::vector<std::string> pointChecks(const EnumeratedPoint& point, int constraints) {
    std::vector<std::string> cells(static_cast<std::size_t>(constraints) + 1);
    const int last = point.failedAt < 0 ? constraints : point.failedAt;
    // Marks everything up to the failing check as passed, then the next line overwrites that one.
    // With 3 constraints, no filter and failedAt 2, the cells are blank, pass, fail, blank.
    for (int k = point.filter < 0 ? 1 : 0; k <= last; ++k) cells[static_cast<std::size_t>(k)] = "pass";
    if (point.failedAt >= 0) cells[static_cast<std::size_t>(point.failedAt)] = "fail";
    return cells;
}

std::string enumerationWords() { return "隐枚举法"; }
std::string enumerationName() { return "enumeration"; }

std::string enumerationOutcomeWords(const EnumerationRun& run) {
    // Refused and stopped runs both carry their reason here, so it must come before the outcome is
    // read: below, anything but Optimal is worded as infeasible.
    if (!run.refusal.empty()) return run.refusal;
    if (run.outcome != Outcome::Optimal) return "无可行解（没有满足全部约束的0-1点）";
    return run.optima.size() > 1 ? "整数最优解（" + integerText(static_cast<long long>(run.optima.size())) + "个最优点）"
                                 : "整数最优解";
}

std::string readableSummary(const EnumerationRun& run) {
    const bool optimum = run.outcome == Outcome::Optimal && run.refusal.empty() && !run.optima.empty();
    return readableSummary(run.summary, run.model,
                           optimum ? pointValues(run.optima.front(), run.model.variables) : std::vector<std::string>{},
                           exact::fractionText(run.z));
}

// A refused run never had its data read, so its objective comes out as "0".
std::string objectiveText(const EnumerationRun& run) { return linearText(run.data.c, run.model.names); }

std::string filterText(const EnumerationRun& run, const Rational& value) {
    // The relation is not strict, in line with reaches: points equal to the best z stay in play.
    return objectiveText(run) + (run.data.maximise ? " >= " : " <= ") + exact::fractionText(value);
}

}  // namespace orv::integer
