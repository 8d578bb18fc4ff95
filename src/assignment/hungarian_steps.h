// The pieces of the Hungarian method one by one, for the method itself and for practice, where
// the student's own ◎ decide the lines and the matrices that follow.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assignment/hungarian.h"

namespace orv::assignment {

using Entry = std::optional<exact::Rational>;  // nullopt: a forbidden pair (M)
using Matrix = std::vector<std::vector<Entry>>;

bool isZero(const Entry& e);
std::vector<std::vector<std::string>> textsOf(const Matrix& m);
// The matrix a step's cell texts stand for ("M" or a fraction).
Matrix matrixOfTexts(const std::vector<std::vector<std::string>>& texts);

// The most independent zeros among the cells `allowed` lets through, by augmenting paths.
class ZeroMatching {
public:
    ZeroMatching(int n, std::function<bool(int, int)> allowed) : n_(n), allowed_(std::move(allowed)) {}
    int size();
    // Finds a path of allowed cells from row r to a column no row holds yet, and moves the rows
    // along it; `owner` of a column is the row that holds it, or -1.
    bool augment(int r, std::vector<int>& owner, std::vector<char>& seen);

private:
    int n_;
    std::function<bool(int, int)> allowed_;
};

// The marking rule for the ◎ `circled`: fills the step's marks, √ rows and columns, and lines.
void coverZeros(const Matrix& m, const std::vector<Cell>& circled, AssignmentStep& step);

// Takes the smallest uncovered number from every uncovered one and adds it where two lines cross;
// the page of the adjusted matrix, or nullopt (the matrix unchanged) when every uncovered number
// is a forbidden pair.
std::optional<AssignmentStep> adjustByLines(Matrix& cost, const std::vector<int>& lineRows,
                                            const std::vector<int>& lineColumns);

// The ◎ `circled` are a full assignment of `cost`: writes the pairs, z, another optimum if any,
// and the last page.
void finishAssignment(AssignmentRun& run, const Matrix& cost, const std::vector<Cell>& circled);

}  // namespace orv::assignment
