// Which numbers of a model text a variant draws anew, and how they are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/data_numbers.h"

namespace {

using orv::exercises::DataNumbers;

// The order of the list is kept, because the tests compare whole lists and address drawn numbers
// by their position in it.
std::vector<std::string> textsOf(const DataNumbers& numbers) {
    std::vector<std::string> texts;
    for (const auto& number : numbers.numbers) texts.push_back(number.text);
    return texts;
}

// One model text and the numbers expected from it in reading order; `what` is printed when the
// comparison fails.
struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> numbers;
};

TEST(DataNumbers, LinearLanguageTakesCoefficientsAndRightSidesOnly) {
    // Written digits count, not meanings: the first case gives 3, 2, 18, because the unwritten 1
    // of x2 has no place in the text and the 12 of x12 belongs to a name. Numbers come back
    // spelled as typed, so 0.5 and 4.5 are compared as strings.
    const Case cases[] = {
        {"implicit coefficients and indices stay", "max z = 3x1 + x2\r\nwhen\r\nx1 + 2x12 <= 18\r\n", {"3", "2", "18"}},
        {"a zero and an exponent stay", "max z = 0x1 + 2E1x2\r\nwhen\r\n0.5x1 - x2 >= 4.5\r\n", {"0.5", "4.5"}},
        {"sign lines and sections stay", "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nbut\r\nx3<=0\r\nint\r\nx1\r\n", {"2", "3", "4"}},
        {"when is no data", "max z = 5x1\r\n when \r\nx1 <= 7\r\n", {"5", "7"}},
    };
    for (const Case& c : cases) EXPECT_EQ(textsOf(orv::exercises::linearLanguageNumbers(c.text, false)), c.numbers) << c.what;
}

TEST(DataNumbers, GoalModelsKeepPrioritiesWeightsAndDeviations) {
    const std::string text =
        "min z = P1d1+ + P2(2d2- + d2+)\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n3x1 + 2d2- - d2+ = 10\r\n";
    // With true the text is read as a goal model: the 2 of 2d2- stays in the objective and in the
    // last line, and so does the right side 0. That leaves 2 and 11, then 3 and 10.
    EXPECT_EQ(textsOf(orv::exercises::linearLanguageNumbers(text, true)), (std::vector<std::string>{"2", "11", "3", "10"}));
}

TEST(DataNumbers, TablesTakeEveryNumberButMAndSumSuppliesAgainstDemands) {
    // With false no sums are set up. The 0 in "10, 0 M" is left out just as M is, and the comma
    // merely separates.
    const DataNumbers assignment = orv::exercises::tableNumbers("max\r\n12 M 9\r\n10, 0 M\r\n", false);
    EXPECT_EQ(textsOf(assignment), (std::vector<std::string>{"12", "9", "10"}));
    EXPECT_FALSE(assignment.sums);
    const DataNumbers table = orv::exercises::tableNumbers("min\r\n3 11 | 7\r\n1 0 | 4\r\n5 6\r\n", true);
    EXPECT_EQ(textsOf(table), (std::vector<std::string>{"3", "11", "7", "1", "4", "5", "6"}));
    ASSERT_TRUE(table.sums);
    // These are positions among the taken numbers, not cells. The skipped 0 uses up no position,
    // so in 3 11 7 1 4 5 6 the supplies 7 and 4 stand at 2 and 4, the demands 5 and 6 at 5 and 6.
    EXPECT_EQ(table.sums->left, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(table.sums->right, (std::vector<std::size_t>{5, 6}));
}

TEST(DataNumbers, ProjectsTakeDurationsAndKeepEstimatesInOrder) {
    // The 20 after cpm and the nodes in "1 -> 2" stay, and a dummy brings no number. Both ways of
    // writing an activity are mixed in one text.
    const DataNumbers cpm = orv::exercises::projectNumbers("cpm 20\r\nA 3 -\r\nB 12 A\r\n1 -> 2 C 5\r\n2 -> 3 dummy\r\n");
    EXPECT_EQ(textsOf(cpm), (std::vector<std::string>{"3", "12", "5"}));
    const DataNumbers pert = orv::exercises::projectNumbers("pert 26\r\nA 2 4 16 -\r\n");
    ASSERT_EQ(pert.ascending.size(), 1u);
    orv::exercises::NumberDraw draw(7);
    for (int n = 0; n < 200; ++n) {
        const auto drawn = orv::exercises::drawNumbers(pert, draw);
        // A draw may come back empty, so it is tested before its numbers are read.
        if (!drawn) continue;
        EXPECT_LE(std::stoi((*drawn)[0]), std::stoi((*drawn)[1]));
        EXPECT_LE(std::stoi((*drawn)[1]), std::stoi((*drawn)[2]));
        // The 16 has two digits, so its replacement needs two as well, besides keeping the order
        // checked above.
        EXPECT_GE(std::stoi((*drawn)[2]), 10);
    }
}

TEST(DataNumbers, DynamicProgrammingKeepsStatesAndDecisions) {
    // The place on the line decides: "3 4 3" of the knapsack gives its middle number, "4 5" its
    // second. Zeros stay here too, as in "B1 -> C 0" and at the head of the return rows.
    const Case cases[] = {
        {"a route's lengths, with or without blanks round the arrow", "route max\r\nA -> B1 5\r\nA->B2 3\r\nB1 -> C 0\r\n", {"5", "3"}},
        {"an allocation's returns, not its units", "allocate 3 min\r\n1: 0 4 6 7\r\n2:0, 2 5 9\r\n", {"4", "6", "7", "2", "5", "9"}},
        {"a knapsack's values, not its weights or counts", "knapsack 10\r\n3 4 3\r\n4 5\r\n", {"4", "5"}},
        {"a plan's costs, one or one a period, not its demands, capacity or stocks",
         "production\r\ndemand 2 3\r\ncapacity 6\r\nsetup 3 4\r\nunit 1\r\nholding 0.5\r\nstart 1\r\nend 0\r\n",
         {"3", "4", "1", "0.5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(textsOf(orv::exercises::dpNumbers(c.text)), c.numbers) << c.what;
    // An activity's returns rise with its units, as a return table is typed; a variant keeps that.
    const DataNumbers allocation = orv::exercises::dpNumbers("allocate 3\r\n1: 0 4 6 7\r\n2: 0 2 5 9\r\n");
    EXPECT_EQ(allocation.ascending.size(), 2u);
}

TEST(DataNumbers, NetworksTakeLengthsAndKeepPlacesFlowsAndNegativeLengths) {
    // The first word of the text settles how an arc is read: "vs -> vt 8 3" gives 8 under maxflow,
    // but 8 and 3 under mincost.
    const Case cases[] = {
        {"edges and arcs, with or without blanks round the mark", "shortest v1 v3\r\nv1 - v2 12\r\nv2->v3 4\r\nat v1 0 1\r\n", {"12", "4"}},
        {"a negative length and a zero stay", "allpairs\r\nv1 -> v2 -2\r\nv2 -> v1 0\r\nv2 -> v3 5\r\n", {"5"}},
        {"a maximum flow's initial flow stays", "maxflow vs vt\r\nvs -> vt 8 3\r\n", {"8"}},
        {"a minimum-cost flow's cost is drawn, its value is not", "mincost vs vt 10\r\nvs -> vt 8 3\r\n", {"8", "3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(textsOf(orv::exercises::networkNumbers(c.text)), c.numbers) << c.what;
}

TEST(DataNumbers, DrawsKeepMagnitudeDecimalsAndZero) {
    orv::exercises::NumberDraw draw(42);
    for (int n = 0; n < 500; ++n) {
        const int one = std::stoi(orv::exercises::drawnLike("7", draw));
        EXPECT_TRUE(one >= 1 && one <= 9) << one;
        const int two = std::stoi(orv::exercises::drawnLike("56", draw));
        EXPECT_TRUE(two >= 10 && two <= 99) << two;
        const std::string tenth = orv::exercises::drawnLike("3.5", draw);
        // A fatal check, since tenth[1] is read next; three characters mean one digit, the point
        // and one decimal.
        ASSERT_EQ(tenth.size(), 3u) << tenth;
        EXPECT_EQ(tenth[1], '.');
        EXPECT_EQ(orv::exercises::drawnLike("0.5", draw).substr(0, 2), "0.");
    }
    EXPECT_EQ(orv::exercises::drawnLike("0", draw), "0");
}

TEST(DataNumbers, ABalancedTableStaysBalancedAndAnUnbalancedOneShortOnItsSide) {
    // 70 + 40 against 50 + 60 is 110 to 110, order 0; against 30 + 60 the supply leads 110 to 90,
    // order 1.
    for (const auto& [text, order] : {std::pair{"min\r\n3 11 | 70\r\n1 9 | 40\r\n50 60\r\n", 0},
                                      std::pair{"min\r\n3 11 | 70\r\n1 9 | 40\r\n30 60\r\n", 1}}) {
        const DataNumbers numbers = orv::exercises::tableNumbers(text, true);
        orv::exercises::NumberDraw draw(3);
        int made = 0;
        for (int n = 0; n < 300; ++n) {
            const auto drawn = orv::exercises::drawNumbers(numbers, draw);
            if (!drawn) continue;
            ++made;
            // The numbers are taken as 3 11 70 1 9 40 50 60, which puts the supplies at 2 and 5
            // and the demands at 6 and 7.
            const int supply = std::stoi((*drawn)[2]) + std::stoi((*drawn)[5]);
            const int demand = std::stoi((*drawn)[6]) + std::stoi((*drawn)[7]);
            EXPECT_EQ(supply > demand ? 1 : supply < demand ? -1 : 0, order) << text;
            for (const std::size_t i : {2, 5, 6, 7}) EXPECT_EQ((*drawn)[i].size(), 2u);
        }
        // Empty draws are skipped above, so without this count the loop could pass having checked
        // nothing.
        EXPECT_GT(made, 30) << text;
    }
}

TEST(DataNumbers, ADrawnOneBeforeAVariableIsWrittenAsTheLanguageWritesIt) {
    const std::string text = "max z = 3x1 + 2x2\r\nwhen\r\nx1 <= 4\r\n";
    const DataNumbers numbers = orv::exercises::linearLanguageNumbers(text, false);
    // The replacements go in by position: 3 becomes an unwritten 1 before x1, 2 becomes 5, and the
    // right side 4 becomes a written 1.
    EXPECT_EQ(orv::exercises::textWith(text, numbers, {"1", "5", "1"}), "max z = x1 + 5x2\r\nwhen\r\nx1 <= 1\r\n");
}

TEST(DataNumbers, TheSameSeedDrawsTheSameNumbers) {
    orv::exercises::NumberDraw a(99);
    orv::exercises::NumberDraw b(99);
    orv::exercises::NumberDraw c(100);
    std::vector<long long> first, second, other;
    for (int n = 0; n < 20; ++n) {
        // Taking turns between the generators also shows that they share no state.
        first.push_back(a.between(1, 1000));
        second.push_back(b.between(1, 1000));
        other.push_back(c.between(1, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST(DataNumbers, TheDrawIsTheSameOnEveryBuild) {
    // Fixed by the engine and the bounded draw's own arithmetic, not by a library's distribution:
    // the wasm build, whose library is another, runs this test too.
    orv::exercises::NumberDraw draw(1);
    std::vector<long long> values;
    for (int n = 0; n < 6; ++n) values.push_back(draw.between(1, 1000));
    EXPECT_EQ(values, (std::vector<long long>{529, 463, 931, 247, 385, 410}));
}

}  // namespace
