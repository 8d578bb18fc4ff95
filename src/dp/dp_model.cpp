/*
 * Turns the text of a dynamic programming problem into a checked DpModel, or into one fault with
 * its place and message. The first filled line picks the problem; each later line goes to that
 * problem's reader, which checks what one line can show. Routes and production plans then need a
 * finishing step, since their rules depend on all the lines together. Readers append to the model
 * as they go, so the number of entries already there tells them which activity or item comes next.
 * The first fault is thrown and ends the reading, so a half-built model never reaches the caller.
 */
#include "dp/dp_model.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"

namespace orv::dp {
namespace {

using RawLine = NumberedLine;

// Space and tab are the only blanks; parseDp refuses every other control character as illegal.
bool blank(char c) { return c == ' ' || c == '\t'; }

// An empty line counts as blank too, since all_of holds for an empty range.
bool isBlankLine(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return blank(c); });
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // Going through unsigned char matters: tolower is undefined for a negative char, and isDpText
    // lowers words that have not passed the character check.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

using Word = LineWord;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only, so a sign or a decimal point makes it false; wholeAt then works out which message
// fits. The empty word is refused here because all_of would accept it.
bool isWhole(std::string_view word) {
    if (word.empty()) return false;
    return std::all_of(word.begin(), word.end(), isDigit);
}

// A whole number that may be far too large for an int: anything past `cap` reads as cap + 1.
int wholeValue(std::string_view word, int cap) {
    // The test after each digit keeps value at or below cap before the next multiplication, so a
    // long run of digits cannot overflow. With cap 20, “205” goes 2, 20, 205 and returns 21, which
    // a caller's range check then refuses.
    long long value = 0;
    for (const char c : word) {
        value = value * 10 + (c - '0');
        if (value > cap) return cap + 1;
    }
    return static_cast<int>(value);
}

std::string number(long long n) { return integerText(n); }

// The enum value is the index, so the words must stand in the order of Problem's enumerators. The
// same holds for kWhat in parseDp.
std::string problemWord(Problem problem) {
    static const char* const kWords[] = {"route", "allocate", "knapsack", "production"};
    return kWords[static_cast<int>(problem)];
}

// The exception that carries a fault from any depth of the readers up to parseDp. A line of 0
// leaves the place out of the message, for faults of the whole text; a column of 0 names the line
// alone.
class Fault {
public:
    Fault(int line, int column, const std::string& message) {
        fault.line = line;
        fault.column = column;
        if (line > 0) {
            fault.message = "第" + number(line) + "行";
            if (column > 0) fault.message += "第" + number(column) + "列";
            fault.message += "：";
        }
        fault.message += message + "！";
    }
    DpFault fault;
};

// Being noreturn lets callers use what they have just tested without an else, and lets directionAt
// end in a call to it instead of a return.
[[noreturn]] void fail(int line, int column, const std::string& message) { throw Fault(line, column, message); }

// The column just past the last character, where something missing should have stood. Bytes can be
// counted as columns because parseDp has already refused everything outside ASCII.
int endColumn(const RawLine& line) { return static_cast<int>(line.text.size()) + 1; }

// Accepts any decimal number, negative ones included; a caller that needs a sign or a range checks
// it afterwards, as the costs of production do.
Rational numberAt(const RawLine& line, const Word& word, const std::string& what) {
    if (!isDecimalNumber(word.text)) fail(line.number, word.column, "“" + std::string(word.text) + "”不是数，这里应写" + what);
    return exact::decimalValue(word.text);
}

// A whole number from `least` to `most`; `what` names it in the message.
int wholeAt(const RawLine& line, const Word& word, const std::string& what, int least, int most) {
    // Picks the most fitting of three messages: “abc” is no number, “-3” is a negative whole
    // number, and “2.5” or “-2.5” is a number but not whole.
    if (!isWhole(word.text)) {
        if (!isDecimalNumber(word.text)) fail(line.number, word.column, "“" + std::string(word.text) + "”不是数，这里应写" + what);
        if (word.text.front() == '-' && isWhole(word.text.substr(1))) fail(line.number, word.column, what + "不能是负数");
        fail(line.number, word.column, what + "应当是整数，不能是“" + std::string(word.text) + "”");
    }
    // Passing most as the cap turns any larger number into most + 1, so the range test below still
    // catches it however long it is.
    const int value = wholeValue(word.text, most);
    if (value < least || value > most) {
        fail(line.number, word.column, what + "应在" + number(least) + "到" + number(most) + "之间");
    }
    return value;
}

// --- Line 1 ---------------------------------------------------------------------------------

struct FirstLine {
    Problem problem = Problem::Route;
    bool maximise = false;
    int amount = 0;  // N or W
};

// The optional direction after the problem's own words: which directions the problem has.
bool directionAt(const RawLine& line, const Word& word, bool& maximise, bool maxAllowed, bool minAllowed,
                 const std::string& problemWords) {
    // Either sets maximise and returns, or fails. A “max” or “min” that gets past the first test
    // is one this problem does not allow, so it earns a message of its own; any other word is told
    // what may stand here.
    const std::string w = lowered(word.text);
    if ((w == "max" && maxAllowed) || (w == "min" && minAllowed)) {
        maximise = w == "max";
        return true;
    }
    if (w == "max") fail(line.number, word.column, problemWords + "求最小费用，不能写max");
    if (w == "min") fail(line.number, word.column, problemWords + "求最大价值，不能写min");
    const std::string allowed = maxAllowed && minAllowed ? "max或min" : maxAllowed ? "max" : "min";
    fail(line.number, word.column, "这里只能写" + allowed + "，不能是“" + std::string(word.text) + "”");
}

// Needs a line with at least one word, which parseDp ensures by dropping blank lines first. next
// points at the first word not yet used, so whatever remains after the optional direction is
// reported as too much, as “x” is in “route min x”.
FirstLine readFirstLine(const RawLine& line) {
    const auto words = lineWords(line.text);
    FirstLine first;
    const std::string name = lowered(words.front().text);
    std::size_t next = 1;
    const auto tooMany = [&](std::size_t at) {
        if (at < words.size()) fail(line.number, words[at].column, "问题的类型已经写完，“" + std::string(words[at].text) + "”是多余的");
    };
    if (name == "route") {
        first.problem = Problem::Route;
        // Without a direction maximise stays false, so a route is the shortest one unless “max” is
        // written.
        if (next < words.size()) directionAt(line, words[next++], first.maximise, true, true, "最短路线问题");
    } else if (name == "allocate" || name == "knapsack") {
        const bool allocate = name == "allocate";
        first.problem = allocate ? Problem::Allocate : Problem::Knapsack;
        // Both problems maximise by default; only allocate can be turned to “min”, through the
        // minAllowed argument below.
        first.maximise = true;
        const std::string what = allocate ? "资源总数N" : "背包的容量W";
        if (words.size() < 2) {
            fail(line.number, endColumn(line),
                 name + "后面要写" + what + "（正整数），如" + (allocate ? "allocate 5" : "knapsack 10"));
        }
        first.amount = wholeAt(line, words[next++], what, 1, allocate ? kMostUnits : kMostCapacity);
        // The words “背包问题” are used only when a direction is refused, and allocate accepts both,
        // so they can appear for a knapsack alone.
        if (next < words.size()) directionAt(line, words[next++], first.maximise, true, allocate, "背包问题");
    } else if (name == "production") {
        first.problem = Problem::Production;
        if (next < words.size()) directionAt(line, words[next++], first.maximise, false, true, "生产与存储问题");
    } else {
        fail(line.number, words.front().column,
             "应当写问题的类型：route、allocate N、knapsack W或production");
    }
    tooMany(next);
    return first;
}

// --- route ----------------------------------------------------------------------------------

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Builds the network in two steps: read takes one arc per line, and finish, called once after the
// last line, checks the whole and sets start, end and the stages. It writes straight into the
// model it was given, so that model must stay in place until finish is done.
class RouteReader {
public:
    explicit RouteReader(DpModel& model) : model_(model) {}

    void read(const RawLine& line) {
        // The first “->” splits the line. A name cannot contain “-”, so this cannot cut a valid
        // name, and “A->B 2” needs no spaces around the arrow.
        const std::size_t arrow = line.text.find("->");
        if (arrow == std::string_view::npos) {
            const auto words = lineWords(line.text);
            fail(line.number, words.front().column, "弧要写成“起点 -> 终点 长度”，如 A -> B1 2");
        }
        const auto left = lineWords(line.text, 0, arrow);
        const auto right = lineWords(line.text, arrow + 2);
        const int arrowColumn = static_cast<int>(arrow) + 1;
        if (left.empty()) fail(line.number, arrowColumn, "->前面没有起点");
        if (left.size() > 1) fail(line.number, left[1].column, "->前面只能有一个点的名字");
        if (right.empty()) fail(line.number, endColumn(line), "->后面没有终点");
        if (right.size() < 2) fail(line.number, endColumn(line), "弧" + std::string(left[0].text) + " -> " + std::string(right[0].text) + "没有写长度");
        if (right.size() > 2) fail(line.number, right[2].column, "一行只写一条弧：“起点 -> 终点 长度”");
        // The start is looked up before the end, so new vertices get their indices in reading
        // order: a first line “A -> B1 2” makes A 0 and B1 1.
        const int from = vertex(line, left[0]);
        const int to = vertex(line, right[0]);
        const Rational length = numberAt(line, right[1], "弧的长度");
        // Comparing indices rather than words also catches “a -> A”, since names differing only in
        // case are one vertex.
        if (from == to) fail(line.number, left[0].column, "弧" + arcName(from, to) + "从一个点回到它自己");
        // Two arcs with the same ends are refused even if their lengths differ, so a pair of
        // vertices identifies one arc. The reverse arc passes here and is left for finish to
        // refuse.
        for (const RouteArc& arc : model_.arcs) {
            if (arc.from == from && arc.to == to) {
                fail(line.number, left[0].column, "弧" + arcName(from, to) + "在第" + number(arc.line) + "行已经写过");
            }
        }
        model_.arcs.push_back({from, to, length, line.number});
        // Kept in step with model_.arcs, so that finish can give the column of an arc by its
        // index.
        columns_.push_back(left[0].column);
    }

    // Tells each vertex its stage; every arc must lead from one stage to the next.
    void finish(int firstLine) {
        if (model_.arcs.empty()) fail(firstLine, 0, "route下面没有弧：每行写一条弧，如 A -> B1 2");
        const int count = static_cast<int>(model_.vertices.size());
        std::vector<int> into(count, 0), outOf(count, 0);
        for (const RouteArc& arc : model_.arcs) ++into[arc.to], ++outOf[arc.from];
        // Returns the one vertex whose degree is 0. If there is none, every vertex has such an
        // arc, which in a finite network means a cycle. If there are several, the fault is placed
        // where the second was first named, as the first may well be the intended one.
        const auto onlyOne = [&](const std::vector<int>& degree, const char* role, const char* arcs) {
            const std::string why = std::string("没有") + arcs;
            std::vector<int> found;
            for (int v = 0; v < count; ++v) {
                if (degree[v] == 0) found.push_back(v);
            }
            if (found.empty()) {
                fail(model_.arcs.front().line, 0, std::string("网络中没有") + role + "：每个点都有" + arcs + "，弧绕成了圈");
            }
            if (found.size() > 1) {
                const int second = found[1];
                fail(firstLineOf(second), columnOf(second),
                     model_.vertices[found[0]] + "和" + model_.vertices[second] + "都" + why + "，路线只能有一个" + role);
            }
            return found.front();
        };
        model_.start = onlyOne(into, "起点", "进入的弧");
        model_.end = onlyOne(outOf, "终点", "出发的弧");

        // Stages by breadth-first search from the start: each vertex at the fewest arcs it takes.
        std::vector<int> level(count, -1);
        std::vector<int> reachedBy(count, -1);  // the arc that gave the vertex its stage
        std::deque<int> queue{model_.start};
        level[model_.start] = 0;
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            // Each vertex taken from the queue scans all the arcs. A vertex that already has a
            // level is skipped, so it keeps the smallest one, and the arc in reachedBy is the one
            // that gave it.
            for (std::size_t a = 0; a < model_.arcs.size(); ++a) {
                const RouteArc& arc = model_.arcs[a];
                if (arc.from != v || level[arc.to] >= 0) continue;
                level[arc.to] = level[v] + 1;
                reachedBy[arc.to] = static_cast<int>(a);
                queue.push_back(arc.to);
            }
        }
        for (int v = 0; v < count; ++v) {
            // Every vertex has an arc into it but the start: one that the start cannot reach lies on
            // a cycle of its own.
            if (level[v] < 0) {
                fail(firstLineOf(v), columnOf(v), "从起点" + model_.vertices[model_.start] + "走不到" + model_.vertices[v] + "：弧不能绕成圈");
            }
        }
        // Breadth-first levels never rise by more than one along an arc, so an arc that fails here
        // stays within a stage or goes back. With A -> B, B -> C and A -> C, both B and C get
        // level 1, and B -> C is the arc reported, not the shortcut A -> C.
        for (std::size_t a = 0; a < model_.arcs.size(); ++a) {
            const RouteArc& arc = model_.arcs[a];
            if (level[arc.to] == level[arc.from] + 1) continue;
            // The index cannot be -1: every vertex has been reached by now, and the start, the
            // only one without a placing arc, has no arc into it.
            const RouteArc& placing = model_.arcs[static_cast<std::size_t>(reachedBy[arc.to])];
            const std::string placed = model_.vertices[arc.to] + "已由第" + number(placing.line) + "行的弧" +
                                       arcName(placing.from, placing.to) + "定在第" + number(level[arc.to] + 1) + "阶段（从起点走" +
                                       number(level[arc.to]) + "条弧），";
            const std::string mine = model_.vertices[arc.from] + "在第" + number(level[arc.from] + 1) + "阶段";
            fail(arc.line, columns_[a],
                 "弧" + arcName(arc.from, arc.to) + (level[arc.to] == level[arc.from] ? "连着同一阶段的两个点：" : "往回走了：") +
                     placed + mine + "；每条弧都要从一个阶段通到下一个阶段");
        }
        model_.level = level;
        // Each arc now climbs one level, so every way from start to end has exactly this many
        // arcs, one decision per stage.
        const int stages = level[model_.end];
        if (stages > kMostStages) {
            fail(0, 0, "从起点到终点有" + number(stages) + "个阶段，最多" + number(kMostStages) + "个");
        }
        // One more than the stages, for the level of the end itself. No vertex lies deeper: the
        // deepest has no arc out, and the end is the only such vertex, so level[v] is always a
        // valid index.
        std::vector<int> inStage(stages + 1, 0);
        for (int v = 0; v < count; ++v) {
            if (++inStage[level[v]] > kMostVerticesInStage) {
                fail(firstLineOf(v), columnOf(v),
                     "第" + number(level[v] + 1) + "阶段的点多于" + number(kMostVerticesInStage) + "个");
            }
        }
    }

private:
    // Returns the index of a named vertex, adding it at its first appearance. Characters are
    // checked one by one so that the fault points at the wrong one, not at the start of the word.
    int vertex(const RawLine& line, const Word& word) {
        for (std::size_t i = 0; i < word.text.size(); ++i) {
            if (!isNameCharacter(word.text[i])) {
                fail(line.number, word.column + static_cast<int>(i),
                     "点的名字只能由字母、数字和下划线组成，不能含“" + std::string(1, word.text[i]) + "”");
            }
        }
        if (static_cast<int>(word.text.size()) > kLongestName) {
            fail(line.number, word.column, "点的名字最多" + number(kLongestName) + "个字符");
        }
        // The lookup ignores case but the model keeps the first spelling: after “B1”, a later “b1”
        // is the same vertex and is shown as “B1”.
        const std::string key = lowered(word.text);
        const auto found = index_.find(key);
        if (found != index_.end()) return found->second;
        const int v = static_cast<int>(model_.vertices.size());
        index_.emplace(key, v);
        model_.vertices.emplace_back(word.text);
        // Pushed together with the name, so that firstPlace_ and model_.vertices share their
        // indices.
        firstPlace_.push_back({line.number, word.column});
        return v;
    }

    std::string arcName(int from, int to) const { return model_.vertices[from] + " -> " + model_.vertices[to]; }
    int firstLineOf(int v) const { return firstPlace_[v].first; }
    int columnOf(int v) const { return firstPlace_[v].second; }

    DpModel& model_;
    std::map<std::string, int> index_;
    std::vector<std::pair<int, int>> firstPlace_;  // where each vertex was first named
    std::vector<int> columns_;                     // where each arc starts on its line
};

// --- allocate -------------------------------------------------------------------------------

void readActivity(DpModel& model, const RawLine& line) {
    // The number this line must carry, taken from the activities stored so far; a gap, a repeat or
    // a wrong order therefore fails at once.
    const int expected = static_cast<int>(model.returns.size()) + 1;
    const std::size_t colon = line.text.find(':');
    const auto words = lineWords(line.text);
    const std::string label = "“" + number(expected) + ":”";
    if (colon == std::string_view::npos) {
        fail(line.number, words.front().column, "每个活动一行，以活动的编号和冒号开头，这里应写" + label + "，如 1: 0 3 7");
    }
    const auto head = lineWords(line.text, 0, colon);
    // A label past kMostStages reads as kMostStages + 1, which equals expected only when the
    // activities are already full; the check that follows refuses that case.
    if (head.size() != 1 || !isWhole(head[0].text) || wholeValue(head[0].text, kMostStages) != expected) {
        fail(line.number, head.empty() ? static_cast<int>(colon) + 1 : head[0].column,
             "这里应写" + label + "：活动按1、2、3……的次序一行一个");
    }
    if (expected > kMostStages) fail(line.number, head[0].column, "活动最多" + number(kMostStages) + "个");
    const auto values = lineWords(line.text, colon + 1);
    if (values.empty()) fail(line.number, endColumn(line), "活动" + number(expected) + "没有收益：冒号后写分0、1、2……个单位时的收益");
    // Values stand for 0, 1, ..., units, so “allocate 5” allows six. Fewer are accepted and stored
    // as they are, so a row's length may differ from its neighbours'.
    const int most = model.units + 1;
    if (static_cast<int>(values.size()) > most) {
        fail(line.number, values[static_cast<std::size_t>(most)].column,
             "活动" + number(expected) + "的数多于" + number(most) + "个：资源总数是" + number(model.units) +
                 "，只能写分0到" + number(model.units) + "个单位时的收益");
    }
    std::vector<Rational> returns;
    for (const Word& word : values) returns.push_back(numberAt(line, word, "收益"));
    model.returns.push_back(std::move(returns));
}

// --- knapsack -------------------------------------------------------------------------------

void readItem(DpModel& model, const RawLine& line) {
    // An item has no number of its own; its place among the lines is its kind. Without a third
    // word item.count keeps its default.
    const auto words = lineWords(line.text);
    const int kind = static_cast<int>(model.items.size()) + 1;
    if (kind > kMostStages) fail(line.number, words.front().column, "物品最多" + number(kMostStages) + "种");
    if (words.size() < 2) fail(line.number, endColumn(line), "每种物品一行：重量 价值 [件数]，这里少了价值");
    if (words.size() > 3) fail(line.number, words[3].column, "每种物品一行：重量 价值 [件数]，“" + std::string(words[3].text) + "”是多余的");
    KnapsackItem item;
    // A weight of at least 1 is required, but it is compared with the general limit, not with this
    // knapsack's capacity, so an item too heavy to fit is still accepted.
    item.weight = wholeAt(line, words[0], "重量", 1, kMostCapacity);
    item.value = numberAt(line, words[1], "价值");
    if (words.size() == 3) item.count = wholeAt(line, words[2], "件数", 1, kMostTaken);
    model.items.push_back(item);
}

// --- production -----------------------------------------------------------------------------

struct ProductionLine {
    const char* word;
    const char* name;
};
// The words must be lower case, because the key from the line is lowered before it is compared.
constexpr ProductionLine kProductionLines[] = {
    {"demand", "需求量"}, {"capacity", "生产能力"}, {"setup", "生产准备费"}, {"unit", "单位生产费"},
    {"holding", "单位存储费"}, {"start", "期初库存"}, {"end", "期末库存"},
};

// Holds the lines unread until all are in: they may come in any order, and how many numbers a cost
// or capacity line needs is known only from demand.
struct ProductionData {
    struct Given {
        RawLine line;
        std::vector<Word> values;
    };
    std::map<std::string, Given> given;
};

void readProductionLine(ProductionData& data, const RawLine& line) {
    const auto words = lineWords(line.text);
    const std::string key = lowered(words.front().text);
    const auto known = std::find_if(std::begin(kProductionLines), std::end(kProductionLines),
                                    [&](const ProductionLine& p) { return key == p.word; });
    if (known == std::end(kProductionLines)) {
        fail(line.number, words.front().column,
             "“" + std::string(words.front().text) + "”不认识：生产与存储问题的每行以demand、capacity、setup、unit、holding、start或end开头");
    }
    if (const auto before = data.given.find(key); before != data.given.end()) {
        fail(line.number, words.front().column, std::string(known->word) + "在第" + number(before->second.line.number) + "行已经写过");
    }
    // Only the words are stored; whether they are numbers and how many are wanted is checked in
    // finishProduction.
    std::vector<Word> values(words.begin() + 1, words.end());
    if (values.empty()) fail(line.number, endColumn(line), std::string(known->word) + "后面没有数：要写" + known->name);
    data.given.emplace(key, ProductionData::Given{line, values});
}

// One number for every period, or one a period.
std::vector<Word> perPeriod(const ProductionData::Given& given, const std::string& word, int periods) {
    // With 4 periods, “unit 3” becomes 3 3 3 3, while “unit 3 2” fails at the end of its line,
    // where more was expected. With too many numbers the fault points at the first extra one.
    const int count = static_cast<int>(given.values.size());
    if (count == 1) return std::vector<Word>(static_cast<std::size_t>(periods), given.values[0]);
    if (count != periods) {
        fail(given.line.number, count > periods ? given.values[static_cast<std::size_t>(periods)].column : endColumn(given.line),
             word + "后面写一个数（每期相同）或" + number(periods) + "个数（每期一个），这里有" + number(count) + "个");
    }
    return given.values;
}

// Demand comes first because its length sets the number of periods. The stocks follow, as the
// final stock enters the limits on the total, and then the costs and capacities are spread over
// the periods.
void finishProduction(DpModel& model, ProductionData& data, int firstLine) {
    const auto demand = data.given.find("demand");
    if (demand == data.given.end()) fail(firstLine, 0, "没有demand行：生产与存储问题要写各期的需求量，如 demand 2 3 2 4");
    const ProductionData::Given& d = demand->second;
    if (static_cast<int>(d.values.size()) > kMostStages) {
        fail(d.line.number, d.values[kMostStages].column, "最多" + number(kMostStages) + "个时期");
    }
    int total = 0;
    for (const Word& w : d.values) {
        model.demand.push_back(wholeAt(d.line, w, "需求量", 0, kMostStock));
        total += model.demand.back();
    }
    // Valid only after the loop above: for production, stages() is the length of model.demand.
    const int periods = model.stages();
    const auto single = [&](const char* key, const std::string& what, int& out) {
        const auto found = data.given.find(key);
        // An absent line leaves the model's own default in place.
        if (found == data.given.end()) return;
        if (found->second.values.size() > 1) fail(found->second.line.number, found->second.values[1].column, std::string(key) + "后面只写一个数");
        out = wholeAt(found->second.line, found->second.values[0], what, 0, kMostStock);
    };
    single("start", "期初库存", model.startStock);
    single("end", "期末库存", model.endStock);
    // The limit is on everything that must be supplied, without taking off the initial stock. The
    // fault goes to the end line if that adds anything, otherwise to the demand line.
    if (total + model.endStock > kMostStock) {
        const auto& place = data.given.count("end") && model.endStock > 0 ? data.given.at("end").line : d.line;
        fail(place.number, 0, "各期需求量之和加期末库存是" + number(total + model.endStock) + "，最多" + number(kMostStock));
    }
    const auto costs = [&](const char* key, const std::string& what, std::vector<Rational>& out) {
        // A cost whose line is absent is 0 in every period. Filling the vector first gives it one
        // entry per period in either case.
        out.assign(static_cast<std::size_t>(periods), Rational(0));
        const auto found = data.given.find(key);
        if (found == data.given.end()) return;
        const auto words = perPeriod(found->second, key, periods);
        for (int k = 0; k < periods; ++k) {
            out[static_cast<std::size_t>(k)] = numberAt(found->second.line, words[static_cast<std::size_t>(k)], what);
            if (out[static_cast<std::size_t>(k)] < 0) fail(found->second.line.number, words[static_cast<std::size_t>(k)].column, what + "不能是负数");
        }
    };
    costs("setup", "生产准备费", model.setup);
    costs("unit", "单位生产费", model.unitCost);
    costs("holding", "单位存储费", model.holding);
    // An empty optional means no limit, which differs from a written 0: in that period nothing can
    // be produced.
    model.limit.assign(static_cast<std::size_t>(periods), std::nullopt);
    if (const auto found = data.given.find("capacity"); found != data.given.end()) {
        const auto words = perPeriod(found->second, "capacity", periods);
        for (int k = 0; k < periods; ++k) {
            model.limit[static_cast<std::size_t>(k)] = wholeAt(found->second.line, words[static_cast<std::size_t>(k)], "生产能力", 0, kMostProduced);
        }
    } else if (total + model.endStock > kMostProduced) {
        // Without a limit a period may make all that is still wanted: its table needs that many columns.
        fail(d.line.number, 0, "没有capacity行（生产能力不限）时，各期需求量之和加期末库存最多" + number(kMostProduced) +
                                   "；请写capacity行");
    }
}

}  // namespace

// For a route this is the level of the end, and 0 until finish has set the levels. For the others
// it counts the entries read so far, so it is final only once the reading is over.
int DpModel::stages() const {
    switch (problem) {
        case Problem::Route: return level.empty() ? 0 : level[static_cast<std::size_t>(end)];
        case Problem::Allocate: return static_cast<int>(returns.size());
        case Problem::Knapsack: return static_cast<int>(items.size());
        case Problem::Production: return static_cast<int>(demand.size());
    }
    return 0;
}

// Sets parse.model only on success and parse.fault only on failure. Just Fault is caught here; any
// other exception passes on to the caller.
DpParse parseDp(const std::string& text) {
    DpParse parse;
    try {
        const std::vector<RawLine> lines = numberedLines(text);
        // Every character first, so that a stray character anywhere is named before the structure.
        for (const RawLine& line : lines) {
            int column = 0;
            for (const char ch : line.text) {
                const auto c = static_cast<unsigned char>(ch);
                // Continuation bytes do not move the column, so in “A -> 点” the fault is at column
                // 6. Once this loop has passed, the text is plain ASCII and the readers can use
                // byte offsets as columns.
                if ((c & 0xC0) != 0x80) ++column;  // a UTF-8 character counts once
                if ((c < 0x20 && c != '\t') || c >= 0x7F) fail(line.number, column, "含有非法字符");
            }
        }
        std::vector<RawLine> filled;
        // Dropping blank lines leaves the numbers of the others alone, so faults still name lines
        // as the user sees them.
        for (const RawLine& line : lines) {
            if (!isBlankLine(line.text)) filled.push_back(line);
        }
        if (filled.empty()) fail(0, 0, "没有数据呀");
        const FirstLine first = readFirstLine(filled.front());
        DpModel model;
        model.problem = first.problem;
        model.maximise = first.maximise;
        const int firstLine = filled.front().number;
        if (filled.size() < 2) {
            static const char* const kWhat[] = {"弧，如 A -> B1 2", "各活动的收益，如 1: 0 3 7", "各种物品的重量和价值，如 2 3",
                                                "各期的需求量等，如 demand 2 3 2 4"};
            fail(firstLine, 0, problemWord(first.problem) + "下面没有数据：要写" + kWhat[static_cast<int>(first.problem)]);
        }
        // Both helpers are made whatever the problem is; only the one that matches it is used.
        RouteReader route(model);
        ProductionData production;
        // Must be set before the loop, since readActivity takes the longest allowed row from
        // model.units.
        model.units = first.problem == Problem::Allocate ? first.amount : 0;
        model.capacity = first.problem == Problem::Knapsack ? first.amount : 0;
        for (std::size_t i = 1; i < filled.size(); ++i) {
            switch (first.problem) {
                case Problem::Route: route.read(filled[i]); break;
                case Problem::Allocate: readActivity(model, filled[i]); break;
                case Problem::Knapsack: readItem(model, filled[i]); break;
                case Problem::Production: readProductionLine(production, filled[i]); break;
            }
        }
        if (first.problem == Problem::Route) route.finish(firstLine);
        if (first.problem == Problem::Production) finishProduction(model, production, firstLine);
        // The move comes after finish, because route refers to the local model until then.
        parse.model = std::move(model);
    } catch (const Fault& fault) {
        parse.fault = fault.fault;
    }
    return parse;
}

// Looks only at the first word of the first filled line, in any case, and checks nothing else: a
// text starting with “Knapsack” is accepted here even if parseDp then finds a fault in it. A text
// with no filled line gives false.
bool isDpText(const std::string& text) {
    for (const RawLine& line : numberedLines(text)) {
        if (isBlankLine(line.text)) continue;
        const std::string word = lowered(lineWords(line.text).front().text);
        return word == "route" || word == "allocate" || word == "knapsack" || word == "production";
    }
    return false;
}

}  // namespace orv::dp
