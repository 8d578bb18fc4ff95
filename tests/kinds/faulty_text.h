// A model text with one slip of the keyboard: a character put in, taken out or changed, at a
// random place of a non-blank line. The characters are those a student mistypes in any kind's
// model: letters of every language (the goal model's p and d among them), digits, signs,
// relations, brackets, the table's bar, blanks and a tab.
#pragma once

#include <random>
#include <string>

namespace orv::test {

inline std::string faultyCopy(std::mt19937& random, const std::string& text) {
    static const std::string kSlips = "pPdDxXzZmMiInNaAwWhHeEbBuUtT|=<>+-.,0123456789 ()\t";
    const auto pick = [&random](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(random); };
    std::size_t at = pick(text.size());
    while (at > 0 && (text[at] == '\r' || text[at] == '\n')) --at;
    const char slip = kSlips[pick(kSlips.size())];
    switch (pick(3)) {
        case 0: return text.substr(0, at) + slip + text.substr(at);
        case 1: return text.substr(0, at) + text.substr(at + 1);
        default: return text.substr(0, at) + slip + text.substr(at + 1);
    }
}

}  // namespace orv::test
