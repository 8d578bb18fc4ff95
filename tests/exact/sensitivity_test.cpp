#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"

namespace {

using orv::Method;
using orv::SensitivityItem;

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

orv::RunRecord run(const std::string& text, Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact(text, sink, options).record;
}

// rate, low, high; "" for an infinite end.
struct Expected {
    const char* rate;
    const char* low;
    const char* high;
};

void expectItems(const std::vector<SensitivityItem>& items, const std::vector<Expected>& expected) {
    ASSERT_EQ(items.size(), expected.size());
    const auto end = [](const char* text) { return *text ? std::optional<std::string>(text) : std::nullopt; };
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(items[i].rate, expected[i].rate);
        EXPECT_EQ(items[i].low, end(expected[i].low));
        EXPECT_EQ(items[i].high, end(expected[i].high));
    }
}

// Worked by hand from the final tableaux, the same by both methods.
TEST(Sensitivity, HandWorkedTextbookExamples) {
    const struct {
        const char* name;
        std::string text;
        std::vector<Expected> rows;
        std::vector<Expected> variables;
    } cases[] = {
        // Final basis x1, x5, x2; B⁻¹ from the slack columns X3, X4, X5.
        // b1: x1 = 4 ≥ 0 needs b1 ≥ 4; x5 = 4 - 2Δ... ≥ 0 and x2 = 2 + Δ/2 give b1 in [4, 10].
        {"production", modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"}),
         {{"3/2", "4", "10"}, {"1/8", "8", "32"}, {"0", "8", ""}},
         {{"0", "3/2", ""}, {"0", "0", "4"}}},
        // Basis x1, x2: x1 = (3b1 - b2)/2, x2 = (b2 - b1)/2; the cost ratio between 1/3 and 1.
        {"diet, min with >= rows", modelText({"min z = 2x1 + 3x2", "when", "x1 + x2 >= 4", "x1 + 3x2 >= 6"}),
         {{"3/2", "2", "6"}, {"1/2", "4", "12"}},
         {{"0", "1", "3"}, {"0", "2", "6"}}},
        // x3 stays out: its reduced cost 5 - (3/2 + 1/2) = 3 raises z per unit; it would enter below 2.
        {"non-basic variable of a min model",
         modelText({"min z = 2x1 + 3x2 + 5x3", "when", "x1 + x2 + x3 >= 4", "x1 + 3x2 + x3 >= 6"}),
         {{"3/2", "2", "6"}, {"1/2", "4", "12"}},
         {{"0", "1", "3"}, {"0", "2", "6"}, {"3", "2", ""}}},
        // A line written with a negative right side: the range is of the right side as written.
        {"negative right side", modelText({"max z = 2x1 + 3x2", "when", "-x1 - 2x2 >= -8", "4x1 <= 16", "4x2 <= 12"}),
         {{"-3/2", "-10", "-4"}, {"1/8", "8", "32"}, {"0", "8", ""}},
         {{"0", "3/2", ""}, {"0", "0", "4"}}},
    };
    for (const auto& c : cases) {
        for (const Method method : {Method::BigM, Method::TwoPhase}) {
            SCOPED_TRACE(std::string(c.name) + (method == Method::BigM ? " bigm" : " twophase"));
            const auto r = run(c.text, method);
            expectItems(r.rowSensitivity, c.rows);
            expectItems(r.variableSensitivity, c.variables);
            for (std::size_t i = 0; i < r.duals.size(); ++i) EXPECT_EQ(r.rowSensitivity[i].rate, r.duals[i]);
        }
    }
}

TEST(Sensitivity, EachItemNamesTheCellsItComesFrom) {
    const auto text = modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"});
    const auto r = run(text, Method::TwoPhase);
    EXPECT_EQ(r.rowSensitivity[0].source, "最终表X3列（第1行的松弛变量）的检验数，与b列和X3列");
    EXPECT_EQ(r.variableSensitivity[1].source, "X2是基变量（最终表第3行）：Cj-Zj行与第3行在非基变量列X3、X4的值");
    EXPECT_EQ(r.rowSensitivity[0].current, "8");
    EXPECT_EQ(r.variableSensitivity[1].current, "3");

    // A two-phase run has dropped the artificial column of an "=" row; Big-M still shows it.
    const auto equation = modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 3", "x2 <= 2"});
    EXPECT_EQ(run(equation, Method::TwoPhase).rowSensitivity[0].source,
              "最终基的逆矩阵B⁻¹第1列（第1行的人工变量A4列在第二阶段已去掉）与b列");
    EXPECT_EQ(run(equation, Method::BigM).rowSensitivity[0].source,
              "最终表A4列（第1行的人工变量）的检验数（不含M的部分），与b列和A4列");
}

TEST(Sensitivity, RedundantEquationTiesTheRightSidesItIsMadeOf) {
    // 2x1 + 2x2 = 4 repeats x1 + x2 = 2: neither right side can move alone.
    const auto r = run(modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 2", "2x1 + 2x2 = 4", "x1 <= 3"}),
                       Method::TwoPhase);
    expectItems(r.rowSensitivity, {{"2", "2", "2"}, {"0", "4", "4"}, {"0", "0", ""}});
    EXPECT_NE(r.rowSensitivity[1].source.find("多余的方程"), std::string::npos);
}

TEST(Sensitivity, FreeAndNonPositiveVariables) {
    // x1 free and basic at -3: it may pass zero without the basis changing, so only x2's row
    // limits the first line. x2 <= 0 enters the standard form negated.
    const auto r = run(modelText({"min z = x1 - x2", "when", "x1 >= -3", "x1 + x2 <= 2", "but", "x1", "x2 <= 0"}),
                       Method::TwoPhase);
    ASSERT_EQ(r.values, (std::vector<std::string>{"-3", "0"}));
    expectItems(r.rowSensitivity, {{"1", "", "2"}, {"0", "-3", ""}});
    // x2 is non-basic at its bound 0: one unit more would lower z by 1, and the basis stays
    // optimal while its cost is at most 0.
    expectItems(r.variableSensitivity, {{"0", "0", ""}, {"-1", "", "0"}});
}

TEST(Sensitivity, NoReportWithoutAnOptimum) {
    for (const Method method : {Method::BigM, Method::TwoPhase}) {
        const auto r = run(modelText({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 >= 0"}), method);
        EXPECT_TRUE(r.rowSensitivity.empty());
        EXPECT_TRUE(r.variableSensitivity.empty());
    }
}

}  // namespace

namespace {

// Optima whose final tableau does not show the prices as they stand: an artificial still basic at
// zero (Big-M), a redundant row whose artificial phase I had moved to another row (two-phase), a
// degenerate optimum. Prices and ranges as glpsol reports them where the set is unique; where it
// is not, the set must still be dual feasible (the property test checks that) and the report says
// so.
TEST(Sensitivity, PricesOfBasesThatHoldAnArtificialOrLostARow) {
    const struct {
        const char* name;
        std::string text;
        Method method;
        std::vector<Expected> rows;
        std::vector<Expected> variables;
        const char* note;  // part of the report's note, "" for none
    } cases[] = {
        {"artificial basic at zero", modelText({"max z = 3x1 + 2x2", "when", "x1 + x2 <= 4", "-x1 >= 0"}), Method::BigM,
         {{"2", "0", ""}, {"-1", "-4", "0"}},
         {{"0", "2", ""}, {"0", "0", "3"}},
         "人工变量A5仍是基变量"},
        // Line 1 is the sum of lines 2 and 3; phase I leaves line 2's artificial in another row.
        // glpsol keeps line 1 and prices it -77/6; with line 1 dropped the same optimum is priced
        // through lines 2 and 3 (yb = 45/2 either way), and x1, x3 and line 4 agree.
        {"redundant row found through its artificial",
         modelText({"min z = 9x1 -1x2 +7x3 +6x4 +6x5", "when", "7x1 +12x2 +3x3 +0x4 +6x5 = 24",
                    "5x1 +6x2 +3x3 +0x4 +4x5 = 13", "2x1 +6x2 +0x3 +0x4 +2x5 = 11",
                    "-4x1 +4x2 +7x3 -1x4 -4x5 <= -1"}),
         Method::TwoPhase,
         {{"0", "24", "24"}, {"-77/6", "13", "13"}, {"50/3", "11", "11"}, {"-6", "", "2"}},
         {{"95/6", "-41/6", ""}, {"0", "-96", ""}, {"175/2", "-161/2", ""}, {"0", "1/6", ""}, {"0", "", "149/9"}},
         "有多余的方程，影子价格不止一组"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(c.text, c.method);
        expectItems(r.rowSensitivity, c.rows);
        expectItems(r.variableSensitivity, c.variables);
        EXPECT_NE(r.sensitivityNote.find(c.note), std::string::npos) << r.sensitivityNote;
    }
    // The other method on the first model reads the same prices.
    EXPECT_EQ(run(cases[0].text, Method::TwoPhase).duals, run(cases[0].text, Method::BigM).duals);
}

// A zero Cj-Zj whose own pivot is degenerate proves nothing: here x1 and x2 can only rise
// together, and x1 = x2 = 1/2 is optimal too.
TEST(Sensitivity, UniqueOnlyWhenTheOptimalFaceIsOnePoint) {
    const struct {
        const char* name;
        std::string text;
        orv::Outcome outcome;
        std::vector<std::string> other;
    } cases[] = {
        {"two degenerate zeros that rise together", modelText({"max z = 0x1 + 0x2 - x3", "when", "x1 - x2 <= 0", "-x1 + x2 <= 0", "x1 + x2 + x3 <= 1"}),
         orv::Outcome::Multiple, {"1/2", "1/2", "0"}},
        {"a degenerate zero that nothing can raise", modelText({"max z = 0x1 - x2", "when", "x1 - x2 <= 0", "x1 + x2 <= 2"}),
         orv::Outcome::Optimal, {}},
        {"a free variable's zero along a degenerate row", modelText({"max z = 0x1 + 0x2 - x3", "when", "x1 - x2 <= 0", "-x1 + x2 <= 0", "x1 + x2 + x3 <= 1", "but", "x1", "x2"}),
         orv::Outcome::Multiple, {"1/2", "1/2", "0"}},
        // Raising both free variables, or lowering both, breaks a row: only x1 up with x2 down
        // stays on the face.
        {"two free variables that move in opposite directions", modelText({"max z = 0x1 + 0x2 - x3", "when", "x1 + x2 <= 0", "-x1 - x2 <= 0", "x1 - x3 <= 2", "but", "x1", "x2"}),
         orv::Outcome::Multiple, {"2", "-2", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Method method : {Method::TwoPhase, Method::BigM}) {
            const auto r = run(c.text, method);
            EXPECT_EQ(r.outcome, c.outcome);
            EXPECT_EQ(r.otherOptimum, c.other);
            EXPECT_EQ(r.z, "0");
        }
    }
}

}  // namespace
