// The graphical method for models with two variables: the feasible region as the intersection of
// the constraint half-planes and the sign conditions, its corners, its recession directions, the
// optimal corner or edge, and the point in (x1, x2) of each tableau of a run. Everything is exact:
// the coefficients as typed, in rationals, so that a corner is a corner and not nearly one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_number.h"
#include "simplex/run_record.h"

namespace orv::graph {

using exact::Rational;

struct Point {
    Rational x;
    Rational y;
    friend bool operator==(const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; }
};

enum class Relation { LessEqual, GreaterEqual, Equal };

// a1 x1 + a2 x2 (relation) b, and the line as the user wrote it.
struct Constraint {
    Rational a1;
    Rational a2;
    Relation relation = Relation::LessEqual;
    Rational b;
    std::string label;
};

enum class Sign { NonNegative, Free, NonPositive };

struct GraphModel {
    int sense = 1;  // 1 max, -1 min
    Rational c1;
    Rational c2;
    std::vector<Constraint> constraints;  // the constraint lines, in order
    std::array<Sign, 2> signs{Sign::NonNegative, Sign::NonNegative};
    std::array<std::string, 2> names{"x1", "x2"};
    std::string objectiveLabel;  // the objective line as written
};

// The model of a text that the checker accepts and that has exactly two variables; nothing for
// any other text. The checker's messages are dropped: whoever solved the model has shown them.
std::optional<GraphModel> graphModelOf(const std::string& modelText);

// Every condition of the region: the constraints, then one row for each sign condition
// (-x1 <= 0 for x1 >= 0, x1 <= 0 for x1 <= 0; none for a free variable).
std::vector<Constraint> conditionsOf(const GraphModel& model);

bool satisfies(const Constraint& condition, const Point& p);

enum class RegionKind { Empty, Bounded, Unbounded };

struct Region {
    RegionKind kind = RegionKind::Empty;
    // The corners, counter-clockwise in the usual axes; for an unbounded region along its
    // boundary, from the corner where one unbounded side starts to the other's.
    std::vector<Point> vertices;
    // Recession directions: the extreme rays of the region's recession cone; a line in the cone
    // is given as both of its directions. Empty for a bounded or empty region.
    std::vector<Point> rays;
    // A point of the region: its first corner, or, for a region without corners, a point on it.
    std::optional<Point> anyPoint;
};

Region feasibleRegion(const GraphModel& model);

enum class OptimumKind {
    None,        // no feasible point
    Unbounded,   // the objective improves without end
    Vertex,      // one corner
    Edge,        // the segment between two corners
    Ray,         // from a corner along `direction`
    Line,        // the line through `points[0]` along `direction`
    Everywhere,  // the objective is constant: every feasible point
};

struct Optimum {
    OptimumKind kind = OptimumKind::None;
    std::vector<Point> points;  // Vertex: 1, Edge: 2, Ray and Line: 1
    Point direction;
    Rational value;  // the objective in the user's sense
    // A recession direction along which the objective improves (Unbounded).
    Point improving;
};

Optimum optimumOf(const GraphModel& model, const Region& region);

Rational objectiveAt(const GraphModel& model, const Point& p);

// The region cut to the box [xmin, xmax] x [ymin, ymax], as a polygon (counter-clockwise, no
// repeated corner). It has fewer than three corners, or no area, where the region is a segment,
// a point or nothing inside the box.
std::vector<Point> clippedRegion(const GraphModel& model, const Rational& xmin, const Rational& xmax,
                                 const Rational& ymin, const Rational& ymax);

// How each user variable is made of standard-form columns. Both the two-decimal and the exact
// standard forms put the user's columns first, in order, a free variable as two adjacent columns
// (its positive part first) and a non-positive one negated.
struct ColumnMap {
    int column = 1;  // 1-based (first) column
    bool split = false;
    bool negated = false;
};
std::vector<ColumnMap> columnMapOf(const std::string& checked);

// A cell as the runs write it: number text ("2.5", "-0.13", "1E+07") or a fraction ("47/20").
using exact::cellValue;

// The basic solution of the tableau in the user's variables: basis columns at their b, every
// other column at 0. Nothing when the model has not two variables or the tableau has no rows.
std::optional<Point> tableauPoint(const RunTableau& tableau, const std::vector<ColumnMap>& map);

// The points of every tableau of the run, in run order.
std::vector<Point> tableauPoints(const RunRecord& record);

}  // namespace orv::graph
