// The project-planning language: what it reads and the first fault of a text, with its place.
#include <gtest/gtest.h>

#include <string>

#include "project/project_model.h"

namespace orv::project {
namespace {

// Gives the tests that expect a readable text the model itself. A fatal assertion can't be used
// here because it returns from a void function only, so a fault is recorded with ADD_FAILURE and
// an empty model handed back; the test fails with the parser's own message.
ProjectModel parsed(const std::string& text) {
    const ProjectParse parse = parseProject(text);
    if (!parse.model) {
        ADD_FAILURE() << parse.fault->message;
        return {};
    }
    return *parse.model;
}

TEST(ProjectModel, ReadsTheActivityTable) {
    // Blank lines, tabs, capitals in line 1, Chinese commas between predecessors.
    const ProjectParse parse = parseProject("\r\n CPM 20 \r\nA 3 -\r\nB\t2.5 -\r\n\r\nC 0 A， B\r\nD1 .5 B、C ,A\r\n");
    // Fatal, because the model is dereferenced next. The fault's message is evaluated only when
    // the check fails, which is when there is no model.
    ASSERT_TRUE(parse.model) << parse.fault->message;
    const ProjectModel& m = *parse.model;
    EXPECT_EQ(m.problem, Problem::Cpm);
    EXPECT_EQ(m.form, Form::Table);
    EXPECT_EQ(m.date, Rational(20));
    ASSERT_EQ(m.activities.size(), 4u);
    // Durations are exact fractions, so 2.5 is compared as 5/2 without rounding.
    EXPECT_EQ(m.activities[1].duration, Rational(5, 2));
    EXPECT_EQ(m.activities[2].line, 6);
    // Predecessors are held as indices into activities, from 0 in the order of the lines, not as
    // names.
    EXPECT_EQ(m.activities[2].predecessors, (std::vector<int>{0, 1}));
    EXPECT_EQ(m.activities[3].name, "D1");
    // The order typed is kept, not sorted: B、C ,A gives 1, 2, 0.
    EXPECT_EQ(m.activities[3].predecessors, (std::vector<int>{1, 2, 0}));
}

TEST(ProjectModel, ReadsPertEstimatesAndArcs) {
    const ProjectModel table = parsed("pert\r\nA 2 4 12 -\r\nB 1 1 1 A\r\n");
    EXPECT_EQ(table.problem, Problem::Pert);
    // Without a number after the problem's name the date stays empty, which is distinct from a
    // date of 0.
    EXPECT_FALSE(table.date);
    EXPECT_EQ(table.activities[0].duration, Rational(5));  // (2 + 16 + 12) / 6
    EXPECT_EQ(table.activities[0].estimate->b, Rational(12));
    EXPECT_EQ(table.activities[1].duration, Rational(1));

    const ProjectModel arcs = parsed("cpm\r\n1 -> 2 A 3\r\n1->3 B 2\r\n2 -> 3 DUMMY\r\n3 -> 4 C 1\r\n");
    EXPECT_EQ(arcs.form, Form::Arcs);
    ASSERT_EQ(arcs.activities.size(), 3u);
    // In the arc form tail and head are the event numbers as typed, from 1, not indices from 0.
    // This arc is also written without spaces around the arrow.
    EXPECT_EQ(arcs.activities[1].tail, 1);
    EXPECT_EQ(arcs.activities[1].head, 3);
    ASSERT_EQ(arcs.dummies.size(), 1u);
    EXPECT_EQ(arcs.dummies[0].tail, 2);
    EXPECT_EQ(arcs.dummies[0].line, 4);
}

// Each fault names the raw line (blank lines counted) and the character where the cursor goes.
TEST(ProjectModel, FaultsNameTheirPlace) {
    struct Case {
        const char* what;
        std::string text;
        // 0 when the text as a whole is at fault, as when it holds no activity.
        int line;
        // Counted from 1 with leading blanks included; 0 when no single character is to blame, as
        // for a repeated arc. Something missing at the end of a line is placed just past its last
        // character: a lone "A" gives column 2.
        int column;
        std::string message;
    };
    // Each text should hold just the fault its row names, since only the first one is reported.
    // Where two items clash, the later is marked: with a=5 and m=4 the column is that of m. A
    // cycle is placed at the link that closes it: B may name D before D is written, and the fault
    // falls on C in D's line, or on the arc 3 -> 2 in the arc form. With two start or two end
    // events the line is that of the second one's arc.
    const Case cases[] = {
        {"nothing", " \r\n", 0, 0, "没有数据呀！"},
        {"a Chinese character", "cpm\r\nA 3 -\r\nB 3 Ａ\r\n", 3, 5, "第3行第5列含有非法字符！"},
        {"line 1", "\r\n  cpn 3\r\nA 3 -\r\n", 2, 3, "第2行应当写 cpm（关键路线法）或 pert（计划评审技术），其后可写一个时间 T！"},
        {"a date that is no number", "cpm x1\r\nA 3 -\r\n", 1, 5, "第1行第5列的“x1”不是数：cpm之后只能写一个时间 T！"},
        {"a negative date", "pert -2\r\nA 1 2 3 -\r\n", 1, 6, "第1行第6列：时间 T 不能是负数！"},
        {"two dates", "cpm 3 4\r\nA 3 -\r\n", 1, 7, "第1行第7列：cpm之后最多写一个时间 T！"},
        {"no activity", "cpm 12\r\n\r\n", 0, 0, "数据太少呀！第1行之后至少要写一项工作。"},
        {"a line of neither form", "cpm\r\n-A 3 -\r\n", 2, 1, "第2行第1列：每行写一项工作（工作名、工期、紧前工作），或写一条箭线 i -> j！"},
        {"a name with a stray character", "cpm\r\nA-1 3 -\r\n", 2, 1, "第2行第1列的“A-1”不是工作名：工作名以字母开头，后面是字母或数字！"},
        {"a missing duration", "cpm\r\nA -\r\n", 2, 3, "第2行：工作A缺少工期！"},
        {"a missing duration at the end", "cpm\r\nA\r\n", 2, 2, "第2行：工作A缺少工期！"},
        {"a duration that is no number", "cpm\r\nA 3x -\r\n", 2, 3, "第2行第3列的“3x”不是数：工作A的工期应是一个非负数！"},
        {"a negative duration", "cpm\r\nA -3 -\r\n", 2, 3, "第2行第3列：工作A的工期不能是负数！"},
        {"two durations", "cpm\r\nA 3 4 -\r\n", 2, 5, "第2行第5列：cpm 的每项工作只写一个工期，之后写紧前工作！"},
        {"two of three times", "pert\r\nA 1 2 -\r\n", 2, 7,
         "第2行：工作A只写了2个时间，pert 的每项工作要写最乐观时间a、最可能时间m和最悲观时间b三个时间！"},
        {"four times", "pert\r\nA 1 2 3 4 -\r\n", 2, 9, "第2行第9列：pert 的每项工作只写三个时间 a、m、b，之后写紧前工作！"},
        {"a above m", "pert\r\nA 5 4 6 -\r\n", 2, 5, "第2行第5列：工作A的a=5大于m=4，应有 a≤m≤b！"},
        {"m above b", "pert\r\nA 1 4.5 4 -\r\n", 2, 9, "第2行第9列：工作A的m=9/2大于b=4，应有 a≤m≤b！"},
        {"no predecessors", "cpm\r\nA 3\r\n", 2, 4, "第2行：工作A之后要写紧前工作，没有紧前工作时写 -！"},
        {"a dash among names", "cpm\r\nA 3 -\r\nB 2 A, -\r\n", 3, 8, "第3行第8列：“-”表示没有紧前工作，不能与工作名同写！"},
        {"no comma between names", "cpm\r\nA 3 -\r\nB 1 -\r\nC 2 A B\r\n", 4, 7, "第4行第7列：紧前工作之间要用逗号隔开！"},
        {"a comma at the end", "cpm\r\nA 3 -\r\nB 2 A,\r\n", 3, 7, "第3行第7列：逗号前后都要有紧前工作的名字！"},
        {"two commas", "cpm\r\nA 3 -\r\nB 3 -\r\nC 2 A,,B\r\n", 4, 7, "第4行第7列：逗号前后都要有紧前工作的名字！"},
        {"a predecessor that is no name", "cpm\r\nA 3 -\r\nB 2 A, 2C\r\n", 3, 8, "第3行第8列的“2C”不是工作名：紧前工作写工作名，用逗号隔开！"},
        {"its own predecessor", "cpm\r\nA 3 A\r\n", 2, 5, "第2行第5列：工作A不能是它自己的紧前工作！"},
        {"a predecessor twice", "cpm\r\nA 3 -\r\nB 2 A, A\r\n", 3, 8, "第3行第8列：紧前工作A写了两次！"},
        {"an unknown predecessor", "cpm\r\nA 3 -\r\nB 2 A, X\r\nC 1 B\r\n", 3, 8, "第3行第8列：紧前工作X没有定义：每项紧前工作都要在某一行写出！"},
        {"a repeated name", "cpm\r\nA 3 -\r\nB 2 A\r\n\r\nA 1 B\r\n", 5, 1, "第5行第1列：工作A已在第2行写过，工作名不能重复！"},
        {"a cycle", "cpm\r\nA 1 -\r\nB 2 A, D\r\nC 3 B\r\nD 4 C\r\n", 5, 5, "第5行第5列：紧前关系构成回路B→C→D→B，工作不能循环！"},
        {"a table line among arcs", "cpm\r\n1 -> 2 A 3\r\nB 2 A\r\n", 3, 1, "第3行是工作表写法，前面是箭线写法（i -> j）：两种写法不能混用！"},
        {"an arc among activities", "cpm\r\nA 3 -\r\n 2 -> 3 B 1\r\n", 3, 2, "第3行是箭线写法（i -> j），前面是工作表写法：两种写法不能混用！"},
        {"an event that is no number", "cpm\r\n1a -> 2 A 3\r\n", 2, 1, "第2行第1列的“1a”不是事件编号：箭线写作 i -> j，i、j 是正整数！"},
        {"no arrow", "cpm\r\n1 2 A 3\r\n", 2, 3, "第2行第3列：箭线的两个事件之间要写 ->！"},
        {"event 0", "cpm\r\n0 -> 2 A 3\r\n", 2, 1, "第2行第1列：事件编号从1起，应是正整数！"},
        {"an event too large", "cpm\r\n1 -> 123456 A 3\r\n", 2, 6, "第2行第6列：事件编号最大为99999！"},
        {"a loop on one event", "cpm\r\n2 -> 2 A 3\r\n", 2, 0, "第2行：箭线2 -> 2的开始事件和结束事件是同一个！"},
        {"an arc without its activity", "cpm\r\n1 -> 2\r\n", 2, 7, "第2行：箭线1 -> 2之后要写工作名和工期，虚工作写 dummy！"},
        {"a dummy with a duration", "cpm\r\n1 -> 2 A 3\r\n1 -> 2 dummy 0\r\n", 3, 14, "第3行第14列：虚工作 dummy 之后不能再写别的！"},
        {"predecessors after an arc", "cpm\r\n1 -> 2 A 3 B\r\n", 2, 12, "第2行第12列：箭线写法中工作的先后由事件表示，不写紧前工作！"},
        {"only dummies", "cpm\r\n1 -> 2 dummy\r\n", 0, 0, "数据太少呀！网络图中至少要有一项工作（不是虚工作）。"},
        {"two arcs of one pair", "cpm\r\n1 -> 2 A 3\r\n1 -> 2 B 1\r\n", 3, 0,
         "第3行：箭线1 -> 2已在第2行写过：两项工作不能有相同的开始事件和结束事件，应加虚工作区分！"},
        {"a cycle of arcs", "cpm\r\n1 -> 2 A 3\r\n2 -> 3 B 1\r\n3 -> 2 dummy\r\n3 -> 4 C 1\r\n", 4, 0,
         "第4行：箭线构成回路2→3→2，网络图中不能有回路！"},
        {"two start events", "cpm\r\n1 -> 2 A 3\r\n\r\n4 -> 2 B 1\r\n", 4, 0, "事件1和事件4都没有箭线进入：网络图只能有一个开始事件！"},
        {"two end events", "cpm\r\n1 -> 2 A 3\r\n1 -> 3 B 1\r\n", 3, 0, "事件2和事件3都没有箭线出去：网络图只能有一个结束事件！"},
    };
    for (const Case& c : cases) {
        const ProjectParse parse = parseProject(c.text);
        // Fatal, since the fault is read below: a text wrongly accepted ends the loop, and later
        // rows are not tried. The checks after it let the loop go on, so one run shows every
        // mismatch up to there, labelled by its row.
        ASSERT_TRUE(parse.fault) << c.what;
        EXPECT_EQ(parse.fault->message, c.message) << c.what;
        EXPECT_EQ(parse.fault->line, c.line) << c.what;
        EXPECT_EQ(parse.fault->column, c.column) << c.what;
    }
}

// The bound: 200 activities are read, the 201st is refused at its line.
TEST(ProjectModel, TakesAtMostTwoHundredActivities) {
    std::string text = "cpm\r\n";
    // A chain, A1 with no predecessor and each later activity after the one before it, so every
    // name is defined and the text has no fault but, later, its size.
    for (int k = 1; k <= kMostActivities; ++k) text += "A" + std::to_string(k) + " 1 " + (k == 1 ? "-" : "A" + std::to_string(k - 1)) + "\r\n";
    EXPECT_TRUE(parseProject(text).model);
    // The added line is valid in itself, so only the count can refuse it.
    const ProjectParse over = parseProject(text + "B 1 -\r\n");
    ASSERT_TRUE(over.fault);
    EXPECT_EQ(over.fault->line, kMostActivities + 2);
    // The numbers are written out here, so a change of kMostActivities needs this text changed
    // too.
    EXPECT_EQ(over.fault->message, "工作最多200项，第202行已是第201项！");
}

}  // namespace
}  // namespace orv::project
