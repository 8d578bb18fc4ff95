/*
 * Solves two-variable linear models geometrically in exact rationals, for drawing and for
 * following a simplex run on the drawing. The model text goes through the checker and becomes a
 * GraphModel; conditionsOf adds the sign conditions, and the region's corners are the feasible
 * crossings of their boundary lines. The optimum is then read from corners and recession rays, so
 * feasibleRegion has to run before optimumOf, with the same model. Separately, clippedRegion cuts
 * a viewing rectangle down to the region, and tableauPoints turns each tableau back into a point
 * of the plane. Comparisons are exact and use no tolerance.
 */
#include "graph/graph.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "model/lp_check.h"

namespace orv::graph {
namespace {

// Positions in the checker's "/"-separated text. Constraint rows start at piece 6 and the sign
// rows follow them, so with 3 constraints the first sign row is piece 9.
constexpr std::size_t kSensePiece = 0;
constexpr std::size_t kMarkerPiece = 1;
constexpr std::size_t kVariablesPiece = 2;
constexpr std::size_t kRowsPiece = 3;
constexpr std::size_t kSignRowsPiece = 4;
constexpr std::size_t kFirstRowPiece = 6;
constexpr int kGraphVariables = 2;
// A constraint row: a1, a2, relation, right-hand side.
constexpr std::size_t kRelationField = 2;
constexpr std::size_t kRightSideField = 3;
// A tableau row: CB, basis column, b, a1..aN.
constexpr std::size_t kBasisField = 1;
constexpr std::size_t kValueField = 2;

Rational dot(const Rational& a1, const Rational& a2, const Point& p) { return a1 * p.x + a2 * p.y; }
// Positive when q lies counter-clockwise from p, negative when clockwise, 0 when they are
// parallel. Every orientation test below relies on this sign.
Rational cross(const Point& p, const Point& q) { return p.x * q.y - p.y * q.x; }
bool isZero(const Point& p) { return sgn(p.x) == 0 && sgn(p.y) == 0; }
// A row whose coefficients are both 0 draws no line: it holds everywhere or nowhere. Such rows
// must be filtered out before anything divides by the length of the normal.
bool hasNormal(const Constraint& c) { return sgn(c.a1) != 0 || sgn(c.a2) != 0; }

// The same direction scaled so that its larger component is 1 in magnitude, for telling
// directions apart.
Point unitMax(const Point& d) {
    // Turns (2, -4) into (1/2, -1). The zero vector would divide by zero; the candidates passed in
    // are axis directions or come from rows with a normal.
    Rational m = abs(d.x) > abs(d.y) ? Rational(abs(d.x)) : Rational(abs(d.y));
    return {d.x / m, d.y / m};
}

// Any text other than ">=" and "=" counts as "<=", a plain "<" included.
Relation relationOf(std::string_view text) {
    if (text == ">=") return Relation::GreaterEqual;
    if (text == "=") return Relation::Equal;
    return Relation::LessEqual;
}

// The non-empty lines of the model text, trimmed, as the user wrote them.
std::vector<std::string> writtenLines(const std::string& modelText) {
    std::vector<std::string> lines;
    for (const std::string_view raw : splitViewsKeepEmpty(modelText, "\r\n")) {
        const std::string_view trimmed = trimBlanksView(raw);
        if (!trimmed.empty()) lines.emplace_back(trimmed);
    }
    return lines;
}

// Double-index models with two variables are x11, x12 (one row) or x11, x21 (one column): the
// largest index of the objective tells which.
std::array<std::string, 2> doubleIndexNames(std::string_view objective) {
    // Only the last digit of the largest index decides. "2x11 + 3x21" gives 21, which ends in 1,
    // so the names are x11 and x21; "x11 + x12" gives 12 and the names x11 and x12.
    int largest = 0;
    for (std::size_t i = 0; i < objective.size(); ++i) {
        if (objective[i] != 'x' && objective[i] != 'X') continue;
        int index = 0;
        std::size_t j = i + 1;
        while (j < objective.size() && objective[j] >= '0' && objective[j] <= '9') {
            // The cap keeps a long run of digits from overflowing int.
            index = std::min(index * 10 + (objective[j] - '0'), 1000);
            ++j;
        }
        largest = std::max(largest, index);
    }
    if (largest % 10 == 1) return {"x11", "x21"};
    return {"x11", "x12"};
}

// Keeps the part of the polygon where a1 x + a2 y <= b.
std::vector<Point> clip(const std::vector<Point>& polygon, const Rational& a1, const Rational& a2, const Rational& b) {
    // Walks the edges p to q of a convex polygon, keeping the corners on the allowed side and
    // adding the point where an edge crosses the line. An empty polygon stays empty.
    std::vector<Point> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % n];
        const Rational fp = dot(a1, a2, p) - b;
        const Rational fq = dot(a1, a2, q) - b;
        if (sgn(fp) <= 0) out.push_back(p);
        // Both signs must be strict: a corner exactly on the line was already kept above and would
        // otherwise be added again as a crossing.
        if ((sgn(fp) < 0 && sgn(fq) > 0) || (sgn(fp) > 0 && sgn(fq) < 0)) {
            // The share of the way from p to q where the value reaches 0: fp = -1 and fq = 3 give
            // t = 1/4. The signs differ, so the divisor isn't 0.
            const Rational t = fp / (fp - fq);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return out;
}

// Counter-clockwise around `centre`, starting from the direction of the positive x axis.
void sortAround(std::vector<Point>& points, const Point& centre) {
    // Splits the directions into angles from 0 up to 180 degrees and the rest. The cross product
    // orders two directions reliably only within one half, so the half is compared first. No point
    // may equal the centre: its cross product with everything is 0, which would break the ordering
    // std::sort needs.
    const auto half = [&](const Point& p) {
        const Rational dx = p.x - centre.x, dy = p.y - centre.y;
        return (sgn(dy) > 0 || (sgn(dy) == 0 && sgn(dx) > 0)) ? 0 : 1;
    };
    std::sort(points.begin(), points.end(), [&](const Point& p, const Point& q) {
        const int hp = half(p), hq = half(q);
        if (hp != hq) return hp < hq;
        return sgn(cross({p.x - centre.x, p.y - centre.y}, {q.x - centre.x, q.y - centre.y})) > 0;
    });
}

// Two corners are joined by a side when some condition holds with equality at both.
bool tightAtBoth(const std::vector<Constraint>& conditions, const Point& p, const Point& q) {
    for (const Constraint& c : conditions) {
        if (hasNormal(c) && dot(c.a1, c.a2, p) == c.b && dot(c.a1, c.a2, q) == c.b) return true;
    }
    return false;
}

// The recession cone's generators: the directions d with a.d (relation) 0 for every condition.
std::vector<Point> recessionRays(const std::vector<Constraint>& conditions) {
    // The edges of a pointed cone run along boundary lines, which gives the perpendicular
    // candidates. The normals are there for half-planes, where a direction leading inward is
    // needed as well, and the axes cover a model without any normal.
    std::vector<Point> candidates{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const Constraint& c : conditions) {
        if (!hasNormal(c)) continue;
        candidates.push_back({-c.a2, c.a1});
        candidates.push_back({c.a2, -c.a1});
        candidates.push_back({c.a1, c.a2});
        candidates.push_back({-c.a1, -c.a2});
    }
    std::vector<Point> inCone;
    for (const Point& d : candidates) {
        const bool inside = std::all_of(conditions.begin(), conditions.end(), [&](const Constraint& c) {
            Constraint homogeneous = c;
            // Moving along d without end keeps a condition only if a.d satisfies its relation
            // against 0; the original right-hand side plays no part.
            homogeneous.b = 0;
            return satisfies(homogeneous, d);
        });
        if (!inside) continue;
        // Scaling first lets equality recognise (2, 2) and (1, 1) as one direction, so each is
        // stored once.
        const Point u = unitMax(d);
        if (std::find(inCone.begin(), inCone.end(), u) == inCone.end()) inCone.push_back(u);
    }
    if (inCone.empty()) return {};

    const auto has = [&](const Point& d) { return std::find(inCone.begin(), inCone.end(), d) != inCone.end(); };
    for (const Point& line : inCone) {
        // A direction and its opposite both in the cone mean it contains a whole line. The line's
        // two directions are returned with one direction off it, plus that one's opposite if the
        // cone is the full plane. For x + y <= 4 this gives (-1, 1), (1, -1) and (-1, 0). The line
        // comes first, which optimumOf relies on.
        const Point opposite{-line.x, -line.y};
        if (!has(opposite)) continue;
        std::vector<Point> rays{line, opposite};
        for (const Point& other : inCone) {
            if (sgn(cross(line, other)) == 0) continue;
            rays.push_back(other);
            if (has({-other.x, -other.y})) rays.push_back({-other.x, -other.y});
            break;
        }
        return rays;
    }
    // A pointed cone: its clockwise-most and counter-clockwise-most directions.
    std::vector<Point> rays;
    // The clockwise-most direction has every other one on its left or parallel. For the first
    // quadrant, (1, 0) is found here and (0, 1) by the next loop.
    for (const Point& d : inCone) {
        if (std::all_of(inCone.begin(), inCone.end(), [&](const Point& e) { return sgn(cross(d, e)) >= 0; })) {
            rays.push_back(d);
            break;
        }
    }
    for (const Point& d : inCone) {
        if (std::all_of(inCone.begin(), inCone.end(), [&](const Point& e) { return sgn(cross(e, d)) >= 0; })) {
            // A cone of a single direction passes both tests with the same d and must yield one
            // ray, not two.
            if (rays.empty() || !(rays.front() == d)) rays.push_back(d);
            break;
        }
    }
    return rays;
}

// A region whose conditions all have parallel normals (or none) has no corner: it is a strip, a
// half-plane, a line, the plane, or nothing. A point of it, read along the common normal.
std::optional<Point> pointWithoutCorners(const std::vector<Constraint>& conditions) {
    const auto first = std::find_if(conditions.begin(), conditions.end(), hasNormal);
    // With no normals at all, the conditions leave the plane uncut. The caller has already checked
    // that the zero rows hold, so the origin will do.
    if (first == conditions.end()) return Point{0, 0};
    const Point n0{first->a1, first->a2};
    const Rational n0n0 = n0.x * n0.x + n0.y * n0.y;
    std::optional<Rational> lo, hi;  // bounds of t = n0 . p
    for (const Constraint& c : conditions) {
        if (!hasNormal(c)) continue;
        // Every condition becomes a bound on t = n0 . p. With x + y <= 4 first, n0 is (1, 1); then
        // -2x - 2y <= -2 has lambda -2 and bound 1, and the negative factor flips it to t >= 1.
        // The result t = 1 gives the point (1/2, 1/2). Lambda isn't 0 because the normals are
        // parallel and non-zero.
        const Rational lambda = (c.a1 * n0.x + c.a2 * n0.y) / n0n0;  // a = lambda n0
        const Rational bound = c.b / lambda;
        Relation r = c.relation;
        if (sgn(lambda) < 0 && r != Relation::Equal) r = r == Relation::LessEqual ? Relation::GreaterEqual : Relation::LessEqual;
        // An equation passes both tests and so sets the upper and the lower bound.
        if (r != Relation::GreaterEqual && (!hi || bound < *hi)) hi = bound;
        if (r != Relation::LessEqual && (!lo || bound > *lo)) lo = bound;
    }
    // Contradictory bounds, such as t <= 1 with t >= 2, mean an empty region.
    if (lo && hi && *lo > *hi) return std::nullopt;
    const Rational t = lo ? *lo : (hi ? *hi : Rational(0));
    return Point{t * n0.x / n0n0, t * n0.y / n0n0};
}

}  // namespace

// Two sources are joined: the checked text gives the counts, relations, right-hand sides and sign
// rows, while the typed coefficients give the exact a1, a2 and objective. Labels come from the
// user's own lines. Text that the checker leaves empty, or a model with other than two variables,
// gives no model.
std::optional<GraphModel> graphModelOf(const std::string& modelText) {
    SilentMessageSink sink;
    Class_LP_Check checker(sink);
    checker.setString_in(modelText);
    checker.check();
    const std::string& checked = checker.String_out();
    if (checked.empty()) return std::nullopt;
    const auto pieces = splitKeepEmpty(checked, "/");
    if (toInt16(leadingNumber(pieceOrEmpty(pieces, kVariablesPiece))) != kGraphVariables) return std::nullopt;
    const int m = toInt16(leadingNumber(pieceOrEmpty(pieces, kRowsPiece)));
    const int signRows = toInt16(leadingNumber(pieceOrEmpty(pieces, kSignRowsPiece)));
    const auto& typed = checker.typedCoefficients();
    // Row 0 of the typed coefficients is the objective and row i + 1 is constraint i. A missing
    // entry reads as 0.
    const auto typedAt = [&](std::size_t row, std::size_t j) -> Rational {
        if (row >= typed.size() || j >= typed[row].size()) return 0;
        return exact::coefficientValue(typed[row][j]);
    };
    const std::vector<std::string> lines = writtenLines(modelText);
    const auto lineAt = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };

    GraphModel model;
    // The sense is used as a factor: multiplying the objective by -1 turns a minimum into a
    // maximum in optimumOf.
    model.sense = pieceOrEmpty(pieces, kSensePiece) == "min" ? -1 : 1;
    model.c1 = typedAt(0, 0);
    model.c2 = typedAt(0, 1);
    model.objectiveLabel = lineAt(0);
    if (pieceOrEmpty(pieces, kMarkerPiece) == "11") model.names = doubleIndexNames(model.objectiveLabel);
    for (int i = 0; i < m; ++i) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, kFirstRowPiece + static_cast<std::size_t>(i)), ",");
        Constraint c;
        c.a1 = typedAt(static_cast<std::size_t>(i) + 1, 0);
        c.a2 = typedAt(static_cast<std::size_t>(i) + 1, 1);
        c.relation = relationOf(pieceOrEmpty(fields, kRelationField));
        c.b = exact::decimalValue(pieceOrEmpty(fields, kRightSideField));
        c.label = lineAt(static_cast<std::size_t>(i) + 2);  // after the objective and "when"
        model.constraints.push_back(std::move(c));
    }
    for (int s = 0; s < signRows; ++s) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, kFirstRowPiece + static_cast<std::size_t>(m + s)), ",");
        const int k = toInt16(leadingNumber(pieceOrEmpty(fields, 0)));
        // Sign rows naming a variable outside 1 to 2 are passed over, which also protects the
        // index into signs. A variable with no sign row keeps the model's default.
        if (k < 1 || k > kGraphVariables) continue;
        const auto relation = pieceOrEmpty(fields, 1);
        model.signs[static_cast<std::size_t>(k - 1)] =
            (relation == "<" || relation == "<=") ? Sign::NonPositive : Sign::Free;
    }
    return model;
}

std::vector<Constraint> conditionsOf(const GraphModel& model) {
    std::vector<Constraint> conditions = model.constraints;
    for (std::size_t k = 0; k < model.signs.size(); ++k) {
        if (model.signs[k] == Sign::Free) continue;
        const bool nonNegative = model.signs[k] == Sign::NonNegative;
        Constraint c;
        // The sign condition is stored as a "<=" row: x1 >= 0 becomes -x1 <= 0, while its label
        // keeps the usual reading. A free variable adds no condition.
        const Rational a = nonNegative ? -1 : 1;
        (k == 0 ? c.a1 : c.a2) = a;
        c.relation = Relation::LessEqual;
        c.b = 0;
        c.label = model.names[k] + (nonNegative ? " >= 0" : " <= 0");
        conditions.push_back(std::move(c));
    }
    return conditions;
}

bool satisfies(const Constraint& condition, const Point& p) {
    const Rational v = dot(condition.a1, condition.a2, p);
    switch (condition.relation) {
        case Relation::LessEqual: return v <= condition.b;
        case Relation::GreaterEqual: return v >= condition.b;
        case Relation::Equal: return v == condition.b;
    }
    return false;
}

Region feasibleRegion(const GraphModel& model) {
    const std::vector<Constraint> conditions = conditionsOf(model);
    const auto feasible = [&](const Point& p) {
        return std::all_of(conditions.begin(), conditions.end(), [&](const Constraint& c) { return satisfies(c, p); });
    };

    Region region;
    // Tries every pair of boundary lines. The sign conditions take part like any other row, so
    // crossings with the axes are found too.
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Constraint& u = conditions[i];
        for (std::size_t j = i + 1; j < conditions.size(); ++j) {
            const Constraint& v = conditions[j];
            const Rational det = u.a1 * v.a2 - u.a2 * v.a1;
            // Parallel lines, and rows without a normal, have no single crossing.
            if (sgn(det) == 0) continue;
            // Cramer's rule: x + y = 4 with x - y = 2 has det -2, x = -6 / -2 = 3 and y = -2 / -2
            // = 1.
            const Point p{(u.b * v.a2 - u.a2 * v.b) / det, (u.a1 * v.b - u.b * v.a1) / det};
            // Three or more lines through one corner give the same point several times; the search
            // keeps it once, as the later neighbour tests and tie counts need.
            if (feasible(p) && std::find(region.vertices.begin(), region.vertices.end(), p) == region.vertices.end())
                region.vertices.push_back(p);
        }
    }

    if (region.vertices.empty()) {
        // Normals that span the plane leave a corner in every non-empty region.
        const auto first = std::find_if(conditions.begin(), conditions.end(), hasNormal);
        const bool spanning = first != conditions.end() &&
                              std::any_of(conditions.begin(), conditions.end(), [&](const Constraint& c) {
                                  return sgn(cross({first->a1, first->a2}, {c.a1, c.a2})) != 0;
                              });
        const bool zeroRowsHold = std::all_of(conditions.begin(), conditions.end(), [](const Constraint& c) {
            return hasNormal(c) || satisfies(c, Point{0, 0});
        });
        // With spanning normals and no corner the region is empty, and a broken zero row such as 0
        // <= -1 empties it too. Only the remaining case needs the one-dimensional search.
        if (spanning || !zeroRowsHold) return region;
        region.anyPoint = pointWithoutCorners(conditions);
        if (!region.anyPoint) return region;
    } else {
        region.anyPoint = region.vertices.front();
    }

    // Rays are computed only once a point is known: x <= 0 with x >= 1 is empty, yet its
    // homogeneous conditions still admit vertical directions.
    region.rays = recessionRays(conditions);
    region.kind = region.rays.empty() ? RegionKind::Bounded : RegionKind::Unbounded;

    auto& vs = region.vertices;
    if (vs.size() >= 3) {
        // The centroid of three or more corners lies inside the region, and seen from inside, the
        // boundary turns one way only.
        Point centre{0, 0};
        for (const Point& p : vs) {
            centre.x += p.x;
            centre.y += p.y;
        }
        centre.x /= static_cast<long>(vs.size());
        centre.y /= static_cast<long>(vs.size());
        sortAround(vs, centre);
    }
    if (region.kind == RegionKind::Unbounded && vs.size() >= 3) {
        // The chain of an unbounded region has one pair of neighbours that share no side: the
        // region opens between them.
        for (std::size_t i = 0; i < vs.size(); ++i) {
            if (!tightAtBoth(conditions, vs[i], vs[(i + 1) % vs.size()])) {
                // Starts the chain just after the gap, so the two unbounded sides leave from its
                // first and last corner.
                std::rotate(vs.begin(), vs.begin() + static_cast<std::ptrdiff_t>((i + 1) % vs.size()), vs.end());
                break;
            }
        }
    }
    if (region.kind == RegionKind::Unbounded && vs.size() == 2) {
        // Counter-clockwise means the inside on the left: the midpoint moved along the rays.
        Point inside{(vs[0].x + vs[1].x) / 2, (vs[0].y + vs[1].y) / 2};
        for (const Point& r : region.rays) {
            inside.x += r.x;
            inside.y += r.y;
        }
        // For the half-strip 0 <= x <= 2, y >= 0 the ray (0, 1) moves the midpoint to (1, 1). From
        // (0, 0) to (2, 0) the cross product is 2, so the order stays; the opposite order gives a
        // negative value and is swapped.
        if (sgn(cross({vs[1].x - vs[0].x, vs[1].y - vs[0].y}, {inside.x - vs[0].x, inside.y - vs[0].y})) < 0)
            std::swap(vs[0], vs[1]);
    }
    // Sorting and rotating may have changed the front, so the point is taken again to match the
    // final order.
    if (!vs.empty()) region.anyPoint = vs.front();
    return region;
}

Rational objectiveAt(const GraphModel& model, const Point& p) { return dot(model.c1, model.c2, p); }

Optimum optimumOf(const GraphModel& model, const Region& region) {
    Optimum optimum;
    if (region.kind == RegionKind::Empty || !region.anyPoint) return optimum;
    // From here on larger is better for both senses. Reported values go through objectiveAt, which
    // uses the model's own coefficients and so needs no sign change back.
    const Point gradient{model.c1 * model.sense, model.c2 * model.sense};  // the maximised direction
    // A constant objective: every point is optimal, unless there is but one point.
    if (isZero(gradient) && (region.kind != RegionKind::Bounded || region.vertices.size() > 1)) {
        optimum.kind = OptimumKind::Everywhere;
        optimum.points = {*region.anyPoint};
        optimum.value = 0;
        return optimum;
    }
    for (const Point& r : region.rays) {
        // A ray along which the objective grows means there is no optimum. This must be settled
        // before comparing corners, since the best corner would otherwise look like an answer.
        if (sgn(dot(gradient.x, gradient.y, r)) > 0) {
            optimum.kind = OptimumKind::Unbounded;
            optimum.improving = r;
            return optimum;
        }
    }
    const std::vector<Constraint> conditions = conditionsOf(model);
    if (!region.vertices.empty()) {
        std::vector<Point> best;
        Rational bestValue;
        for (const Point& v : region.vertices) {
            const Rational value = dot(gradient.x, gradient.y, v);
            if (best.empty() || value > bestValue) {
                best = {v};
                bestValue = value;
            } else if (value == bestValue) {
                best.push_back(v);
            }
        }
        optimum.value = objectiveAt(model, best.front());
        // A level line of a non-zero objective touches a convex region in at most two corners, so
        // a tie is one side and the two points are its ends.
        if (best.size() >= 2) {
            optimum.kind = OptimumKind::Edge;
            optimum.points = {best[0], best[1]};
            return optimum;
        }
        optimum.points = best;
        optimum.kind = OptimumKind::Vertex;
        for (const Point& r : region.rays) {
            const Point further{best[0].x + r.x, best[0].y + r.y};
            // One best corner may still begin an endless optimal side. Minimising x over x >= 1, y
            // >= 0 has the corner (1, 0), and the ray (0, 1) leaves x unchanged, so the optimum is
            // a ray.
            if (sgn(dot(gradient.x, gradient.y, r)) == 0 &&
                std::all_of(conditions.begin(), conditions.end(), [&](const Constraint& c) { return satisfies(c, further); })) {
                optimum.kind = OptimumKind::Ray;
                optimum.direction = r;
                break;
            }
        }
        return optimum;
    }
    // No corner, and the objective is bounded: it is constant along the region's line and best on
    // one of the sides parallel to it. Every point of a side is as feasible as any other.
    std::optional<Point> best;
    for (const Constraint& c : conditions) {
        if (!hasNormal(c)) continue;
        const Rational aa = c.a1 * c.a1 + c.a2 * c.a2;
        // The boundary point nearest the origin: for x + y = 4 it is 4(1, 1) / 2 = (2, 2). Testing
        // this one point decides for the whole side, since all conditions are parallel here.
        const Point p{c.b * c.a1 / aa, c.b * c.a2 / aa};
        if (!std::all_of(conditions.begin(), conditions.end(), [&](const Constraint& d) { return satisfies(d, p); })) continue;
        if (!best || dot(gradient.x, gradient.y, p) > dot(gradient.x, gradient.y, *best)) best = p;
    }
    if (!best) best = region.anyPoint;
    optimum.kind = OptimumKind::Line;
    optimum.points = {*best};
    // A region without corners contains a whole line, and recessionRays puts that line's direction
    // first.
    optimum.direction = region.rays.empty() ? Point{-gradient.y, gradient.x} : region.rays.front();
    optimum.value = objectiveAt(model, *best);
    return optimum;
}

std::vector<Point> clippedRegion(const GraphModel& model, const Rational& xmin, const Rational& xmax,
                                 const Rational& ymin, const Rational& ymax) {
    // The rectangle's corners run counter-clockwise and clipping keeps their order, so the result
    // can be drawn as it is returned.
    std::vector<Point> polygon{{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
    for (const Constraint& c : conditionsOf(model)) {
        if (!hasNormal(c)) {
            // A row without a normal can't cut the polygon, but one that fails leaves nothing to
            // draw.
            if (!satisfies(c, Point{0, 0})) return {};
            continue;
        }
        // A ">=" row is negated into "<=" form. An equation is cut from both sides, which flattens
        // the polygon to a segment or a point.
        if (c.relation != Relation::GreaterEqual) polygon = clip(polygon, c.a1, c.a2, c.b);
        if (c.relation != Relation::LessEqual) polygon = clip(polygon, -c.a1, -c.a2, -c.b);
        if (polygon.empty()) return {};
    }
    std::vector<Point> out;
    for (const Point& p : polygon) {
        // A flattened polygon runs along its segment there and back, so a later cut meets it twice
        // at the same place; repeats are dropped here.
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
}

std::vector<ColumnMap> columnMapOf(const std::string& checked) {
    const auto pieces = splitKeepEmpty(checked, "/");
    const int n = toInt16(leadingNumber(pieceOrEmpty(pieces, kVariablesPiece)));
    const int m = toInt16(leadingNumber(pieceOrEmpty(pieces, kRowsPiece)));
    const int signRows = toInt16(leadingNumber(pieceOrEmpty(pieces, kSignRowsPiece)));
    // An unreadable or missing count gives an empty map, which tableauPoint then refuses.
    if (n < 1) return {};
    std::vector<int> kind(static_cast<std::size_t>(n), 0);  // 0 ordinary, 1 free, -1 at most zero
    for (int s = 0; s < signRows; ++s) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, kFirstRowPiece + static_cast<std::size_t>(m + s)), ",");
        const int k = toInt16(leadingNumber(pieceOrEmpty(fields, 0)));
        if (k < 1 || k > n) continue;
        const auto relation = pieceOrEmpty(fields, 1);
        kind[static_cast<std::size_t>(k - 1)] = (relation == "<" || relation == "<=") ? -1 : 1;
    }
    std::vector<ColumnMap> map;
    int column = 1;
    for (const int k : kind) {
        // Tableau columns count from 1, and a free variable takes two neighbouring ones. With x1
        // free and x2 ordinary, x1 gets columns 1 and 2 and x2 gets column 3. A variable that is
        // at most zero takes one column, read with its sign reversed.
        map.push_back({column, k == 1, k == -1});
        column += k == 1 ? 2 : 1;
    }
    return map;
}

std::optional<Point> tableauPoint(const RunTableau& tableau, const std::vector<ColumnMap>& map) {
    if (map.size() != static_cast<std::size_t>(kGraphVariables)) return std::nullopt;
    std::map<int, Rational> basic;
    const TableauCells cells = tableauCells(tableau);
    // The stated row count is held between 0 and the number of rows really present, so neither a
    // negative nor an oversized count reads outside the cells.
    const std::size_t rows = std::min(static_cast<std::size_t>(std::max(tableau.rows, 0)), cells.size());
    for (std::size_t r = 0; r < rows; ++r) {
        const auto& row = cells[r];
        const int column = toInt16(leadingNumber(pieceOrEmpty(row, kBasisField)));
        // Only basic columns are recorded; a basis number below 1 is ignored.
        if (column >= 1) basic[column] = cellValue(pieceOrEmpty(row, kValueField));
    }
    const auto valueOf = [&](int column) {
        const auto found = basic.find(column);
        // A column outside the basis has the value 0 in a basic solution.
        return found == basic.end() ? Rational(0) : found->second;
    };
    std::array<Rational, 2> x;
    for (std::size_t k = 0; k < x.size(); ++k) {
        const ColumnMap& v = map[k];
        // Undoes the substitutions: a free variable is the first column minus the second, so 0 and
        // 3 give -3, and a negated variable with column value 5 is -5.
        Rational value = v.split ? Rational(valueOf(v.column) - valueOf(v.column + 1)) : valueOf(v.column);
        x[k] = v.negated ? Rational(-value) : value;
    }
    return Point{x[0], x[1]};
}

// The points keep the order of the tableaux, so they trace the run's path over the region. The map
// is shared by all tableaux, so a model without exactly two variables yields no points at all.
std::vector<Point> tableauPoints(const RunRecord& record) {
    const std::vector<ColumnMap> map = columnMapOf(record.checked);
    std::vector<Point> points;
    for (const RunTableau& tableau : record.tableaux) {
        if (const auto p = tableauPoint(tableau, map)) points.push_back(*p);
    }
    return points;
}

}  // namespace orv::graph
