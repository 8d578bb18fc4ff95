// The simplex iteration on a tableau whose starting basis is given, with the record of its run.
#pragma once

#include <cstdint>
#include <string>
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

    // Runs the whole iteration; returns 0 in every outcome.
    std::int16_t Solve();

    const std::string& Result() const { return result_; }
    std::int16_t LoopTimes() const { return loopTimes_; }
    std::vector<std::string> Result_GuoCheng() const { return tables_; }
    std::vector<std::string> kL() const { return pivots_; }
    const std::string& String_Error() const { return stringError_; }

private:
    std::int16_t m_ = 0;
    std::int16_t n_ = 0;
    std::string cb_, ji_, b_, aij_, cj_;
    std::string result_;
    std::int16_t loopTimes_ = 0;
    std::vector<std::string> tables_;
    std::vector<std::string> pivots_;
    std::string stringError_;
};

}  // namespace orv
