/*
 * Runs the simplex iteration on hand-worked tableaux and compares its record: the tableaux as
 * text, the pivot list, the pass count and the error text. Inputs go through run, which loads
 * them, solves and hands back the finished object for reading. A data table then pins the pivoting
 * and rounding rules and the stops for unboundedness and overflow, and a generated family of
 * models pins the pivot limit. In a tableau, rows end in a slash and fields in a comma, so
 * splitting one leaves an empty last piece at both levels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "simplex/lp_diedai.h"

namespace {

// One starting tableau as text: m rows, n columns, and comma-separated lists. cj has n entries;
// cb, ji and b have m; aij has m x n, row by row. ji holds the 1-based column of the variable that
// is basic in each row.
struct Inputs {
    std::int16_t m;
    std::int16_t n;
    std::string cj, cb, ji, aij, b;
};

orv::Class_Lp_DanChunXingBiao_DieDai run(const Inputs& in) {
    orv::Class_Lp_DanChunXingBiao_DieDai iteration;
    iteration.setM(in.m);
    iteration.setN(in.n);
    iteration.setCj(in.cj);
    iteration.setCb(in.cb);
    iteration.setJi(in.ji);
    iteration.setAij(in.aij);
    iteration.setB(in.b);
    // Solve returns 0 for unbounded, overflowing and limited runs too; the outcome shows only in
    // String_Error. EXPECT is needed here because ASSERT compiles only in functions returning
    // void.
    EXPECT_EQ(iteration.Solve(), 0);
    return iteration;
}

// What every finished run must satisfy, whatever its outcome.
void expectConsistentRecord(const orv::Class_Lp_DanChunXingBiao_DieDai& it, const Inputs& in) {
    const auto tables = it.Result_GuoCheng();
    const auto pivots = it.kL();
    const auto loops = static_cast<std::size_t>(it.LoopTimes());
    // Slot 0 is a placeholder, slot 1 the starting tableau, and each counted pivot adds one more.
    // ASSERT, because the lines below index the list and call back().
    ASSERT_EQ(tables.size(), loops + 2);
    EXPECT_EQ(tables[0], "");
    EXPECT_EQ(it.Result(), tables.back());
    // Without a pivot the list stays wholly empty; with one it also gets a placeholder in slot 0,
    // so pivots[t] is the step that turns tableau t into tableau t + 1.
    EXPECT_EQ(pivots.size(), loops == 0 ? 0 : loops + 1);
    if (!pivots.empty()) {
        EXPECT_EQ(pivots[0], "");
    }
    for (std::size_t t = 1; t < tables.size(); ++t) {
        const auto rows = orv::splitKeepEmpty(tables[t], "/");
        // The m constraint rows, the Cj-Zj row and the empty piece after the last slash: 5 pieces
        // for m = 3. A wrong count must end the check here, since rows[in.m] is read below.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(in.m + 2)) << "tableau " << t;
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            // Basis cost, basis column, b, the n coefficients and an empty piece after the last
            // comma: 9 for n = 5.
            EXPECT_EQ(orv::splitKeepEmpty(rows[r], ",").size(), static_cast<std::size_t>(in.n + 4))
                << "tableau " << t << " row " << r;
        }
        EXPECT_EQ(rows[in.m].rfind("0,0,0,", 0), 0u) << "Cj-Zj row of tableau " << t;
    }
}

const Inputs kWorkedExample{3, 5, "2,3,0,0,0", "0,0,0", "3,4,5", "1,2,1,0,0,4,0,0,1,0,0,4,0,0,1",
                            "8,16,12"};

// First pivot: column 2 has the largest reduced cost, 3, and the ratios are 8/2 = 4 and 12/4 = 3,
// so row 3 leaves and "2,3" is recorded, column first. Dividing by 4 gives 3 and 0.25; row 1
// becomes 8 - 2 x 3 = 2. In the last tableau -0.125 is written as -0.13, as cutting goes
// downwards.
TEST(SimplexIteration, WorkedExampleRecordsEveryTableauAndPivot) {
    const auto it = run(kWorkedExample);
    const std::vector<std::string> tables{
        "",
        "0,3,8,1,2,1,0,0,/0,4,16,4,0,0,1,0,/0,5,12,0,4,0,0,1,/0,0,0,2,3,0,0,0,/",
        "0,3,2,1,0,1,0,-0.5,/0,4,16,4,0,0,1,0,/3,2,3,0,1,0,0,0.25,/0,0,0,2,0,0,0,-0.75,/",
        "2,1,2,1,0,1,0,-0.5,/0,4,8,0,0,-4,1,2,/3,2,3,0,1,0,0,0.25,/0,0,0,0,0,-2,0,0.25,/",
        "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/",
    };
    EXPECT_EQ(it.Result_GuoCheng(), tables);
    EXPECT_EQ(it.kL(), (std::vector<std::string>{"", "2,3", "1,1", "5,2"}));
    EXPECT_EQ(it.LoopTimes(), 3);
    EXPECT_EQ(it.Result(), tables[4]);
    EXPECT_EQ(it.String_Error(), "");
}

// The entering variable brings its cost 3 into the first field, and the reduced costs become 3 - 3
// x 1 = 0 and 0 - 3 x 1 = -3, so one pivot is enough.
TEST(SimplexIteration, SingleRowTwoVariables) {
    const auto it = run({1, 2, "3,0", "0", "2", "1,1", "5"});
    EXPECT_EQ(it.Result_GuoCheng(),
              (std::vector<std::string>{"", "0,2,5,1,1,/0,0,0,3,0,/", "3,1,5,1,1,/0,0,0,0,-3,/"}));
    EXPECT_EQ(it.kL(), (std::vector<std::string>{"", "1,1"}));
}

// Runs that differ only in their data; each checks the outcome and, where it tells, one tableau.
struct RunCase {
    const char* name;
    Inputs in;
    // Expected kL() as "column,row" entries, including the empty slot 0 when there was a pivot.
    std::vector<std::string> pivots;
    const char* error;
    int checkedTableau;  // index into the tableau list, or -1 for none
    // Not compared when checkedTableau is -1.
    const char* tableau;
};

// In the negative-entry case column 1 holds -1 and 2, so only row 2 has a ratio, 4/2 = 2; row 1
// then becomes 5 + 2 = 7. A ratio of 1000000 is not accepted, so a column whose only ratio is that
// large counts as unbounded, while 999999 still pivots.
const RunCase kRuns[] = {
    {"already optimal: no pivot, no pivot list at all",
     {2, 3, "-1,0,0", "0,0", "2,3", "1,1,0,1,0,1", "4,5"}, {}, "", 1,
     "0,2,4,1,1,0,/0,3,5,1,0,1,/0,0,0,-1,0,0,/"},
    {"tie in the entering choice takes the leftmost",
     {1, 4, "3,5,5,0", "0", "4", "1,1,1,1", "10"}, {"", "2,1"}, "", -1, ""},
    {"tie in the ratio takes the upper row",
     {2, 3, "1,0,0", "0,0", "2,3", "2,1,0,1,0,1", "4,2"}, {"", "1,1"}, "", -1, ""},
    {"zero ratio (b = 0) wins over a positive one",
     {2, 3, "1,0,0", "0,0", "2,3", "1,1,0,1,0,1", "5,0"}, {"", "1,2"}, "", -1, ""},
    {"a negative entry never pivots but its row is updated",
     {2, 3, "1,0,0", "0,0", "2,3", "-1,1,0,2,0,1", "5,4"}, {"", "1,2"}, "", 2,
     "0,2,7,0,1,0.5,/1,1,2,1,0,0.5,/0,0,0,0,0,-0.5,/"},
    // 0.33 is held just above a hundredth, so its negation lies just below -0.33 and is cut to -0.34.
    {"values cut towards minus infinity (2/3 to 0.66, -0.33 to -0.34)",
     {1, 2, "1,0", "0", "2", "3,1", "2"}, {"", "1,1"}, "", 2, "1,1,0.66,1,0.33,/0,0,0,0,-0.34,/"},
    {"0.29, held just below a hundredth, is cut to 0.28",
     {1, 2, "1,0", "0", "2", "1,1", "0.29"}, {"", "1,1"}, "", 2, "1,1,0.28,1,1,/0,0,0,0,-1,/"},
    {"a row untouched by a pivot keeps its uncut value until it pivots itself",
     {2, 4, "1,1,0,0", "0,0", "3,4", "1,0,1,0,0,1,0,1", "1,0.3333333"}, {"", "1,1", "2,2"}, "", 2,
     "1,1,1,1,0,1,0,/0,4,0.3333333,0,1,0,1,/0,0,0,0,1,-1,0,/"},
    // -5 - 0.2 x 1.2 is -5.25 once cut when computed in double, -5.24 when the product is rounded
    // to single first.
    {"row operations round once, from double",
     {2, 4, "1,0,0,0", "0,0", "3,4", "1,1.2,1,0,0.2,-5,0,1", "1,10"}, {"", "1,1"}, "", 2,
     "1,1,1,1,1.2,1,0,/0,4,9.8,0,-5.25,-0.21,1,/0,0,0,0,-1.21,-1,0,/"},
    {"ratio just below the bound is taken",
     {1, 2, "1,0", "0", "2", "1,1", "999999"}, {"", "1,1"}, "", -1, ""},
    {"ratio exactly at the bound is never taken",
     {1, 2, "1,0", "0", "2", "1,1", "1000000"}, {}, "Error/Unbounded", -1, ""},
    {"unbounded at the start: no positive entry in the entering column",
     {1, 3, "0,1,0", "0", "3", "1,-1,1", "4"}, {}, "Error/Unbounded", 1,
     "0,3,4,1,-1,1,/0,0,0,0,1,0,/"},
    {"unbounded after a pivot: that pass is not counted and records nothing",
     {1, 3, "1,1,0", "0", "3", "1,-1,1", "1"}, {"", "1,1"}, "Error/Unbounded", 2,
     "1,1,1,1,-1,1,/0,0,0,0,2,-1,/"},
    {"no constraint row, nothing to gain: the start is final",
     {0, 2, "0,-1", "", "", "", ""}, {}, "", 1, "0,0,0,0,-1,/"},
    {"no constraint row and a positive cost: unbounded",
     {0, 2, "0,2", "", "", "", ""}, {}, "Error/Unbounded", 1, "0,0,0,0,2,/"},
    // 1 / 1E-40 leaves single precision: the run stops at that tableau instead of going on to
    // NaN and calling the result optimal.
    {"a tiny pivot overflows: the run stops at the first tableau holding an infinity",
     {2, 4, "1,1,0,0", "0,0", "3,4", "1E-40,1,1,0,1,1,0,1", "0,1"}, {"", "1,1"}, "Error/Overflow", 2,
     "1,1,0,1,inf,inf,0,/0,4,1,0,-inf,-inf,1,/0,0,0,0,-inf,-inf,0,/"},
    {"a starting value beyond single precision stops the run before any pivot",
     {1, 2, "1E39,0", "0", "2", "1,1", "1"}, {}, "Error/Overflow", 1, "0,2,1,1,1,/0,0,0,inf,0,/"},
};

TEST(SimplexIteration, RunsByData) {
    for (const auto& c : kRuns) {
        SCOPED_TRACE(c.name);
        const auto it = run(c.in);
        // A failed ASSERT in the helper leaves only the helper, so the comparisons below still run
        // for this case.
        expectConsistentRecord(it, c.in);
        EXPECT_EQ(it.kL(), c.pivots);
        EXPECT_EQ(it.String_Error(), c.error);
        if (c.checkedTableau >= 0) {
            const auto tables = it.Result_GuoCheng();
            ASSERT_LT(static_cast<std::size_t>(c.checkedTableau), tables.size());
            EXPECT_EQ(tables[static_cast<std::size_t>(c.checkedTableau)], c.tableau);
        }
    }
}

// max x1 + ... + xP subject to xi <= 1, one row per variable: each pivot brings in the next
// variable and frees no other, so the run needs exactly P pivots.
Inputs chainOfPivots(int pivots) {
    // Both sizes are narrowed to 16 bits, so pivots must not exceed 16383, or 2 x pivots no longer
    // fits.
    Inputs in{static_cast<std::int16_t>(pivots), static_cast<std::int16_t>(2 * pivots), "", "", "",
              "", ""};
    std::vector<std::string> cj, cb, ji, aij, b;
    for (int j = 1; j <= 2 * pivots; ++j) cj.push_back(j <= pivots ? "1" : "0");
    for (int i = 1; i <= pivots; ++i) {
        cb.push_back("0");
        ji.push_back(std::to_string(pivots + i));
        b.push_back("1");
        for (int j = 1; j <= 2 * pivots; ++j) {
            // Each row has a 1 under its own variable and a 1 under its own slack. For two pivots
            // aij is "1,0,1,0,0,1,0,1" and ji is "3,4".
            aij.push_back(j == i || j == pivots + i ? "1" : "0");
        }
    }
    in.cj = orv::join(cj, ",");
    in.cb = orv::join(cb, ",");
    in.ji = orv::join(ji, ",");
    in.aij = orv::join(aij, ",");
    in.b = orv::join(b, ",");
    return in;
}

// Equal costs enter from the left and column k is positive only in row k, so pivot k is "k,k" and
// the last one "50,50". Fifty is the largest count that still ends without an error.
TEST(SimplexIteration, FiftyPivotsEndNormally) {
    const Inputs in = chainOfPivots(50);
    const auto it = run(in);
    expectConsistentRecord(it, in);
    EXPECT_EQ(it.LoopTimes(), 50);
    EXPECT_EQ(it.String_Error(), "");
    EXPECT_EQ(it.kL().back(), "50,50");
}

TEST(SimplexIteration, FiftyFirstPivotStopsAtTheLimitEvenWhenOptimal) {
    const Inputs in = chainOfPivots(51);
    const auto it = run(in);
    expectConsistentRecord(it, in);
    EXPECT_EQ(it.LoopTimes(), 51);
    EXPECT_EQ(it.String_Error(), "Error/50");
    // 51 pivots plus the placeholder and the starting tableau; the pivot list has only the
    // placeholder on top.
    EXPECT_EQ(it.Result_GuoCheng().size(), 53u);
    EXPECT_EQ(it.kL().size(), 52u);
    EXPECT_EQ(it.kL().back(), "51,51");
    // The last tableau has no positive reduced cost left, yet the limit is tested first.
    const auto rows = orv::splitKeepEmpty(it.Result(), "/");
    // With m = 51, index 51 is the Cj-Zj row. The split also yields the empty piece after the last
    // comma, which must read as no more than 0 as well.
    for (const auto& field : orv::splitKeepEmpty(rows[51], ",")) {
        EXPECT_LE(orv::leadingNumber(field), 0.0) << field;
    }
}

// This model needs 60 pivots, so nine variables could still improve the objective when the run
// stops; the count and error match those of the 51-pivot model.
TEST(SimplexIteration, FiftyTwoNeededPivotsStillStopAfterFiftyOne) {
    const Inputs in = chainOfPivots(60);
    const auto it = run(in);
    expectConsistentRecord(it, in);
    EXPECT_EQ(it.LoopTimes(), 51);
    EXPECT_EQ(it.String_Error(), "Error/50");
}

}  // namespace
