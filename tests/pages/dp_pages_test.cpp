// A dynamic-programming run's pages: their order and titles, the best cells in red, what
// practice hides, and the route's network with its lengths clear of every line and the optimal
// route in red.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../dp/dp_examples.h"
#include "dp/dp_method.h"
#include "dp/dp_practice.h"
#include "dp/dp_text.h"
#include "pages/dp_pages.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "pages/page_words.h"
#include "recording_surface.h"

using namespace orv;
using namespace orv::test;

namespace {

constexpr Rgb kDpRed{200, 0, 0};

std::shared_ptr<const dp::DpRun> runOf(const char* text) {
    return std::make_shared<const dp::DpRun>(dp::solveDp(*dp::parseDp(text).model));
}

// The texts drawn red, in drawing order.
std::vector<std::string> redTexts(const RecordingSurface& s) {
    std::vector<std::string> red;
    for (const RecordedText& t : s.texts) {
        if (t.color == kDpRed) red.push_back(t.text);
    }
    return red;
}

bool printed(const RecordingSurface& s, const std::string& text) {
    return std::any_of(s.texts.begin(), s.texts.end(), [&](const RecordedText& t) { return t.text == text; });
}

Page stagePage(int k) { return {PageKind::DpStage, k}; }

TEST(DpPages, TheProblemThenAStageAPageFromTheLastThenTheTrace) {
    const PageSource source = pageSourceOf(kinds::Run(runOf(dp::test::kAllocate)));
    const std::vector<Page> pages = pagesOf(source);
    std::vector<std::string> titles;
    for (const Page& page : pages) {
        titles.push_back(pageTitle(source, page));
        EXPECT_FALSE(pageWords(source, page).empty()) << titles.back();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"问题与定义", "第3阶段", "第2阶段", "第1阶段", "顺序追踪"}));
    EXPECT_EQ(pageWords(source, pages[2]).substr(0, pageWords(source, pages[2]).find('\n')), "f2(s2) = max{ g2(x2) + f3(s2 - x2) }。");
    // No stage tables where no policy meets the end condition: the trace page says why.
    const PageSource none = pageSourceOf(kinds::Run(runOf("allocate 3\n1: 0 1\n")));
    ASSERT_EQ(pagesOf(none).size(), 2u);
    EXPECT_NE(pageWords(none, pagesOf(none).back()).find("少于要分完的3个单位"), std::string::npos);
}

TEST(DpPages, AStageTableDrawsEachRowsBestCellsInRed) {
    const auto run = runOf(dp::test::kAllocate);
    RecordingSurface s;
    drawDpPage(*run, stagePage(1), s);
    EXPECT_EQ(s.stateLabel, "第1阶段");
    EXPECT_EQ(redTexts(s), (std::vector<std::string>{"0+21=21", "7+14=21"}));
    EXPECT_TRUE(printed(s, "0或2"));
    s.clear();
    drawDpPage(*run, stagePage(2), s);
    EXPECT_EQ(redTexts(s), (std::vector<std::string>{"0+0=0", "5+0=5", "10+0=10", "10+4=14", "5+11=16", "10+6=16", "10+11=21"}));
    for (const char* head : {"s2 \\ x2", "f2(s2)", "x2*"}) EXPECT_TRUE(printed(s, head)) << head;
}

TEST(DpPages, PracticeShowsOnlyWhatTheStudentHasReached) {
    const auto run = runOf(dp::test::kAllocate);
    dp::DpPractice practice(*run);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(practice.answer(practice.question().ask == dp::DpPractice::Ask::Best
                                                                 ? dp::valueText(run->stage(3).rows[static_cast<std::size_t>(i / 2)].best)
                                                                 : std::to_string(i / 2))
                                                 .right);
    ASSERT_TRUE(practice.answer("0").right);  // f2(0)
    RecordingSurface s;
    s.clear();
    drawDpPage(*run, stagePage(2), s, &practice);
    // Row s2 = 0 shows its f2 and nothing more; the rows below show their sums unmade, nothing red.
    EXPECT_TRUE(redTexts(s).empty());
    EXPECT_TRUE(printed(s, "0+0"));
    EXPECT_TRUE(printed(s, "5+11"));
    EXPECT_FALSE(printed(s, "5+11=16"));
    EXPECT_FALSE(printed(s, "16"));
    EXPECT_FALSE(printed(s, "1或2"));
    // Stage 3, done, shows all of itself; stage 1 and the trace, not reached, nothing of theirs.
    s.clear();
    drawDpPage(*run, stagePage(3), s, &practice);
    EXPECT_EQ(redTexts(s).size(), 6u);
    s.clear();
    drawDpPage(*run, stagePage(1), s, &practice);
    EXPECT_FALSE(printed(s, "0+21=21") || printed(s, "0+21"));
    s.clear();
    drawDpPage(*run, {PageKind::DpTrace}, s, &practice);
    EXPECT_FALSE(printed(s, "最优值 f1(5) = 21。"));
}

struct Box {
    double left, top, right, bottom;
};

bool segmentMeets(const RecordedLine& l, const Box& b) {
    // Sampled finely enough for boxes of a text's height.
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double x = l.x1 + (l.x2 - l.x1) * t, y = l.y1 + (l.y2 - l.y1) * t;
        if (x > b.left && x < b.right && y > b.top && y < b.bottom) return true;
    }
    return false;
}

TEST(DpPages, TheNetworksLengthsMeetNoLineAndTheRouteIsRed) {
    const auto run = runOf(dp::test::kRoute);
    RecordingSurface s;
    drawDpPage(*run, {PageKind::DpTrace}, s);
    std::vector<std::string> lengths;
    for (const dp::RouteArc& arc : run->model.arcs) lengths.push_back(dp::valueText(arc.length));
    // The lengths are placed last in the picture, after the stage captions and before the trace's table.
    const auto captions = std::find_if(s.texts.begin(), s.texts.end(), [](const RecordedText& t) { return t.text == "第6阶段"; });
    const auto table = std::find_if(s.texts.begin(), s.texts.end(), [](const RecordedText& t) { return t.text == "阶段k"; });
    ASSERT_TRUE(captions < table);
    int labels = 0;
    for (auto at = captions + 1; at != table; ++at) {
        const RecordedText& t = *at;
        ASSERT_NE(std::find(lengths.begin(), lengths.end(), t.text), lengths.end()) << t.text;
        ++labels;
        const Box box{t.x, t.y, t.x + s.textWidth(t.text), t.y + RecordingSurface::kLineHeight};
        for (const RecordedLine& l : s.lines) EXPECT_FALSE(segmentMeets(l, box)) << t.text << " at " << t.x << "," << t.y;
        for (const RecordedText& other : s.texts) {
            if (&other == &t) continue;
            const Box o{other.x, other.y, other.x + s.textWidth(other.text), other.y + RecordingSurface::kLineHeight};
            EXPECT_FALSE(box.left < o.right && o.left < box.right && box.top < o.bottom && o.top < box.bottom)
                << t.text << " over " << other.text;
        }
    }
    EXPECT_EQ(labels, static_cast<int>(run->model.arcs.size()));
    // The six arcs of A→B1→C2→D1→E2→F2→G, drawn wide in red, and their lengths in red.
    int redArcs = 0;
    for (const RecordedLine& l : s.lines) redArcs += l.color == kDpRed && l.width > 2;
    EXPECT_EQ(redArcs, 6);
    std::vector<std::string> red = redTexts(s);
    red.resize(6);
    std::sort(red.begin(), red.end());
    EXPECT_EQ(red, (std::vector<std::string>{"2", "2", "3", "3", "3", "5"}));
    // A click on a vertex's circle names it, as practice's trace takes it.
    const auto b1 = std::find(run->model.vertices.begin(), run->model.vertices.end(), "B1") - run->model.vertices.begin();
    const RecordedText* name = nullptr;
    for (const RecordedText& t : s.texts) {
        if (t.text == "B1" && !name) name = &t;
    }
    ASSERT_TRUE(name);
    EXPECT_EQ(dpVertexAt(*run, {name->x + 4, name->y + 8}, s), std::optional<int>(static_cast<int>(b1)));
    EXPECT_EQ(dpVertexAt(*run, {5, 5}, s), std::nullopt);
}

}  // namespace
