// A run's list of pages: which pages each kind of run has, how a viewer's page number finds its
// page, and that drawing a page of the list starts from a clean black surface and draws that
// page, not another.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "assignment/hungarian.h"
#include "pages/page_list.h"

namespace {

using orv::Page;
using orv::PageKind;
using orv::PageSource;

// Notes what the dispatch must get right: that the surface was cleared and made black before the
// page was drawn, and the title the page gave itself.
class TitleSurface final : public orv::DrawingSurface {
public:
    // Restarts the count, so texts printed before the latest clear drop out of it.
    void clear() override {
        cleared = true;
        texts = 0;
    }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    // Counts bytes, so a Chinese character of three bytes is 24 wide. These tests check no
    // positions, so a rough width is enough.
    double textWidth(const std::string& text) const override { return 8.0 * static_cast<double>(text.size()); }
    // Text is counted only once both flags are set, so texts > 0 shows that something was printed
    // after the clear and the black.
    void print(const std::string&) override { texts += cleared && blackFirst ? 1 : 0; }
    void printWithLineEnd(const std::string& text) override { print(text); }
    void lineRelative(double, double) override {}
    void line(double, double, double, double) override {}
    void setLineStyle(orv::LineStyle, double) override {}
    void fillPolygon(const std::vector<orv::PagePoint>&) override {}
    void setDrawingColor(int red, int green, int blue) override {
        // Black chosen before the clear is ignored: the surface must be cleared first for this
        // flag to be set.
        if (cleared && texts == 0 && red == 0 && green == 0 && blue == 0) blackFirst = true;
    }
    void setStateLabel(const std::string& text) override { title = text; }

    bool cleared = false;
    bool blackFirst = false;
    int texts = 0;  // printed after the clear and the black
    std::string title;

private:
    double x_ = 0.0, y_ = 0.0;
};

// The worked example's two-decimal run as its texts: three iterations, four tableaux.
const std::string kStandardForm = "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/";
// The blank first element is no tableau, which is why the tests below expect one tableau fewer
// than the elements held.
const std::vector<std::string> kTableaux = {
    "",
    "0,3,8,1,2,1,0,0,/0,4,16,4,0,0,1,0,/0,5,12,0,4,0,0,1,/0,0,0,2,3,0,0,0,/",
    "0,3,2,1,0,1,0,-0.5,/0,4,16,4,0,0,1,0,/3,2,3,0,1,0,0,0.25,/0,0,0,2,0,0,0,-0.75,/",
    "2,1,2,1,0,1,0,-0.5,/0,4,8,0,0,-4,1,2,/3,2,3,0,1,0,0,0.25,/0,0,0,0,0,-2,0,0.25,/",
    "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/",
};
const std::vector<std::string> kPivots = {"", "2,3", "1,1", "5,2"};

// Builds the two-decimal source with a chosen count of iterations and only the first `elements`
// texts, so the two can disagree. Ask for at most 5: the span does not check its length against
// the vector. It owns nothing either, and stays valid because kTableaux lives as long as the
// program.
PageSource hundredths(int iterations, std::size_t elements) {
    PageSource source;
    source.standardForm = kStandardForm;
    source.variables = 5;
    source.rows = 3;
    source.iterations = iterations;
    source.tableaux = std::span<const std::string>(kTableaux.data(), elements);
    source.pivots = kPivots;
    return source;
}

orv::RunRecord exactRun(orv::Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact("min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n", sink, options).record;
}

// Numbers the pages 0 to count - 1; a count of 0 gives an empty list, which the "none held" case
// needs.
std::vector<Page> tableauPages(PageKind kind, int count) {
    std::vector<Page> pages;
    for (int t = 0; t < count; ++t) pages.push_back({kind, t});
    return pages;
}

// The first list is taken by value because it is extended and handed back; the caller's own stays
// as it was.
std::vector<Page> joined(std::vector<Page> a, const std::vector<Page>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected count is the smaller of the tableaux made (iterations + 1) and those held (elements
// - 1), and never below 0. With 3 iterations and 3 elements that is min(4, 2) = 2; with 1 and 5 it
// is min(2, 4) = 2.
TEST(PageList, TwoDecimalRunShowsTheTableauxBothMadeAndHeld) {
    struct Case {
        const char* name;
        int iterations;
        std::size_t elements;
        int tableaux;
    } const cases[] = {
        {"every tableau", 3, 5, 4},
        {"fewer held than made", 3, 3, 2},
        {"more held than made", 1, 5, 2},
        {"none held", 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Page> expected = joined({{PageKind::StandardForm}}, tableauPages(PageKind::Tableau, c.tableaux));
        EXPECT_EQ(orv::pagesOf(hundredths(c.iterations, c.elements)), expected);
    }
}

TEST(PageList, ExactRunEndsWithItsResultPage) {
    for (const orv::Method method : {orv::Method::BigM, orv::Method::TwoPhase}) {
        const orv::RunRecord record = exactRun(method);
        ASSERT_GE(record.tableaux.size(), 2u);
        const auto tableaux = static_cast<int>(record.tableaux.size());
        const std::vector<Page> expected = joined(joined({{PageKind::ExactStandardForm}}, tableauPages(PageKind::ExactTableau, tableaux)),
                                                  {{PageKind::ExactResult}});
        PageSource source = hundredths(3, 5);  // the record decides, whatever texts stand beside it
        source.run = std::make_shared<const orv::RunRecord>(record);
        EXPECT_EQ(orv::pagesOf(source), expected);
        EXPECT_EQ(orv::pagesOf(record), expected);
        // The standard form is number -1 and the tableaux take 0 to tableaux - 1, so the result
        // page's number equals the count of tableaux.
        EXPECT_EQ(orv::lastPageNumber(expected), tableaux);
    }
}

TEST(PageList, TwoDecimalRecordListsEachOfItsTableaux) {
    orv::RunRecord record;
    // The three tableaux are left empty: the list depends on how many there are, not on what they
    // hold.
    record.tableaux.resize(3);
    EXPECT_EQ(orv::pagesOf(record), joined({{PageKind::StandardForm}}, tableauPages(PageKind::Tableau, 3)));
}

TEST(PageList, PageNumbersStartAtMinusOneAndStopAtTheEnds) {
    const std::vector<Page> pages = orv::pagesOf(hundredths(3, 5));
    // Five pages numbered from -1 end at 3. The cases below rest on this, so a failure stops the
    // test.
    ASSERT_EQ(orv::lastPageNumber(pages), 3);
    struct Case {
        int number;
        Page page;
    } const cases[] = {
        {-5, {PageKind::StandardForm}}, {-1, {PageKind::StandardForm}}, {0, {PageKind::Tableau, 0}},
        {3, {PageKind::Tableau, 3}},    {9, {PageKind::Tableau, 3}},
    };
    // Numbers outside the list are held to its ends: -5 gives the page at -1, and 9 the page at 3.
    for (const Case& c : cases) EXPECT_EQ(orv::pageNumbered(pages, c.number), c.page) << c.number;
    // An empty list has no end page to fall back on, so a default Page is expected.
    EXPECT_EQ(orv::pageNumbered({}, 2), Page{});
    // Counting as for other lists, size - 2, would give -2 here; the expected answer is -1.
    EXPECT_EQ(orv::lastPageNumber({}), -1);
}

TEST(PageList, DrawPageClearsMakesBlackAndDrawsThatPage) {
    const orv::RunRecord record = exactRun(orv::Method::TwoPhase);
    PageSource exact;
    exact.run = std::make_shared<const orv::RunRecord>(record);
    const auto results = static_cast<int>(record.tableaux.size());
    struct Case {
        // Only points at a source, so both sources must outlive the table of cases.
        const PageSource* source;
        Page page;
        std::string title;
    };
    const PageSource twoDecimal = hundredths(3, 5);
    const Case cases[] = {
        {&twoDecimal, {PageKind::StandardForm}, "标准化方程"},
        {&twoDecimal, {PageKind::Tableau, 2}, "单纯形表：2"},
        {&exact, {PageKind::ExactStandardForm}, "标准化方程"},
        {&exact, {PageKind::ExactTableau, 1}, "单纯形表：1"},
        {&exact, {PageKind::ExactResult, -1}, "结果"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TitleSurface surface;
        // Stands for a colour left over from earlier drawing; blackFirst can then become true only
        // through drawPage itself.
        surface.setDrawingColor(255, 0, 0);
        orv::drawPage(*c.source, c.page, surface);
        EXPECT_TRUE(surface.cleared);
        EXPECT_TRUE(surface.blackFirst);
        EXPECT_GT(surface.texts, 0);
        EXPECT_EQ(surface.title, c.title);
    }
    // As a page number, the count of tableaux falls one past the last tableau, on the result page.
    EXPECT_EQ(orv::pageNumbered(orv::pagesOf(exact), results).kind, PageKind::ExactResult);
}

TEST(PageList, AssignmentRunListsEveryMatrix) {
    orv::assignment::AssignmentFault fault;
    const auto model = orv::assignment::parseAssignment("min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n", fault);
    // Has to stop the test on a failed parse, since *model is read next.
    ASSERT_TRUE(model);
    const orv::assignment::AssignmentRun run = orv::assignment::solveAssignment(*model);
    PageSource source = hundredths(3, 5);  // the assignment run decides, whatever stands beside it
    source.run = std::make_shared<const orv::assignment::AssignmentRun>(run);
    const std::vector<Page> pages = orv::pagesOf(source);
    // The eight matrices are numbered 0 to 7 with no standard form or result page around them. The
    // viewer's numbers start at -1, so each is one less than the matrix's own: viewer page 3 is
    // matrix 4.
    EXPECT_EQ(pages, tableauPages(PageKind::AssignmentMatrix, 8));
    TitleSurface surface;
    orv::drawPage(source, orv::pageNumbered(pages, 3), surface);  // the viewer's page 3: the fifth
    EXPECT_TRUE(surface.cleared && surface.blackFirst);
    EXPECT_EQ(surface.title, "打√画线（1）");
}

// A model with more columns than rows: its pages mark cells of every column. Drawing each of them
// once let the sanitizer build see a mark written past the end of its row.
TEST(PageList, EveryPageOfANonSquareAssignmentRunDraws) {
    orv::assignment::AssignmentFault fault;
    const auto model = orv::assignment::parseAssignment("max\n12 M 9 7\n10 8 M 11\n9 12 10 6\n", fault);
    ASSERT_TRUE(model);
    const orv::assignment::AssignmentRun run = orv::assignment::solveAssignment(*model);
    PageSource source;
    source.run = std::make_shared<const orv::assignment::AssignmentRun>(run);
    const std::vector<Page> pages = orv::pagesOf(source);
    // Keeps the loop below from passing with hardly anything to draw.
    ASSERT_GT(pages.size(), 1u);
    for (const Page& page : pages) {
        TitleSurface surface;
        orv::drawPage(source, page, surface);
        // Since texts grows only after the clear and the black, this checks both for each page as
        // well.
        EXPECT_GT(surface.texts, 0) << surface.title;
    }
}

}  // namespace
