// Practice: the student proposes each pivot of a run; the program says whether the method's rules
// accept it and, when they do not, what exactly is wrong, in the course's words. Hints come in three
// levels: the column, the rows to compare, the pivot itself.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_number.h"
#include "simplex/run_record.h"

namespace orv::practice {

// What a proposed pivot is, judged on the tableau it is proposed on.
enum class Fault {
    None,              // the run's own pivot
    TieOtherWay,       // accepted: a tie of Cj-Zj or of θ broken the other way; the run goes on from it
    NotACell,          // the column or the row is outside the tableau
    RunOver,           // the tableau is the last one: no pivot is made on it
    NotPositive,       // the column's Cj-Zj is not positive: it cannot enter
    NotLargest,        // its Cj-Zj is positive but not the largest (the default rule)
    NotLeftmost,       // its Cj-Zj is positive but it is not the leftmost positive one (Bland's rule)
    // Big-M: the rule's column has no positive entry while an artificial is still above zero, so
    // a column whose Cj-Zj has a positive M part must enter first, and this one has none.
    ArtificialsFirst,
    EntryNotPositive,  // the entry is zero or negative
    RatioNotSmallest,  // the entry's ratio θ is above the smallest of its column
    // Phase I is at its optimum with an artificial still basic at zero: the pivot must be in that
    // artificial's row ...
    DriveOutRow,
    // ... on a non-zero entry of a column that is not artificial.
    DriveOutEntry,
};

// The fault's name for tools: "correct", "tie", "not_a_cell", "run_over", "not_positive",
// "not_largest", "not_leftmost", "artificials_first", "entry_not_positive",
// "ratio_not_smallest", "drive_out_row", "drive_out_entry".
std::string faultName(Fault fault);

struct Verdict {
    Fault fault = Fault::None;
    int column = 0;  // the proposal: variable column and constraint row, both 1-based
    int row = 0;
    int expectedColumn = 0;  // the run's own pivot on this tableau; 0 when none is made
    int expectedRow = 0;
    // One or two sentences in Simplified Chinese with the numbers of the tableau, starting with
    // "正确：", "可以：" (a tie broken the other way) or "错误：".
    std::string text;
    // The same verdict for a student still looking for the pivot: it says what is wrong with the
    // click and does not name the run's own column or row, which the hints give step by step.
    // Equal to `text` where that names neither.
    std::string withoutAnswer;

    bool accepted() const { return fault == Fault::None || fault == Fault::TieOtherWay; }
};

// The verdict on pivoting tableau `tableau` of `record` at (column, row). Any method: the two-decimal
// method's tableau is read as its number texts and judged by its own rule, the exact methods'
// as fractions or a + bM by the record's rule (default or Bland's).
Verdict judgePivot(const RunRecord& record, std::size_t tableau, int column, int row);

// The hint of `level` (1: which column enters; 2: which rows to compare, with their ratios; 3: the
// pivot itself) for tableau `tableau`. Levels above 3 give level 3.
std::string pivotHint(const RunRecord& record, std::size_t tableau, int level);

// Why the run ends on its last tableau, in words: the optimum, or the outcome and its reason.
std::string endReason(const RunRecord& record);

// A number as the student types it: an integer, a decimal or a fraction of the two ("3", "-0.25",
// "47/20", "1.5/2"), blanks around it allowed. Nothing else reads.
std::optional<exact::Rational> typedNumber(std::string_view text);

// The check of one entry of the new pivot row that the student types before the program shows it.
struct EntryCheck {
    bool readable = false;  // the text is a number as typedNumber reads it
    bool right = false;
    std::string expected;  // the entry as the next tableau shows it
};

// `field` 0 is b, j (1..columns) the coefficient of column j, in the pivot row of the tableau
// that follows tableau `tableau`. An exact method compares exactly; the two-decimal method
// compares with its cut-to-hundredths value, so "1/3" is wrong where it shows 0.33.
EntryCheck checkPivotRowEntry(const RunRecord& record, std::size_t tableau, int field, std::string_view typed);

// The run as far as the student has made it, as the pages show it: tableaux 0 to `last`, each
// with the pivot made on it, and, while the student is still to choose its pivot (`hideLast`),
// the last without its pivot, its θ column and its entering mark; the column that shows the
// outcome only with `outcomeShown`. An exact run's as a record; a two-decimal run's as its
// tableau texts and "k,L" pivot entries (each list after an empty element 0, the pivots' empty
// while none is made) and the number of its last tableau page.
struct ShownRun {
    std::shared_ptr<const RunRecord> record;  // the exact methods'; null for the two-decimal method
    std::vector<std::string> tableaux;
    std::vector<std::string> pivots;
    int lastPage = 0;
};
ShownRun shownRun(const RunRecord& record, std::size_t last, bool hideLast, bool outcomeShown);

// One student's practice on one model: the run as the student has made it so far and as the
// method's rule goes on from there, the tableau being worked on, the counts.
class PracticeSession {
public:
    // Solves the model by `method` (Bland's rule only for the exact methods); a model the checker
    // rejects leaves the session rejected, its message shown through `sink`.
    // An exact run still going at `deadline` stops there with the outcome Limit, the re-runs that
    // follow a student's tie-break too.
    PracticeSession(std::string modelText, Method method, bool bland, MessageSink& sink,
                    std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

    bool rejected() const { return rejected_; }
    // The run: tableaux 0..current() are the ones the student has reached; those after it are
    // what the rule makes next and stay hidden from the student.
    const RunRecord& record() const { return record_; }
    // The tableau the next pivot is made on, or the last tableau once finished.
    std::size_t current() const { return current_; }
    bool finished() const;

    // Judges the pivot on the current tableau; an accepted one is made and the session moves on
    // (over a phase change or a dropped row, which need no pivot, too).
    Verdict propose(int column, int row);
    // The next hint on the current tableau: level 1, 2, 3, then 3 again.
    std::string nextHint();
    int hintLevel() const { return hintLevel_; }
    // Back to the tableau before the last pivot made; false when none was made.
    bool undo();

    int pivotsMade() const { return static_cast<int>(accepted_.size()); }
    int wrongAttempts() const { return wrong_; }
    // The closing text: "练习完成：换基3次，错误尝试1次。" and the outcome.
    std::string endText() const;

private:
    void solve(MessageSink& sink);
    void skipStepsWithoutPivot();

    std::string modelText_;
    Method method_;
    bool bland_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool rejected_ = false;
    RunRecord record_;
    std::vector<std::pair<int, int>> accepted_;  // the student's pivots, column then row
    std::size_t current_ = 0;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
