// One record of a run, whatever method made it, so that the step viewer, orvessa-cli and the
// exports read every run alike. Cells are texts: number text for the two-decimal method,
// fractions ("47/20") or a + bM ("3-2M") for the exact methods.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simplex/cell_texts.h"

namespace orv {

class Class_LP_DanChunXingBiao;

enum class Method { Hundredths, BigM, TwoPhase, Dual };

// How a run ended. The two-decimal method only knows whether it stopped at its own optimum
// test (Optimal) or at one of its error texts (Error); the exact methods name the outcome.
enum class Outcome { Optimal, Multiple, Unbounded, Infeasible, Cycling, Limit, Error };

// Makes the cell texts of a run's tableaux when they are read: a long exact run keeps each
// tableau as the numbers it is (or as the pivot that made it from the one before) rather than
// as texts, which would take far more memory than the run itself.
// Reads the tableaux of a finished run apart from every other reader: a writer that makes the
// texts of several stretches of a long run at once, each on a thread of its own, gives each
// stretch a reader.
class TableauReader {
public:
    virtual ~TableauReader() = default;
    virtual std::shared_ptr<const PackedCells> packedCells(std::size_t position) = 0;
};

class TableauSource {
public:
    virtual ~TableauSource() = default;
    // A reader of this source's tableaux, once the run that made them is over; reading forward is
    // the cheap way.
    virtual std::unique_ptr<TableauReader> reader() const;
    // The texts of the tableau at `position` among the ones this source keeps, packed; and the
    // same texts a string a cell.
    virtual std::shared_ptr<const PackedCells> packedCells(std::size_t position) const = 0;
    virtual std::shared_ptr<const CellTexts> cells(std::size_t position) const {
        return std::make_shared<const CellTexts>(packedCells(position)->unpacked());
    }
};

// One tableau of the run and what was done to it.
struct RunTableau {
    // The cells as a run that writes them as it goes wrote them; empty when `source` makes them
    // (and for a two-decimal tableau, whose cells are read off `table`). Read them through
    // tableauCells(), which serves every kind alike.
    CellTexts writtenCells;
    std::shared_ptr<const TableauSource> source;
    std::size_t sourcePosition = 0;
    // The two-decimal method's tableau string, exactly as its run wrote it; empty for the exact
    // methods.
    std::string table;
    int rows = 0;     // constraint rows of this tableau
    int columns = 0;  // variable columns of this tableau (the artificials leave after phase I)
    std::vector<std::string> costs;  // Cj of columns 1..columns, as shown above the tableau
    int phase = 0;    // 0 for a one-phase method, 1 or 2 in a two-phase run
    std::string pivot;  // "k,L": the pivot made on this tableau; empty when none was made
    int entering = 0;   // variable that enters (the pivot's column), 0 when none
    int leaving = 0;    // variable that leaves (the pivot row's basis variable), 0 when none
    // The ratio test for the entering column, one text per row: b / a where a > 0, "—" elsewhere.
    // Empty when no column enters.
    std::vector<std::string> theta;
    // The dual simplex method's ratio test: the row (1-based) that leaves, and one text per column,
    // (Cj-Zj) / a where the row's entry a < 0, "—" elsewhere. 0 and empty when no row leaves so.
    int dualRow = 0;
    std::vector<std::string> dualTheta;
    bool degenerate = false;  // the pivot's ratio is 0: the basis changes, the point does not
    int droppedRow = 0;       // a redundant row removed to make the next tableau (1-based), 0 none
    bool endsPhase = false;   // phase I ends here; the next tableau starts phase II
    std::string objective;    // the standard form's objective value at this tableau; may be empty
};

// One line of the sensitivity report of an optimum, every number an exact fraction text.
struct SensitivityItem {
    std::string rate;     // shadow price of a constraint line, or reduced cost of a variable
    std::string current;  // the line's right side, or the variable's cost, as written
    // The range of the right side (of the cost) over which the final basis stays optimal;
    // nullopt for an infinite end.
    std::optional<std::string> low;
    std::optional<std::string> high;
    std::string source;   // which cells of the final tableau the item comes from, in words
};

struct RunRecord {
    Method method = Method::Hundredths;
    bool bland = false;
    std::string checked;       // the checked model string
    std::string standardForm;  // the two-decimal method's standard-form string
    int userVariables = 0;     // Num_x_Old
    int signLines = 0;         // Num_x_ZiYou
    int constraintLines = 0;   // constraint lines as written (Num_FangCheng)

    // The standard form the run worked on: columns 1..columns with their names ("X5"), kinds
    // and costs; one row per constraint line with its relation after a negative right side was
    // made non-negative ("<=", ">=", "=").
    enum class ColumnKind { User, Slack, Surplus, Artificial };
    int columns = 0;
    std::vector<ColumnKind> columnKinds;
    std::vector<std::string> columnCosts;
    std::vector<std::vector<std::string>> matrix;
    std::vector<std::string> rhs;
    std::vector<std::string> relations;
    int objectiveSense = 1;  // 1 when the model maximises, -1 when the standard form maximises -z

    // A run that goes on from an earlier run's final tableau after a change (a new right side,
    // cost, line or variable): the change as typed ("b2=10") and how the final tableau was updated,
    // in words. Its first tableau is that tableau updated, not the start of a method. Empty for a
    // run from the start.
    std::string change;
    std::vector<std::string> changeWords;
    // What the pages call the change ("加分支约束" for a branch-and-bound node's bound); empty:
    // a change of the model's data, "参数变化".
    std::string changeTitle;
    std::vector<RunTableau> tableaux;  // tableau 0 is the start
    int pivots = 0;                    // iterations made (LoopTimes)

    Outcome outcome = Outcome::Optimal;
    // What stopped a run with the outcome Limit, so that its texts name the real cause.
    enum class StopCause { None, PivotLimit, TimeLimit, Cancelled };
    StopCause stopCause = StopCause::None;
    int pivotLimit = 0;     // the limit a PivotLimit stop reached
    std::string error;      // the two-decimal method's error text, empty otherwise
    int outcomeColumn = 0;  // the column that shows multiple optima or unboundedness, 0 none
    // A zero Cj-Zj of a non-basic column whose pivot would be degenerate: the optimum is unique
    // in its values though the tableau shows a zero; 0 none.
    int degenerateZeroColumn = 0;
    // Another optimal point, the user's variables: set when the optimum is not unique although no
    // single pivot of the final tableau reaches another point (each zero Cj-Zj pivots
    // degenerately). Empty otherwise.
    std::vector<std::string> otherOptimum;

    std::vector<std::string> values;  // the user's variables, substitutions undone
    std::string z;                    // the user's objective, in the user's sense
    std::vector<std::string> duals;   // shadow price of each constraint line as written
    // The sensitivity of an exact optimum: one item per constraint line and per user variable,
    // in the order written. Empty for other runs.
    std::vector<SensitivityItem> rowSensitivity;
    std::vector<SensitivityItem> variableSensitivity;
    // Said with the sensitivity report where it needs saying, empty otherwise: that the report was
    // read from another optimal basis than the final tableau's, and that the shadow prices shown
    // are one set of several.
    std::string sensitivityNote;
    std::string summary;              // the summary lines, each ending with CR LF
};

// The cells of one tableau, whoever keeps them; a reader holds them as long as it holds this.
class TableauCells {
public:
    explicit TableauCells(std::shared_ptr<const CellTexts> cells) : cells_(std::move(cells)) {}
    const std::vector<std::string>& operator[](std::size_t row) const { return (*cells_)[row]; }
    std::size_t size() const { return cells_->size(); }
    bool empty() const { return cells_->empty(); }
    CellTexts::const_iterator begin() const { return cells_->begin(); }
    CellTexts::const_iterator end() const { return cells_->end(); }
    const CellTexts& rows() const { return *cells_; }

private:
    std::shared_ptr<const CellTexts> cells_;
};

TableauCells tableauCells(const RunTableau& tableau);

// The same cells packed, for a writer that goes through every cell of a long run once.
std::shared_ptr<const PackedCells> packedTableauCells(const RunTableau& tableau);

// The packed cells of a finished run's tableaux for one of several readers at once: it keeps a
// reader of its own for each source it meets.
class TableauCellsReader {
public:
    std::shared_ptr<const PackedCells> operator()(const RunTableau& tableau);

private:
    std::vector<std::pair<const TableauSource*, std::unique_ptr<TableauReader>>> readers_;
};

// True when the column is one of the exact methods' artificial columns.
inline bool isArtificial(const RunRecord& record, int column) {
    return column >= 1 && column <= static_cast<int>(record.columnKinds.size()) &&
           record.columnKinds[static_cast<std::size_t>(column - 1)] == RunRecord::ColumnKind::Artificial;
}

// The column's name on every page and in every text: "X5", and "A7" for an artificial column, so
// that a student can tell the artificials apart wherever they stand.
std::string columnName(const RunRecord& record, int column);

// The record of a two-decimal run, read off its pipeline.
RunRecord recordOfPipeline(const Class_LP_DanChunXingBiao& pipeline);

}  // namespace orv
