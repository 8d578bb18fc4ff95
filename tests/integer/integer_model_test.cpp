// Reading the int and bin sections: which texts are integer models, the faults of a section
// with their line and column, and that a text without sections meets the linear checker alone.
#include <gtest/gtest.h>

#include "integer/integer_model.h"

using namespace orv;
using namespace orv::integer;

namespace {

const std::string kHead = "max z = 3x1 + 2x2 + x3\r\nwhen\r\nx1 + x2 + x3 <= 4\r\nx1 - x2 <= 1\r\n";

struct Checked {
    std::optional<IntegerModel> model;
    std::optional<CheckFailure> failure;
    std::vector<RecordedMessage> messages;
};

Checked check(const std::string& text) {
    RecordingMessageSink sink;
    IntegerCheck result = checkIntegerModel(text, sink);
    return {std::move(result.model), result.failure, sink.messages};
}

}  // namespace

TEST(IntegerSections, KindsOfTheVariables) {
    const Checked c = check(kHead + "but\r\nx3\r\nint\r\nx1\r\nx3\r\nBIN\r\n  x2  \r\n");
    ASSERT_TRUE(c.model) << (c.messages.empty() ? "" : c.messages[0].text);
    EXPECT_EQ(c.model->kinds, (std::vector{VariableKind::Integer, VariableKind::Binary, VariableKind::Integer}));
    EXPECT_EQ(c.model->signs, (std::vector{0, 0, 1}));
    EXPECT_TRUE(c.model->pureInteger());
    EXPECT_FALSE(c.model->binaryOnly());
    EXPECT_EQ(c.model->relaxationText, kHead + "but\r\nx3\r\n");
    // Rows go before the BUT line; the 0-1 bounds first.
    EXPECT_EQ(c.model->textWithRows({"x1 <= 2"}), kHead + "x2 <= 1\r\nx1 <= 2\r\nbut\r\nx3\r\n");
}

TEST(IntegerSections, Detectors) {
    struct Case {
        std::string text;
        bool integer;
        bool binaryOnly;
    };
    const Case cases[] = {
        {kHead, false, false},
        {kHead + "int\r\nx1\r\n", true, false},
        {kHead + "  Bin \r\nx1\r\n", true, true},
        {kHead + "bin\r\nx1\r\nint\r\nx2\r\n", true, false},
        // "int" as the objective or the WHEN line opens no section: the linear checker reads it.
        {"int\r\nwhen\r\nx1 <= 2\r\nx2 <= 3\r\n", false, false},
        {"max z = x1 + x2\r\nint\r\nx1 <= 2\r\nx2 <= 3\r\n", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isIntegerText(c.text), c.integer) << c.text;
        EXPECT_EQ(isBinaryOnlyText(c.text), c.binaryOnly) << c.text;
    }
}

TEST(IntegerSections, FaultsAreToldWithTheirLine) {
    struct Case {
        std::string sections;
        std::string message;
        int rawLine;
        int column;
    };
    // kHead is four lines; a section starts on raw line 5 (non-empty line 5).
    const Case cases[] = {
        {"int\r\nx5\r\n", "第6行：变量x5不在目标函数中", 6, 1},
        {"int\r\nx0\r\n", "第6行：变量x0不在目标函数中", 6, 1},
        {"int\r\nx1\r\n\r\n x1\r\n", "第7行：变量x1重复，第6行已列出", 8, 2},
        {"int\r\nx1\r\nbin\r\nx1\r\n", "第8行：变量x1重复，第6行已列出", 8, 1},
        {"int\r\n2x1\r\n", "第6行：int段每行只写一个变量，如x1", 6, 1},
        {"int\r\nx1 <= 3\r\n", "第6行：约束方程要写在int段之前", 6, 1},
        {"bin\r\nx1\r\n 2x1 + x2 >= 1\r\n", "第7行：约束方程要写在bin段之前", 7, 2},
        {"bin\r\nx1\r\nbut\r\nx2\r\n", "第7行：but段要写在bin段之前", 7, 1},
        {"bin\r\nx\r\n", "第6行：bin段每行只写一个变量，如x1", 6, 1},
        {"int\r\nbin\r\nx1\r\n", "第5行：int段中没有变量", 5, 1},
        {"int\r\nx1\r\nbin\r\n", "第7行：bin段中没有变量", 7, 1},
        {"int\r\nx1\r\nint\r\nx2\r\n", "第7行：int段只能写一次", 7, 1},
        {"int\r\nx1 \xe2\x80\x94\r\n", "第6行第4列含有非法字符！", 6, 4},
        {"int\r\n\tx1\r\n", "第6行第1列含有非法字符！", 6, 1},
    };
    for (const Case& c : cases) {
        const Checked checked = check(kHead + c.sections);
        ASSERT_FALSE(checked.model) << c.sections;
        ASSERT_EQ(checked.messages.size(), 1u) << c.sections;
        EXPECT_EQ(checked.messages[0].title, "KAVEL");
        EXPECT_EQ(checked.messages[0].text, c.message) << c.sections;
        EXPECT_EQ(checked.messages[0].icon, MessageIcon::Error);
        ASSERT_TRUE(checked.failure);
        EXPECT_EQ(checked.failure->line, c.rawLine) << c.sections;
        EXPECT_EQ(checked.failure->column, c.column) << c.sections;
    }
}

TEST(IntegerSections, ZeroOneVariableWithASignLine) {
    const std::string text = kHead + "but\r\nx2\r\nx3 <= 0\r\nbin\r\nx1\r\nx3\r\n";
    const Checked checked = check(text);
    ASSERT_EQ(checked.messages.size(), 1u);
    EXPECT_EQ(checked.messages[0].text, "第10行：变量x3在but段中是非正变量，不能是0-1变量");
    const Checked free = check(kHead + "but\r\nx2\r\nbin\r\nx2\r\n");
    ASSERT_EQ(free.messages.size(), 1u);
    EXPECT_EQ(free.messages[0].text, "第8行：变量x2在but段中是自由变量，不能是0-1变量");
    // A free or non-positive variable may be an integer.
    EXPECT_TRUE(check(kHead + "but\r\nx2\r\nx3 <= 0\r\nint\r\nx2\r\nx3\r\n").model);
}

TEST(IntegerSections, DoubleIndexNames) {
    const std::string grid = "max z = x11 + x12 + x13 + x21 + x22 + x23\r\nwhen\r\nx11 + x23 <= 1\r\nx12 <= 1\r\nbin\r\nx23\r\nx12\r\n";
    const Checked c = check(grid);
    ASSERT_TRUE(c.model);
    EXPECT_EQ(c.model->names[5], "x23");
    EXPECT_EQ(c.model->kinds[5], VariableKind::Binary);
    EXPECT_EQ(c.model->kinds[1], VariableKind::Binary);
    const Checked outside = check("max z = x11 + x12 + x21 + x22\r\nwhen\r\nx11 <= 1\r\nx22 <= 1\r\nint\r\nx13\r\n");
    ASSERT_EQ(outside.messages.size(), 1u);
    EXPECT_EQ(outside.messages[0].text, "第6行：变量x13不在目标函数中");
}

// The relaxation is checked by the linear checker: its messages and places are the checker's own,
// and a fault there is told before anything of the sections.
TEST(IntegerSections, RelaxationFaultsAreTheCheckersOwn) {
    const std::string texts[] = {
        "max z = x1 + x2\r\nwhen\r\nx1 + x5 <= 3\r\nint\r\nx9\r\n",
        "max z = x1\r\nwhen\r\nx1 <= 3\r\nint\r\nx1\r\n",
        "max z = x1 + x2\r\nwhen\r\nx1 <> 3\r\nint\r\nx1\r\n",
        "max z = x1 + x2\r\nx1 + x2 <= 3\r\nx1 <= 2\r\nint\r\nx1\r\n",
    };
    for (const std::string& text : texts) {
        const std::string relaxation = text.substr(0, text.find("int\r\n"));
        RecordingMessageSink linear;
        Class_LP_Check checker(linear);
        checker.setLeastLines(kLeastRelaxationLines);
        checker.setString_in(relaxation);
        checker.check();
        const Checked checked = check(text);
        ASSERT_EQ(checked.messages.size(), 1u) << text;
        ASSERT_EQ(linear.messages.size(), 1u) << text;
        EXPECT_EQ(checked.messages[0].text, linear.messages[0].text);
        EXPECT_EQ(checked.messages[0].title, linear.messages[0].title);
        ASSERT_TRUE(checked.failure);
        EXPECT_EQ(checked.failure->line, checker.failure()->line);
        EXPECT_EQ(checked.failure->column, checker.failure()->column);
    }
}

// A model with sections needs one constraint line, not the linear model's two; without any the
// section is told to come after the constraints, with its line, where the linear checker would
// only say "数据太少呀！".
TEST(IntegerSections, ShortRelaxations) {
    const Checked knapsack = check("max z = 5x1 + 3x2 + 2x3\r\nwhen\r\n2x1 + 8x2 + 4x3 <= 10\r\nbin\r\nx1\r\nx2\r\nx3\r\n");
    ASSERT_TRUE(knapsack.model) << (knapsack.messages.empty() ? "" : knapsack.messages[0].text);
    EXPECT_EQ(knapsack.model->constraints, 1);
    // Its rows for the linear methods: a node's rows make it long enough, the root alone gets an
    // empty BUT section, which adds no sign line.
    EXPECT_EQ(knapsack.model->textWithRows({}, false), "max z = 5x1 + 3x2 + 2x3\r\nwhen\r\n2x1 + 8x2 + 4x3 <= 10\r\nbut\r\n");
    SilentMessageSink silent;
    Class_LP_Check root(silent);
    root.setString_in(knapsack.model->textWithRows({}, false));
    root.check();
    EXPECT_EQ(root.String_out(), knapsack.model->checked);

    struct Case {
        std::string text;
        std::string message;
        int rawLine;
        int column;
    };
    const Case cases[] = {
        {"max z = x1 + x2\r\nwhen\r\nint\r\nx1\r\nx1 + x2 <= 4\r\n", "第3行：int段前面没有约束方程，约束方程要写在when行和int段之间", 3, 1},
        {"max z = x1 + x2\r\n\r\nwhen\r\n  bin\r\nx1\r\n", "第3行：bin段前面没有约束方程，约束方程要写在when行和bin段之间", 4, 3},
        {"max z = x1 + x2\r\nwhen\r\nbut\r\nint\r\nx1\r\n", "第4行：int段前面没有约束方程，约束方程要写在when行和int段之间", 4, 1},
    };
    for (const Case& c : cases) {
        const Checked checked = check(c.text);
        ASSERT_FALSE(checked.model) << c.text;
        ASSERT_EQ(checked.messages.size(), 1u) << c.text;
        EXPECT_EQ(checked.messages[0].title, "KAVEL");
        EXPECT_EQ(checked.messages[0].text, c.message) << c.text;
        ASSERT_TRUE(checked.failure);
        EXPECT_EQ(checked.failure->line, c.rawLine) << c.text;
        EXPECT_EQ(checked.failure->column, c.column) << c.text;
    }
    // With a BUT line, a model without constraint lines is long enough and stays accepted.
    EXPECT_TRUE(check("max z = x1 + x2\r\nwhen\r\nbut\r\nx1\r\nint\r\nx1\r\n").model);
}

// Illegal characters are told in the order of the raw lines, the relaxation's first.
TEST(IntegerSections, IllegalCharactersInLineOrder) {
    const std::string text = "max z = x1 + x2\r\nwhen\r\nx1 <= 4\tx\r\nx2 <= 3\r\nint\r\n\tx1\r\n";
    const Checked first = check(text);
    ASSERT_EQ(first.messages.size(), 1u);
    EXPECT_EQ(first.messages[0].text, "第3行第8列含有非法字符！");
    // A fault of another kind in the relaxation comes after an illegal character of a section.
    const Checked later = check("max z = x1 + x2\r\nwhen\r\nx1 <> 4\r\nx2 <= 3\r\nint\r\n\tx1\r\n");
    ASSERT_EQ(later.messages.size(), 1u);
    EXPECT_EQ(later.messages[0].text, "第6行第1列含有非法字符！");
}

// Without sections the text meets the linear checker unchanged, accepted or refused alike.
TEST(IntegerSections, TextsWithoutSectionsAreLinear) {
    const std::string texts[] = {kHead, "int\r\nwhen\r\nx1 <= 2\r\nx2 <= 3\r\n", "max z = x1 + x2\r\nint\r\nx1\r\nx2\r\n",
                                 kHead + "integer\r\nx1\r\n", ""};
    for (const std::string& text : texts) {
        RecordingMessageSink linear;
        Class_LP_Check checker(linear);
        checker.setString_in(text);
        checker.check();
        const Checked checked = check(text);
        EXPECT_EQ(checked.model.has_value(), !checker.String_out().empty()) << text;
        if (checked.model) {
            EXPECT_EQ(checked.model->checked, checker.String_out());
        }
        ASSERT_EQ(checked.messages.size(), linear.messages.size()) << text;
        for (std::size_t i = 0; i < linear.messages.size(); ++i) EXPECT_EQ(checked.messages[i].text, linear.messages[i].text);
    }
}
