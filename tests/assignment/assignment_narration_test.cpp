/*
 * Checks the Chinese wording made from a finished AssignmentRun. A model text is solved by runOf,
 * then narrateAssignment turns the run into one text per page, pageTitle names a page and
 * assignmentSummary condenses the result. Page texts are matched by a characteristic part, while
 * titles and summaries must match in full.
 */
#include "assignment/assignment_narration.h"

#include <gtest/gtest.h>

#include "run_of.h"

namespace orv::assignment {
namespace {


// Finds part anywhere in text, so a page can gain other sentences without failing a test.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AssignmentNarration, TellsEveryPageOfTheTextbookExample) {
    const AssignmentRun run = runOf("min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n");
    const auto pages = narrateAssignment(run);
    // The textbook run has seven steps but eight pages: the first page shows the cost matrix, so
    // page p tells step p - 1.
    ASSERT_EQ(pages.size(), pageCount(run));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"费用矩阵", "这是5行5列的指派问题，求最小。"},
        {"行变换", "第1行减4，第2行减7，第3行减6，第4行减6，第5行减6。"},
        {"列变换", "第2列减1，第3列减3；其余各列已有0，不变。"},
        {"试指派（1）", "第2行只剩一个0，圈出第2行第1列，划去第1行第1列、第3行第1列、第4行第1列、第5行第1列的0。"},
        {"打√画线（1）", "第3行没有◎，打√；第1列在√行第3行中有0，打√；第2行的◎在√列第1列中，打√。"},
        {"调整（1）", "没有被直线覆盖的数中最小的是 1。"},
        {"试指派（2）", "共有5个◎，等于矩阵的阶数5：◎的位置就是最优指派。"},
        {"最优指派", "最小总和 z = 34。"},
    };
    // Sizes are asserted before the loop, because it indexes both lists with the same p.
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pageTitle(run, p), expected[p].first);
        EXPECT_TRUE(has(pages[p], expected[p].second)) << pages[p];
    }
    // Lines go through unmarked rows and marked columns: rows 1, 4 and 5 plus column 1 make 4
    // lines, as many as the ◎ of the trial before.
    EXPECT_TRUE(has(pages[4], "画线：没有√的第1行、第4行、第5行画横线，打√的第1列画竖线，共4条直线"));
    EXPECT_TRUE(has(pages.back(), "最优指派是唯一的"));
}

TEST(AssignmentNarration, SaysWhatTheMethodAddedAndWhyItStopped) {
    struct Case {
        const char* text;
        std::size_t page;  // 0 the first page, or from the back when `fromBack`
        bool fromBack;
        const char* says;
    };
    const Case cases[] = {
        {"max\n3 1\n1 2\n", 0, false, "用矩阵中最大的数 3 减去每个数"},
        {"min\n9 2 7 8\n6 4 3 7\n5 8 1 8\n", 0, false, "添加1个虚拟行，数全为0，使矩阵成为4×4的方阵。"},
        {"min\n5\n3\n", 0, false, "添加1个虚拟列"},
        {"min\n5\n3\n", 0, true, "第1行分到了虚拟的行或列，即不指派。"},
        {"min\nM 2\n1 3\n", 0, false, "M 表示不能指派的位置"},
        {"min\nM M\n1 2\n", 0, true, "第1行全是 M，没有一个位置可以指派：问题没有可行的指派。"},
        {"min\nM 1 M\nM 2 M\n3 4 5\n", 0, true, "没有被直线覆盖的数全是 M"},
        {"min\n1 1\n1 1\n", 0, true, "另有总和相同的最优指派，例如：第1行→第2列，第2行→第1列。"},
    };
    for (const Case& c : cases) {
        const AssignmentRun run = runOf(c.text);
        const auto pages = narrateAssignment(run);
        // Counting from the back, page 0 is the last page. The ending can then be checked without
        // knowing how many steps the run took.
        const std::string& page = c.fromBack ? pages[pages.size() - 1 - c.page] : pages[c.page];
        EXPECT_TRUE(has(page, c.says)) << c.text << "\n" << page;
    }
}

TEST(AssignmentNarration, SummaryListsThePairsAndTheTotal) {
    // The total is 2 + 6 + 1 = 9. The dummy row is mentioned with the matrix but gets no pair, and
    // an infeasible run, as below, has no total line at all.
    EXPECT_EQ(assignmentSummary(runOf("min\n9 2 7 8\n6 4 3 7\n5 8 1 8\n")),
              "问题性质：指派问题（匈牙利法），求最小\r\n"
              "矩阵：3行4列，添加1个虚拟行\r\n"
              "调整次数：2\r\n"
              "指派：第1行→第2列，第2行→第1列，第3行→第3列\r\n"
              "目标函数值：9\r\n");
    EXPECT_EQ(assignmentSummary(runOf("min\nM M\n1 2\n")),
              "问题性质：指派问题（匈牙利法），求最小\r\n"
              "矩阵：2行2列\r\n"
              "调整次数：0\r\n"
              "指派：没有可行的指派\r\n");
}

}  // namespace
}  // namespace orv::assignment
