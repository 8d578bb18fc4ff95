// The pages of duality: the dual simplex method's θ row under its tableaux, and the page
// 对偶问题 at the end of an exact run's list.
#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "pages/page_list.h"

namespace {

using orv::Page;
using orv::PageKind;

// Keeps every text printed, with the colour it was printed in.
class TextSurface final : public orv::DrawingSurface {
public:
    // Drops the texts alone: the title, the position and the current colour carry over to the next
    // page.
    void clear() override { texts.clear(); }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    // Counts bytes, not characters: a Chinese character of three UTF-8 bytes is 21 wide. The tests
    // here compare texts and never positions.
    double textWidth(const std::string& text) const override { return 7.0 * static_cast<double>(text.size()); }
    // The colour becomes part of the stored text, so a lookup without "red:" does not find a text
    // printed in red. The position stays where it was.
    void print(const std::string& text) override { texts.push_back((red_ ? "red:" : "") + text); }
    void printWithLineEnd(const std::string& text) override { print(text); }
    void lineRelative(double, double) override {}
    void line(double, double, double, double) override {}
    void setLineStyle(orv::LineStyle, double) override {}
    void fillPolygon(const std::vector<orv::PagePoint>&) override {}
    // Any red component above zero counts as red, so black is the plain colour, but a grey would
    // be marked too.
    void setDrawingColor(int red, int, int) override { red_ = red > 0; }
    void setStateLabel(const std::string& text) override { title = text; }

    bool has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    std::vector<std::string> texts;
    std::string title;

private:
    double x_ = 0.0, y_ = 0.0;
    bool red_ = false;
};

// Solved by x = (11/5, 2/5, 0) with z = 22/5 + 6/5 = 28/5, the value the dual's page has to reach
// from y.
const std::string kTextbook = "min z = 2x1 + 3x2 + 4x3\r\nwhen\r\nx1 + 2x2 + x3 >= 3\r\n2x1 - x2 + 3x3 >= 4\r\n";

orv::RunRecord solved(orv::Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact(kTextbook, sink, options).record;
}

TEST(DualPages, TheDualsPageEndsAnExactRunGivenItsModel) {
    const orv::RunRecord record = solved(orv::Method::Dual);
    orv::PageSource source;
    source.run = std::make_shared<const orv::RunRecord>(record);
    EXPECT_EQ(orv::pagesOf(source).back().kind, PageKind::ExactResult);  // no model text, no dual
    source.modelText = kTextbook;
    const std::vector<Page> pages = orv::pagesOf(source);
    EXPECT_EQ(pages.back().kind, PageKind::DualProblem);
    EXPECT_EQ(pages[pages.size() - 2].kind, PageKind::ExactResult);
    // A re-optimisation's model is not the text's.
    orv::RunRecord changed = record;
    // A non-empty change is enough to drop the dual's page, even though the model text is still
    // set.
    changed.change = "b1=4";
    source.run = std::make_shared<const orv::RunRecord>(changed);
    EXPECT_EQ(orv::pagesOf(source).back().kind, PageKind::ExactResult);

    TextSurface surface;
    // Puts the unchanged run back before drawing, since pages was listed for that run and not for
    // the changed one.
    source.run = std::make_shared<const orv::RunRecord>(record);
    orv::drawPage(source, pages.back(), surface);
    EXPECT_EQ(surface.title, "对偶问题");
    // The right sides 3 and 4 become the dual's objective, and the column of x1, with its cost 2,
    // becomes y1 + 2y2 <= 2. At y = (8/5, 1/5), w = 24/5 + 4/5 = 28/5.
    for (const char* text : {"max w = 3y1 + 4y2", "y1 + 2y2 <= 2", "第1、2行为“>=”", "y1、y2 >= 0",
                             "w = 3×8/5 + 4×1/5 = 28/5，与原问题的最优值z = 28/5相等（强对偶定理）。"}) {
        EXPECT_TRUE(surface.has(text)) << text;
    }
}

TEST(DualPages, ThetaRowUnderTheTableauWithTheLeavingRowsB) {
    const orv::RunRecord record = solved(orv::Method::Dual);
    orv::PageSource source;
    source.run = std::make_shared<const orv::RunRecord>(record);
    TextSurface surface;
    // With both rows negated, row 2 reads -2, 1, -3 with b = -4. The ratios are -2/-2 = 1 for X1
    // and -4/-3 = 4/3 for X3; X2 gets a dash because its coefficient is not negative.
    orv::drawPage(source, {PageKind::ExactTableau, 0}, surface);
    // θ of X1 is the smallest: it enters; b = -4 of row 2 leaves.
    for (const char* text : {"θ", "red:[1]", "—", "4/3", "red:[-4]", "red:[-2]"}) EXPECT_TRUE(surface.has(text)) << text;
    orv::drawPage(source, {PageKind::ExactTableau, 2}, surface);
    // Two pivots have made b equal to 11/5 and 2/5, so no row has to leave and there is no θ. The
    // same surface held page 0's θ, so this also relies on drawing a page clearing it first.
    EXPECT_FALSE(surface.has("θ"));
    const orv::RunRecord twoPhase = solved(orv::Method::TwoPhase);
    source.run = std::make_shared<const orv::RunRecord>(twoPhase);
    orv::drawPage(source, {PageKind::ExactResult}, surface);
    // Both methods solve the same model, so this line tells their result pages apart.
    EXPECT_TRUE(surface.has("计算方法：两阶段法（精确分数）"));
    source.run = std::make_shared<const orv::RunRecord>(record);
    orv::drawPage(source, {PageKind::ExactResult}, surface);
    EXPECT_TRUE(surface.has("计算方法：对偶单纯形法（精确分数）"));
}

}  // namespace
