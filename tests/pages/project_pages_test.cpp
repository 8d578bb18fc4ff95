// The project-planning pages on the recording surface: the list of pages, every label clear of
// every line, the network's marks as each page shows them, and a click placed on an arc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kinds/model_kinds.h"
#include "pages/page_list.h"
#include "pages/project_pages.h"
#include "project/project_method.h"
#include "recording_surface.h"

using namespace orv;
using namespace orv::test;

namespace {

const std::string kCpm = "cpm\r\nA 3 -\r\nB 2 -\r\nC 4 A\r\nD 5 A\r\nE 6 B, C\r\nF 4 D\r\nG 3 D, E\r\nH 2 F, G\r\nI 2 F, G\r\n";
const std::string kPert = "pert 26\r\nA 2 4 6 -\r\nB 3 5 13 -\r\nC 4 5 6 A\r\nD 2 6 10 A\r\nE 5 7 15 B, C\r\nF 1 3 5 D\r\n"
                          "G 2 4 6 D, E\r\nH 2 3 4 F, G\r\n";

project::ProjectRun runOf(const std::string& text) {
    const project::ProjectParse parse = project::parseProject(text);
    EXPECT_TRUE(parse.model);
    return project::solveProject(*parse.model);
}

// True when the segment, widened by half its width, comes within `gap` of the text's box: a
// check of its own, apart from the placement's.
bool meets(const RecordedLine& l, double left, double top, double right, double bottom, double gap) {
    const double pad = l.width / 2 + gap;
    left -= pad, top -= pad, right += pad, bottom += pad;
    constexpr int kSteps = 200;
    for (int k = 0; k <= kSteps; ++k) {
        const double x = l.x1 + (l.x2 - l.x1) * k / kSteps, y = l.y1 + (l.y2 - l.y1) * k / kSteps;
        if (x > left && x < right && y > top && y < bottom) return true;
    }
    return false;
}

constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 70, 170};

int linesOf(const RecordingSurface& s, Rgb color) {
    int count = 0;
    for (const RecordedLine& l : s.lines) count += l.color == color;
    return count;
}

TEST(ProjectPages, ListedInTheOrderWorked) {
    const std::vector<std::string> cpm{"双代号网络图", "事件最早时间（顺推）", "事件最迟时间（逆推）", "工作时间参数表", "关键路线", "横道图"};
    std::vector<std::string> pert = cpm;
    pert.insert(pert.begin(), "三时估计（PERT）");
    pert.push_back("完工概率（PERT）");
    for (const auto& [text, titles] : {std::pair{kCpm, cpm}, std::pair{kPert, pert}}) {
        SilentMessageSink sink;
        const PageSource source = pageSourceOf(kinds::solveText(text, {}, sink).run);
        std::vector<std::string> shown;
        for (const Page& page : pagesOf(source)) shown.push_back(pageTitle(source, page));
        EXPECT_EQ(shown, titles);
    }
}

// No line runs through a text on any page; the events' numbers stand inside their circles, which
// are filled rings, not lines.
TEST(ProjectPages, NoLineRunsThroughAText) {
    const std::vector<std::string> texts{kCpm, kPert,
                                         "cpm 20\r\n1 -> 3 Alpha 12.5\r\n3 -> 2 B 4\r\n3 -> 4 C 2\r\n4 -> 5 D 5\r\n2 -> 5 E 6\r\n2 -> 4 dummy\r\n"};
    for (const std::string& text : texts) {
        const project::ProjectRun run = runOf(text);
        for (const ProjectPage page : projectPagesOf(run)) {
            RecordingSurface s;
            drawProjectPage(run, page, s);
            ASSERT_FALSE(s.texts.empty());
            for (const RecordedText& t : s.texts) {
                for (const RecordedLine& l : s.lines) {
                    ASSERT_FALSE(meets(l, t.x, t.y, t.x + s.textWidth(t.text), t.y + 16, 0.5))
                        << projectPageTitle(page) << ": “" << t.text << "” at " << t.x << "," << t.y << " meets the line (" << l.x1 << ","
                        << l.y1 << ")-(" << l.x2 << "," << l.y2 << ")";
                }
            }
        }
    }
}

TEST(ProjectPages, EachNetworkPageMarksWhatItTells) {
    const project::ProjectRun run = runOf(kCpm);
    const auto textsOf = [](const RecordingSurface& s) {
        std::vector<std::string> all;
        for (const RecordedText& t : s.texts) all.push_back(t.text);
        return all;
    };
    const auto has = [&](const RecordingSurface& s, const std::string& text) {
        const auto all = textsOf(s);
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    RecordingSurface network, forward, backward, critical;
    drawProjectPage(run, ProjectPage::Network, network);
    drawProjectPage(run, ProjectPage::Forward, forward);
    drawProjectPage(run, ProjectPage::Backward, backward);
    drawProjectPage(run, ProjectPage::Critical, critical);
    // Dummies dashed, the others solid; the network page has no times and no colour.
    int dashed = 0;
    for (const RecordedLine& l : network.lines) dashed += l.style == LineStyle::Dashed;
    EXPECT_EQ(dashed, 2);
    EXPECT_FALSE(has(network, "18"));
    EXPECT_EQ(linesOf(network, kRed) + linesOf(network, kBlue), 0);
    // Each arc drawn as its segments, a long one bent once a column.
    const NetworkGeometry g = networkGeometry(run, network);
    const auto segments = [&](const std::vector<bool>& arcs) {
        std::size_t count = 0;
        for (std::size_t k = 0; k < arcs.size(); ++k) count += arcs[k] ? g.arcs[k].size() - 1 : 0;
        return static_cast<int>(count);
    };
    // The forward pass: tE(8) = 18 in its box, each event's deciding arcs blue.
    EXPECT_TRUE(has(forward, "18"));
    std::vector<bool> deciding(run.network.arcs.size(), false);
    for (const auto& e : run.events) {
        for (const int arc : e.earlyArcs) deciding[static_cast<std::size_t>(arc)] = true;
    }
    EXPECT_EQ(std::count(deciding.begin(), deciding.end(), true), 8);  // both arcs into the end event decide
    EXPECT_EQ(linesOf(forward, kBlue), segments(deciding));
    // The critical page: its arcs red, the dummy (7,8) on a critical path among them.
    EXPECT_EQ(std::count(run.criticalArcs.begin(), run.criticalArcs.end(), true), 7);
    EXPECT_EQ(linesOf(critical, kRed), segments(run.criticalArcs));
    EXPECT_TRUE(has(critical, "关键路线：" ) || has(critical, "共有2条关键路线："));
    EXPECT_EQ(backward.stateLabel, "事件最迟时间（逆推）");
}

// Practice's marks: empty boxes where the student has not answered, no triangles before the
// backward pass, the event asked about ringed in blue.
TEST(ProjectPages, PracticeMarksShowOnlyWhatIsFound) {
    const project::ProjectRun run = runOf(kCpm);
    NetworkMarks marks;
    marks.early = std::vector<std::optional<project::Rational>>(static_cast<std::size_t>(run.network.events()));
    (*marks.early)[0] = project::Rational(0);
    marks.current = 1;
    RecordingSurface s;
    drawNetwork(run, marks, s);
    int zeros = 0;
    for (const RecordedText& t : s.texts) zeros += t.text == "0";
    EXPECT_EQ(zeros, 1);  // tE(1); no other time, nor any duration of 0
    int blue = 0;
    for (const RecordedPolygon& p : s.polygons) blue += p.color == kBlue;
    EXPECT_EQ(blue, 1);
    // Eight boxes of four sides more than the bare network, no triangle.
    RecordingSurface bare;
    drawNetwork(run, {}, bare);
    EXPECT_EQ(s.lines.size() - bare.lines.size(), 8u * 4);
}

TEST(ProjectPages, AClickNearAnArcPicksItsActivity) {
    const project::ProjectRun run = runOf(kCpm);
    RecordingSurface s;
    const NetworkGeometry g = networkGeometry(run, s);
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const project::Arc& arc = run.network.arcs[k];
        const auto& points = g.arcs[k];
        const PagePoint middle{(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2 + 3};
        if (!arc.dummy()) {
            EXPECT_EQ(g.activityAt(run, middle), arc.activity) << k;
        }
    }
    EXPECT_FALSE(g.activityAt(run, {0, 0}));
}

}  // namespace
