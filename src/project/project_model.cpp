/*
 * Decides whether a text is a project-planning file, and turns such a text into a ProjectModel or
 * into the first fault met, with its line and column. parseProject decodes the lines, refuses
 * stray characters and feeds the non-blank lines to a Parser, which takes words through a Reader.
 * The first line must come first, as it sets how many times an activity carries. Checks on the
 * whole network, such as unknown names and cycles, run after the last line. A broken rule is
 * thrown as a Failure and caught in parseProject. isProjectText uses the Reader without the Parser
 * and judges by shape.
 */
#include "project/project_model.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "common/text.h"

namespace orv::project {
namespace {

// A line as code points, so that a column is a character whatever the bytes: the predecessor
// lists may be parted by the Chinese commas "，" and "、".
struct Line {
    int number = 0;  // raw, from 1
    std::u32string text;
};

constexpr char32_t kWideComma = U'\uFF0C';  // ，
constexpr char32_t kListComma = U'\u3001';  // 、

std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    int number = 1;
    for (std::string_view piece : splitViewsKeepEmpty(text, "\n")) {
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        lines.push_back({number++, decodeUtf8(piece)});
    }
    return lines;
}

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
bool isComma(char32_t c) { return c == U',' || c == kWideComma || c == kListComma; }

bool isBlankLine(const std::u32string& line) { return std::all_of(line.begin(), line.end(), isBlank); }

std::string utf8(std::u32string_view text) { return encodeUtf8(text); }

// Lowers ASCII letters alone. Working on the encoded bytes is sound because the bytes of a
// multi-byte UTF-8 character lie outside A to Z and pass through unchanged.
std::string lowered(std::u32string_view text) {
    std::string out = utf8(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A name: a letter, then letters or digits.
bool isName(std::u32string_view word) {
    return !word.empty() && isLetter(word.front()) &&
           std::all_of(word.begin(), word.end(), [](char32_t c) { return isLetter(c) || isDigit(c); });
}

// A signed decimal: [+-] digits [. digits] or [+-] . digits.
bool isNumber(std::u32string_view word) {
    // Accepts 5, 5., .5 and -3 but not a lone sign or point, since a digit must be seen on one
    // side of the point. The word has to be used up, so 3x and 1e5 fail. Negative numbers pass,
    // which lets the callers give them a message of their own.
    std::size_t i = 0;
    if (i < word.size() && (word[i] == U'+' || word[i] == U'-')) ++i;
    bool digits = false;
    while (i < word.size() && isDigit(word[i])) ++i, digits = true;
    if (i < word.size() && word[i] == U'.') {
        ++i;
        while (i < word.size() && isDigit(word[i])) ++i, digits = true;
    }
    return digits && i == word.size();
}

std::string lineText(int line) { return "第" + std::to_string(line) + "行"; }
std::string placeText(int line, int column) { return lineText(line) + "第" + std::to_string(column) + "列"; }

// Reads a line from a position on: blanks skipped, words up to the next blank.
class Reader {
public:
    // Keeps a pointer, and the words handed out are views into the line's text, so the Line must
    // outlive both and stay unchanged. Copying a reader copies just the position, which is how the
    // parser looks ahead without consuming.
    explicit Reader(const Line& line) : line_(&line) {}

    void skipBlanks() {
        while (at_ < line_->text.size() && isBlank(line_->text[at_])) ++at_;
    }
    // Moves past blanks before it answers, and callers count on that: after a false answer,
    // column() and rest() begin at the next character that is not blank.
    bool atEnd() {
        skipBlanks();
        return at_ >= line_->text.size();
    }
    // The zero character stands for the line's end. While parsing it can't be confused with typed
    // text, because parseProject refuses control characters beforehand.
    char32_t peek() const { return at_ < line_->text.size() ? line_->text[at_] : U'\0'; }
    // The next word: the characters up to a blank, or also up to a comma where `commas`.
    std::u32string_view word(bool commas = false) {
        skipBlanks();
        const std::size_t begin = at_;
        while (at_ < line_->text.size() && !isBlank(line_->text[at_]) && !(commas && isComma(line_->text[at_]))) ++at_;
        return std::u32string_view(line_->text).substr(begin, at_ - begin);
    }
    // Skips no blanks and stops at the first character that is not a digit, so "1->2" gives 1 and
    // leaves the reader on the arrow.
    std::u32string_view digits() {
        const std::size_t begin = at_;
        while (at_ < line_->text.size() && isDigit(line_->text[at_])) ++at_;
        return std::u32string_view(line_->text).substr(begin, at_ - begin);
    }
    void step() { ++at_; }
    // The column (from 1) of the reader's position, and of the word last read.
    int column() const { return static_cast<int>(at_) + 1; }
    // Subtracts pointers, so the word must be a view from this same line. An empty word returned
    // by word() still points at its position and works; a default-made empty view does not.
    int columnOf(std::u32string_view word) const { return static_cast<int>(word.data() - line_->text.data()) + 1; }
    // One past the line's last character, where a missing word belongs.
    int endColumn() const { return static_cast<int>(line_->text.size()) + 1; }
    std::u32string_view rest() const { return std::u32string_view(line_->text).substr(std::min(at_, line_->text.size())); }
    std::u32string_view trimmedRest() const {
        std::u32string_view rest = this->rest();
        while (!rest.empty() && isBlank(rest.back())) rest.remove_suffix(1);
        return rest;
    }

private:
    const Line* line_;
    std::size_t at_ = 0;
};

struct Failure {
    ProjectFault fault;
};

// Does not return, so the code after a check may rely on the condition checked. The Failure
// unwinds to parseProject, which keeps its fault as the result.
[[noreturn]] void fail(int line, int column, std::string message) { throw Failure{{line, column, std::move(message)}}; }

// A predecessor as written, resolved once every activity is known.
struct Mention {
    std::string name;
    int column = 0;
};

struct Parser {
    ProjectModel model;
    std::map<std::string, int> index;            // activity name -> its index
    std::vector<std::vector<Mention>> mentions;  // the table form's predecessors, by activity

    // Depends on model.problem, which readFirstLine sets; until then the answer is 1, Cpm being
    // the default.
    std::size_t timesNeeded() const { return model.problem == Problem::Pert ? 3 : 1; }

    void readFirstLine(const Line& line) {
        Reader reader(line);
        const std::u32string_view word = reader.word();
        const std::string problem = lowered(word);
        if (problem != "cpm" && problem != "pert") {
            fail(line.number, reader.columnOf(word),
                 lineText(line.number) + "应当写 cpm（关键路线法）或 pert（计划评审技术），其后可写一个时间 T！");
        }
        model.problem = problem == "pert" ? Problem::Pert : Problem::Cpm;
        if (reader.atEnd()) return;
        const std::u32string_view date = reader.word();
        const int column = reader.columnOf(date);
        if (!isNumber(date)) {
            fail(line.number, column, placeText(line.number, column) + "的“" + utf8(date) + "”不是数：" + problem +
                                          "之后只能写一个时间 T！");
        }
        const Rational t = exact::decimalValue(utf8(date));
        if (t < 0) fail(line.number, column, placeText(line.number, column) + "：时间 T 不能是负数！");
        model.date = t;
        if (!reader.atEnd()) {
            const std::u32string_view more = reader.word();
            fail(line.number, reader.columnOf(more),
                 placeText(line.number, reader.columnOf(more)) + "：" + problem + "之后最多写一个时间 T！");
        }
    }

    // The name that starts an activity line or follows an arc's events.
    std::string readName(Reader& reader, const Line& line) {
        // The name is checked here but entered in the index by add(), once the rest of the line
        // has been read. The comparison keeps case, so A and a are two activities.
        const std::u32string_view word = reader.word();
        const int column = reader.columnOf(word);
        if (!isName(word)) {
            fail(line.number, column, placeText(line.number, column) + "的“" + utf8(word) +
                                          "”不是工作名：工作名以字母开头，后面是字母或数字！");
        }
        const std::string name = utf8(word);
        if (const auto found = index.find(name); found != index.end()) {
            fail(line.number, column, placeText(line.number, column) + "：工作" + name + "已在" +
                                          lineText(model.activities[static_cast<std::size_t>(found->second)].line) +
                                          "写过，工作名不能重复！");
        }
        return name;
    }

    // The duration, or PERT's three times; each a non-negative number, with a <= m <= b.
    void readTimes(Reader& reader, const Line& line, Activity& activity) {
        const bool pert = model.problem == Problem::Pert;
        std::vector<Rational> times;
        std::vector<int> columns;
        while (times.size() < timesNeeded()) {
            const bool end = reader.atEnd();
            // At the line's end there is no word to take a column from, so the view is left empty
            // and the column is one past the text. The test below looks at end first, which keeps
            // front() from being called on that empty view.
            const std::u32string_view word = end ? std::u32string_view() : reader.word();
            const int column = end ? reader.endColumn() : reader.columnOf(word);
            // A missing number: the line ends, or its predecessors begin.
            if (end || word == U"-" || isLetter(word.front())) {
                if (!pert) fail(line.number, column, lineText(line.number) + "：工作" + activity.name + "缺少工期！");
                // For the pert line "A 1 2 -" the third turn meets the -, and the message says
                // that 2 times were written.
                fail(line.number, column, lineText(line.number) + "：工作" + activity.name + "只写了" +
                                              std::to_string(times.size()) +
                                              "个时间，pert 的每项工作要写最乐观时间a、最可能时间m和最悲观时间b三个时间！");
            }
            if (!isNumber(word)) {
                fail(line.number, column, placeText(line.number, column) + "的“" + utf8(word) + "”不是数：工作" +
                                              activity.name + (pert ? "的时间" : "的工期") + "应是一个非负数！");
            }
            times.push_back(exact::decimalValue(utf8(word)));
            columns.push_back(column);
            if (times.back() < 0) {
                fail(line.number, column, placeText(line.number, column) + "：工作" + activity.name +
                                              (pert ? "的时间" : "的工期") + "不能是负数！");
            }
        }
        if (!pert) {
            activity.duration = times[0];
            return;
        }
        // The later of the two numbers gets the cursor: with 4 3 5, a is greater than m and the
        // column is that of the 3. Equal times pass. Testing a against m and then m against b also
        // ensures a <= b.
        const auto order = [&](std::size_t low, std::size_t high, const char* lowName, const char* highName) {
            if (times[low] > times[high]) {
                fail(line.number, columns[high], placeText(line.number, columns[high]) + "：工作" + activity.name + "的" +
                                                     lowName + "=" + exact::fractionText(times[low]) + "大于" + highName +
                                                     "=" + exact::fractionText(times[high]) + "，应有 a≤m≤b！");
            }
        };
        order(0, 1, "a", "m");
        order(1, 2, "m", "b");
        activity.estimate = Estimate{times[0], times[1], times[2]};
        // Computed with rationals, so nothing is rounded: 1 2 9 gives 18/6 = 3, and 1 2 4 gives
        // 13/6.
        activity.duration = (times[0] + 4 * times[1] + times[2]) / 6;
    }

    // After the times: a number where a predecessor or the line's end belongs.
    void refuseMoreTimes(const Reader& reader, const Line& line, const char* after) {
        // Works on a copy, so the caller's reader stays before the word and can still read it as a
        // predecessor. Stopping at a comma catches the 5 in "A 3 5,B" too, while a lone - has no
        // digits and is let through.
        Reader ahead = reader;
        if (ahead.atEnd()) return;
        const std::u32string_view word = ahead.word(true);
        if (!isNumber(word)) return;
        const int column = ahead.columnOf(word);
        fail(line.number, column, placeText(line.number, column) + "：" +
                                      (model.problem == Problem::Pert ? "pert 的每项工作只写三个时间 a、m、b"
                                                                      : "cpm 的每项工作只写一个工期") +
                                      after);
    }

    void readTableLine(const Line& line) {
        Reader reader(line);
        Activity activity;
        activity.line = line.number;
        activity.name = readName(reader, line);
        readTimes(reader, line, activity);
        refuseMoreTimes(reader, line, "，之后写紧前工作！");
        if (reader.atEnd()) {
            fail(line.number, reader.endColumn(),
                 lineText(line.number) + "：工作" + activity.name + "之后要写紧前工作，没有紧前工作时写 -！");
        }
        std::vector<Mention> list;
        // atEnd() above has skipped the blanks, so the comparison begins at the first character
        // left. The - means no predecessors when it stands alone; with something beside it, as in
        // "- B" or "B, -", the loop refuses it.
        if (reader.trimmedRest() != U"-") {
            while (true) {
                const std::u32string_view word = reader.word(true);
                const int column = word.empty() ? reader.column() : reader.columnOf(word);
                if (word.empty()) {
                    fail(line.number, column, placeText(line.number, column) + "：逗号前后都要有紧前工作的名字！");
                }
                if (word == U"-") {
                    fail(line.number, column, placeText(line.number, column) + "：“-”表示没有紧前工作，不能与工作名同写！");
                }
                if (!isName(word)) {
                    fail(line.number, column, placeText(line.number, column) + "的“" + utf8(word) +
                                                  "”不是工作名：紧前工作写工作名，用逗号隔开！");
                }
                const std::string name = utf8(word);
                if (name == activity.name) {
                    fail(line.number, column, placeText(line.number, column) + "：工作" + name + "不能是它自己的紧前工作！");
                }
                // Compared by name, since a predecessor may be written on a later line and have no
                // index yet.
                for (const Mention& m : list) {
                    if (m.name == name) fail(line.number, column, placeText(line.number, column) + "：紧前工作" + name + "写了两次！");
                }
                list.push_back({name, column});
                if (reader.atEnd()) break;
                if (!isComma(reader.peek())) {
                    fail(line.number, reader.column(), placeText(line.number, reader.column()) + "：紧前工作之间要用逗号隔开！");
                }
                reader.step();
                if (reader.atEnd()) {
                    fail(line.number, reader.endColumn(), placeText(line.number, reader.endColumn()) + "：逗号前后都要有紧前工作的名字！");
                }
            }
        }
        // add() comes first because it may refuse the activity. The list pushed after it then has
        // the same position as the activity, and resolvePredecessors pairs the two by that index.
        add(std::move(activity), line);
        mentions.push_back(std::move(list));
    }

    int readEvent(Reader& reader, const Line& line) {
        reader.skipBlanks();
        const int column = reader.column();
        const std::u32string_view digits = reader.digits();
        const char32_t next = reader.peek();
        // The number must be followed by the line's end, a blank or the arrow's first character,
        // so "1->2" reads like "1 -> 2", while "1a" and "2.5" are refused.
        if (digits.empty() || !(next == U'\0' || isBlank(next) || next == U'-')) {
            std::u32string_view word = std::u32string_view(line.text).substr(static_cast<std::size_t>(column - 1));
            std::size_t length = 1;
            while (length < word.size() && !isBlank(word[length])) ++length;
            fail(line.number, column, placeText(line.number, column) + "的“" + utf8(word.substr(0, length)) +
                                          "”不是事件编号：箭线写作 i -> j，i、j 是正整数！");
        }
        // The length is tested before the value, so stoi does not get digits too many for an int,
        // on which it would throw std::out_of_range and not a Failure.
        if (digits.size() > 5 || std::stoi(utf8(digits)) > kLargestEventNumber) {
            fail(line.number, column, placeText(line.number, column) + "：事件编号最大为" + std::to_string(kLargestEventNumber) + "！");
        }
        const int number = std::stoi(utf8(digits));
        if (number == 0) fail(line.number, column, placeText(line.number, column) + "：事件编号从1起，应是正整数！");
        return number;
    }

    void readArcLine(const Line& line) {
        Reader reader(line);
        const int tail = readEvent(reader, line);
        reader.skipBlanks();
        if (!reader.rest().starts_with(U"->")) {
            fail(line.number, reader.column(), placeText(line.number, reader.column()) + "：箭线的两个事件之间要写 ->！");
        }
        reader.step();
        reader.step();
        const int head = readEvent(reader, line);
        const std::string arc = std::to_string(tail) + " -> " + std::to_string(head);
        if (head == tail) fail(line.number, 0, lineText(line.number) + "：箭线" + arc + "的开始事件和结束事件是同一个！");
        if (reader.atEnd()) {
            fail(line.number, reader.endColumn(),
                 lineText(line.number) + "：箭线" + arc + "之后要写工作名和工期，虚工作写 dummy！");
        }
        // The next word is tried on a copy: if it is not dummy, the original reader still stands
        // before it for readName. The word is lowered, so Dummy counts as well and can't name an
        // activity in this form.
        Reader ahead = reader;
        if (const std::u32string_view word = ahead.word(); lowered(word) == "dummy") {
            if (!ahead.atEnd()) {
                fail(line.number, ahead.column(), placeText(line.number, ahead.column()) + "：虚工作 dummy 之后不能再写别的！");
            }
            if (static_cast<int>(model.dummies.size()) == kMostDummies) {
                fail(line.number, 0, "虚工作最多" + std::to_string(kMostDummies) + "项，" + lineText(line.number) + "已是第" +
                                         std::to_string(kMostDummies + 1) + "项！");
            }
            model.dummies.push_back({tail, head, line.number});
            return;
        }
        Activity activity;
        activity.line = line.number;
        activity.tail = tail;
        activity.head = head;
        activity.name = readName(reader, line);
        readTimes(reader, line, activity);
        refuseMoreTimes(reader, line, "！");
        if (!reader.atEnd()) {
            fail(line.number, reader.column(), placeText(line.number, reader.column()) +
                                                   "：箭线写法中工作的先后由事件表示，不写紧前工作！");
        }
        add(std::move(activity), line);
    }

    void add(Activity activity, const Line& line) {
        if (static_cast<int>(model.activities.size()) == kMostActivities) {
            fail(line.number, 0, "工作最多" + std::to_string(kMostActivities) + "项，" + lineText(line.number) + "已是第" +
                                     std::to_string(kMostActivities + 1) + "项！");
        }
        // The size before the push is the new activity's index. This entry must be made before the
        // activity is moved away, since the name is read from it.
        index[activity.name] = static_cast<int>(model.activities.size());
        model.activities.push_back(std::move(activity));
    }

    // The table form's predecessors by index; a cycle among them is named by its activities.
    void resolvePredecessors() {
        for (std::size_t a = 0; a < model.activities.size(); ++a) {
            Activity& activity = model.activities[a];
            // Names may refer to later lines, which is why this waits until the whole table is
            // read and the index is complete.
            for (const Mention& m : mentions[a]) {
                const auto found = index.find(m.name);
                if (found == index.end()) {
                    fail(activity.line, m.column, placeText(activity.line, m.column) + "：紧前工作" + m.name +
                                                      "没有定义：每项紧前工作都要在某一行写出！");
                }
                activity.predecessors.push_back(found->second);
            }
        }
        const std::vector<int> cycle = tableCycle();
        if (cycle.empty()) return;
        // The cursor goes to the mention on the cycle in the latest line.
        std::size_t latest = 0;
        // Take the lines "A 1 C", "B 1 A" and "C 1 B". The cycle is A, B, C; C has the latest line
        // and B comes before it, so the cursor goes to the B in C's list, and the message names
        // A→B→C→A.
        for (std::size_t k = 0; k < cycle.size(); ++k) {
            if (model.activities[static_cast<std::size_t>(cycle[k])].line > model.activities[static_cast<std::size_t>(cycle[latest])].line) latest = k;
        }
        const int after = cycle[latest];
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping when latest
        // is 0; the activity before the first of the cycle is its last.
        const int before = cycle[(latest + cycle.size() - 1) % cycle.size()];
        const Activity& at = model.activities[static_cast<std::size_t>(after)];
        int column = 0;
        for (const Mention& m : mentions[static_cast<std::size_t>(after)]) {
            if (m.name == model.activities[static_cast<std::size_t>(before)].name) column = m.column;
        }
        std::string names;
        for (const int a : cycle) names += model.activities[static_cast<std::size_t>(a)].name + "→";
        names += model.activities[static_cast<std::size_t>(cycle.front())].name;
        fail(at.line, column, placeText(at.line, column) + "：紧前关系构成回路" + names + "，工作不能循环！");
    }

    // A cycle of the predecessor relation, each activity before the next; empty when none.
    std::vector<int> tableCycle() const {
        // Turns the stored relation round: an activity holds the indices of those before it, while
        // findCycle needs those after it. The cycle then comes out in the order of the work.
        const std::size_t n = model.activities.size();
        std::vector<std::vector<int>> successors(n);
        for (std::size_t b = 0; b < n; ++b) {
            for (const int a : model.activities[b].predecessors) successors[static_cast<std::size_t>(a)].push_back(static_cast<int>(b));
        }
        return findCycle(successors);
    }

    // Depth first, by the order written: the first cycle met, from the node it closes on.
    static std::vector<int> findCycle(const std::vector<std::vector<int>>& successors) {
        // The path is kept in a vector and not on the call stack. next[v] tells how many
        // successors of v have been tried, so a node returned to goes on where it stopped, and an
        // arc is followed at most once.
        const std::size_t n = successors.size();
        std::vector<int> state(n, 0);  // 0 unseen, 1 on the path, 2 done
        std::vector<int> path;
        std::vector<std::size_t> next(n, 0);
        // Tries each unseen node as a start, because a cycle may lie in a part that the first node
        // does not reach.
        for (std::size_t root = 0; root < n; ++root) {
            if (state[root] != 0) continue;
            path.assign(1, static_cast<int>(root));
            state[root] = 1;
            while (!path.empty()) {
                const auto v = static_cast<std::size_t>(path.back());
                // The successors are used up and no cycle was met, so the node is done. A later
                // arc into it can be ignored, since nothing reachable from it leads back to the
                // path.
                if (next[v] == successors[v].size()) {
                    state[v] = 2;
                    path.pop_back();
                    continue;
                }
                const int w = successors[v][next[v]++];
                if (state[static_cast<std::size_t>(w)] == 1) {
                    // The arc leads back into the path, so the cycle is the part from w on: with
                    // the path 0, 1, 2 and an arc from 2 to 1 the result is 1, 2, without the 0
                    // that merely led there.
                    const auto from = std::find(path.begin(), path.end(), w);
                    return std::vector<int>(from, path.end());
                }
                if (state[static_cast<std::size_t>(w)] == 0) {
                    state[static_cast<std::size_t>(w)] = 1;
                    path.push_back(w);
                }
            }
        }
        return {};
    }

    // The arc form: one arc a pair of events, no cycle, one start event and one end event.
    void checkArcs() {
        struct Arc {
            int tail, head, line;
        };
        std::vector<Arc> arcs;
        // Activities and dummies were stored apart; sorting the merged arcs by line restores the
        // order written, so the later of two equal arcs is the one refused. A line holds one arc,
        // so there are no ties.
        for (std::size_t a = 0; a < model.activities.size(); ++a) {
            const Activity& act = model.activities[a];
            arcs.push_back({act.tail, act.head, act.line});
        }
        for (const TypedDummy& d : model.dummies) arcs.push_back({d.tail, d.head, d.line});
        std::sort(arcs.begin(), arcs.end(), [](const Arc& x, const Arc& y) { return x.line < y.line; });
        std::map<std::pair<int, int>, int> pairs;
        for (const Arc& arc : arcs) {
            // emplace leaves an existing entry alone, so for a repeated pair found->second is the
            // line of the first arc. Direction counts: 1 -> 2 and 2 -> 1 both pass here and are
            // met as a cycle below.
            const auto [found, fresh] = pairs.emplace(std::pair{arc.tail, arc.head}, arc.line);
            if (!fresh) {
                fail(arc.line, 0, lineText(arc.line) + "：箭线" + std::to_string(arc.tail) + " -> " + std::to_string(arc.head) +
                                      "已在" + lineText(found->second) +
                                      "写过：两项工作不能有相同的开始事件和结束事件，应加虚工作区分！");
            }
        }
        // Events by the order they first appear.
        std::vector<int> events;
        // Maps an event number to its position in events, which gives findCycle indices from 0
        // without gaps. The arcs 10 -> 30 and 10 -> 20 give the events 10, 30, 20 with the places
        // 0, 1, 2.
        std::map<int, int> place;
        std::map<int, int> firstLine;
        for (const Arc& arc : arcs) {
            for (const int e : {arc.tail, arc.head}) {
                if (place.emplace(e, static_cast<int>(events.size())).second) {
                    events.push_back(e);
                    firstLine[e] = arc.line;
                }
            }
        }
        std::vector<std::vector<int>> successors(events.size());
        std::vector<int> in(events.size(), 0), out(events.size(), 0);
        for (const Arc& arc : arcs) {
            successors[static_cast<std::size_t>(place[arc.tail])].push_back(place[arc.head]);
            ++out[static_cast<std::size_t>(place[arc.tail])];
            ++in[static_cast<std::size_t>(place[arc.head])];
        }
        if (const std::vector<int> cycle = findCycle(successors); !cycle.empty()) {
            std::string numbers;
            int line = 0;
            for (std::size_t k = 0; k < cycle.size(); ++k) {
                const int from = events[static_cast<std::size_t>(cycle[k])];
                const int to = events[static_cast<std::size_t>(cycle[(k + 1) % cycle.size()])];
                // A pair of events matches exactly one arc, as repeated pairs were refused above.
                // Over the whole cycle, line ends as the latest line among its arcs.
                for (const Arc& arc : arcs) {
                    if (arc.tail == from && arc.head == to) line = std::max(line, arc.line);
                }
                numbers += std::to_string(from) + "→";
            }
            numbers += std::to_string(events[static_cast<std::size_t>(cycle.front())]);
            fail(line, 0, lineText(line) + "：箭线构成回路" + numbers + "，网络图中不能有回路！");
        }
        // Tests for more than one and not for none: there is at least one arc, and a network
        // without cycles has an event nothing enters and one nothing leaves. That relies on the
        // cycle check above having run. With 1 -> 2 and then 3 -> 2, nothing enters 1 or 3, and
        // the fault goes to the line where 3 first appears.
        const auto single = [&](const std::vector<int>& degree, const char* which, const char* how) {
            std::vector<int> found;
            for (std::size_t e = 0; e < events.size(); ++e) {
                if (degree[e] == 0) found.push_back(events[e]);
            }
            if (found.size() > 1) {
                fail(firstLine[found[1]], 0, "事件" + std::to_string(found[0]) + "和事件" + std::to_string(found[1]) + "都没有箭线" +
                                                 how + "：网络图只能有一个" + which + "事件！");
            }
        };
        single(in, "开始", "进入");
        single(out, "结束", "出去");
    }
};

}  // namespace

bool isProjectText(const std::string& text) {
    const std::vector<Line> lines = linesOf(text);
    std::size_t i = 0;
    while (i < lines.size() && isBlankLine(lines[i].text)) ++i;
    if (i == lines.size()) return false;
    Reader first(lines[i]);
    const std::u32string_view word = first.word();
    const std::string lower = lowered(word);
    // A prefix is enough, so "cpm5" is claimed here and readFirstLine then names the fault.
    if (lower.starts_with("cpm") || lower.starts_with("pert")) return true;
    // A misspelt first line: one word of letters over an activity or an arc.
    if (!first.atEnd() || word.empty() || !std::all_of(word.begin(), word.end(), isLetter) || lower == "min" || lower == "max" ||
        lower == "when") {
        return false;
    }
    // A "|" marks a transportation table's supplies, which no activity or arc holds: a table
    // under a misspelt min is the transportation checker's to name.
    for (std::size_t k = i + 1; k < lines.size(); ++k) {
        if (lines[k].text.find(U'|') != std::u32string::npos) return false;
    }
    ++i;
    while (i < lines.size() && isBlankLine(lines[i].text)) ++i;
    if (i == lines.size()) return false;
    Reader next(lines[i]);
    const std::u32string_view start = next.word();
    if (!start.empty() && isDigit(start.front())) {
        // word() runs to the next blank and may have taken "1->2" whole, so the line is read again
        // from its start, this time by digits.
        next = Reader(lines[i]);
        next.skipBlanks();
        next.digits();
        next.skipBlanks();
        return next.rest().starts_with(U"->");
    }
    if (!isName(start) || !isNumber(next.word())) return false;
    // M over numbers and M's only is a row of a matrix under a misspelt min, M being the cell no
    // pair may take; an activity named M has its predecessors or its - after its times.
    if (start != U"M") return true;
    // "M 3 5 M" holds nothing but numbers and M's, so the text is not claimed; in "M 3 -" the - is
    // neither, which makes the line an activity. word() gives an empty view at the line's end, and
    // that stops the loop.
    for (std::u32string_view w = next.word(); !w.empty(); w = next.word()) {
        if (w != U"M" && !isNumber(w)) return true;
    }
    return false;
}

ProjectParse parseProject(const std::string& text) {
    ProjectParse result;
    try {
        const std::vector<Line> lines = linesOf(text);
        // Every character first, so that a stray one anywhere is named before the structure.
        for (const Line& line : lines) {
            for (std::size_t k = 0; k < line.text.size(); ++k) {
                const char32_t c = line.text[k];
                // Lets through tab, ASCII from the space to ~, and the two wide commas. This also
                // bars the zero character, which peek() uses for the line's end.
                if ((c < 0x20 && c != U'\t') || (c >= 0x7F && c != kWideComma && c != kListComma)) {
                    const int column = static_cast<int>(k) + 1;
                    fail(line.number, column, placeText(line.number, column) + "含有非法字符！");
                }
            }
        }
        // Pointers into lines, which is const, so they and the readers' views stay valid until the
        // parse ends.
        std::vector<const Line*> filled;
        for (const Line& line : lines) {
            if (!isBlankLine(line.text)) filled.push_back(&line);
        }
        if (filled.empty()) fail(0, 0, "没有数据呀！");
        Parser parser;
        parser.readFirstLine(*filled.front());
        if (filled.size() == 1) {
            fail(0, 0, "数据太少呀！第" + std::to_string(filled.front()->number) + "行之后至少要写一项工作。");
        }
        std::optional<Form> form;
        for (std::size_t k = 1; k < filled.size(); ++k) {
            const Line& line = *filled[k];
            Reader reader(line);
            reader.skipBlanks();
            const char32_t first = reader.peek();
            if (!isDigit(first) && !isLetter(first)) {
                fail(line.number, reader.column(), placeText(line.number, reader.column()) +
                                                       "：每行写一项工作（工作名、工期、紧前工作），或写一条箭线 i -> j！");
            }
            // The first character settles the form, since an event number begins with a digit and
            // a name with a letter. Comparing each line with the one before it is enough to hold
            // the whole text to one form.
            const Form lineForm = isDigit(first) ? Form::Arcs : Form::Table;
            if (form && *form != lineForm) {
                fail(line.number, reader.column(),
                     lineText(line.number) + (lineForm == Form::Arcs ? "是箭线写法（i -> j），前面是工作表写法"
                                                                      : "是工作表写法，前面是箭线写法（i -> j）") +
                         "：两种写法不能混用！");
            }
            form = lineForm;
            if (lineForm == Form::Arcs) parser.readArcLine(line);
            else parser.readTableLine(line);
        }
        // The form has a value here: two or more filled lines were required above, so the loop ran
        // at least once.
        parser.model.form = *form;
        if (parser.model.activities.empty()) fail(0, 0, "数据太少呀！网络图中至少要有一项工作（不是虚工作）。");
        if (parser.model.form == Form::Table) parser.resolvePredecessors();
        else parser.checkArcs();
        // Reached when no check failed, so a result holds either a model or a fault, not both. The
        // model is moved out of the parser at the very end, so a failed parse leaves no half-read
        // model behind.
        result.model = std::move(parser.model);
    } catch (const Failure& failure) {
        result.fault = failure.fault;
    }
    return result;
}

}  // namespace orv::project
