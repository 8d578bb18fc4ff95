// The *.dp language: every fault with its place and its exact message, and what an accepted text
// reads as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dp/dp_model.h"

namespace orv::dp {
namespace {

struct FaultCase {
    const char* what;
    std::string text;
    int line;
    int column;
    std::string message;
};

// The wording itself is under test, punctuation included, so a message changed in the parser has
// to be changed here too.
TEST(DpModel, EachFaultNamesItsPlaceAndRule) {
    const std::vector<FaultCase> cases{
        {"nothing but blanks", "  \n\t\n", 0, 0, "没有数据呀！"},
        {"a full-width digit", "route\nA -> B 2\nB -> C ３\n", 3, 8, "第3行第8列：含有非法字符！"},
        {"a word after the direction", "route min max\nA -> B 1\n", 1, 11, "第1行第11列：问题的类型已经写完，“max”是多余的！"},
        {"an unknown direction", "route foo\nA -> B 1\n", 1, 7, "第1行第7列：这里只能写max或min，不能是“foo”！"},
        {"no line under the problem", "ROUTE\n", 1, 0, "第1行：route下面没有数据：要写弧，如 A -> B1 2！"},
        // route
        {"an arc without its arrow", "route\nA B 2\n", 2, 1, "第2行第1列：弧要写成“起点 -> 终点 长度”，如 A -> B1 2！"},
        {"no start before the arrow", "route\n -> B 2\n", 2, 2, "第2行第2列：->前面没有起点！"},
        {"two names before the arrow", "route\nA B -> C 2\n", 2, 3, "第2行第3列：->前面只能有一个点的名字！"},
        {"no end after the arrow", "route\nA ->\n", 2, 5, "第2行第5列：->后面没有终点！"},
        {"no length", "route\nA -> B\n", 2, 7, "第2行第7列：弧A -> B没有写长度！"},
        {"two arcs on a line", "route\nA -> B 2 3\n", 2, 10, "第2行第10列：一行只写一条弧：“起点 -> 终点 长度”！"},
        {"a length that is no number", "route\nA -> B x\n", 2, 8, "第2行第8列：“x”不是数，这里应写弧的长度！"},
        {"a loop", "route\nA -> A 2\n", 2, 1, "第2行第1列：弧A -> A从一个点回到它自己！"},
        {"an arc twice, in another case", "route\nA -> B 2\na -> b 3\n", 3, 1, "第3行第1列：弧A -> B在第2行已经写过！"},
        {"a dash in a name", "route\nA -> B-1 2\n", 2, 7, "第2行第7列：点的名字只能由字母、数字和下划线组成，不能含“-”！"},
        {"a name too long", "route\nAVERYLONGNAME -> B 2\n", 2, 1, "第2行第1列：点的名字最多8个字符！"},
        {"two starts", "route\nA -> B 1\nC -> B 1\n", 3, 1, "第3行第1列：A和C都没有进入的弧，路线只能有一个起点！"},
        {"two ends", "route\nA -> B 1\nA -> C 1\n", 3, 6, "第3行第6列：B和C都没有出发的弧，路线只能有一个终点！"},
        {"an arc that skips a stage",
         "route\nA -> B 1\nB -> C 1\nA -> C 5\nC -> D 1\n", 3, 1,
         "第3行第1列：弧B -> C连着同一阶段的两个点：C已由第4行的弧A -> C定在第2阶段（从起点走1条弧），B在第2阶段；"
         "每条弧都要从一个阶段通到下一个阶段！"},
        {"an arc inside a stage", "route\nA -> B1 1\nA -> B2 1\nB1 -> B2 1\nB1 -> C 1\nB2 -> C 1\n", 4, 1,
         "第4行第1列：弧B1 -> B2连着同一阶段的两个点：B2已由第3行的弧A -> B2定在第2阶段（从起点走1条弧），B1在第2阶段；"
         "每条弧都要从一个阶段通到下一个阶段！"},
        {"an arc that goes back", "route\nA -> B 1\nB -> C 1\nC -> B 1\nC -> D 1\n", 4, 1,
         "第4行第1列：弧C -> B往回走了：B已由第2行的弧A -> B定在第2阶段（从起点走1条弧），C在第3阶段；"
         "每条弧都要从一个阶段通到下一个阶段！"},
        {"a cycle the start cannot reach", "route\nA -> B 1\nB -> E 1\nX -> Y 1\nY -> X 1\nY -> E 2\n", 4, 1,
         "第4行第1列：从起点A走不到X：弧不能绕成圈！"},
        {"a cycle through every vertex", "route\nA -> B 1\nB -> A 1\n", 2, 0, "第2行：网络中没有起点：每个点都有进入的弧，弧绕成了圈！"},
        // allocate
        {"no N", "allocate\n1: 0 1\n", 1, 9, "第1行第9列：allocate后面要写资源总数N（正整数），如allocate 5！"},
        {"N too large", "allocate 31\n1: 0 1\n", 1, 10, "第1行第10列：资源总数N应在1到30之间！"},
        {"N a decimal", "allocate 2.5\n1: 0 1\n", 1, 10, "第1行第10列：资源总数N应当是整数，不能是“2.5”！"},
        {"no label", "allocate 3\n0 1 2\n", 2, 1, "第2行第1列：每个活动一行，以活动的编号和冒号开头，这里应写“1:”，如 1: 0 3 7！"},
        {"labels out of order", "allocate 3\n2: 0 1 2\n", 2, 1, "第2行第1列：这里应写“1:”：活动按1、2、3……的次序一行一个！"},
        {"no returns", "allocate 3\n1:\n", 2, 3, "第2行第3列：活动1没有收益：冒号后写分0、1、2……个单位时的收益！"},
        {"more returns than units", "allocate 3\n1: 0 1 2 3 4\n", 2, 12,
         "第2行第12列：活动1的数多于4个：资源总数是3，只能写分0到3个单位时的收益！"},
        {"a return that is no number", "allocate 3\n1: 0 1 a\n", 2, 8, "第2行第8列：“a”不是数，这里应写收益！"},
        // knapsack
        {"a minimum", "knapsack 10 min\n3 4\n", 1, 13, "第1行第13列：背包问题求最大价值，不能写min！"},
        {"a capacity too large", "knapsack 101\n3 4\n", 1, 10, "第1行第10列：背包的容量W应在1到100之间！"},
        {"no value", "knapsack 10\n3\n", 2, 2, "第2行第2列：每种物品一行：重量 价值 [件数]，这里少了价值！"},
        {"a fourth number", "knapsack 10\n3 4 1 1\n", 2, 7, "第2行第7列：每种物品一行：重量 价值 [件数]，“1”是多余的！"},
        {"a weight of 0", "knapsack 10\n0 4\n", 2, 1, "第2行第1列：重量应在1到100之间！"},
        {"a count too large", "knapsack 10\n3 4 31\n", 2, 5, "第2行第5列：件数应在1到30之间！"},
        // production
        {"a maximum", "production max\ndemand 1\n", 1, 12, "第1行第12列：生产与存储问题求最小费用，不能写max！"},
        {"no demand", "production\ncapacity 6\n", 1, 0, "第1行：没有demand行：生产与存储问题要写各期的需求量，如 demand 2 3 2 4！"},
        {"an unknown line", "production\ndemand 2 3\nfoo 1\n", 3, 1,
         "第3行第1列：“foo”不认识：生产与存储问题的每行以demand、capacity、setup、unit、holding、start或end开头！"},
        {"a line twice", "production\ndemand 2 3\nDemand 1\n", 3, 1, "第3行第1列：demand在第2行已经写过！"},
        {"a negative demand", "production\ndemand 2 -3\n", 2, 10, "第2行第10列：需求量不能是负数！"},
        {"one number a period, but too many", "production\ndemand 2 3\ncapacity 6 6 6\n", 3, 14,
         "第3行第14列：capacity后面写一个数（每期相同）或2个数（每期一个），这里有3个！"},
        {"a negative cost", "production\ndemand 2 3\nsetup -1\n", 3, 7, "第3行第7列：生产准备费不能是负数！"},
        {"two start stocks", "production\ndemand 2 3\nstart 1 2\n", 3, 9, "第3行第9列：start后面只写一个数！"},
        {"too much to keep in stock", "production\ndemand 50 51\ncapacity 6\n", 2, 0, "第2行：各期需求量之和加期末库存是101，最多100！"},
        {"no capacity for a large demand", "production\ndemand 20 20\n", 2, 0,
         "第2行：没有capacity行（生产能力不限）时，各期需求量之和加期末库存最多30；请写capacity行！"},
        {"a capacity too large", "production\ndemand 2 3\ncapacity 31\n", 3, 10, "第3行第10列：生产能力应在0到30之间！"},
    };
    for (const FaultCase& c : cases) {
        const DpParse parse = parseDp(c.text);
        // A failed ASSERT leaves the whole test, which is needed because the lines below
        // dereference the fault; the rows after it are then not run. The comparisons use EXPECT,
        // so one row can report a wrong message and a wrong place together.
        ASSERT_TRUE(parse.fault.has_value()) << c.what;
        EXPECT_EQ(parse.fault->message, c.message) << c.what;
        // The message spells out its place in words, but the numbers are separate fields and could
        // disagree with it.
        EXPECT_EQ(parse.fault->line, c.line) << c.what;
        EXPECT_EQ(parse.fault->column, c.column) << c.what;
    }
}

// The expected indices follow from the order in which names first occur, so moving or adding an
// arc in the text shifts vertices, level, start, end and the arc numbers together.
TEST(DpModel, ARouteReadsItsStagesFromItsArcs) {
    // Blank lines, any case, names told apart without regard to case, and arcs in any order.
    const DpParse parse = parseDp("\r\nRoute MAX\r\n\r\nc1 -> D 2\r\nA->B1 1.5\r\nA -> b2 -2\r\nB1 -> C1 3\r\nB2 -> c1 4\r\n");
    // The streamed text is evaluated only when the assertion fails, so the fault is not
    // dereferenced after a good parse.
    ASSERT_TRUE(parse.model) << parse.fault->message;
    const DpModel& m = *parse.model;
    EXPECT_TRUE(m.maximise);
    // Names stand in order of first appearance and keep their first spelling: the later C1 and B2
    // are the same vertices as c1 and b2 and add no entries.
    EXPECT_EQ(m.vertices, (std::vector<std::string>{"c1", "D", "A", "B1", "b2"}));
    // The entries run parallel to vertices and count arcs from the start: A is 0, B1 and b2 are 1,
    // c1 is 2 and D is 3.
    EXPECT_EQ(m.level, (std::vector<int>{2, 3, 0, 1, 1}));
    // start and end are indices into vertices: A is the one name without an arc coming in, D the
    // one without an arc going out.
    EXPECT_EQ(m.start, 2);
    EXPECT_EQ(m.end, 1);
    // Three arcs lead from A to D, so there are three stages although the network has four layers
    // of vertices.
    EXPECT_EQ(m.stages(), 3);
    // Arcs keep the order of the text, so index 1 is A->B1. Its 1.5 is held exactly as 3/2, and a
    // negative length is accepted.
    EXPECT_EQ(m.arcs[1].length, Rational(3, 2));
    EXPECT_EQ(m.arcs[2].length, -2);
}

TEST(DpModel, ProductionTakesOneNumberOrOneAPeriodAndItsDefaults) {
    const DpParse parse = parseDp("production\nunit 1 2 3\ndemand 2 3 2\nholding 0.5\n");
    ASSERT_TRUE(parse.model) << parse.fault->message;
    const DpModel& m = *parse.model;
    // The demand line fixes the number of periods, even though the unit line with its three
    // numbers stands before it.
    EXPECT_EQ(m.stages(), 3);
    EXPECT_EQ(m.unitCost, (std::vector<Rational>{1, 2, 3}));
    // A single number is spread over the periods, so 0.5 becomes three entries of 1/2.
    EXPECT_EQ(m.holding, (std::vector<Rational>(3, Rational(1, 2))));
    EXPECT_EQ(m.setup, (std::vector<Rational>(3, 0)));
    // No capacity line means no limit, kept apart from a capacity of 0, which is a legal value.
    // This is accepted because the demands add up to 7, within the 30 allowed without a capacity.
    EXPECT_EQ(m.limit, (std::vector<std::optional<int>>(3, std::nullopt)));
    EXPECT_EQ(m.startStock, 0);
    EXPECT_EQ(m.endStock, 0);
    // An allocation's activity with fewer numbers is limited; a knapsack item's count is 1 by default.
    const DpParse allocate = parseDp("allocate 4 min\n1: 0 2\n2: 0 1 2 3 4\n");
    ASSERT_TRUE(allocate.model);
    EXPECT_FALSE(allocate.model->maximise);
    // The position of a return is the number of units it is for, so two entries mean activity 1
    // can take at most 1 of the 4 units.
    EXPECT_EQ(allocate.model->returns[0].size(), 2u);
    const DpParse knapsack = parseDp("knapsack 5 max\n2 3\n1 1 4\n");
    ASSERT_TRUE(knapsack.model);
    EXPECT_EQ(knapsack.model->items[0].count, 1);
    EXPECT_EQ(knapsack.model->items[1].count, 4);
}

// Only the first word decides, and it has to be a whole word: “allocate5” does not count, nor does
// a problem word that comes after max or min.
TEST(DpModel, OnlyAProblemWordFirstMakesADpText) {
    struct Case {
        const char* text;
        bool dp;
    };
    // The second text is true although parseDp would refuse its line foo: a faulty text still has
    // to be known as a dp text for its own fault to be reported.
    for (const Case& c : std::vector<Case>{{"\n  KNAPSACK 3\n", true},
                                            {"production\nfoo\n", true},
                                            {"allocate5\n1: 0\n", false},
                                            {"max z = route\nwhen\n", false},
                                            {"min\nroute 1 2\n", false},
                                            {"", false}}) {
        EXPECT_EQ(isDpText(c.text), c.dp) << c.text;
    }
}

}  // namespace
}  // namespace orv::dp
