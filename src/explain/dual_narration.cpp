/*
 * Turns a dual simplex run record into Chinese sentences, one text per tableau, and words the page
 * about the dual problem. Each tableau is wrapped in a DualPage that reads its cells; the opening,
 * pivot and ending functions then append to one shared list in that order, and the list is joined
 * with newlines. The choices of row and column are taken from the record, not made again here. Row
 * operations and the optimum are worded by functions that the other methods use too.
 */
#include "explain/dual_narration.h"

#include <cstddef>

#include "common/numbers.h"
#include "common/text.h"
#include "dual/dual_page.h"
#include "exact/exact_number.h"
#include "exact/exact_summary.h"
#include "explain/narration.h"

namespace orv::explain {
namespace {

using exact::Rational;

// Compared with the ratio texts of the record character by character, so it must stay identical to
// what the run writes for a column without a ratio.
constexpr const char* kNoRatio = "—";

std::size_t at(int index) { return static_cast<std::size_t>(index); }

std::string rowName(int row) { return "第" + integerText(row) + "行"; }

// One tableau of the run and the questions the sentences ask of it.
class DualPage {
public:
    // cells_ is built from t_, so t_ has to stay declared before it. The record is held by
    // reference and must outlive the page.
    DualPage(const RunRecord& record, std::size_t index)
        : record_(record), t_(record.tableaux[index]), cells_(tableauCells(t_)) {}

    const RunTableau& tableau() const { return t_; }
    int rows() const { return t_.rows; }
    int columns() const { return t_.columns; }
    // Rows and columns count from 1. In a row of cells, position 1 holds the number of the basic
    // variable, 2 holds b, and column j stands at j + 2, so column 1 is at position 3.
    const std::string& b(int row) const { return cells_[at(row - 1)][2]; }
    const std::string& entry(int row, int column) const { return cells_[at(row - 1)][at(column + 2)]; }
    // The Cj-Zj row follows the constraint rows: with 3 constraints it is read as row 4.
    const std::string& reduced(int column) const { return entry(t_.rows + 1, column); }
    std::string name(int column) const { return columnName(record_, column); }
    std::string basicName(int row) const { return name(toInt16(leadingNumber(cells_[at(row - 1)][1]))); }
    std::string basisNames() const {
        std::string names;
        for (int i = 1; i <= rows(); ++i) names += (i > 1 ? "、" : "") + basicName(i);
        return names;
    }
    static int sign(const std::string& text) { return sgn(exact::cellValue(text)); }

    // "第1行 -3，第2行 -4": the rows whose b is negative.
    std::string negativeRights() const {
        std::string rows;
        for (int i = 1; i <= t_.rows; ++i) {
            if (sign(b(i)) < 0) rows += (rows.empty() ? "" : "，") + rowName(i) + " " + b(i);
        }
        return rows;
    }

private:
    const RunRecord& record_;
    const RunTableau& t_;
    const TableauCells cells_;
};

void openingSentences(const RunRecord& record, const DualPage& page, std::vector<std::string>& out) {
    if (record.objectiveSense < 0) out.push_back("原问题求最小值：令z' = -z，化为求max z'的标准形，价值系数都变号。");
    std::string turned;
    for (std::size_t i = 0; i < record.matrix.size() && i < record.relations.size(); ++i) {
        // The record's rows are the start's rows; a row that holds its slack column with -1 in
        // the model's own form was a ">=" row, multiplied by -1.
        if (record.columnKinds.size() > 0) {
            for (int j = 1; j <= record.columns; ++j) {
                // A surplus column has -1 in its row as the model states it, so a positive entry
                // here shows that the row was multiplied by -1.
                if (record.columnKinds[at(j - 1)] == RunRecord::ColumnKind::Surplus && page.sign(record.matrix[i][at(j - 1)]) > 0) {
                    turned += (turned.empty() ? "" : "、") + integerText(static_cast<long long>(i) + 1);
                }
            }
        }
    }
    if (!turned.empty()) out.push_back("第" + turned + "行是“>=”约束，两边同乘以-1化为“<=”约束，再加松弛变量。");
    out.push_back("初始基" + page.basisNames() + "由松弛变量组成。");
    // A run that failed on its only tableau gets its error text in place of the claim of dual
    // feasibility below.
    if (record.outcome == Outcome::Error && record.tableaux.size() == 1) {
        out.push_back(record.error + "。");
        return;
    }
    const std::string negative = page.negativeRights();
    out.push_back(std::string("Cj-Zj行中没有正数，这个基是对偶可行的") +
                  (negative.empty() ? "；b列中也没有负数。" : "；但b列中有负数，基本解不可行，用对偶单纯形法迭代：每次换基都保持检验数不大于0，使b列逐步变为非负。"));
}

void pivotSentences(const RunRecord& record, std::size_t index, const DualPage& page, std::vector<std::string>& out) {
    const RunTableau& t = page.tableau();
    // Must be at least 1, which narrateDualSimplex checks before calling.
    const int L = t.dualRow;
    std::string leave = "b列中有负数（" + page.negativeRights() + "），当前解不可行。";
    if (record.bland) {
        leave += "按Bland规则，取b为负的行中基变量下标最小的" + page.basicName(L) + "所在的" + rowName(L) + "，";
    } else {
        std::string tied;
        int ties = 0;
        for (int i = 1; i <= page.rows(); ++i) {
            // Ties are found by comparing cell texts. Row L matches itself, so only a count above
            // 1 is a tie: with b = -4, 2, -4 and L = 1 the rows named are 1 and 3.
            if (page.b(i) != page.b(L)) continue;
            ++ties;
            tied += (tied.empty() ? "" : "和") + rowName(i);
        }
        leave += "最小的b = " + page.b(L) + (ties > 1 ? "，" + tied + "并列，取最上面的" + rowName(L) + "，" : "，在" + rowName(L) + "，");
    }
    out.push_back(leave + "基变量" + page.basicName(L) + "出基。");

    std::string ratios;
    for (int j = 1; j <= page.columns(); ++j) {
        const std::string& th = t.dualTheta[at(j - 1)];
        if (th == kNoRatio) continue;
        ratios += (ratios.empty() ? "" : "，") + page.name(j) + "列 " + page.reduced(j) + " ÷ " + page.entry(L, j) + " = " + th;
    }
    // Leaving here keeps t.entering and its ratio from being read when no column had a ratio.
    if (ratios.empty()) return;  // the end: told by the ending
    out.push_back("对偶比值θ = (Cj-Zj) ÷ a（只对" + rowName(L) + "中的负数计算）：" + ratios + "。");

    const int k = t.entering;
    const std::string& smallest = t.dualTheta[at(k - 1)];
    std::string tied;
    int ties = 0;
    for (int j = 1; j <= page.columns(); ++j) {
        if (t.dualTheta[at(j - 1)] != smallest) continue;
        ++ties;
        tied += (tied.empty() ? "" : "和") + page.name(j);
    }
    // The smallest θ keeps the reduced costs at or below 0 because column j changes to its reduced
    // cost minus θ times its entry in row L. With reduced cost -3 and entry -1 (own ratio 3), θ =
    // 2 gives -3 + 2 = -1, while θ = 4 would give +1.
    out.push_back((ties > 1 ? tied + "的θ同为最小值" + smallest + "，取最左边的" + page.name(k)
                            : "最小的θ = " + smallest + "，在" + page.name(k) + "列") +
                  "，" + page.name(k) + "进基，主元是" + page.entry(L, k) + "。取最小的θ，换基后各检验数仍不大于0。");

    // The column is passed before the row here, the reverse of entry(L, k).
    for (auto& sentence : rowOperationSentences(record, index, k, L)) out.push_back(std::move(sentence));
}

void endingSentences(const RunRecord& record, const DualPage& page, std::vector<std::string>& out) {
    const RunTableau& t = page.tableau();
    switch (record.outcome) {
        case Outcome::Optimal:
        case Outcome::Multiple:
            out.push_back("b列中没有负数，当前解可行；Cj-Zj行中没有正数，当前表是最优表。");
            if (!record.values.empty()) out.push_back(optimumSentence(record));
            // The order of these branches matters: a recorded second optimum is told first, then a
            // zero reduced cost that leads to another solution, and only then a degenerate zero
            // column, which leaves the optimum unique.
            if (record.outcome == Outcome::Multiple && !record.otherOptimum.empty()) {
                out.push_back(otherOptimumSentence(record, page.name(record.degenerateZeroColumn)));
            } else if (record.outcome == Outcome::Multiple && record.outcomeColumn > 0) {
                out.push_back("非基变量" + page.name(record.outcomeColumn) + "的检验数为0，它进基可以得到另一个目标函数值相同的解，"
                              "所以问题有无穷多最优解。");
            } else if (record.degenerateZeroColumn > 0) {
                out.push_back("非基变量" + page.name(record.degenerateZeroColumn) +
                              "的检验数为0，但它进基的换基是退化的（θ = 0），解不变，最优解仍是唯一的。");
            } else {
                out.push_back("所有非基变量的检验数都小于0，最优解是唯一的。");
            }
            return;
        case Outcome::Infeasible: {
            // The row whose b is negative while none of its entries is; pivotSentences has named
            // it on the same page and stopped for want of ratios.
            const int L = t.dualRow;
            out.push_back(rowName(L) + "的b = " + page.b(L) + "小于0，但该行没有负数，θ无法计算：这一行等式左边的系数都不是负数，"
                          "变量又都不小于0，左边不可能等于负数，原问题无可行解。");
            return;
        }
        case Outcome::Cycling:
            out.push_back("这张表的基在前面出现过，再算下去会重复同样的换基，陷入循环。改用Bland规则（取b为负的行中基变量"
                          "下标最小的一行出基，θ相同时取下标最小的列进基）可以避免循环。");
            return;
        case Outcome::Limit:
            out.push_back(exact::stopCauseText(record) + "，计算停止，没有得到最优解。");
            return;
        // Nothing is added for these; a failure on the only tableau of an unchanged model was
        // already told by openingSentences.
        case Outcome::Unbounded:
        case Outcome::Error:
            return;
    }
}

}  // namespace

std::string dualProblemWords(const std::string& modelText, const RunRecord* record) {
    const dual::DualPageContent page = dual::dualPageContent(modelText, record);
    if (!page.valid) return {};
    std::vector<std::string> out{
        "原问题的每个约束对应对偶问题的一个变量，每个变量对应对偶问题的一个约束；目标函数的系数与右端项互换，"
        "系数矩阵转置，max变为min（或min变为max）。约束的方向与变量的符号按对应关系表确定。"};
    // A note takes the place of the solution, objective and slackness lines, so the text ends with
    // it.
    if (!page.note.empty()) {
        out.push_back(page.note);
        return join(out, "\n");
    }
    out.push_back("对偶问题的最优解不必另行求解：它就是原问题各约束的影子价格，可从最终单纯形表读出。");
    out.insert(out.end(), page.solution.begin(), page.solution.end());
    out.push_back(page.objective);
    for (const auto& line : page.slackness) out.push_back(line.words + "。");
    return join(out, "\n");
}

std::vector<std::string> narrateDualSimplex(const RunRecord& record) {
    std::vector<std::string> pages;
    for (std::size_t index = 0; index < record.tableaux.size(); ++index) {
        const DualPage page(record, index);
        std::vector<std::string> out;
        // When the run continues from a change to the model, narrate() puts the words about that
        // change on the first page instead.
        if (index == 0 && record.change.empty()) openingSentences(record, page, out);
        // A last tableau with a leaving row but no pivot gets both parts: why the row was chosen,
        // then why no column can enter.
        if (page.tableau().dualRow > 0) pivotSentences(record, index, page, out);
        if (index + 1 == record.tableaux.size() && page.tableau().pivot.empty()) endingSentences(record, page, out);
        // Pushed even when empty, so that page i keeps belonging to tableau i.
        pages.push_back(join(out, "\n"));
    }
    return pages;
}

}  // namespace orv::explain
