#include "assignment/assignment_model.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "common/text.h"

namespace orv::assignment {
namespace {

struct RawLine {
    int number = 0;          // from 1, blank lines counted
    // A view into the string given to rawLines, valid only while that string lives unchanged.
    std::string_view text;   // without its line end
};

// Empty text gives one empty line, and "a\n" gives two, "a" and an empty one; callers therefore
// skip blank lines themselves.
std::vector<RawLine> rawLines(const std::string& text) {
    std::vector<RawLine> lines;
    std::size_t start = 0;
    int number = 1;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        // Drops the first half of a "\r\n" line end, so both kinds of line end read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number++, line});
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool isSeparator(char c) { return isBlank(c) || c == ','; }

bool blankLine(std::string_view line) {
    for (const char c : line) {
        if (!isBlank(c)) return false;
    }
    return true;
}

std::string lowerTrimmed(std::string_view line) {
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && isBlank(line[first])) ++first;
    while (last > first && isBlank(line[last - 1])) --last;
    std::string out(line.substr(first, last - first));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // UTF-8 bytes can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The character position (from 1) of byte `offset` of the line: bytes that continue a UTF-8
// character are not counted, so that the editor's cursor lands on the right character.
int characterColumn(std::string_view line, std::size_t offset) {
    int column = 1;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
        // Continuation bytes have the form 10xxxxxx. In "数 x" the x is at byte offset 4, but only
        // the first byte of 数 and the blank are counted, giving column 3.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

bool isForbidden(std::string_view token) { return token == "M" || token == "m"; }

// A sign, then digits with at most one ".", at least one digit.
bool isNumber(std::string_view token) {
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    bool digit = false;
    bool point = false;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Accepts "5.", ".5" and "-3", and refuses a lone sign or point, as well as exponents such as
    // "1e3".
    return digit;
}

struct Token {
    // In bytes from the line's start; characterColumn turns it into a position for the user.
    std::size_t offset;
    std::string_view text;
};

// A run of separators counts as one, so "1, 2" and "1,,2" both give two tokens and an empty field
// between commas is no cell. Tokens are never empty.
std::vector<Token> tokensOf(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i])) ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) ++i;
        tokens.push_back({start, line.substr(start, i - start)});
    }
    return tokens;
}

bool startsLikeNumber(std::string_view token) {
    return isForbidden(token) || isNumber(token) || std::isdigit(static_cast<unsigned char>(token.front())) ||
           token.front() == '-' || token.front() == '+' || token.front() == '.';
}

// A row of the matrix, perhaps with a slip: some cell of it looks like a number or M (a mistyped
// first cell still leaves the others).
bool looksLikeRow(std::string_view line) {
    const auto tokens = tokensOf(line);
    return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return startsLikeNumber(t.text); });
}

// A character no matrix holds: a control character other than the tab, which separates numbers
// as a blank does (a CR before the line's end is part of its line end).
bool isControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 && c != '\t' && c != '\r') || code == 0x7F;
}

std::string lineText(int number) { return "第" + std::to_string(number) + "行"; }

}  // namespace

bool isAssignmentText(const std::string& text) {
    const auto lines = rawLines(text);
    std::size_t i = 0;
    while (i < lines.size() && blankLine(lines[i].text)) ++i;
    if (i == lines.size()) return false;
    const std::string sense = lowerTrimmed(lines[i].text);
    if (sense != "min" && sense != "max") return false;
    const std::size_t firstRow = i + 1;
    // A "|" marks a transportation table's supplies: that is a table of another kind. The word
    // when on a line of its own belongs to a linear model under a lone min or max.
    for (std::size_t k = firstRow; k < lines.size(); ++k) {
        if (lines[k].text.find('|') != std::string_view::npos || lowerTrimmed(lines[k].text) == "when") return false;
    }
    i = firstRow;
    while (i < lines.size() && blankLine(lines[i].text)) ++i;
    return i < lines.size() && looksLikeRow(lines[i].text);
}

std::optional<AssignmentModel> parseAssignment(const std::string& text, AssignmentFault& fault) {
    const auto fail = [&fault](int line, int column, std::string message) {
        fault = {line, column, std::move(message)};
        return std::nullopt;
    };
    const auto lines = rawLines(text);
    // Every character first, so that a stray character anywhere is named before the structure.
    for (const RawLine& line : lines) {
        for (std::size_t at = 0; at < line.text.size(); ++at) {
            if (!isControl(line.text[at])) continue;
            const int column = characterColumn(line.text, at);
            return fail(line.number, column, lineText(line.number) + "第" + std::to_string(column) + "列含有非法字符！");
        }
    }
    std::size_t i = 0;
    while (i < lines.size() && blankLine(lines[i].text)) ++i;
    if (i == lines.size()) return fail(0, 0, "没有数据呀！");
    const std::string sense = lowerTrimmed(lines[i].text);
    if (sense != "min" && sense != "max") {
        return fail(lines[i].number, 0, lineText(lines[i].number) + "应当只写 min 或 max！");
    }
    AssignmentModel model;
    model.maximise = sense == "max";
    int lastLine = lines[i].number;
    int firstRowLine = 0;
    for (++i; i < lines.size(); ++i) {
        const RawLine& line = lines[i];
        if (blankLine(line.text)) continue;
        lastLine = line.number;
        const auto tokens = tokensOf(line.text);
        std::vector<std::optional<exact::Rational>> row;
        row.reserve(tokens.size());
        for (const Token& token : tokens) {
            if (isForbidden(token.text)) {
                row.emplace_back(std::nullopt);
            } else if (isNumber(token.text)) {
                row.emplace_back(exact::decimalValue(token.text));
            } else {
                return fail(line.number, characterColumn(line.text, token.offset),
                            lineText(line.number) + "第" + std::to_string(characterColumn(line.text, token.offset)) +
                                "列的“" + validUtf8(token.text) + "”不是数字，也不是表示不能指派的 M！");
            }
        }
        const int count = static_cast<int>(row.size());
        if (model.rows == 0) {
            if (count > kLargestSide) {
                return fail(line.number, characterColumn(line.text, tokens[kLargestSide].offset),
                            lineText(line.number) + "有" + std::to_string(count) + "个数，一行最多" +
                                std::to_string(kLargestSide) + "个！");
            }
            model.columns = count;
            firstRowLine = line.number;
        } else if (count != model.columns) {
            const int column = count > model.columns ? characterColumn(line.text, tokens[model.columns].offset) : 0;
            return fail(line.number, column,
                        lineText(line.number) + "有" + std::to_string(count) + "个数，与" + lineText(firstRowLine) +
                            "的" + std::to_string(model.columns) + "个数不一样多！");
        }
        if (model.rows == kLargestSide) {
            return fail(line.number, 0, "矩阵最多" + std::to_string(kLargestSide) + "行，" + lineText(line.number) +
                                            "已是第" + std::to_string(kLargestSide + 1) + "行！");
        }
        model.cells.push_back(std::move(row));
        ++model.rows;
    }
    if (model.rows < 2) {
        return fail(lastLine, 0, "数据太少呀！" + lineText(lastLine) + "之后没有数据了：min 或 max 之后至少要有两行数（矩阵的两行）。");
    }
    return model;
}

}  // namespace orv::assignment
