// The standardizer: turns a checked model string into the standard-form string.
#pragma once

#include <cstdint>
#include <string>

namespace orv {

// Carries one model from input text to results: setString_in must come before Standard(), which
// rewrites the output text and the four counts from it. Until the next Standard() call, the
// accessors keep returning the previous results, or an empty text and zeros.
class Class_LP_BiaoZhunHua {
public:
    void setString_in(std::string text) { stringIn_ = std::move(text); }
    void setFileName(std::string name) { fileName_ = std::move(name); }

    void Standard();

    const std::string& String_out() const { return stringOut_; }
    std::int16_t Num_x_Old() const { return numXOld_; }
    std::int16_t Num_x_new() const { return numXNew_; }
    std::int16_t Num_FangCheng() const { return numFangCheng_; }
    std::int16_t Num_x_ZiYou() const { return numXZiYou_; }

private:
    std::string stringIn_;
    std::string fileName_;
    std::string stringOut_;
    std::int16_t numXOld_ = 0;
    std::int16_t numXNew_ = 0;
    std::int16_t numFangCheng_ = 0;
    std::int16_t numXZiYou_ = 0;
};

}  // namespace orv
