// The method on textbook examples worked by hand: the network drawn from the table, the events'
// times with their deciding arcs, the activity table, the critical paths and PERT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/project_method.h"
#include "project/project_text.h"

namespace orv::project {
namespace {

ProjectRun runOf(const std::string& text) {
    const ProjectParse parse = parseProject(text);
    if (!parse.model) {
        ADD_FAILURE() << parse.fault->message;
        return {};
    }
    return solveProject(*parse.model);
}

// "A(1,2)", "虚工作(3,4)" for every arc, in the run's order.
std::vector<std::string> arcsOf(const ProjectRun& run) {
    std::vector<std::string> arcs;
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const int arc = static_cast<int>(k);
        arcs.push_back(run.network.arcs[k].dummy() ? arcName(run, arc) : arcName(run, arc) + arcEvents(run.network, arc));
    }
    return arcs;
}

std::vector<std::string> timesOf(const ProjectRun& run) {
    std::vector<std::string> times;
    for (const EventTime& e : run.events) times.push_back(numberText(e.early) + "/" + numberText(e.late));
    return times;
}

// ES EF LS LF R r, and * for a critical activity.
std::vector<std::string> tableOf(const ProjectRun& run) {
    std::vector<std::string> rows;
    for (std::size_t a = 0; a < run.times.size(); ++a) {
        const ActivityTime& t = run.times[a];
        rows.push_back(run.model.activities[a].name + " " + numberText(t.es) + " " + numberText(t.ef) + " " + numberText(t.ls) +
                       " " + numberText(t.lf) + " " + numberText(t.totalFloat) + " " + numberText(t.freeFloat) + (t.critical ? " *" : ""));
    }
    return rows;
}

std::vector<std::string> pathsOf(const ProjectRun& run) {
    std::vector<std::string> paths;
    for (const auto& path : run.criticalPaths) paths.push_back(pathText(run, path));
    return paths;
}

const std::string kFive = "cpm\r\nA 3 -\r\nB 4 A\r\nC 2 A\r\nD 5 B, C\r\nE 6 B\r\n";

// B precedes D and E, C only D: B's end reaches D's start by a dummy.
TEST(ProjectMethod, FiveActivitiesByHand) {
    const ProjectRun run = runOf(kFive);
    EXPECT_EQ(arcsOf(run), (std::vector<std::string>{"A(1,2)", "B(2,3)", "C(2,4)", "D(4,5)", "E(3,5)", "虚工作(3,4)"}));
    EXPECT_EQ(run.network.reasons.back(), DummyReason::Shared);
    EXPECT_EQ(timesOf(run), (std::vector<std::string>{"0/0", "3/3", "7/7", "7/8", "13/13"}));
    EXPECT_EQ(tableOf(run), (std::vector<std::string>{"A 0 3 0 3 0 0 *", "B 3 7 3 7 0 0 *", "C 3 5 6 8 3 2", "D 7 12 8 13 1 1",
                                                      "E 7 13 7 13 0 0 *"}));
    EXPECT_EQ(pathsOf(run), (std::vector<std::string>{"A→B→E"}));
    EXPECT_EQ(run.criticalPathCount, 1);
    // tE(4) comes by the dummy, tE(5) by E; tL(3) by E, tL(2) by B.
    EXPECT_EQ(run.events[3].earlyArcs, (std::vector<int>{5}));
    EXPECT_EQ(run.events[4].earlyArcs, (std::vector<int>{4}));
    EXPECT_EQ(run.events[2].lateArcs, (std::vector<int>{4}));
    EXPECT_EQ(run.events[1].lateArcs, (std::vector<int>{1}));
    EXPECT_EQ(earlyFormula(run, 3), "tE(4) = max{tE(2)+t(2,4), tE(3)+t(3,4)} = max{3+2, 7+0} = max{5, 7} = 7");
    EXPECT_EQ(lateFormula(run, 2), "tL(3) = min{tL(4)-t(3,4), tL(5)-t(3,5)} = min{8-0, 13-6} = min{8, 7} = 7");
}

// A planned time T: the latest times and total floats are taken against it; the critical
// activities are those of the least float, negative when T is too short.
TEST(ProjectMethod, APlannedTimeShiftsTheFloats) {
    for (const auto& [date, least] : std::vector<std::pair<int, int>>{{15, 2}, {11, -2}}) {
        const ProjectRun run = runOf("cpm " + std::to_string(date) + kFive.substr(3));
        EXPECT_EQ(run.duration, 13);
        EXPECT_EQ(run.endLate, date);
        EXPECT_EQ(run.leastFloat, least);
        EXPECT_EQ(run.times[2].totalFloat, 3 + least) << date;
        EXPECT_EQ(run.times[2].freeFloat, 2) << date;
        EXPECT_EQ(pathsOf(run), (std::vector<std::string>{"A→B→E"})) << date;
    }
}

// How many dummies the construction draws, on the shapes the textbooks teach.
TEST(ProjectMethod, DummiesOnlyWhereTheTableNeedsThem) {
    struct Case {
        const char* what;
        std::string text;
        int dummies;
    };
    const Case cases[] = {
        {"a chain", "cpm\r\nA 1 -\r\nB 1 A\r\nC 1 B\r\n", 0},
        {"one event for one set of predecessors", "cpm\r\nA 1 -\r\nB 1 -\r\nC 1 A, B\r\nD 1 A, B\r\nE 1 C, D\r\n", 2},
        {"two parallel activities", "cpm\r\nA 1 -\r\nB 2 A\r\nC 3 A\r\nD 1 B, C\r\n", 1},
        {"overlapping sets", "cpm\r\nA 1 -\r\nB 1 -\r\nC 1 A\r\nD 1 A, B\r\n", 1},
        {"overlapping sets both ways", "cpm\r\nA 5 -\r\nB 8 -\r\nC 6 A\r\nD 7 A, B\r\nE 4 B\r\n", 2},
        {"a set inside a larger one", "cpm\r\nA 1 -\r\nB 1 -\r\nE 1 -\r\nC 1 A, B\r\nD 1 A, B, E\r\n", 2},
        {"an implied predecessor", "cpm\r\nA 1 -\r\nB 1 A\r\nC 1 A, B\r\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(runOf(c.text).network.dummies(), c.dummies) << c.what;
    const ProjectRun implied = runOf(cases[6].text);
    EXPECT_EQ(implied.network.implied, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(implied.network.predecessors[2], (std::vector<int>{1}));
}

// Two activities with the same predecessors and no successor: the second ends by a dummy, and
// both critical paths are listed.
TEST(ProjectMethod, ParallelActivitiesAndTwoCriticalPaths) {
    const ProjectRun run = runOf("cpm\r\nA 3 -\r\nB 2 -\r\nC 4 A\r\nD 5 A\r\nE 6 B, C\r\nF 4 D\r\nG 3 D, E\r\nH 2 F, G\r\nI 2 F, G\r\n");
    EXPECT_EQ(run.network.dummies(), 2);
    EXPECT_EQ(run.network.reasons.back(), DummyReason::Parallel);
    EXPECT_EQ(run.duration, 18);
    EXPECT_EQ(run.criticalPathCount, 2);
    EXPECT_EQ(pathsOf(run), (std::vector<std::string>{"A→C→E→G→I", "A→C→E→G→H"}));
    EXPECT_EQ(criticalPathLines(run), (std::vector<std::string>{"共有2条关键路线：", "(1) A→C→E→G→I", "(2) A→C→E→G→H"}));
}

// The network typed as arcs, its numbers not increasing along B: renumbered, the predecessors
// read from it, the times those of the table.
TEST(ProjectMethod, ArcsAsTypedAndRenumbered) {
    const ProjectRun run = runOf("cpm\r\n1 -> 3 A 3\r\n3 -> 2 B 4\r\n3 -> 4 C 2\r\n4 -> 5 D 5\r\n2 -> 5 E 6\r\n2 -> 4 dummy\r\n");
    EXPECT_TRUE(run.network.renumbered);
    EXPECT_EQ(run.network.numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(run.network.typed, (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_EQ(arcsOf(run), (std::vector<std::string>{"A(1,2)", "B(2,3)", "C(2,4)", "D(4,5)", "E(3,5)", "虚工作(3,4)"}));
    EXPECT_EQ(run.network.predecessors[3], (std::vector<int>{1, 2}));
    EXPECT_EQ(timesOf(run), timesOf(runOf(kFive)));
    EXPECT_NE(networkWords(run).find("已重新编号（原编号→新编号）：3→2，2→3。"), std::string::npos);

    // Numbers that already increase are kept, gaps and all.
    const ProjectRun kept = runOf("cpm\r\n10 -> 20 A 3\r\n20 -> 50 B 1\r\n");
    EXPECT_FALSE(kept.network.renumbered);
    EXPECT_EQ(kept.network.numbers, (std::vector<int>{10, 20, 50}));
    EXPECT_EQ(earlyFormula(kept, 2), "tE(50) = tE(20)+t(20,50) = 3+1 = 4");
}

// PERT by hand: te = (a + 4m + b) / 6, σ² = ((b - a) / 6)². B and C are parallel and both on a
// critical path; the project's variance is that of A→B→D, the larger.
TEST(ProjectMethod, PertByHand) {
    const ProjectRun run = runOf("pert 10\r\nA 2 3 4 -\r\nB 1 2 9 A\r\nC 2 3 4 A\r\nD 1 2 3 B, C\r\n");
    EXPECT_EQ(run.model.activities[1].duration, 3);
    EXPECT_EQ(run.variances, (std::vector<Rational>{Rational(1, 9), Rational(16, 9), Rational(1, 9), Rational(1, 9)}));
    EXPECT_EQ(run.duration, 8);
    EXPECT_EQ(run.criticalPathCount, 2);
    EXPECT_EQ(pathText(run, run.variancePath), "A→B→D");
    EXPECT_EQ(run.variance, 2);
    EXPECT_FALSE(run.tiedVariance);
    EXPECT_EQ(sigmaText(run), "≈1.4142");
    ASSERT_TRUE(run.probability && run.probability->z);
    EXPECT_EQ(fixedText(*run.probability->z, 4), "1.4142");
    EXPECT_EQ(probabilityText(run.probability->p), "0.9214");  // Φ(√2) = 0.92135...
    // Estimates all equal: σ = 0, the duration is sure.
    const ProjectRun sure = runOf("pert 5\r\nA 3 3 3 -\r\nB 2 2 2 A\r\n");
    EXPECT_EQ(sigmaText(sure), "0");
    ASSERT_TRUE(sure.probability);
    EXPECT_FALSE(sure.probability->z);
    EXPECT_EQ(sure.probability->p, 1.0);
    // A variance that is a square: σ exact.
    EXPECT_EQ(sigmaText(runOf("pert\r\nA 0 3 6 -\r\nB 1 1 1 A\r\n")), "1");
}

// Equal variances on the critical paths: the first listed is taken, and the words say so. B ends
// by the dummy, at event 2, and its path is listed first.
TEST(ProjectMethod, TiedVariancesTakeTheFirstPath) {
    const ProjectRun run = runOf("pert\r\nA 1 2 3 -\r\nB 1 2 3 -\r\nC 1 1 1 A, B\r\n");
    EXPECT_EQ(run.criticalPathCount, 2);
    EXPECT_TRUE(run.tiedVariance);
    EXPECT_EQ(run.variancePath, run.criticalPaths.front());
    EXPECT_EQ(pathText(run, run.variancePath), "B→C");
    EXPECT_NE(probabilityWords(run).find("方差之和最大的不止一条，取其中第一条：B→C。"), std::string::npos);
    EXPECT_NE(probabilityWords(run).find("不计算完工概率"), std::string::npos);
}

// Chains of diamonds: critical paths by the thousand are counted, a few listed.
TEST(ProjectMethod, ManyCriticalPathsAreCountedAndAFewListed) {
    std::string text = "cpm\r\n";
    std::string before = "-";
    for (int k = 1; k <= 20; ++k) {
        const std::string n = std::to_string(k);
        text += "U" + n + " 1 " + before + "\r\nV" + n + " 1 " + before + "\r\n";
        before = "U" + n + ", V" + n;
    }
    const ProjectRun run = runOf(text);
    EXPECT_EQ(run.criticalPathCount, mpz_class(1) << 20);
    EXPECT_EQ(static_cast<int>(run.criticalPaths.size()), kListedPaths);
    EXPECT_EQ(criticalPathLines(run).front(), "共有1048576条关键路线，下面列出前50条：");
}

TEST(ProjectMethod, SummaryNamesEachValue) {
    EXPECT_EQ(projectSummary(runOf(kFive)),
              "网络计划：关键路线法（CPM）\r\n工作：5项，虚工作1项，事件5个\r\n总工期：13\r\n关键工作：A、B、E\r\n关键路线：A→B→E\r\n");
    EXPECT_EQ(projectSummary(runOf("pert 10\r\nA 2 3 4 -\r\nB 1 2 9 A\r\nC 2 3 4 A\r\nD 1 2 3 B, C\r\n")),
              "网络计划：计划评审技术（PERT）\r\n工作：4项，虚工作1项，事件5个\r\n期望总工期：8\r\n关键工作：A、B、C、D\r\n"
              "关键路线：A→C→D；A→B→D\r\n总工期的方差：2，标准差σ≈1.4142\r\n在T=10前完工的概率：Φ(1.4142)=0.9214\r\n");
}

}  // namespace
}  // namespace orv::project
