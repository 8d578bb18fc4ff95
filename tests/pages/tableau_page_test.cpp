// The tableau page on the recording surface (ASCII characters 8 px wide, others 16 px), drawn
// from a three-iteration run with M = 3 and N = 5.
#include <gtest/gtest.h>

#include "pages/tableau_page.h"
#include "recording_surface.h"
#include "two_decimal_example.h"

using orv::test::RecordingSurface;
using orv::test::TwoDecimalRun;

namespace {

RecordingSurface drawnPage(const TwoDecimalRun& run, int page, int spacing) {
    RecordingSurface surface;
    // The equation spacing must not matter here.
    orv::drawTableauPage(run.source(77, spacing), page, surface);
    return surface;
}

TEST(TableauPage, Rules) {
    const struct {
        int spacing;
        const char* lines;
    } cases[] = {
        {50, "(50,50)-(500,50) (50,85)-(500,85) (50,120)-(500,120) (50,225)-(500,225)"
             " (50,260)-(500,260) (225,50)-(225,260)"},
        // The spacing moves every horizontal distance and no vertical one.
        {30, "(50,50)-(320,50) (50,85)-(320,85) (50,120)-(320,120) (50,225)-(320,225)"
             " (50,260)-(320,260) (155,50)-(155,260)"},
        // A rule between pixels.
        {35, "(50,50)-(365,50) (50,85)-(365,85) (50,120)-(365,120) (50,225)-(365,225)"
             " (50,260)-(365,260) (172.5,50)-(172.5,260)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        const RecordingSurface surface = drawnPage(TwoDecimalRun(), 0, c.spacing);
        EXPECT_EQ(surface.linesAsString(), c.lines);
        for (const auto& line : surface.lines) EXPECT_EQ(line.color, orv::test::Rgb{});
    }
}

// Each row as its texts by centre: CB 100, basis 150, b 200, X1 to X5 at 250 to 450.
TEST(TableauPage, RowsOfStartingTableau) {
    const struct {
        const char* name;
        double y;
        const char* row;
    } cases[] = {
        {"costs as in the standard form", 55.0, "Cj->@150 2@250 3@300 0@350 0@400 0@450"},
        {"headings", 90.0, "CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 X5@450"},
        {"row 1", 125.0, "0@100 X3@150 8@200 1@250 2@300 1@350 0@400 0@450"},
        {"row 2", 160.0, "0@100 X4@150 16@200 4@250 0@300 0@350 1@400 0@450"},
        {"row 3 with the pivot", 195.0, "0@100 X5@150 12@200 0@250 [4]@300!red 0@350 0@400 1@450"},
        {"reduced costs", 230.0, "Cj-Zj@150 2@250 3@300 0@350 0@400 0@450"},
    };
    const RecordingSurface surface = drawnPage(TwoDecimalRun(), 0, 50);
    for (const auto& c : cases) EXPECT_EQ(surface.rowByCentre(c.y), c.row) << c.name;
    EXPECT_EQ(surface.texts.size(), std::size_t{6 + 8 + 3 * 8 + 6});
    EXPECT_EQ(surface.stateLabel, "单纯形表：0");
}

// Page p brackets the pivot of iteration p + 1; the last page brackets nothing.
TEST(TableauPage, PivotOfEachPage) {
    const std::vector<std::string> run = {"", "2,3", "1,1", "5,2"};
    const struct {
        const char* name;
        int page;
        std::vector<std::string> pivots;
        const char* bracketed;
    } cases[] = {
        {"page 0, X2 row 3", 0, run, "[4]@288,195!red"},
        {"page 1, X1 row 1", 1, run, "[1]@238,125!red"},
        {"page 2, X5 row 2", 2, run, "[2]@438,160!red"},
        {"last page", 3, run, ""},
        {"pivot list shorter than the run", 1, {"", "2,3"}, ""},
        {"no pivot list", 0, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoDecimalRun example;
        example.pivots = c.pivots;
        const RecordingSurface surface = drawnPage(example, c.page, 50);
        std::vector<std::string> red;
        for (const auto& text : surface.texts) {
            if (text.color == RecordingSurface::kRed) {
                red.push_back(text.text + "@" + orv::test::coordinate(text.x) + "," + orv::test::coordinate(text.y) + "!red");
            }
        }
        EXPECT_EQ(orv::test::joined(red, " "), c.bracketed);
        EXPECT_EQ(surface.texts.back().color, orv::test::Rgb{});  // black again after the pivot
        EXPECT_EQ(surface.stateLabel, "单纯形表：" + std::to_string(c.page));
    }
}

// A page beyond the record still draws its rules, labels and headings, with empty values.
TEST(TableauPage, ShortRecordDrawsFrame) {
    TwoDecimalRun example;
    example.tableaux.resize(1);
    example.standardForm.clear();
    const RecordingSurface surface = drawnPage(example, 2, 50);
    EXPECT_EQ(surface.lines.size(), std::size_t{6});
    EXPECT_EQ(surface.rowByCentre(90.0), "CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 X5@450");
    EXPECT_EQ(surface.rowByCentre(125.0), "@100 X@150 @200 @250 @300 @350 @400 @450");
}

}  // namespace
