// The network pages on the recording surface: every label clear of every line and of every other
// text, each step's marks, the placed vertices, and what practice leaves out.
#include <gtest/gtest.h>

#include <algorithm>

#include "../network/network_fixture.h"
#include "practice/network_practice.h"
#include "pages/network_pages.h"
#include "recording_surface.h"

namespace orv {
namespace {

using network::NetworkRun;
using network::TreeMethod;
using test::RecordingSurface;

// Draws pages of sample network runs onto a recording surface and checks the texts and lines it
// kept, so no image is compared. Layout is judged by geometry: a text becomes a Box, which overlap
// tests against the later texts and crosses against every line. The remaining tests look for
// particular wordings, colours, line styles or vertex positions. Practice tests pass
// drawNetworkPage a NetworkShown as well, which limits what it draws. Each drawing gets a fresh
// surface, so counts belong to one page.
struct Box {
    double left, top, right, bottom;
};

Box boxOf(const RecordingSurface& s, const test::RecordedText& t) {
    return {t.x, t.y, t.x + s.textWidth(t.text), t.y + RecordingSurface::kLineHeight};
}

// Strict comparisons let boxes share an edge: spans 0 to 8 and 8 to 16 do not overlap.
bool overlap(const Box& a, const Box& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }

// Whether the segment passes through the box's inside (touching its edge is not meeting it).
bool crosses(const test::RecordedLine& l, const Box& b) {
    // The part of the segment still inside the box, as fractions of its length from (x1, y1); each
    // side can only narrow it.
    double t0 = 0, t1 = 1;
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    // Each pair states one side as p * t <= q, in the order left, right, top, bottom. A line from
    // (0, 5) to (10, 5) against a box from (2, 0) to (6, 16) gets t >= 0.2 from the left and t <=
    // 0.6 from the right, so it crosses.
    for (const auto& [p, q] : {std::pair{-dx, l.x1 - b.left}, {dx, b.right - l.x1}, {-dy, l.y1 - b.top}, {dy, b.bottom - l.y1}}) {
        // The segment runs parallel to this side, so there is no t to solve for. q is then its
        // distance inside the side, and 0, a line lying along the edge, is a miss.
        if (p == 0) {
            if (q <= 0) return false;
            continue;
        }
        const double t = q / p;
        // Negative p means the segment enters across this side, which raises the start; positive p
        // means it leaves, which lowers the end.
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        // Equality is a miss too: a segment that only touches a corner has t0 equal to t1.
        if (t0 >= t1) return false;
    }
    return true;
}

std::vector<NetworkRun> exampleRuns() {
    std::vector<NetworkRun> runs{network::test::runOf(network::test::kDijkstraExample), network::test::runOf(network::test::kFloydExample)};
    for (const TreeMethod method : {TreeMethod::Kruskal, TreeMethod::BreakCycle, TreeMethod::Prim}) {
        runs.push_back(network::test::runOf(network::test::kTreeExample, method));
    }
    runs.push_back(network::test::runOf("shortest vs vt\nvs -> v1 4\nvs -> v2 1\nv2 -> v1 2\nv1 -> v3 1\nv1 -> vs 3\nv3 -> vt 3\n"));
    // Flows: a path with a backward arc, opposite arcs, and W(f) with its reversed arcs.
    runs.push_back(network::test::runOf("maxflow s t\ns -> a 6\ns -> c 4\na -> b 5\na -> d 3\nc -> b 3\nb -> t 6\nd -> t 5\nat s 0 1\n"
                                        "at a 1 2\nat c 1 0\nat b 2 1\nat d 2.5 2.2\nat t 3.5 1\n"));
    runs.push_back(network::test::runOf("maxflow s t\ns -> a 2\na -> b 2 1\nb -> a 1 1\nb -> t 2\n"));
    runs.push_back(network::test::runOf("mincost vs vt\nvs -> v1 8 4\nvs -> v2 7 1\nv2 -> v1 5 2\nv1 -> vt 9 2\nv2 -> v3 10 3\n"
                                        "v1 -> v3 2 6\nv3 -> vt 4 2\n"));
    return runs;
}

TEST(NetworkPages, NoTextMeetsALineOrAnotherText) {
    for (const NetworkRun& run : exampleRuns()) {
        // Both ends are included, so a run of n steps is drawn n + 2 times.
        for (int page = -1; page <= run.stepCount(); ++page) {
            RecordingSurface s;
            drawNetworkPage(run, page, s);
            const std::string where = run.model.vertices.front() + " page " + std::to_string(page) + ": ";
            for (std::size_t a = 0; a < s.texts.size(); ++a) {
                const Box box = boxOf(s, s.texts[a]);
                for (const auto& line : s.lines) {
                    EXPECT_FALSE(crosses(line, box)) << where << s.texts[a].text << " meets " << s.linesAsString();
                }
                for (std::size_t b = a + 1; b < s.texts.size(); ++b) {
                    EXPECT_FALSE(overlap(box, boxOf(s, s.texts[b]))) << where << s.texts[a].text << " on " << s.texts[b].text;
                }
            }
        }
    }
}

// Gives the first text with exactly this wording, or nullptr. The pointer reaches into s.texts, so
// it holds only while the surface lives and records nothing more.
const test::RecordedText* textNamed(const RecordingSurface& s, const std::string& text) {
    const auto found = std::find_if(s.texts.begin(), s.texts.end(), [&](const test::RecordedText& t) { return t.text == text; });
    return found == s.texts.end() ? nullptr : &*found;
}

TEST(NetworkPages, ADijkstraStepBoxesItsNewLabelAndTheRowOfTheTable) {
    const NetworkRun run = network::test::runOf(network::test::kDijkstraExample);
    RecordingSurface s;
    drawNetworkPage(run, 3, s);  // v3 becomes P with (4, v2)
    // Page numbers count from 0 and labels from 1, so page 3 is titled step 4.
    EXPECT_EQ(s.stateLabel, "步骤 4");
    const test::RecordedText* label = textNamed(s, "(4, v2)");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->color, (test::Rgb{200, 0, 0}));
    // A box of four red lines round it.
    const Box box = boxOf(s, *label);
    // Both ends of a line must lie within 3 pixels of the label's box; min and max make the test
    // independent of the direction it was drawn in.
    const auto around = std::count_if(s.lines.begin(), s.lines.end(), [&](const test::RecordedLine& l) {
        return l.color == test::Rgb{200, 0, 0} && std::min(l.x1, l.x2) >= box.left - 3 && std::max(l.x1, l.x2) <= box.right + 3 &&
               std::min(l.y1, l.y2) >= box.top - 3 && std::max(l.y1, l.y2) <= box.bottom + 3;
    });
    EXPECT_EQ(around, 4);
    // The table's four rows; the T labels of v6 and v7 after v3: 7 and +∞.
    EXPECT_TRUE(textNamed(s, "P标号"));
    EXPECT_FALSE(textNamed(s, "(13, v5)"));  // nothing of a later step
    EXPECT_TRUE(textNamed(s, "(7, v3)"));
}

TEST(NetworkPages, FloydPracticeShowsOnlyTheEntriesFound) {
    const auto shared = std::make_shared<const NetworkRun>(network::test::runOf(network::test::kFloydExample));
    const NetworkRun& run = *shared;
    practice::NetworkPractice practice(shared);
    // Draws the page as practice shows it and returns its red texts in the order recorded, which
    // the comparison with "9", "v1" relies on.
    const auto entryTexts = [&](const network::NetworkShown& shown) {
        RecordingSurface s;
        drawNetworkPage(run, shown.step, s, &shown);
        std::vector<std::string> red;
        for (const auto& t : s.texts) {
            if (t.color == test::Rgb{200, 0, 0}) red.push_back(t.text);
        }
        return red;
    };
    EXPECT_TRUE(entryTexts(practice.shown()).empty());
    // Indices count from 0, so (2, 1) is row v3, column v2.
    ASSERT_TRUE(practice.chooseEntry(2, 1).right);
    EXPECT_EQ(entryTexts(practice.shown()), (std::vector<std::string>{"9", "v1"}));  // d(v3,v2) and r(v3,v2)
    RecordingSurface whole;
    drawNetworkPage(run, 1, whole);
    EXPECT_EQ(whole.stateLabel, "D(1)");
}

TEST(NetworkPages, BreakCyclePracticeShowsTheCycleNotTheEdgeTakenOut) {
    const auto shared = std::make_shared<const NetworkRun>(network::test::runOf(network::test::kTreeExample, TreeMethod::BreakCycle));
    practice::NetworkPractice practice(shared);
    RecordingSurface s;
    const network::NetworkShown shown = practice.shown();
    drawNetworkPage(*shared, shown.step, s, &shown);
    const auto coloured = [&](test::Rgb color, LineStyle style) {
        return std::count_if(s.lines.begin(), s.lines.end(), [&](const test::RecordedLine& l) { return l.color == color && l.style == style; });
    };
    EXPECT_EQ(coloured({0, 70, 170}, LineStyle::Solid), 3);  // the cycle v3-v1-v2
    // A dashed red line here would give away the edge to take out before the student has chosen
    // it.
    EXPECT_EQ(coloured({200, 0, 0}, LineStyle::Dashed), 0);
    EXPECT_EQ(s.stateLabel, "练习");
}

TEST(NetworkPages, PlacedVerticesKeepTheFiguresShapeYUpwards) {
    const NetworkRun run = network::test::runOf("tree\na - b 1\nb - c 1\nat a 0 0\nat b 2 0\nat c 2 1\n");
    RecordingSurface s;
    const NetworkLayout layout = networkLayout(run, s);
    EXPECT_EQ(layout.centres[0].y, layout.centres[1].y);
    EXPECT_LT(layout.centres[2].y, layout.centres[1].y);  // c is above b
    // b stands 2 units right of a and c 1 unit above b; one scale for both axes keeps that ratio
    // of 2 to 1.
    EXPECT_DOUBLE_EQ(layout.centres[1].x - layout.centres[0].x, 2 * (layout.centres[1].y - layout.centres[2].y));
}

}  // namespace
}  // namespace orv
