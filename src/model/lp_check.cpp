#include "model/lp_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "common/text.h"

namespace orv {
namespace {

// Every count, line number, position and index is a signed 16-bit number. A text with more raw
// lines than this, or a line with more characters, is refused before any rule is applied, so
// that no later count can leave that range.
constexpr int kCounterLimit = std::numeric_limits<std::int16_t>::max();
constexpr int kMinimumObjectiveTerms = 2;
constexpr int kLargestIndex = 99;
constexpr int kFirstSingleIndex = 1;
constexpr int kFirstDoubleIndex = 11;

// Character codes as the narrow code page gives them: ASCII is itself, the euro sign is the one
// single-byte code above 127 that the model characters can meet, everything else (a Chinese
// character, a full-width sign, a byte that is not UTF-8) is a two-byte code, read as negative.
constexpr int kLowestCode = 32;
constexpr int kHighestCode = 132;
constexpr char32_t kEuroSign = U'\u20AC';
constexpr int kEuroCode = 128;
constexpr int kTwoByteCode = -1;

constexpr std::string_view kObjectiveCharacters = " minaxz0123456789+-=.";
constexpr std::string_view kObjectiveRightCharacters = " x0123456789+-.";
constexpr std::string_view kRowCharacters = " x0123456789+-=<>.";

// Position of the first character of `text` outside `allowed`, or npos. A table lookup per
// character: find_first_not_of searches the whole set for every character of a long line.
std::size_t firstOutside(std::string_view text, std::string_view allowed) {
    bool inSet[256] = {};
    for (char c : allowed) inSet[static_cast<unsigned char>(c)] = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!inSet[static_cast<unsigned char>(text[i])]) return i;
    }
    return std::string_view::npos;
}

constexpr const char* kTitle = "KAVEL";
constexpr const char* kFormatTitle = "数据格式不对";

int codeOf(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    if (c == kEuroSign) return kEuroCode;
    return kTwoByteCode;
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Whether `text` upper-cased reads `upper`. Most lines are long sums, so the length test spares
// upper-casing every line of the model while looking for one short word.
bool upperCasedEquals(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() && upperAscii(text) == upper;
}

// Writes the narrow code of every character of a raw line into `narrow` (lower-cased, one byte
// per character) and returns the position, from 1, of the first character whose code lies
// outside the model's range, or 0 when every code is inside. Model lines are nearly always pure
// ASCII, which is its own code page byte for byte; only other lines are decoded.
int narrowLine(std::string_view raw, std::string& narrow) {
    if (isAscii(raw)) {
        // An ASCII character's code is itself, and lower-casing moves no code across the range's
        // ends: the range test can look at the raw bytes, and the lower-casing runs without tests.
        const auto outside = std::find_if(raw.begin(), raw.end(), [](char c) {
            const int code = codeOf(static_cast<unsigned char>(c));
            return code < kLowestCode || code > kHighestCode;
        });
        if (outside != raw.end()) return static_cast<int>(outside - raw.begin()) + 1;
        narrow.resize(raw.size());
        std::transform(raw.begin(), raw.end(), narrow.begin(), lowerAscii);
        return 0;
    }
    narrow.clear();
    const std::u32string decoded = decodeUtf8(raw);
    for (std::size_t p = 0; p < decoded.size(); ++p) {
        char32_t c = decoded[p];
        if (c < 0x80) c = static_cast<unsigned char>(lowerAscii(static_cast<char>(c)));
        const int code = codeOf(c);
        if (code < kLowestCode || code > kHighestCode) return static_cast<int>(p) + 1;
        narrow += static_cast<char>(static_cast<unsigned char>(code));
    }
    return 0;
}

bool hasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Blanks inside a sum are ignored, and every sign but a leading one starts a new term; a sum
// without anything but blanks is one empty term. `compact` receives the sum without its blanks,
// and the terms are views into it, so that a line of a hundred terms costs no string per term.
void splitTerms(std::string_view text, std::string& compact, std::vector<std::string_view>& terms) {
    compact.resize(text.size());
    compact.erase(std::remove_copy(text.begin(), text.end(), compact.begin(), ' '), compact.end());
    terms.clear();
    const std::string_view sum = compact;
    std::size_t start = 0;
    for (std::size_t i = 1; i < sum.size(); ++i) {
        if (sum[i] == '+' || sum[i] == '-') {
            terms.push_back(sum.substr(start, i - start));
            start = i;
        }
    }
    terms.push_back(sum.substr(start));
}

// Runs of blanks count as one separator.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    for (const std::string& piece : splitKeepEmpty(trimBlanks(text), " ")) {
        if (!piece.empty()) words.push_back(piece);
    }
    return words;
}

// Appends "c," for every coefficient of a row. The row is written into `buffer`, which has room
// for the longest text of every coefficient, and appended at once: a large model has thousands
// of coefficients, and an append for each would cost more than writing them.
void appendCoefficients(std::string& out, const std::vector<float>& row, std::string& buffer) {
    buffer.resize(row.size() * (kNumberTextCapacity + 1));
    char* at = buffer.data();
    for (const float coefficient : row) {
        at = writeNumberText(at, coefficient);
        *at++ = ',';
    }
    out.append(buffer.data(), at);
}

bool hasRepeatedIndexBySorting(const std::vector<double>& indices) {
    std::vector<double> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

bool hasRepeatedIndex(const std::vector<double>& indices) {
    // Indices are whole numbers, and in a sound line all lie in 0..kLargestIndex: a table of the
    // ones seen finds a repeat without sorting a copy for every line. Any other index leaves it
    // to the sort, which compares the values themselves.
    bool seen[kLargestIndex + 1] = {};
    for (const double index : indices) {
        const bool inTable = index >= 0.0 && index <= kLargestIndex &&
                             static_cast<double>(static_cast<std::size_t>(index)) == index;
        if (!inTable) return hasRepeatedIndexBySorting(indices);
        bool& mark = seen[static_cast<std::size_t>(index)];
        if (mark) return true;
        mark = true;
    }
    return false;
}

std::string messageText(CheckMessage id, int number, int position) {
    const std::string n = integerText(number);
    const std::string p = integerText(position);
    switch (id) {
    case CheckMessage::E1: return "没有数据呀！";
    case CheckMessage::E2: return "第" + n + "行第" + p + "列含有非法字符！";
    case CheckMessage::E3: return "数据太少呀！";
    case CheckMessage::E4: return "没有界定符号When呀！";
    case CheckMessage::E5: return "第1行第" + p + "列含有非法字符！";
    case CheckMessage::E6: return "第1行目标函数中没有'='号！";
    case CheckMessage::E7: return "第1行目标函数中只能有'='号！";
    case CheckMessage::E8: return "第1行目标函数中有错误！";
    case CheckMessage::E9: return "没发现max/min,目标函数中有错误！";
    case CheckMessage::E10: return "没发现z,目标函数中有错误！";
    case CheckMessage::E11: return "第1行＝后面第" + p + "列含有非法字符！";
    case CheckMessage::E12: return "目标函数表达式错误！";
    case CheckMessage::E13: return "目标函数表达式:" + n + " 错误！";
    case CheckMessage::E14: return "目标函数表达式中X序号重复！";
    case CheckMessage::E15: return "目标函数表达式中X序号错误！";
    case CheckMessage::E16: return "目标函数表达式中X序号必须从1或11开始！";
    case CheckMessage::E17: return "第" + n + " 行第" + p + "列含有非法字符！";
    case CheckMessage::E18: return "第" + n + " 行约束方程错误！";
    case CheckMessage::E19: return "约束方程表达式:" + n + " 错误！";
    case CheckMessage::E20: return "约束方程表达式" + n + "中X序号重复！";
    case CheckMessage::E21: return "约束方程表达式" + n + "中X序号错误！";
    case CheckMessage::E22: return "第" + n + " 行约束条件错误！";
    case CheckMessage::TooLarge: return "模型太大，超出处理范围！";
    case CheckMessage::Section: return {};
    }
    return {};
}

}  // namespace

// A line never has more characters than bytes, so only a line of many bytes needs its
// characters counted.
std::optional<int> beyondTextBounds(std::string_view text) {
    if (text.size() > kLargestModelText) return 0;
    constexpr std::string_view kLineEnd = "\r\n";
    int rawLines = 0;
    int firstLongLine = 0;
    for (std::size_t start = 0;;) {
        ++rawLines;
        if (rawLines > kCounterLimit) return 0;
        const std::size_t end = text.find(kLineEnd, start);
        const std::string_view raw = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (firstLongLine == 0 && raw.size() > static_cast<std::size_t>(kCounterLimit) &&
            characterCount(raw) > static_cast<std::size_t>(kCounterLimit)) {
            firstLongLine = rawLines;
        }
        if (end == std::string_view::npos) break;
        start = end + kLineEnd.size();
    }
    if (firstLongLine != 0) return firstLongLine;
    return std::nullopt;
}

void showTooLarge(MessageSink& sink) {
    sink.showMessage(kTitle, messageText(CheckMessage::TooLarge, 0, 0), MessageIcon::Error);
}

Class_LP_Check::Class_LP_Check(MessageSink& sink) : sink_(sink) {}

void Class_LP_Check::setString_in(std::string text) { stringIn_ = std::move(text); }

void Class_LP_Check::check() {
    failure_.reset();
    if (!ParseModel()) {
        stringOut_.clear();
        typedRows_.clear();
    }
}

// Non-overlapping occurrences, found from left to right. Counting by replacing each found
// occurrence with code-1 characters and searching again from the start gives the same count:
// the patterns never hold code 1, so nothing before a replaced stretch can match later.
std::int16_t Class_LP_Check::CountOccurrences(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return 0;
    if (pattern.size() == 1) {
        // One character cannot overlap itself: counting it is enough, without a search per find.
        // The plain loop lets the compiler count many bytes at a time.
        const char wanted = pattern[0];
        std::size_t count = 0;
        for (const char c : text) count += c == wanted ? 1 : 0;
        return static_cast<std::int16_t>(std::min<std::size_t>(count, kCounterLimit));
    }
    int count = 0;
    for (std::size_t at = text.find(pattern); at != std::string_view::npos;
         at = text.find(pattern, at + pattern.size())) {
        ++count;
    }
    // Lines never exceed kCounterLimit characters, so the count fits.
    return static_cast<std::int16_t>(std::min(count, kCounterLimit));
}

bool Class_LP_Check::fail(CheckMessage id, int number, int position, int rawLine, int rawColumn) {
    failure_ = CheckFailure{id, rawLine, rawColumn};
    sink_.showMessage(id == CheckMessage::E4 ? kFormatTitle : kTitle, messageText(id, number, position),
                      MessageIcon::Error);
    return false;
}

bool Class_LP_Check::failOnLine(CheckMessage id, int number) {
    return fail(id, number, 0, line(number).rawLine, 0);
}

bool Class_LP_Check::failAtCharacter(CheckMessage id, int number, int position) {
    const ModelLine& at = line(number);
    return fail(id, number, position, at.rawLine, at.leadingBlanks + position);
}

bool Class_LP_Check::ParseModel() {
    stringOut_.clear();
    lines_.clear();
    relations_.clear();
    freeVariable_.clear();
    result_.clear();
    typedRows_.clear();
    butLine_ = constraintCount_ = signCount_ = 0;
    doubleIndex_ = false;
    variableCount_ = smallestIndex_ = largestIndex_ = rows_ = columns_ = 0;
    objectiveRight_.clear();
    objectiveRightColumn_ = 0;

    if (stringIn_.empty()) return fail(CheckMessage::E1, 0, 0, 0, 0);
    if (!readLines()) return false;

    const int lineCount = static_cast<int>(lines_.size());
    if (lineCount < leastLines_) return fail(CheckMessage::E3, 0, 0, 0, 0);
    if (!upperCasedEquals(line(2).text, "WHEN")) return failOnLine(CheckMessage::E4, 2);

    for (int i = 1; i <= lineCount; ++i) {
        if (upperCasedEquals(line(i).text, "BUT")) {
            butLine_ = i;
            break;
        }
    }
    // Line 2 is the WHEN line, so a BUT line is line 1 or from line 3 on. As line 1 it makes the
    // constraint count negative, but "but" then fails the objective's character set before any
    // count is used; the constraint loops below run from 3 to m + 2 and so stay empty anyway.
    if (butLine_ != 0) {
        constraintCount_ = butLine_ - 3;
        signCount_ = lineCount - butLine_;
    } else {
        constraintCount_ = lineCount - 2;
        signCount_ = 0;
    }
    relations_.assign(static_cast<std::size_t>(lineCount) + 1, std::string_view());

    if (!readObjectiveLine() || !readObjectiveTerms() || !readConstraints()) return false;
    if (signCount_ > 0 && !readSignLines()) return false;
    // Only a model that breaks no rule is measured, so a faulty model is told its fault whatever
    // its size; the checking itself is linear in a text of bounded length.
    if (!fitsLargestTableau()) return fail(CheckMessage::TooLarge, 0, 0, 0, 0);
    stringOut_ = std::move(result_);
    result_.clear();
    return true;
}

// Splits the text into raw lines, refuses a text beyond the counters, tests every character's
// code and keeps the non-empty lines. Each line keeps one byte per character: after the code test
// only ASCII and the euro sign are left, and the euro sign becomes the byte 0x80 (its code), which
// no character set of the language holds. Positions in a line are then byte offsets.
bool Class_LP_Check::readLines() {
    if (!scanRawLines()) return false;
    const std::vector<std::string_view> rawLines = splitViewsKeepEmpty(stringIn_, "\r\n");

    lines_.reserve(rawLines.size());
    std::string narrow;
    for (std::size_t r = 0; r < rawLines.size(); ++r) {
        const int rawLine = static_cast<int>(r) + 1;
        if (const int column = narrowLine(rawLines[r], narrow); column != 0) {
            return fail(CheckMessage::E2, rawLine, column, rawLine, column);
        }
        const std::size_t first = narrow.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        lines_.push_back(ModelLine{std::string(trimBlanksView(narrow)), rawLine, static_cast<int>(first)});
    }
    return true;
}

// Refuses a text beyond the counters before anything is built from it. The line count is tested
// before any line's length.
bool Class_LP_Check::scanRawLines() {
    if (const std::optional<int> line = beyondTextBounds(stringIn_)) return fail(CheckMessage::TooLarge, 0, 0, *line, 0);
    return true;
}

// The standard form has a column for every variable, one more for every free variable and one
// for every row that is not an equation (its slack or surplus); the run's tableaux are rows
// times those columns.
bool Class_LP_Check::fitsLargestTableau() const {
    long long columns = variableCount_;
    for (int i = 3; i <= constraintCount_ + 2; ++i) {
        if (relations_[static_cast<std::size_t>(i)] != "=") ++columns;
    }
    columns += std::count(freeVariable_.begin(), freeVariable_.end(), true);
    return static_cast<long long>(constraintCount_) * columns <= kLargestTableau;
}

bool Class_LP_Check::readObjectiveLine() {
    const std::string& text = line(1).text;
    const std::size_t bad = firstOutside(text, kObjectiveCharacters);
    if (bad != std::string::npos) return failAtCharacter(CheckMessage::E5, 1, static_cast<int>(bad) + 1);

    const int equals = CountOccurrences(text, "=");
    if (equals == 0) return failOnLine(CheckMessage::E6, 1);
    if (equals > 1) return failOnLine(CheckMessage::E7, 1);

    const std::size_t at = text.find('=');
    const std::string_view left = std::string_view(text).substr(0, at);
    const std::string_view right = std::string_view(text).substr(at + 1);

    const std::vector<std::string> words = wordsOf(left);
    if (words.size() != 2) return failOnLine(CheckMessage::E8, 1);
    if (words[0] != "max" && words[0] != "min") return failOnLine(CheckMessage::E9, 1);
    result_ = words[0] + "/";
    if (words[1] != "z") return failOnLine(CheckMessage::E10, 1);

    objectiveRight_ = trimBlanks(right);
    const std::size_t rightLeading = objectiveRight_.empty() ? 0 : right.find_first_not_of(' ');
    objectiveRightColumn_ = line(1).leadingBlanks + static_cast<int>(at + 1 + rightLeading);
    return true;
}

bool Class_LP_Check::readObjectiveTerms() {
    const std::size_t bad = firstOutside(objectiveRight_, kObjectiveRightCharacters);
    if (bad != std::string::npos) {
        const int position = static_cast<int>(bad) + 1;
        return fail(CheckMessage::E11, 1, position, line(1).rawLine, objectiveRightColumn_ + position);
    }

    std::string compact;
    std::vector<std::string_view> texts;
    splitTerms(objectiveRight_, compact, texts);
    if (texts.size() < kMinimumObjectiveTerms) return failOnLine(CheckMessage::E12, 1);
    for (std::size_t f = 0; f < texts.size(); ++f) {
        if (CountOccurrences(texts[f], "x") != 1) {
            return fail(CheckMessage::E13, static_cast<int>(f) + 1, 0, line(1).rawLine, 0);
        }
    }
    std::vector<Term> terms;
    std::vector<double> indices;
    for (const std::string_view text : texts) {
        terms.push_back(readTerm(text));
        indices.push_back(terms.back().index);
    }

    if (hasRepeatedIndex(indices)) return failOnLine(CheckMessage::E14, 1);
    const double smallest = *std::min_element(indices.begin(), indices.end());
    const double largest = *std::max_element(indices.begin(), indices.end());
    if (smallest < 1.0 || largest > kLargestIndex) return failOnLine(CheckMessage::E15, 1);
    smallestIndex_ = static_cast<int>(smallest);
    largestIndex_ = static_cast<int>(largest);
    if (smallestIndex_ == kFirstSingleIndex) {
        doubleIndex_ = false;
        variableCount_ = largestIndex_;
    } else if (smallestIndex_ == kFirstDoubleIndex) {
        doubleIndex_ = true;
        rows_ = largestIndex_ / 10;
        columns_ = largestIndex_ % 10;
        variableCount_ = rows_ * columns_;
    } else {
        return failOnLine(CheckMessage::E16, 1);
    }
    if (static_cast<int>(terms.size()) != variableCount_) return failOnLine(CheckMessage::E15, 1);
    // As many distinct indices as grid cells, and each in the grid: every position is taken once.
    for (const Term& term : terms) {
        if (!fitsGrid(static_cast<int>(term.index))) return failOnLine(CheckMessage::E15, 1);
    }
    for (const Term& term : terms) {
        if (!std::isfinite(term.coefficient)) return failOnLine(CheckMessage::E15, 1);
    }

    freeVariable_.assign(static_cast<std::size_t>(variableCount_) + 1, false);
    result_ += doubleIndex_ ? "11/" : "1/";
    result_ += integerText(variableCount_) + "/" + integerText(constraintCount_) + "/" +
               integerText(signCount_) + "/";
    std::vector<float> row;
    coefficientRow(terms, row);
    recordTypedRow(texts, terms);
    for (std::size_t p = 0; p < row.size(); ++p) {
        if (p > 0) result_ += ',';
        appendNumberText(result_, row[p]);
    }
    result_ += ",,/";
    return true;
}

bool Class_LP_Check::readConstraints() {
    const int first = 3;
    const int last = constraintCount_ + 2;
    for (int i = first; i <= last; ++i) {
        const std::size_t bad = firstOutside(line(i).text, kRowCharacters);
        if (bad != std::string::npos) return failAtCharacter(CheckMessage::E17, i, static_cast<int>(bad) + 1);
    }
    for (int i = first; i <= last; ++i) {
        const std::string& text = line(i).text;
        if (CountOccurrences(text, "<") > 1 || CountOccurrences(text, ">") > 1 || CountOccurrences(text, "=") > 1) {
            return failOnLine(CheckMessage::E18, i);
        }
        if (CountOccurrences(text, "<=") == 1) relations_[i] = "<=";
        else if (CountOccurrences(text, ">=") == 1) relations_[i] = ">=";
        else if (CountOccurrences(text, "=") == 1) relations_[i] = "=";
        else return failOnLine(CheckMessage::E18, i);
    }
    // Working buffers shared by all lines, so that each line reuses their room.
    std::string compact;
    std::vector<std::string_view> texts;
    std::vector<Term> terms;
    std::vector<double> indices;
    std::vector<float> row;
    std::string rowText;
    for (int i = first; i <= last; ++i) {
        const std::string& text = line(i).text;
        const std::string_view relation = relations_[i];
        const std::size_t at = text.find(relation);
        const std::string_view left = std::string_view(text).substr(0, at);
        const std::string_view right = std::string_view(text).substr(at + relation.size());
        if (trimBlanksView(left).empty() || trimBlanksView(right).empty()) return failOnLine(CheckMessage::E18, i);

        splitTerms(left, compact, texts);
        for (const std::string_view term : texts) {
            if (CountOccurrences(term, "x") != 1) return failOnLine(CheckMessage::E19, i);
        }
        terms.clear();
        indices.clear();
        for (const std::string_view termText : texts) {
            terms.push_back(readTerm(termText));
            indices.push_back(terms.back().index);
        }
        if (hasRepeatedIndex(indices)) return failOnLine(CheckMessage::E20, i);
        for (const Term& term : terms) {
            if (term.index < smallestIndex_ || term.index > largestIndex_) return failOnLine(CheckMessage::E21, i);
            if (!fitsGrid(static_cast<int>(term.index))) return failOnLine(CheckMessage::E21, i);
            if (!std::isfinite(term.coefficient)) return failOnLine(CheckMessage::E21, i);
        }
        coefficientRow(terms, row);
        recordTypedRow(texts, terms);
        if (right.find('x') != std::string_view::npos) return failOnLine(CheckMessage::E21, i);
        if (!std::isfinite(toSingle(leadingNumber(right)))) return failOnLine(CheckMessage::E21, i);

        appendCoefficients(result_, row, rowText);
        result_ += relation;
        result_ += ',';
        result_ += right;
        result_ += "/";
    }
    return true;
}

bool Class_LP_Check::readSignLines() {
    const int first = butLine_ + 1;
    const int last = butLine_ + signCount_;
    for (int i = first; i <= last; ++i) {
        const std::size_t bad = firstOutside(line(i).text, kRowCharacters);
        if (bad != std::string::npos) return failAtCharacter(CheckMessage::E17, i, static_cast<int>(bad) + 1);
    }
    for (int i = first; i <= last; ++i) {
        const std::string& text = line(i).text;
        if (CountOccurrences(text, "=") > 1 || CountOccurrences(text, ">") > 0 || CountOccurrences(text, "<") > 1) {
            return failOnLine(CheckMessage::E22, i);
        }
        relations_[i] = CountOccurrences(text, "<=") == 1 ? "<=" : "";
    }
    for (int i = first; i <= last; ++i) {
        const std::string& text = line(i).text;
        const std::string_view relation = relations_[i];
        std::string_view left = text;
        std::string_view bound;
        if (!relation.empty()) {
            const std::size_t at = text.find(relation);
            left = std::string_view(text).substr(0, at);
            bound = std::string_view(text).substr(at + relation.size());
        }
        const std::string variable = trimBlanks(left);
        if (variable.empty()) return failOnLine(CheckMessage::E18, i);
        // Only the bare variable is allowed: no coefficient, no sign in front of the "x".
        if (CountOccurrences(variable, "x") != 1 || leadingNumber(variable) != 0.0) {
            return failOnLine(CheckMessage::E19, i);
        }
        const double index = leadingNumber(std::string_view(variable).substr(1));
        if (index < smallestIndex_ || index > largestIndex_) return failOnLine(CheckMessage::E21, i);
        // The range test above bounds the rounded index, so the conversion is safe.
        const int rounded = static_cast<int>(roundHalfEven(index));
        if (!fitsGrid(rounded)) return failOnLine(CheckMessage::E21, i);
        const std::string trimmedBound = trimBlanks(bound);
        if (!trimmedBound.empty() && trimmedBound != "0") return failOnLine(CheckMessage::E21, i);

        // A variable named on two sign lines takes the kind of the later one.
        freeVariable_[static_cast<std::size_t>(positionOf(rounded))] = relation.empty();
        result_ += integerText(positionOf(rounded));
        result_ += ",";
        result_ += relation;
        result_ += ",";
        result_ += bound;
        result_ += "/";
    }
    return true;
}

// The term holds exactly one "x", tested beforehand. A coefficient written without digits ("",
// "+", "-") is 1 or -1; the index is rounded, halves to the even neighbour.
Class_LP_Check::Term Class_LP_Check::readTerm(std::string_view text) {
    const std::size_t x = text.find('x');
    const std::string_view coefficientText = text.substr(0, x);
    Term term;
    if (!hasDigit(coefficientText)) {
        term.coefficient = coefficientText == "-" ? -1.0f : 1.0f;
    } else {
        term.coefficient = toSingle(leadingNumber(coefficientText));
    }
    term.index = roundHalfEven(leadingNumber(text.substr(x + 1)));
    return term;
}

// In a double-index model an index must name a cell of the grid that the largest index spans;
// a column digit of 0 or beyond the last column would give a position that another variable
// already holds or that lies beyond n.
bool Class_LP_Check::fitsGrid(int index) const {
    if (!doubleIndex_) return true;
    const int row = index / 10;
    const int column = index % 10;
    return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
}

int Class_LP_Check::positionOf(int index) const {
    return doubleIndex_ ? (index / 10 - 1) * columns_ + index % 10 : index;
}

void Class_LP_Check::coefficientRow(const std::vector<Term>& terms, std::vector<float>& row) const {
    row.assign(static_cast<std::size_t>(variableCount_), 0.0f);
    for (const Term& term : terms) {
        row[static_cast<std::size_t>(positionOf(static_cast<int>(term.index)) - 1)] = term.coefficient;
    }
}

void Class_LP_Check::recordTypedRow(const std::vector<std::string_view>& texts, const std::vector<Term>& terms) {
    std::vector<std::string> typed(static_cast<std::size_t>(variableCount_), "0");
    for (std::size_t f = 0; f < terms.size() && f < texts.size(); ++f) {
        const std::string_view text = texts[f];
        typed[static_cast<std::size_t>(positionOf(static_cast<int>(terms[f].index)) - 1)] =
            std::string(text.substr(0, text.find('x')));
    }
    typedRows_.push_back(std::move(typed));
}

}  // namespace orv
