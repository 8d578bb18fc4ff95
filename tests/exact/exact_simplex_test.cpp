/*
 * Checks the primal methods, Big M and two phases, through solveExact on small models whose
 * results can be worked by hand. One model is followed tableau by tableau under both methods; a
 * table of models then covers the possible outcomes under both pivot rules. The remaining tests
 * take the awkward paths: redundant rows, artificials stuck at zero, cycling, stopped runs and
 * rejected input. Expected numbers are exact fractions in text form.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"

namespace {

using orv::Method;
using orv::Outcome;
using orv::exact::ExactOptions;
using orv::exact::solveExact;
using Cells = std::vector<std::vector<std::string>>;

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

orv::RunRecord run(const std::string& text, Method method, bool bland = false) {
    orv::SilentMessageSink sink;
    ExactOptions options;
    options.method = method;
    options.bland = bland;
    auto result = solveExact(text, sink, options);
    EXPECT_FALSE(result.rejected);
    return result.record;
}

// The two ">=" rows need surplus columns X3 and X4 and artificial columns X5 and X6, so both
// methods have real work to do before the basis is feasible.
const std::string kDiet = modelText({"min z = 2x1 + 3x2", "when", "x1 + x2 >= 4", "x1 + 3x2 >= 6"});

TEST(BigM, MinModelWithGreaterRowsEveryTableau) {
    const auto r = run(kDiet, Method::BigM);
    // The minimum is found by maximising the negated costs, and -M makes it costly to keep an
    // artificial in the basis.
    EXPECT_EQ(r.columnCosts, (std::vector<std::string>{"-2", "-3", "0", "0", "-M", "-M"}));
    ASSERT_EQ(r.tableaux.size(), 3u);
    // Both artificials are basic at cost -M, so Cj-Zj for X1 is -2 + M(1 + 1) = -2+2M and for X2
    // it is -3 + M(1 + 3) = -3+4M. The larger M part lets X2 enter.
    EXPECT_EQ(tableauCells(r.tableaux[0]).rows(), (Cells{{"-M", "5", "4", "1", "1", "-1", "0", "1", "0"},
                                          {"-M", "6", "6", "1", "3", "0", "-1", "0", "1"},
                                          {"0", "0", "0", "-2+2M", "-3+4M", "-M", "-M", "0", "0"}}));
    EXPECT_EQ(r.tableaux[0].pivot, "2,2");
    // The ratios are b over the entering column, 4/1 and 6/3. The smaller one keeps b
    // non-negative, so row 2 leaves.
    EXPECT_EQ(r.tableaux[0].theta, (std::vector<std::string>{"4", "2"}));
    EXPECT_EQ(r.tableaux[0].leaving, 6);
    EXPECT_EQ(tableauCells(r.tableaux[1]).rows(), (Cells{{"-M", "5", "2", "2/3", "0", "-1", "1/3", "1", "-1/3"},
                                          {"-3", "2", "2", "1/3", "1", "0", "-1/3", "0", "1/3"},
                                          {"0", "0", "0", "-1+2M/3", "0", "-M", "-1+M/3", "0", "1-4M/3"}}));
    // X1 has the larger M part, 2/3 against 1/3 for X4; its ratios are 2/(2/3) = 3 and 2/(1/3) =
    // 6, so row 1 leaves.
    EXPECT_EQ(r.tableaux[1].pivot, "1,1");
    EXPECT_EQ(tableauCells(r.tableaux[2]).rows(), (Cells{{"-2", "1", "3", "1", "0", "-3/2", "1/2", "3/2", "-1/2"},
                                          {"-3", "2", "1", "0", "1", "1/2", "-1/2", "-1/2", "1/2"},
                                          {"0", "0", "0", "0", "0", "-3/2", "-1/2", "3/2-M", "1/2-M"}}));
    EXPECT_EQ(r.outcome, Outcome::Optimal);
    EXPECT_EQ(r.values, (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(r.z, "9");
    // The prices are the surplus columns' Cj-Zj with the sign turned, and 4 * 3/2 + 6 * 1/2 = 9
    // agrees with z.
    EXPECT_EQ(r.duals, (std::vector<std::string>{"3/2", "1/2"}));
    EXPECT_EQ(r.summary,
              "问题性质：min\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：2\r\n迭代次数： 2\r\n"
              "变量值：  3,1,\r\n目标函数值：9\r\n解的情况：唯一最优解\r\n");
}

TEST(TwoPhase, MinModelWithGreaterRowsEveryTableau) {
    const auto r = run(kDiet, Method::TwoPhase);
    ASSERT_EQ(r.tableaux.size(), 4u);
    EXPECT_EQ(r.tableaux[0].phase, 1);
    EXPECT_EQ(r.tableaux[0].costs, (std::vector<std::string>{"0", "0", "0", "0", "-1", "-1"}));
    EXPECT_EQ(tableauCells(r.tableaux[0]).rows().back(), (std::vector<std::string>{"0", "0", "0", "2", "4", "-1", "-1", "0", "0"}));
    EXPECT_EQ(tableauCells(r.tableaux[1]).rows().back(), (std::vector<std::string>{"0", "0", "0", "2/3", "0", "-1", "1/3", "0", "-4/3"}));
    EXPECT_TRUE(r.tableaux[2].endsPhase);
    EXPECT_EQ(r.tableaux[2].phase, 1);
    // Phase II drops the artificial columns and starts from phase I's basis with the true costs.
    EXPECT_EQ(r.tableaux[3].phase, 2);
    EXPECT_EQ(r.tableaux[3].columns, 4);
    EXPECT_EQ(r.tableaux[3].costs, (std::vector<std::string>{"-2", "-3", "0", "0"}));
    // The same basis as the last Big M tableau, without the artificial columns. It is already
    // optimal under the true costs.
    EXPECT_EQ(tableauCells(r.tableaux[3]).rows(), (Cells{{"-2", "1", "3", "1", "0", "-3/2", "1/2"},
                                          {"-3", "2", "1", "0", "1", "1/2", "-1/2"},
                                          {"0", "0", "0", "0", "0", "-3/2", "-1/2"}}));
    EXPECT_EQ(r.pivots, 2);
    EXPECT_EQ(r.z, "9");
    EXPECT_EQ(r.duals, (std::vector<std::string>{"3/2", "1/2"}));
}

// Each model worked by hand; both methods must name the same outcome and optimum.
TEST(ExactMethods, OutcomesOfSmallModels) {
    // In the unbounded model x2 appears only with a negative coefficient, so nothing limits it and
    // column 2 shows the outcome. In the model with multiple optima, (0, 4) and (4, 2) both give
    // 16; at (0, 4) X1 is outside the basis with Cj-Zj = 0, hence column 1.
    const struct {
        const char* name;
        std::string text;
        Outcome outcome;
        const char* z;
        std::vector<std::string> values;
        int column;  // the column that shows the outcome
    } cases[] = {
        {"equation row", modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 3", "x2 <= 2"}), Outcome::Optimal, "5",
         {"1", "2"}, 0},
        {"typed decimals stay exact", modelText({"max z = 0.1x1 + 2.35x2", "when", "x1 + x2 <= 1", "x1 <= 1"}),
         Outcome::Optimal, "47/20", {"0", "1"}, 0},
        {"infeasible", modelText({"max z = x1 + x2", "when", "x1 + x2 <= 1", "x1 + x2 >= 3"}), Outcome::Infeasible,
         "", {}, 0},
        {"unbounded", modelText({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 >= 0"}), Outcome::Unbounded, "", {},
         2},
        {"multiple optima", modelText({"max z = 2x1 + 4x2", "when", "x1 + 2x2 <= 8", "x1 <= 4"}), Outcome::Multiple,
         "16", {"0", "4"}, 1},
        {"free variable", modelText({"min z = x1 + x2", "when", "x1 >= -3", "x2 >= 1", "but", "x1"}),
         Outcome::Optimal, "-2", {"-3", "1"}, 0},
        {"non-positive variable", modelText({"max z = x1 + x2", "when", "x1 <= 2", "x1 - x2 <= 5", "but", "x2 <= 0"}),
         Outcome::Optimal, "2", {"2", "0"}, 0},
    };
    for (const auto& c : cases) {
        for (const Method method : {Method::BigM, Method::TwoPhase}) {
            for (const bool bland : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (method == Method::BigM ? " bigm" : " twophase") +
                             (bland ? " bland" : ""));
                const auto r = run(c.text, method, bland);
                EXPECT_EQ(r.outcome, c.outcome);
                EXPECT_EQ(r.z, c.z);
                // Bland's rule may end at another optimal corner of a model with many.
                if (!bland || c.outcome != Outcome::Multiple) {
                    EXPECT_EQ(r.values, c.values);
                }
                // Which column shows the outcome depends on the path taken, so it is fixed only
                // for the default rule.
                if (!bland) {
                    EXPECT_EQ(r.outcomeColumn, c.column);
                }
            }
        }
    }
}

// A Big M run can meet a column without a limit while an artificial is still positive. Calling
// that unbounded would be wrong, since no feasible point exists at all.
TEST(ExactMethods, InfeasibleBeforeUnboundedInBigM) {
    // x1 can grow without end, but no point meets x2 >= 2 and x2 <= 1.
    const auto text = modelText({"max z = x1 + 0x2", "when", "x2 >= 2", "x2 <= 1", "x1 - x2 >= 0"});
    for (const bool bland : {false, true}) {
        EXPECT_EQ(run(text, Method::BigM, bland).outcome, Outcome::Infeasible);
        EXPECT_EQ(run(text, Method::TwoPhase, bland).outcome, Outcome::Infeasible);
    }
}

TEST(TwoPhase, RedundantEquationIsDroppedAfterPhaseOne) {
    const auto r = run(modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 2", "2x1 + 2x2 = 4", "x1 <= 3"}),
                       Method::TwoPhase);
    // Stays 0 if no tableau names a dropped row.
    int dropped = 0;
    for (const auto& t : r.tableaux) {
        if (t.droppedRow > 0) dropped = t.droppedRow;
    }
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(r.tableaux.back().rows, 2);
    EXPECT_EQ(r.tableaux.back().phase, 2);
    EXPECT_EQ(r.outcome, Outcome::Optimal);
    EXPECT_EQ(r.z, "4");
    // The dropped row's price is 0; the first equation carries the whole rate.
    EXPECT_EQ(r.duals, (std::vector<std::string>{"2", "0", "0"}));
}

TEST(TwoPhase, ArtificialAtZeroIsDrivenOutByAPivot) {
    // Phase I ends at w = 0 with A5 still basic at zero; no Cj-Zj is positive, so it leaves by a
    // pivot on the non-zero entry -2 of X1 in its row.
    const auto r = run(modelText({"max z = -2x1 + x2", "when", "2x1 + 3x2 = 1", "3x2 >= 1"}), Method::TwoPhase);
    ASSERT_GE(r.tableaux.size(), 3u);
    const auto& phaseOneEnd = r.tableaux[1];
    EXPECT_EQ(phaseOneEnd.phase, 1);
    EXPECT_EQ(tableauCells(phaseOneEnd).rows().back()[3], "-2");  // X1 could not enter by the rule
    // Column 1, row 2. A negative pivot entry is allowed here because b in that row is 0, so the
    // exchange changes no value and b stays non-negative.
    EXPECT_EQ(phaseOneEnd.pivot, "1,2");
    EXPECT_EQ(phaseOneEnd.leaving, 5);
    EXPECT_TRUE(phaseOneEnd.degenerate);
    EXPECT_TRUE(r.tableaux[2].endsPhase);
    EXPECT_EQ(r.outcome, Outcome::Optimal);
    EXPECT_EQ(r.values, (std::vector<std::string>{"0", "1/3"}));
    EXPECT_EQ(r.z, "1/3");
}

TEST(ExactMethods, BealeCyclesUnderTheDefaultRuleAndBlandEndsIt) {
    // The first two right sides are 0, so pivots in those rows do not move the point or raise z,
    // and the default rule can come back to a basis it has already had.
    const auto text = modelText({"max z = 0.75x1 - 20x2 + 0.5x3 - 6x4", "when", "0.25x1 - 8x2 - x3 + 9x4 <= 0",
                                 "0.5x1 - 12x2 - 0.5x3 + 3x4 <= 0", "x3 <= 1"});
    for (const Method method : {Method::BigM, Method::TwoPhase}) {
        const auto cycling = run(text, method);
        EXPECT_EQ(cycling.outcome, Outcome::Cycling);
        // The run ends after six pivots by recognising the repeat, not by reaching a pivot limit.
        EXPECT_EQ(cycling.pivots, 6);
        EXPECT_TRUE(cycling.tableaux.front().degenerate);
        EXPECT_NE(cycling.summary.find("Bland"), std::string::npos);

        const auto bland = run(text, method, true);
        EXPECT_EQ(bland.outcome, Outcome::Optimal);
        EXPECT_EQ(bland.z, "5/4");
        EXPECT_EQ(bland.values, (std::vector<std::string>{"1", "0", "1", "0"}));
        // Only the third row has a right side other than 0, so its price alone makes up z: 1 *
        // 5/4.
        EXPECT_EQ(bland.duals, (std::vector<std::string>{"0", "3/2", "5/4"}));
    }
}

TEST(ExactMethods, LimitCancelAndProgress) {
    const auto text = modelText({"max z = x1 + x2", "when", "x1 <= 1", "x2 <= 1"});
    orv::SilentMessageSink sink;
    ExactOptions options;
    // Both variables must enter to reach (1, 1), so a single pivot is not enough.
    options.pivotLimit = 1;
    EXPECT_EQ(solveExact(text, sink, options).record.outcome, Outcome::Limit);

    ExactOptions cancel;
    std::vector<int> seen;
    // The callback receives the number of pivots made so far, and returning false stops the run.
    // It is called with 0 before the first pivot and with 1 after it, where this one refuses to go
    // on.
    cancel.progress = [&seen](int pivots) {
        seen.push_back(pivots);
        return pivots < 1;
    };
    const auto stopped = solveExact(text, sink, cancel);
    // A cancelled run shares the outcome Limit with other stops; this flag tells them apart.
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.record.outcome, Outcome::Limit);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));

    ExactOptions late;
    late.deadline = std::chrono::steady_clock::now();
    EXPECT_EQ(solveExact(text, sink, late).record.outcome, Outcome::Limit);
}

TEST(ExactMethods, RejectedModelShowsTheCheckersMessage) {
    // Keeps the titles only, so the test can see how many messages were shown and under which
    // heading.
    struct Recording final : orv::MessageSink {
        void showMessage(const std::string& title, const std::string&, orv::MessageIcon) override { titles.push_back(title); }
        std::vector<std::string> titles;
    } sink;
    // The model has an objective but no constraint after "when", so it is turned down instead of
    // solved.
    const auto result = solveExact(modelText({"max z = 2x1 + 3x2", "when"}), sink, ExactOptions());
    EXPECT_TRUE(result.rejected);
    ASSERT_TRUE(result.failure.has_value());
    // Comparing the whole list also proves that the message was shown once.
    EXPECT_EQ(sink.titles, (std::vector<std::string>{"KAVEL"}));
}

}  // namespace
