// The backward method on the textbook examples, each stage's f and x* as worked by hand, and the
// cases where a textbook's reader would look twice: ties, limits that leave no policy, many
// optimal policies, negative lengths.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dp/dp_method.h"
#include "dp/dp_text.h"
#include "dp_examples.h"

namespace orv::dp {
namespace {

// A text the parser refuses throws with the parser's message, so a mistyped example fails its test
// there instead of reaching an empty model.
DpRun solved(const std::string& text) {
    const DpParse parse = parseDp(text);
    if (!parse.model) throw std::runtime_error(parse.fault->message);
    return solveDp(*parse.model);
}

// Stage k's rows as "state: f x*" texts, in the table's order.
std::vector<std::string> rowsOf(const DpRun& run, int k) {
    std::vector<std::string> rows;
    for (const DpRow& row : run.stage(k).rows) {
        rows.push_back(stateText(run.model, row.state) + ": " + valueText(row.best) + " " + decisionsText(run.model, row.bestDecisions));
    }
    return rows;
}

std::vector<std::string> policiesOf(const DpRun& run) {
    std::vector<std::string> texts;
    for (const DpPolicy& policy : run.policies) texts.push_back(policyText(run, policy));
    return texts;
}

TEST(DpMethod, TheShortestRouteStageByStage) {
    const DpRun run = solved(test::kRoute);
    ASSERT_EQ(run.outcome, DpOutcome::Optimal);
    // Each f builds on the stage after it: B1 takes min(1+13, 3+10, 6+9) = 13 and B2 min(8+10,
    // 7+9, 6+12) = 16, so A takes min(5+13, 3+16) = 18. A wrong row therefore shows up again in
    // the earlier stages.
    const std::map<int, std::vector<std::string>> expected{
        {6, {"F1: 4 G", "F2: 3 G"}},
        {5, {"E1: 7 F1", "E2: 5 F2", "E3: 9 F2"}},
        {4, {"D1: 7 E2", "D2: 6 E2", "D3: 8 E2"}},
        {3, {"C1: 13 D1", "C2: 10 D1", "C3: 9 D2", "C4: 12 D3"}},
        {2, {"B1: 13 C2", "B2: 16 C3"}},
        {1, {"A: 18 B1"}},
    };
    for (const auto& [k, rows] : expected) EXPECT_EQ(rowsOf(run, k), rows) << "stage " << k;
    // A cell is the arc and the next stage's f: d(B2, C4) + f3(C4) = 6 + 12.
    const DpRow& b2 = run.stage(2).rows[1];
    // The last cell of B2 is C4, its last arc. Its 18 loses to the 16 through C3, which shows that
    // cells are kept for decisions that are not the best.
    EXPECT_EQ(cellText(run, 2, *b2.cellOf(b2.cells.back().decision)), "6+12=18");
    EXPECT_EQ(policiesOf(run), std::vector<std::string>{"A→B1→C2→D1→E2→F2→G"});
    EXPECT_EQ(run.z, 18);
}

TEST(DpMethod, AllocationTiesAreListedAndTracedBothWays) {
    const DpRun run = solved(test::kAllocate);
    // The last activity must take all that is left, so state 5 has x* = 5 even though 4 units
    // would bring the same 12.
    EXPECT_EQ(rowsOf(run, 3), (std::vector<std::string>{"0: 0 0", "1: 4 1", "2: 6 2", "3: 11 3", "4: 12 4", "5: 12 5"}));
    // State 4 is a tie: one unit gives 5 + f3(3) = 5 + 11 and two give 10 + f3(2) = 10 + 6, both
    // 16. Stage 1 ties as well, with 0 + 21 and 7 + 14.
    EXPECT_EQ(rowsOf(run, 2), (std::vector<std::string>{"0: 0 0", "1: 5 1", "2: 10 2", "3: 14 2", "4: 16 1或2", "5: 21 2"}));
    EXPECT_EQ(rowsOf(run, 1), std::vector<std::string>{"5: 21 0或2"});
    EXPECT_EQ(policiesOf(run), (std::vector<std::string>{"(x1, x2, x3) = (0, 2, 3)", "(x1, x2, x3) = (2, 2, 1)"}));
    EXPECT_EQ(run.policyCount, 2);
    // Stage 1 has s1 = 5 only; every allocation ends with all five units given.
    EXPECT_EQ(run.stage(1).decisions, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(DpMethod, ProductionKeepsOnlyStatesThatCanReachTheEndStock) {
    const DpRun run = solved(test::kProduction);
    // Stock above the demand still to come could not fall to the end stock of 0, so stage 4 stops
    // at 4 and stage 3 at 2 + 4 = 6. Stage 2 stops at 4 for another reason: period 1 makes at most
    // 6 and uses 2.
    EXPECT_EQ(rowsOf(run, 4), (std::vector<std::string>{"0: 7 4", "1: 6 3", "2: 5 2", "3: 4 1", "4: 0 0"}));
    EXPECT_EQ(rowsOf(run, 3),
              (std::vector<std::string>{"0: 11 6", "1: 10 5", "2: 7 0", "3: 13/2 0", "4: 6 0", "5: 11/2 0", "6: 2 0"}));
    EXPECT_EQ(rowsOf(run, 2), (std::vector<std::string>{"0: 16 5", "1: 15 4", "2: 14 3", "3: 11 0", "4: 21/2 0"}));
    EXPECT_EQ(rowsOf(run, 1), std::vector<std::string>{"0: 41/2 5"});
    EXPECT_EQ(policiesOf(run), std::vector<std::string>{"(x1, x2, x3, x4) = (5, 0, 6, 0)"});
    // The cost of producing 3 in period 3 with 0 in stock: set-up 3, 3 units, 1 left over at 1/2.
    const DpRow& empty = run.stage(3).rows[0];
    EXPECT_EQ(empty.cellOf(3)->stageReturn, Rational(13, 2));
    // The second term is f4(1) = 6, for the one unit left over. Values are exact fractions, so
    // 25/2 is compared as text without rounding.
    EXPECT_EQ(cellText(run, 3, *empty.cellOf(3)), "13/2+6=25/2");
}

TEST(DpMethod, AKnapsacksStatesAreTheWeightsItCanStillTake) {
    const DpRun run = solved(test::kKnapsack);
    std::vector<int> states;
    for (const DpRow& row : run.stage(3).rows) states.push_back(row.state);
    // What is left of 10 after up to three items of weight 3 and two of weight 4: 10, 6, 2, then
    // 7, 3, then 4, 0, then 1. The weights 5, 8 and 9 cannot be left, so they have no row.
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 10}));
    EXPECT_EQ(rowsOf(run, 1), std::vector<std::string>{"10: 13 2"});
    EXPECT_EQ(policiesOf(run), std::vector<std::string>{"(x1, x2, x3) = (2, 1, 0)"});
}

TEST(DpMethod, TrickyCases) {
    struct Case {
        const char* what;
        std::string text;
        DpOutcome outcome;
        std::string z;         // f1(s1)
        std::string policies;  // every policy listed, "; " between
        std::string reason;    // why none, when infeasible
    };
    // With stock 1 at each end and no capacity line, producing 4 at once costs 5 + 4 + 3 for the
    // units held, then 1 more for the last unit held, 13 in all; producing 1 and then 3 costs 6 +
    // 9 = 15. In the case that produces nothing, no set-up is charged and z is just the holding
    // cost of 1.
    const std::vector<Case> cases{
        {"the longest route", "route max\nA -> B 1\nA -> C 2\nB -> D 5\nC -> D 3\n", DpOutcome::Optimal, "6", "A→B→D", ""},
        {"negative lengths", "route\nA -> B -1\nA -> C 2\nB -> D 5\nC -> D -3\n", DpOutcome::Optimal, "-1", "A→C→D", ""},
        {"one stage", "route\nS -> T 7\n", DpOutcome::Optimal, "7", "S→T", ""},
        {"costs to allocate", "allocate 2 min\n1: 5 1 4\n2: 3 2 0\n", DpOutcome::Optimal, "3", "(x1, x2) = (1, 1)", ""},
        {"limits that cannot take every unit", "allocate 5\n1: 0 1\n2: 0 1 2\n", DpOutcome::Infeasible, "", "",
         "各活动最多能分得的单位数之和是3，少于要分完的5个单位，没有可行的分配。"},
        {"an item heavier than the knapsack", "knapsack 3\n4 10\n1 1 2\n", DpOutcome::Optimal, "2", "(x1, x2) = (0, 2)", ""},
        {"capacity too small in period 2", "production\ndemand 1 4 1\ncapacity 2\n", DpOutcome::Infeasible, "", "",
         "期初库存加前2期的生产能力共4，少于前2期的需求量5，没有可行的生产计划。"},
        {"too much in stock at the start", "production\ndemand 1 1\nstart 5\nend 1\n", DpOutcome::Infeasible, "", "",
         "期初库存5多于各期需求量之和加期末库存3，库存降不到期末库存，没有可行的生产计划。"},
        {"no capacity line, a stock at each end", "production\ndemand 2 2\nsetup 5\nunit 1\nholding 1\nstart 1\nend 1\n",
         DpOutcome::Optimal, "13", "(x1, x2) = (4, 0)", ""},
        {"producing nothing at all", "production\ndemand 2 1\nsetup 5\nholding 1\nstart 3\n", DpOutcome::Optimal, "1",
         "(x1, x2) = (0, 0)", ""},
    };
    for (const Case& c : cases) {
        const DpRun run = solved(c.text);
        EXPECT_EQ(run.outcome, c.outcome) << c.what;
        if (c.outcome == DpOutcome::Optimal) {
            EXPECT_EQ(valueText(run.z), c.z) << c.what;
            std::string listed;
            for (const std::string& p : policiesOf(run)) listed += (listed.empty() ? "" : "; ") + p;
            EXPECT_EQ(listed, c.policies) << c.what;
        } else {
            // An infeasible run has no stages or policies, but it still carries its model, from
            // which the reason is worked out.
            EXPECT_TRUE(run.stages.empty() && run.policies.empty()) << c.what;
            EXPECT_EQ(infeasibleReason(run.model), c.reason) << c.what;
        }
    }
}

// A route of equal arcs with four vertices in each of five stages has 4^5 optimal routes: the run
// lists the first kMostPolicies of them, in order, and counts them all.
TEST(DpMethod, ManyOptimalPoliciesAreCountedAndTheFirstListed) {
    std::string text = "route\n";
    const auto name = [](int level, int i) { return std::string(1, static_cast<char>('A' + level)) + std::to_string(i); };
    for (int i = 1; i <= 4; ++i) text += "S -> " + name(0, i) + " 1\n" + name(4, i) + " -> T 1\n";
    // Joins each vertex of a level to all four of the next, from A to B up to D to E. Every route
    // from S to T then has six arcs of length 1, so all of them tie.
    for (int level = 0; level < 4; ++level) {
        for (int i = 1; i <= 4; ++i) {
            for (int j = 1; j <= 4; ++j) text += name(level, i) + " -> " + name(level + 1, j) + " 1\n";
        }
    }
    const DpRun run = solved(text);
    EXPECT_EQ(run.policyCount, 1024);
    // ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(run.policies.size(), kMostPolicies);
    EXPECT_EQ(policyText(run, run.policies.front()), "S→A1→B1→C1→D1→E1→T");
    // The second policy differs from the first only in its last free choice, E2 for E1: later
    // stages vary fastest in the listing.
    EXPECT_EQ(policyText(run, run.policies[1]), "S→A1→B1→C1→D1→E2→T");
    // The limit on listed policies does not cut the ties in a row: S keeps all four first steps,
    // each with 1 + 5 = 6.
    EXPECT_EQ(run.stage(1).rows.front().bestDecisions.size(), 4u);
}

}  // namespace
}  // namespace orv::dp
