// Gomory's cuts: an example derived by hand, the models the method refuses, and random pure
// integer models against every integer point of a box.
#include <gtest/gtest.h>

#include <random>

#include "integer/gomory.h"

using namespace orv;
using namespace orv::integer;

namespace {

// Each test writes a model as text, has checkIntegerModel read it and passes the result to
// gomoryCuts or gomoryRefusal. The first three tests compare against literals worked out
// beforehand, while the random test finds its expected optimum by trying the points itself. A text
// the checker rejects is a recorded failure that does not stop the test: modelOf then returns an
// empty model and the run goes on. Numbers are compared as exact text such as 7/4, so no tolerance
// is involved.
IntegerModel modelOf(const std::string& text) {
    RecordingMessageSink sink;
    IntegerCheck checked = checkIntegerModel(text, sink);
    EXPECT_TRUE(checked.model) << text;
    return checked.model ? *checked.model : IntegerModel{};
}

std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

}  // namespace

// max x1 + x2, -x1 + x2 <= 1, 3x1 + x2 <= 4. The optimal tableau has x2 = 7/4 - 3/4x3 - 1/4x4 and
// x1 = 3/4 + 1/4x3 - 1/4x4; both b have the fractional part 3/4, so the first row gives the cut
// 3/4x3 + 1/4x4 >= 3/4, which is x2 <= 1. One dual simplex step (x3 enters: (-1/2)/(-3/4) = 2/3
// is below (-1/2)/(-1/4) = 2) reaches (1, 1), z = 2.
TEST(Gomory, CutDerivedByHand) {
    const std::string text = lines({"max z = x1 + x2", "when", "-x1 + x2 <= 1", "3x1 + x2 <= 4", "int", "x1", "x2"});
    // Both ways of solving the relaxation must end in the same tableau, so the cut, its row and
    // its slack column are expected to be identical.
    for (const Method method : {Method::TwoPhase, Method::BigM}) {
        GomoryOptions options;
        options.lpMethod = method;
        const IntegerRun run = gomoryCuts(modelOf(text), options);
        // Fatal, because cuts[0] is read next; the tableau count below is asserted for the same
        // reason.
        ASSERT_EQ(run.cuts.size(), 1u);
        const GomoryCut& cut = run.cuts[0];
        EXPECT_EQ(cut.fromRow, 1);
        EXPECT_EQ(cut.basisColumn, 2);
        EXPECT_EQ(cut.rowB, "7/4");
        EXPECT_EQ(cut.fraction, "3/4");
        EXPECT_EQ(cut.text, "3/4X3 + 1/4X4 >= 3/4");
        EXPECT_EQ(cut.userText, "x2 <= 1");
        EXPECT_EQ(cut.slackColumn, 5);
        ASSERT_EQ(run.cutting.tableaux.size(), 3u);
        // The tableau with the cut's row, then the one after the dual simplex step.
        EXPECT_EQ(tableauCells(run.cutting.tableaux[1]).rows()[2], (std::vector<std::string>{"0", "5", "-3/4", "0", "0", "-3/4", "-1/4", "1"}));
        EXPECT_EQ(run.cutting.tableaux[1].pivot, "3,3");
        // The costs row after the pivot. Dividing the cut's row by -3/4 gives 1, 1/3 and -4/3
        // under x3, x4 and x5; adding 1/2 of it to the old costs -1/2, -1/2 and 0 leaves 0, -1/3
        // and -2/3.
        EXPECT_EQ(tableauCells(run.cutting.tableaux[2]).rows()[3], (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "-1/3", "-2/3"}));
        EXPECT_EQ(run.outcome, Outcome::Optimal);
        EXPECT_EQ(run.z, "2");
        EXPECT_EQ(run.values, (std::vector<std::string>{"1", "1"}));
    }
}

TEST(Gomory, SmallCases) {
    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        std::string z;
        std::size_t cuts;
    };
    // Hand checks: 2x1 + 2x2 is even at every integer point and so cannot be 1, yet the relaxation
    // is feasible, and it takes a cut to show there is no solution. With the single row 2x1 + 3x2
    // <= 7 the relaxation stops at x1 = 7/2, z = 21/2; the cut amounts to x1 + x2 <= 3 and leads
    // to (3, 0), z = 9.
    const Case cases[] = {
        {"two cuts", lines({"max z = 3x1 - x2", "when", "3x1 - 2x2 <= 3", "5x1 + 4x2 >= 10", "2x1 + x2 <= 5", "int", "x1", "x2"}),
         Outcome::Optimal, "1", 2},
        {"relaxation already integer", lines({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12", "int", "x1", "x2"}),
         Outcome::Optimal, "14", 0},
        {"no integer point", lines({"max z = x1 + x2", "when", "2x1 + 2x2 = 1", "x1 <= 5", "int", "x1", "x2"}), Outcome::Infeasible,
         "", 1},
        {"unbounded relaxation", lines({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 <= 3", "int", "x1", "x2"}), Outcome::Unbounded,
         "", 0},
        {"one constraint line", lines({"max z = 3x1 + 2x2", "when", "2x1 + 3x2 <= 7", "int", "x1", "x2"}), Outcome::Optimal, "9", 1},
        {"bin variables", lines({"max z = 3x1 - 2x2 + 5x3", "when", "x1 + 2x2 - x3 <= 2", "x1 + 4x2 + x3 <= 4", "x1 + x2 <= 3",
                                 "4x2 + x3 <= 6", "bin", "x1", "x2", "x3"}),
         Outcome::Optimal, "8", 0},
    };
    for (const Case& c : cases) {
        const IntegerRun run = gomoryCuts(modelOf(c.text), GomoryOptions{});
        EXPECT_EQ(run.outcome, c.outcome) << c.name;
        EXPECT_EQ(run.z, c.z) << c.name;
        EXPECT_EQ(run.cuts.size(), c.cuts) << c.name;
    }
}

TEST(Gomory, RefusesMixedModelsAndFractionalData) {
    const std::string mixed = lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3", "int", "x1"});
    const std::string fractional = lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "0.5x1 <= 3", "int", "x1", "x2"});
    const std::string rightSide = lines({"max z = x1 + x2", "when", "x1 + x2 <= 4.5", "x1 <= 3", "int", "x1", "x2"});
    EXPECT_EQ(gomoryRefusal(modelOf(mixed)), "变量x2不是整数变量：割平面法只用于纯整数规划，而且约束的系数和右边都要是整数，可以改用分支定界法。");
    // Position 0 means the refusal begins with these words; the rest of the sentence is left open.
    EXPECT_EQ(gomoryRefusal(modelOf(fractional)).find("第2个约束的系数或右边不是整数"), 0u);
    EXPECT_NE(gomoryRefusal(modelOf(rightSide)), "");
    // Fractional costs are no obstacle: the cuts only need whole rows.
    EXPECT_EQ(gomoryRefusal(modelOf(lines({"max z = 0.5x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3", "int", "x1", "x2"}))), "");
    // gomoryCuts must refuse by itself, without a prior call of gomoryRefusal, and give the reason
    // in its summary.
    const IntegerRun run = gomoryCuts(modelOf(mixed), GomoryOptions{});
    EXPECT_TRUE(run.cuts.empty());
    EXPECT_NE(run.summary.find("割平面法只用于纯整数规划"), std::string::npos);
}

TEST(Gomory, RandomModelsAgreeWithEveryPointOfABox) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> coefficient(-4, 6);
    std::uniform_int_distribution<int> size(2, 3);
    int optimal = 0;
    for (int trial = 0; trial < 120; ++trial) {
        const int n = size(random);
        const int m = size(random);
        std::vector<std::vector<int>> a(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(n)));
        std::vector<int> b(static_cast<std::size_t>(m));
        std::vector<int> c(static_cast<std::size_t>(n));
        const auto term = [](int v, int j) {
            return (v < 0 ? " - " : " + ") + std::to_string(v < 0 ? -v : v) + "x" + std::to_string(j + 1);
        };
        std::string text = "max z =";
        // The assignment inside the call stores the same number that is written to the text, so
        // the arrays and the model cannot drift apart. Zero terms are written too, which keeps
        // every variable in the objective.
        for (int j = 0; j < n; ++j) text += term(c[static_cast<std::size_t>(j)] = coefficient(random), j);
        text += "\r\nwhen\r\n";
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < n; ++j) text += term(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = coefficient(random), j);
            // Right sides run from -1 to 9. Only a -1 excludes the origin, so only such models can
            // be infeasible or have a negative optimum.
            b[static_cast<std::size_t>(i)] = coefficient(random) + 3;
            text += " <= " + std::to_string(b[static_cast<std::size_t>(i)]) + "\r\n";
        }
        // These rows hold the model to the box 0..3 that the loop below enumerates; without them
        // the method could find a better point outside it.
        for (int j = 0; j < n; ++j) text += "x" + std::to_string(j + 1) + " <= 3\r\n";
        text += "int\r\n";
        for (int j = 0; j < n; ++j) text += "x" + std::to_string(j + 1) + "\r\n";

        std::optional<long> best;
        const int points = n == 2 ? 16 : 64;
        for (int code = 0; code < points; ++code) {
            std::vector<int> x(static_cast<std::size_t>(n));
            // The base 4 digits of code are the point, x1 being the lowest: code 27 with n = 3
            // gives (3, 2, 1).
            for (int j = 0, rest = code; j < n; ++j, rest /= 4) x[static_cast<std::size_t>(j)] = rest % 4;
            bool fits = true;
            for (int i = 0; i < m && fits; ++i) {
                long lhs = 0;
                for (int j = 0; j < n; ++j) lhs += a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
                fits = lhs <= b[static_cast<std::size_t>(i)];
            }
            if (!fits) continue;
            long z = 0;
            for (int j = 0; j < n; ++j) z += c[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
            if (!best || z > *best) best = z;
        }
        const IntegerRun run = gomoryCuts(modelOf(text), GomoryOptions{});
        if (run.outcome == Outcome::Limit) continue;  // the cut limit: no verdict either way
        if (!best) {
            EXPECT_EQ(run.outcome, Outcome::Infeasible) << text;
            continue;
        }
        ASSERT_EQ(run.outcome, Outcome::Optimal) << text;
        EXPECT_EQ(run.z, std::to_string(*best)) << text;
        ++optimal;
    }
    // Models that hit the cut limit are skipped, so this floor keeps the test from passing with
    // hardly any optimum compared.
    EXPECT_GT(optimal, 50);
}
