// The simplex iteration on a tableau whose starting basis is given, with the record of its run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

class Class_Lp_DanChunXingBiao_DieDai {
public:
    void setM(std::int16_t m) { m_ = m; }
    void setN(std::int16_t n) { n_ = n; }
    void setCb(std::string text) { cb_ = std::move(text); }
    void setJi(std::string text) { ji_ = std::move(text); }
    void setB(std::string text) { b_ = std::move(text); }
    void setAij(std::string text) { aij_ = std::move(text); }
    void setCj(std::string text) { cj_ = std::move(text); }

    // Pivots (k, L) made in place of the rule's choice, one for each iteration from the first
    // while the list lasts: a practice run goes on from the student's way of breaking a tie. An
    // entry outside the tableau, or whose reduced cost or entry is not positive, is ignored. Empty
    // by default, and then the run is exactly the one described above.
    void setPrescribedPivots(std::vector<std::pair<int, int>> pivots) { prescribed_ = std::move(pivots); }

    // Runs the whole iteration; returns 0 in every outcome.
    std::int16_t Solve();

    const std::string& Result() const { return result_; }
    std::int16_t LoopTimes() const { return loopTimes_; }
    const std::vector<std::string>& Result_GuoCheng() const { return tables_; }
    const std::vector<std::string>& kL() const { return pivots_; }
    // Hands the record over without a copy, for a caller that keeps it after the iteration is gone:
    // a large run's tableau list is tens of megabytes.
    std::vector<std::string> takeResult_GuoCheng() { return std::move(tables_); }
    std::vector<std::string> takekL() { return std::move(pivots_); }
    // Empty after an optimum; "Error/50" at the iteration limit; "Error/Unbounded" when no row
    // limits the entering variable (no positive entry, or every ratio at or above the bound);
    // "Error/Overflow" when a tableau holds an infinity or NaN (that tableau is the last recorded).
    const std::string& String_Error() const { return stringError_; }

private:
    float& at(std::size_t row, std::size_t column) { return tableau_[row * width_ + column]; }
    // One pivot on the working tableau: the entering column becomes a unit column in pivotRow.
    void pivot(std::size_t pivotRow, std::size_t entering, float enteringCost);
    std::string tableauText(const std::vector<float>& tableau) const;
    // The texts of the tableaux kept so far, into the record.
    void writeTables();
    bool allFinite() const;
    // The prescribed pivot (column of the working tableau, row) of the iteration about to be made,
    // when there is one that fits.
    std::optional<std::pair<std::size_t, std::size_t>> prescribedPivot(std::size_t rows);

    std::int16_t m_ = 0;
    std::int16_t n_ = 0;
    std::string cb_, ji_, b_, aij_, cj_;
    std::string result_;
    std::int16_t loopTimes_ = 0;
    std::vector<std::string> tables_;
    std::vector<std::string> pivots_;
    std::string stringError_;
    std::vector<std::pair<int, int>> prescribed_;

    // The working tableau, row by row: the constraint rows, then the Cj-Zj row; each row holds
    // CB, the basis variable's number, b and the N coefficients.
    std::vector<float> tableau_;
    // Each tableau of the run as the pivot left it, until its text is written at the end.
    std::vector<std::vector<float>> tableaux_;
    std::size_t width_ = 0;
    std::size_t objectiveRow_ = 0;
};

}  // namespace orv
