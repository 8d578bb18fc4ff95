// The table of model kinds: which kind claims a text, the file types the window and its stored
// settings number, and the choices a solve takes.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "../exact/random_model.h"
#include "faulty_text.h"
#include "kinds/model_kinds.h"
#include "model/lp_check.h"

namespace orv::kinds {
namespace {

using K = KindId;

std::string wordOf(KindId id) { return std::string(kindNamed(id).word); }

// Texts on the edge of two languages, each with the kind whose checker must speak for it.
TEST(ModelKinds, NearMissTextsGoToTheKindWhoseLanguageReadsThem) {
    struct Case {
        const char* what;
        std::string text;
        KindId kind;
    };
    const std::vector<Case> cases{
        {"a stray p before a digit in a linear objective",
         "max z = 2x1 + 3x2 +p 9x3\r\nwhen\r\nx1 + x2 + x3 <= 4\r\nx1 <= 2\r\n", K::Linear},
        {"a stray p in a min objective", "min z = 2x1 + p3x2\r\nwhen\r\nx1 + x2 >= 2\r\nx1 <= 3\r\n", K::Linear},
        {"P1 on a decision variable", "min z = P1x1 + 2x2\r\nwhen\r\nx1 + x2 >= 2\r\nx1 <= 3\r\n", K::Linear},
        {"a p below line 1", "max z = x1 + x2\r\nwhen\r\np1 <= 4\r\nx1 <= 3\r\n", K::Linear},
        {"a | in a linear line", "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8 |\r\n4x1 <= 16\r\n", K::Linear},
        {"a | under an objective without =", "max z 2x1 + 3x2\r\nwhen\r\nx1 | 2x2 <= 8\r\n4x1 <= 16\r\n", K::Linear},
        {"a lone min over a linear body", "min\r\n2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 2\r\nx1 <= 3\r\n", K::Linear},
        {"a lone min over when", "min\r\nwhen\r\nx1 + x2 >= 2\r\nx1 <= 3\r\n", K::Linear},
        {"nothing but blanks", "  \r\n", K::Linear},
        {"a goal model", "min z = P1d1+ + P2d2-\r\nwhen\r\nx1 + x2 + d1- - d1+ = 4\r\nx1 + d2- - d2+ = 3\r\n", K::Goal},
        {"blanks anywhere, capitals, a weight", "\r\n  MIN Z = 2 p 1 d1-\r\nwhen\r\n", K::Goal},
        {"deviations in a bracket", "min z = P1(2d1- + d2+)\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", K::Goal},
        {"a goal model with max", "max z = P1d1-\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", K::Goal},
        {"a goal model with min misspelt", "mni z = P1d1-\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", K::Goal},
        {"a faulty goal line", "min z = P1d1+\r\nwhen\r\nx1 + d1- - d1+ = \r\n", K::Goal},
        {"a weight after the level", "min z = P11.5d1-\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", K::Goal},
        {"a slip between the factor and its bracket", "min z = P1w(1.5d1-)\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", K::Goal},
        {"a lost d in a bracket", "min z = P1(2 1- + d2+)\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", K::Goal},
        {"an int section", "max z = x1 + x2\r\nwhen\r\n-x1 + x2 <= 1\r\nint\r\nx1\r\n", K::Integer},
        {"a bin section under a goal objective", "min z = P1d1+\r\nwhen\r\nx1 + d1- - d1+ = 4\r\nbin\r\nx1\r\n", K::Integer},
        {"a transportation table", "min\r\n3 11 | 7\r\n1 9 | 4\r\n5 6\r\n", K::Transport},
        {"a table under a misspelt min", "mni\r\n3 11 | 7\r\n5 6\r\n", K::Transport},
        {"a table under a misspelt min whose first row starts with M", "minP\r\nM 7.1 | 3\r\n5.3 M | 12\r\n7 13\r\n",
         K::Transport},
        {"a misspelt min over a row that lost its |", "mni\r\nM 7 3\r\n5 M | 12\r\n7 13\r\n", K::Transport},
        {"a table with a slip of =", "min\r\n7 | 1=9\r\n13 | 6\r\n", K::Transport},
        {"an assignment matrix", "min\r\n4 8\r\n7 9\r\n", K::Assignment},
        {"a matrix with forbidden pairs", "max\r\n12 M\r\n10 8\r\n", K::Assignment},
        {"a matrix with a faulty number", "min\r\n4 8a\r\n7 9\r\n", K::Assignment},
        {"a matrix with a slip of <", "min\r\n4 <8\r\n7 9\r\n", K::Assignment},
        {"an activity table", "cpm\r\nA 3 -\r\nB 4 A\r\n", K::Project},
        {"a PERT network of arcs with a date", "  PERT 20\r\n1 -> 2 A 1 2 3\r\n", K::Project},
        {"a planned time glued to cpm", "cpm20\r\nA 3 -\r\n", K::Project},
        {"activities named int and bin", "cpm\r\nint 3 -\r\nbin 2 int\r\n", K::Project},
        {"a misspelt first line over an activity", "cmp\r\n\r\nA 3 -\r\n", K::Project},
        {"a misspelt first line over an arc", "prt\r\n1->2 A 1 2 3\r\n", K::Project},
        {"an activity named M under a misspelt cpm", "cmp\r\nM 3 -\r\n", K::Project},
        // M over numbers and M's is a matrix's row, not an activity.
        {"a matrix under a misspelt min, M first", "mi\r\nM 9\r\n15 1\r\n", K::Linear},
        {"a matrix under a misspelt max, M twice", "mx\r\nM 2.4 M\r\n3.4 14.0 1\r\n", K::Linear},
        {"an arrow slipped into a linear constraint", "max z = 2x1 + 3x2\r\nwhen\r\nx1 ->2x2 <= 8\r\n4x1 <= 16\r\n", K::Linear},
        {"a lone word over a linear constraint", "maxi\r\nx1 + x2 <= 4\r\n", K::Linear},
        {"a route", "route\r\nA -> B 2\r\n", K::Dp},
        // A lone word over a line like an activity or an arc is a project's misspelt cpm, unless
        // the word is a dynamic-programming problem's.
        {"a route of numbered vertices", "route\r\n1 -> 2 5\r\n", K::Dp},
        {"a knapsack in capitals with a faulty item", "  KNAPSACK 10\r\n3 x\r\n", K::Dp},
        {"a production plan under blank lines", "\r\n\r\nproduction\r\ndemand 2\r\n", K::Dp},
        {"an allocation with a | in its returns", "allocate 3\r\n1: 0 1 | 2\r\n", K::Dp},
        {"an allocation whose N touches the word", "allocate5\r\n1: 0 1\r\n", K::Linear},
        {"route as a linear model's variable", "max z = route + x1\r\nwhen\r\nx1 <= 1\r\n", K::Linear},
        {"a table whose first line names a route", "route |\r\n3 | 7\r\n7\r\n", K::Dp},
        {"route under a lone min", "min\r\nroute 4 8\r\n7 9\r\n", K::Assignment},
        {"an int section under a production plan", "production\r\ndemand 2\r\nint\r\nx1\r\n", K::Dp},
        {"a network", "shortest v1\r\nv1 - v2 2\r\n", K::Network},
        {"a network under a slip of its problem word", "maxflwo vs vt\r\nvs -> vt 2\r\n", K::Network},
        {"a network with a stray |", "tree\r\nv1 - v2 2 |\r\n", K::Network},
        {"a network with a line int", "tree\r\nint\r\nv1 - v2 2\r\n", K::Network},
        {"edge lines under a linear objective", "max z = x1\r\nwhen\r\nv1 - v2 3\r\n", K::Linear},
        {"a short problem word misspelt", "tre\r\nv1 - v2 3\r\n", K::Linear},
    };
    for (const Case& c : cases) EXPECT_EQ(wordOf(kindOf(c.text).id), wordOf(c.kind)) << c.what;
}

// A slip of the keyboard in a linear model never sends it to another kind's checker: the
// linear checker's own message is the one the user reads, as every front end asks this table.
TEST(ModelKinds, EveryFaultyLinearModelIsTheLinearCheckersToName) {
    std::mt19937 random(32);
    int faulty = 0;
    for (int n = 0; faulty < 4000; ++n) {
        const std::string text = test::faultyCopy(random, test::randomModel(random).text());
        SilentMessageSink sink;
        Class_LP_Check checker(sink);
        checker.setString_in(text);
        checker.check();
        if (!checker.String_out().empty()) continue;
        ++faulty;
        ASSERT_EQ(wordOf(kindOf(text).id), "linear") << text;
    }
}

// FileType's numbers are those the window keeps between runs: they never change.
TEST(ModelKinds, FileTypesKeepTheirNumbersAndEndings) {
    std::vector<std::string> types;
    for (const FileType& type : fileTypes()) {
        types.push_back(std::to_string(type.number) + " " + std::string(type.name) + " " + std::string(type.ending));
    }
    EXPECT_EQ(types, (std::vector<std::string>{"1 线性规划 .lp", "2 整数规划 .IP", "3 0－1整数规划 .01", "4 指派问题 .asg",
                                                "5 目标规划 .OP", "6 运输问题 .tp", "7 网络计划 .cpm",
                                                "8 动态规划 .dp", "9 图与网络 .nw"}));
    EXPECT_EQ(defaultFileType(), 1);
    struct Path {
        const char* path;
        int type;
    };
    for (const Path& p : std::vector<Path>{{"/a/model.IP", 2}, {"model.ip", 2}, {"x.01", 3}, {"x.ASG", 4}, {"dir.tp/x.op", 5},
                                           {"x.tp", 6}, {"plan.CPM", 7}, {"X.DP", 8}, {"a.NW", 9}, {"x.lp", 1}, {"x.txt", 1}, {"noending", 1},
                                           {"a.b/c", 1}}) {
        EXPECT_EQ(fileTypeOfPath(p.path), p.type) << p.path;
    }
}

TEST(ModelKinds, SaveAsProposesTheTypeOfTheTextsKind) {
    struct Case {
        const char* what;
        std::string text;
        int current;
        int type;
    };
    const std::string linear = "max z = x1\r\nwhen\r\nx1 <= 4\r\nx1 >= 1\r\n";
    const std::vector<Case> cases{
        {"an integer model", "max z = x1 + x2\r\nwhen\r\nx1 <= 4\r\nint\r\nx1\r\n", 1, 2},
        {"a 0-1 model", "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 1\r\nbin\r\nx1\r\nx2\r\n", 1, 3},
        {"an assignment model", "min\r\n4 8\r\n7 9\r\n", 1, 4},
        {"a goal model", "min z = P1d1+\r\nwhen\r\nx1 + d1- - d1+ = 4\r\n", 1, 5},
        {"a table", "min\r\n3 | 7\r\n7\r\n", 4, 6},
        {"a dynamic-programming problem", "knapsack 5\r\n2 3\r\n", 1, 8},
        {"a linear text from a dp file", linear, 8, 8},
        {"a network", "tree\r\nv1 - v2 1\r\n", 1, 9},
        // Without its problem word a text is certainly no network.
        {"a linear text from a network file", "max z = x1\r\nwhen\r\nx1 <= 4\r\nx1 >= 1\r\n", 9, 1},
        {"a linear model from a linear file", linear, 1, 1},
        // A text that no other kind claims may still be a faulty one of the file's kind.
        {"a linear text from a goal file", linear, 5, 5},
        {"a linear text from an assignment file", linear, 4, 4},
        // Without its section a text is certainly no integer model.
        {"a linear text from an integer file", linear, 2, 1},
        {"a linear text from a 0-1 file", linear, 3, 1},
        {"a project network", "pert\r\nA 1 2 3 -\r\n", 1, 7},
        // Without cpm or pert in line 1 a text is certainly no project network.
        {"a linear text from a project file", linear, 7, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(fileTypeForText(c.text, c.current), c.type) << c.what;
}

TEST(ModelKinds, ChoicesForATextFallBackToWhatTheTextIsOffered) {
    const Kind& integer = kindNamed(K::Integer);
    SolveChoices kept;
    kept.set("method", "enumeration");
    kept.set("bestBound", SolveChoices::kOn);
    kept.set("relaxation", "simplex");  // no item of the choice
    const std::string binary = "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 1\r\nbin\r\nx1\r\nx2\r\n";
    const std::string general = "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 1\r\nint\r\nx1\r\n";
    EXPECT_EQ(choicesFor(integer, binary, kept).word("method"), "enumeration");
    // Implicit enumeration, chosen for a 0-1 model before, is not offered for this one.
    EXPECT_EQ(choicesFor(integer, general, kept).word("method"), "branchbound");
    EXPECT_TRUE(choicesFor(integer, general, kept).on("bestBound"));
    EXPECT_EQ(choicesFor(integer, general, kept).word("relaxation"), "twophase");
    EXPECT_EQ(choicesFor(kindNamed(K::Assignment), "min\r\n1\r\n", {}).word("method"), "hungarian");
    EXPECT_EQ(choicesFor(kindNamed(K::Transport), "min\r\n3 | 7\r\n7\r\n", {}).word("start"), "vogel");
}

TEST(ModelKinds, ABlandRuleAppliesToTheExactMethodsAndToGoalModels) {
    const auto blandOf = [](KindId id) -> const Choice& {
        for (const Choice* choice : kindNamed(id).choices) {
            if (choice->key == "bland") return *choice;
        }
        throw std::logic_error("no Bland choice");
    };
    SolveChoices linear;
    linear.set("method", "hundredths");
    EXPECT_FALSE(applies(blandOf(K::Linear), linear));
    linear.set("method", "dual");
    EXPECT_TRUE(applies(blandOf(K::Linear), linear));
    EXPECT_TRUE(applies(blandOf(K::Goal), choicesFor(kindNamed(K::Goal), "", {})));
}

// The banner names the method the run takes: a network's line 1 decides it, save for a spanning
// tree, whose method is the chosen one.
TEST(ModelKinds, ANetworksMethodTitleIsItsProblemsOwn) {
    const Kind& network = kindNamed(K::Network);
    SolveChoices prim;
    prim.set("method", "prim");
    const struct {
        const char* text;
        const char* title;
    } cases[] = {
        {"shortest v1 v3\nv1 - v2 2\nv2 - v3 1\n", "最短路：Dijkstra标号法"},
        {"allpairs\nv1 -> v2 4\nv2 -> v1 1\n", "最短路：Floyd算法"},
        {"tree\nv1 - v2 2\nv2 - v3 1\n", "最小生成树：Prim法"},
        {"maxflow s t\ns -> a 6\na -> t 4\n", "最大流：标号法"},
        {"mincost s t\ns -> a 6 1\na -> t 4 2\n", "最小费用最大流：逐次最短路法"},
        {"mincost s t 3\ns -> a 6 1\na -> t 4 2\n", "最小费用流：逐次最短路法"},
        // A text that does not read keeps the choice's title; its checker names the fault.
        {"shortest v1\n", "最小生成树：Prim法"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(methodTitle(network, c.text, choicesFor(network, c.text, prim)), c.title) << c.text;
    }
}

}  // namespace
}  // namespace orv::kinds
