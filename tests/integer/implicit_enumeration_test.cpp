// Implicit enumeration: the textbook table worked by hand, small cases that end every way a run
// can end, and random models against every 0-1 point.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "integer/implicit_enumeration.h"

using namespace orv;
using namespace orv::integer;

namespace {

// Most tests send a model text through solve, which reads it with checkIntegerModel and runs
// implicitEnumeration, and then look at the returned run: its table of points, filters, outcome, z
// and optimal masks. The small helpers turn masks and check cells into short strings, so that a
// whole table row can be compared with a literal. Two tests go deeper: one drives
// ImplicitEnumerator directly on hand-built data, and the random one recomputes the optimum from
// the run's own data. That last test therefore judges the search and its filter, not the reading
// of the text.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

EnumerationRun solve(const std::string& text) {
    RecordingMessageSink sink;
    const IntegerCheck checked = checkIntegerModel(text, sink);
    // Not fatal: a rejected text is reported with the checker's first message, and the caller goes
    // on with an empty run.
    EXPECT_TRUE(checked.model) << text << (sink.messages.empty() ? "" : sink.messages[0].text);
    return checked.model ? implicitEnumeration(*checked.model) : EnumerationRun{};
}

// "P" pass, "F" fail, "." no check, the filter first.
std::string checksOf(const EnumeratedPoint& point, int constraints) {
    std::string text;
    // One character for the filter and one for each constraint, so four constraints give five
    // characters. Any cell that is neither blank nor "pass" counts as a failure.
    for (const auto& cell : pointChecks(point, constraints)) text += cell.empty() ? '.' : cell == "pass" ? 'P' : 'F';
    return text;
}

// "101": x1 x2 x3.
std::string pointText(std::uint32_t mask, int n) {
    std::string text;
    // x1 is bit 0 of the mask but the first character here: with n = 3, mask 1 reads 100 and mask
    // 4 reads 001.
    for (const auto& v : pointValues(mask, n)) text += v;
    return text;
}

std::vector<std::string> optimaOf(const EnumerationRun& run) {
    std::vector<std::string> texts;
    for (const auto mask : run.optima) texts.push_back(pointText(mask, run.model.variables));
    return texts;
}

// "3x1 - 2x2 + 0x3"
std::string sumOf(const std::vector<int>& coefficients) {
    std::string text;
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
        const int c = coefficients[j];
        // The sign is written apart from the absolute value, and the first term gets no plus. Zero
        // coefficients stay in the text, since a variable listed under bin has to appear in the
        // objective.
        text += j == 0 ? (c < 0 ? "-" : "") : (c < 0 ? " - " : " + ");
        text += std::to_string(c < 0 ? -c : c) + "x" + std::to_string(j + 1);
    }
    return text;
}

}  // namespace

// max 3x1 - 2x2 + 5x3 under four rows: the columns reordered x2, x1, x3 (coefficients -2, 3, 5);
// the best point with one variable 1 is (0,0,1), z = 5, so the table starts with the filter
// 3x1 - 2x2 + 5x3 >= 5; (1,0,1) beats it and the filter becomes >= 8.
TEST(ImplicitEnumeration, TextbookTable) {
    const EnumerationRun run =
        solve(lines({"max z = 3x1 - 2x2 + 5x3", "when", "x1 + 2x2 - x3 <= 2", "x1 + 4x2 + x3 <= 4", "x1 + x2 <= 3", "4x2 + x3 <= 6",
                     "bin", "x1", "x2", "x3"}));
    ASSERT_TRUE(run.refusal.empty()) << run.refusal;
    EXPECT_EQ(run.order, (std::vector<int>{2, 1, 3}));
    // Fatal, because the optional is dereferenced next.
    ASSERT_TRUE(run.first.found);
    EXPECT_EQ(pointText(*run.first.found, 3), "001");
    EXPECT_EQ(filterText(run, run.filters.front()), "3x1 - 2x2 + 5x3 >= 5");
    struct Row {
        const char* x;
        int z;
        int filter;
        const char* checks;
        bool better;
    };
    // A row that fails the filter has its constraints left unchecked, which is the work the method
    // saves. Row 001 is the point the first filter came from: its z = 5 equals the filter, so it
    // passes without being better.
    const Row table[] = {
        {"000", 0, 5, "F....", false}, {"001", 5, 5, "PPPPP", false}, {"100", 3, 5, "F....", false},
        {"101", 8, 5, "PPPPP", true},  {"010", -2, 8, "F....", false}, {"011", 3, 8, "F....", false},
        {"110", 1, 8, "F....", false}, {"111", 6, 8, "F....", false},
    };
    ASSERT_EQ(run.points.size(), std::size(table));
    for (std::size_t k = 0; k < std::size(table); ++k) {
        const EnumeratedPoint& p = run.points[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(pointText(p.mask, 3), table[k].x);
        EXPECT_EQ(run.data.z(p.mask), table[k].z);
        // p.filter is an index into run.filters and names the filter the row was tested against,
        // not one it sets: 101 still shows 5, and 8 appears from the next row on.
        EXPECT_EQ(run.filters[static_cast<std::size_t>(p.filter)], table[k].filter);
        EXPECT_EQ(checksOf(p, 4), table[k].checks);
        EXPECT_EQ(p.better, table[k].better);
    }
    EXPECT_EQ(run.outcome, Outcome::Optimal);
    EXPECT_EQ(run.z, 8);
    EXPECT_EQ(optimaOf(run), (std::vector<std::string>{"101"}));
}

// No point with at most one variable 1 is feasible: the filter's cell stays blank until the
// table's first feasible point sets it, and a row fails on its first broken constraint.
TEST(ImplicitEnumeration, FilterSetByTheFirstFeasibleRow) {
    const EnumerationRun run =
        solve(lines({"max z = x1 + x2 + x3", "when", "x1 + x2 + x3 >= 2", "x1 - x2 <= 0", "bin", "x1", "x2", "x3"}));
    EXPECT_FALSE(run.first.found);
    // The points tried are the origin and the three with a single 1. Each has a sum of at most 1,
    // so each breaks constraint 1, counted from 1.
    EXPECT_EQ(run.first.failedLine, (std::vector<int>{1, 1, 1, 1}));
    std::vector<std::string> checks;
    for (const auto& p : run.points) checks.push_back(checksOf(p, 2));
    // 000 001 010 011 100 101 110 111
    EXPECT_EQ(checks, (std::vector<std::string>{".F.", ".F.", ".F.", ".PP", "F..", "PPF", "PPP", "PPP"}));
    EXPECT_TRUE(run.points[3].better);
    EXPECT_FALSE(run.points[6].better);  // z = 2 reaches the filter 2 but does not beat it
    EXPECT_TRUE(run.points[7].better);
    EXPECT_EQ(run.z, 3);
    EXPECT_EQ(optimaOf(run), (std::vector<std::string>{"111"}));
}

TEST(ImplicitEnumeration, SmallCases) {
    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        const char* z;
        std::vector<std::string> optima;
    };
    // Optima are listed in table order, where the last variable changes fastest, hence 01 before
    // 10 in the tie. In the knapsack x1, x4 and x5 weigh 2 + 2 + 5 = 9 and are worth 5 + 7 + 4 =
    // 16.
    const Case cases[] = {
        {"all zeros optimal", lines({"max z = -x1 - 2x2", "when", "x1 + x2 <= 2", "x1 - x2 >= -1", "bin", "x1", "x2"}), Outcome::Optimal, "0", {"00"}},
        {"infeasible", lines({"max z = x1 + x2", "when", "x1 + x2 >= 3", "x1 <= 1", "bin", "x1", "x2"}), Outcome::Infeasible, "", {}},
        {"equality row", lines({"max z = 2x1 + 3x2 + x3", "when", "x1 + x2 + x3 = 2", "x1 + x3 <= 2", "bin", "x1", "x2", "x3"}), Outcome::Optimal, "5",
         {"110"}},
        {"min model", lines({"min z = 3x1 + 2x2 + 4x3", "when", "x1 + x2 + x3 >= 2", "x1 + x3 >= 1", "bin", "x1", "x2", "x3"}),
         Outcome::Optimal, "5", {"110"}},
        {"tie between optima", lines({"max z = x1 + x2", "when", "x1 + x2 <= 1", "x1 - x2 <= 1", "bin", "x1", "x2"}), Outcome::Optimal, "1",
         {"01", "10"}},
        {"one constraint line: a knapsack",
         lines({"max z = 5x1 + 3x2 + 2x3 + 7x4 + 4x5", "when", "2x1 + 8x2 + 4x3 + 2x4 + 5x5 <= 10", "bin", "x1", "x2", "x3", "x4", "x5"}),
         Outcome::Optimal, "16", {"10011"}},
        // 0.1 + 0.2 <= 0.3 holds exactly, though not in binary floating point.
        {"decimals read exactly", lines({"max z = 0.5x1 + 0.25x2", "when", "0.1x1 + 0.2x2 <= 0.3", "x1 + x2 <= 2", "bin", "x1", "x2"}),
         Outcome::Optimal, "3/4", {"11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EnumerationRun run = solve(c.text);
        EXPECT_TRUE(run.refusal.empty()) << run.refusal;
        EXPECT_EQ(run.outcome, c.outcome);
        // z is compared only when there is an optimum; the infeasible case has no value to check.
        if (c.outcome == Outcome::Optimal) {
            EXPECT_EQ(exact::fractionText(run.z), c.z);
        }
        EXPECT_EQ(optimaOf(run), c.optima);
        // Every 0-1 point gets a row, including those the filter rejects, so five variables give
        // 32 rows.
        EXPECT_EQ(run.points.size(), std::size_t{1} << run.model.variables);
    }
}

TEST(ImplicitEnumeration, RefusesModelsItCannotTabulate) {
    std::string wide = "max z = x1";
    for (int j = 2; j <= 21; ++j) wide += " + x" + std::to_string(j);
    wide += "\r\nwhen\r\nx1 + x2 <= 1\r\nx3 <= 1\r\nbin\r\n";
    // All 21 variables are declared bin, so their number is the only ground for refusal.
    for (int j = 1; j <= 21; ++j) wide += "x" + std::to_string(j) + "\r\n";
    struct Case {
        std::string text;
        const char* refusal;
    };
    // These texts are valid integer models that the checker accepts; the refusal comes from the
    // method. In the second, x2 is in no section and so is not a 0-1 variable.
    const Case cases[] = {
        {lines({"max z = x1 + x2", "when", "x1 + x2 <= 1", "x1 <= 1", "int", "x1", "x2"}), "隐枚举法只解0-1规划：每个变量都要列在bin段中"},
        {lines({"max z = x1 + x2", "when", "x1 + x2 <= 1", "x1 <= 1", "bin", "x1"}), "隐枚举法只解0-1规划：每个变量都要列在bin段中"},
        {wide, "变量有21个，多于20个：隐枚举法的表格太长，请用分支定界法"},
    };
    for (const auto& c : cases) {
        const EnumerationRun run = solve(c.text);
        EXPECT_EQ(run.refusal, c.refusal);
        EXPECT_TRUE(run.points.empty());
        EXPECT_NE(run.summary.find(c.refusal), std::string::npos);
    }
}

// The enumerator walks lazily: a caller may stop after a few rows of a 20-variable table.
TEST(ImplicitEnumeration, EnumeratorIsLazy) {
    BinaryData data;
    data.c.assign(20, Rational(1));
    data.a.push_back(std::vector<Rational>(20, Rational(1)));
    data.relations.push_back("<=");
    data.b.push_back(3);
    // The full table would have 2^20 = 1048576 rows. Passing nullopt starts the walk without a
    // filter.
    ImplicitEnumerator walk(data, enumerationOrder(data), std::nullopt);
    EnumeratedPoint point;
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(walk.next(point));
    // The count shows that only the four requested rows were examined.
    EXPECT_EQ(walk.checked(), 4u);
    EXPECT_EQ(point.mask, (1u << 18) | (1u << 19));  // row 3 is 0...011: x19 = x20 = 1
}

// Random models up to ten variables: the optimum and every optimal point as brute force finds them.
TEST(ImplicitEnumeration, MatchesBruteForce) {
    // The expected values are computed from each run's data, so no check depends on which models
    // the seed yields.
    std::mt19937 random(2112);
    std::uniform_int_distribution<int> coefficient(-6, 6);
    // "<=" is listed twice, so it is drawn about half the time and an equality, which few points
    // satisfy, about a quarter.
    const char* relations[] = {"<=", "<=", ">=", "="};
    for (int trial = 0; trial < 400; ++trial) {
        // n cycles through 2 to 10, which keeps the brute force at no more than 1024 points.
        const int n = 2 + trial % 9;  // the checker wants two variables at least
        const int m = 2 + static_cast<int>(random() % 3);
        const auto randomRow = [&] {
            std::vector<int> row;
            for (int j = 0; j < n; ++j) row.push_back(coefficient(random));
            return sumOf(row);
        };
        std::string text = (random() % 2 ? "max z = " : "min z = ") + randomRow() + "\r\nwhen\r\n";
        for (int i = 0; i < m; ++i) {
            text += randomRow() + " " + relations[random() % 4] + " " + std::to_string(coefficient(random)) + "\r\n";
        }
        text += "bin\r\n";
        for (int j = 1; j <= n; ++j) text += "x" + std::to_string(j) + "\r\n";
        SCOPED_TRACE(text);
        const EnumerationRun run = solve(text);
        ASSERT_TRUE(run.refusal.empty()) << run.refusal;

        std::optional<Rational> best;
        for (std::uint32_t mask = 0; mask < (1U << n); ++mask) {
            if (!run.data.feasible(mask)) continue;
            // beats knows the direction of the objective, so one loop serves max and min models.
            const Rational z = run.data.z(mask);
            if (!best || run.data.beats(z, *best)) best = z;
        }
        std::vector<std::uint32_t> optima;
        // A second pass is needed because ties can only be gathered once the best value is known.
        // Testing best first skips the loop, and the dereference in it, when no point is feasible.
        for (std::uint32_t mask = 0; best && mask < (1U << n); ++mask) {
            if (run.data.feasible(mask) && run.data.z(mask) == *best) optima.push_back(mask);
        }
        ASSERT_EQ(run.outcome, best ? Outcome::Optimal : Outcome::Infeasible);
        if (!best) continue;
        EXPECT_EQ(run.z, *best);
        std::vector<std::uint32_t> found = run.optima;
        // The run lists optima in table order and the loop above in ascending masks. For two
        // variables 01 comes before 10 in the table, but their masks are 2 and 1.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, optima);
    }
}
