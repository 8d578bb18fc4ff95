/*
 * Turns the text of a goal-programming model into a GoalModel, or into one GoalFault that says
 * where the text goes wrong. parseGoalModel hands the text to readModel, which takes the lines in
 * a fixed order: objective, "when", constraints, then an optional "but" with sign lines. Each of
 * the objective, constraint and sign lines is stripped of blanks by scanOf and read left to right
 * by a Reader. The first complaint is thrown as a Fault and ends the reading. Checks that span
 * lines, such as gaps in the numbering, wait until the constraints have been read.
 */
#include "goal/goal_model.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <map>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "model/lp_check.h"

namespace orv::goal {
namespace {

// Indices of x and d as far as a model for the classroom goes; a larger one is a typing slip.
constexpr int kLargestIndex = 99;

struct RawLine {
    std::string text;  // lower-cased
    int number = 0;    // raw line number, from 1
};

// A line's characters without its blanks, each with its column in the raw line.
struct Scan {
    // chars and columns grow together, so chars[i] always stands at column columns[i] of the raw
    // line.
    std::string chars;
    std::vector<int> columns;
    int endColumn = 1;  // one after the last character
};

class Fault {
public:
    // Builds the full message with its place in front. Column 0 stands for the whole line, and the
    // column part is then left out.
    Fault(int line, int column, std::string message) : fault_{line, column, {}} {
        fault_.message = "第" + integerText(line) + "行";
        if (column > 0) fault_.message += "第" + integerText(column) + "列";
        fault_.message += "：" + message + "！";
    }
    GoalFault fault_;
};

// Columns count decoded characters, not bytes, so a multi-byte character moves the column on by
// one, as a user counting on screen would.
Scan scanOf(const RawLine& line) {
    Scan scan;
    int column = 0;
    for (const char32_t c : decodeUtf8(line.text)) {
        ++column;
        if (c == U' ') continue;
        // The cast to char below relies on this range. A tab falls under 0x21 and is refused too,
        // because only the plain space is skipped.
        if (c < 0x21 || c > 0x7e) throw Fault(line.number, column, "含有非法字符");
        scan.chars.push_back(static_cast<char>(c));
        scan.columns.push_back(column);
    }
    // Trailing blanks are counted, so a complaint about something absent at the end of "x1  "
    // points at column 5.
    scan.endColumn = column + 1;
    return scan;
}

// Reads one scanned line left to right; every complaint names the column it stands at.
class Reader {
public:
    // Keeps a reference to the scan, which must outlive the reader; callers hold both as locals of
    // one function.
    Reader(const Scan& scan, int line) : scan_(scan), line_(line) {}

    bool atEnd() const { return at_ >= scan_.chars.size(); }
    // The end reads as '\0', which scanOf never lets into chars, so comparisons and digit tests
    // simply fail there without a separate end check.
    char peek() const { return atEnd() ? '\0' : scan_.chars[at_]; }
    int column() const { return atEnd() ? scan_.endColumn : scan_.columns[at_]; }
    // Does not look for the end itself; callers have already seen the character they step over.
    void skip() { ++at_; }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    [[noreturn]] void fail(const std::string& message) const { throw Fault(line_, column(), message); }
    [[noreturn]] void failAt(int column, const std::string& message) const { throw Fault(line_, column, message); }
    int line() const { return line_; }

    // Digits with at most one ".": the number as typed; nullopt when none stands here.
    std::optional<Rational> number() {
        std::string text;
        bool point = false;
        // A second point ends the number and is left for the caller: "1.2.3" gives 1.2, and the
        // caller then meets ".3".
        while (!atEnd() && (std::isdigit(static_cast<unsigned char>(peek())) || (peek() == '.' && !point))) {
            point = point || peek() == '.';
            text.push_back(peek());
            skip();
        }
        if (text.empty()) return std::nullopt;
        if (text == ".") fail("小数点前后没有数字");
        return exact::decimalValue(text);
    }

    int index(const std::string& what) {
        const int start = column();
        int value = 0;
        bool any = false;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            // Capping at 990 keeps a long run of digits from overflowing int while staying out of
            // range: 12345 goes 1, 12, 123, 990, 990 and is refused below. Leading zeros do no
            // harm, so "007" is 7.
            value = std::min(value * 10 + (peek() - '0'), 10 * kLargestIndex);
            any = true;
            skip();
        }
        if (!any) failAt(start, what + "后面应为序号");
        // Points at the first digit, not at the place after the number where the reader now
        // stands.
        if (value < 1 || value > kLargestIndex) failAt(start, what + "的序号应在1到99之间");
        return value;
    }

    // "d3-": after the "d", the goal's index and its side.
    Deviation deviation() {
        Deviation d;
        d.goal = index("偏差变量d");
        // The character right after the index is the side, not an operator. In "d1--d1+" the first
        // "-" belongs to d1- and the second is the sign of the next term.
        if (peek() != '-' && peek() != '+') fail("偏差变量d" + integerText(d.goal) + "后面应为-或+");
        d.side = peek();
        skip();
        return d;
    }

private:
    const Scan& scan_;
    int line_;
    std::size_t at_ = 0;
};

// A term with the column it was written at, kept because readModel can tell only after the
// constraints whether its goal exists.
struct WrittenTerm {
    PriorityTerm term;
    int column = 0;
};

// Flattens the objective into one entry per deviation variable, multiplying out brackets:
// "2p1(d1-+3d2+)" gives d1- weight 2 and d2+ weight 6, both at level 1. The list is never empty on
// return, since each pass adds a term or throws.
std::vector<WrittenTerm> objectiveTerms(const RawLine& line) {
    const Scan scan = scanOf(line);
    Reader r(scan, line.number);
    const auto startsWith = [&](const char* word) { return scan.chars.rfind(word, 0) == 0; };
    // Tested apart from the general case so that a maximising objective gets its own explanation.
    if (startsWith("maxz=")) r.fail("目标规划的目标函数只能是min z =（使偏差最小）");
    if (!startsWith("minz=")) r.fail("目标函数应以min z =开头");
    // Steps over the five characters of "minz=" just matched.
    for (int i = 0; i < 5; ++i) r.skip();
    if (r.atEnd()) r.fail("min z =后面没有优先级项");

    std::vector<WrittenTerm> terms;
    bool first = true;
    while (!r.atEnd()) {
        // A sign is optional before the first term and required between terms; a minus is refused
        // in either place. A plus with nothing after it fails below, where the factor P is
        // expected.
        if (!first && r.peek() != '+' && r.peek() != '-') r.fail("这里应为+号");
        if (r.peek() == '-') r.fail("优先级项前不能是负号：偏差变量只能以正的权系数进入目标函数");
        r.take('+');
        first = false;
        const int termColumn = r.column();
        const std::optional<Rational> weight = r.number();
        if (!r.take('p')) r.fail("这里应为优先级因子P（如P1）");
        // Typed numbers carry no sign here, so zero is the only value that would break the rule of
        // positive weights.
        if (weight && sgn(*weight) == 0) r.failAt(termColumn, "权系数必须大于0");
        const int level = r.index("优先级因子P");
        const Rational outer = weight.value_or(Rational(1));
        // Expects the "d" to be taken already and reads the index and side after it. The column
        // passed in is where the term begins, weight included.
        const auto add = [&](const Rational& inner, int column) {
            const Deviation d = r.deviation();
            terms.push_back({{level, outer * inner, d}, column});
        };
        if (r.take('(')) {
            bool firstInner = true;
            while (true) {
                // The end has to be tested inside the loop, or an unclosed bracket would be
                // reported as a missing plus sign or variable.
                if (r.atEnd()) r.fail("缺少右括号)");
                if (r.take(')')) {
                    if (firstInner) r.fail("括号中没有偏差变量");
                    break;
                }
                if (!firstInner && r.peek() != '+' && r.peek() != '-') r.fail("这里应为+号或右括号)");
                if (r.peek() == '-') r.fail("括号中偏差变量前不能是负号：权系数必须为正");
                r.take('+');
                firstInner = false;
                const int column = r.column();
                const std::optional<Rational> inner = r.number();
                if (inner && sgn(*inner) == 0) r.failAt(column, "权系数必须大于0");
                if (!r.take('d')) r.fail("这里应为偏差变量d（如d1-）");
                add(inner.value_or(Rational(1)), column);
            }
        } else {
            if (!r.take('d')) r.fail("这里应为偏差变量d或左括号(");
            add(Rational(1), termColumn);
        }
    }
    // Compares goal and side together, so d1- and d1+ may both appear, even at different levels,
    // while a second d1- is refused at its later place.
    for (std::size_t i = 0; i < terms.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (terms[j].term.deviation == terms[i].term.deviation) {
                throw Fault(line.number, terms[i].column,
                            "偏差变量" + deviationName(terms[i].term.deviation) + "在目标函数中写了两次（每个偏差变量只能有一个优先级）");
            }
        }
    }
    return terms;
}

// The coefficients stay in a sparse map, and row.x stays empty, because the number of variables is
// known only after the last constraint. lastX is 0 when the line holds no x.
struct WrittenRow {
    ModelRow row;
    std::map<int, Rational> x;  // index -> coefficient
    int lastX = 0;
};

// Reads a hard line or a goal line; a line counts as a goal line as soon as it holds a deviation
// variable. goalLines carries the goals of earlier lines in and gains this line's goal once its
// checks have passed.
WrittenRow constraintRow(const RawLine& line, std::map<int, int>& goalLines) {
    const Scan scan = scanOf(line);
    Reader r(scan, line.number);
    WrittenRow written;
    written.row.line = line.number;
    struct DevTerm {
        Deviation d;
        Rational coefficient;
        int column;
    };
    std::vector<DevTerm> devs;
    bool first = true;
    // Reads the left side up to the relation. The first term may go without a sign, but later ones
    // need one, so "x1x2" fails at the second x.
    while (!r.atEnd() && r.peek() != '<' && r.peek() != '>' && r.peek() != '=') {
        int sign = 1;
        if (r.peek() == '+' || r.peek() == '-') {
            sign = r.peek() == '-' ? -1 : 1;
            r.skip();
        } else if (!first) {
            r.fail("这里应为+号、-号或关系符号");
        }
        first = false;
        // A missing number means 1, so "-x1" gives -1. An explicit 0 is kept and still counts as
        // naming the variable.
        const Rational coefficient = r.number().value_or(Rational(1)) * sign;
        // A complaint about a term points at its variable's letter.
        const int letterColumn = r.column();
        if (r.take('x')) {
            const int k = r.index("变量x");
            if (written.x.count(k)) r.failAt(letterColumn, "x" + integerText(k) + "在本行出现了两次");
            written.x[k] = coefficient;
            written.lastX = std::max(written.lastX, k);
        } else if (r.take('d')) {
            const Deviation d = r.deviation();
            for (const auto& other : devs) {
                if (other.d == d) r.failAt(letterColumn, deviationName(d) + "在本行出现了两次");
                // With the duplicate test above, this limits devs to the two sides of a single
                // goal.
                if (other.d.goal != d.goal) {
                    r.failAt(letterColumn, "一个目标约束只能含一对偏差变量：本行已有d" + integerText(other.d.goal) + "，又出现了" +
                                             deviationName(d));
                }
            }
            devs.push_back({d, coefficient, letterColumn});
        } else {
            r.fail("这里应为变量x或偏差变量d");
        }
    }
    if (first && r.atEnd()) r.fail("约束中没有关系符号（<=、>=或=）");
    if (first) r.fail("关系符号左边没有变量");
    const int relationColumn = r.column();
    // "<" and ">" must be followed by "=". The reversed "=<" is taken as "=" and then fails on the
    // right side, where a constant is expected.
    if (r.take('<')) {
        if (!r.take('=')) r.failAt(relationColumn, "关系符号只能是<=、>=或=");
        written.row.relation = "<=";
    } else if (r.take('>')) {
        if (!r.take('=')) r.failAt(relationColumn, "关系符号只能是<=、>=或=");
        written.row.relation = ">=";
    } else if (r.take('=')) {
        written.row.relation = "=";
    } else {
        r.fail("约束中没有关系符号（<=、>=或=）");
    }
    int sign = 1;
    // Taken before the sign, so a complaint about a missing constant points at the start of the
    // right side.
    const int rhsColumn = r.column();
    if (r.peek() == '+' || r.peek() == '-') {
        sign = r.peek() == '-' ? -1 : 1;
        r.skip();
    }
    const std::optional<Rational> rhs = r.number();
    if (!rhs) r.failAt(rhsColumn, r.atEnd() ? "关系符号右边没有常数" : "关系符号右边只能是一个常数");
    if (!r.atEnd()) r.fail("关系符号右边只能是一个常数");
    written.row.rhs = *rhs * sign;

    // A goal line must have the form "... + dk- - dk+ = target". For 2x1 + d1- - d1+ = 10 with x1
    // = 3, the left part is 6 and d1- = 4 makes up the shortfall; with x1 = 7, d1+ = 4 takes off
    // the excess.
    if (!devs.empty()) {
        const int k = devs.front().d.goal;
        if (written.row.relation != "=") r.failAt(relationColumn, "目标约束应写成等式（=）");
        for (const auto& t : devs) {
            const bool below = t.d.side == '-';
            // The shortfall d- is added and the excess d+ subtracted; with the signs swapped, each
            // would measure the opposite side of the target.
            if (t.coefficient != (below ? 1 : -1)) {
                r.failAt(t.column, std::string("目标约束中") + deviationName(t.d) + "的系数应为" + (below ? "+1" : "-1") +
                                       "（写成+" + deviationName(Deviation{k, '-'}) + " - " +
                                       deviationName(Deviation{k, '+'}) + "）");
            }
        }
        // One entry means that only one side was written; the message names the other.
        if (devs.size() < 2) {
            const Deviation missing{k, devs.front().d.side == '-' ? '+' : '-'};
            r.failAt(devs.front().column, "目标约束缺少" + deviationName(missing) + "：每个目标约束要同时含有d" +
                                              integerText(k) + "-和d" + integerText(k) + "+");
        }
        // A goal belongs to a single line, since its deviations could not measure two targets at
        // once. The stored raw line number lets the message name the earlier line.
        if (const auto seen = goalLines.find(k); seen != goalLines.end()) {
            r.failAt(devs.front().column,
                     "偏差变量d" + integerText(k) + "已用在第" + integerText(seen->second) + "行的目标约束中");
        }
        goalLines[k] = line.number;
        // Indices start at 1, which leaves 0 free to mark a hard line.
        written.row.goal = k;
    }
    return written;
}

// Returns the sign and passes the variable's index out through the last parameter. "x2" alone
// means free; "x2<=0" means at most zero.
Sign signLine(const RawLine& line, int variables, int& variable) {
    const Scan scan = scanOf(line);
    Reader r(scan, line.number);
    if (!r.take('x')) r.fail("符号约束应写成xk（自由变量）或xk<=0");
    const int start = r.column();
    variable = r.index("变量x");
    if (variable > variables) r.failAt(start, "模型中没有变量x" + integerText(variable));
    if (r.atEnd()) return Sign::Free;
    if (!(r.take('<') && r.take('='))) r.fail("符号约束应写成xk（自由变量）或xk<=0");
    if (r.atEnd()) return Sign::AtMostZero;
    const int zeroColumn = r.column();
    const std::optional<Rational> zero = r.number();
    // Other spellings of zero such as "0.0" pass; a non-zero constant, a signed one, or text after
    // the zero is refused.
    if (!zero || sgn(*zero) != 0 || !r.atEnd()) r.failAt(zeroColumn, "符号约束应写成xk（自由变量）或xk<=0");
    return Sign::AtMostZero;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // std::tolower needs a value in unsigned char range, and char may be negative for bytes beyond
    // ASCII.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<RawLine> nonBlankLines(const std::string& text) {
    std::vector<RawLine> lines;
    int number = 0;
    for (std::string_view piece : splitViewsKeepEmpty(text, "\n")) {
        // Counted before blank lines are skipped, so fault places match the text as the user sees
        // it.
        ++number;
        // A CR left in place would be refused by scanOf as an illegal character.
        if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        if (trimBlanksView(piece).empty()) continue;
        lines.push_back({lowered(piece), number});
    }
    return lines;
}

// Objective first, then rows, signs and the checks across lines. The order decides which fault is
// shown when a text has several.
GoalModel readModel(const std::string& text) {
    const std::vector<RawLine> lines = nonBlankLines(text);
    if (lines.empty()) throw Fault(1, 0, "没有数据");
    GoalModel model;
    const std::vector<WrittenTerm> terms = objectiveTerms(lines[0]);
    // The text is already lower-cased, so "WHEN" passes. If the objective is the last line, the
    // fault points at the line after it.
    if (lines.size() < 2 || trimBlanks(lines[1].text) != "when") {
        const int at = lines.size() < 2 ? lines[0].number + 1 : lines[1].number;
        throw Fault(at, 0, "目标函数的下一行应为界定符号when");
    }
    std::size_t i = 2;
    std::map<int, int> goalLines;
    // A coefficient written as 0 still names its variable; only an index never written is a gap.
    std::vector<std::map<int, Rational>> written;
    // Stops at "but" or at the end of the text, since the sign section is optional; i then marks
    // that place for the code below.
    for (; i < lines.size() && trimBlanks(lines[i].text) != "but"; ++i) {
        WrittenRow row = constraintRow(lines[i], goalLines);
        model.variables = std::max(model.variables, row.lastX);
        model.rows.push_back(std::move(row.row));
        written.push_back(std::move(row.x));
    }
    if (model.rows.empty()) throw Fault(lines[1].number + 1, 0, "when后面没有约束");
    if (model.variables == 0) throw Fault(lines[2].number, 0, "约束中没有决策变量x");
    // With the largest index known, each sparse row becomes a full vector: among three variables,
    // "x1+3x3" turns into 1, 0, 3. Variable k sits at k - 1.
    std::vector<bool> used(static_cast<std::size_t>(model.variables), false);
    for (std::size_t r = 0; r < model.rows.size(); ++r) {
        auto& x = model.rows[r].x;
        x.assign(static_cast<std::size_t>(model.variables), Rational(0));
        for (const auto& [k, value] : written[r]) {
            x[static_cast<std::size_t>(k - 1)] = value;
            used[static_cast<std::size_t>(k - 1)] = true;
        }
    }
    // With only x1 and x3 written, x2 would be a column without any constraint. No single line is
    // to blame, so the last constraint line is named.
    for (int k = 1; k <= model.variables; ++k) {
        if (!used[static_cast<std::size_t>(k - 1)]) {
            throw Fault(lines[i - 1].number, 0, "约束中没有变量x" + integerText(k) + "：决策变量应从x1起连续编号");
        }
    }

    model.signs.assign(static_cast<std::size_t>(model.variables), Sign::NonNegative);
    // i + 1 steps over "but"; without it i equals the line count and the loop does not run.
    // Variables not named keep the non-negative default, and a later line for the same variable
    // replaces an earlier one.
    for (std::size_t s = i + 1; s < lines.size(); ++s) {
        int variable = 0;
        const Sign sign = signLine(lines[s], model.variables, variable);
        model.signs[static_cast<std::size_t>(variable - 1)] = sign;
    }

    // Has to follow the constraint loop, because goalLines is complete only then. The reverse is
    // not required: a goal line's deviations may be absent from the objective.
    for (const auto& written : terms) {
        const Deviation& d = written.term.deviation;
        if (!goalLines.count(d.goal)) {
            throw Fault(lines[0].number, written.column,
                        "偏差变量" + deviationName(d) + "没有出现在任何目标约束中");
        }
        model.levels = std::max(model.levels, written.term.level);
        model.terms.push_back(written.term);
    }
    // P1 and P3 without P2 is refused, so each level from 1 to levels has at least one term.
    for (int level = 1; level <= model.levels; ++level) {
        const bool present = std::any_of(model.terms.begin(), model.terms.end(),
                                         [level](const PriorityTerm& t) { return t.level == level; });
        if (!present) {
            throw Fault(lines[0].number, 0,
                        "目标函数中有P" + integerText(model.levels) + "却没有P" + integerText(level) +
                            "：优先级应从P1起连续编号");
        }
    }
    return model;
}

}  // namespace

std::string deviationName(const Deviation& d) { return "d" + integerText(d.goal) + std::string(1, d.side); }

// Exactly one of model and fault is set on return.
GoalParse parseGoalModel(const std::string& text) {
    GoalParse parse;
    try {
        parse.model = readModel(text);
    } catch (const Fault& f) {
        parse.fault = f.fault_;
        return parse;
    }
    // The run's tableau, like a linear model's, within the cells every run may hold.
    if (standardCells(*parse.model) > kLargestTableau) {
        // The model is dropped so that the caller cannot find both a model and a fault. Line and
        // column 0 mean that no single place is at fault.
        parse.model.reset();
        parse.fault = GoalFault{0, 0, "模型太大，超出处理范围！"};
    }
    return parse;
}

// For two non-negative variables, one goal line and one "<=" line with a non-negative right side,
// there are 2 + 2 + 1 = 5 columns and 2 rows, hence 10 cells.
long long standardCells(const GoalModel& model) {
    long long columns = 0;
    for (const Sign sign : model.signs) columns += sign == Sign::Free ? 2 : 1;
    for (const ModelRow& row : model.rows) {
        if (row.goal > 0) {
            columns += 2;
            continue;
        }
        // The standard form needs a non-negative right side, and multiplying by -1 turns the
        // inequality round: x1 <= -4 becomes -x1 >= 4, which costs two columns instead of one.
        const bool flipped = sgn(row.rhs) < 0 && row.relation != "=";
        const std::string relation = flipped ? (row.relation == "<=" ? ">=" : "<=") : row.relation;
        // "<=" adds a slack, ">=" a surplus and an artificial, and "=" an artificial only.
        columns += (relation != "=" ? 1 : 0) + (relation != "<=" ? 1 : 0);
    }
    return columns * static_cast<long long>(model.rows.size());
}

// Only the first non-blank line decides; later ones are never looked at.
bool isGoalText(const std::string& text) {
    for (std::string_view piece : splitViewsKeepEmpty(text, "\n")) {
        if (trimBlanksView(piece).empty() || trimBlanksView(piece) == "\r") continue;
        // Blanks go first so that "P 1" is recognised like "P1", as the goal reader itself would
        // take it.
        std::string squeezed;
        for (const char c : piece) {
            if (c != ' ' && c != '\t' && c != '\r') squeezed.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
        const std::size_t equals = squeezed.find('=');
        if (equals == std::string::npos) return false;
        const auto digitAt = [&squeezed](std::size_t i) {
            return i < squeezed.size() && std::isdigit(static_cast<unsigned char>(squeezed[i]));
        };
        // The goal language's two marks, neither of which a linear objective has: a priority
        // factor (P and its level) and a deviation variable (d and its goal's index). With both, a
        // fault anywhere (a slip between them, a lost d) is still the goal checker's to name; a p
        // alone is a linear model's fault.
        bool factor = false;
        bool deviation = false;
        // Starts after the "=", so letters in front of it cannot count as marks. Each mark needs a
        // digit right behind it, and their order does not matter.
        for (std::size_t i = equals + 1; i < squeezed.size(); ++i) {
            factor = factor || (squeezed[i] == 'p' && digitAt(i + 1));
            deviation = deviation || (squeezed[i] == 'd' && digitAt(i + 1));
        }
        return factor && deviation;
    }
    return false;
}

}  // namespace orv::goal
