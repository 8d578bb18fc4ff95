/*
 * Runs the transportation solver on small tables given as text and compares what it records with
 * figures worked by hand. A table goes through modelOf and solveTransport, and the run is read
 * back through planText, checksText and listText, so that a whole grid is compared as one short
 * string. The worked example is followed step by step against lists of Page values, while the
 * smaller tables look at the outcome, the total and the plans. Later tests read a run through its
 * narration, step title and summary. The tests share constant data but no changing state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport/transport_method.h"
#include "transport/transport_text.h"
#include "transport_grid.h"

namespace {

using namespace orv::transport;
using orv::Outcome;
using transport_test::checksText;
using transport_test::modelOf;
using transport_test::planText;
using Kind = TransportStep::Kind;

// Supply 7 + 4 + 9 and demand 3 + 6 + 5 + 6 are both 20, so no dummy line is added and the plans
// keep 3 rows and 4 columns. A basic plan then records 3 + 4 - 1 = 6 cells.
const char* const kExample = "min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n";

// One step of a run worked by hand: the plan, and for a check step its check numbers and
// potentials, for a loop step its corners and θ.
struct Page {
    // Decides which of the fields below expectPages compares; the ones that do not belong to the
    // kind stay empty.
    Kind kind;
    std::string plan;
    std::string checks;  // check steps
    std::string u;       // check steps, potentials: "0 -2 6"
    std::string v;
    std::vector<Cell> loop;  // loop steps, 0-based, entering cell first
    // The smallest amount on a "-" corner, which is what moves round the loop. It stays 0 on start
    // and check pages, where it is not compared.
    int theta = 0;
};

// The three builders fill Page by position, so a change in the order of its fields has to be
// carried into each of them.
Page start(std::string plan) { return {Kind::Start, std::move(plan), "", "", "", {}, 0}; }
Page check(std::string plan, std::string checks, std::string u, std::string v) {
    return {Kind::Check, std::move(plan), std::move(checks), std::move(u), std::move(v), {}, 0};
}
Page loop(std::string plan, std::vector<Cell> corners, int theta) {
    return {Kind::Loop, std::move(plan), "", "", "", std::move(corners), theta};
}

// The blank goes in front of each value but the first, so {0, -2, 6} gives "0 -2 6" with no blank
// at the end, and an empty list gives "".
std::string listText(const std::vector<MValue>& values) {
    std::string text;
    for (const auto& x : values) text += (text.empty() ? "" : " ") + mText(x);
    return text;
}

// Needs at least one page, since the closing step is compared with pages.back(). A failed ASSERT
// leaves this helper but not the test that called it; name tells which run a message belongs to.
void expectPages(const TransportRun& run, const std::vector<Page>& pages, const std::string& name) {
    // Fatal because the loop below indexes run.steps by page number.
    ASSERT_EQ(run.steps.size(), pages.size() + 1) << name;  // and the closing Done step
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const TransportStep& step = run.steps[k];
        const Page& page = pages[k];
        const std::string where = name + ", step " + std::to_string(k);
        EXPECT_EQ(step.kind, page.kind) << where;
        EXPECT_EQ(planText(step.plan), page.plan) << where;
        if (page.kind == Kind::Check) {
            EXPECT_EQ(checksText(step), page.checks) << where;
            // Potentials exist only when the run was checked by them. The check numbers above are
            // compared either way, which is how one list of pages serves both methods.
            if (run.options.check == CheckMethod::Potentials) {
                EXPECT_EQ(listText(step.u), page.u) << where;
                EXPECT_EQ(listText(step.v), page.v) << where;
            } else {
                EXPECT_TRUE(step.u.empty()) << where;
            }
        }
        if (page.kind == Kind::Loop) {
            EXPECT_EQ(step.loop, page.loop) << where;
            EXPECT_EQ(step.theta, page.theta) << where;
        }
    }
    // The Done step repeats the plan that passed the last check, so it has no page of its own.
    EXPECT_EQ(planText(run.steps.back().plan), pages.back().plan) << name;
}

// The example worked by hand from each start; both check methods must give the same pages.
TEST(TransportMethod, WorkedExampleByEveryMethod) {
    // The total falls 135, 109, 95, 86, 85. In the first round (A3,B2) has the most negative check
    // number, 4 - 6 - 11 = -13, and enters; the "-" corners (A3,B3) and (A2,B2) hold 3 and 2, so θ
    // = 2 and the total drops by 2 · 13 = 26.
    const std::vector<Page> northWest = {
        start("3 4 . . / . 2 2 . / . . 3 6"),
        check("3 4 . . / . 2 2 . / . . 3 6", ". . -1 11 / 0 . . 11 / -2 -13 . .", "0 -2 6", "3 11 4 -1"),
        loop("3 4 . . / . 2 2 . / . . 3 6", {{2, 1}, {2, 2}, {1, 2}, {1, 1}}, 2),
        check("3 4 . . / . . 4 . / . 2 1 6", ". . -14 -2 / 13 13 . 11 / 11 . . .", "0 -15 -7", "3 11 17 12"),
        loop("3 4 . . / . . 4 . / . 2 1 6", {{0, 2}, {0, 1}, {2, 1}, {2, 2}}, 1),
        check("3 3 1 . / . . 4 . / . 3 . 6", ". . . -2 / -1 -1 . -3 / 11 . 14 .", "0 -1 -7", "3 11 3 12"),
        loop("3 3 1 . / . . 4 . / . 3 . 6", {{1, 3}, {1, 2}, {0, 2}, {0, 1}, {2, 1}, {2, 3}}, 3),
        check("3 . 4 . / . . 1 3 / . 6 . 3", ". 3 . 1 / -1 2 . . / 8 . 11 .", "0 -1 -4", "3 8 3 9"),
        loop("3 . 4 . / . . 1 3 / . 6 . 3", {{1, 0}, {1, 2}, {0, 2}, {0, 0}}, 1),
        check("2 . 5 . / 1 . . 3 / . 6 . 3", ". 2 . 0 / . 2 1 . / 9 . 12 .", "0 -2 -5", "3 9 3 10"),
    };
    // The cheapest open cell is filled first: (A2,B1) at cost 1 takes 3, (A2,B3) at 2 takes 1,
    // (A1,B3) at 3 takes 4. That start costs 86, and moving θ = 1 into (A2,B4), whose check number
    // is -1, gives 85.
    const std::vector<Page> leastCost = {
        start(". . 4 3 / 3 . 1 . / . 6 . 3"),
        check(". . 4 3 / 3 . 1 . / . 6 . 3", "1 2 . . / . 1 . -1 / 10 . 12 .", "0 -1 -5", "2 9 3 10"),
        loop(". . 4 3 / 3 . 1 . / . 6 . 3", {{1, 3}, {1, 2}, {0, 2}, {0, 3}}, 1),
        check(". . 5 2 / 3 . . 1 / . 6 . 3", "0 2 . . / . 2 1 . / 9 . 12 .", "0 -2 -5", "3 9 3 10"),
    };
    // This start is already the plan the least-cost run ends with, so the first check finds no
    // negative number and no loop page follows.
    const std::vector<Page> vogel = {
        start(". . 5 2 / 3 . . 1 / . 6 . 3"),
        check(". . 5 2 / 3 . . 1 / . 6 . 3", "0 2 . . / . 2 1 . / 9 . 12 .", "0 -2 -5", "3 9 3 10"),
    };
    // The adjustments equal the number of loop pages in the list. The north-west run stops at a
    // different plan of cost 85 than the other two, so its zero check number lies in (A1,B4) and
    // not in (A1,B1).
    const struct {
        StartMethod start;
        const std::vector<Page>* pages;
        int adjustments;
        Cell alternative;
    } cases[] = {
        {StartMethod::NorthWest, &northWest, 4, {0, 3}},
        {StartMethod::LeastCost, &leastCost, 1, {0, 0}},
        {StartMethod::Vogel, &vogel, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        for (const CheckMethod check : {CheckMethod::Potentials, CheckMethod::Loops}) {
            const TransportRun run = solveTransport(modelOf(kExample), {c.start, check});
            const std::string name = std::string(startMethodWords(c.start)) + checkMethodWords(check);
            expectPages(run, *c.pages, name);
            EXPECT_EQ(run.adjustments, c.adjustments) << name;
            EXPECT_EQ(run.outcome, Outcome::Multiple) << name;
            EXPECT_EQ(run.total, 85) << name;
            // Fatal because the next line dereferences the optional.
            ASSERT_TRUE(run.alternative) << name;
            EXPECT_EQ(*run.alternative, c.alternative) << name;
        }
    }
}

TEST(TransportMethod, VogelRecordsItsPenalties) {
    // No options are given, so this also relies on Vogel's method being the default start.
    const TransportRun run = solveTransport(modelOf(kExample));
    const auto& fills = run.steps.front().allocations;
    // One fill for each basic cell, 3 + 4 - 1 = 6; the indexes up to 5 below depend on it.
    ASSERT_EQ(fills.size(), 6u);
    // Rows 0 1 1, columns 2 5 1 3: column B2 has the largest penalty, its cheapest cell is A3.
    EXPECT_EQ(mText(*fills[0].rowPenalties[0]), "0");
    // A penalty is the gap between the two lowest open costs of a line: column B2 holds 11, 9 and
    // 4, so 9 - 4 = 5.
    EXPECT_EQ(mText(*fills[0].colPenalties[1]), "5");
    EXPECT_FALSE(fills[0].byRow);
    // The index counts columns here because byRow is false; 1 is B2.
    EXPECT_EQ(fills[0].line, 1);
    EXPECT_EQ(fills[0].cell, (Cell{2, 1}));
    // Third fill: columns B1 and B4 tie at 2; the first line wins.
    EXPECT_EQ(mText(*fills[2].colPenalties[0]), "2");
    // B2 and A3 are used up by now, so B1 leaves 3 - 1 = 2 and B4 leaves 10 - 8 = 2.
    EXPECT_EQ(mText(*fills[2].colPenalties[3]), "2");
    EXPECT_EQ(fills[2].line, 0);
    EXPECT_FALSE(fills[5].rowPenalties[0]);  // one open cell left: no penalty, no line
    EXPECT_EQ(fills[5].line, -1);
}

TEST(TransportMethod, CheckByLoopsTakesEachCellsLoop) {
    const TransportRun run = solveTransport(modelOf(kExample), {StartMethod::LeastCost, CheckMethod::Loops});
    // Step 0 is the start and step 1 its check, so this is the plan before any adjustment. The
    // loop begins with the cell asked for, and the signs alternate from "+" there.
    const auto loop = closedLoop(run.steps[1].plan, {1, 3});
    EXPECT_EQ(loop, (std::vector<Cell>{{1, 3}, {1, 2}, {0, 2}, {0, 3}}));
    EXPECT_EQ(mText(*run.steps[1].checks[1][3]), "-1");  // σ24 = 8 - 2 + 3 - 10
    EXPECT_NE(narrateTransport(run)[1].find("σ24：(A2,B4)+→(A2,B3)-→(A1,B3)+→(A1,B4)-→(A2,B4)，8-2+3-10=-1。"), std::string::npos);
    EXPECT_TRUE(closedLoop(run.steps[1].plan, {0, 2}).empty());  // a basic cell has none
}

// Small tables, each showing one rule of the method.
TEST(TransportMethod, SmallCases) {
    struct Case {
        const char* name;
        const char* text;
        StartMethod start;
        Outcome outcome;
        orv::exact::Rational total;
        const char* startPlan;  // "" to leave unchecked
        const char* finalPlan;
    };
    // Totals follow from the final plans. With supply 10 and demand 8, a third column takes the
    // spare 2 at cost 0, leaving 4 · 1 + 4 · 1 = 8. In the degenerate table the first 3 uses up
    // both A1 and B1, and a recorded 0 in (A2,B1) brings the basic cells to 2 + 2 - 1 = 3. The
    // decimals give 2.5 · 0.5 + 2.5 · 1 = 3.75 = 15/4.
    const Case cases[] = {
        {"supply above demand: a dummy destination", "min\r\n1 2 | 5\r\n3 1 | 5\r\n4 4", StartMethod::Vogel, Outcome::Optimal, 8,
         "", "4 . 1 / . 4 1"},
        {"demand above supply: a dummy source", "min\r\n2 3 | 4\r\n5 5", StartMethod::LeastCost, Outcome::Optimal, 8, "",
         "4 . / 1 5"},
        {"degenerate start keeps a recorded 0", "min\r\n1 2 | 3\r\n3 1 | 3\r\n3 3", StartMethod::NorthWest,
         Outcome::Optimal, 6, "3 . / 0 3", "3 . / 0 3"},
        {"M routes avoided", "min\r\nM 1 | 2\r\n1 M | 2\r\n2 2", StartMethod::NorthWest, Outcome::Optimal, 4, "", ". 2 / 2 0"},
        {"M routes that cannot be avoided", "min\r\nM 1 | 2\r\nM 1 | 2\r\n2 2", StartMethod::Vogel, Outcome::Infeasible, 0,
         "", ""},
        {"max: the largest profit", "max\r\n3 5 | 10\r\n4 2 | 10\r\n10 10", StartMethod::NorthWest, Outcome::Optimal, 90, "",
         ". 10 / 10 0"},
        {"max with a forbidden route", "max\r\nM 5 | 10\r\n4 9 | 10\r\n10 10", StartMethod::LeastCost, Outcome::Optimal, 90,
         "", ". 10 / 10 0"},
        {"Vogel's tie goes to the first row", "min\r\n1 2 | 5\r\n2 1 | 5\r\n5 5", StartMethod::Vogel, Outcome::Optimal, 10,
         "5 . / 0 5", "5 . / 0 5"},
        {"an alternative optimum", "min\r\n1 1 | 5\r\n1 1 | 5\r\n5 5", StartMethod::NorthWest, Outcome::Multiple, 10, "", ""},
        {"decimals read exactly", "min\r\n0.5 1.5 | 2.5\r\n1 1 | 2.5\r\n2.5 2.5", StartMethod::LeastCost, Outcome::Optimal,
         orv::exact::Rational(15, 4), "", "5/2 . / 0 5/2"},
        {"one route", "min\r\n7 | 3\r\n3", StartMethod::Vogel, Outcome::Optimal, 21, "3", "3"},
    };
    for (const Case& c : cases) {
        const TransportRun run = solveTransport(modelOf(c.text), {c.start, CheckMethod::Potentials});
        EXPECT_EQ(run.outcome, c.outcome) << c.name;
        // The 0 given as total in the infeasible row only fills the field and is not compared.
        if (run.outcome != Outcome::Infeasible) {
            EXPECT_EQ(run.total, c.total) << c.name;
        }
        // Tests the first character, so "" skips the comparison.
        if (*c.startPlan) {
            EXPECT_EQ(planText(run.steps.front().plan), c.startPlan) << c.name;
        }
        if (*c.finalPlan) {
            EXPECT_EQ(planText(run.steps.back().plan), c.finalPlan) << c.name;
        }
    }
}

TEST(TransportMethod, ZeroCheckWithoutAMoveIsNoAlternative) {
    // (A1,B2) has the check number 0, but the "-" corner of its loop holds the recorded 0 of
    // (A3,B2): the adjustment moves nothing, and B2 wants nothing, so the plan is the only one.
    const TransportRun run = solveTransport(modelOf("min\r\n2 1 | 4\r\n1 3 | 0\r\n3 2 | 4\r\n8 0"), {StartMethod::NorthWest});
    // With u = 0, -1, 1 and v = 2, 1 the open cells have 1 - 0 - 1 = 0 and 3 + 1 - 1 = 3: nothing
    // is negative, so the start is already optimal.
    EXPECT_EQ(run.outcome, Outcome::Optimal);
    EXPECT_FALSE(run.alternative);
    EXPECT_FALSE(run.otherPlan);
    EXPECT_EQ(run.degenerateZeros, (std::vector<Cell>{{0, 1}}));
    EXPECT_EQ(planText(run.steps.front().plan), "4 . / 0 . / 4 0");
}

// Zero check numbers whose loops each move nothing may still move together: the optimal face holds
// another plan of the same profit, found whatever start the plan came from.
TEST(TransportMethod, ZeroChecksThatMoveTogetherGiveAnotherPlan) {
    // No route earns more than 2 a unit, so 20 units earn at most 40. The plan expected below
    // reaches that with four shipments of 5 at profit 2.
    const TransportRun run = solveTransport(modelOf("max\r\n2 2 0 | 5\r\n2 0 2 | 5\r\n2 0 2 | 10\r\n5 5 10"), {StartMethod::NorthWest});
    EXPECT_EQ(run.outcome, Outcome::Multiple);
    // alternative names a single cell whose own loop moves something; otherPlan holds a whole plan
    // reached by moving several together. Here only the second exists.
    EXPECT_FALSE(run.alternative);
    EXPECT_EQ(run.degenerateZeros.front(), (Cell{1, 2}));
    ASSERT_TRUE(run.otherPlan);
    EXPECT_EQ(planText(*run.otherPlan), ". 5 . / . . 5 / 5 . 5");
    EXPECT_NE(narrateTransport(run).back().find("但检验数为0的非基格一起调整，总利润不变的方案还有别的，例如：A1→B2 5，A2→B3 5，A3→B1 5，A3→B3 5。"),
              std::string::npos);
}

TEST(TransportMethod, AdjustmentLimitEndsTheRunWithoutAnOptimum) {
    TransportOptions options{StartMethod::NorthWest, CheckMethod::Potentials};
    // The north-west start needs 4 adjustments, so 2 stop it at a plan costing 95, while the
    // optimum costs 85.
    options.adjustmentLimit = 2;
    const TransportRun run = solveTransport(modelOf(kExample), options);
    EXPECT_EQ(run.outcome, Outcome::Limit);
    EXPECT_EQ(run.adjustments, 2);
    EXPECT_EQ(run.steps.back().kind, Kind::Done);
    EXPECT_EQ(stepTitle(run, run.steps.size() - 1), "结果：达到调整次数上限");
    EXPECT_EQ(narrateTransport(run).back(), "调整次数达到上限（2次），计算停止：这张表的方案还不是最优的。");
    // The plan in hand must not be presented as a result, so the total line says that no optimum
    // was found.
    EXPECT_NE(transportSummary(run).find("总运费：  没找到最优方案\r\n解的情况：达到调整次数上限，计算停止\r\n"), std::string::npos);
}

TEST(TransportMethod, SummaryNamesTheDummyAndTheOutcome) {
    const TransportRun run = solveTransport(modelOf("min\r\n1 2 | 5\r\n3 1 | 5\r\n4 4"));
    // The whole text is compared, padding blanks and CRLF included. The shipments of 1 from A1 and
    // 1 from A2 to the dummy B3 are left out of the plan line.
    EXPECT_EQ(transportSummary(run),
              "问题性质：运输问题，min\r\n产地个数：2\r\n销地个数：2\r\n"
              "产销情况：总产量10，总销量8，产大于销：增加虚设销地B3，销量2，运价都为0。\r\n"
              "初始方案：伏格尔法\r\n检验数：  位势法\r\n调整次数：0\r\n调运方案：A1→B1 4，A2→B2 4\r\n"
              "总运费：  8\r\n解的情况：唯一最优解\r\n");
    EXPECT_NE(transportSummary(solveTransport(modelOf(kExample))).find("解的情况：无穷多最优解（非基格(A1,B1)的检验数为0"),
              std::string::npos);
    const auto narration = narrateTransport(solveTransport(modelOf(kExample), {StartMethod::LeastCost}));
    // One text for each step: start, check, loop, check, result. Index 2 below is therefore the
    // loop step.
    ASSERT_EQ(narration.size(), 5u);
    EXPECT_EQ(narration[2],
              "从进基格(A2,B4)出发，沿基格作闭回路：(A2,B4)+→(A2,B3)-→(A1,B3)+→(A1,B4)-→(A2,B4)。\n"
              "−号顶点上调运量的最小值θ=1，在(A2,B3)。\n"
              "+号顶点各加θ，−号顶点各减θ，(A2,B4)得到1，(A2,B3)出基。");
}

}  // namespace
