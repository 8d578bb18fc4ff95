// Practice on the enumeration table: row by row, a mark at a time, each judged at once; what the
// table shows meanwhile; undo across rows; a start at a later row.
#include <gtest/gtest.h>

#include <memory>

#include "integer/implicit_enumeration.h"
#include "practice/enumeration_practice.h"

using namespace orv;
using namespace orv::integer;
using namespace orv::practice;

namespace {

// Rows in the order (x2,x1,x3): (0,0,0) × at the filter ≥5; (0,0,1) √√√√√; (0,1,0) ×; (0,1,1)
// √√√√√, the new filter 8; then four rows × at the filter.
const std::string kTable =
    "max z = 3x1 - 2x2 + 5x3\r\nwhen\r\nx1 + 2x2 - x3 <= 2\r\nx1 + 4x2 + x3 <= 4\r\nx1 + x2 <= 3\r\n4x2 + x3 <= 6\r\n"
    "bin\r\nx1\r\nx2\r\nx3\r\n";

std::shared_ptr<const EnumerationRun> runOf(const std::string& text) {
    SilentMessageSink sink;
    return std::make_shared<const EnumerationRun>(implicitEnumeration(*checkIntegerModel(text, sink).model));
}

bool passes(const EnumerationPractice& p) {
    const EnumeratedPoint& point = p.run().points[p.row()];
    return point.failedAt < 0 || p.cell() < point.failedAt;
}

}  // namespace

TEST(EnumerationPractice, EveryRowMarkByMark) {
    EnumerationPractice p(runOf(kTable));
    EXPECT_EQ(p.prompt(), "第1行(0,0,0)：过滤条件这一格是√还是×？");
    int answers = 0;
    while (!p.finished()) {
        const Judgement j = p.mark(passes(p));
        ASSERT_TRUE(j.right) << j.text;
        ++answers;
        if (answers == 1) EXPECT_EQ(j.text, "对：z=0，不满足过滤条件z≥5。这个点舍去，后面的格留空。第2行(0,0,1)：过滤条件这一格是√还是×？");
        if (answers == 6) EXPECT_EQ(j.text, "对：约束④：左边=1，满足 <= 6。全部约束都满足，z与过滤值相等，过滤值不变。第3行(0,1,0)：过滤条件这一格是√还是×？");
    }
    EXPECT_EQ(answers, 1 + 5 + 1 + 5 + 4);
    EXPECT_EQ(p.endText(), "练习完成：回答了16次，答错0次。全部8个点检验完毕。最优解(x1,x2,x3)=(1,0,1)，最优值z=8。");
    // Back over the rows: the last row's filter, then row 7's.
    ASSERT_TRUE(p.undo());
    EXPECT_EQ(p.row(), 7u);
    EXPECT_EQ(p.cell(), 0);
    while (p.undo()) {
    }
    EXPECT_EQ(p.row(), 0u);
    EXPECT_EQ(p.rightAnswers(), 0);
}

TEST(EnumerationPractice, WrongMarksAndWhatTheTableShows) {
    EnumerationPractice p(runOf(kTable), 3);  // (0,1,1), z = 8, the filter 5
    EXPECT_EQ(p.shown().row, 3u);
    EXPECT_EQ(p.shown().cells, 0);
    EXPECT_FALSE(p.shown().zShown);
    EXPECT_EQ(p.mark(false).text, "过滤条件这一格不对：先算出这个点的z，再与过滤值5比较，z不小于过滤值才满足。");
    ASSERT_TRUE(p.mark(true).right);
    EXPECT_TRUE(p.shown().zShown);
    EXPECT_EQ(p.shown().cells, 1);
    EXPECT_EQ(p.mark(false).text, "约束①这一格不对：把这个点代入约束①的左边，看它是否满足 <= 2。");
    EXPECT_EQ(p.wrongAnswers(), 2);
    EXPECT_EQ(p.hint(), "把这一行的0-1值代入约束①的左边，看它是否满足 <= 2。");
    EXPECT_EQ(p.hint(), "这一格是√：约束①：左边=0，满足 <= 2。");
    // The rows before the start count as done: undo stops at the start.
    ASSERT_TRUE(p.undo());
    EXPECT_FALSE(p.undo());
}

// A row before any filter: its filter cell stays blank, the first mark is the first constraint's,
// and its z shows at once.
TEST(EnumerationPractice, NoFilterYet) {
    EnumerationPractice p(runOf("max z = x1 + x2\r\nwhen\r\nx1 + x2 >= 2\r\nbin\r\nx1\r\nx2\r\n"));
    ASSERT_EQ(p.run().points[0].filter, -1);
    EXPECT_EQ(p.cell(), 1);
    EXPECT_TRUE(p.shown().zShown);
    EXPECT_EQ(p.prompt(), "第1行(0,0)：约束①这一格是√还是×？");
    EXPECT_FALSE(p.mark(true).right);
    EXPECT_TRUE(p.mark(false).right);
}
