// The graphical method's picture on the recording surface: the region, the constraints' labels,
// the level line through the optimum and the points of the run; an empty and an unbounded region;
// labels clear of every line and of each other; and the picture while a student practises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "pages/graph_page.h"
#include "recording_surface.h"
#include "two_decimal_example.h"

using orv::GraphScene;
using orv::PagePoint;
using orv::test::RecordingSurface;
using orv::test::Rgb;

namespace {

const std::string kWorkedExample = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

GraphScene sceneOf(const std::string& text) {
    const auto scene = orv::graphSceneOf(text, orv::test::twoDecimalRecordOf(text));
    if (!scene) std::abort();
    return *scene;
}

PagePoint centreOf(const std::vector<PagePoint>& corners) {
    PagePoint sum;
    for (const PagePoint& c : corners) sum = {sum.x + c.x, sum.y + c.y};
    return {sum.x / static_cast<double>(corners.size()), sum.y / static_cast<double>(corners.size())};
}

bool near(PagePoint p, PagePoint q) { return std::hypot(p.x - q.x, p.y - q.y) < 0.01; }

bool printed(const RecordingSurface& surface, const std::string& part) {
    return surface.textsAsString().find(part) != std::string::npos;
}

constexpr Rgb kRegion{204, 224, 255};
constexpr Rgb kHighlight{255, 170, 0};
constexpr Rgb kHighlightText{210, 80, 0};
constexpr Rgb kOptimum{220, 0, 0};
constexpr Rgb kGrid{232, 232, 232};

TEST(GraphPage, WorkedExampleOnTheRecordingSurface) {
    const GraphScene scene = sceneOf(kWorkedExample);
    RecordingSurface surface;
    orv::drawGraph(scene, 2, surface);

    // The region: one shaded polygon whose corners are the five corners of the model.
    std::vector<std::vector<PagePoint>> shaded;
    for (const auto& p : surface.polygons) {
        if (p.color == kRegion) shaded.push_back(p.corners);
    }
    ASSERT_EQ(shaded.size(), std::size_t(1));
    EXPECT_EQ(shaded[0].size(), std::size_t(5));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {4, 2}, {2, 3}, {0, 3}}) {
        const PagePoint place = orv::graphPlace(scene, {x, y});
        EXPECT_TRUE(std::any_of(shaded[0].begin(), shaded[0].end(), [&](PagePoint c) { return near(c, place); }))
            << "corner (" << x << "," << y << ")";
    }

    // Every constraint's line labelled as written; the points numbered in run order.
    for (const char* label : {"x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12", "x1", "x2"})
        EXPECT_TRUE(printed(surface, std::string(label) + "@")) << label;
    EXPECT_TRUE(printed(surface, "最优解：x1 = 4，x2 = 2，z = 14@"));
    EXPECT_TRUE(printed(surface, "单纯形表 2：(x1, x2) = (2, 3)，z = 13@"));
    EXPECT_TRUE(std::any_of(surface.texts.begin(), surface.texts.end(),
                            [](const auto& t) { return t.color == kHighlightText && t.text == "表2"; }));

    // The level line through the optimum is dashed: 2 x1 + 3 x2 = 14 at both ends.
    const auto dashed = std::find_if(surface.lines.begin(), surface.lines.end(),
                                     [](const auto& l) { return l.style == orv::LineStyle::Dashed; });
    ASSERT_NE(dashed, surface.lines.end());
    const PagePoint origin = orv::graphPlace(scene, {0, 0});
    const double unitX = orv::graphPlace(scene, {1, 0}).x - origin.x;
    const double unitY = orv::graphPlace(scene, {0, 1}).y - origin.y;
    for (const PagePoint end : {PagePoint{dashed->x1, dashed->y1}, PagePoint{dashed->x2, dashed->y2}}) {
        const double x1 = (end.x - origin.x) / unitX;
        const double x2 = (end.y - origin.y) / unitY;
        EXPECT_LT(std::abs(2 * x1 + 3 * x2 - 14), 1e-6);
    }

    // The optimal corner in red; the highlight behind tableau 2's point (2, 3).
    const auto disc = [&](Rgb color) {
        const auto found = std::find_if(surface.polygons.begin(), surface.polygons.end(),
                                        [&](const auto& p) { return p.color == color; });
        return found == surface.polygons.end() ? PagePoint{-1, -1} : centreOf(found->corners);
    };
    EXPECT_TRUE(near(disc(kOptimum), orv::graphPlace(scene, {4, 2})));
    EXPECT_TRUE(near(disc(kHighlight), orv::graphPlace(scene, {2, 3})));

    // No highlight on the standard-form page.
    surface.clear();
    orv::drawGraph(scene, -1, surface);
    EXPECT_TRUE(std::none_of(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kHighlight; }));
}

TEST(GraphPage, InfeasibleModelSaysSo) {
    const GraphScene scene = sceneOf("max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 2\r\nx1 + x2 >= 3\r\n");
    RecordingSurface surface;
    orv::drawGraph(scene, 0, surface);
    EXPECT_TRUE(printed(surface, "可行域为空：无可行解@"));
    EXPECT_TRUE(printed(surface, "无可行解：没有同时满足所有约束的点@"));
    EXPECT_TRUE(std::none_of(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kRegion; }));
    // The start (0, 0) lies outside the empty region, and the caption says so.
    EXPECT_TRUE(printed(surface, "（不在可行域内）"));
}

TEST(GraphPage, UnboundedRegionIsShadedToTheEdge) {
    const GraphScene scene = sceneOf("min z = x1 + x2\r\nwhen\r\nx1 + 2x2 >= 4\r\n3x1 + x2 >= 6\r\n");
    RecordingSurface surface;
    orv::drawGraph(scene, -1, surface);
    const auto region = std::find_if(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kRegion; });
    ASSERT_NE(region, surface.polygons.end());
    // It reaches the plot area's right and top edges.
    double right = 0, top = 1e9;
    for (const PagePoint& c : region->corners) right = std::max(right, c.x), top = std::min(top, c.y);
    EXPECT_EQ(right, orv::kGraphWidth - 28.0);
    EXPECT_EQ(top, 56.0);
    EXPECT_TRUE(printed(surface, "可行域无界；最优解：x1 = 8/5，x2 = 6/5，z = 14/5@"));
}

bool isTickNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

struct Box {
    double left, top, right, bottom;
    bool intersects(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

Box boxOf(const RecordingSurface& surface, const orv::test::RecordedText& t) {
    return {t.x, t.y, t.x + surface.textWidth(t.text), t.y + RecordingSurface::kLineHeight};
}

// Whether the line, as wide as drawn, passes through the box's inside: sampled every half pixel.
bool lineMeets(const orv::test::RecordedLine& l, const Box& box) {
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    const int steps = std::max(1, static_cast<int>(length * 2));
    const Box grown{box.left - l.width / 2, box.top - l.width / 2, box.right + l.width / 2, box.bottom + l.width / 2};
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double x = l.x1 + (l.x2 - l.x1) * t, y = l.y1 + (l.y2 - l.y1) * t;
        if (x > grown.left && x < grown.right && y > grown.top && y < grown.bottom) return true;
    }
    return false;
}

// Every label of the picture (the constraints' lines, the axes, z's direction, the points'
// numbers, the messages) stands clear of every line and of every other text; the grid aside.
TEST(GraphPage, LabelsMeetNoLineAndNoOtherLabel) {
    const char* const models[] = {
        "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n",
        "max z = x1 + 2x2\r\nwhen\r\n-x1 + x2 <= 3\r\nx1 + x2 <= 7\r\nx1 <= 5\r\n",
        "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 2\r\nx1 + x2 >= 3\r\n",
        "min z = x1 + x2\r\nwhen\r\nx1 + 2x2 >= 4\r\n3x1 + x2 >= 6\r\n",
        "max z = 3x1 + 2x2\r\nwhen\r\nx1 + x2 <= 4\r\nx1 + 3x2 <= 6\r\nx1 <= 3\r\n2x1 + x2 <= 7\r\n",
    };
    for (const char* model : models) {
        const GraphScene scene = sceneOf(model);
        for (int highlighted = -1; highlighted < static_cast<int>(scene.points.size()); ++highlighted) {
            RecordingSurface surface;
            orv::drawGraph(scene, highlighted, surface);
            for (std::size_t a = 0; a < surface.texts.size(); ++a) {
                const auto& label = surface.texts[a];
                if (label.text.empty() || isTickNumber(label.text)) continue;
                const Box box = boxOf(surface, label);
                const std::string where = label.text + " in " + model;
                for (const auto& l : surface.lines) {
                    if (l.color == kGrid) continue;
                    EXPECT_FALSE(lineMeets(l, box)) << where << " meets a line (" << l.x1 << "," << l.y1 << ")-(" << l.x2
                                                    << "," << l.y2 << ")";
                }
                for (std::size_t b = 0; b < surface.texts.size(); ++b) {
                    if (b == a || surface.texts[b].text.empty()) continue;
                    EXPECT_FALSE(box.intersects(boxOf(surface, surface.texts[b]))) << where << " meets " << surface.texts[b].text;
                }
            }
        }
    }
}

// While practising: the points reached so far, no optimum, no level line and no outcome.
TEST(GraphPage, PractisingShowsNoAnswer) {
    GraphScene scene = sceneOf(kWorkedExample);
    scene.practising = true;
    scene.points.resize(2);
    RecordingSurface surface;
    orv::drawGraph(scene, 1, surface);
    EXPECT_FALSE(printed(surface, "最优解：")) << surface.textsAsString();
    EXPECT_TRUE(printed(surface, "练习中：最优解暂不显示@"));
    EXPECT_TRUE(printed(surface, "表1@"));
    EXPECT_FALSE(printed(surface, "表2"));
    EXPECT_TRUE(std::none_of(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kOptimum; }));
    EXPECT_TRUE(std::none_of(surface.lines.begin(), surface.lines.end(),
                             [](const auto& l) { return l.style == orv::LineStyle::Dashed; }));
}

}  // namespace
