// The goal run's pages: the check block with one row per priority under every tableau, the pivot
// and the check number that chose it in red, the result page's achievement, and the graphical
// method's steps with their deviation labels clear of the model's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "goal/goal_method.h"
#include "pages/goal_pages.h"
#include "pages/page_list.h"
#include "recording_surface.h"

using namespace orv;
using namespace orv::test;

namespace {

goal::GoalRun solvedGoal(const std::string& text) { return goal::solveGoal(*goal::parseGoalModel(text).model); }

goal::GoalRun exampleRun() {
    return solvedGoal("min z = P1d1+ + P2(d2- + d2+) + P3d3-\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n"
                      "x1 + 2x2 + d2- - d2+ = 10\r\n8x1 + 10x2 + d3- - d3+ = 56\r\n");
}

// Page `number` of the run, as the viewer numbers them: -1 the standard form.
RecordingSurface drawnPage(const goal::GoalRun& run, int number) {
    const PageSource source = pageSourceOf(std::make_shared<const goal::GoalRun>(run));
    RecordingSurface surface;
    drawPage(source, pageNumbered(pagesOf(source), number), surface);
    return surface;
}

std::vector<std::string> texts(const RecordingSurface& surface, bool redOnly) {
    std::vector<std::string> out;
    for (const RecordedText& t : surface.texts)
        if (!redOnly || t.color == RecordingSurface::kRed) out.push_back(t.text);
    return out;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(GoalPages, PagesOfTheExample) {
    const goal::GoalRun run = exampleRun();
    RecordingSurface surface = drawnPage(run, -1);
    EXPECT_EQ(surface.stateLabel, "标准化方程");
    EXPECT_TRUE(has(texts(surface, false), "2x1 + x2 + s1 = 11"));

    // The pivot, then the check number of its column in the row that chose it.
    const struct {
        int index;
        std::vector<std::string> red;
    } pages[] = {{0, {"[2]", "[-2]"}}, {1, {"[3]", "[-3]"}}, {2, {"[0]"}}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.index);
        surface = drawnPage(run, p.index);
        EXPECT_EQ(surface.stateLabel, "单纯形表：" + std::to_string(p.index));
        const auto all = texts(surface, false);
        for (const char* level : {"Cj-Zj", "P1", "P2", "P3"}) EXPECT_TRUE(has(all, level)) << level;
        EXPECT_EQ(texts(surface, true), p.red);
    }

    surface = drawnPage(run, 3);
    EXPECT_EQ(surface.stateLabel, "结果");
    EXPECT_TRUE(has(texts(surface, false), "P3：0"));
    EXPECT_TRUE(has(texts(surface, false), "x2 = 4"));
    EXPECT_NE(goalTableauWords(run, 1).find("x1进基"), std::string::npos);

    // Then the graphical method: the hard lines, then P1, P2, P3; the run's point in red last.
    const PageSource source = pageSourceOf(std::make_shared<const goal::GoalRun>(run));
    EXPECT_EQ(lastPageNumber(pagesOf(source)), 7);
    const char* labels[] = {"图解法：硬约束", "图解法：P1", "图解法：P2", "图解法：P3"};
    for (int page = 4; page <= 7; ++page) {
        surface = drawnPage(run, page);
        EXPECT_EQ(surface.stateLabel, labels[page - 4]);
        EXPECT_TRUE(!surface.polygons.empty() || !surface.lines.empty()) << page;
    }
    EXPECT_EQ(texts(surface, true), std::vector<std::string>{"(2, 4)"});
    EXPECT_TRUE(has(texts(surface, false), "剩下一条线段。它就是满意解的集合；单纯形法得到的是其中的(2, 4)。"));
}

// The d-/d+ beside each goal line's arrows stay off the model's other lines, where goal lines
// meet near the middle of the picture as well as where they do not.
TEST(GoalPages, DeviationLabelsClearOfTheLines) {
    const goal::GoalRun crossingAtTheirMiddles = solvedGoal(
        "min z = P1d1- + P2d2+\r\nwhen\r\nx1 + x2 + d1- - d1+ = 6\r\nx1 - x2 + d2- - d2+ = 0\r\nx1 + 3x2 <= 12\r\n");
    for (const goal::GoalRun& run : {exampleRun(), crossingAtTheirMiddles}) {
        const RecordingSurface surface = drawnPage(run, 4);
        int labels = 0;
        for (const RecordedText& t : surface.texts) {
            if (t.text.empty() || t.text.front() != 'd' || !(t.text.back() == '+' || t.text.back() == '-')) continue;
            ++labels;
            const double mx = t.x + surface.textWidth(t.text) / 2.0, my = t.y + RecordingSurface::kLineHeight / 2.0;
            for (const RecordedLine& l : surface.lines) {
                if (l.width < 1.5) continue;  // the model's lines are drawn wider than axes and arrows
                const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
                const double along = std::clamp(((mx - l.x1) * dx + (my - l.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                EXPECT_GE(std::hypot(mx - (l.x1 + along * dx), my - (l.y1 + along * dy)), 8.0) << t.text;
            }
        }
        EXPECT_GE(labels, 4);
    }
}

}  // namespace
