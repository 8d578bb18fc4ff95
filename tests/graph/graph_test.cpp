/*
 * Checks the graphical solution of two-variable linear models, in exact fractions, against tables
 * worked by hand and against the simplex solvers. A text becomes a model with graphModelOf,
 * feasibleRegion turns that into corners and rays, and optimumOf takes both to find where the
 * objective is best; each step needs the result of the one before. A second path runs a solver and
 * uses tableauPoints to turn its record into the points the tableaux visit. The last test joins
 * the two paths on random models. Points are compared as text, so a difference shows in readable
 * form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "graph/graph.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"

namespace {

using orv::graph::OptimumKind;
using orv::graph::Point;
using orv::graph::Rational;
using orv::graph::RegionKind;

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// "(4,2) (2,3)": exact points as fractions.
std::string pointsText(const std::vector<Point>& points) {
    // An empty list gives an empty string, which is how the tables write "no corners" or "no
    // rays".
    std::string text;
    for (const Point& p : points) {
        if (!text.empty()) text += ' ';
        text += "(" + orv::exact::fractionText(p.x) + "," + orv::exact::fractionText(p.y) + ")";
    }
    return text;
}

// A bounded region's corners may start anywhere on the cycle: start at the smallest.
std::vector<Point> fromSmallest(std::vector<Point> points) {
    // Smallest x first, then smallest y, so (0,0) wins over (0,3). Corners are distinct, which
    // makes the start unique.
    const auto smallest = std::min_element(points.begin(), points.end(), [](const Point& p, const Point& q) {
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    // Rotating keeps the cyclic order, so a region listed clockwise would still fail the
    // comparison; sorting would hide that. An empty list passes through unchanged.
    std::rotate(points.begin(), smallest, points.end());
    return points;
}

// One model with everything the graph should say about it. The expected points are text in the
// form pointsText writes, fractions in lowest terms.
struct RegionCase {
    const char* name;
    std::string text;
    RegionKind region;
    const char* vertices;  // bounded: counter-clockwise from the smallest; unbounded: the chain
    // Directions in which the region runs on without end; empty for a bounded or an empty region.
    const char* rays;
    OptimumKind optimum;
    // Two end points for an edge, one point for a vertex, a ray or a line, and nothing when there
    // is no finite optimum.
    const char* optimalPoints;
    // Left empty when there is no finite optimum, and the test then skips the comparison.
    const char* value;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Unless a "but" section says otherwise, a variable is at least 0, which is where corners such as
// (0,0) come from. In the first case x1 + 2x2 = 8 and 4x1 = 16 meet at (4,2), with z = 2*4 + 3*2 =
// 14. In the decimals case x1 = 1/10 leaves 3x2 = 7/10, so x2 = 7/30, a value that rounding would
// spoil.
const std::vector<RegionCase>& regionCases() {
    static const std::vector<RegionCase> cases = {
        {"worked example, five corners",
         modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"}), RegionKind::Bounded,
         "(0,0) (4,0) (4,2) (2,3) (0,3)", "", OptimumKind::Vertex, "(4,2)", "14"},
        {"unbounded region, bounded minimum",
         modelText({"min z = x1 + x2", "when", "x1 + 2x2 >= 4", "3x1 + x2 >= 6"}), RegionKind::Unbounded,
         "(0,6) (8/5,6/5) (4,0)", "(1,0) (0,1)", OptimumKind::Vertex, "(8/5,6/5)", "14/5"},
        {"unbounded objective", modelText({"max z = x1 + x2", "when", "x1 + 2x2 >= 4", "3x1 + x2 >= 6"}),
         RegionKind::Unbounded, "(0,6) (8/5,6/5) (4,0)", "(1,0) (0,1)", OptimumKind::Unbounded, "", ""},
        {"empty", modelText({"max z = x1 + x2", "when", "x1 + x2 <= 2", "x1 + x2 >= 3"}), RegionKind::Empty, "", "",
         OptimumKind::None, "", ""},
        {"degenerate corner, three lines through (2,2)",
         modelText({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 2", "x2 <= 2"}), RegionKind::Bounded,
         "(0,0) (2,0) (2,2) (0,2)", "", OptimumKind::Vertex, "(2,2)", "4"},
        {"free variable below the axis",
         modelText({"max z = 0x1 + x2", "when", "x1 + x2 <= 4", "-x1 + x2 <= 2", "x2 >= -3", "but", "x2"}),
         RegionKind::Bounded, "(0,-3) (7,-3) (1,3) (0,2)", "", OptimumKind::Vertex, "(1,3)", "3"},
        {"non-positive variable", modelText({"max z = x1 + x2", "when", "x1 - x2 <= 4", "x1 <= 3", "but", "x2 <= 0"}),
         RegionKind::Bounded, "(0,-4) (3,-1) (3,0) (0,0)", "", OptimumKind::Vertex, "(3,0)", "3"},
        {"\"=\" row: a segment", modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 3", "x1 <= 2"}), RegionKind::Bounded,
         "(0,3) (2,1)", "", OptimumKind::Vertex, "(0,3)", "6"},
        {"objective parallel to a side: an edge",
         modelText({"max z = 2x1 + 4x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"}), RegionKind::Bounded,
         "(0,0) (4,0) (4,2) (2,3) (0,3)", "", OptimumKind::Edge, "(4,2) (2,3)", "16"},
        {"optimum along a ray", modelText({"min z = x1 + 0x2", "when", "x1 + x2 >= 2", "x2 >= 0"}), RegionKind::Unbounded,
         "(0,2) (2,0)", "(1,0) (0,1)", OptimumKind::Ray, "(0,2)", "0"},
        {"both free, a half-plane: the optimum is a line",
         modelText({"max z = x1 + x2", "when", "x1 + x2 <= 4", "but", "x1", "x2"}), RegionKind::Unbounded, "",
         "(-1,1) (1,-1) (-1,0)", OptimumKind::Line, "(2,2)", "4"},
        {"both free, two crossing rows", modelText({"max z = x1 + x2", "when", "x1 <= 1", "x2 <= 2", "but", "x1", "x2"}),
         RegionKind::Unbounded, "(1,2)", "(-1,0) (0,-1)", OptimumKind::Vertex, "(1,2)", "3"},
        {"a row of zeros that no point meets", modelText({"max z = x1 + x2", "when", "x1 <= 1", "0x1 + 0x2 >= 1"}),
         RegionKind::Empty, "", "", OptimumKind::None, "", ""},
        {"decimals as typed, not rounded", modelText({"max z = x1 + x2", "when", "3x1 + 3x2 <= 1", "x1 <= 0.1"}),
         RegionKind::Bounded, "(0,0) (1/10,0) (1/10,7/30) (0,1/3)", "", OptimumKind::Edge, "(1/10,7/30) (0,1/3)", "1/3"},
    };
    return cases;
}

TEST(FeasibleRegion, TableOfSmallModels) {
    for (const RegionCase& c : regionCases()) {
        SCOPED_TRACE(c.name);
        const auto model = orv::graph::graphModelOf(c.text);
        ASSERT_TRUE(model.has_value());
        const auto region = orv::graph::feasibleRegion(*model);
        EXPECT_EQ(region.kind, c.region);
        // Only a bounded region is a cycle. The corners of an unbounded one form a chain with two
        // definite ends, so its order is compared as it comes.
        const auto vertices = c.region == RegionKind::Bounded ? fromSmallest(region.vertices) : region.vertices;
        EXPECT_EQ(pointsText(vertices), c.vertices);
        EXPECT_EQ(pointsText(region.rays), c.rays);
        const auto optimum = orv::graph::optimumOf(*model, region);
        EXPECT_EQ(optimum.kind, c.optimum);
        EXPECT_EQ(pointsText(optimum.points), c.optimalPoints);
        // Tests the first character: an empty expected value means that z has no meaning for this
        // case.
        if (*c.value) {
            EXPECT_EQ(orv::exact::fractionText(optimum.value), c.value);
        }
    }
}

// Covers the directions that the table above leaves out: along an optimal ray, and along which an
// unbounded objective improves.
TEST(FeasibleRegion, RayAndImprovingDirections) {
    // The smallest x1 is 0, and the points (0,x2) with x2 >= 2 all reach it, so the ray starts at
    // (0,2) and points up.
    const auto ray = orv::graph::graphModelOf(modelText({"min z = x1 + 0x2", "when", "x1 + x2 >= 2", "x2 >= 0"}));
    const auto optimum = orv::graph::optimumOf(*ray, orv::graph::feasibleRegion(*ray));
    EXPECT_EQ(pointsText({optimum.direction}), "(0,1)");
    // Both (1,0) and (0,1) raise z by 1 for each unit step, so the expected text also fixes which
    // of the two is given.
    const auto unbounded = orv::graph::graphModelOf(modelText({"max z = x1 + x2", "when", "x1 + 2x2 >= 4", "x1 >= 0"}));
    const auto up = orv::graph::optimumOf(*unbounded, orv::graph::feasibleRegion(*unbounded));
    EXPECT_EQ(up.kind, OptimumKind::Unbounded);
    EXPECT_EQ(pointsText({up.improving}), "(1,0)");
}

TEST(GraphModel, ReadsLabelsSignsAndNames) {
    const auto model = orv::graph::graphModelOf(
        modelText({"  MAX z = 2x1 - 0.35x2", "", "when", "x1 +  2x2 <= 8 ", "x1 >= -2.5", "but", "x2 <= 0"}));
    ASSERT_TRUE(model.has_value());
    // Labels keep the typed case and inner spacing, but lose the blanks at both ends; the double
    // blank in the first constraint must survive.
    EXPECT_EQ(model->objectiveLabel, "MAX z = 2x1 - 0.35x2");
    ASSERT_EQ(model->constraints.size(), 2u);
    EXPECT_EQ(model->constraints[0].label, "x1 +  2x2 <= 8");
    // Decimals become exact fractions: -2.5 is -5/2 and 0.35 is 7/20, with the minus sign before
    // the term carried into c2.
    EXPECT_EQ(model->constraints[1].b, Rational(-5, 2));
    EXPECT_EQ(model->c2, Rational(-7, 20));
    EXPECT_EQ(model->signs[1], orv::graph::Sign::NonPositive);
    EXPECT_EQ(model->names[0], "x1");

    // Doubly indexed names are also accepted, varying either the second index (x11, x12) or the
    // first (x11, x21), and they are kept as typed instead of being renumbered.
    const auto row = orv::graph::graphModelOf(modelText({"max z = x11 + x12", "when", "x11 + x12 <= 1", "x12 <= 1"}));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->names[1], "x12");
    const auto column = orv::graph::graphModelOf(modelText({"max z = x11 + x21", "when", "x11 + x21 <= 1", "x21 <= 1"}));
    ASSERT_TRUE(column.has_value());
    EXPECT_EQ(column->names[1], "x21");
}

// A text that cannot be drawn in a plane gives no model. The count covers the constraints too: in
// the second text the objective has two variables, but x3 turns up in a row.
TEST(GraphModel, OnlyCheckedTwoVariableModels) {
    EXPECT_FALSE(orv::graph::graphModelOf(modelText({"max z = x1 + x2 + x3", "when", "x1 <= 1"})).has_value());
    EXPECT_FALSE(orv::graph::graphModelOf(modelText({"max z = x1 + x2", "when", "x1 <= 1", "x3 <= 1"})).has_value());
    EXPECT_FALSE(orv::graph::graphModelOf("").has_value());
}

TEST(ClippedRegion, UnboundedRegionFillsTheBoxCorner) {
    const auto model = orv::graph::graphModelOf(modelText({"min z = x1 + x2", "when", "x1 + 2x2 >= 4", "3x1 + x2 >= 6"}));
    // The region has no end, so the box supplies the corners (10,0), (10,10) and (0,10). The lower
    // limits of -1 leave no trace because both variables are at least 0.
    const auto polygon = orv::graph::clippedRegion(*model, -1, 10, -1, 10);
    EXPECT_EQ(pointsText(fromSmallest(polygon)), "(0,6) (8/5,6/5) (4,0) (10,0) (10,10) (0,10)");
    // A segment that lies inside the box keeps its two end points and gains no box corners.
    const auto segment = orv::graph::graphModelOf(modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 3", "x1 <= 2"}));
    EXPECT_EQ(pointsText(fromSmallest(orv::graph::clippedRegion(*segment, -1, 5, -1, 5))), "(0,3) (2,1)");
}

TEST(TableauPoints, WorkedExampleWalksFourCorners) {
    orv::SilentMessageSink sink;
    orv::Class_LP_DanChunXingBiao pipeline(sink);
    // The text has to be set before Solve, and the record is taken from the pipeline only after
    // it.
    pipeline.setString_in(modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"}));
    pipeline.Solve();
    const auto points = orv::graph::tableauPoints(orv::recordOfPipeline(pipeline));
    // The start is the origin, where both variables are nonbasic. x2 enters first and grows until
    // 4x2 <= 12 stops it at 3. Then x1 grows to 2, where x1 + 2x2 <= 8 stops it, and the last step
    // slides along that line to (4,2). The corner (4,0) is not visited.
    EXPECT_EQ(pointsText(points), "(0,0) (0,3) (2,3) (4,2)");
}

TEST(TableauPoints, ExactRunsWithFreeAndNonPositiveVariables) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    // x2 free and negative at the optimum: its negative part's column carries it.
    const std::string text = modelText({"min z = x1 + x2", "when", "x1 + x2 >= -2", "x1 - x2 <= 4", "but", "x2"});
    // The optimum is not unique: z = -2 holds from (0,-2) to (1,-3). Both methods are expected to
    // finish at the first of these points.
    for (const auto method : {orv::Method::BigM, orv::Method::TwoPhase}) {
        options.method = method;
        const auto result = orv::exact::solveExact(text, sink, options);
        ASSERT_FALSE(result.rejected);
        const auto points = orv::graph::tableauPoints(result.record);
        // back() on an empty vector is undefined, so the test stops here if no point was found.
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(pointsText({points.back()}), "(0,-2)");
    }
    options.method = orv::Method::TwoPhase;
    // The solver works with a variable that is at least 0 in place of x2, so the point has to be
    // turned back to the sign of the model.
    const auto negative =
        orv::exact::solveExact(modelText({"max z = x1 + x2", "when", "x1 - x2 <= 4", "x1 <= 3", "but", "x2 <= 0"}), sink, options);
    EXPECT_EQ(pointsText({orv::graph::tableauPoints(negative.record).back()}), "(3,0)");
}

// The map tells tableauPoints which tableau column carries each variable. Columns count from 1,
// and a split variable takes two of them, which pushes x3 to column 4. The minus sign of the pair
// becomes the negated flag, so column itself stays positive.
TEST(TableauPoints, ColumnMapAgreesWithTheStandardFormPairs) {
    // x2 free, x3 at most zero: the standardizer writes the pairs 1,1 / 2,3 / -4,-4.
    const auto map = orv::graph::columnMapOf("min/1/3/2/2/2,-1,0.5,,/1,1,1,=, 10/-1,2,0,>=, 2/2,,/3,<=,0/");
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0].column, 1);
    EXPECT_TRUE(map[1].split);
    EXPECT_EQ(map[1].column, 2);
    EXPECT_TRUE(map[2].negated);
    EXPECT_EQ(map[2].column, 4);
}

// Tableau cells may hold fractions, decimals or scientific notation. Each must be read exactly:
// -0.13 is -13/100, not the nearest binary fraction.
TEST(TableauPoints, CellValues) {
    EXPECT_EQ(orv::graph::cellValue("47/20"), Rational(47, 20));
    EXPECT_EQ(orv::graph::cellValue("-3/2"), Rational(-3, 2));
    EXPECT_EQ(orv::graph::cellValue("-0.13"), Rational(-13, 100));
    EXPECT_EQ(orv::graph::cellValue("1E+07"), Rational(10000000));
}

// The exact run and the picture must tell the same story: infeasible, unbounded, or an optimum
// that lies in the optimal face with the same z. Both are this program's code, so the optimum is
// also compared with glpsol by scripts/compare-graph-with-glpsol.py.
TEST(GraphAndExactRun, AgreeOnRandomModels) {
    // A fixed seed repeats the same models on every run with one standard library. The
    // distribution's algorithm is left to the library, so another one may draw different models.
    std::mt19937 random(12);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // "<=" stands twice, so half of the rows on average get it. Too many ">=" and "=" rows would
    // leave most models infeasible.
    const char* relations[] = {"<=", "<=", ">=", "="};
    for (int trial = 0; trial < 300; ++trial) {
        // Writes a two-term expression with both coefficients present, zeros included, so x1 and
        // x2 appear in every model. A negative b is written as a minus sign and its absolute
        // value: -3 gives "- 3x2".
        const auto sum = [&](int lo, int hi) {
            const int a = pick(lo, hi), b = pick(lo, hi);
            return std::to_string(a) + "x1 " + (b < 0 ? "- " : "+ ") + std::to_string(b < 0 ? -b : b) + "x2";
        };
        std::string text = (pick(0, 1) ? "max" : "min") + std::string(" z = ") + sum(-5, 6) + "\r\nwhen\r\n";
        const int rows = pick(2, 5);
        for (int i = 0; i < rows; ++i) {
            text += sum(-4, 6) + " " + relations[pick(0, 3)] + " " + std::to_string(pick(-6, 15)) + "\r\n";
        }
        // About one model in four gets a sign section, which makes either x1 free or x2
        // non-positive.
        if (pick(0, 3) == 0) text += pick(0, 1) ? "but\r\nx1\r\n" : "but\r\nx2 <= 0\r\n";
        SCOPED_TRACE(text);
        orv::SilentMessageSink sink;
        orv::exact::ExactOptions options;
        // Bland's rule cannot cycle. Random rows with a right side of 0 give degenerate tableaux,
        // where other pivot rules may.
        options.bland = true;
        const auto run = orv::exact::solveExact(text, sink, options);
        ASSERT_FALSE(run.rejected);
        const auto model = orv::graph::graphModelOf(text);
        ASSERT_TRUE(model.has_value());
        const auto region = orv::graph::feasibleRegion(*model);
        const auto optimum = orv::graph::optimumOf(*model, region);
        const auto outcome = run.record.outcome;
        if (outcome == orv::Outcome::Infeasible) {
            EXPECT_EQ(optimum.kind, OptimumKind::None);
        } else if (outcome == orv::Outcome::Unbounded) {
            EXPECT_EQ(optimum.kind, OptimumKind::Unbounded);
        } else {
            // Just these two outcomes remain that have a finite optimum. The checks are fatal
            // because the value and the last point mean nothing otherwise.
            ASSERT_TRUE(outcome == orv::Outcome::Optimal || outcome == orv::Outcome::Multiple);
            ASSERT_NE(optimum.kind, OptimumKind::None);
            ASSERT_NE(optimum.kind, OptimumKind::Unbounded);
            EXPECT_EQ(orv::exact::fractionText(optimum.value), run.record.z);
            const Point last = orv::graph::tableauPoints(run.record).back();
            EXPECT_EQ(orv::graph::objectiveAt(*model, last), optimum.value);
            // Only a vertex is a unique optimum. On an edge the simplex may stop at either end, so
            // there the objective value at the last point is all that can be compared.
            if (optimum.kind == OptimumKind::Vertex) {
                EXPECT_EQ(pointsText({last}), pointsText(optimum.points));
            }
            // The solver must report several optima exactly when the picture shows more than one
            // optimal point.
            EXPECT_EQ(outcome == orv::Outcome::Multiple, optimum.kind != OptimumKind::Vertex);
        }
    }
}

}  // namespace
