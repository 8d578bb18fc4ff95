/*
 * Runs model texts through the checker and holds it to a two-way contract: a text either gives a
 * slash-separated checked string and shows nothing, or gives an empty string, one shown message
 * and a failure record with an id, a line and a column. Most tests go through runCheck, which
 * pairs a fresh checker with a sink that records messages, and then through expectAccepted or
 * expectRejected. Tables of cases cover the string's layout, the message wording and which rule
 * wins when several are broken. Later tests take the size and number limits, reuse one checker for
 * three texts in a row, and edit valid models at random to check the contract on texts nobody
 * wrote by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "model/lp_check.h"

namespace {

using orv::CheckFailure;
using orv::CheckMessage;
using orv::MessageIcon;

// One message as the sink received it, held by value so that a test can compare it after the
// checker and sink are gone.
struct Shown {
    std::string title;
    std::string text;
    MessageIcon icon;
};

// Stands in for a message window: it keeps what it is given in order of arrival, so a test can
// check the wording as well as how many messages came.
class RecordingSink final : public orv::MessageSink {
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override {
        shown.push_back({title, text, icon});
    }
    std::vector<Shown> shown;
};

// What one check left behind. The tests expect two shapes: a non-empty out with no message and no
// failure, or an empty out with one message and a failure.
struct Outcome {
    std::string out;
    std::vector<Shown> shown;
    // Holds no value after an accepted text, so test has_value() before reading an id, line or
    // column from it.
    std::optional<CheckFailure> failure;
};

// Each call builds its own sink and checker, so cases cannot affect one another. The sink is
// declared first and therefore outlives the checker that was given it. The results go into an
// Outcome of their own because both objects end with the function.
Outcome runCheck(const std::string& text) {
    RecordingSink sink;
    orv::Class_LP_Check checker(sink);
    checker.setString_in(text);
    checker.check();
    return {checker.String_out(), sink.shown, checker.failure()};
}

// Model texts are written one line per element and joined the way the editor stores them.
std::string lines(std::initializer_list<std::string_view> pieces) {
    std::string text;
    // A flag is used rather than a test for empty text, because a leading empty piece must still
    // be followed by a line end: {"", "a"} gives "\r\na". In the same way a closing empty piece
    // gives a final CR LF, while without one the text has no line end after its last line.
    bool first = true;
    for (std::string_view piece : pieces) {
        if (!first) text += "\r\n";
        text += piece;
        first = false;
    }
    return text;
}

// Gives an empty string when times is zero or negative.
std::string repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The whole checked string is compared, so blanks kept in a right-hand side count: "<=, 4" and
// "<=,4" are different results.
void expectAccepted(const std::string& text, const std::string& expected) {
    const Outcome outcome = runCheck(text);
    EXPECT_EQ(outcome.out, expected);
    EXPECT_TRUE(outcome.shown.empty()) << (outcome.shown.empty() ? "" : outcome.shown[0].text);
    EXPECT_FALSE(outcome.failure.has_value());
}

// Line and column are those of the failure record, which can differ from the numbers in the
// message text; 0 means that the failure names no line or no column.
void expectRejected(const std::string& text, CheckMessage id, int line, int column) {
    const Outcome outcome = runCheck(text);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.shown.size(), 1u);
    // The lines below read the optional, so this has to be an ASSERT. It leaves only this helper,
    // and a table of cases goes on with its next entry.
    ASSERT_TRUE(outcome.failure.has_value());
    // Compared as int so that a mismatch prints two plain numbers. The message text is added only
    // if there is one, since the count check above does not stop the helper when nothing was
    // shown.
    EXPECT_EQ(static_cast<int>(outcome.failure->id), static_cast<int>(id))
        << (outcome.shown.empty() ? "" : outcome.shown[0].text);
    EXPECT_EQ(outcome.failure->line, line);
    EXPECT_EQ(outcome.failure->column, column);
}

// ---------------------------------------------------------------------------------------------
// Accepted models and the checked model string they give.

struct AcceptedCase {
    const char* name;
    std::string text;
    // Records end in a slash: direction, first index (1, or 11 for double indices), number of
    // variables n, of constraints m, of sign lines k, the objective row, m constraint rows, k sign
    // rows. The objective row closes with two commas, which gives it n + 2 fields like a
    // constraint row with its relation and right-hand side.
    std::string expected;
};

// In the case without a but section, 2 variables, 3 constraints and no sign lines give
// "max/1/2/3/0/". There 2x2 <= 12 becomes "0,2,<=, 12": x1 is absent and gets 0, and the blank
// after the relation stays. In the sign rows of the first case, a bare x2 gives "2,," with both
// fields empty, and x3<=0 gives "3,<=,0".
TEST(LpCheck, WorkedExamples) {
    const AcceptedCase cases[] = {
        {"single index with sign lines",
         lines({"min z = 2x1 - x2 + 0.5x3", "when", "x1 + x2 + x3 = 10", "-x1 + 2x2 >= 2", "but", "x2", "x3<=0"}),
         "min/1/3/2/2/2,-1,0.5,,/1,1,1,=, 10/-1,2,0,>=, 2/2,,/3,<=,0/"},
        {"no but section",
         lines({"max z = 3x1 + 5x2", "when", "x1 <= 4", "2x2 <= 12", "3x1 + 2x2 <= 18"}),
         "max/1/2/3/0/3,5,,/1,0,<=, 4/0,2,<=, 12/3,2,<=, 18/"},
        {"double index two by two",
         lines({"max z = 4x11 + 2x12 + x21 + 3x22", "when", "x11 + x12 <= 1", "x21 + x22 <= 1"}),
         "max/11/4/2/0/4,2,1,3,,/1,1,0,0,<=, 1/0,0,1,1,<=, 1/"},
        {"upper case, blank raw line 2, blank inside 2 x2",
         lines({"MIN Z = 2x1 - x2 + 0.5x3", "", "When", "x1 + x2 + x3 = 10", "-x1 + 2 x2 >= 2", "but", "x2",
                "x3<=0"}),
         "min/1/3/2/2/2,-1,0.5,,/1,1,1,=, 10/-1,2,0,>=, 2/2,,/3,<=,0/"},
    };
    for (const AcceptedCase& c : cases) {
        // The checks sit in a shared helper, so without this trace a failure would not tell which
        // case it came from.
        SCOPED_TRACE(c.name);
        expectAccepted(c.text, c.expected);
    }
}

// Columns follow the index order, not the order of typing. In the two by three case x23 is typed
// first, yet x13 + x21 fills places 3 and 4 of six; x21 is at (2 - 1) * 3 + 1 = 4, and its sign
// row starts with that place, not with 21. Coefficients are rewritten to seven significant digits,
// so 12345678 becomes 1.234568E+07, while right-hand sides stay as typed. A coefficient of 1E+38
// still fits single precision, whose largest value is about 3.4E+38.
TEST(LpCheck, CheckedStringEdgeCases) {
    const AcceptedCase cases[] = {
        {"keywords and variables in any case; a but line with nothing after it",
         lines({"MAX Z = 3X1 + 2X2", "WHEN", "X1 <= 4", "But"}), "max/1/2/1/0/3,2,,/1,0,<=, 4/"},
        {"blank lines anywhere, blanks around every line, a final CR LF",
         lines({"", "   max z = x1 + x2  ", "   ", "when ", "", " x1 + x2 <= 4", "x2 >= 0  ", ""}),
         "max/1/2/2/0/1,1,,/1,1,<=, 4/0,1,>=, 0/"},
        {"blanks between the words collapse; blanks inside terms vanish",
         lines({"max   z = 3 x 1 +  2x 2", "when", "x1<=4", "x2 >= 1"}), "max/1/2/2/0/3,2,,/1,0,<=,4/0,1,>=, 1/"},
        {"right-hand side kept as typed", lines({"max z = x1 + x2", "when", "x1 <=   4", "x2 >= - 2.50"}),
         "max/1/2/2/0/1,1,,/1,0,<=,   4/0,1,>=, - 2.50/"},
        {"a constraint may name a subset; relation order <= then >= then =",
         lines({"max z = x1 + x2 + x3", "when", "x2 >= 1", "x3 = 2", "x1 + x3 <= 0"}),
         "max/1/3/3/0/1,1,1,,/0,1,0,>=, 1/0,0,1,=, 2/1,0,1,<=, 0/"},
        {"coefficients: zero, signs, 7 significant digits, exponent form, negative zero",
         lines({"max z = 0x1 - x2 + 0.33333333x3 + 12345678x4 - 0.0x5 + .5x6", "when", "x1 <= 1", "x2 <= 1"}),
         "max/1/6/2/0/0,-1,0.3333333,1.234568E+07,0,0.5,,/1,0,0,0,0,0,<=, 1/0,1,0,0,0,0,<=, 1/"},
        {"objective row ends in two commas after a negative coefficient",
         lines({"min z = x1 - 3x2", "when", "x1 - x2 >= -1", "x1 <= 3"}), "min/1/2/2/0/1,-3,,/1,-1,>=, -1/1,0,<=, 3/"},
        {"but right after when: no constraint rows",
         lines({"max z = x1 + x2", "when", "but", "x1", "x2 <= 0"}), "max/1/2/0/2/1,1,,/1,,/2,<=, 0/"},
        {"sign rows: free, at most zero with and without bound, repeated variable",
         lines({"max z = x1 + x2 + x3", "when", "x1 <= 1", "but", "x2", "x3 <= 0", "x3<=", "x2 <=0"}),
         "max/1/3/1/4/1,1,1,,/1,0,0,<=, 1/2,,/3,<=, 0/3,<=,/2,<=,0/"},
        {"double index two by three, rows then columns",
         lines({"max z = x23 + x11 + x12 + x13 + x21 + x22", "when", "x13 + x21 <= 1", "but", "x12", "x21"}),
         "max/11/6/1/2/1,1,1,1,1,1,,/0,0,1,1,0,0,<=, 1/2,,/4,,/"},
        {"indices rounded half to even: x2.5 is x2, x1.5 is x2",
         lines({"max z = x1 + 2x2.5", "when", "x1.5 <= 1", "but", "x1.5"}), "max/1/2/1/1/1,2,,/0,1,<=, 1/2,,/"},
        {"a coefficient just inside single precision",
         lines({"max z = 1" + repeat("0", 38) + "x1 + x2", "when", "x1 <= 1", "x2 <= 1"}),
         "max/1/2/2/0/1E+38,1,,/1,0,<=, 1/0,1,<=, 1/"},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectAccepted(c.text, c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Every message, exactly as shown.

struct MessageCase {
    const char* name;
    std::string text;
    CheckMessage id;
    // The exact wording, including the numbers in it. From E5 on, those numbers can count
    // non-empty lines and trimmed positions, whereas E2 counts raw ones.
    std::string message;
    int line;
    // Position in the raw line from 1, counted in characters with leading blanks included; 0 when
    // only the line is known. In the E5 case the message says 14 and this says 16, as the line
    // starts with two blanks.
    int column;
};

// Pins both sets of numbers at once: the ones the user reads and the ones kept in the failure
// record. The E11 case shows them furthest apart: the message counts from the start of the trimmed
// right side, where m is character 6, while the record gives its raw column, 16.
TEST(LpCheck, EveryMessage) {
    const std::string tooManyLines = repeat("\r\n", 32767);  // 32768 raw lines
    const MessageCase cases[] = {
        {"E1 empty text", "", CheckMessage::E1, "没有数据呀！", 0, 0},
        {"E2 Chinese character, raw line and position", lines({"max z = x1 + x2", "", "when", "x1 <= 4 中", "x2 <= 1"}),
         CheckMessage::E2, "第4行第9列含有非法字符！", 4, 9},
        {"E2 tab", lines({"max z = x1 +\tx2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E2,
         "第1行第13列含有非法字符！", 1, 13},
        {"E2 lone LF makes one line", "max z = x1 + x2\nwhen\r\nx1 <= 4\r\nx2 <= 1", CheckMessage::E2,
         "第1行第16列含有非法字符！", 1, 16},
        {"E2 full-width sign in a blank-looking line", lines({"max z = x1 + x2", "\xE3\x80\x80", "when", "x1 <= 4"}),
         CheckMessage::E2, "第2行第1列含有非法字符！", 2, 1},
        {"E2 invalid UTF-8 byte", lines({"max z = x1 + x2", "when", "x1 <= \xFF", "x2 <= 1"}), CheckMessage::E2,
         "第3行第7列含有非法字符！", 3, 7},
        {"E3 three non-empty lines", lines({"max z = x1 + x2", "", "when", "x1 <= 4"}), CheckMessage::E3, "数据太少呀！",
         0, 0},
        {"E3 blank lines only", lines({"", "  ", ""}), CheckMessage::E3, "数据太少呀！", 0, 0},
        {"E4 when with a colon", lines({"max z = x1 + x2", "", "when:", "x1 <= 4", "x2 <= 1"}), CheckMessage::E4,
         "没有界定符号When呀！", 3, 0},
        {"E5 letter outside the objective set", lines({"  max z = x1 + y2", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E5, "第1行第14列含有非法字符！", 1, 16},
        {"E6 no equals sign", lines({"max z x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E6,
         "第1行目标函数中没有'='号！", 1, 0},
        {"E7 two equals signs", lines({"", "max z = x1 = x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E7,
         "第1行目标函数中只能有'='号！", 2, 0},
        {"E8 one word before the equals sign", lines({"maxz = x1 + x2", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E8, "第1行目标函数中有错误！", 1, 0},
        {"E9 neither max nor min", lines({"mix z = x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E9,
         "没发现max/min,目标函数中有错误！", 1, 0},
        {"E10 second word not z", lines({"max x = x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E10,
         "没发现z,目标函数中有错误！", 1, 0},
        {"E11 position in the trimmed right side", lines({" max z =  x1 + mx2", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E11, "第1行＝后面第6列含有非法字符！", 1, 16},
        {"E12 one objective term", lines({"max z = 5x1", "when", "x1 <= 4", "x1 >= 1"}), CheckMessage::E12,
         "目标函数表达式错误！", 1, 0},
        {"E13 term without x names the term", lines({"max z = x1 + 3 + x2", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E13, "目标函数表达式:2 错误！", 1, 0},
        {"E14 repeated index", lines({"max z = x1 + x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E14,
         "目标函数表达式中X序号重复！", 1, 0},
        {"E15 x3 missing", lines({"max z = x1 + x2 + x4", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E15,
         "目标函数表达式中X序号错误！", 1, 0},
        {"E16 numbering starts at 2", lines({"max z = x2 + x3", "when", "x2 <= 4", "x3 <= 1"}), CheckMessage::E16,
         "目标函数表达式中X序号必须从1或11开始！", 1, 0},
        {"E17 letter in a constraint, non-empty line number",
         lines({"max z = x1 + x2", "", "when", "  x1 + y2 <= 4", "x2 <= 1"}), CheckMessage::E17,
         "第3 行第6列含有非法字符！", 4, 8},
        {"E18 two equals signs", lines({"max z = x1 + x2", "when", "x1 <= 4", "", "x1 + x2 = 5 = 6"}),
         CheckMessage::E18, "第4 行约束方程错误！", 5, 0},
        {"E19 constraint term without x", lines({"max z = x1 + x2", "when", "x1 + 2 <= 4", "x2 <= 1"}),
         CheckMessage::E19, "约束方程表达式:3 错误！", 3, 0},
        {"E20 index repeated in a constraint", lines({"max z = x1 + x2", "when", "x1 <= 4", "x1 + x1 <= 1"}),
         CheckMessage::E20, "约束方程表达式4中X序号重复！", 4, 0},
        {"E21 index beyond the objective's", lines({"max z = x1 + x2 + x3", "when", "x1 + x5 <= 3", "x2 <= 1"}),
         CheckMessage::E21, "约束方程表达式3中X序号错误！", 3, 0},
        {"E22 sign line with >", lines({"max z = x1 + x2", "when", "x1 <= 4", "but", "", "x2 >= 0"}),
         CheckMessage::E22, "第5 行约束条件错误！", 6, 0},
        {"too many raw lines", tooManyLines, CheckMessage::TooLarge, "模型太大，超出处理范围！", 0, 0},
        {"a line too long", lines({"max z = x1 + x2", std::string(32768, ' '), "when", "x1 <= 4"}),
         CheckMessage::TooLarge, "模型太大，超出处理范围！", 2, 0},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = runCheck(c.text);
        EXPECT_EQ(outcome.out, "");
        // Must stop the test here if no message came, because the next lines read element 0.
        ASSERT_EQ(outcome.shown.size(), 1u);
        EXPECT_EQ(outcome.shown[0].text, c.message);
        // E4 is the one message here with a title of its own; every other case expects the common
        // title.
        EXPECT_EQ(outcome.shown[0].title, c.id == CheckMessage::E4 ? "数据格式不对" : "KAVEL");
        EXPECT_EQ(outcome.shown[0].icon, MessageIcon::Error);
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_EQ(static_cast<int>(outcome.failure->id), static_cast<int>(c.id));
        EXPECT_EQ(outcome.failure->line, c.line);
        EXPECT_EQ(outcome.failure->column, c.column);
    }
}

// ---------------------------------------------------------------------------------------------
// Which rule is reported, and where, when a text could fail in several ways or in unusual spots.

struct RejectedCase {
    const char* name;
    std::string text;
    CheckMessage id;
    int line;
    int column;
};

// Each entry is checked on its own, and a failed ASSERT in expectRejected ends only that entry.
void expectAllRejected(std::initializer_list<RejectedCase> cases) {
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectRejected(c.text, c.id, c.line, c.column);
    }
}

TEST(LpCheck, EarlierRuleWins) {
    expectAllRejected({
        {"illegal character on the last line before a missing when",
         lines({"max z = x1 + x2", "wen", "x1 <= 4", "x2 <= 1\t"}),
         CheckMessage::E2, 4, 8},
        {"illegal character in a comment line before too few lines", lines({"max z = x1", "注释"}), CheckMessage::E2, 2,
         1},
        {"one objective term before a term without x", lines({"max z = 3", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E12, 1, 0},
        {"every term tested for x before any index", lines({"max z = x1 + x1 + 3", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E13, 1, 0},
        {"repeated index before out of range", lines({"max z = x1 + x1 + x0", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E14, 1, 0},
        {"index above 99 before a wrong start", lines({"max z = x5 + x100", "when", "x5 <= 4", "x6 <= 1"}),
         CheckMessage::E15, 1, 0},
        {"bad character in a later constraint before a missing relation",
         lines({"max z = x1 + x2", "when", "x1 < 4", "x2 <= y"}), CheckMessage::E17, 4, 7},
        {"relation of a later constraint before a bad term in an earlier one",
         lines({"max z = x1 + x2", "when", "x1 + 2 <= 4", "x2 < 1"}), CheckMessage::E18, 4, 0},
        {"repeated index before out of range in a constraint",
         lines({"max z = x1 + x2", "when", "x3 + x3 <= 1", "x2 <= 1"}), CheckMessage::E20, 3, 0},
        {"constraints before sign-line characters", lines({"max z = x1 + x2", "when", "x1 <= x2", "but", "y1"}),
         CheckMessage::E21, 3, 0},
        {"relation of a later sign line before a bad variable in an earlier one",
         lines({"max z = x1 + x2", "when", "x1 <= 4", "but", "2x2", "x1 >= 0"}), CheckMessage::E22, 6, 0},
        {"raw line 4 holds a Chinese character: raw numbering",
         lines({"max z = x1 + x2", "", "when", "x1 + 中 <= 4", "x2 <= 1"}), CheckMessage::E2, 4, 6},
        {"raw line 4 holds a letter outside the set: non-empty numbering",
         lines({"max z = x1 + x2", "", "when", "x1 + y <= 4", "x2 <= 1"}), CheckMessage::E17, 4, 6},
    });
}

// An index is rounded half to even before it is compared: x0.5 becomes 0 and is out of range,
// while x1.5 becomes 2 and repeats x2. A bare x counts as index 0. An empty right side is reported
// as too few terms, and since "z max" has the two words expected before the sign, it gets as far
// as the test of the direction.
TEST(LpCheck, ObjectiveRules) {
    expectAllRejected({
        {"variable missing", lines({"max z = x1 + x3", "when", "x1 <= 4", "x3 <= 1"}), CheckMessage::E15, 1, 0},
        {"index 0", lines({"max z = x + x1", "when", "x1 <= 4", "x1 >= 1"}), CheckMessage::E15, 1, 0},
        {"x0.5 rounds to 0", lines({"max z = x0.5 + x1", "when", "x1 <= 4", "x1 >= 1"}), CheckMessage::E15, 1, 0},
        {"x1.5 rounds to 2, not 1", lines({"max z = x2 + x1.5", "when", "x1 <= 4", "x1 >= 1"}), CheckMessage::E14, 1, 0},
        {"but as the objective line", lines({"but", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E5, 1, 1},
        {"nothing after the equals sign", lines({"max z =", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E12, 1, 0},
        {"nothing before the equals sign", lines({"= x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E8, 1, 0},
        {"z before the direction", lines({"z max = x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E9, 1, 0},
        {"relation sign in the objective", lines({"max z = x1 + x2 <", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E5,
         1, 17},
    });
}

TEST(LpCheck, ConstraintRules) {
    const auto model = [](std::string_view constraint) {
        return lines({"max z = x1 + x2 + x3", "when", "x2 <= 9", constraint});
    };
    // The ids separate three stages: E18 for a relation that is strict, absent, doubled or lacks a
    // side; E19 for a left side that does not split into terms with an x; E21 for an index or
    // right-hand side that cannot be used. "x1 + x2 <= x3" passes the first two, because x is an
    // allowed character there, and fails only when the right side is read as a number.
    expectAllRejected({
        {"strict <", model("x1 < 4"), CheckMessage::E18, 4, 0},
        {"strict >", model("x1 > 4"), CheckMessage::E18, 4, 0},
        {"no relation", model("x1 + x2"), CheckMessage::E18, 4, 0},
        {"two <", model("x1 <= 4 <"), CheckMessage::E18, 4, 0},
        {"empty left side", model("<= 4"), CheckMessage::E18, 4, 0},
        {"empty right side", model("x1 + x2 >=   "), CheckMessage::E18, 4, 0},
        {"two variables without a sign between", model("x1 x2 <= 4"), CheckMessage::E19, 4, 0},
        {"dangling sign", model("x1 + <= 4"), CheckMessage::E19, 4, 0},
        {"x in the right side", model("x1 + x2 <= x3"), CheckMessage::E21, 4, 0},
        {"index 0", model("x0 <= 4"), CheckMessage::E21, 4, 0},
    });
}

TEST(LpCheck, SignLineRules) {
    const auto model = [](std::string_view signLine) {
        return lines({"max z = x1 + x2 + x3", "when", "x1 <= 4", "but", signLine});
    };
    // A sign line is one plain variable, alone or with <= and 0 or nothing after it. The id
    // depends on the stage that stops it: "2x2" is E19 but "-x2" is E21, and ">= 0" is E22 but "<=
    // 5" is E21. Here an index is compared with 1 before it is rounded, so x0.6 is refused
    // although it would round to 1, while x1.5 is accepted elsewhere as x2.
    expectAllRejected({
        {"at least zero", model("x2 >= 0"), CheckMessage::E22, 5, 0},
        {"two <", model("x2 <= 0 <"), CheckMessage::E22, 5, 0},
        {"two =", model("x2 <= =0"), CheckMessage::E22, 5, 0},
        {"bound other than 0", model("x2 <= 5"), CheckMessage::E21, 5, 0},
        {"coefficient", model("2x2"), CheckMessage::E19, 5, 0},
        {"two variables", model("x1x2"), CheckMessage::E19, 5, 0},
        {"sign before the variable", model("-x2"), CheckMessage::E21, 5, 0},
        {"variable beyond the objective's", model("x9"), CheckMessage::E21, 5, 0},
        {"x0.6 is below 1 before rounding", model("x0.6"), CheckMessage::E21, 5, 0},
        {"empty left side", model("<= 0"), CheckMessage::E18, 5, 0},
        {"a second but is an ordinary sign line", lines({"max z = x1 + x2", "when", "x1 <= 4", "but", "x1", "BUT"}),
         CheckMessage::E17, 6, 1},
    });
}

// ---------------------------------------------------------------------------------------------
// Inputs at the edge of what the counters and the number type hold.

TEST(LpCheck, EuroSignPassesTheCodeTestAndFailsTheCharacterSets) {
    // These characters get through the first test, so the id is that of the later character set,
    // E5 or E17, and not E2. Columns count characters: in "€€ \t" the tab is character 4, although
    // each euro sign takes three bytes and the tab is byte 8.
    expectAllRejected({
        {"in the objective line", lines({"max z = x1 + x2 €", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E5, 1, 17},
        {"in a constraint", lines({"max z = x1 + x2", "when", "x1 <= €4", "x2 <= 1"}), CheckMessage::E17, 3, 7},
        {"in a sign line", lines({"max z = x1 + x2", "when", "x1 <= 4", "but", "x2€"}), CheckMessage::E17, 5, 3},
        {"a later tab is counted in characters", lines({"max z = x1 + x2", "when", "€€ \t", "x2 <= 1"}),
         CheckMessage::E2, 3, 4},
        {"DEL passes the code test too", lines({"max z = x1 + x2", "when", "x1 <= 4\x7F", "x2 <= 1"}), CheckMessage::E17,
         3, 8},
    });
}

// A double index has to be tested by its column and not only by its place in the row-by-row order.
// In a two by two grid x13 would come to (1 - 1) * 2 + 3 = 3, which is the place of x21, and x20
// to (2 - 1) * 2 + 0 = 2, the place of x12. Without the column test such a slip would pass as
// another variable.
TEST(LpCheck, DoubleIndexOutsideTheGrid) {
    const auto model = [](std::string_view constraint, std::string_view signLine) {
        return lines({"max z = x11 + x12 + x21 + x22", "when", constraint, "but", signLine});
    };
    expectAllRejected({
        {"objective column beyond the last", lines({"max z = x11 + x12 + x13 + x22", "when", "x11 <= 1", "x12 <= 1"}),
         CheckMessage::E15, 1, 0},
        {"objective column 0", lines({"max z = x11 + x20 + x21 + x22", "when", "x11 <= 1", "x22 <= 1"}),
         CheckMessage::E15, 1, 0},
        {"constraint column beyond the last", model("x11 + x13 <= 1", "x11"), CheckMessage::E21, 3, 0},
        {"constraint column 0", model("x20 <= 1", "x11"), CheckMessage::E21, 3, 0},
        {"sign line column beyond the last", model("x11 <= 1", "x13"), CheckMessage::E21, 5, 0},
        {"sign line column 0", model("x11 <= 1", "x20 <= 0"), CheckMessage::E21, 5, 0},
    });
    // The counterpart inside the grid: x12 and x21 take places 2 and 3, and the sign row for x22
    // starts with 4.
    expectAccepted(model("x12 + x21 <= 1", "x22"), "max/11/4/1/1/1,1,1,1,,/0,1,1,0,<=, 1/4,,/");
}

TEST(LpCheck, NumbersBeyondTheirRange) {
    const std::string huge = "1" + repeat("0", 39);  // beyond single precision
    const auto model = [](std::string_view constraint, std::string_view signLine) {
        return lines({"max z = x1 + x2", "when", "x1 <= 4", constraint, "but", signLine});
    };
    // Numbers out of range are refused with the ordinary index messages, E15 in the objective and
    // E21 below it. The coefficient is 1E+39, ten times the largest one accepted above. Index
    // 99999 is over 32767, and the index with 400 zeros exceeds even double, which ends near
    // 1.8E+308, so a conversion that overflows must also end in a message. A repeated index is
    // still reported first.
    expectAllRejected({
        {"objective coefficient", lines({"max z = " + huge + "x1 + x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E15,
         1, 0},
        {"repeated index still wins over the coefficient",
         lines({"max z = " + huge + "x1 + x1", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E14, 1, 0},
        {"constraint coefficient", model("-" + huge + "x2 <= 1", "x1"), CheckMessage::E21, 4, 0},
        {"right-hand side", model("x2 <= " + huge, "x1"), CheckMessage::E21, 4, 0},
        {"objective index beyond 16 bits", lines({"max z = x1 + x99999", "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E15, 1, 0},
        {"objective index beyond double", lines({"max z = x1 + x1" + repeat("0", 400), "when", "x1 <= 4", "x2 <= 1"}),
         CheckMessage::E15, 1, 0},
        {"constraint index beyond 16 bits", model("x99999 <= 1", "x1"), CheckMessage::E21, 4, 0},
        {"sign-line index beyond 16 bits", model("x2 <= 1", "x99999"), CheckMessage::E21, 6, 0},
    });
}

TEST(LpCheck, SizeLimits) {
    // Four lines with three line ends between them; the sums below start from these counts.
    const std::string model = lines({"max z = x1 + x2", "when", "x1 <= 4", "x2 <= 1"});
    const std::string expected = "max/1/2/2/0/1,1,,/1,0,<=, 4/0,1,<=, 1/";
    // 32767 raw lines and a line of 32767 characters are still within range.
    expectAccepted(model + repeat("\r\n", 32767 - 4), expected);
    // The first line is 15 characters long, so the padding makes it exactly 32767, the longest
    // line allowed. The leading blanks leave the checked string unchanged.
    expectAccepted(std::string(32767 - 15, ' ') + model, expected);
    // One line end more than above: 3 + 32764 = 32767 line ends make 32768 lines. The line is
    // given as 0 because the whole text is too long, not one of its lines.
    expectRejected(model + repeat("\r\n", 32767 - 3), CheckMessage::TooLarge, 0, 0);
    // Characters, not bytes: 10923 euro signs are 32769 bytes but one character each.
    expectRejected(lines({"max z = x1 + x2", "when", "x1 <= 4", repeat("€", 10923)}), CheckMessage::E17, 4, 1);
    // The size test comes before the character-code test.
    expectRejected(lines({"max z = x1 +\tx2", "when", "x1 <= 4", std::string(32768, ' ')}), CheckMessage::TooLarge, 4, 0);
}

// A model of `variables` variables and `rows` rows "x1 + ... + xV <= 1", with `freeVariables`
// of them declared free; the last row reads `lastRow` when given.
std::string wideModel(int variables, int rows, int freeVariables = 0, std::string_view lastRow = {}) {
    // The sum starts at x1 and the loop at 2, so variables must be at least 1. wideModel(2, 1)
    // gives "max z = x1 + x2", "when" and "x1 + x2 <= 1", each closed by CR LF.
    std::string sum = "x1";
    for (int j = 2; j <= variables; ++j) sum += " + x" + std::to_string(j);
    std::string text = "max z = " + sum + "\r\nwhen\r\n";
    // Row i is on line i + 2 of the text. lastRow replaces row number `rows` and does not add one,
    // so it must bring its own relation and right-hand side.
    for (int i = 1; i <= rows; ++i) text += (i == rows && !lastRow.empty() ? std::string(lastRow) : sum + " <= 1") + "\r\n";
    // The but line is written only when sign lines follow. Each of those ends in CR LF, so a
    // caller can append a further sign line directly to the returned text.
    if (freeVariables > 0) text += "but\r\n";
    for (int j = 1; j <= freeVariables; ++j) text += "x" + std::to_string(j) + "\r\n";
    return text;
}

// Relies on the checker leaving its output empty after every refusal.
bool accepted(const std::string& text) { return !runCheck(text).out.empty(); }

// The run is bounded by rows x standard-form columns: 99 variables and R "<=" rows have 99 + R
// columns, a free variable adds one, an equation none.
TEST(LpCheck, LargestTableauBound) {
    // Pins the limit from both sides at compile time: 452 * 551 = 249052 is within it and 453 *
    // 552 = 250056 is over it. If the limit changes, this stops the build before the row counts
    // below silently stop testing the edge.
    static_assert(452 * (99 + 452) <= orv::kLargestTableau && 453 * (99 + 453) > orv::kLargestTableau);
    EXPECT_TRUE(accepted(wideModel(99, 452)));
    // One row more adds a row and also a column, which is what takes it over. Making one of the
    // 453 rows an equation, as a later case does, leaves 551 columns and 249603, which fits again.
    expectRejected(wideModel(99, 453), CheckMessage::TooLarge, 0, 0);
    // Every free variable widens the standard form by one column.
    static_assert(410 * (2 * 99 + 410) <= orv::kLargestTableau && 411 * (2 * 99 + 411) > orv::kLargestTableau);
    // 99 variables, 99 extra columns for the free ones and 410 for the rows make 608 columns, and
    // 410 * 608 = 249280.
    EXPECT_TRUE(accepted(wideModel(99, 410, 99)));
    EXPECT_TRUE(accepted(wideModel(99, 411, 0)));
    // The same 411 rows that pass without free variables, at 411 * 510 = 209610, come to 411 * 609
    // = 250299 with all 99 free. Taking one variable back, as the next case does, leaves 608
    // columns and 249888, which is within the limit.
    expectRejected(wideModel(99, 411, 99), CheckMessage::TooLarge, 0, 0);
    // A variable named twice counts once, by its last kind: "x1 <= 0" after "x1" takes it back.
    EXPECT_TRUE(accepted(wideModel(99, 411, 99) + "x1 <= 0\r\n"));
    // Equations add no column (they then have no starting basis, but that is the run's to say).
    EXPECT_TRUE(accepted(wideModel(99, 453, 0, "x1 = 1")));
    // A faulty model is told its fault, not its size.
    expectRejected(wideModel(99, 600, 0, "x1 + y <= 1"), CheckMessage::E17, 602, 6);
    // Textbook and classroom models stay far inside.
    EXPECT_TRUE(accepted(wideModel(99, 200, 99)));
}

// Limits are tested before the work they guard: a text of line ends is refused while its lines
// are counted, and a text over the byte limit before anything is read from it.
TEST(LpCheck, HugeTextsAreRefusedCheaply) {
    const std::string model = lines({"max z = x1 + x2", "when", "x1 <= 4", "x2 <= 1"});
    expectRejected(repeat("\r\n", 4'000'000), CheckMessage::TooLarge, 0, 0);
    std::string overLimit = model;
    overLimit.resize(orv::kLargestModelText + 1, ' ');
    expectRejected(overLimit, CheckMessage::TooLarge, 0, 0);
    // A text of exactly the limit is read: here its fault is its last line, padded beyond 32767
    // characters, while the blank lines before it pass.
    std::string atLimit = model;
    while (atLimit.size() + 32769 <= orv::kLargestModelText) atLimit += "\r\n" + std::string(32767, ' ');
    // Each round of the loop adds 32769 bytes, so 0 to 32768 bytes are left to fill here, and they
    // lengthen the last line, which already has 32767 blanks. At least one byte must be left over
    // for that line to be too long; keep this in mind if the limit or the model text changes.
    atLimit.resize(orv::kLargestModelText, ' ');
    // Line ends separate lines, so the last line's number is their count plus one.
    expectRejected(atLimit, CheckMessage::TooLarge, static_cast<int>(std::count(atLimit.begin(), atLimit.end(), '\n')) + 1, 0);
}

TEST(LpCheck, ManyTermsInOneLine) {
    // Long lines of terms must not slow down or overflow the counts.
    const std::string many = repeat("x1+", 10000) + "x1 <= 4";
    // The line has 10000 * 3 + 7 = 30007 characters, under the limit of 32767, so it is the
    // repeated index that is reported and not the size.
    expectRejected(lines({"max z = x1 + x2", "when", many, "x2 <= 1"}), CheckMessage::E20, 3, 0);
    expectRejected(lines({"max z = " + repeat("x1+", 10000) + "x2", "when", "x1 <= 4", "x2 <= 1"}), CheckMessage::E14, 1,
                   0);
}

// Three checks on one checker, in the order accepted, refused, accepted. Each change of outcome
// shows that something of the previous run was cleared: first the checked string, then the failure
// and the but section.
TEST(LpCheck, ACheckerKeepsNothingFromItsLastCheck) {
    RecordingSink sink;
    orv::Class_LP_Check checker(sink);
    checker.setFileName("model.lp");
    checker.setString_in(lines({"max z = x1 + x2", "when", "x1 <= 4", "x2 <= 1"}));
    checker.check();
    EXPECT_EQ(checker.String_out(), "max/1/2/2/0/1,1,,/1,0,<=, 4/0,1,<=, 1/");

    // x3 is beyond the two variables of the objective, so this text fails in its sign lines, after
    // a but line has been found. That is the state the third check must not inherit.
    checker.setString_in(lines({"max z = x1 + x2", "when", "x1 <= 4", "but", "x3"}));
    checker.check();
    EXPECT_EQ(checker.String_out(), "");
    ASSERT_TRUE(checker.failure().has_value());
    EXPECT_EQ(static_cast<int>(checker.failure()->id), static_cast<int>(CheckMessage::E21));

    // A BUT line found by the previous check must not leak into this one.
    checker.setString_in(lines({"min z = x1 + x2", "when", "x1 + x2 >= 1", "x1 <= 3"}));
    checker.check();
    EXPECT_EQ(checker.String_out(), "min/1/2/2/0/1,1,,/1,1,>=, 1/1,0,<=, 3/");
    EXPECT_FALSE(checker.failure().has_value());
    // Counts over all three checks: only the second may have shown a message.
    EXPECT_EQ(sink.shown.size(), 1u);
}

// Random edits of valid models: whatever the text, the checker either shows exactly one message
// and yields nothing, or yields a well-formed checked string and shows nothing.
TEST(LpCheck, RandomTextsNeverBreakTheCheckedStringOrTheChecker) {
    const std::string seeds[] = {
        lines({"min z = 2x1 - x2 + 0.5x3", "when", "x1 + x2 + x3 = 10", "-x1 + 2x2 >= 2", "but", "x2", "x3<=0"}),
        lines({"max z = 4x11 + 2x12 + x21 + 3x22", "when", "x11 + x12 <= 1", "x21 + x22 <= 1", "but", "x12 <= 0"}),
    };
    const std::string pieces[] = {" ", "x", "1", "2", "0", ".", "+", "-", "=", "<", ">", "<=", "\r\n", "but", "when",
                                  "9", "€", "\t", "中", "\xFF", "\r", "\n", "max", "z"};
    // A fixed seed and plain remainders give the same texts on every platform, since the standard
    // fixes this generator's sequence but not the results of its distributions. A failing round
    // can therefore be repeated.
    std::mt19937 random(20240611u);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[round % 2];
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            // The position runs from 0 to the size inclusive, so a piece can also be added at the
            // very end.
            const std::size_t at = random() % (text.size() + 1);
            const std::string& piece = pieces[random() % std::size(pieces)];
            // Erases one to three bytes, not characters. A later edit can therefore cut an
            // inserted multi-byte character in two, which also tests invalid UTF-8. At the end of
            // the text there is nothing to erase, so a piece is inserted instead.
            if (random() % 2 == 0 && at < text.size()) text.erase(at, 1 + random() % 3);
            else text.insert(at, piece);
        }
        // Prints the edited text with any failure, as the round number alone says little about it.
        SCOPED_TRACE(text);
        const Outcome outcome = runCheck(text);
        if (outcome.out.empty()) {
            ASSERT_EQ(outcome.shown.size(), 1u);
            ASSERT_TRUE(outcome.failure.has_value());
            continue;
        }
        ++accepted;
        ASSERT_TRUE(outcome.shown.empty());
        const std::vector<std::string> records = orv::splitKeepEmpty(outcome.out, "/");
        // The smallest string has six records, up to the objective row, and an empty one after the
        // closing slash. Stopping here keeps the reads of records 2 to 4 within bounds.
        ASSERT_GE(records.size(), 7u);
        const int n = std::stoi(records[2]);
        const int m = std::stoi(records[3]);
        const int k = std::stoi(records[4]);
        ASSERT_GE(m, 0);
        // With 2 constraints and 2 sign lines this is 7 + 2 + 2 = 11 records. The loops below
        // index by m and k, so the sum has to hold before they run.
        ASSERT_EQ(records.size(), static_cast<std::size_t>(7 + m + k));
        EXPECT_EQ(records.back(), "");
        // Record 5 is the objective row and 6 to 5 + m are the constraints; all have n + 2 fields.
        // For n = 3, "2,-1,0.5,," splits into three numbers and two empty fields, and "1,1,1,=,
        // 10" into three numbers, a relation and a right-hand side.
        for (int r = 5; r < 6 + m; ++r) {
            EXPECT_EQ(orv::splitKeepEmpty(records[static_cast<std::size_t>(r)], ",").size(),
                      static_cast<std::size_t>(n + 2));
        }
        // Sign rows have three fields even without a relation, as "2,," does. The first is the
        // variable's place from 1 to n, also for double indices.
        for (int r = 6 + m; r < 6 + m + k; ++r) {
            const std::vector<std::string> fields = orv::splitKeepEmpty(records[static_cast<std::size_t>(r)], ",");
            ASSERT_EQ(fields.size(), 3u);
            const int position = std::stoi(fields[0]);
            EXPECT_GE(position, 1);
            EXPECT_LE(position, n);
        }
    }
    // Without this the test would still pass if every edited text were refused, and the checks on
    // the checked string would never have run.
    EXPECT_GT(accepted, 0);
}

}  // namespace
