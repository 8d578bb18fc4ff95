/*
 * Solves small linear programs, typed as text, with the exact solver's dual simplex method and
 * checks the record it returns: tableaux, pivots, optimum, duals, sensitivity and summary wording.
 * Numbers are compared as fraction strings, so a result must match exactly and not within a
 * tolerance. Most tests build a text with modelText and pass it to run, which sets only the method
 * and Bland's rule; tests of stops fill in the options themselves, because they need a deadline, a
 * pivot limit or a progress callback. Where the dual method should agree with a primal one, the
 * two-phase method on the same text is the reference.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"

namespace {

using orv::Method;
using orv::Outcome;
using Texts = std::vector<std::string>;

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Solves with no limit of its own, so a stop here comes from the model or the solver's defaults. A
// rejected text is only an EXPECT failure, since gtest's ASSERT macros cannot be used in a
// function that returns a value.
orv::RunRecord run(const std::string& text, Method method, bool bland = false) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    options.bland = bland;
    auto result = orv::exact::solveExact(text, sink, options);
    EXPECT_FALSE(result.rejected);
    return result.record;
}

const std::string kTextbook = modelText({"min z = 2x1 + 3x2 + 4x3", "when", "x1 + 2x2 + x3 >= 3", "2x1 - x2 + 3x3 >= 4"});

TEST(DualMethod, TextbookExampleFromTheModel) {
    const auto r = run(kTextbook, Method::Dual);
    EXPECT_EQ(r.method, Method::Dual);
    // The ">=" rows times -1, a slack each; no artificial columns.
    EXPECT_EQ(r.columns, 5);
    // The slacks form the starting basis, and the negative right sides below are what the dual
    // method has to remove.
    EXPECT_EQ(r.matrix, (std::vector<Texts>{{"-1", "-2", "-1", "1", "0"}, {"-2", "1", "-3", "0", "1"}}));
    EXPECT_EQ(r.rhs, (Texts{"-3", "-4"}));
    ASSERT_EQ(r.tableaux.size(), 3u);
    // A pivot is written as column, row. Row 2 leaves first because -4 is the smallest b. Its
    // negative entries give the ratios 2/2 = 1 for x1 and 4/3 for x3, so x1 enters. Row 1 is then
    // left with b = -1, where x2 has 4/(5/2) = 8/5 against 1/(1/2) = 2 for the second slack, so x2
    // enters.
    EXPECT_EQ(r.tableaux[0].pivot, "1,2");
    EXPECT_EQ(r.tableaux[1].pivot, "2,1");
    EXPECT_EQ(r.values, (Texts{"11/5", "2/5", "0"}));
    EXPECT_EQ(r.z, "28/5");
    // The duals have the signs of the >= rows as typed, not of the rows times -1: 3(8/5) + 4(1/5)
    // = 28/5, the same as z.
    EXPECT_EQ(r.duals, (Texts{"8/5", "1/5"}));
    EXPECT_EQ(r.summary,
              "问题性质：min\r\n变量个数：3\r\n无约束变量个数：0\r\n约束方程个数：2\r\n迭代次数： 2\r\n"
              "变量值：  11/5,2/5,0,\r\n目标函数值：28/5\r\n解的情况：唯一最优解\r\n");
}

// A zero Cj-Zj whose pivot is degenerate proves nothing: the optimal face holds other points, as the
// primal methods find on the same model.
TEST(DualMethod, TheOptimalFaceDecidesUniqueness) {
    // Both right sides are 0, so the origin is optimal at once, and bringing in x1 or x2 alone
    // moves nowhere. Raising them together does: at (20/19, 1, 0) row 1 gives 20 - 20 = 0, row 2
    // stays below 0 and z is still 0.
    const std::string model = modelText({"min z = 0x1 + 0x2 + x3", "when", "19x1 - 20x2 + 9x3 <= 0", "-20x1 + 9x2 <= 0"});
    for (const bool bland : {false, true}) {
        const auto r = run(model, Method::Dual, bland);
        EXPECT_EQ(r.outcome, Outcome::Multiple) << bland;
        EXPECT_EQ(r.otherOptimum, (Texts{"20/19", "1", "0"})) << bland;
        EXPECT_EQ(run(model, Method::TwoPhase, bland).outcome, Outcome::Multiple);
    }
}

TEST(DualMethod, SameOptimumAndSensitivityAsTheTwoPhaseMethod) {
    // Mixed rows, negative right sides, a non-positive variable.
    const std::string models[] = {
        kTextbook,
        modelText({"min z = 3x1 + 2x2 + x3", "when", "x1 + x2 + x3 >= 6", "x1 - x2 <= -1", "2x1 + x3 >= 4", "x2 <= 8"}),
        modelText({"max z = -x1 - 2x2 + x3", "when", "x1 + x2 >= 2", "x1 - x3 >= -1", "x2 + x3 <= 7", "but", "x3 <= 0"}),
        modelText({"min z = x1 + 2x2 + 3x3", "when", "x1 + x2 - x3 >= 2", "x1 - x2 >= -4", "x2 + x3 >= 1"}),
    };
    for (const auto& text : models) {
        const auto dual = run(text, Method::Dual);
        const auto twoPhase = run(text, Method::TwoPhase);
        ASSERT_EQ(dual.outcome, twoPhase.outcome) << text;
        EXPECT_EQ(dual.z, twoPhase.z) << text;
        // Equal duals and ranges can be demanded only where the optimum has a single basis. On a
        // degenerate model two correct methods may end on different bases, so a model added to the
        // list has to avoid that.
        EXPECT_EQ(dual.duals, twoPhase.duals) << text;
        // The loop below indexes both lists, so their sizes must agree before it starts.
        ASSERT_EQ(dual.rowSensitivity.size(), twoPhase.rowSensitivity.size());
        for (std::size_t i = 0; i < dual.rowSensitivity.size(); ++i) {
            EXPECT_EQ(dual.rowSensitivity[i].low, twoPhase.rowSensitivity[i].low) << text << " row " << i + 1;
            EXPECT_EQ(dual.rowSensitivity[i].high, twoPhase.rowSensitivity[i].high) << text << " row " << i + 1;
        }
        for (std::size_t k = 0; k < dual.variableSensitivity.size(); ++k) {
            EXPECT_EQ(dual.variableSensitivity[k].rate, twoPhase.variableSensitivity[k].rate) << text << " x" << k + 1;
        }
    }
}

TEST(DualMethod, EndsThatAreNoOptimum) {
    // The last case fails after a pivot, not at the start. Row 2 begins with b = -6, and x1 enters
    // there; taking that row from row 1 leaves X3 + X4 = 4 - 6 = -2, which has no negative
    // coefficient to pivot on.
    const struct {
        const char* name;
        std::string text;
        Outcome outcome;
        const char* lastLine;
    } cases[] = {
        {"positive Cj-Zj at the start", modelText({"max z = 2x1 + 3x2", "when", "x1 + x2 <= 4", "x1 - x2 >= 1"}),
         Outcome::Error,
         "解的情况：没找到最优解（初始单纯形表中X1、X2的检验数大于0，不是对偶可行的基，不能用对偶单纯形法求解；"
         "请改用大M法（精确分数）或两阶段法（精确分数）求解）\r\n"},
        {"an equation", modelText({"min z = x1 + x2", "when", "x1 + x2 >= 1", "x1 - x2 = 1"}), Outcome::Error,
         "解的情况：没找到最优解（第2个约束是等式，没有松弛变量可作初始基，不能用对偶单纯形法求解；"
         "请改用大M法（精确分数）或两阶段法（精确分数）求解）\r\n"},
        {"a row that cannot be met", modelText({"min z = x1 + x2", "when", "x1 + x2 <= 4", "x1 + x2 >= 6"}),
         Outcome::Infeasible, "解的情况：无可行解（第1行的b小于0，但该行没有负的系数，X3不能出基：没有满足约束的解）\r\n"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.text, Method::Dual);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_TRUE(r.values.empty()) << c.name;
        // Cutting from the last heading to the end of the summary also checks that nothing follows
        // that line.
        const auto last = r.summary.substr(r.summary.rfind("解的情况"));
        EXPECT_EQ(last, c.lastLine) << c.name;
        EXPECT_NE(r.summary.find("目标函数值："), std::string::npos);
    }
    // A start that is not dual feasible is still shown, so that the positive Cj-Zj can be seen.
    EXPECT_EQ(run(cases[0].text, Method::Dual).tableaux.size(), 1u);
}

TEST(DualMethod, BlandsRuleChoosesTheLeavingRowByItsBasicVariable) {
    // b = -1 in row 1 (basic X3), -6 in row 2 (basic X4).
    const auto text = modelText({"min z = x1 + 3x2", "when", "x1 + x2 >= 1", "x1 + 2x2 >= 6"});
    // The default rule takes the most negative b, which is -6 in row 2. Bland's rule takes the
    // lowest-numbered basic variable with a negative b, X3 in row 1. dualRow counts from 1.
    EXPECT_EQ(run(text, Method::Dual).tableaux[0].dualRow, 2);
    EXPECT_EQ(run(text, Method::Dual, true).tableaux[0].dualRow, 1);
    EXPECT_EQ(run(text, Method::Dual).z, run(text, Method::Dual, true).z);
}


// A stopped dual run says what stopped it, as the primal methods do.
TEST(DualMethod, AStopNamesItsCause) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = Method::Dual;
    // The deadline has already passed when solving begins, so the stop does not depend on the
    // speed of the machine.
    options.deadline = std::chrono::steady_clock::now();
    auto timed = orv::exact::solveExact(kTextbook, sink, options).record;
    EXPECT_EQ(timed.outcome, Outcome::Limit);
    EXPECT_EQ(timed.stopCause, orv::RunRecord::StopCause::TimeLimit);
    EXPECT_NE(timed.summary.find("达到计算时间上限"), std::string::npos) << timed.summary;
    // Only the pivots counted are an iteration limit.
    EXPECT_EQ(timed.summary.find("迭代次数上限"), std::string::npos) << timed.summary;

    // The options are used again, and the expired deadline would otherwise stop this run before
    // its pivot limit could.
    options.deadline.reset();
    // The model needs two pivots, as its three tableaux above show, so a limit of 1 stops it short
    // of the optimum.
    options.pivotLimit = 1;
    auto counted = orv::exact::solveExact(kTextbook, sink, options).record;
    EXPECT_EQ(counted.stopCause, orv::RunRecord::StopCause::PivotLimit);
    EXPECT_NE(counted.summary.find("换基次数达到上限1次"), std::string::npos) << counted.summary;
}

// Every method's stop says its cause, and only that: a run stopped by the clock or a cancel
// reached no limit of pivots, and a run stopped by its pivots had time left.
TEST(ExactStops, TheSummaryAndTheWordsNameTheCause) {
    struct Case {
        Method method;
        const char* cause;
    };
    // Each case sets exactly one of the three stops, so the words can have only that cause.
    for (const Case& c : {Case{Method::TwoPhase, "time"}, Case{Method::BigM, "cancel"}, Case{Method::Dual, "cancel"},
                          Case{Method::TwoPhase, "pivots"}}) {
        orv::SilentMessageSink sink;
        orv::exact::ExactOptions options;
        options.method = c.method;
        const std::string cause = c.cause;
        if (cause == "time") options.deadline = std::chrono::steady_clock::now();
        // A progress callback that returns false cancels the run.
        if (cause == "cancel") options.progress = [](int) { return false; };
        if (cause == "pivots") options.pivotLimit = 1;
        const auto record = orv::exact::solveExact(kTextbook, sink, options).record;
        ASSERT_EQ(record.outcome, Outcome::Limit) << cause;
        const std::string words = orv::exact::outcomeWords(record);
        const std::string expected = cause == "time" ? "达到计算时间上限" : cause == "cancel" ? "计算被中途取消" : "达到迭代次数上限";
        EXPECT_EQ(words, expected);
        EXPECT_NE(record.summary.find("解的情况：" + expected), std::string::npos) << record.summary;
        // The summary gives the cause twice, once as the state of the solution and once in place
        // of the objective value.
        EXPECT_NE(record.summary.find("目标函数值：" + expected + "，没找到最优解"), std::string::npos) << record.summary;
        if (cause != "pivots") EXPECT_EQ(record.summary.find("迭代次数上限"), std::string::npos) << record.summary;
    }
}

}  // namespace
