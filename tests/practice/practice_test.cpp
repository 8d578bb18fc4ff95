/*
 * Checks how a student's pivots are judged, hinted at and carried through a whole run. Model texts
 * are solved into run records, by the two-decimal pipeline or by the exact solver, and a proposed
 * cell is compared with the pivot the record holds for that tableau. Tableaux count from 0,
 * columns and rows from 1. The session tests add state on top: the current tableau, the hint level
 * and the counts of pivots and wrong tries. The last test goes below the session and gives pivots
 * straight to both solvers.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "practice/practice.h"
#include "simplex/lp_danchunxingbiao.h"

namespace {

using orv::Method;
using orv::RunRecord;
using orv::practice::Fault;
using orv::practice::judgePivot;
using orv::practice::PracticeSession;
using orv::practice::pivotHint;

// Each line gets its own line end, the last one included. The conversion to std::string is needed
// because two const char pointers cannot be added.
std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Gives the record of a finished run. The pipeline must receive its text before Solve, and its
// record is taken afterwards. The bland argument reaches the exact solver alone; with
// Method::Hundredths it has no effect.
RunRecord solved(const std::string& text, Method method, bool bland = false) {
    orv::SilentMessageSink sink;
    if (method == Method::Hundredths) {
        orv::Class_LP_DanChunXingBiao pipeline(sink);
        pipeline.setString_in(text);
        pipeline.Solve();
        return orv::recordOfPipeline(pipeline);
    }
    orv::exact::ExactOptions options;
    options.method = method;
    options.bland = bland;
    return orv::exact::solveExact(text, sink, options).record;
}

// Three pivots lead to x1 = 4, x2 = 2 and z = 2 × 4 + 3 × 2 = 14. The rows are <= with positive
// right sides, so no artificial variable is needed and the methods go through the same pivots.
const std::string kWorked = modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"});
// Phase I under Bland's rule: X1 enters, rows 1 (A7) and 2 (X4) tie at θ = 2, and X4 has the
// smaller number; row 3 has a negative entry, row 4 a larger ratio.
const std::string kBlandTie =
    modelText({"max z = x1 + x2", "when", "x1 + x2 >= 2", "x1 <= 2", "x2 - x1 <= 5", "2x1 <= 8"});
// Big-M with Bland's rule: X1 is the leftmost positive Cj-Zj but has no positive entry while A5
// is above zero, so X2, whose Cj-Zj is 1+M, enters first.
const std::string kRayBeforeFeasible = modelText({"max z = x1 + x2", "when", "x2 >= 1", "x2 - x1 <= 3"});
// Phase I is optimal at once with A4 basic at zero; its row has non-zero entries in X1 and X2.
const std::string kDriveOut = modelText({"max z = x1 + x2", "when", "-x1 - x2 = 0", "x1 <= 3"});
// X1 and X2 tie for the largest Cj-Zj.
const std::string kColumnTie = modelText({"max z = 3x1 + 3x2", "when", "x1 + x2 <= 4", "x1 <= 3"});

// One cell a student might click, with the fault the judge should find. The tableau counts from 0,
// the column and row from 1.
struct Proposal {
    const char* name;
    std::size_t tableau;
    int column;
    int row;
    Fault fault;
};

void expectVerdicts(const RunRecord& record, std::initializer_list<Proposal> proposals) {
    for (const auto& p : proposals) {
        SCOPED_TRACE(p.name);
        const auto verdict = judgePivot(record, p.tableau, p.column, p.row);
        EXPECT_EQ(verdict.fault, p.fault) << verdict.text;
        // A proposal is accepted when it is the run's own pivot or an equally good one; other
        // faults refuse it. Either way there must be a text to show.
        EXPECT_EQ(verdict.accepted(), p.fault == Fault::None || p.fault == Fault::TieOtherWay);
        EXPECT_FALSE(verdict.text.empty());
    }
}

TEST(PracticeVerdicts, WorkedExampleByEveryMethod) {
    for (const Method method : {Method::Hundredths, Method::BigM, Method::TwoPhase}) {
        SCOPED_TRACE(static_cast<int>(method));
        const auto record = solved(kWorked, method);
        ASSERT_EQ(record.tableaux.size(), 4u);
        // The order of the judge's checks shows in these cases. In tableau 1, X5 has Cj-Zj -0.75
        // and also a zero in row 2, yet the column's fault is the one reported. In tableau 3 the
        // run is over, whatever cell is named. The tableau has 5 columns, two variables and three
        // slacks, and 3 rows, so column 6 and row 4 lie just outside.
        expectVerdicts(record, {
                                   {"the run's pivot", 0, 2, 3, Fault::None},
                                   {"positive but smaller Cj-Zj", 0, 1, 1, Fault::NotLargest},
                                   {"zero Cj-Zj", 0, 3, 1, Fault::NotPositive},
                                   {"zero entry", 0, 2, 2, Fault::EntryNotPositive},
                                   {"larger ratio", 0, 2, 1, Fault::RatioNotSmallest},
                                   {"column beyond the tableau", 0, 6, 1, Fault::NotACell},
                                   {"row beyond the tableau", 0, 2, 4, Fault::NotACell},
                                   {"negative Cj-Zj", 1, 5, 2, Fault::NotPositive},
                                   {"second pivot", 1, 1, 1, Fault::None},
                                   {"negative entry", 2, 5, 1, Fault::EntryNotPositive},
                                   {"third pivot", 2, 5, 2, Fault::None},
                                   {"optimal tableau", 3, 1, 1, Fault::RunOver},
                               });
    }
}

// The sentences a student reads, with the numbers of the page.
TEST(PracticeVerdicts, WorkedExampleTexts) {
    // Texts quote numbers as the run itself writes them: -0.5 here, 1/4 in the exact run below.
    const auto hundredths = solved(kWorked, Method::Hundredths);
    const struct {
        std::size_t tableau;
        int column;
        int row;
        const char* text;
    } cases[] = {
        {0, 2, 3, "正确：X2进基，X5出基，主元是第3行X2列的4。"},
        {0, 1, 1, "错误：X1的检验数2虽然是正数，但不是最大的：X2（检验数3）最大，应让X2进基。"},
        {0, 3, 1, "错误：X3的检验数0不是正数，X3进基不能使目标函数增大，不能进基。"},
        {0, 2, 2, "错误：第2行X2列的元素0不是正数，不能作主元：θ只对正的系数计算。"},
        {0, 2, 1,
         "错误：第1行的θ = 8 ÷ 2 = 4，不是最小的：第3行的θ = 12 ÷ 4 = 3更小，应选第3行（最小比值原则），否则换基后会有b变成负数。"},
        {0, 6, 1, "错误：（6,1）不是单纯形表中的元素：列号应在1到5之间，行号应在1到3之间。"},
        {2, 5, 1, "错误：第1行X5列的元素-0.5不是正数，不能作主元：θ只对正的系数计算。"},
        {3, 1, 1, "错误：本表已是最终表，不再换基：所有检验数都不大于0，已得到最优解，目标函数值为14。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(judgePivot(hundredths, c.tableau, c.column, c.row).text, c.text);
    }
    const auto exact = solved(kWorked, Method::TwoPhase);
    // The exact run can say that the optimum is the only one, while the two-decimal text above
    // just says that an optimum was reached.
    EXPECT_EQ(judgePivot(exact, 3, 1, 1).text,
              "错误：本表已是最终表，不再换基：所有检验数都不大于0，唯一最优解，目标函数值为14。");
    // Tableau 2 has x2 = 3 in row 3 with the entry 1/4, so θ is 12, against 8 ÷ 2 = 4 in row 2.
    EXPECT_EQ(judgePivot(exact, 2, 5, 3).text,
              "错误：第3行的θ = 3 ÷ 1/4 = 12，不是最小的：第2行的θ = 8 ÷ 2 = 4更小，应选第2行（最小比值原则），否则换基后会有b变成负数。");
}

TEST(PracticeVerdicts, BlandRunEveryFaultKind) {
    const auto bland = solved(kBlandTie, Method::TwoPhase, true);
    ASSERT_EQ(bland.tableaux[0].pivot, "1,2");
    expectVerdicts(bland, {
                              {"Bland's pivot", 0, 1, 2, Fault::None},
                              {"tied row, the topmost", 0, 1, 1, Fault::TieOtherWay},
                              {"positive but not leftmost", 0, 2, 1, Fault::NotLeftmost},
                              {"negative Cj-Zj", 0, 3, 1, Fault::NotPositive},
                              {"negative entry", 0, 1, 3, Fault::EntryNotPositive},
                              {"larger ratio", 0, 1, 4, Fault::RatioNotSmallest},
                              {"no such column", 0, 8, 1, Fault::NotACell},
                              {"no such row", 0, 1, 5, Fault::NotACell},
                              {"final tableau", bland.tableaux.size() - 1, 1, 1, Fault::RunOver},
                          });
    // The text of an accepted tie explains the rule's choice and then says which pivot the run
    // continues from.
    EXPECT_EQ(judgePivot(bland, 0, 1, 1).text,
              "可以：第1行与第2行的θ同为最小（2），Bland规则取基变量下标最小的第2行（X4），你选第1行也对。"
              "下面从你选的主元继续：X1进基，A7出基，主元是第1行X1列的1。");
    // The default rule takes the topmost of the tied rows, so there the lower one is the tie.
    const auto plain = solved(kBlandTie, Method::TwoPhase);
    ASSERT_EQ(plain.tableaux[0].pivot, "1,1");
    // By the largest Cj-Zj the same X2 is a tie, because both values are 1. The row must still
    // have the smallest ratio in the chosen column: in X2 row 1 gives 2 ÷ 1 = 2 and row 3 gives 5
    // ÷ 1 = 5.
    expectVerdicts(plain, {{"tied row, the lower", 0, 1, 2, Fault::TieOtherWay},
                           {"positive and as large", 0, 2, 1, Fault::TieOtherWay}});

    const auto ray = solved(kRayBeforeFeasible, Method::BigM, true);
    ASSERT_EQ(ray.tableaux[0].pivot, "2,1");
    // The entry at row 2 of X1 is -1, but the reported fault is ArtificialsFirst and not
    // EntryNotPositive: changing the row would not help, as X1 has no positive entry at all.
    expectVerdicts(ray, {{"the column with a positive M part", 0, 2, 1, Fault::None},
                         {"the ray while A5 is above zero", 0, 1, 2, Fault::ArtificialsFirst}});
    EXPECT_EQ(judgePivot(ray, 0, 1, 2).text,
              "错误：X1列没有正的系数，但还有人工变量取正值，应先让检验数含正M项的列进基，即X2（检验数1+M）；"
              "X1的检验数1没有正的M项。");
}

// While practising, a wrong click is told what is wrong with it, never which cell is right: the
// answer is left to the hints.
TEST(PracticeVerdicts, WithoutAnswerNamesNeitherTheColumnNorTheRow) {
    const auto worked = solved(kWorked, Method::Hundredths);
    const auto bland = solved(kBlandTie, Method::TwoPhase, true);
    const auto ray = solved(kRayBeforeFeasible, Method::BigM, true);
    // The first four are faults whose full text names the right column or row, so their wording
    // differs from it. The last two give nothing away, and the same sentence serves for both.
    const struct {
        const RunRecord* record;
        int column;
        int row;
        const char* text;
    } cases[] = {
        {&worked, 1, 1, "错误：X1的检验数2虽然是正数，但不是最大的：检验数行中还有更大的正数（按最大检验数原则选进基列）。"},
        {&worked, 2, 1, "错误：第1行的θ = 8 ÷ 2 = 4，不是最小的：X2列中还有θ更小的行（最小比值原则），否则换基后会有b变成负数。"},
        {&bland, 2, 1, "错误：按Bland规则，应让检验数为正的最左边一列进基；X2的检验数1虽然是正数，但它左边还有检验数为正的列。"},
        {&ray, 1, 2, "错误：X1列没有正的系数，但还有人工变量取正值，应先让检验数含正M项的列进基；X1的检验数1没有正的M项。"},
        {&worked, 3, 1, "错误：X3的检验数0不是正数，X3进基不能使目标函数增大，不能进基。"},
        {&worked, 2, 3, "正确：X2进基，X5出基，主元是第3行X2列的4。"},
    };
    for (const auto& c : cases) EXPECT_EQ(judgePivot(*c.record, 0, c.column, c.row).withoutAnswer, c.text);

    // Every wrong cell of every tableau of these runs.
    for (const RunRecord* record : {&worked, &bland, &ray}) {
        // The last tableau is left out because it takes no pivot. Writing t + 1 on the left also
        // avoids subtracting from an unsigned size.
        for (std::size_t t = 0; t + 1 < record->tableaux.size(); ++t) {
            const auto& tableau = record->tableaux[t];
            for (int j = 1; j <= tableau.columns; ++j) {
                for (int i = 1; i <= tableau.rows; ++i) {
                    const auto verdict = judgePivot(*record, t, j, i);
                    // Accepted cells may be named, and an expected column of 0 means that there is
                    // no column to give away.
                    if (verdict.accepted() || verdict.expectedColumn == 0) continue;
                    SCOPED_TRACE(verdict.withoutAnswer);
                    const std::string right = orv::columnName(*record, verdict.expectedColumn);
                    // If the student already chose the right column, its name may appear, as the
                    // fault is then in the row. Otherwise the phrases that point to the right
                    // column in the full texts, as in "应让X2进基" and "即X2", must be missing.
                    if (j != verdict.expectedColumn) {
                        EXPECT_EQ(verdict.withoutAnswer.find("即" + right), std::string::npos);
                        EXPECT_EQ(verdict.withoutAnswer.find("应让" + right), std::string::npos);
                    }
                    // The same for the row, searched in the wording the ratio fault uses in its
                    // full text.
                    if (i != verdict.expectedRow) {
                        EXPECT_EQ(verdict.withoutAnswer.find("应选第" + std::to_string(verdict.expectedRow) + "行"),
                                  std::string::npos);
                    }
                }
            }
        }
    }
}

TEST(PracticeVerdicts, DrivingAnArtificialOut) {
    // The columns are X1, X2, the slack X3 and A4. Row 1 reads -1, -1, 0, 1 with b = 0. A negative
    // pivot is allowed in this step because b is zero: pivoting on it leaves the other right sides
    // as they were, so none becomes negative.
    const auto record = solved(kDriveOut, Method::TwoPhase);
    ASSERT_EQ(record.tableaux[0].pivot, "1,1");
    // The entry of A4 in its own row is 1, not zero, but choosing it would leave the artificial in
    // the basis. Row 2 has a 1 under X1, which would be a normal pivot, but it does not remove A4.
    expectVerdicts(record, {
                               {"leftmost non-zero entry", 0, 1, 1, Fault::None},
                               {"another non-zero entry", 0, 2, 1, Fault::TieOtherWay},
                               {"zero entry", 0, 3, 1, Fault::DriveOutEntry},
                               {"the artificial itself", 0, 4, 1, Fault::DriveOutEntry},
                               {"another row", 0, 1, 2, Fault::DriveOutRow},
                           });
    EXPECT_EQ(judgePivot(record, 0, 1, 2).text,
              "错误：第一阶段已得到最优，但人工变量A4仍在基中（第1行，取值为0），这一步要把它换出基：主元应在第1行。");
    EXPECT_EQ(pivotHint(record, 0, 2), "在第1行中找非人工变量列的非零元素：X1列的-1，X2列的-1；取最左边的一个。");
}

// Level 1 names the entering column, level 2 compares the ratios and level 3 names the cell. A
// higher level repeats level 3, and a final tableau is answered with the reason the run ended.
TEST(PracticeHints, ThreeLevels) {
    const auto record = solved(kWorked, Method::TwoPhase);
    EXPECT_EQ(pivotHint(record, 0, 1), "看检验数行：最大的正检验数是X2的3，X2进基。");
    // Row 2 is missing from the comparison because its entry under X2 is 0.
    EXPECT_EQ(pivotHint(record, 0, 2),
              "在X2列中比较系数为正的各行的θ = b ÷ a：第1行 8 ÷ 2 = 4，第3行 12 ÷ 4 = 3；取θ最小的一行（θ相同时取最上面的一行）。");
    EXPECT_EQ(pivotHint(record, 0, 3), "主元是第3行X2列的4：X2进基，X5出基。");
    EXPECT_EQ(pivotHint(record, 0, 7), pivotHint(record, 0, 3));
    EXPECT_EQ(pivotHint(record, 3, 1), "本表已是最终表，不再换基：所有检验数都不大于0，唯一最优解，目标函数值为14。");

    const auto tie = solved(kColumnTie, Method::BigM);
    // When columns tie, the hint names the others too, so that a student does not take them for
    // wrong.
    EXPECT_EQ(pivotHint(tie, 0, 1), "看检验数行：最大的正检验数是X1的3，X1进基。（X2的检验数也一样大，规则取最左边的一列。）");
    const auto bland = solved(kBlandTie, Method::TwoPhase, true);
    EXPECT_EQ(pivotHint(bland, 0, 1), "按Bland规则，检验数为正的最左边一列是X1（检验数1），X1进基。");
    EXPECT_NE(pivotHint(bland, 0, 2).find("θ相同时取基变量下标最小的一行"), std::string::npos);
}

TEST(PracticeNumbers, TypedNumbers) {
    const struct {
        const char* text;
        const char* value;  // empty: not a number
    } cases[] = {
        {"3", "3"},       {"-1/2", "-1/2"}, {" 0.75 ", "3/4"}, {"1.5/2", "3/4"}, {"+2", "2"}, {"6/4", "3/2"},
        {"", ""},         {"1/0", ""},      {"a", ""},        {"1//2", ""},     {"3/", ""}, {"1.2.3", ""},
        {"\xef\xbc\x91", ""},  // a full-width 1
    };
    // A text that is not a number gives no value, which the comparison turns into an empty string.
    // Accepted numbers come back reduced: 1.5/2 becomes 3/4 and 6/4 becomes 3/2.
    for (const auto& c : cases) {
        const auto value = orv::practice::typedNumber(c.text);
        EXPECT_EQ(value ? orv::exact::fractionText(*value) : std::string(), c.value) << c.text;
    }
}

TEST(PracticeNumbers, PivotRowByHand) {
    // Pivot 3 on x1's column: the new pivot row is the old one divided by 3.
    const auto text = modelText({"max z = x1 + x2", "when", "3x1 + x2 <= 1", "x2 <= 5"});
    // X1 and X2 tie at Cj-Zj 1 and the leftmost is taken; x1 occurs in row 1 alone, so the pivot
    // is 3. With the slack, the new row is b = 1/3, X1 = 1, X2 = 1/3, X3 = 1/3.
    const auto exact = solved(text, Method::TwoPhase);
    const auto hundredths = solved(text, Method::Hundredths);
    ASSERT_EQ(exact.tableaux[0].pivot, "1,1");
    ASSERT_EQ(hundredths.tableaux[0].pivot, "1,1");
    // Field 0 is b and field j is column j. An entry is right when its value equals the one the
    // run holds, however it is written: 2/6 is right for 1/3, and 33/100 for 0.33. No rounding is
    // allowed for, so 0.33 is wrong in the exact run and 1/3 is wrong in the two-decimal one.
    const struct {
        const RunRecord* record;
        int field;
        const char* typed;
        bool right;
        const char* expected;
    } cases[] = {
        {&exact, 0, "1/3", true, "1/3"},
        {&exact, 0, "0.33", false, "1/3"},
        {&exact, 1, "1", true, "1"},
        {&exact, 2, "2/6", true, "1/3"},
        {&exact, 3, "0.3333333", false, "1/3"},
        {&hundredths, 0, "0.33", true, "0.33"},
        {&hundredths, 0, "1/3", false, "0.33"},
        {&hundredths, 3, "33/100", true, "0.33"},
        {&exact, 0, "x", false, "1/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " field " + std::to_string(c.field));
        const auto check = orv::practice::checkPivotRowEntry(*c.record, 0, c.field, c.typed);
        EXPECT_EQ(check.right, c.right);
        EXPECT_EQ(check.expected, c.expected);
    }
    // An unreadable text is wrong as well, as the case above shows, but readable lets the caller
    // tell it from a wrong number.
    EXPECT_FALSE(orv::practice::checkPivotRowEntry(exact, 0, 0, "x").readable);
    // The last tableau takes no pivot: nothing to type.
    EXPECT_EQ(orv::practice::checkPivotRowEntry(exact, exact.tableaux.size() - 1, 0, "1").expected, "");
}

// The student does a whole run: wrong tries, hints, undo, and ends with the tableaux of the
// normal run.
TEST(PracticeSession, WorkedExamplePivotByPivot) {
    for (const Method method : {Method::Hundredths, Method::TwoPhase}) {
        SCOPED_TRACE(static_cast<int>(method));
        orv::SilentMessageSink sink;
        PracticeSession session(kWorked, method, false, sink);
        ASSERT_FALSE(session.rejected());
        EXPECT_EQ(session.current(), 0u);
        // A refused pivot leaves the session on the same tableau and adds to the wrong tries.
        EXPECT_EQ(session.propose(1, 1).fault, Fault::NotLargest);
        EXPECT_EQ(session.current(), 0u);
        // Each call raises the hint level by one, starting from 0; an accepted pivot sets it back
        // to 0, so the next tableau starts again with the weakest hint.
        EXPECT_EQ(session.nextHint(), pivotHint(session.record(), 0, 1));
        EXPECT_EQ(session.nextHint(), pivotHint(session.record(), 0, 2));
        EXPECT_EQ(session.hintLevel(), 2);
        EXPECT_TRUE(session.propose(2, 3).accepted());
        EXPECT_EQ(session.current(), 1u);
        EXPECT_EQ(session.hintLevel(), 0);
        EXPECT_TRUE(session.propose(1, 1).accepted());
        // Undo takes back one pivot: the session stands on tableau 1 again and the count of pivots
        // falls from 2 to 1.
        EXPECT_TRUE(session.undo());
        EXPECT_EQ(session.current(), 1u);
        EXPECT_EQ(session.pivotsMade(), 1);
        // X2 entered with the first pivot, so it is basic here and its Cj-Zj is 0.
        EXPECT_EQ(session.propose(2, 1).fault, Fault::NotPositive);
        EXPECT_TRUE(session.propose(1, 1).accepted());
        EXPECT_TRUE(session.propose(5, 2).accepted());
        EXPECT_TRUE(session.finished());
        EXPECT_EQ(session.pivotsMade(), 3);
        // The tries with (1,1) on tableau 0 and (2,1) on tableau 1. The undo between them did not
        // clear the count.
        EXPECT_EQ(session.wrongAttempts(), 2);
        const auto normal = solved(kWorked, method);
        ASSERT_EQ(session.record().tableaux.size(), normal.tableaux.size());
        for (std::size_t t = 0; t < normal.tableaux.size(); ++t) {
            EXPECT_EQ(tableauCells(session.record().tableaux[t]).rows(), tableauCells(normal.tableaux[t]).rows()) << t;
            EXPECT_EQ(session.record().tableaux[t].pivot, normal.tableaux[t].pivot) << t;
        }
        // A proposal after the end is judged as well and counts as a wrong try.
        EXPECT_EQ(session.propose(1, 1).fault, Fault::RunOver);
        EXPECT_EQ(session.wrongAttempts(), 3);
    }
    orv::SilentMessageSink sink;
    PracticeSession session(kWorked, Method::TwoPhase, false, sink);
    EXPECT_EQ(session.endText(), "还没有完成：已换基0次，错误尝试0次。");
    session.propose(2, 3);
    session.propose(1, 1);
    session.propose(5, 2);
    EXPECT_EQ(session.endText(), "练习完成：换基3次，错误尝试0次。所有检验数都不大于0，唯一最优解，目标函数值为14。");
    // With no pivot made there is nothing to take back, and undo reports false.
    EXPECT_FALSE(PracticeSession(kWorked, Method::TwoPhase, false, sink).undo());
}

// A tie broken the other way: the run goes on from the student's pivot, and undo brings back the
// rule's own continuation.
TEST(PracticeSession, TieBrokenTheOtherWayGoesOnFromTheStudentsPivot) {
    for (const Method method : {Method::Hundredths, Method::BigM}) {
        SCOPED_TRACE(static_cast<int>(method));
        orv::SilentMessageSink sink;
        PracticeSession session(kColumnTie, method, false, sink);
        // A copy is needed, because propose changes the session's record and the original run is
        // compared with it afterwards.
        const auto normal = session.record();
        // The rule enters X1, whose ratios are 4 ÷ 1 = 4 and 3 ÷ 1 = 3, so row 2 is the pivot row.
        // The student's X2 has a positive entry in row 1 alone.
        ASSERT_EQ(normal.tableaux[0].pivot, "1,2");
        const auto verdict = session.propose(2, 1);
        EXPECT_EQ(verdict.fault, Fault::TieOtherWay);
        EXPECT_EQ(verdict.text.rfind("可以：X2与X1的检验数同为最大（3），规则取最左边的X1，你选X2也对。", 0), 0u) << verdict.text;
        // Tableau 0 is as it was; tableau 1 has X2 basic in row 1.
        EXPECT_EQ(tableauCells(session.record().tableaux[0]).rows(), tableauCells(normal.tableaux[0]).rows());
        EXPECT_EQ(session.record().tableaux[0].pivot, "2,1");
        // In a row of cells, index 1 is the number of the basic variable and index 2 is b.
        EXPECT_EQ(tableauCells(session.record().tableaux[1]).rows()[0][1], "2");
        EXPECT_EQ(tableauCells(session.record().tableaux[1]).rows()[0][2], "4");
        EXPECT_TRUE(session.finished());  // x2 = 4 is optimal already
        // 3 × 4 = 12 with x1 = 0. X1 then has Cj-Zj 3 - 3 = 0, so no further pivot follows.
        EXPECT_EQ(session.record().z, "12");
        EXPECT_TRUE(session.undo());
        EXPECT_EQ(session.current(), 0u);
        EXPECT_EQ(session.record().tableaux.size(), normal.tableaux.size());
        EXPECT_EQ(tableauCells(session.record().tableaux[1]).rows(), tableauCells(normal.tableaux[1]).rows());
    }
    // Under Bland's rule the topmost of two tied rows is accepted, and phase I ends at once.
    orv::SilentMessageSink sink;
    // Row 1 holds the artificial A7, so choosing it drives A7 out with the first pivot, where the
    // rule's own choice would have removed X4.
    PracticeSession bland(kBlandTie, Method::TwoPhase, true, sink);
    EXPECT_EQ(bland.propose(1, 1).fault, Fault::TieOtherWay);
    EXPECT_EQ(tableauCells(bland.record().tableaux[1]).rows()[0][1], "1");
    EXPECT_EQ(bland.record().tableaux[1].phase, 1);
    EXPECT_TRUE(bland.record().tableaux[1].endsPhase);
    // The next pivot is in phase II: the session moved over the phase change.
    EXPECT_EQ(bland.record().tableaux[bland.current()].phase, 2);
}

TEST(PracticeSession, DriveOutAndRejectedModel) {
    orv::SilentMessageSink sink;
    PracticeSession session(kDriveOut, Method::TwoPhase, false, sink);
    EXPECT_EQ(session.propose(1, 2).fault, Fault::DriveOutRow);
    // X2 has -1 in row 1, non-zero like X1's entry, so it replaces the artificial just as well,
    // and the basis then has X2 in row 1.
    EXPECT_EQ(session.propose(2, 1).fault, Fault::TieOtherWay);
    EXPECT_EQ(tableauCells(session.record().tableaux[1]).rows()[0][1], "2");

    struct Counting final : orv::MessageSink {
        void showMessage(const std::string&, const std::string&, orv::MessageIcon) override { ++shown; }
        int shown = 0;
    } counting;
    // The text has no constraints. The session tells the user once through the sink and counts as
    // finished, since there is no pivot left to ask for.
    PracticeSession rejected("max z = 2x1 + 3x2\r\n", Method::BigM, false, counting);
    EXPECT_TRUE(rejected.rejected());
    EXPECT_EQ(counting.shown, 1);
    EXPECT_TRUE(rejected.finished());
}

}  // namespace

namespace {

// A prescribed pivot that the rule could not make is ignored, in both producers.
TEST(PrescribedPivots, OnlyTieBreaksAreTaken) {
    orv::SilentMessageSink sink;
    // One list of a single pivot for each reason to refuse the first tableau's cell: X2's entry in
    // row 2 is 0, X3's Cj-Zj is 0, column 9 does not exist in a tableau of five, and row 0 lies
    // below the first row, 1.
    const std::vector<std::pair<int, int>> unusable[] = {{{2, 2}}, {{3, 1}}, {{9, 1}}, {{2, 0}}};
    const auto plainExact = solved(kWorked, Method::TwoPhase);
    const auto plainHundredths = solved(kWorked, Method::Hundredths);
    for (const auto& pivots : unusable) {
        SCOPED_TRACE(std::to_string(pivots[0].first) + "," + std::to_string(pivots[0].second));
        orv::exact::ExactOptions options;
        options.prescribedPivots = pivots;
        const auto exact = orv::exact::solveExact(kWorked, sink, options).record;
        // The first pivot shows that the rule's own choice was made, and the last tableau that the
        // rest of the run was not disturbed either.
        EXPECT_EQ(exact.tableaux[0].pivot, plainExact.tableaux[0].pivot);
        EXPECT_EQ(tableauCells(exact.tableaux.back()).rows(), tableauCells(plainExact.tableaux.back()).rows());

        orv::Class_LP_DanChunXingBiao pipeline(sink);
        pipeline.setString_in(kWorked);
        // The pivots have to be set before Solve, as the run is made there.
        pipeline.setPrescribedPivots(pivots);
        pipeline.Solve();
        // Element 0 holds no pivot, and the three that follow are the rule's own, written column
        // first, then row.
        EXPECT_EQ(pipeline.kL(), (std::vector<std::string>{"", "2,3", "1,1", "5,2"}));
        EXPECT_EQ(pipeline.String_Tables().back(), plainHundredths.tableaux.back().table);
    }
}

}  // namespace
