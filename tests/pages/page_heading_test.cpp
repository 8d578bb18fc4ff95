// The title at the head of an exported page: on every kind of page, for every page of a run, it
// stands in the top margin and meets no text the page prints itself, and it shares its line with
// a header the page prints there (a two-phase tableau's phase).
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "pages/page_heading.h"

namespace {

// Measures where each text of a page lands and checks the title against the others. BoxSurface
// keeps every print as a box at the pen's position and otherwise only follows the pen, so lines,
// colours and polygons leave no mark. expectClearTitles walks a run's list of pages, draws each
// with its heading on a fresh surface and takes the last box for the title. This rests on
// drawHeadedPage printing the title after the page itself.
struct Box {
    std::string text;
    double left, top, right, bottom;
    // Sides that merely touch do not meet, so a title may begin exactly where a header ends.
    bool meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Fixed metrics: an ASCII character 8 pixels wide, any other 16, every line 16 high; UTF-8
// continuation bytes take no width.
class BoxSurface final : public orv::DrawingSurface {
public:
    static constexpr double kLineHeight = 16.0;
    void clear() override {
        boxes.clear();
        x_ = y_ = 0.0;
    }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(const std::string& text) const override {
        double width = 0.0;
        for (const unsigned char c : text) {
            // The lead byte carries a character's whole width: "表：0" is 16 + 16 + 8 = 40 wide,
            // though it has seven bytes.
            if (c < 0x80) width += 8.0;
            else if (c >= 0xC0) width += 16.0;
        }
        return width;
    }
    void print(const std::string& text) override {
        const double width = textWidth(text);
        // The box is taken before the pen moves on, so a following print starts at this one's
        // right side.
        boxes.push_back({text, x_, y_, x_ + width, y_ + kLineHeight});
        x_ += width;
    }
    void printWithLineEnd(const std::string& text) override {
        print(text);
        x_ = 0.0;
        y_ += kLineHeight;
    }
    void lineRelative(double dx, double dy) override { line(x_, y_, x_ + dx, y_ + dy); }
    // The line is not kept, but the pen moves to its far end, so text printed from there is still
    // placed correctly.
    void line(double, double, double x2, double y2) override {
        x_ = x2;
        y_ = y2;
    }
    void setLineStyle(orv::LineStyle, double) override {}
    void fillPolygon(const std::vector<orv::PagePoint>&) override {}
    void setDrawingColor(int, int, int) override {}
    void setStateLabel(const std::string& text) override { label = text; }

    std::vector<Box> boxes;
    std::string label;

private:
    double x_ = 0.0, y_ = 0.0;
};

const std::string kStandardForm = "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/";
// The first element is blank, so the five elements hold four tableaux, numbered 0 to 3.
const std::vector<std::string> kTableaux = {
    "",
    "0,3,8,1,2,1,0,0,/0,4,16,4,0,0,1,0,/0,5,12,0,4,0,0,1,/0,0,0,2,3,0,0,0,/",
    "0,3,2,1,0,1,0,-0.5,/0,4,16,4,0,0,1,0,/3,2,3,0,1,0,0,0.25,/0,0,0,2,0,0,0,-0.75,/",
    "2,1,2,1,0,1,0,-0.5,/0,4,8,0,0,-4,1,2,/3,2,3,0,1,0,0,0.25,/0,0,0,0,0,-2,0,0.25,/",
    "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/",
};
const std::vector<std::string> kPivots = {"", "2,3", "1,1", "5,2"};

// Solves one small problem by the given method. Its >= rows need artificial variables, so the
// two-phase run has a first phase to name.
orv::RunRecord exactRun(orv::Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact("min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n", sink, options).record;
}

void expectClearTitles(const orv::PageSource& source, const char* run) {
    for (const orv::Page& page : orv::pagesOf(source)) {
        SCOPED_TRACE(std::string(run) + ", page of tableau " + std::to_string(page.tableau) + ", kind " +
                     std::to_string(static_cast<int>(page.kind)));
        BoxSurface surface;
        const std::string title = orv::drawHeadedPage(source, page, surface);
        // Must stop the function here: back() on an empty vector is undefined.
        ASSERT_FALSE(surface.boxes.empty());
        const Box heading = surface.boxes.back();
        EXPECT_EQ(heading.text, surface.label);
        EXPECT_EQ(title, surface.label);
        EXPECT_LE(heading.bottom, 50.0) << "the title leaves the page's top margin";
        // The bound b + 1 leaves out the last box, the title, which would otherwise meet itself.
        for (std::size_t b = 0; b + 1 < surface.boxes.size(); ++b) {
            const Box& other = surface.boxes[b];
            EXPECT_FALSE(heading.meets(other)) << "the title meets \"" << other.text << "\"";
            // Text starting above y = 50 is in the top margin and must share the title's line
            // exactly; text further down need only keep clear of it.
            if (other.top < 50.0) {
                EXPECT_EQ(other.top, heading.top) << "a header on a line of its own";
            }
        }
    }
}

TEST(PageHeading, TitleMeetsNoTextOnAnyPageOfAnyRun) {
    orv::PageSource twoDecimal;
    twoDecimal.standardForm = kStandardForm;
    twoDecimal.variables = 5;
    twoDecimal.rows = 3;
    twoDecimal.iterations = 3;
    twoDecimal.tableaux = kTableaux;
    twoDecimal.pivots = kPivots;
    expectClearTitles(twoDecimal, "two-decimal");

    for (const orv::Method method : {orv::Method::BigM, orv::Method::TwoPhase}) {
        const orv::RunRecord record = exactRun(method);
        orv::PageSource exact;
        exact.run = std::make_shared<const orv::RunRecord>(record);
        expectClearTitles(exact, method == orv::Method::BigM ? "Big-M" : "two-phase");
    }
}

TEST(PageHeading, TwoPhaseTableauNamesItsPhaseAndTitleOnOneLine) {
    const orv::RunRecord record = exactRun(orv::Method::TwoPhase);
    orv::PageSource source;
    source.run = std::make_shared<const orv::RunRecord>(record);
    BoxSurface surface;
    orv::drawHeadedPage(source, {orv::PageKind::ExactTableau, 0}, surface);
    std::string line;
    // Boxes come in print order, so the phase must be printed before the title; the brackets keep
    // the two texts apart in the joined line.
    for (const Box& box : surface.boxes)
        if (box.top < 50.0) line += "[" + box.text + "]";
    EXPECT_EQ(line, "[第一阶段][单纯形表：0]");
}

}  // namespace
