/*
 * Turns a completed 0-1 enumeration run into Chinese text: the cells of its table and sentences
 * for the variable order, the trial points, each listed point and the result. The run is only
 * read, so the functions can be called in any order. Points travel as bit masks; z is computed
 * again from a point's mask, while the verdict on the point and the bound it met come from the
 * run's records. Table and sentences share the same small helpers, so both write points, bounds
 * and constraint marks alike, and the maximise flag picks the wording for either sense.
 */
#include "integer/enumeration_explain.h"

#include "common/numbers.h"

namespace orv::integer {
namespace {

using exact::fractionText;

std::string tuple(const std::vector<std::string>& items) {
    std::string text = "(";
    for (std::size_t k = 0; k < items.size(); ++k) text += (k ? "," : "") + items[k];
    return text + ")";
}

// The relation a point's z must have to the filter value, "≤" when minimising. It is not strict,
// so a point that equals the best z still has its constraints tested and can be reported as a tie.
std::string atLeast(const EnumerationRun& run) { return run.data.maximise ? "≥" : "≤"; }

}  // namespace

std::string circled(int line) {
    static const char* const kMarks[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                         "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
    if (line >= 1 && line <= 20) return kMarks[line - 1];
    return "(" + integerText(line) + ")";
}

namespace {

std::string lineName(int line) { return "约束" + circled(line); }

// A feasible point that only reached the filter: as good as the best so far.
bool tiesBest(const EnumeratedPoint& point) { return point.failedAt < 0 && !point.better; }

}  // namespace

std::string orderHeading(const EnumerationRun& run) {
    std::vector<std::string> names;
    // The order holds 1-based variable positions, the names are stored from 0.
    for (const int p : run.order) names.push_back(run.model.names[static_cast<std::size_t>(p - 1)]);
    return tuple(names);
}

// Digits follow the run's order, not the user's: with order 3, 1, 2 and only variable 1 set, the
// text is "(0,1,0)".
std::string pointInOrder(const EnumerationRun& run, std::uint32_t mask) {
    std::vector<std::string> bits;
    for (const int p : run.order) bits.push_back(bitOf(mask, p) ? "1" : "0");
    return tuple(bits);
}

std::string pointInUserOrder(const EnumerationRun& run, std::uint32_t mask) {
    return tuple(pointValues(mask, run.model.variables));
}

std::vector<std::string> tableHeading(const EnumerationRun& run) {
    std::vector<std::string> cells{"点" + orderHeading(run), "z值", "过滤值", "过滤条件"};
    for (int i = 1; i <= run.data.constraints(); ++i) cells.push_back(circled(i));
    cells.push_back("说明");
    return cells;
}

// Cells must line up with tableHeading: the checks have to supply one entry for the filter
// condition, then one per constraint.
std::vector<std::string> tableRow(const EnumerationRun& run, std::size_t k) {
    const EnumeratedPoint& point = run.points[k];
    const Rational z = run.data.z(point.mask);
    // A negative filter index means no bound existed yet when the point was reached, so the cell
    // stays blank. Otherwise the index picks the bound in force at that moment, not the final one.
    std::vector<std::string> cells{pointInOrder(run, point.mask), fractionText(z),
                                   point.filter < 0 ? std::string()
                                                    : atLeast(run) + fractionText(run.filters[static_cast<std::size_t>(point.filter)])};
    // An empty check is a test that was not made, and its cell stays blank rather than showing a
    // cross.
    for (const auto& check : pointChecks(point, run.data.constraints())) {
        cells.push_back(check.empty() ? std::string() : check == "pass" ? "√" : "×");
    }
    cells.push_back(point.better ? "新的过滤值" + fractionText(z) : tiesBest(point) ? "可行，与过滤值相等" : std::string());
    return cells;
}

std::string orderNarration(const EnumerationRun& run) {
    std::string coefficients;
    for (const int p : run.order) {
        if (!coefficients.empty()) coefficients += "，";
        coefficients += run.model.names[static_cast<std::size_t>(p - 1)] + "的系数" + fractionText(run.data.c[static_cast<std::size_t>(p - 1)]);
    }
    const int n = run.model.variables;
    // The text states the sorting but does not perform it; the run's order must already be sorted
    // this way. Three variables give 1 << 3 = 8 points.
    return "把目标函数中的变量按系数由" + std::string(run.data.maximise ? "小到大" : "大到小") + "排列：" + coefficients +
           "，即" + orderHeading(run) + "。按这个次序，把全部" + integerText(1LL << n) + "个0-1点当作二进制数从" +
           pointInOrder(run, 0) + "起依次列出：这样z较" + (run.data.maximise ? "大" : "小") +
           "的点多在后面，过滤条件收紧得快，许多点只算z就可舍去。";
}

std::string firstPointNarration(const EnumerationRun& run) {
    std::string text = "先试全为0的点和只有一个变量为1的点：";
    for (std::size_t k = 0; k < run.first.tried.size(); ++k) {
        const std::uint32_t mask = run.first.tried[k];
        text += (k ? "；" : tuple(run.model.names) + "=") + pointInUserOrder(run, mask);
        // Runs parallel to the tried points: 0 marks a feasible point, any other value the
        // constraint it breaks.
        const int broken = run.first.failedLine[k];
        if (broken) text += "不满足" + lineName(broken);
        else text += "可行，z=" + fractionText(run.data.z(mask));
    }
    text += "。";
    // Tests whether a point was found, not its mask, so the all-zero point counts as found.
    if (!run.first.found) {
        return text + "这些点都不可行，暂时没有过滤条件：表中第一个满足全部约束的点给出它。";
    }
    const Rational z = run.data.z(*run.first.found);
    return text + "其中可行且z最" + (run.data.maximise ? "大" : "小") + "的是" + pointInUserOrder(run, *run.first.found) +
           "，z=" + fractionText(z) + "，于是过滤条件为 " + filterText(run, z) + "。";
}

std::string pointNarration(const EnumerationRun& run, std::size_t k) {
    const EnumeratedPoint& point = run.points[k];
    const Rational z = run.data.z(point.mask);
    std::string text = "点" + orderHeading(run) + "=" + pointInOrder(run, point.mask) + "：z=" + fractionText(z);
    if (point.filter >= 0) {
        const std::string bound = fractionText(run.filters[static_cast<std::size_t>(point.filter)]);
        // A failedAt of 0 stands for the filter condition itself, a positive value for the
        // constraint that failed, a negative one for a feasible point.
        if (point.failedAt == 0) {
            return text + "，不满足过滤条件z" + atLeast(run) + bound + "（×），不必再检验约束，舍去。";
        }
        text += "，满足过滤条件z" + atLeast(run) + bound + "（√）";
    }
    if (point.failedAt > 0) {
        std::string passed;
        // Testing stops at the first failure, so every earlier constraint held: failedAt 3 lists ①
        // and ② as satisfied. With failedAt 1 the list is empty and its clause is left out.
        for (int i = 1; i < point.failedAt; ++i) passed += (i > 1 ? "、" : "") + circled(i);
        if (!passed.empty()) text += "；约束" + passed + "满足";
        return text + "；" + lineName(point.failedAt) + "不满足（×），后面的约束不必再检验，舍去。";
    }
    text += "；全部约束都满足，是可行解。";
    if (point.better) {
        text += point.filter < 0 ? "这是找到的第一个可行解，" : "它的z比过滤值更" + std::string(run.data.maximise ? "大" : "小") + "，";
        return text + "过滤条件改为 " + filterText(run, z) + "。";
    }
    return text + "它的z等于过滤值，也是目前最好的解之一，过滤条件不变。";
}

std::string resultNarration(const EnumerationRun& run) {
    // A refusal replaces the whole result, so it is tested before the outcome.
    if (!run.refusal.empty()) return run.refusal + "。";
    if (run.outcome != Outcome::Optimal) return "全部" + integerText(static_cast<long long>(run.points.size())) + "个点都不满足约束：问题无可行解。";
    std::string points;
    for (std::size_t k = 0; k < run.optima.size(); ++k) points += (k ? "、" : "") + pointInUserOrder(run, run.optima[k]);
    std::string text = "全部" + integerText(static_cast<long long>(run.points.size())) + "个点检验完毕。最优解" +
                       std::string(run.model.names.empty() ? "" : tuple(run.model.names)) + "=" + points + "，最优值z=" +
                       fractionText(run.z) + "。";
    if (run.optima.size() > 1) text += "共有" + integerText(static_cast<long long>(run.optima.size())) + "个最优点。";
    return text;
}

}  // namespace orv::integer
