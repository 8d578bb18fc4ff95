// Practice on the implicit-enumeration table, one mark at a time: row by row from the row the
// student starts at, each point is checked against the filter first and then each constraint in
// turn, √ or ×, until a × ends the row or every check is passed. The rows from the one being
// worked on show nothing the student is still to find: not its z before the filter's mark, not
// its marks, not the rows after it.
#pragma once

#include <memory>
#include <string>

#include "integer/implicit_enumeration.h"
#include "practice/judgement.h"

namespace orv::practice {

class EnumerationPractice {
public:
    // `run` is an enumeration run with its table; the rows before `firstRow` count as done.
    explicit EnumerationPractice(std::shared_ptr<const integer::EnumerationRun> run, std::size_t firstRow = 0);

    const integer::EnumerationRun& run() const { return *run_; }
    // The row being worked on (an index into the run's points) and its check asked: 0 the filter,
    // i the i-th constraint line.
    std::size_t row() const { return row_; }
    int cell() const { return cell_; }
    bool finished() const { return row_ >= run_->points.size(); }
    // "第4行(0,1,1)：过滤条件这一格是√还是×？"
    std::string prompt() const;

    // The student's mark for the cell asked: √ (`passes`) or ×.
    Judgement mark(bool passes);
    // The hint to the cell asked: first how to check it, then the mark.
    std::string hint();
    // Back to the cell before the last right mark; false at the first row's first cell.
    bool undo();

    // What the table pages show.
    integer::TableShown shown() const;
    int rightAnswers() const { return right_; }
    int wrongAnswers() const { return wrong_; }
    std::string endText() const;

private:
    int firstCell(std::size_t row) const;  // 1 for a row checked before any filter, else 0
    int lastCell(std::size_t row) const;   // the cell of its ×, or its last check
    bool passes(std::size_t row, int cell) const;
    std::string cellName(int cell) const;
    std::string reason(std::size_t row, int cell) const;

    std::shared_ptr<const integer::EnumerationRun> run_;
    std::size_t firstRow_ = 0;
    std::size_t row_ = 0;
    int cell_ = 0;
    int right_ = 0;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
