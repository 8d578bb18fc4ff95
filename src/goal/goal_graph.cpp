/*
 * Prepares an exact drawing of a goal programme in two variables: its lines, the half-planes that
 * keep each priority level at its achieved value, and a box around them. goalGraphOf() copies
 * signs and rows, adds the solution and the level conditions only for a run at an optimum, and
 * sizes the box last, from the lines and the solution. regionAfter() then cuts the hard region by
 * the conditions of the first levels, inside that box.
 */
#include "goal/goal_graph.h"

#include <algorithm>
#include <cstddef>

#include "exact/exact_number.h"

namespace orv::goal {
namespace {

// A level with more terms than this would need too many half-planes to draw (2^terms); no model
// for the classroom comes near it.
constexpr std::size_t kLargestLevel = 12;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

graph::Relation relationOf(const std::string& r) {
    // Any text other than "<=" and ">=" is taken as an equality.
    return r == "<=" ? graph::Relation::LessEqual : r == ">=" ? graph::Relation::GreaterEqual : graph::Relation::Equal;
}

std::string lineLabel(const ModelRow& row) {
    std::string text;
    for (std::size_t k = 0; k < row.x.size(); ++k) {
        const Rational& c = row.x[k];
        // Zero terms are left out and a coefficient of 1 is not written: 1, -2 with ">=" and 4
        // gives "x1 - 2x2 >= 4".
        if (sgn(c) == 0) continue;
        const Rational magnitude = abs(c);
        text += text.empty() ? (sgn(c) < 0 ? "-" : "") : (sgn(c) < 0 ? " - " : " + ");
        if (magnitude != 1) text += exact::fractionText(magnitude);
        text += "x" + std::to_string(k + 1);
    }
    return (text.empty() ? "0" : text) + " " + row.relation + " " + exact::fractionText(row.rhs);
}

}  // namespace

std::optional<GoalGraph> goalGraphOf(const GoalRun& run) {
    const GoalModel& m = run.model;
    if (m.variables != 2) return std::nullopt;
    GoalGraph g;
    for (int k = 0; k < 2; ++k) {
        const Sign s = m.signs[at(k)];
        g.hard.signs[at(k)] = s == Sign::Free ? graph::Sign::Free : s == Sign::AtMostZero ? graph::Sign::NonPositive
                                                                                           : graph::Sign::NonNegative;
    }
    for (const ModelRow& row : m.rows) {
        // A goal row is drawn as the line where its target is met exactly, since deviations allow
        // points on both sides. Only rows with goal 0 limit the hard region.
        graph::Constraint c{row.x[0], row.x[1], row.goal > 0 ? graph::Relation::Equal : relationOf(row.relation), row.rhs,
                            lineLabel(row)};
        g.lines.push_back({c, row.goal});
        if (row.goal == 0) g.hard.constraints.push_back(c);
    }
    if (isOptimum(run)) {
        g.solution = graph::Point{*exact::fractionOf(run.values[0]), *exact::fractionOf(run.values[1])};
        // Each level's weighted deviations as a function of x: the sum of w·max(0, l(x)), with
        // l = b - g(x) for a d- and g(x) - b for a d+. It stays at or below the achievement a
        // exactly where every partial sum of the l's stays at or below a: one half-plane each.
        for (int level = 1; level <= m.levels; ++level) {
            struct Piece {
                Rational a1, a2, b;  // l(x) = a1 x1 + a2 x2 - b
            };
            std::vector<Piece> pieces;
            for (const PriorityTerm& t : m.terms) {
                if (t.level != level) continue;
                for (const ModelRow& row : m.rows) {
                    if (row.goal != t.deviation.goal) continue;
                    const int s = t.deviation.side == '+' ? 1 : -1;
                    // For a d- the signs are turned round: weight 2 on x1 + x2 = 10 is stored as
                    // -2, -2, -20, which is 2(10 - x1 - x2).
                    pieces.push_back({t.weight * row.x[0] * s, t.weight * row.x[1] * s, t.weight * row.rhs * s});
                }
            }
            // Besides keeping the drawing small, this bound keeps the shifts below within the
            // width of unsigned.
            if (pieces.size() > kLargestLevel) return std::nullopt;
            const Rational achieved = *exact::fractionOf(run.achievement[at(level - 1)]);
            std::vector<graph::Constraint> conditions;
            // Starts at 1 because the empty sum says nothing. Two pieces give three half-planes:
            // each alone and both together.
            for (unsigned subset = 1; subset < (1u << pieces.size()); ++subset) {
                // The right side starts at the achieved value and takes up each piece's b, which
                // moves the constants of the l's across the inequality.
                graph::Constraint c{0, 0, graph::Relation::LessEqual, achieved, "P" + std::to_string(level)};
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    if (!(subset & (1u << i))) continue;
                    c.a1 += pieces[i].a1;
                    c.a2 += pieces[i].a2;
                    c.b += pieces[i].b;
                }
                conditions.push_back(c);
            }
            // A level without terms still adds an empty list, so that conditions[level - 1]
            // belongs to its level.
            g.conditions.push_back(std::move(conditions));
        }
    }

    // The box: the lines' crossings with the axes and with each other, the solution, and 0, with
    // some room around.
    std::vector<graph::Point> seen{{0, 0}};
    if (g.solution) seen.push_back(*g.solution);
    for (std::size_t i = 0; i < g.lines.size(); ++i) {
        const graph::Constraint& c = g.lines[i].line;
        if (sgn(c.a1) != 0) seen.push_back({c.b / c.a1, 0});
        if (sgn(c.a2) != 0) seen.push_back({0, c.b / c.a2});
        for (std::size_t j = 0; j < i; ++j) {
            const graph::Constraint& d = g.lines[j].line;
            const Rational det = c.a1 * d.a2 - c.a2 * d.a1;
            // A zero determinant means parallel or identical lines, which have no single crossing;
            // otherwise Cramer's rule gives the point.
            if (sgn(det) == 0) continue;
            seen.push_back({(c.b * d.a2 - c.a2 * d.b) / det, (c.a1 * d.b - c.b * d.a1) / det});
        }
    }
    // Points that break the sign limits are ignored, so a crossing at a negative x does not
    // stretch the box when x must not be negative.
    const auto keep = [&](const graph::Point& p) {
        const auto fits = [](graph::Sign s, const Rational& v) {
            return s == graph::Sign::Free || (s == graph::Sign::NonNegative ? sgn(v) >= 0 : sgn(v) <= 0);
        };
        return fits(g.hard.signs[0], p.x) && fits(g.hard.signs[1], p.y);
    };
    g.xmin = g.xmax = g.ymin = g.ymax = 0;
    for (const graph::Point& p : seen) {
        if (!keep(p)) continue;
        g.xmin = std::min(g.xmin, p.x);
        g.xmax = std::max(g.xmax, p.x);
        g.ymin = std::min(g.ymin, p.y);
        g.ymax = std::max(g.ymax, p.y);
    }
    // Adds a fifth of the span on the sides the signs leave open: 0 to 10 for a non-negative
    // variable becomes 0 to 12. A zero span counts as 1, so the box keeps some width.
    const auto widen = [](Rational& low, Rational& high, bool below, bool above) {
        Rational span = high - low;
        if (sgn(span) == 0) span = 1;
        if (below) low -= span / 5;
        if (above) high += span / 5;
        if (low == high) high = low + 1;
    };
    widen(g.xmin, g.xmax, g.hard.signs[0] != graph::Sign::NonNegative, g.hard.signs[0] != graph::Sign::NonPositive);
    widen(g.ymin, g.ymax, g.hard.signs[1] != graph::Sign::NonNegative, g.hard.signs[1] != graph::Sign::NonPositive);
    return g;
}

std::vector<graph::Point> regionAfter(const GoalGraph& g, int levels) {
    graph::GraphModel model = g.hard;
    // A count beyond the stored levels is cut off. Without an optimum there are no conditions, and
    // the hard region is returned.
    for (int level = 0; level < levels && level < static_cast<int>(g.conditions.size()); ++level) {
        for (const auto& c : g.conditions[at(level)]) model.constraints.push_back(c);
    }
    return graph::clippedRegion(model, g.xmin, g.xmax, g.ymin, g.ymax);
}

}  // namespace orv::goal
