#include "simplex/lp_diedai.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/parallel.h"
#include "common/text.h"

namespace orv {
namespace {

// A run that has made more than this many pivots stops, so at most one more is made.
constexpr std::int16_t kIterationLimit = 50;
// Starting value of the minimum-ratio test; a ratio this large or larger never qualifies.
constexpr float kRatioBound = 1'000'000.0f;
// Every computed value is cut to hundredths.
constexpr double kCutFactor = 100.0;

// Columns of the working tableau ahead of the variables.
constexpr std::size_t kCostColumn = 0;
constexpr std::size_t kBasisColumn = 1;
constexpr std::size_t kRhsColumn = 2;
constexpr std::size_t kFirstVariableColumn = 3;

// Single precision and the cut towards minus infinity on purpose: every tableau shows what a
// student computing by hand to two decimals would get, including the small drift that brings.
float cutToHundredths(float value) {
    const double scaled = static_cast<double>(value) * kCutFactor;  // exact in double
    return toSingle(std::floor(scaled) / kCutFactor);
}

float listValue(const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? toSingle(leadingNumber(pieces[index])) : 0.0f;
}

}  // namespace

std::int16_t Class_Lp_DanChunXingBiao_DieDai::Solve() {
    const std::size_t rows = static_cast<std::size_t>(std::max<std::int16_t>(m_, 0));
    const std::size_t variables = static_cast<std::size_t>(std::max<std::int16_t>(n_, 0));
    width_ = kFirstVariableColumn + variables;
    objectiveRow_ = rows;  // the Cj-Zj row follows the constraint rows
    tableau_.assign((rows + 1) * width_, 0.0f);
    loopTimes_ = 0;
    stringError_.clear();
    tables_.clear();
    tableaux_.clear();
    pivots_.clear();

    const auto costs = splitKeepEmpty(cj_, ",");
    const auto basisCosts = splitKeepEmpty(cb_, ",");
    const auto basis = splitKeepEmpty(ji_, ",");
    const auto rhs = splitKeepEmpty(b_, ",");
    const auto coefficients = splitKeepEmpty(aij_, ",");
    for (std::size_t i = 0; i < rows; ++i) {
        at(i, kCostColumn) = listValue(basisCosts, i);
        at(i, kBasisColumn) = listValue(basis, i);
        at(i, kRhsColumn) = listValue(rhs, i);
        for (std::size_t j = 0; j < variables; ++j) {
            at(i, kFirstVariableColumn + j) = listValue(coefficients, i * variables + j);
        }
    }
    // With all starting basis costs 0 the costs are the starting reduced costs as they stand.
    for (std::size_t j = 0; j < variables; ++j) {
        at(objectiveRow_, kFirstVariableColumn + j) = listValue(costs, j);
    }

    tables_.emplace_back();
    tableaux_.push_back(tableau_);

    // A tiny pivot can overflow single precision; from then on every comparison is meaningless,
    // so the run stops at the first tableau that holds an infinity or NaN instead of reporting it
    // as an optimum. The checker admits only finite inputs, so the start is normally clean.
    if (!allFinite()) {
        stringError_ = "Error/Overflow";
        writeTables();
        result_ = tables_.back();
        return 0;
    }

    while (true) {
        if (loopTimes_ > kIterationLimit) {
            stringError_ = "Error/50";
            break;
        }

        // Entering variable: the largest positive reduced cost, the leftmost among equals.
        std::size_t entering = 0;  // column, 0 while none qualifies
        float best = 0.0f;
        for (std::size_t q = kFirstVariableColumn; q < width_; ++q) {
            if (at(objectiveRow_, q) > best) {
                best = at(objectiveRow_, q);
                entering = q;
            }
        }
        if (entering == 0) break;  // optimal

        // Pivot row: the smallest ratio below the bound, the topmost among equals.
        std::size_t pivotRow = rows;  // rows means none
        float smallest = kRatioBound;
        for (std::size_t i = 0; i < rows; ++i) {
            const float entry = at(i, entering);
            if (!(entry > 0.0f)) continue;
            const float ratio = at(i, kRhsColumn) / entry;
            if (ratio < smallest) {
                smallest = ratio;
                pivotRow = i;
            }
        }
        if (const auto chosen = prescribedPivot(rows)) {
            entering = chosen->first;
            pivotRow = chosen->second;
        }
        if (pivotRow == rows) {
            // Nothing limits the entering variable: the objective grows without bound (or only
            // beyond the ratio bound). The pass makes no pivot and records nothing.
            stringError_ = "Error/Unbounded";
            break;
        }

        ++loopTimes_;
        pivot(pivotRow, entering, listValue(costs, entering - kFirstVariableColumn));
        tableaux_.push_back(tableau_);
        if (pivots_.empty()) pivots_.emplace_back();
        pivots_.push_back(integerText(static_cast<long long>(entering - kFirstVariableColumn + 1)) +
                          "," + integerText(static_cast<long long>(pivotRow + 1)));
        if (!allFinite()) {
            // The tableau that overflowed is kept in the record, so that the step viewer shows
            // where the numbers left the range.
            stringError_ = "Error/Overflow";
            break;
        }
    }

    writeTables();
    result_ = tables_.back();
    return 0;
}

void Class_Lp_DanChunXingBiao_DieDai::writeTables() {
    // A large run's texts take far longer than its pivots; each tableau's depend on its numbers
    // alone, so they are written at the end, several tableaux at a time.
    constexpr std::size_t kCellsPerThread = 50'000;
    const std::size_t first = tables_.size();  // after the empty entry that starts the list
    tables_.resize(first + tableaux_.size());
    const std::size_t cells = tableaux_.size() * tableau_.size();
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(availableThreads(), cells / kCellsPerThread + 1));
    inStretches(tableaux_.size(), threads, [this, first](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) tables_[first + k] = tableauText(tableaux_[k]);
    });
    tableaux_.clear();
    tableaux_.shrink_to_fit();
}

std::optional<std::pair<std::size_t, std::size_t>> Class_Lp_DanChunXingBiao_DieDai::prescribedPivot(std::size_t rows) {
    const auto made = static_cast<std::size_t>(loopTimes_);
    if (made >= prescribed_.size()) return std::nullopt;
    const auto [k, row] = prescribed_[made];
    if (k < 1 || static_cast<std::size_t>(k) > width_ - kFirstVariableColumn || row < 1 ||
        static_cast<std::size_t>(row) > rows) {
        return std::nullopt;
    }
    const std::size_t column = kFirstVariableColumn + static_cast<std::size_t>(k) - 1;
    const std::size_t i = static_cast<std::size_t>(row) - 1;
    if (!(at(objectiveRow_, column) > 0.0f) || !(at(i, column) > 0.0f)) return std::nullopt;
    return std::make_pair(column, i);
}

void Class_Lp_DanChunXingBiao_DieDai::pivot(std::size_t pivotRow, std::size_t entering,
                                            float enteringCost) {
    const float element = at(pivotRow, entering);
    float* const pivotCells = &at(pivotRow, 0);
    for (std::size_t q = kRhsColumn; q < width_; ++q) {
        pivotCells[q] = cutToHundredths(pivotCells[q] / element);
    }
    pivotCells[entering] = 1.0f;

    for (std::size_t i = 0; i <= objectiveRow_; ++i) {
        if (i == pivotRow) continue;
        float* const cells = &at(i, 0);
        const double factor = cells[entering];
        if (factor == 0.0) continue;
        for (std::size_t q = kRhsColumn; q < width_; ++q) {
            // Product and difference in double, rounded once to single before the cut.
            const double updated = static_cast<double>(cells[q]) - factor * pivotCells[q];
            cells[q] = cutToHundredths(toSingle(updated));
        }
    }

    pivotCells[kBasisColumn] = static_cast<float>(entering - kFirstVariableColumn + 1);
    pivotCells[kCostColumn] = enteringCost;
    // The Cj-Zj row carries no objective value.
    at(objectiveRow_, kCostColumn) = 0.0f;
    at(objectiveRow_, kBasisColumn) = 0.0f;
    at(objectiveRow_, kRhsColumn) = 0.0f;
}

bool Class_Lp_DanChunXingBiao_DieDai::allFinite() const {
    return std::all_of(tableau_.begin(), tableau_.end(), [](float value) { return std::isfinite(value); });
}

std::string Class_Lp_DanChunXingBiao_DieDai::tableauText(const std::vector<float>& tableau) const {
    // Fields are gathered in a small buffer and appended in blocks: a run writes tens of thousands
    // of fields per tableau, and one append per field would cost more than the fields themselves.
    constexpr std::size_t kBlockSize = 4096;
    constexpr std::size_t kFieldRoom = kNumberTextCapacity + 2;  // the number, ",", "/"
    constexpr std::size_t kTypicalFieldLength = 6;
    std::string text;
    text.reserve(tableau.size() * kTypicalFieldLength);
    char block[kBlockSize];
    char* at = block;
    for (std::size_t i = 0; i <= objectiveRow_; ++i) {
        const float* const cells = &tableau[i * width_];
        for (std::size_t q = 0; q < width_; ++q) {
            if (static_cast<std::size_t>(block + kBlockSize - at) < kFieldRoom) {
                text.append(block, at);
                at = block;
            }
            at = writeNumberText(at, cells[q]);
            *at++ = ',';
        }
        *at++ = '/';
    }
    text.append(block, at);
    return text;
}

}  // namespace orv
