// The exact methods' pages on the recording surface (ASCII characters 8 px wide, others 16 px):
// every page of the Big-M and of the two-phase run of a small min model with ">=" rows, column
// widening, the θ column, the notes under a tableau and the last page of each kind of outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "pages/exact_pages.h"
#include "recording_surface.h"

using orv::Method;
using orv::RunRecord;
using orv::test::RecordingSurface;
using orv::test::coordinate;

namespace {

// min z = 2x1 + 3x2, x1 + x2 >= 4, x1 + 3x2 >= 6: z = 9 at (3, 1), shadow prices 3/2 and 1/2.
const char* const kDiet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";
const char* const kInfeasible = "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 2\r\nx1 + x2 >= 4\r\n";
const char* const kUnbounded = "max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\nx1 - 2x2 <= 3\r\n";
const char* const kMultiple = "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 4\r\nx1 <= 3\r\n";
// Ties in the first ratio test leave a zero right side: the second pivot is degenerate.
const char* const kDegenerate = "max z = 3x1 + 9x2\r\nwhen\r\nx1 + 4x2 <= 8\r\nx1 + 2x2 <= 4\r\n";
// The second equation repeats the first: phase I ends with an artificial at zero in its row.
const char* const kRedundant = "max z = x1 + 2x2\r\nwhen\r\nx1 + x2 = 2\r\n2x1 + 2x2 = 4\r\n";

RunRecord solved(const char* model, Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact(model, sink, options).record;
}

// Page -1 is the standard form (at the equations' spacing, 50), 0 .. T-1 the tableaux at
// `spacing`, T the result.
RecordingSurface drawnPage(const RunRecord& record, int page, int spacing = 50) {
    RecordingSurface surface;
    if (page < 0) orv::drawExactStandardFormPage(record, 50, surface);
    else if (page < orv::exactResultPage(record)) orv::drawExactTableauPage(record, page, spacing, surface);
    else orv::drawExactResultPage(record, surface);
    return surface;
}

// Every row of texts, top to bottom, as "y: text@centre ...".
std::vector<std::string> rowsOf(const RecordingSurface& surface) {
    std::set<double> tops;
    for (const auto& text : surface.texts) tops.insert(text.y);
    std::vector<std::string> rows;
    for (double y : tops) rows.push_back(coordinate(y) + ": " + surface.rowByCentre(y));
    return rows;
}

double centreOf(const RecordingSurface& surface, const orv::test::RecordedText& text) {
    return text.x + surface.textWidth(text.text) / 2;
}

// The texts centred under a heading, the heading first, as "text@centre"; "" without the heading.
std::string columnUnder(const RecordingSurface& surface, const std::string& heading) {
    const auto found = std::find_if(surface.texts.begin(), surface.texts.end(),
                                    [&](const auto& text) { return text.text == heading; });
    if (found == surface.texts.end()) return {};
    const double centre = centreOf(surface, *found);
    std::vector<std::string> column;
    for (const auto& text : surface.texts)
        if (text.y >= found->y && centreOf(surface, text) == centre) column.push_back(text.text + "@" + coordinate(centre));
    return orv::test::joined(column, " ");
}

struct ExpectedPage {
    int page;
    const char* label;
    std::vector<const char*> rows;
    const char* lines;
};

const std::vector<ExpectedPage> kBigMPages = {
    {-1, "标准化方程",
     {"50: Max Z =@78 -2X1@134 －@160 3X2@188 －@310 MA5@338 －@360 MA6@388",
      "70: X1@142 +@156 X2@192 －@210 X3@242 +@306 A5@342  = 4@416",
      "96: X1@142 +@156 3X2@188 －@260 X4@292 +@356 A6@392  = 6@416",
      "122: （A5、A6 为人工变量）@134"},
     ""},
    {0, "单纯形表：0",
     {"55: Cj->@150 -2@250 -3@308 0@366 0@416 -M@466 -M@516",
      "90: CB@100 基@150 b@200 X1@250 X2@308 X3@366 X4@416 A5@466 A6@516 θ@566",
      "125: -M@100 A5@150 4@200 1@250 1@308 -1@366 0@416 1@466 0@516 4@566",
      "160: -M@100 A6@150 6@200 1@250 [3]@308!red 0@366 -1@416 0@466 1@516 2@566",
      "195: Cj-Zj@150 -2+2M@250 [-3+4M]@308!red -M@366 -M@416 0@466 0@516"},
     "(50,50)-(616,50) (50,85)-(616,85) (50,120)-(616,120) (50,190)-(616,190) (50,225)-(616,225) (225,50)-(225,225) (541,50)-(541,225)"},
    {1, "单纯形表：1",
     {"55: Cj->@150 -2@266 -3@332 0@382 0@436 -M@490 -M@544",
      "90: CB@100 基@150 b@200 X1@266 X2@332 X3@382 X4@436 A5@490 A6@544 θ@598",
      "125: -M@100 A5@150 2@200 [2/3]@266!red 0@332 -1@382 1/3@436 1@490 -1/3@544 3@598",
      "160: -3@100 X2@150 2@200 1/3@266 1@332 0@382 -1/3@436 0@490 1/3@544 6@598",
      "195: Cj-Zj@150 [-1+2M/3]@266!red 0@332 -M@382 -1+M/3@436 0@490 1-4M/3@544"},
     "(50,50)-(648,50) (50,85)-(648,85) (50,120)-(648,120) (50,190)-(648,190) (50,225)-(648,225) (225,50)-(225,225) (573,50)-(573,225)"},
    {2, "单纯形表：2",
     {"55: Cj->@150 -2@250 -3@300 0@350 0@400 -M@450 -M@500",
      "90: CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 A5@450 A6@500",
      "125: -2@100 X1@150 3@200 1@250 0@300 -3/2@350 1/2@400 3/2@450 -1/2@500",
      "160: -3@100 X2@150 1@200 0@250 1@300 1/2@350 -1/2@400 -1/2@450 1/2@500",
      "195: Cj-Zj@150 0@250 0@300 -3/2@350 -1/2@400 3/2-M@450 1/2-M@500"},
     "(50,50)-(550,50) (50,85)-(550,85) (50,120)-(550,120) (50,190)-(550,190) (50,225)-(550,225) (225,50)-(225,225)"},
    {3, "结果",
     {"50: 计算方法：大M法（精确分数）@158",
      "80: 解的情况：唯一最优解@130",
      "120: 变量值：@82",
      "150: x1 = 3@104",
      "180: x2 = 1@104",
      "220: 目标函数值：min z = 9@134",
      "260: 影子价格（约束右端增加一个单位时目标函数值的变化）：@258",
      "290: 约束1：3/2 ≈ 1.5@148",
      "320: 约束2：1/2 ≈ 0.5@148"},
     ""},
};
const std::vector<ExpectedPage> kTwoPhasePages = {
    {-1, "标准化方程",
     {"50: Max Z =@78 -2X1@134 －@160 3X2@188",
      "70: X1@142 +@156 X2@192 －@210 X3@242 +@306 A5@342  = 4@416",
      "96: X1@142 +@156 3X2@188 －@260 X4@292 +@356 A6@392  = 6@416",
      "122: （A5、A6 为人工变量）@134",
      "148: 第一阶段的目标函数：Max W = -A5 - A6@194"},
     ""},
    {0, "单纯形表：0",
     {"20: 第一阶段@82",
      "55: Cj->@150 0@250 0@300 0@350 0@400 -1@450 -1@500",
      "90: CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 A5@450 A6@500 θ@550",
      "125: -1@100 A5@150 4@200 1@250 1@300 -1@350 0@400 1@450 0@500 4@550",
      "160: -1@100 A6@150 6@200 1@250 [3]@300!red 0@350 -1@400 0@450 1@500 2@550",
      "195: Cj-Zj@150 2@250 [4]@300!red -1@350 -1@400 0@450 0@500"},
     "(50,50)-(600,50) (50,85)-(600,85) (50,120)-(600,120) (50,190)-(600,190) (50,225)-(600,225) (225,50)-(225,225) (525,50)-(525,225)"},
    {1, "单纯形表：1",
     {"20: 第一阶段@82",
      "55: Cj->@150 0@250 0@300 0@350 0@400 -1@450 -1@500",
      "90: CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 A5@450 A6@500 θ@550",
      "125: -1@100 A5@150 2@200 [2/3]@250!red 0@300 -1@350 1/3@400 1@450 -1/3@500 3@550",
      "160: 0@100 X2@150 2@200 1/3@250 1@300 0@350 -1/3@400 0@450 1/3@500 6@550",
      "195: Cj-Zj@150 [2/3]@250!red 0@300 -1@350 1/3@400 0@450 -4/3@500"},
     "(50,50)-(600,50) (50,85)-(600,85) (50,120)-(600,120) (50,190)-(600,190) (50,225)-(600,225) (225,50)-(225,225) (525,50)-(525,225)"},
    {2, "单纯形表：2",
     {"20: 第一阶段@82",
      "55: Cj->@150 0@250 0@300 0@350 0@400 -1@450 -1@500",
      "90: CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 A5@450 A6@500",
      "125: 0@100 X1@150 3@200 1@250 0@300 -3/2@350 1/2@400 3/2@450 -1/2@500",
      "160: 0@100 X2@150 1@200 0@250 1@300 1/2@350 -1/2@400 -1/2@450 1/2@500",
      "195: Cj-Zj@150 0@250 0@300 0@350 0@400 -1@450 -1@500",
      "240: （第一阶段结束，去掉人工变量，换成原目标函数进入第二阶段）@282"},
     "(50,50)-(550,50) (50,85)-(550,85) (50,120)-(550,120) (50,190)-(550,190) (50,225)-(550,225) (225,50)-(225,225)"},
    {3, "单纯形表：3",
     {"20: 第二阶段@82",
      "55: Cj->@150 -2@250 -3@300 0@350 0@400",
      "90: CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400",
      "125: -2@100 X1@150 3@200 1@250 0@300 -3/2@350 1/2@400",
      "160: -3@100 X2@150 1@200 0@250 1@300 1/2@350 -1/2@400",
      "195: Cj-Zj@150 0@250 0@300 -3/2@350 -1/2@400"},
     "(50,50)-(450,50) (50,85)-(450,85) (50,120)-(450,120) (50,190)-(450,190) (50,225)-(450,225) (225,50)-(225,225)"},
    {4, "结果",
     {"50: 计算方法：两阶段法（精确分数）@170",
      "80: 解的情况：唯一最优解@130",
      "120: 变量值：@82",
      "150: x1 = 3@104",
      "180: x2 = 1@104",
      "220: 目标函数值：min z = 9@134",
      "260: 影子价格（约束右端增加一个单位时目标函数值的变化）：@258",
      "290: 约束1：3/2 ≈ 1.5@148",
      "320: 约束2：1/2 ≈ 0.5@148"},
     ""},
};


void expectPages(const RunRecord& record, const std::vector<ExpectedPage>& pages) {
    for (const ExpectedPage& page : pages) {
        SCOPED_TRACE(page.page);
        const RecordingSurface surface = drawnPage(record, page.page);
        EXPECT_EQ(surface.stateLabel, page.label);
        EXPECT_EQ(rowsOf(surface), std::vector<std::string>(page.rows.begin(), page.rows.end()));
        EXPECT_EQ(surface.linesAsString(), page.lines);
    }
}

TEST(ExactPages, EveryPageOfTheBigMRun) {
    const RunRecord record = solved(kDiet, Method::BigM);
    EXPECT_EQ(orv::exactResultPage(record), 3);
    expectPages(record, kBigMPages);
}

TEST(ExactPages, EveryPageOfTheTwoPhaseRun) {
    const RunRecord record = solved(kDiet, Method::TwoPhase);
    EXPECT_EQ(orv::exactResultPage(record), 4);
    expectPages(record, kTwoPhasePages);
}

// Each term ends at its column's right edge 100 + j * 50; each sign starts 2 px past the one
// before; the objective's first term keeps clear of "Max Z =".
TEST(ExactPages, StandardFormTermsEndAtTheirColumns) {
    const RecordingSurface surface = drawnPage(solved(kDiet, Method::BigM), -1);
    EXPECT_EQ(surface.textsAsString(),
              "Max Z =@50,50 | -2X1@118,50 | －@152,50 | 3X2@176,50 | －@302,50 | MA5@326,50 | "
              "－@352,50 | MA6@376,50 | X1@134,70 | +@152,70 | X2@184,70 | －@202,70 | X3@234,70 | "
              "+@302,70 | A5@334,70 |  = 4@400,70 | X1@134,96 | +@152,96 | 3X2@176,96 | －@252,96 | "
              "X4@284,96 | +@352,96 | A6@384,96 |  = 6@400,96 | （A5、A6 为人工变量）@50,122");
    for (const auto& text : surface.texts) EXPECT_EQ(text.color, orv::test::Rgb{});
}

// Big-M tableau 1: a column is its widest text plus 10 px where that exceeds the spacing, and
// never narrower than the spacing.
TEST(ExactPages, ColumnsWidenToTheirTexts) {
    const struct {
        int spacing;
        const char* headings;
        const char* lines;
    } cases[] = {
        // [-1+2M/3] needs 82 px, -1+M/3 and 1-4M/3 58 px; the rest fit into 50.
        {50, "CB@100 基@150 b@200 X1@266 X2@332 X3@382 X4@436 A5@490 A6@544 θ@598",
         "(50,50)-(648,50) (50,85)-(648,85) (50,120)-(648,120) (50,190)-(648,190) "
         "(50,225)-(648,225) (225,50)-(225,225) (573,50)-(573,225)"},
        // At 30 px "Cj-Zj" widens the basis column to 50 and -1/3 would need 42 beside 58.
        {30, "CB@80 基@120 b@160 X1@216 X2@272 X3@302 X4@346 A5@390 A6@434 θ@478",
         "(50,50)-(508,50) (50,85)-(508,85) (50,120)-(508,120) (50,190)-(508,190) "
         "(50,225)-(508,225) (175,50)-(175,225) (463,50)-(463,225)"},
        // At 100 px every text fits: the grid of the two-decimal page, one column more for θ.
        {100, "CB@150 基@250 b@350 X1@450 X2@550 X3@650 X4@750 A5@850 A6@950 θ@1050",
         "(50,50)-(1150,50) (50,85)-(1150,85) (50,120)-(1150,120) (50,190)-(1150,190) "
         "(50,225)-(1150,225) (400,50)-(400,225) (1000,50)-(1000,225)"},
    };
    const RunRecord record = solved(kDiet, Method::BigM);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        const RecordingSurface surface = drawnPage(record, 1, c.spacing);
        EXPECT_EQ(surface.rowByCentre(90), c.headings);
        EXPECT_EQ(surface.linesAsString(), c.lines);
    }
}

// A click on any text of a constraint row's variable cell finds that cell; the columns before
// and after the variables, the headings and the Cj-Zj row find none.
TEST(ExactPages, CellsStandWhereTheirTextsAre) {
    const struct {
        const char* name;
        Method method;
        int page;
        int spacing;
    } cases[] = {
        {"Big-M, widened columns and θ", Method::BigM, 1, 50},
        {"Big-M, narrow spacing", Method::BigM, 1, 30},
        {"two-phase, phase II", Method::TwoPhase, 3, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRecord record = solved(kDiet, c.method);
        const RecordingSurface surface = drawnPage(record, c.page, c.spacing);
        const orv::ExactTableauCells cells = orv::exactTableauCells(record, c.page, c.spacing, surface);
        const orv::RunTableau& t = record.tableaux[static_cast<std::size_t>(c.page)];
        std::vector<double> headingCentres;  // of X1 .. in order
        for (int j = 1; j <= t.columns; ++j) {
            const std::string name = orv::columnName(record, j);
            for (const auto& text : surface.texts)
                if (text.y == 90 && text.text == name) headingCentres.push_back(centreOf(surface, text));
        }
        ASSERT_EQ(static_cast<int>(headingCentres.size()), t.columns);
        int found = 0;
        for (const auto& text : surface.texts) {
            const orv::PagePoint middle{centreOf(surface, text), text.y + RecordingSurface::kLineHeight / 2};
            const int row = text.y >= 125 ? static_cast<int>((text.y - 125) / 35) + 1 : 0;
            const auto column = std::find(headingCentres.begin(), headingCentres.end(), middle.x);
            std::optional<std::pair<int, int>> expected;
            if (row >= 1 && row <= t.rows && column != headingCentres.end()) {
                expected = std::make_pair(static_cast<int>(column - headingCentres.begin()) + 1, row);
                ++found;
                EXPECT_TRUE(cells.cellRect(expected->first, expected->second).contains(middle)) << text.text;
            }
            EXPECT_EQ(cells.cellAt(middle), expected) << text.text;
        }
        EXPECT_EQ(found, t.columns * t.rows);
    }
}

TEST(ExactPages, NotesUnderATableau) {
    const struct {
        const char* name;
        const char* model;
        Method method;
        int page;
        double y;
        const char* note;
    } cases[] = {
        // 15 px below the last rule, 155 + 35 M.
        {"degenerate pivot", kDegenerate, Method::BigM, 1, 240.0, "（退化的换基：θ = 0）@138"},
        {"redundant row dropped", kRedundant, Method::TwoPhase, 1, 240.0, "（第2行是多余的方程，删去）@158"},
        // One row fewer after the drop: the note moves up by 35.
        {"end of phase I", kRedundant, Method::TwoPhase, 2, 205.0, "（第一阶段结束，去掉人工变量，换成原目标函数进入第二阶段）@282"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingSurface surface = drawnPage(solved(c.model, c.method), c.page);
        EXPECT_EQ(surface.rowByCentre(c.y), c.note);
        const auto rows = rowsOf(surface);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back(), coordinate(c.y) + ": " + c.note);
    }
}

// The result page of each outcome, and on the last tableau the column that shows it, red.
TEST(ExactPages, LastPagesOfTheOutcomes) {
    const struct {
        const char* name;
        const char* model;
        Method method;
        std::vector<std::string> result;
        const char* lastReducedCosts;  // the Cj-Zj row of the last tableau
        const char* lastTheta;         // its θ column, "" when it has none
    } cases[] = {
        {"infeasible, Big-M", kInfeasible, Method::BigM,
         {"50: 计算方法：大M法（精确分数）@158", "80: 解的情况：无可行解（检验数中已没有正的M项，但仍有人工变量大于0）@306"},
         "Cj-Zj@150 0@250 0@300 -1-M@350 -M@400 0@450", ""},
        {"infeasible, two-phase", kInfeasible, Method::TwoPhase,
         {"50: 计算方法：两阶段法（精确分数）@170", "80: 解的情况：无可行解（第一阶段的最优值小于0，人工变量不能全部为0）@306"},
         "Cj-Zj@150 0@250 0@300 -1@350 -1@400 0@450", ""},
        {"unbounded", kUnbounded, Method::BigM,
         {"50: 计算方法：大M法（精确分数）@158",
          "80: 解的情况：无界解（X2的检验数大于0，但它所在列没有正的系数，目标函数可以无限增大）@374",
          "110: （见“单纯形表：1”中标红的X2列检验数）@206"},
         "Cj-Zj@150 0@250 [2]@300!red -1@350 0@400", "θ@450 —@450 —@450"},
        {"multiple optima", kMultiple, Method::BigM,
         {"50: 计算方法：大M法（精确分数）@158",
          "80: 解的情况：无穷多最优解（非基变量X4的检验数为0，它进基可以得到另一个最优解）@350",
          "110: （见“单纯形表：2”中标红的X4列检验数）@206", "150: 变量值：@82", "180: x1 = 3@104", "210: x2 = 1@104",
          "250: 目标函数值：max z = 4@134", "290: 影子价格（约束右端增加一个单位时目标函数值的变化）：@258",
          "320: 约束1：1@112", "350: 约束2：0@112"},
         "Cj-Zj@150 0@250 0@300 -1@350 [0]@400!red", "θ@450 —@450 3@450"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRecord record = solved(c.model, c.method);
        const int resultPage = orv::exactResultPage(record);

        const RecordingSurface last = drawnPage(record, resultPage);
        EXPECT_EQ(last.stateLabel, "结果");
        EXPECT_EQ(rowsOf(last), c.result);
        EXPECT_TRUE(last.lines.empty());

        const RecordingSurface tableau = drawnPage(record, resultPage - 1);
        const int m = record.tableaux.back().rows;
        EXPECT_EQ(tableau.rowByCentre(125 + 35 * m), c.lastReducedCosts);
        EXPECT_EQ(columnUnder(tableau, "θ"), c.lastTheta);
    }
}

}  // namespace
