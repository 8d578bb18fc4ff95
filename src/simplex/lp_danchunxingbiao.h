// The solve pipeline: model text -> checked model -> standard form -> simplex run -> the user's
// variable values and objective value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/message_sink.h"
#include "model/lp_check.h"

namespace orv {

class Class_LP_DanChunXingBiao {
public:
    // The checker's message boxes go to `sink`.
    explicit Class_LP_DanChunXingBiao(MessageSink& sink);

    void setString_in(std::string text) { stringIn_ = std::move(text); }
    // Handed on to the iteration: pivots (k, L) made in place of its rule's choice (a practice
    // run that goes on from the student's tie-break). Empty by default.
    void setPrescribedPivots(std::vector<std::pair<int, int>> pivots) { prescribed_ = std::move(pivots); }
    void Solve();

    std::int16_t Num_x_Old() const { return numXOld_; }
    std::int16_t Num_x_new() const { return numXNew_; }
    std::int16_t Num_FangCheng() const { return numFangCheng_; }
    std::int16_t Num_x_ZiYou() const { return numXZiYou_; }
    std::string LoopTimes() const;
    const std::string& String_YuanShi() const { return stringYuanShi_; }
    const std::string& String_BiaoZhun() const { return stringBiaoZhun_; }
    // The record is held once and read in place; a caller that keeps it copies it.
    const std::vector<std::string>& String_Tables() const { return tables_; }
    const std::vector<std::string>& kL() const { return pivots_; }
    const std::string& String_OldX() const { return stringOldX_; }
    const std::string& Z_Value() const { return zValue_; }
    const std::string& String_Error() const { return stringError_; }

    // True when every constraint row is a "<=" row once its right-hand side is non-negative, so
    // that the last M standard-form columns are the slack columns and a true starting basis.
    // False otherwise, and false when the model was rejected.
    bool StartsFromSlackBasis() const { return startsFromSlackBasis_; }

    // Where the checker found the model's fault; empty unless the model was rejected.
    const std::optional<CheckFailure>& checkFailure() const { return checkFailure_; }

private:
    MessageSink& sink_;
    std::string stringIn_;
    std::vector<std::pair<int, int>> prescribed_;
    std::int16_t numXOld_ = 0;
    std::int16_t numXNew_ = 0;
    std::int16_t numFangCheng_ = 0;
    std::int16_t numXZiYou_ = 0;
    std::int16_t loopTimes_ = 0;
    std::string stringYuanShi_;
    std::string stringBiaoZhun_;
    std::vector<std::string> tables_;
    std::vector<std::string> pivots_;
    std::string stringOldX_;
    std::string zValue_;
    std::string stringError_;
    bool startsFromSlackBasis_ = false;
    std::optional<CheckFailure> checkFailure_;
};

}  // namespace orv
