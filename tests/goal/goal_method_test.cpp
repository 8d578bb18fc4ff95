/*
 * Checks the goal programming solver from model text to finished run: the text is parsed, solved
 * by a simplex method that ranks priorities strictly, and the resulting tableaux, values,
 * deviations and summary are compared. One example is pinned tableau by tableau, and small models
 * cover the separate outcomes. Random models are then solved a second way, as one linear program
 * per priority, written out as text for the exact two-phase solver. Numbers are exact fractions
 * throughout, so results are compared for equality and without a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "goal/goal_method.h"

namespace orv::goal {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Ends every piece with a line break, the last one included, so callers list bare lines.
std::string lines(std::initializer_list<const char*> pieces) {
    std::string text;
    for (const char* p : pieces) text += std::string(p) + "\r\n";
    return text;
}

// A parse fault is reported as a failure and an empty run is returned, so the missing model is not
// dereferenced and the calling test goes on. The fault's message is read only when the check
// fails, that is, when there is a fault.
GoalRun solved(const std::string& text, const GoalOptions& options = {}) {
    const auto parse = parseGoalModel(text);
    EXPECT_FALSE(parse.fault) << parse.fault->message;
    return parse.model ? solveGoal(*parse.model, options) : GoalRun{};
}

const std::string kExample = lines({"min z = P1d1+ + P2(d2- + d2+) + P3d3-", "when", "2x1 + x2 <= 11",
                                    "x1 - x2 + d1- - d1+ = 0", "x1 + 2x2 + d2- - d2+ = 10",
                                    "8x1 + 10x2 + d3- - d3+ = 56"});

// The example worked by hand: x2 enters on the P2 row, then x1 on the P3 row, and the third
// tableau meets every goal, with d3+ showing the segment of satisfying points.
TEST(GoalMethod, ExampleTableauByTableau) {
    const GoalRun run = solved(kExample);
    EXPECT_EQ(run.columnNames, (std::vector<std::string>{"x1", "x2", "s1", "d1-", "d1+", "d2-", "d2+", "d3-", "d3+"}));
    // Costs are priority names, not numbers. d1- and d3+ do not occur in the objective, so they
    // cost 0 like x1, x2 and the slack.
    EXPECT_EQ(run.columnCosts, (std::vector<std::string>{"0", "0", "0", "0", "P1", "P2", "P2", "P3", "0"}));
    EXPECT_EQ(run.levelNames, (std::vector<std::string>{"P1", "P2", "P3"}));
    // What one tableau must show. A row of cells holds the basic variable's cost, its 1-based
    // column, the right side and then the nine columns; checks and levelValues have one entry per
    // priority. The pivot is written column first, then row, and level is a 0-based index into the
    // priorities, -1 when none is left to improve.
    struct Page {
        Rows cells;
        Rows checks;
        std::vector<std::string> levelValues;
        std::string pivot;
        int level;
        std::vector<std::string> theta;
    };
    // In the first tableau P1 has no negative check number, so P2 is worked on: x2 has -2 against
    // -1 for x1, and the ratios 11, 5 and 28/5 choose row 3, hence "2,3". In the second, d2+ shows
    // -5 on P3 but 1 on P2, so entering it would spoil a higher priority; x1, with 0, 0, -3,
    // enters instead.
    const Page pages[] = {
        {{{"0", "3", "11", "2", "1", "1", "0", "0", "0", "0", "0", "0"},
          {"0", "4", "0", "1", "-1", "0", "1", "-1", "0", "0", "0", "0"},
          {"P2", "6", "10", "1", "2", "0", "0", "0", "1", "-1", "0", "0"},
          {"P3", "8", "56", "8", "10", "0", "0", "0", "0", "0", "1", "-1"}},
         {{"0", "0", "0", "0", "1", "0", "0", "0", "0"},
          {"-1", "-2", "0", "0", "0", "0", "2", "0", "0"},
          {"-8", "-10", "0", "0", "0", "0", "0", "0", "1"}},
         {"0", "10", "56"},
         "2,3",
         1,
         {"11", "—", "5", "28/5"}},
        {{{"0", "3", "6", "3/2", "0", "1", "0", "0", "-1/2", "1/2", "0", "0"},
          {"0", "4", "5", "3/2", "0", "0", "1", "-1", "1/2", "-1/2", "0", "0"},
          {"0", "2", "5", "1/2", "1", "0", "0", "0", "1/2", "-1/2", "0", "0"},
          {"P3", "8", "6", "3", "0", "0", "0", "0", "-5", "5", "1", "-1"}},
         {{"0", "0", "0", "0", "1", "0", "0", "0", "0"},
          {"0", "0", "0", "0", "0", "1", "1", "0", "0"},
          {"-3", "0", "0", "0", "0", "5", "-5", "0", "1"}},
         {"0", "0", "6"},
         "1,4",
         2,
         {"4", "10/3", "10", "2"}},
        {{{"0", "3", "3", "0", "0", "1", "0", "0", "2", "-2", "-1/2", "1/2"},
          {"0", "4", "2", "0", "0", "0", "1", "-1", "3", "-3", "-1/2", "1/2"},
          {"0", "2", "4", "0", "1", "0", "0", "0", "4/3", "-4/3", "-1/6", "1/6"},
          {"0", "1", "2", "1", "0", "0", "0", "0", "-5/3", "5/3", "1/3", "-1/3"}},
         {{"0", "0", "0", "0", "1", "0", "0", "0", "0"},
          {"0", "0", "0", "0", "0", "1", "1", "0", "0"},
          {"0", "0", "0", "0", "0", "0", "0", "1", "0"}},
         {"0", "0", "0"},
         "",
         -1,
         {"6", "4", "24", "—"}},  // the ratio test of d3+, the other satisfying solutions' column
    };
    // Fatal, because the loop indexes run.tableaux by the number of expected pages.
    ASSERT_EQ(run.tableaux.size(), std::size(pages));
    for (std::size_t p = 0; p < std::size(pages); ++p) {
        const GoalTableau& t = run.tableaux[p];
        EXPECT_EQ(tableauCells(t.table).rows(), pages[p].cells) << "tableau " << p;
        EXPECT_EQ(t.checks, pages[p].checks) << "tableau " << p;
        EXPECT_EQ(t.levelValues, pages[p].levelValues) << "tableau " << p;
        EXPECT_EQ(t.table.pivot, pages[p].pivot) << "tableau " << p;
        EXPECT_EQ(t.level, pages[p].level) << "tableau " << p;
        EXPECT_EQ(t.table.theta, pages[p].theta) << "tableau " << p;
    }
    EXPECT_EQ(run.pivots, 2);
    EXPECT_EQ(run.outcome, Outcome::Multiple);
    // Columns are counted from 1 in the run and from 0 in the vector of names.
    EXPECT_EQ(run.columnNames[static_cast<std::size_t>(run.outcomeColumn - 1)], "d3+");
    EXPECT_EQ(run.values, (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(run.achievement, (std::vector<std::string>{"0", "0", "0"}));
    // At x1 = 2, x2 = 4 the first goal line reads 2 - 4 + d1- = 0, so d1- is 2. P1 penalises d1+
    // alone, which is why its achievement is still 0.
    EXPECT_EQ(run.deviations.front(), (std::pair<std::string, std::string>{"d1-", "2"}));
    EXPECT_EQ(run.summary,
              "问题性质：目标规划\r\n变量个数：2\r\n目标约束个数：3\r\n硬约束个数：1\r\n优先级个数：3\r\n迭代次数： 2\r\n"
              "变量值：  2,4,\r\n偏差变量：d1-=2,d1+=0,d2-=0,d2+=0,d3-=0,d3+=0,\r\n"
              "各优先级达成值：P1：0，P2：0，P3：0\r\n达成的目标：第1个目标、第2个目标、第3个目标\r\n未达成的目标：无\r\n"
              "解的情况：无穷多最优解（非基变量d3+的各级检验数全为0，它进基可以得到达成情况相同的另一个满意解）\r\n");
}

// The summary a person reads names each value and deviation, with the decimal of a fraction;
// a run without a satisfactory solution keeps the summary tools read.
TEST(GoalMethod, ReadableSummaryNamesEachValue) {
    const GoalRun example = solved(kExample);
    EXPECT_EQ(readableGoalSummary(example),
              "问题性质：目标规划\r\n变量个数：2\r\n目标约束个数：3\r\n硬约束个数：1\r\n优先级个数：3\r\n迭代次数： 2\r\n"
              "变量值：  x1 = 2，x2 = 4\r\n偏差变量：d1- = 2，d1+ = 0，d2- = 0，d2+ = 0，d3- = 0，d3+ = 0\r\n"
              "各优先级达成值：P1：0，P2：0，P3：0\r\n达成的目标：第1个目标、第2个目标、第3个目标\r\n未达成的目标：无\r\n"
              "解的情况：无穷多最优解（非基变量d3+的各级检验数全为0，它进基可以得到达成情况相同的另一个满意解）\r\n");
    // 2x1 <= 7 stops x1 at 7/2, and the goal of 5 is missed by 3/2, so a value and a deviation
    // both need a decimal beside the fraction.
    const GoalRun fraction = solved(lines({"min z = P1d1-", "when", "2x1 <= 7", "x1 + d1- - d1+ = 5"}));
    const std::string readable = readableGoalSummary(fraction);
    EXPECT_NE(readable.find("变量值：  x1 = 7/2 ≈ 3.5\r\n"), std::string::npos) << readable;
    EXPECT_NE(readable.find("偏差变量：d1- = 3/2 ≈ 1.5，d1+ = 0\r\n"), std::string::npos) << readable;
    const GoalRun infeasible = solved(lines({"min z = P1d1+", "when", "x1 + x2 >= 10", "x1 + x2 <= 5", "x1 + d1- - d1+ = 3"}));
    EXPECT_EQ(readableGoalSummary(infeasible), infeasible.summary);
}

TEST(GoalMethod, SmallCases) {
    // An empty `values` skips that comparison, for cases where several points are right or none
    // exists. An empty `achievement` is still compared: an infeasible run must report no
    // achievement.
    struct Case {
        const char* what;
        std::string text;
        Outcome outcome;
        std::vector<std::string> achievement;
        std::vector<std::string> values;  // empty: not checked
    };
    // Weights matter within one priority: x1 + x2 <= 10 leaves two goals of 8 short by 6 together,
    // and the shortage goes to d1- at weight 2 rather than d2- at 3, giving (2, 8) and 12. Between
    // priorities they don't: P1 takes x1 to 10 and P2 pays 10 - 4 = 6.
    const Case cases[] = {
        {"all goals met", lines({"min z = P1d1- + P2d2+", "when", "x1 + x2 + d1- - d1+ = 4", "x1 + d2- - d2+ = 6"}),
         Outcome::Multiple, {"0", "0"}, {}},
        {"conflicting goals: P1 wins, P2 pays",
         lines({"min z = P1d1- + P2d2+", "when", "x1 + d1- - d1+ = 10", "x1 + d2- - d2+ = 4"}), Outcome::Optimal,
         {"0", "6"}, {"10"}},
        {"weighted terms within one priority",
         lines({"min z = P1(2d1- + 3d2-)", "when", "x1 + x2 <= 10", "x1 + d1- - d1+ = 8", "x2 + d2- - d2+ = 8"}),
         Outcome::Optimal, {"12"}, {"2", "8"}},
        {"hard lines in conflict",
         lines({"min z = P1d1+", "when", "x1 + x2 >= 10", "x1 + x2 <= 5", "x1 + d1- - d1+ = 3"}), Outcome::Infeasible,
         {}, {}},
        {"only d+ penalised, pushed up by a hard line",
         lines({"min z = P1d1+", "when", "x1 >= 7", "x1 + d1- - d1+ = 5"}), Outcome::Optimal, {"2"}, {"7"}},
        {"negative right sides and a variable at most zero",
         lines({"min z = P1d1- + P2d2+", "when", "x1 + d1- - d1+ = -3", "x1 + d2- - d2+ = -5", "but", "x1 <= 0"}),
         Outcome::Optimal, {"0", "2"}, {"-3"}},
        {"a fractional achievement",
         lines({"min z = P1d1- + P2(0.5d2-)", "when", "3x1 + 2x2 <= 7", "x1 + d1- - d1+ = 1", "x2 + d2- - d2+ = 3"}),
         Outcome::Optimal, {"0", "1/2"}, {"1", "2"}},
        {"a free variable", lines({"min z = P1(d1- + d1+)", "when", "x1 + d1- - d1+ = -4", "but", "x1"}),
         Outcome::Optimal, {"0"}, {"-4"}},
    };
    for (const Case& c : cases) {
        const GoalRun run = solved(c.text);
        EXPECT_EQ(run.outcome, c.outcome) << c.what << "\n" << run.summary;
        EXPECT_EQ(run.achievement, c.achievement) << c.what;
        if (!c.values.empty()) {
            EXPECT_EQ(run.values, c.values) << c.what;
        }
    }
}

// Another satisfying solution exists exactly when the face of the last level's achievement holds
// another x: the run's last tableau alone decides neither a degenerate zero column nor a deviation
// that only grows with its partner, whatever rule chose the pivots.
TEST(GoalMethod, TheFaceOfTheAchievementDecidesUniqueness) {
    // P1 forces x1 + 7x3 = 0, so x1 and x3 are 0. x2 may still grow, as 4x2 is taken up by d1+,
    // which costs nothing. With both right sides 0 the tableau is degenerate, which hides this
    // freedom from a plain look at the ratios.
    const std::string anything =
        lines({"min z = 2P2d1- + P1(d2+ + 3d2-)", "when", "7x1 + 4x2 + d1- - d1+ = 0", "x1 + 7x3 + d2- - d2+ = 0"});
    // The first two goals fix the point at (6, 4). In the third, 14 + d3- - d3+ = 30 lets d3- and
    // d3+ grow together at no cost, but x does not move, so the solution counts as unique.
    const std::string unpenalised = lines({"min z = P1(d1- + d1+) + P2(d2- + d2+)", "when", "x1 + x2 + d1- - d1+ = 10",
                                           "x1 - x2 + d2- - d2+ = 2", "x1 + 2x2 + d3- - d3+ = 30"});
    // Both pivot rules have to reach the same verdict, though they may end in different tableaux.
    for (const bool bland : {false, true}) {
        const GoalRun many = solved(anything, {.bland = bland});
        EXPECT_EQ(many.outcome, Outcome::Multiple) << bland << many.summary;
        // Another point of the same achievement: x2 = 1/4 makes d1+ equal to 1 and leaves both
        // penalised levels at 0.
        EXPECT_EQ(many.otherValues, (std::vector<std::string>{"0", "1/4", "0"})) << bland;
        const GoalRun one = solved(unpenalised, {.bland = bland});
        EXPECT_EQ(one.outcome, Outcome::Optimal) << bland << one.summary;
        EXPECT_EQ(one.values, (std::vector<std::string>{"6", "4"}));
        // The column is 1-based, so it must be positive before 1 is taken off to index the names.
        ASSERT_GT(one.idleZeroColumn, 0);
        EXPECT_EQ(one.columnNames[static_cast<std::size_t>(one.idleZeroColumn - 1)], "d3+");
        EXPECT_TRUE(one.otherValues.empty());
    }
}

// The hard lines' artificials stand on a level of their own above P1.
TEST(GoalMethod, HardLinesThatNeedArtificialsGetTheTopLevel) {
    // The equality x1 + x2 = 6 has no slack to start the basis with, so it receives a1. The goal
    // line needs none, as its d1- can serve.
    const GoalRun run = solved(lines({"min z = P1d1+", "when", "x1 + x2 = 6", "x1 + d1- - d1+ = 2"}));
    EXPECT_EQ(run.levelNames, (std::vector<std::string>{"P0", "P1"}));
    EXPECT_EQ(run.columnNames, (std::vector<std::string>{"x1", "x2", "d1-", "d1+", "a1"}));
    EXPECT_EQ(run.columnCosts.back(), "P0");
    // Index 0 is P0 here, so the artificial is driven out before P1 is looked at.
    EXPECT_EQ(run.tableaux.front().level, 0);
    // The added level is not part of the achievement, which still has one entry per priority of
    // the model.
    EXPECT_EQ(run.achievement, (std::vector<std::string>{"0"}));
    ASSERT_EQ(run.goals.size(), 1u);
    EXPECT_TRUE(run.goals[0].met);
}

// The same achievement by a sequence of linear programs, one per priority, each keeping the
// levels above at what they reached; solved by the exact two-phase method.
class Sequential {
public:
    // Collects the goal numbers in the order of their lines; that order fixes the columns of the
    // deviations for the other methods.
    explicit Sequential(const GoalModel& model) : model_(model) {
        for (const auto& row : model.rows) {
            if (row.goal > 0) goals_.push_back(row.goal);
        }
    }

    // The best value of level `level` (1-based) with the levels above held at `above`; nullopt
    // when the hard lines leave no point.
    std::optional<Rational> solve(int level, const std::vector<Rational>& above) const {
        const int n = model_.variables;
        const int columns = n + 2 * static_cast<int>(goals_.size());
        std::string text = "min z = " + linear(weightsAt(level), columns) + "\r\nwhen\r\n";
        for (const auto& row : model_.rows) {
            std::vector<Rational> c(static_cast<std::size_t>(columns), Rational(0));
            for (int k = 0; k < n; ++k) c[static_cast<std::size_t>(k)] = row.x[static_cast<std::size_t>(k)];
            // A goal line gains + d- and - d+ and is then an ordinary constraint; a hard line
            // keeps 0 in the deviation columns.
            if (row.goal > 0) {
                c[static_cast<std::size_t>(columnOf({row.goal, '-'}))] = 1;
                c[static_cast<std::size_t>(columnOf({row.goal, '+'}))] = -1;
            }
            text += linear(c, columns) + " " + row.relation + " " + exact::fractionText(row.rhs) + "\r\n";
        }
        // An upper limit is enough to hold a level, because its value is already the minimum. With
        // a = 3/2, for instance, the weights are doubled and the line ends in <= 3.
        for (int l = 1; l < level; ++l) {
            // Integer weights: the level's fixed value a = p/q is kept as q·(sum) <= p.
            const Rational& a = above[static_cast<std::size_t>(l - 1)];
            std::vector<Rational> c = weightsAt(l);
            for (auto& v : c) v *= a.get_den();
            text += linear(c, columns) + " <= " + exact::fractionText(Rational(a.get_num())) + "\r\n";
        }
        text += "0x1 <= 0\r\n";  // the linear language wants two constraint lines at least
        // Sign lines are written for the model's own variables; the deviations get none and so
        // stay non-negative. The "but" section is left out when it would be empty.
        std::string signs;
        for (int k = 0; k < n; ++k) {
            const Sign s = model_.signs[static_cast<std::size_t>(k)];
            if (s == Sign::Free) signs += "x" + std::to_string(k + 1) + "\r\n";
            if (s == Sign::AtMostZero) signs += "x" + std::to_string(k + 1) + " <= 0\r\n";
        }
        if (!signs.empty()) text += "but\r\n" + signs;
        SilentMessageSink sink;
        const auto result = exact::solveExact(text, sink, {});
        EXPECT_FALSE(result.rejected) << text;
        if (result.record.outcome == Outcome::Infeasible) return std::nullopt;
        EXPECT_TRUE(result.record.outcome == Outcome::Optimal || result.record.outcome == Outcome::Multiple) << text;
        // An unreadable value turns into -1. The weights of the random models are positive, so no
        // achievement can match it, and the comparison fails instead of passing by chance.
        return exact::fractionOf(result.record.z).value_or(Rational(-1));
    }

private:
    // Gives a 0-based column: with two variables and goals 1, 2, 3, d2+ is 2 + 2·1 + 1 = 5, which
    // the text writes as x6. Callers use the result as an index at once, so the deviation's goal
    // must have a line in the model.
    int columnOf(const Deviation& d) const {
        for (std::size_t g = 0; g < goals_.size(); ++g) {
            if (goals_[g] == d.goal) return model_.variables + 2 * static_cast<int>(g) + (d.side == '+' ? 1 : 0);
        }
        return -1;
    }
    // Weights are added up, so a deviation named twice within one level counts with the sum.
    std::vector<Rational> weightsAt(int level) const {
        std::vector<Rational> c(static_cast<std::size_t>(model_.variables + 2 * static_cast<int>(goals_.size())), Rational(0));
        for (const auto& t : model_.terms) {
            if (t.level == level) c[static_cast<std::size_t>(columnOf(t.deviation))] += t.weight;
        }
        return c;
    }
    // The first term carries its own sign; later ones put the sign into the joining operator and
    // write the absolute value. So -1, 0, 3 becomes "-1x1 + 0x2 + 3x3", zeros included, which
    // names every column in the text.
    static std::string linear(const std::vector<Rational>& c, int columns) {
        std::string text;
        for (int j = 0; j < columns; ++j) {
            const Rational& v = c[static_cast<std::size_t>(j)];
            text += (j == 0 ? "" : (sgn(v) < 0 ? " - " : " + "));
            text += exact::fractionText(j == 0 ? v : Rational(abs(v))) + "x" + std::to_string(j + 1);
        }
        return text;
    }
    // Held by reference, so the model has to outlive this object.
    const GoalModel& model_;
    // Goal numbers by line order; the entry at position g owns the columns n + 2g for d- and n +
    // 2g + 1 for d+.
    std::vector<int> goals_;
};

// Writes a model with 1 to 3 variables, 1 to 3 goals and up to 2 hard lines. The calls to the
// generator depend on their order, so moving one changes the models that follow from a seed.
std::string randomModel(std::mt19937& random) {
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int n = pick(1, 3);
    const int goals = pick(1, 3);
    const int hard = pick(0, 2);
    // At most two levels per goal, because each level must receive a deviation of its own and a
    // goal has just two.
    const int levels = pick(1, std::min(3, 2 * goals));
    std::vector<std::string> rows;
    for (int r = 0; r < goals + hard; ++r) {
        std::string row;
        for (int k = 1; k <= n; ++k) {
            const int c = pick(-3, 5);
            row += (k == 1 ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ")) + std::to_string(std::abs(c)) + "x" + std::to_string(k);
        }
        // Goal lines come first, so line r carries deviations numbered r + 1 and each goal has
        // exactly one line.
        if (r < goals) {
            row += " + d" + std::to_string(r + 1) + "- - d" + std::to_string(r + 1) + "+ = " + std::to_string(pick(-5, 20));
        } else {
            static const char* relations[] = {"<=", ">=", "="};
            row += std::string(" ") + relations[pick(0, 2)] + " " + std::to_string(pick(-5, 25));
        }
        rows.push_back(row);
    }
    // Every level gets one term at least; the other deviations are penalised or left out at random.
    std::vector<std::string> terms(static_cast<std::size_t>(levels));
    std::vector<std::pair<int, char>> deviations;
    for (int g = 1; g <= goals; ++g) {
        deviations.push_back({g, '-'});
        deviations.push_back({g, '+'});
    }
    std::shuffle(deviations.begin(), deviations.end(), random);
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        // After the shuffle the first deviations fill the levels one by one; the rest draw a
        // level, where the value `levels` means unpenalised. With two levels and two goals, two
        // deviations go to P1 and P2, and the other two draw 0, 1 or 2, with 2 leaving them out.
        const int level = i < static_cast<std::size_t>(levels) ? static_cast<int>(i) : pick(0, levels);
        if (level == levels) continue;
        std::string& t = terms[static_cast<std::size_t>(level)];
        const int weight = pick(1, 3);
        t += (t.empty() ? "" : " + ") + (weight > 1 ? std::to_string(weight) : std::string()) + "d" +
             std::to_string(deviations[i].first) + deviations[i].second;
    }
    std::string text = "min z =";
    for (int l = 0; l < levels; ++l) text += std::string(l ? " +" : "") + " P" + std::to_string(l + 1) + "(" + terms[static_cast<std::size_t>(l)] + ")";
    text += "\r\nwhen\r\n";
    for (const auto& row : rows) text += row + "\r\n";
    std::string signs;
    for (int k = 1; k <= n; ++k) {
        // Of six equally likely values, 0 makes the variable free and 1 makes it at most zero; the
        // other four leave it non-negative.
        const int s = pick(0, 5);
        if (s == 0) signs += "x" + std::to_string(k) + "\r\n";
        if (s == 1) signs += "x" + std::to_string(k) + " <= 0\r\n";
    }
    if (!signs.empty()) text += "but\r\n" + signs;
    return text;
}

TEST(GoalMethodProperty, AchievementEqualsTheSequenceOfLinearPrograms) {
    std::mt19937 random(20261226);
    int infeasible = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const std::string text = randomModel(random);
        const auto parse = parseGoalModel(text);
        ASSERT_FALSE(parse.fault) << text << parse.fault->message;
        // Odd trials use Bland's rule, so both pivot rules are tested on the stream of models.
        const GoalRun run = solveGoal(*parse.model, {.bland = trial % 2 == 1});
        const Sequential sequential(*parse.model);
        std::vector<Rational> above;
        for (int level = 1; level <= parse.model->levels; ++level) {
            const auto best = sequential.solve(level, above);
            if (!best) {
                // Only the first program can lack a point: the solution of one level satisfies the
                // limits added for the next.
                ASSERT_EQ(level, 1);
                EXPECT_EQ(run.outcome, Outcome::Infeasible) << text;
                ++infeasible;
                break;
            }
            // Fatal, because the achievement is indexed next and an infeasible run has none.
            ASSERT_TRUE(isOptimum(run)) << text << run.summary;
            EXPECT_EQ(run.achievement[static_cast<std::size_t>(level - 1)], exact::fractionText(*best))
                << text << "level " << level;
            // The limit passed down is the program's own result, not the run's, so the second way
            // stays independent of the solver under test.
            above.push_back(*best);
        }
        // An infeasible run has no point to put into the lines.
        if (!isOptimum(run)) continue;
        // The point itself meets every line, its deviations included, and gives the achievement.
        const GoalModel& m = *parse.model;
        std::map<std::string, Rational> d;
        for (const auto& [name, value] : run.deviations) d[name] = *exact::fractionOf(value);
        for (const auto& row : m.rows) {
            Rational left = 0;
            for (int k = 0; k < m.variables; ++k) left += row.x[static_cast<std::size_t>(k)] * *exact::fractionOf(run.values[static_cast<std::size_t>(k)]);
            // With d- added and d+ taken off, a goal line must hold exactly, for instance 2 - 4 +
            // 2 - 0 = 0, which also catches deviations that do not fit the values.
            if (row.goal > 0) left += d[deviationName({row.goal, '-'})] - d[deviationName({row.goal, '+'})];
            const bool holds = row.relation == "<=" ? left <= row.rhs : row.relation == ">=" ? left >= row.rhs : left == row.rhs;
            EXPECT_TRUE(holds) << text << "line " << row.line;
        }
    }
    EXPECT_GT(infeasible, 0);  // the generator reaches conflicting hard lines too
}

}  // namespace
}  // namespace orv::goal
