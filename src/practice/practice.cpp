/*
 * Judges a student's simplex pivots against a recorded run, words the reasons and leads a session
 * through that run. TableauView reads the text cells of one tableau back as numbers, and the
 * judging and hint functions put the pivot rules to it and compare the result with the pivot
 * stored in the record. PracticeSession solves the model when it is built and keeps the student's
 * pivots in accepted_; after a tie settled another way, or an undo, it solves again with these
 * pivots prescribed. current_ must rest on a tableau with a pivot or on the last one, so each move
 * forward is followed by skipStepsWithoutPivot(). shownRun() cuts a record down to what a page may
 * show.
 */
#include "practice/practice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "simplex/lp_danchunxingbiao.h"

namespace orv::practice {
namespace {

using exact::MValue;
using exact::Rational;

// The two-decimal method never takes a row whose ratio is this large or larger.
constexpr float kRatioBound = 1'000'000.0f;
// Fields of a tableau row ahead of the variable columns.
constexpr std::size_t kBasisField = 1;
constexpr std::size_t kRhsField = 2;
// Columns are counted from 1, so column j is in field kFirstColumnField + j - 1: column 1 in field
// 3, column 4 in field 6.
constexpr std::size_t kFirstColumnField = 3;
// The third hint names the pivot itself, so there is nothing further to give.
constexpr int kLastHintLevel = 3;
constexpr const char* kOutcomeLabel = "解的情况：";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A two-decimal cell: its number text read back as the single-precision value the run held.
Rational hundredthsValue(std::string_view text) {
    const float value = toSingle(leadingNumber(text));
    // A rational has no infinity or NaN, so a cell that reads as either becomes 0.
    return std::isfinite(value) ? Rational(static_cast<double>(value)) : Rational(0);
}

std::string digits(long long value) { return integerText(value); }

// One tableau of a record, its cells read as numbers, and the questions the rules ask of it.
class TableauView {
public:
    TableauView(const RunRecord& record, const RunTableau& tableau)
        : record_(record), tableau_(tableau), cells_(tableauCells(tableau)), hundredths_(record.method == Method::Hundredths) {
        // One row of cells is kept back for the check numbers, which stand below the constraint
        // rows. With 3 constraint rows and 4 rows of cells, rows_ is 3 and the loop reads rows 1
        // to 4.
        rows_ = std::min<int>(tableau.rows, static_cast<int>(cells_.size()) - 1);
        columns_ = tableau.columns;
        for (int i = 1; i <= rows_ + 1; ++i) {
            const auto& cells = cells_[static_cast<std::size_t>(i - 1)];
            std::vector<MValue> row;
            for (int f = 0; f < columns_ + static_cast<int>(kFirstColumnField); ++f) {
                const std::string_view text = pieceOrEmpty(cells, static_cast<std::size_t>(f));
                if (hundredths_) {
                    row.emplace_back(hundredthsValue(text));
                } else {
                    // A cell that cannot be read becomes a default MValue, so each row keeps its
                    // full number of fields and at() needs no test for missing ones.
                    row.push_back(exact::mValueOf(text).value_or(MValue()));
                }
            }
            values_.push_back(std::move(row));
        }
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool bland() const { return record_.bland; }

    // The check numbers are the row after the last constraint row, hence rows_ + 1. j must be from
    // 1 to columns(), as nothing is tested here.
    const MValue& d(int j) const { return at(rows_ + 1, kFirstColumnField + static_cast<std::size_t>(j) - 1); }
    const Rational& entry(int i, int j) const { return at(i, kFirstColumnField + static_cast<std::size_t>(j) - 1).a; }
    int basic(int i) const { return static_cast<int>(at(i, kBasisField).a.get_d()); }

    std::string dText(int j) const { return text(rows_ + 1, kFirstColumnField + static_cast<std::size_t>(j) - 1); }
    std::string entryText(int i, int j) const { return text(i, kFirstColumnField + static_cast<std::size_t>(j) - 1); }
    std::string bText(int i) const { return text(i, kRhsField); }
    std::string name(int j) const { return columnName(record_, j); }

    // b / a over a positive entry, as the method computes it; none where the entry is not
    // positive, and for the two-decimal method none at or above its ratio bound.
    std::optional<Rational> ratio(int i, int j) const {
        const Rational& a = entry(i, j);
        if (sgn(a) <= 0) return std::nullopt;
        const Rational& b = at(i, kRhsField).a;
        if (!hundredths_) return Rational(b / a);
        // The division is made in single precision, so ratios that are equal for the two-decimal
        // method are equal here too, even where exact fractions would differ slightly.
        const float r = static_cast<float>(b.get_d()) / static_cast<float>(a.get_d());
        // Written as a negation so that a NaN is dropped as well. For example, 20000 ÷ 0.01 =
        // 2,000,000 is above the bound and the row has no ratio, although its entry is positive.
        if (!(r < kRatioBound)) return std::nullopt;
        return Rational(static_cast<double>(r));
    }
    std::string ratioText(const Rational& r) const {
        return hundredths_ ? numberText(static_cast<float>(r.get_d())) : exact::fractionText(r);
    }
    // "8 ÷ 2 = 4"
    std::string ratioSum(int i, int j) const {
        const auto r = ratio(i, j);
        return bText(i) + " ÷ " + entryText(i, j) + " = " + (r ? ratioText(*r) : std::string("—"));
    }

    // The entering column by the plain rule: the largest positive Cj-Zj, the leftmost among
    // equals, or with Bland's rule the leftmost positive one; 0 at an optimum.
    int ruleColumn() const {
        // The strict comparison keeps the leftmost of equals: check numbers 3, 5, 5 give column 2,
        // while Bland's rule stops at column 1.
        int best = 0;
        for (int j = 1; j <= columns_; ++j) {
            if (d(j).sign() <= 0) continue;
            if (bland()) return j;
            if (best == 0 || d(j) > d(best)) best = j;
        }
        return best;
    }

    // The leaving row of column j: the smallest ratio, the topmost among equals, or with Bland's
    // rule the one whose basis variable has the smallest number; 0 when no row has a ratio.
    int ruleRow(int j) const {
        int best = 0;
        Rational bestRatio;
        for (int i = 1; i <= rows_; ++i) {
            const auto r = ratio(i, j);
            if (!r) continue;
            // With θ = 4 in rows 1 and 3 and basis variables 5 and 2, the plain rule keeps row 1,
            // and Bland's rule moves on to row 3 because 2 is less than 5.
            if (best == 0 || *r < bestRatio || (bland() && *r == bestRatio && basic(i) < basic(best))) {
                best = i;
                bestRatio = *r;
            }
        }
        return best;
    }

    // This looks only at the sign, so it also lists rows that ratio() leaves out for reaching the
    // bound of the two-decimal method.
    std::vector<int> positiveRows(int j) const {
        std::vector<int> rows;
        for (int i = 1; i <= rows_; ++i) {
            if (sgn(entry(i, j)) > 0) rows.push_back(i);
        }
        return rows;
    }

private:
    const MValue& at(int i, std::size_t field) const {
        return values_[static_cast<std::size_t>(i - 1)][field];
    }
    std::string text(int i, std::size_t field) const {
        return std::string(pieceOrEmpty(cells_[static_cast<std::size_t>(i - 1)], field));
    }

    // The view holds references, so it must not outlive the record. A session replaces its record
    // when it solves again, which is why views are made afresh for each question.
    const RunRecord& record_;
    const RunTableau& tableau_;
    const TableauCells cells_;
    bool hundredths_;
    int rows_ = 0;
    int columns_ = 0;
    // Indexed by row - 1 and then by field, with the check number row last; the basis and b fields
    // are kept along with the variable columns.
    std::vector<std::vector<MValue>> values_;
};

// The text holds the column first and then the row: "2,1" is column 2, row 1. A tableau without a
// pivot gives {0, 0}, which callers recognise by the column 0.
std::pair<int, int> pivotOf(const RunTableau& tableau) {
    if (tableau.pivot.empty()) return {0, 0};
    const auto parts = splitKeepEmpty(tableau.pivot, ",");
    return {toInt16(leadingNumber(pieceOrEmpty(parts, 0))), toInt16(leadingNumber(pieceOrEmpty(parts, 1)))};
}

// Phase I is at its optimum and the pivot drives an artificial out of the basis.
bool drivesOut(const TableauView& view, const RunTableau& tableau) {
    // Neither the largest check number nor the smallest θ explains such a pivot, so the hints and
    // the judgement must ask this before they apply the ordinary rules.
    return tableau.phase == 1 && !tableau.pivot.empty() && view.ruleColumn() == 0;
}

std::string rowName(int i) { return "第" + digits(i) + "行"; }

std::string degenerateNote(const TableauView& view, int column, int row) {
    const auto r = view.ratio(row, column);
    // θ is 0 when b is 0 in the pivot row, as in 0 ÷ 3 = 0: the entering variable comes in at 0
    // and no value changes.
    if (!r || sgn(*r) != 0) return {};
    return "这次换基是退化的（θ = 0）：基变了，解没有变。";
}

// The view must be of the tableau before the pivot, since the leaving variable is read from the
// basis field of its row.
std::string madeText(const TableauView& view, int column, int row) {
    return view.name(column) + "进基，" + view.name(view.basic(row)) + "出基，主元是" + rowName(row) + view.name(column) +
           "列的" + view.entryText(row, column) + "。";
}

// The reason the tableau takes no pivot: the run ends here, or a phase or a row changes.
std::string noPivotReason(const RunRecord& record, std::size_t index) {
    const RunTableau& tableau = record.tableaux[index];
    // Both reasons speak of the next tableau, so they are given only when the record has one.
    if (index + 1 < record.tableaux.size()) {
        if (tableau.droppedRow > 0) {
            return "本表不换基：" + rowName(tableau.droppedRow) + "是多余的方程，下一张表去掉这一行。";
        }
        if (tableau.endsPhase) return "本表不换基：第一阶段到此结束，下一张表开始第二阶段。";
    }
    return "本表已是最终表，不再换基：" + endReason(record) + "。";
}

std::string columnHint(const RunRecord& record, const TableauView& view, const RunTableau& tableau) {
    const auto [k, L] = pivotOf(tableau);
    if (drivesOut(view, tableau)) {
        return "第一阶段已得到最优，但人工变量" + view.name(view.basic(L)) + "仍在基中（" + rowName(L) + "，取值为0），这一步要把它换出基。";
    }
    const int plain = view.ruleColumn();
    // The stored pivot differs from the plain rule when the plain column has no positive
    // coefficient while an artificial variable is still positive. The hint must then explain the
    // exception, or it would point to a column that is refused.
    if (plain != k) {
        return view.name(plain) + "列没有正的系数，但还有人工变量取正值，这时还不能说是无界解：在检验数含正M项的列中选，" +
               view.name(k) + "（检验数" + view.dText(k) + "）进基。";
    }
    if (record.bland) {
        return "按Bland规则，检验数为正的最左边一列是" + view.name(k) + "（检验数" + view.dText(k) + "），" + view.name(k) + "进基。";
    }
    std::string text = "看检验数行：最大的正检验数是" + view.name(k) + "的" + view.dText(k) + "，" + view.name(k) + "进基。";
    std::vector<std::string> tied;
    // Tied columns are named because judgedPivot() accepts them as well. Bland's rule has returned
    // by now, since it does not look at the size of a check number.
    for (int j = 1; j <= view.columns(); ++j) {
        if (j != k && view.d(j) == view.d(k)) tied.push_back(view.name(j));
    }
    if (!tied.empty()) text += "（" + join(tied, "、") + "的检验数也一样大，规则取最左边的一列。）";
    return text;
}

std::string rowsHint(const RunRecord& record, const TableauView& view, const RunTableau& tableau) {
    const auto [k, L] = pivotOf(tableau);
    if (drivesOut(view, tableau)) {
        std::vector<std::string> entries;
        for (int j = 1; j <= view.columns(); ++j) {
            // Nonzero is enough, and a negative entry will do: b is 0 in this row, so the pivot
            // subtracts multiples of 0 from the other b's and they stay as they are.
            if (!isArtificial(record, j) && sgn(view.entry(L, j)) != 0) entries.push_back(view.name(j) + "列的" + view.entryText(L, j));
        }
        return "在" + rowName(L) + "中找非人工变量列的非零元素：" + join(entries, "，") + "；取最左边的一个。";
    }
    std::vector<std::string> ratios;
    for (const int i : view.positiveRows(k)) ratios.push_back(rowName(i) + " " + view.ratioSum(i, k));
    return "在" + view.name(k) + "列中比较系数为正的各行的θ = b ÷ a：" + join(ratios, "，") + "；取θ最小的一行" +
           (record.bland ? "（θ相同时取基变量下标最小的一行）。" : "（θ相同时取最上面的一行）。");
}

// The verdict comes in by value with the student's and the expected cell already set, and these
// are kept. Without a separate wording, withoutAnswer repeats the text, so pass one wherever the
// text gives the pivot away.
Verdict faultVerdict(Verdict verdict, Fault fault, const std::string& text, const std::string& withoutAnswer = {}) {
    verdict.fault = fault;
    verdict.text = "错误：" + text;
    verdict.withoutAnswer = "错误：" + (withoutAnswer.empty() ? text : withoutAnswer);
    return verdict;
}

// judgePivot's verdict before its text without the answer is filled in where none differs.
Verdict judgedPivot(const RunRecord& record, std::size_t index, int column, int row);

}  // namespace

// The switch has no default, so a compiler that checks enum switches can report a new Fault
// without a name. A value outside the list gives an empty string.
std::string faultName(Fault fault) {
    switch (fault) {
        case Fault::None: return "correct";
        case Fault::TieOtherWay: return "tie";
        case Fault::NotACell: return "not_a_cell";
        case Fault::RunOver: return "run_over";
        case Fault::NotPositive: return "not_positive";
        case Fault::NotLargest: return "not_largest";
        case Fault::NotLeftmost: return "not_leftmost";
        case Fault::ArtificialsFirst: return "artificials_first";
        case Fault::EntryNotPositive: return "entry_not_positive";
        case Fault::RatioNotSmallest: return "ratio_not_smallest";
        case Fault::DriveOutRow: return "drive_out_row";
        case Fault::DriveOutEntry: return "drive_out_entry";
    }
    return {};
}

std::string endReason(const RunRecord& record) {
    if (record.tableaux.empty()) return "没有可用的初始基，没找到最优解";
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    if (record.method == Method::Hundredths) {
        // For the two-decimal method an empty error is the sign of an optimum; the known error
        // codes are put into words, and an unknown one is passed on as it is.
        if (record.error.empty()) return "所有检验数都不大于0，已得到最优解，目标函数值为" + record.z;
        if (record.error == "Error/Unbounded") return "进基变量所在列没有能出基的行（没有正的系数，或比值都过大），没找到最优解";
        if (record.error == "Error/50") return "换基次数达到上限，没找到最优解";
        return record.error;
    }
    // These words are the fallback. If the summary has a line with the outcome label, the rest of
    // that line is used in their place.
    std::string outcome = exact::outcomeWords(record);
    const std::size_t at = record.summary.find(kOutcomeLabel);
    if (at != std::string::npos) {
        const std::size_t from = at + std::string_view(kOutcomeLabel).size();
        // If no line break follows, find() returns npos; the length is then larger than what
        // remains, and substr() simply takes the text to its end.
        outcome = record.summary.substr(from, record.summary.find("\r\n", from) - from);
    }
    if (optimum) return "所有检验数都不大于0，" + outcome + "，目标函数值为" + record.z;
    return outcome;
}

Verdict judgePivot(const RunRecord& record, std::size_t index, int column, int row) {
    Verdict verdict = judgedPivot(record, index, column, row);
    // Filled in here once, so that a caller can show withoutAnswer for any verdict without testing
    // whether it is empty.
    if (verdict.withoutAnswer.empty()) verdict.withoutAnswer = verdict.text;
    return verdict;
}

namespace {

// The checks run in a fixed order: the cell exists, the tableau has a pivot, the answer is the
// stored pivot, then the column, then the row. Each relies on those before it, and the first one
// that fails gives the reason. What passes them all without being the stored pivot is accepted as
// a tie.
Verdict judgedPivot(const RunRecord& record, std::size_t index, int column, int row) {
    Verdict verdict;
    verdict.column = column;
    verdict.row = row;
    if (index >= record.tableaux.size()) {
        return faultVerdict(verdict, Fault::RunOver, "本表已是最终表，不再换基：" + endReason(record) + "。");
    }
    const RunTableau& tableau = record.tableaux[index];
    const TableauView view(record, tableau);
    const auto [k, L] = pivotOf(tableau);
    verdict.expectedColumn = k;
    verdict.expectedRow = L;

    // This has to come before any cell is read, because the view does not check its indices.
    if (column < 1 || column > view.columns() || row < 1 || row > view.rows()) {
        return faultVerdict(verdict, Fault::NotACell,
                            "（" + digits(column) + "," + digits(row) + "）不是单纯形表中的元素：列号应在1到" +
                                digits(view.columns()) + "之间，行号应在1到" + digits(view.rows()) + "之间。");
    }
    if (k == 0) return faultVerdict(verdict, Fault::RunOver, noPivotReason(record, index));
    // The stored pivot is right whatever rule led to it, so it is accepted before the rules are
    // consulted. That covers the pivots which the plain rule would not choose.
    if (column == k && row == L) {
        verdict.text = "正确：" + madeText(view, column, row) + degenerateNote(view, column, row);
        return verdict;
    }
    const std::string cell = rowName(row) + view.name(column) + "列的元素" + view.entryText(row, column);

    if (drivesOut(view, tableau)) {
        const std::string artificial = view.name(view.basic(L));
        // Without the answer: the artificial's row is the student's to find on the tableau.
        const std::string outRule = "第一阶段已得到最优，但还有人工变量在基中（取值为0），这一步要把它换出基：主元应在它所在的行";
        if (row != L) {
            return faultVerdict(verdict, Fault::DriveOutRow,
                                "第一阶段已得到最优，但人工变量" + artificial + "仍在基中（" + rowName(L) +
                                    "，取值为0），这一步要把它换出基：主元应在" + rowName(L) + "。",
                                outRule + "。");
        }
        if (isArtificial(record, column)) {
            return faultVerdict(verdict, Fault::DriveOutEntry,
                                view.name(column) + "是人工变量，不能进基：主元应是" + rowName(L) + "中非人工变量列的非零元素。",
                                view.name(column) + "是人工变量，不能进基：主元应是这一行中非人工变量列的非零元素。");
        }
        // The sign does not matter here, only that the entry can be divided by. A nonzero entry in
        // another non-artificial column is therefore accepted below as a tie.
        if (sgn(view.entry(row, column)) == 0) {
            return faultVerdict(verdict, Fault::DriveOutEntry,
                                cell + "为0，不能作主元：主元应是" + rowName(L) + "中非人工变量列的非零元素。",
                                cell + "为0，不能作主元：主元应是这一行中非人工变量列的非零元素。");
        }
        verdict.fault = Fault::TieOtherWay;
        verdict.text = "可以：" + cell + "也不为0，规则取最左边的" + view.name(k) + "，你选" + view.name(column) +
                       "也对，下面从你选的主元继续。" + madeText(view, column, row);
        return verdict;
    }

    const MValue& d = view.d(column);
    const std::string dSays = view.name(column) + "的检验数" + view.dText(column);
    if (d.sign() <= 0) {
        return faultVerdict(verdict, Fault::NotPositive,
                            dSays + "不是正数，" + view.name(column) + "进基不能使目标函数增大，不能进基。");
    }
    const std::string expectedSays = view.name(k) + "（检验数" + view.dText(k) + "）";
    bool columnTie = false;
    if (column != k) {
        const int plain = view.ruleColumn();
        // The plain rule points elsewhere only in the exception for artificial variables. A
        // student who follows the plain rule then gets the reason for the exception and is not
        // told that the check number is too small.
        if (plain != k && sgn(d.b) <= 0) {
            const std::string rule = view.name(plain) + "列没有正的系数，但还有人工变量取正值，应先让检验数含正M项的列进基";
            return faultVerdict(verdict, Fault::ArtificialsFirst, rule + "，即" + expectedSays + "；" + dSays + "没有正的M项。",
                                rule + "；" + dSays + "没有正的M项。");
        }
        // Under Bland's rule columns have no ties: any column other than k that gets this far is
        // refused, even with an equal or larger check number.
        if (record.bland) {
            const std::string rule = "按Bland规则，应让检验数为正的最左边一列进基";
            return faultVerdict(verdict, Fault::NotLeftmost, rule + "，即" + expectedSays + "；" + dSays + "虽然是正数，但不在最左边。",
                                rule + "；" + dSays + "虽然是正数，但它左边还有检验数为正的列。");
        }
        // With check numbers 3, 5, 5 the rule takes column 2. Column 1 is refused here, while
        // column 3 passes as a tie and still has to pass the test of its row.
        if (d < view.d(k)) {
            return faultVerdict(verdict, Fault::NotLargest,
                                dSays + "虽然是正数，但不是最大的：" + expectedSays + "最大，应让" + view.name(k) + "进基。",
                                dSays + "虽然是正数，但不是最大的：检验数行中还有更大的正数（按最大检验数原则选进基列）。");
        }
        columnTie = true;
    }

    const Rational& entry = view.entry(row, column);
    if (sgn(entry) <= 0) {
        std::string text = cell + "不是正数，不能作主元：θ只对正的系数计算";
        if (view.positiveRows(column).empty()) text += "，而" + view.name(column) + "列没有正的系数";
        return faultVerdict(verdict, Fault::EntryNotPositive, text + "。");
    }
    // The smallest ratio is sought in the student's column and not in column k, because a tied
    // column has ratios of its own.
    const int best = view.ruleRow(column);
    const auto ratio = view.ratio(row, column);
    const auto bestRatio = best > 0 ? view.ratio(best, column) : std::nullopt;
    // The entry is known to be positive, so a missing ratio means that the quotient reached the
    // bound. If the best θ is 4, a row with θ = 6 is refused, and another row with θ = 4 goes on
    // as a tie.
    if (!ratio || !bestRatio || *ratio > *bestRatio) {
        std::string text = rowName(row) + "的θ = " + view.ratioSum(row, column);
        if (!ratio) text += "（比值过大，两位小数单纯形法不取这样的行）";
        std::string withoutAnswer = text;
        if (bestRatio) {
            text += "，不是最小的：" + rowName(best) + "的θ = " + view.ratioSum(best, column) + "更小，应选" + rowName(best) +
                    "（最小比值原则），否则换基后会有b变成负数。";
            withoutAnswer += "，不是最小的：" + view.name(column) + "列中还有θ更小的行（最小比值原则），否则换基后会有b变成负数。";
        } else {
            // No row of the column has a usable ratio, so there is no better row to name and both
            // wordings are the same.
            text += "。";
            withoutAnswer = text;
        }
        return faultVerdict(verdict, Fault::RatioNotSmallest, text, withoutAnswer);
    }

    verdict.fault = Fault::TieOtherWay;
    std::string text = "可以：";
    if (columnTie) {
        text += view.name(column) + "与" + view.name(k) + "的检验数同为最大（" + view.dText(k) + "），规则取最左边的" +
                view.name(k) + "，你选" + view.name(column) + "也对。";
    }
    // best is the row the rule takes in the student's column, so a tied row is explained against
    // that one. A tied column and a tied row can both be noted in one verdict.
    if (row != best) {
        text += rowName(row) + "与" + rowName(best) + "的θ同为最小（" + view.ratioText(*ratio) + "），";
        text += record.bland ? "Bland规则取基变量下标最小的" + rowName(best) + "（" + view.name(view.basic(best)) + "），"
                             : "规则取最上面的" + rowName(best) + "，";
        text += "你选" + rowName(row) + "也对。";
    }
    verdict.text = text + "下面从你选的主元继续：" + madeText(view, column, row) + degenerateNote(view, column, row);
    return verdict;
}

}  // namespace

// Level 1 or less explains the entering column, level 2 the comparison of the rows, and anything
// higher names the pivot. Without a pivot, each level gives the reason why there is none.
std::string pivotHint(const RunRecord& record, std::size_t index, int level) {
    if (index >= record.tableaux.size()) return "本表已是最终表，不再换基：" + endReason(record) + "。";
    const RunTableau& tableau = record.tableaux[index];
    const auto [k, L] = pivotOf(tableau);
    if (k == 0) return noPivotReason(record, index);
    const TableauView view(record, tableau);
    if (level <= 1) return columnHint(record, view, tableau);
    if (level == 2) return rowsHint(record, view, tableau);
    return "主元是" + rowName(L) + view.name(k) + "列的" + view.entryText(L, k) + "：" + view.name(k) + "进基，" +
           view.name(view.basic(L)) + "出基。";
}

// Reads an integer, a decimal or a quotient of two such numbers, with blanks trimmed at the ends:
// 1.5/3 gives 1/2. A second slash, any other character or a zero divisor gives no value.
std::optional<Rational> typedNumber(std::string_view text) {
    const std::string trimmed = trimBlanks(text);
    const auto parts = splitKeepEmpty(trimmed, "/");
    if (parts.empty() || parts.size() > 2) return std::nullopt;
    std::vector<Rational> values;
    for (const auto& part : parts) {
        bool digit = false;
        bool point = false;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            if (isDigit(c)) {
                digit = true;
            } else if (c == '.' && !point) {
                // A second point in the same part falls through to the refusal below, while each
                // side of the slash may have a point of its own.
                point = true;
            } else if (!((c == '-' || c == '+') && i == 0)) {
                return std::nullopt;
            }
        }
        // Without this test a lone sign, a lone point or an empty side such as in "3/" would pass
        // as a number.
        if (!digit) return std::nullopt;
        values.push_back(exact::decimalValue(part));
    }
    if (values.size() == 1) return values[0];
    if (sgn(values[1]) == 0) return std::nullopt;
    return Rational(values[0] / values[1]);
}

EntryCheck checkPivotRowEntry(const RunRecord& record, std::size_t index, int field, std::string_view typed) {
    EntryCheck check;
    const auto value = typedNumber(typed);
    check.readable = value.has_value();
    // The entry is checked against the next tableau, where the pivot row is already divided.
    // Without one, expected stays empty and right stays false, but readable still tells whether
    // the text was a number.
    if (index + 1 >= record.tableaux.size()) return check;
    const auto [k, L] = pivotOf(record.tableaux[index]);
    const RunTableau& next = record.tableaux[index + 1];
    const TableauCells cells = tableauCells(next);
    if (k == 0 || L < 1 || L > static_cast<int>(cells.size()) - 1 || field < 0 || field > next.columns) return check;
    // Field 0 is b and field j is column j, since the columns follow directly after b. The row is
    // L, the pivot row of the tableau before.
    check.expected = std::string(pieceOrEmpty(cells[static_cast<std::size_t>(L - 1)], kRhsField + static_cast<std::size_t>(field)));
    if (!value) return check;
    if (record.method == Method::Hundredths) {
        check.right = toSingle(value->get_d()) == toSingle(leadingNumber(check.expected));
    } else {
        // Values are compared, not texts, so 0.5 or 2/4 is right where the cell says 1/2.
        const auto expected = exact::fractionOf(check.expected);
        check.right = expected && *expected == *value;
    }
    return check;
}

PracticeSession::PracticeSession(std::string modelText, Method method, bool bland, MessageSink& sink,
                                 std::optional<std::chrono::steady_clock::time_point> deadline)
    : modelText_(std::move(modelText)), method_(method), bland_(method != Method::Hundredths && bland),
      deadline_(deadline) {
    // The first tableau may itself have no pivot, so the session must skip ahead before it asks
    // anything.
    solve(sink);
    skipStepsWithoutPivot();
}

// Runs the model from the start with accepted_ as the prescribed pivots and replaces record_ and
// rejected_. It does not touch current_, so the caller has to see that it points to the right
// tableau of the new record.
void PracticeSession::solve(MessageSink& sink) {
    if (method_ == Method::Hundredths) {
        Class_LP_DanChunXingBiao pipeline(sink);
        pipeline.setString_in(modelText_);
        pipeline.setPrescribedPivots(accepted_);
        pipeline.Solve();
        // An empty String_YuanShi() after the run is taken to mean that the model was rejected.
        rejected_ = pipeline.String_YuanShi().empty();
        record_ = recordOfPipeline(pipeline);
        return;
    }
    exact::ExactOptions options;
    options.method = method_;
    options.bland = bland_;
    options.prescribedPivots = accepted_;
    options.deadline = deadline_;
    auto result = exact::solveExact(modelText_, sink, options);
    rejected_ = result.rejected;
    record_ = std::move(result.record);
}

// Passes over tableaux that only drop a row or end a phase. It stops at the last tableau even if
// that has no pivot, and it does nothing on an empty record.
void PracticeSession::skipStepsWithoutPivot() {
    while (current_ + 1 < record_.tableaux.size() && record_.tableaux[current_].pivot.empty()) ++current_;
}

bool PracticeSession::finished() const {
    // An empty pivot means the end only because current_ never rests on a tableau in the middle
    // that has none. The test for an empty record comes first, since there is then nothing to
    // index.
    return record_.tableaux.empty() || record_.tableaux[current_].pivot.empty();
}

Verdict PracticeSession::propose(int column, int row) {
    Verdict verdict = judgePivot(record_, current_, column, row);
    if (!verdict.accepted()) {
        ++wrong_;
        return verdict;
    }
    // The pivot must be added before solve() is called, because the new run takes its prescribed
    // pivots from accepted_.
    accepted_.emplace_back(column, row);
    // A pivot equal to the stored one needs no new run, as the record already goes on from it.
    if (verdict.fault == Fault::TieOtherWay) {
        // The rule would have gone another way from here: the run is made again with the student's
        // pivots, which leaves every tableau up to this one as it was.
        SilentMessageSink silent;
        solve(silent);
    }
    ++current_;
    skipStepsWithoutPivot();
    hintLevel_ = 0;
    return verdict;
}

std::string PracticeSession::nextHint() {
    // The level stays at the last one, so further requests repeat the pivot until an accepted
    // answer or an undo starts the hints over.
    hintLevel_ = std::min(hintLevel_ + 1, kLastHintLevel);
    return pivotHint(record_, current_, hintLevel_);
}

// Takes back the last accepted pivot and returns to its tableau; false when there is none. The
// count of wrong attempts is kept.
bool PracticeSession::undo() {
    if (accepted_.empty()) return false;
    accepted_.pop_back();
    // The tableau of the pivot taken back is the one that many pivots into the run.
    std::size_t pivots = 0;
    for (std::size_t t = 0; t < record_.tableaux.size(); ++t) {
        if (record_.tableaux[t].pivot.empty()) continue;
        // With three pivots accepted and one taken back, two remain, so the search passes two
        // tableaux with a pivot and stops at the third. Those without a pivot are not counted.
        if (pivots++ == accepted_.size()) {
            current_ = t;
            break;
        }
    }
    SilentMessageSink silent;
    // A new run is needed because the old record may go on from a tie the student has just
    // withdrawn. The tableaux up to current_ depend only on the remaining pivots, so the index
    // found above still holds.
    solve(silent);
    hintLevel_ = 0;
    return true;
}

std::string PracticeSession::endText() const {
    const std::string counts = "换基" + digits(pivotsMade()) + "次，错误尝试" + digits(wrong_) + "次";
    if (!finished()) return "还没有完成：已" + counts + "。";
    return "练习完成：" + counts + "。" + endReason(record_) + "。";
}

// Gives the tableaux up to index last. hideLast keeps back the pivot of the last one, which is the
// question the student is working on, and outcomeShown = false keeps back the outcome column of an
// exact run.
ShownRun shownRun(const RunRecord& record, std::size_t last, bool hideLast, bool outcomeShown) {
    ShownRun shown;
    if (!record.tableaux.empty()) last = std::min(last, record.tableaux.size() - 1);
    else last = 0;
    if (record.method != Method::Hundredths) {
        // The changes are made to a copy, because the session goes on judging by the full record.
        auto run = std::make_shared<RunRecord>(record);
        run->tableaux.resize(std::min(run->tableaux.size(), last + 1));
        if (!outcomeShown) run->outcomeColumn = 0;
        if (hideLast && !run->tableaux.empty()) {
            RunTableau& t = run->tableaux.back();
            // Each of these fields would give the answer away, not only the pivot: the entering
            // and leaving variables, the θ values and the mark of a degenerate step are cleared
            // with it.
            t.pivot.clear();
            t.entering = 0;
            t.leaving = 0;
            t.theta.clear();
            t.degenerate = false;
        }
        shown.record = std::move(run);
        shown.lastPage = static_cast<int>(last);
        return shown;
    }
    // Position 0 holds a blank, so the tableau with index t is found at t + 1.
    shown.tableaux = {""};
    for (std::size_t t = 0; t <= last && t < record.tableaux.size(); ++t) {
        shown.tableaux.push_back(record.tableaux[t].table);
        if (t < last || !hideLast) {
            // The pivots get the same blank at position 0, but only along with the first pivot
            // shown. With last = 0 and the pivot hidden, the list stays empty.
            if (shown.pivots.empty()) shown.pivots.emplace_back();
            shown.pivots.push_back(record.tableaux[t].pivot);
        }
    }
    // The page marks the pivot of every tableau before its last.
    shown.lastPage = static_cast<int>(last) + (hideLast ? 0 : 1);
    // With last = 2 the last page is 2 while the pivot is hidden and 3 once it is shown.
    return shown;
}

}  // namespace orv::practice
