/*
 * Tells a recorded simplex run as Chinese sentences, one page per tableau, for the exact methods
 * and the two-decimal one; dual simplex records are handed on to their own narrator. For each
 * tableau a Page parses the cells and answers questions about signs, names and ratios.
 * pageSentences then appends the opening, the choice of pivot, the ratio test and the row
 * operations, or else a dropped row, the end of a phase or the reason for stopping. The pivots
 * come from the record; the rule is applied again only to explain them. Words about a change to
 * the model go ahead of the first page.
 */
#include "explain/narration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_number.h"
#include "exact/exact_simplex.h"
#include "explain/dual_narration.h"

namespace orv::explain {
namespace {

using exact::MValue;
using exact::Rational;
using ColumnKind = RunRecord::ColumnKind;

// Both the record's ratio texts and those built by theta() are compared with this string, so the
// spelling must agree exactly.
constexpr const char* kNoRatio = "—";
// The two-decimal method never takes a row whose ratio reaches this bound.
constexpr float kRatioBound = 1'000'000.0f;
// At most this many values changed by the cut are listed for the rows other than the pivot row.
constexpr std::size_t kListedCuts = 6;

// An exact cell or cost read back; the record holds only texts the exact methods wrote.
MValue valueOf(std::string_view text) { return exact::mValueOf(text).value_or(MValue()); }

// The tableau page being told, with the questions the sentences ask of it.
class Page {
public:
    // Members are initialised in declaration order, so t_ must stay ahead of cells_. exact_
    // decides for the whole page whether texts are read as a + bM values or as plain numbers.
    Page(const RunRecord& record, std::size_t index)
        : record_(record), t_(record.tableaux[index]), cells_(tableauCells(t_)), exact_(record.method != Method::Hundredths) {}

    const RunTableau& tableau() const { return t_; }
    bool exact() const { return exact_; }
    int rows() const { return t_.rows; }
    int columns() const { return t_.columns; }

    const std::string& b(int row) const { return cells_[static_cast<std::size_t>(row - 1)][2]; }
    // Position 0 of a row of cells is CB, 1 the basic variable, 2 is b, and the columns follow,
    // hence the shift by 2 for a column counted from 1.
    const std::string& entry(int row, int column) const {
        return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column + 2)];
    }
    const std::string& reduced(int column) const { return entry(t_.rows + 1, column); }
    // The column number of the basic variable in this row, read from the start of its cell;
    // repeatedTableau reads the same cell to compare bases.
    int basic(int row) const { return toInt16(leadingNumber(cells_[static_cast<std::size_t>(row - 1)][1])); }
    std::string name(int column) const { return columnName(record_, column); }
    std::string basicName(int row) const { return name(basic(row)); }

    int sign(const std::string& text) const {
        if (exact_) return valueOf(text).sign();
        const double v = leadingNumber(text);
        return v > 0 ? 1 : (v < 0 ? -1 : 0);
    }
    bool greater(const std::string& x, const std::string& y) const {
        if (exact_) return valueOf(x) > valueOf(y);
        // Both sides are rounded to single precision first, so values that differ only beyond it
        // count as equal and the leftmost column is kept.
        return toSingle(leadingNumber(x)) > toSingle(leadingNumber(y));
    }
    bool anyPositiveReducedCost() const {
        for (int j = 1; j <= columns(); ++j) {
            if (sign(reduced(j)) > 0) return true;
        }
        return false;
    }

    // The column the run's rule picks: the largest positive Cj-Zj, leftmost among equals, or
    // the leftmost positive one under Bland's rule; 0 when none is positive.
    int ruleColumn() const {
        int best = 0;
        for (int j = 1; j <= columns(); ++j) {
            if (sign(reduced(j)) <= 0) continue;
            if (record_.bland) return j;
            // Strictly greater, so an equal value further right does not replace the first: with
            // 2, 5, 5 the result is column 2, while Bland's rule would have returned column 1.
            if (best == 0 || greater(reduced(j), reduced(best))) best = j;
        }
        return best;
    }

    std::string basisNames() const {
        std::string names;
        for (int i = 1; i <= rows(); ++i) names += (i > 1 ? "、" : "") + basicName(i);
        return names;
    }

    // θ of each row for column k: the record's texts for the exact methods; for the two-decimal
    // method b / a in single precision, as its ratio test computes them.
    std::vector<std::string> theta(int k) const {
        // An exact run whose tableau has no ratio texts also falls through to the computation
        // below.
        if (exact_ && !t_.theta.empty()) return t_.theta;
        std::vector<std::string> texts;
        for (int i = 1; i <= rows(); ++i) {
            const float a = toSingle(leadingNumber(entry(i, k)));
            // Written as a negation so that an entry that is not a number is left out along with
            // zero and negative ones.
            if (!(a > 0.0f)) {
                texts.emplace_back(kNoRatio);
                continue;
            }
            texts.push_back(numberText(toSingle(leadingNumber(b(i))) / a));
        }
        return texts;
    }

    // "减去新第3行的2倍" / "加上新第3行的1/2倍" for a row whose entry in the entering column is f.
    std::string rowOperation(const std::string& f, int pivotRow) const {
        const std::string row = "新第" + integerText(pivotRow) + "行的";
        bool add = false;
        std::string magnitude;
        if (exact_) {
            MValue v = valueOf(f);
            add = v.sign() < 0;
            // A negative factor is worded as adding its magnitude, so both parts change sign: an
            // entry of -1/2 becomes "加上" with 1/2.
            if (add) v = MValue(-v.a, -v.b);
            magnitude = exact::mValueText(v);
        } else {
            const float v = toSingle(leadingNumber(f));
            add = v < 0;
            magnitude = numberText(add ? -v : v);
        }
        // The search starts at position 1 to pass over a leading sign. A text with two parts such
        // as 3-2M is bracketed so that "倍" applies to the whole of it; a single number is not.
        if (magnitude.find_first_of("+-", 1) != std::string::npos) magnitude = "(" + magnitude + ")";
        return (add ? "加上" : "减去") + row + magnitude + "倍";
    }

private:
    const RunRecord& record_;
    const RunTableau& t_;
    const TableauCells cells_;
    bool exact_;
};

std::string rowName(int row) { return "第" + integerText(row) + "行"; }

// The 1-based numbers of the rows that are not "<=", joined with "、"; an empty result means that
// every row is "<=", and callers test for that.
std::string relationsNotLess(const RunRecord& record) {
    std::string rows;
    for (std::size_t i = 0; i < record.relations.size(); ++i) {
        if (record.relations[i] == "<=") continue;
        rows += (rows.empty() ? "" : "、") + integerText(static_cast<long long>(i) + 1);
    }
    return rows;
}

bool hasArtificials(const RunRecord& record) {
    for (int j = 1; j <= record.columns; ++j) {
        if (isArtificial(record, j)) return true;
    }
    return false;
}

std::string artificialSum(const RunRecord& record) {
    std::string sum;
    for (int j = 1; j <= record.columns; ++j) {
        if (isArtificial(record, j)) sum += (sum.empty() ? "" : " + ") + columnName(record, j);
    }
    return sum;
}

// What the page says before the run's rule is applied: the start of the run or of a phase.
void opening(const RunRecord& record, std::size_t index, const Page& page, std::vector<std::string>& out) {
    const RunTableau& t = page.tableau();
    // A run that continues from a changed model does not begin at an initial basis, so none of the
    // sentences about one apply.
    if (index == 0 && !record.change.empty()) return;
    if (index == 0) {
        if (record.objectiveSense < 0) out.push_back("原问题求最小值：令z' = -z，化为求max z'的标准形，价值系数都变号。");
        // This case is tested first because the method takes its starting basis from the last
        // columns whatever the relations are, so the sentences on slack and artificial variables
        // below would not hold for it.
        if (record.method == Method::Hundredths) {
            out.push_back("初始基取标准形的最后" + integerText(t.rows) + "列：" + page.basisNames() + "。");
            const std::string rows = relationsNotLess(record);
            if (!rows.empty()) {
                out.push_back("第" + rows + "行不是“<=”约束，这些列不构成可行的初始基：初始表不是从可行解出发的，"
                              "本方法仍照常迭代，结果不一定正确。");
            }
            out.push_back("本方法每次换基后都把算得的数截取到百分位（向负无穷方向舍去），表中的数是近似值。");
        } else if (!hasArtificials(record)) {
            out.push_back("每一行都是“<=”约束，初始基由松弛变量" + page.basisNames() + "组成，b列就是它们的值，是一个可行基。");
        } else if (record.method == Method::BigM) {
            out.push_back("初始基" + page.basisNames() + "由松弛变量和人工变量组成，b列就是它们的值，是一个可行基。"
                          "人工变量的价值系数为-M（M是一个很大的正数），检验数Cj-Zj = Cj - ΣCB·aij中含有M。");
        } else {
            // Reached by a record that has artificial variables and is not Big M, which leaves the
            // two-phase wording.
            out.push_back("第一阶段：求max w = -(" + artificialSum(record) + ")，人工变量的价值系数为-1，其余变量为0；"
                          "初始基" + page.basisNames() + "是一个可行基，检验数Cj-Zj = Cj - ΣCB·aij。");
        }
    } else if (t.phase == 2 && record.tableaux[index - 1].phase == 1) {
        // Told once, on the first tableau of phase 2, recognised by its predecessor still being in
        // phase 1.
        out.push_back("第二阶段：去掉人工变量列，价值系数换回原目标函数的系数，以第一阶段的最终基" + page.basisNames() +
                      "为初始基，重新计算检验数Cj-Zj。");
    }
}

// The ratio test for the entering column k and the choice of the pivot row L.
void ratioTest(const RunRecord& record, const Page& page, int k, int L, std::vector<std::string>& out) {
    // One text per row, so row i is at i - 1; L must be a row that has a ratio, since its text is
    // taken as the minimum below.
    const auto theta = page.theta(k);
    std::string ratios;
    std::string skipped;
    std::string bounded;
    for (int i = 1; i <= page.rows(); ++i) {
        const std::string& th = theta[static_cast<std::size_t>(i - 1)];
        if (th == kNoRatio) {
            skipped += (skipped.empty() ? "" : "、") + integerText(i);
            continue;
        }
        // The negated comparison also catches a ratio that is not a number. Such a row still
        // appears in the list of ratios; it is only named again as one the method does not take.
        if (!page.exact() && !(toSingle(leadingNumber(th)) < kRatioBound)) {
            bounded += (bounded.empty() ? "" : "、") + integerText(i);
        }
        ratios += (ratios.empty() ? "" : "，") + rowName(i) + " " + page.b(i) + " ÷ " + page.entry(i, k) + " = " + th;
    }
    std::vector<std::string> parts{"比值θ = b ÷ a（只对" + page.name(k) + "列中的正数计算）：" + ratios};
    if (!skipped.empty()) parts.push_back("第" + skipped + "行该列的数不是正数，不参加比较");
    if (!bounded.empty()) parts.push_back("第" + bounded + "行的比值不小于1000000，本方法不取");
    out.push_back(join(parts, "；") + "。");

    const std::string& smallest = theta[static_cast<std::size_t>(L - 1)];
    std::string tied;
    int ties = 0;
    for (int i = 1; i <= page.rows(); ++i) {
        const std::string& th = theta[static_cast<std::size_t>(i - 1)];
        // Equal ratios are recognised by equal texts. Row L is counted too, so ties is at least 1
        // and only 2 or more is worded as a tie.
        if (th == kNoRatio || th != smallest) continue;
        ++ties;
        tied += (tied.empty() ? "" : "和") + rowName(i);
    }
    std::string choice = "最小的θ = " + smallest + "，在" + rowName(L);
    if (ties > 1) {
        choice = tied + "的θ同为最小值" + smallest +
                 (record.bland ? "，按Bland规则取基变量下标最小的" + page.basicName(L) + "所在的" + rowName(L)
                               : "，取最上面的" + rowName(L));
    }
    out.push_back(choice + "，基变量" + page.basicName(L) + "出基，主元是" + page.entry(L, k) + "。");
    if (page.tableau().degenerate) out.push_back("θ = 0：这是一次退化的换基，基变了，但解和目标函数值都不变。");
}

// floor goes down for negative numbers as well: 0.337 becomes 0.33, but -0.331 becomes -0.34. The
// product is formed in double precision and only the result is rounded to single.
float cutToHundredths(float value) { return toSingle(std::floor(static_cast<double>(value) * 100.0) / 100.0); }

// The values of the next tableau that the cut to hundredths changed: each recomputed as the
// two-decimal method computes it, kept where its cut gives the recorded value and differs from it.
// A value that the row operation took beyond single precision is no cut: it is listed in
// `overflowed` (place and recorded text), not among the changes.
std::vector<std::string> cutChanges(const Page& page, const Page& next, int k, int L, bool pivotRow,
                                    std::vector<std::string>& overflowed) {
    // k and L are the pivot that leads from page to next. pivotRow selects which part is examined:
    // row L alone, or all the other rows including Cj-Zj.
    std::vector<std::string> changes;
    const float element = toSingle(leadingNumber(page.entry(L, k)));
    // Here q = 0 stands for the b column and a row number of rows + 1 for the Cj-Zj row.
    const auto check = [&](int row, int q, float uncut) {
        const std::string& recorded = q == 0 ? next.b(row) : next.entry(row, q);
        const std::string where = q == 0 ? std::string("b列") : page.name(q) + "列";
        const std::string rowText = row == page.rows() + 1 ? std::string("Cj-Zj行") : rowName(row);
        // Returning at once keeps such a value out of the list of cuts, so it is told in one place
        // only.
        if (recorded.find("inf") != std::string::npos || recorded.find("nan") != std::string::npos) {
            overflowed.push_back(rowText + where + "为" + recorded);
            return;
        }
        const float cut = cutToHundredths(uncut);
        // Two cases are dropped: a recomputed value whose cut does not reproduce the record, since
        // the sentence would then explain it wrongly, and a value the cut left as it was. 1 ÷ 3
        // recorded as 0.33 is listed; 1 ÷ 2 recorded as 0.5 is not.
        if (cut != toSingle(leadingNumber(recorded)) || numberText(uncut) == recorded) return;
        changes.push_back((pivotRow ? "" : rowText) + where + " " + numberText(uncut) + "截为" + recorded);
    };
    for (int row = 1; row <= page.rows() + 1; ++row) {
        if ((row == L) != pivotRow) continue;
        const float factor = row == L ? 0.0f : toSingle(leadingNumber(page.entry(row, k)));
        // A row with 0 in the entering column has nothing subtracted from it, so no cut can have
        // changed it.
        if (row != L && factor == 0.0f) continue;
        for (int q = 0; q <= page.columns(); ++q) {
            // Column k is left out because the pivot turns it into a unit column, and the Cj-Zj
            // row because it has no b value to compare.
            if (q == k || (q == 0 && row == page.rows() + 1)) continue;
            const float old = toSingle(leadingNumber(q == 0 ? page.b(row) : page.entry(row, q)));
            if (row == L) {
                check(row, q, old / element);
            } else {
                // The pivot row is read from the next tableau, where it has already been cut, and
                // not as old / element. With an old value 5, factor 2 and a new pivot value
                // recorded as 0.33 the result is 5 - 0.66 = 4.34; the uncut third would give about
                // 4.33 and miss the recorded value.
                const float newPivot = toSingle(leadingNumber(q == 0 ? next.b(L) : next.entry(L, q)));
                check(row, q, toSingle(static_cast<double>(old) - static_cast<double>(factor) * newPivot));
            }
        }
    }
    return changes;
}

// The row operations that turn this page's tableau into the next one.
void rowOperations(const RunRecord& record, std::size_t index, const Page& page, int k, int L,
                   std::vector<std::string>& out) {
    // The pivot row comes first because the other rows subtract multiples of the new pivot row, as
    // the word "新" in their steps says.
    std::vector<std::string> steps{"主元行" + rowName(L) + "除以主元" + page.entry(L, k)};
    std::string unchanged;
    for (int i = 1; i <= page.rows() + 1; ++i) {
        if (i == L) continue;
        const std::string& f = page.entry(i, k);
        const std::string row = i == page.rows() + 1 ? std::string("Cj-Zj行") : rowName(i);
        // Rows with 0 in column k are gathered into one closing remark instead of each getting a
        // step of "0倍". The loop runs to rows + 1, so the Cj-Zj row is treated like the others.
        if (page.sign(f) == 0) {
            unchanged += (unchanged.empty() ? "" : "、") + row;
            continue;
        }
        steps.push_back(row + page.rowOperation(f, L));
    }
    if (!unchanged.empty()) steps.push_back(unchanged + "在" + page.name(k) + "列的数是0，不变");
    out.push_back("换基运算（使" + page.name(k) + "列除主元外都变为0）：" + join(steps, "；") + "。");
    // The new CB is the entering column's cost, as the next tableau shows it.
    std::string cost;
    // The cost is left out of the sentence when no tableau follows or the next one has fewer than
    // L rows.
    if (index + 1 < record.tableaux.size()) {
        const TableauCells next = tableauCells(record.tableaux[index + 1]);
        if (static_cast<std::size_t>(L) <= next.size()) cost = next[static_cast<std::size_t>(L - 1)][0];
    }
    out.push_back(rowName(L) + "的基变量换成" + page.name(k) + (cost.empty() ? std::string() : "，CB换成它的价值系数" + cost) + "。");

    // Only this method cuts its results, and the comparison needs the tableau that follows; for
    // the exact methods and the dual simplex the text ends above.
    if (record.method == Method::Hundredths && index + 1 < record.tableaux.size()) {
        const Page next(record, index + 1);
        std::vector<std::string> overflowed;
        // The same overflowed list goes through both calls, so values from the pivot row stand
        // first in it and may use up the places listed.
        const auto inPivotRow = cutChanges(page, next, k, L, true, overflowed);
        if (!inPivotRow.empty()) {
            out.push_back("截取到百分位改变了主元行的值：" + join(inPivotRow, "，") + "。");
        }
        auto elsewhere = cutChanges(page, next, k, L, false, overflowed);
        if (!elsewhere.empty()) {
            // Noted before the resize, after which the size could no longer tell that anything was
            // left out. With 9 changes, 6 are listed and the sentence ends in "等。".
            const bool more = elsewhere.size() > kListedCuts;
            if (more) elsewhere.resize(kListedCuts);
            out.push_back("其他行中被截取改变的值：" + join(elsewhere, "，") + (more ? "等。" : "。"));
        }
        if (!overflowed.empty()) {
            const bool more = overflowed.size() > kListedCuts;
            if (more) overflowed.resize(kListedCuts);
            out.push_back("换基运算的结果超出了单精度数的范围（数值溢出）：" + join(overflowed, "，") + (more ? "等。" : "。"));
        }
    }
}

std::string solutionSentence(const RunRecord& record) {
    // When the second piece of record.checked is "11", the values are given without names, in the
    // order of the objective; otherwise they are numbered, as in "x1 = 3，x2 = 1".
    const bool singleIndex = pieceOrEmpty(splitKeepEmpty(record.checked, "/"), 1) != "11";
    std::string values;
    for (std::size_t k = 0; k < record.values.size(); ++k) {
        values += (k > 0 ? "，" : "");
        if (singleIndex) values += "x" + integerText(static_cast<long long>(k) + 1) + " = ";
        values += record.values[k];
    }
    return (singleIndex ? "最优解：" : "最优解（按目标函数中变量的顺序）：") + values + "；目标函数值z = " + record.z + "。";
}

// The earlier tableau with the same basis as the last one, 0-based; -1 when none.
int repeatedTableau(const RunRecord& record) {
    const auto basisOf = [](const RunTableau& t) {
        std::vector<int> basis;
        const TableauCells cells = tableauCells(t);
        for (int i = 0; i < t.rows; ++i) basis.push_back(toInt16(leadingNumber(cells[static_cast<std::size_t>(i)][1])));
        // Sorting makes the comparison ignore which row a variable is basic in: a basis read as 3,
        // 1 equals one read as 1, 3.
        std::sort(basis.begin(), basis.end());
        return basis;
    };
    const auto last = basisOf(record.tableaux.back());
    // The last tableau is left out of the search, as it would match itself, and the earliest match
    // is returned. The phases must agree too, because the same basis under another objective is no
    // repetition. The record must hold at least one tableau.
    for (std::size_t p = 0; p + 1 < record.tableaux.size(); ++p) {
        if (record.tableaux[p].phase == record.tableaux.back().phase && basisOf(record.tableaux[p]) == last) {
            return static_cast<int>(p);
        }
    }
    return -1;
}

// The last page: why the run stops, and what it found.
void ending(const RunRecord& record, const Page& page, std::vector<std::string>& out) {
    const RunTableau& t = page.tableau();
    const std::string noPositive = "Cj-Zj行中没有正数";
    switch (record.outcome) {
        case Outcome::Optimal:
        case Outcome::Multiple:
            out.push_back(noPositive + "，当前表是最优表。");
            // Reduced costs without a positive entry show optimality only from a feasible basis,
            // and with "=" or ">=" rows this method did not start from one, so the claim above is
            // qualified.
            if (record.method == Method::Hundredths && !relationsNotLess(record).empty()) {
                out.push_back("但初始基不是可行基，这张“最优表”的解不一定满足约束。");
            }
            if (record.values.size() > 0) out.push_back(solutionSentence(record));
            // From the strongest evidence to the weakest: another optimum in the record, then a
            // column that can enter with the same objective value, then a zero column whose pivot
            // is degenerate.
            if (record.outcome == Outcome::Multiple && !record.otherOptimum.empty()) {
                out.push_back(otherOptimumSentence(record, page.name(record.degenerateZeroColumn)));
            } else if (record.outcome == Outcome::Multiple && record.outcomeColumn > 0) {
                out.push_back("非基变量" + page.name(record.outcomeColumn) + "的检验数为0，它进基可以得到另一个目标函数值相同的解，"
                              "所以问题有无穷多最优解。");
            } else if (record.degenerateZeroColumn > 0) {
                out.push_back("非基变量" + page.name(record.degenerateZeroColumn) +
                              "的检验数为0，但它进基的换基是退化的（θ = 0），解不变，最优解仍是唯一的。");
            } else if (record.method != Method::Hundredths) {
                // The two-decimal method makes no claim of uniqueness, as its reduced costs are
                // only approximate.
                out.push_back("所有非基变量的检验数都小于0，最优解是唯一的。");
            }
            return;
        case Outcome::Unbounded: {
            // The column that could enter but has no positive entry: raising its variable lowers
            // no basic variable, so nothing limits it.
            const int k = record.outcomeColumn;
            out.push_back(page.name(k) + "的检验数" + page.reduced(k) + "是正数，但" + page.name(k) +
                          "列中没有正数，θ无法计算：" + page.name(k) + "可以无限增大，目标函数值也随之无限增大，问题有无界解。");
            return;
        }
        case Outcome::Infeasible:
            if (record.method == Method::TwoPhase) {
                // The objective of phase 1 is minus the sum of the artificial variables, so a
                // maximum of -2 means that they still add up to 2 and no solution of the original
                // rows exists.
                out.push_back(noPositive + "，第一阶段已达最优，但w的最大值是" + t.objective +
                              "，小于0：人工变量不能全部为0，原问题无可行解。");
            } else {
                std::string above;
                for (int i = 1; i <= page.rows(); ++i) {
                    // An artificial variable that is basic at 0 breaks no constraint, so only
                    // those with a positive b are given as evidence.
                    if (isArtificial(record, page.basic(i)) && page.sign(page.b(i)) > 0) {
                        above += (above.empty() ? "" : "、") + page.basicName(i) + " = " + page.b(i);
                    }
                }
                out.push_back("检验数中已没有正的M项，但人工变量仍在基中且大于0（" + above + "）：原问题无可行解。");
            }
            return;
        case Outcome::Cycling: {
            const int earlier = repeatedTableau(record);
            // The 0-based index is printed as it is, so the first tableau is called 单纯形表0; without
            // a match the wording names no tableau.
            out.push_back((earlier >= 0 ? "这张表的基与单纯形表" + integerText(earlier) + "相同"
                                        : std::string("这张表的基在前面出现过")) +
                          "，再算下去会重复同样的换基，单纯形法陷入循环。改用Bland规则（进基取检验数为正的下标最小的变量，"
                          "θ相同时取基变量下标最小的行出基）可以避免循环。");
            return;
        }
        case Outcome::Limit:
            out.push_back(exact::stopCauseText(record) + "，计算停止，没有得到最优解。");
            return;
        case Outcome::Error:
            if (record.error == "Error/50") {
                out.push_back("已经做了51次迭代，达到迭代次数上限，这张表不再检验，计算停止，没找到最优解。");
            } else if (record.error == "Error/Overflow") {
                out.push_back("表中的数超出了单精度数的范围（数值溢出），计算停止，没找到最优解。");
            } else {
                const int k = page.ruleColumn();
                // The column is worked out again from the tableau to explain why no pivot row was
                // found; 0 means that no reduced cost is positive, and only the general sentence
                // is left.
                if (k > 0) {
                    out.push_back("Cj-Zj行中最大的正数是" + page.name(k) + "列的" + page.reduced(k) + "，但该列没有可取的主元行"
                                  "（没有正数，或比值都不小于1000000）：计算停止，没找到最优解。");
                } else {
                    out.push_back("计算停止，没找到最优解。");
                }
            }
            return;
    }
}

std::vector<std::string> pageSentences(const RunRecord& record, std::size_t index) {
    const Page page(record, index);
    const RunTableau& t = page.tableau();
    std::vector<std::string> out;
    opening(record, index, page, out);

    // The order of these cases decides what a page tells: a pivot comes before a dropped row, and
    // that before the end of a phase. The ending is written only when none of them applies and the
    // tableau is the last.
    if (!t.pivot.empty()) {
        const auto parts = splitKeepEmpty(t.pivot, ",");
        // The pivot text gives the column first and then the row: "2,3" means that column 2 enters
        // and row 3 leaves.
        const int k = toInt16(leadingNumber(pieceOrEmpty(parts, 0)));
        const int L = toInt16(leadingNumber(pieceOrEmpty(parts, 1)));
        // A pivot in phase 1 without any positive reduced cost cannot be an improving step; with
        // an artificial variable leaving, it serves to clear the basis. The ratio test is then
        // skipped, since the pivot need only be nonzero and may be negative.
        const bool driveOut = t.phase == 1 && isArtificial(record, t.leaving) && !page.anyPositiveReducedCost();
        if (driveOut) {
            out.push_back(
                "第一阶段的检验数中已没有正数，w = 0，但人工变量" + page.basicName(L) + "仍在基中（值为0）。在它所在的" +
                rowName(L) + "取非人工变量列" + page.name(k) + "中的非零数" + page.entry(L, k) + "为主元，把" +
                page.basicName(L) + "换出基；θ = 0，解不变。");
        } else {
            const int ruled = page.ruleColumn();
            // The record entered another column than the rule would pick, so the page has to say
            // why; without this branch the text would call column k the largest when it is not.
            if (ruled != k && ruled > 0) {
                out.push_back("Cj-Zj行中最大的正数在" + page.name(ruled) + "列，但该列没有正数；人工变量还大于0，"
                              "所以先取检验数含正M项的" + page.name(k) + "（" + page.reduced(k) + "）进基。");
            } else if (record.bland) {
                out.push_back("Cj-Zj行中还有正数，当前表不是最优表。按Bland规则，取检验数为正的变量中下标最小的" +
                              page.name(k) + "（检验数" + page.reduced(k) + "）进基。");
            } else {
                std::string tied;
                int ties = 0;
                for (int j = 1; j <= page.columns(); ++j) {
                    // Compared as text with the entering column's reduced cost; column k counts
                    // itself, so the remark on ties needs a count above 1.
                    if (page.reduced(j) != page.reduced(k)) continue;
                    ++ties;
                    tied += (tied.empty() ? "" : "、") + page.name(j);
                }
                out.push_back("Cj-Zj行中还有正数，当前表不是最优表；其中最大的是" + page.name(k) + "列的" +
                              page.reduced(k) + (ties > 1 ? "（" + tied + "并列最大，取最左边的一列）" : std::string()) +
                              "，所以" + page.name(k) + "进基。");
            }
            ratioTest(record, page, k, L, out);
        }
        // Shared by both kinds of pivot, because the elimination is the same whatever the reason
        // for the pivot.
        rowOperations(record, index, page, k, L, out);
    } else if (t.droppedRow > 0) {
        const int r = t.droppedRow;
        out.push_back("人工变量" + page.basicName(r) + "仍在基中（值为0），但它所在的" + rowName(r) +
                      "在非人工变量列中全为0：这一行是多余的方程（可由其他方程得到），删去这一行。");
    } else if (t.endsPhase) {
        out.push_back("Cj-Zj行中没有正数，第一阶段结束：w的最大值为0，人工变量都已为0并已离开基，原问题有可行解。"
                      "下一张表进入第二阶段。");
    } else if (index + 1 == record.tableaux.size()) {
        ending(record, page, out);
    }
    return out;
}

}  // namespace

std::string optimumSentence(const RunRecord& record) { return solutionSentence(record); }

// Lets the dual simplex pages use the same wording. The temporary Page lives until the call ends,
// which is long enough because rowOperations keeps no reference to it.
std::vector<std::string> rowOperationSentences(const RunRecord& record, std::size_t index, int k, int L) {
    std::vector<std::string> out;
    rowOperations(record, index, Page(record, index), k, L, out);
    return out;
}

std::string otherOptimumSentence(const RunRecord& record, const std::string& degenerateName) {
    std::string other;
    // Variables are numbered from 1 in the order of otherOptimum, giving for example "x1 = 0，x2 =
    // 4".
    for (std::size_t k = 0; k < record.otherOptimum.size(); ++k) {
        other += (k > 0 ? "，x" : "x") + std::to_string(k + 1) + " = " + record.otherOptimum[k];
    }
    // degenerateName is used only when a degenerate zero column is recorded; otherwise the
    // sentence begins with the optimal face.
    return (record.degenerateZeroColumn > 0 ? "非基变量" + degenerateName + "的检验数为0，它进基的换基是退化的（θ = 0），但"
                                            : std::string()) +
           "在目标函数值不变的最优面上还有别的点，问题有无穷多最优解，例如" + other + "。";
}

std::vector<std::string> narrate(const RunRecord& record) {
    std::vector<std::string> pages;
    // The dual narrator returns its pages in the same form, one per tableau, so the step for
    // changed models below serves both branches.
    if (record.method == Method::Dual) {
        pages = narrateDualSimplex(record);
    } else {
        for (std::size_t index = 0; index < record.tableaux.size(); ++index) {
            pages.push_back(join(pageSentences(record, index), "\n"));
        }
    }
    // After a change the first page says first how the final tableau was updated.
    if (!record.changeWords.empty() && !pages.empty()) {
        std::vector<std::string> first = record.changeWords;
        // An empty first page is not appended, as join would leave a newline at the end. Without
        // any tableau there is no page to carry the change words, and the result stays empty.
        if (!pages[0].empty()) first.push_back(pages[0]);
        pages[0] = join(first, "\n");
    }
    return pages;
}

}  // namespace orv::explain
