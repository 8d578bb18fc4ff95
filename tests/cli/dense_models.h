// Dense linear models of 99 variables that the CLI tests run at the checker's and the runs'
// bounds: coefficients from a fixed linear congruential sequence, so every run is the same.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orv::test {

// Dense rows of 99 variables (99 + R standard-form columns) whose coefficients come from a fixed
// linear congruential sequence; with this seed the run goes on to the 51-pivot limit.
// A dense model of 99 variables with coefficients 1 to 9: each row's relation and right side
// (from the row's value at x = (1, ..., 1)) as `relation(i, sum)` writes them.
inline std::string denseModel(std::uint32_t seed, const char* sense, int rows,
                       const std::function<std::string(int row, int sum)>& relation) {
    std::uint32_t state = seed;
    const auto coefficient = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % 0x8000 % 9 + 1);
    };
    std::string text = std::string(sense) + " z =";
    for (int j = 1; j <= 99; ++j) text += (j > 1 ? " + " : " ") + std::to_string(coefficient()) + "x" + std::to_string(j);
    text += "\nwhen\n";
    for (int i = 0; i < rows; ++i) {
        int sum = 0;
        for (int j = 1; j <= 99; ++j) {
            const int a = coefficient();
            sum += a;
            text += (j > 1 ? " + " : "") + std::to_string(a) + "x" + std::to_string(j);
        }
        text += relation(i, sum) + "\n";
    }
    return text;
}

// Rows of "<=", ">=" and "<=" in turn around x = (1, ..., 1), and one equation through it: a
// mixed model that takes an exact run hundreds of pivots.
inline std::string mixedModel(int rows) {
    std::string text = denseModel(5, "max", rows, [](int i, int sum) {
        return i % 3 == 1 ? " >= " + std::to_string(sum / 2) : " <= " + std::to_string(sum * (i % 3 == 0 ? 2 : 3));
    });
    for (int j = 1; j <= 99; ++j) text += (j > 1 ? " + " : "") + std::string("x") + std::to_string(j);
    return text + " = 99\n";
}

// min z with rows of ">=": dual feasible from the start, so that the dual simplex method runs on
// it; 329 rows make the largest such tableau the checker takes.
inline std::string coverModel(int rows) {
    return denseModel(3, "min", rows, [](int, int sum) { return " >= " + std::to_string(sum / 2); });
}

inline std::string wideModel(int rows) {
    std::uint32_t state = 2;
    const auto terms = [&state] {
        std::string text;
        for (int j = 1; j <= 99; ++j) {
            state = state * 1103515245u + 12345u;
            text += (j > 1 ? " + " : "") + std::to_string((state >> 16) % 0x8000 % 9 + 1) + "x" + std::to_string(j);
        }
        return text;
    };
    std::string text = "max z = " + terms() + "\nwhen\n";
    for (int i = 1; i <= rows; ++i) {
        text += terms();
        state = state * 1103515245u + 12345u;
        text += " <= " + std::to_string((state >> 16) % 0x8000 % 90 + 10) + "\n";
    }
    return text;
}

// 30 x 30 coefficients of a thousand digits each: a tableau entry could grow to tens of thousands.
inline std::string longDigitsModel() {
    std::uint32_t state = 7;
    const auto number = [&state] {
        std::string digits = "1.";
        for (int d = 0; d < 999; ++d) {
            state = state * 1103515245u + 12345u;
            digits += static_cast<char>('0' + (state >> 16) % 10);
        }
        return digits;
    };
    const auto terms = [&] {
        std::string text;
        for (int j = 1; j <= 30; ++j) text += (j > 1 ? " + " : "") + number() + "x" + std::to_string(j);
        return text;
    };
    std::string text = "max z = " + terms() + "\nwhen\n";
    for (int i = 0; i < 30; ++i) text += terms() + " <= " + number() + "\n";
    return text;
}

}  // namespace orv::test
