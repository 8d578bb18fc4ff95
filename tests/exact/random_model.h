// A random model of small integers for the exact methods' property tests, written as a model
// text.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace orv::test {

struct RandomModel {
    bool maximise = true;
    std::vector<int> costs;
    std::vector<std::vector<int>> rows;
    std::vector<std::string> relations;
    std::vector<int> rhs;
    std::vector<int> sign;  // 0 non-negative, 1 free, -1 at most zero

    std::string text() const {
        const auto term = [](int c, std::size_t j, bool first) {
            std::string t = c < 0 ? "-" : (first ? "" : "+");
            return t + std::to_string(c < 0 ? -c : c) + "x" + std::to_string(j + 1);
        };
        std::string s = std::string(maximise ? "max" : "min") + " z =";
        for (std::size_t j = 0; j < costs.size(); ++j) s += " " + term(costs[j], j, j == 0);
        s += "\r\nwhen\r\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) s += term(rows[i][j], j, j == 0) + " ";
            s += relations[i] + " " + std::to_string(rhs[i]) + "\r\n";
        }
        std::string but;
        for (std::size_t j = 0; j < sign.size(); ++j) {
            if (sign[j] == 1) but += "x" + std::to_string(j + 1) + "\r\n";
            if (sign[j] == -1) but += "x" + std::to_string(j + 1) + " <= 0\r\n";
        }
        return but.empty() ? s : s + "but\r\n" + but;
    }
};

// Two to five variables, two to `mostRows` rows of every relation kind, now and then a free or
// a non-positive variable.
inline RandomModel randomModel(std::mt19937& random, int mostRows = 6) {
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomModel m;
    m.maximise = pick(0, 1) == 1;
    const int n = pick(2, 5);
    const int rows = pick(2, mostRows);
    for (int j = 0; j < n; ++j) {
        m.costs.push_back(pick(-6, 9));
        const int s = pick(0, 9);
        m.sign.push_back(s == 0 ? 1 : (s == 1 ? -1 : 0));
    }
    static const char* relations[] = {"<=", "<=", ">=", "="};
    for (int i = 0; i < rows; ++i) {
        std::vector<int> row;
        for (int j = 0; j < n; ++j) row.push_back(pick(0, 2) == 0 ? 0 : pick(-4, 7));
        m.rows.push_back(row);
        m.relations.push_back(relations[pick(0, 3)]);
        m.rhs.push_back(pick(-5, 20));
    }
    return m;
}

}  // namespace orv::test
