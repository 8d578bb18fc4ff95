/*
 * Solves small models exactly and checks the dual page made from the model text and the run's
 * record. The dual solution is read from the final tableau, so it must come out the same for each
 * exact method. When the record is absent or has no optimum, the page is still valid and a note
 * takes the place of the solution.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/message_sink.h"
#include "dual/dual_page.h"
#include "exact/exact_simplex.h"

namespace {

using Texts = std::vector<std::string>;

// Both rows are tight at (3, 1), so z = 6 + 3 = 9.
const std::string kDiet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";

orv::RunRecord solved(const std::string& text, orv::Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact(text, sink, options).record;
}

TEST(DualPage, DualSolutionReadOffTheFinalTableau) {
    // The same reading whichever exact method made the final tableau.
    for (const auto method : {orv::Method::BigM, orv::Method::TwoPhase, orv::Method::Dual}) {
        // Kept in a variable because the page takes the record by address.
        const auto record = solved(kDiet, method);
        const auto page = orv::dual::dualPageContent(kDiet, &record);
        ASSERT_TRUE(page.valid);
        EXPECT_EQ(page.primal, (Texts{"min z = 2x1 + 3x2", "x1 + x2 >= 4", "x1 + 3x2 >= 6", "x1, x2 >= 0"}));
        EXPECT_EQ(page.dual, (Texts{"max w = 4y1 + 6y2", "y1 + y2 <= 2", "y1 + 3y2 <= 3", "y1, y2 >= 0"}));
        // The dual values are the reduced costs of the surplus columns with the sign turned, so
        // -3/2 and -1/2 give 3/2 and 1/2.
        EXPECT_EQ(page.solution, (Texts{"y1 = 3/2：最终表中X3列（第1行的剩余变量）的检验数为-3/2，y1是它的相反数",
                                        "y2 = 1/2：最终表中X4列（第2行的剩余变量）的检验数为-1/2，y2是它的相反数"}));
        EXPECT_EQ(page.objective, "w = 4×3/2 + 6×1/2 = 9，与原问题的最优值z = 9相等（强对偶定理）。");
        // Two rows and two variables give one slackness line each.
        EXPECT_EQ(page.slackness.size(), 4u);
        EXPECT_TRUE(page.note.empty());
    }
}

TEST(DualPage, NoDualSolutionWithoutAnExactOptimum) {
    // Without a record the primal and dual can still be written from the text alone.
    const auto hundredths = orv::dual::dualPageContent(kDiet, nullptr);
    EXPECT_TRUE(hundredths.valid);
    EXPECT_TRUE(hundredths.solution.empty());
    EXPECT_EQ(hundredths.note, "用精确分数的方法（大M法、两阶段法或对偶单纯形法）求出最优解后，这里列出对偶问题的最优解。");
    // x2 has no upper limit in either row, so z grows without bound.
    const std::string unbounded = "max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\nx1 <= 3\r\n";
    const auto record = solved(unbounded, orv::Method::TwoPhase);
    EXPECT_EQ(orv::dual::dualPageContent(unbounded, &record).note, "原问题没有最优解（无界解），对偶问题也没有最优解。");
    // A lone objective line is not a model the page can use.
    EXPECT_FALSE(orv::dual::dualPageContent("max z = x1\r\n", nullptr).valid);
}

}  // namespace
