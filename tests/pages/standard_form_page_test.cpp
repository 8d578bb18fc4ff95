// The standard-form page on the recording surface: ASCII characters 8 px wide, others 16 px,
// text lines 16 px high.
#include <gtest/gtest.h>

#include "pages/standard_form_page.h"
#include "recording_surface.h"

using orv::PageSource;
using orv::test::RecordingSurface;

namespace {

// Sets the counts apart from the text, so a test can ask for rows and variables that the record
// doesn't hold. Fields not set here, such as the tableaux and pivots, keep their defaults.
PageSource standardForm(const std::string& text, int n, int m, int spacing) {
    PageSource source;
    source.standardForm = text;
    source.variables = n;
    source.rows = m;
    source.equationSpacing = spacing;
    source.tableauSpacing = 77;  // the tableau spacing must not matter here
    return source;
}

// The caller owns the surface and can go on to check its lines and state label after the texts are
// returned.
std::string drawn(const std::string& text, int n, int m, int spacing, RecordingSurface& surface) {
    orv::Display_BiaoZhunFangCheng(standardForm(text, n, m, spacing), surface);
    return surface.textsAsString();
}

// The second field matches the n passed in. The objective follows, then one group per row: five
// coefficients, a -1 that is not drawn, and the right-hand side. So "1,0,1,0,0,-1,4" appears as X1
// + X3 = 4.
const char* const kMaxThreeFive = "1/5/3,5,0,0,0,0,0/1,0,1,0,0,-1,4/0,2,0,1,0,-1,12/3,2,0,0,1,-1,18/1,1/2,2/";

// Column k ends at 100 + k * spacing. At 50, 3X1 is 24 wide and starts at 150 - 24 = 126; a later
// term keeps 8 px more, so 2X2 starts at 200 - 24 - 8 = 168. Its sign stands 2 px past the
// previous column's end, at 152.
TEST(StandardFormPage, WholePage) {
    const struct {
        int spacing;
        const char* page;
    } cases[] = {
        {50, "Max Z =@50,50 | 3X1@126,50 | +@152,50 | 5X2@168,50"
             " | X1@134,70 | +@202,70 | X3@226,70 |  = 4@350,70"
             " | +@152,96 | 2X2@168,96 | +@252,96 | X4@276,96 |  = 12@350,96"
             " | 3X1@126,122 | +@152,122 | 2X2@168,122 | +@302,122 | X5@326,122 |  = 18@350,122"},
        // Every horizontal place follows the spacing; no vertical one does.
        {30, "Max Z =@50,50 | 3X1@106,50 | +@132,50 | 5X2@128,50"
             " | X1@114,70 | +@162,70 | X3@166,70 |  = 4@250,70"
             " | +@132,96 | 2X2@128,96 | +@192,96 | X4@196,96 |  = 12@250,96"
             " | 3X1@106,122 | +@132,122 | 2X2@128,122 | +@222,122 | X5@226,122 |  = 18@250,122"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        RecordingSurface surface;
        EXPECT_EQ(drawn(kMaxThreeFive, 5, 3, c.spacing, surface), c.page);
        EXPECT_EQ(surface.stateLabel, "标准化方程");
        EXPECT_TRUE(surface.lines.empty());
    }
}

// One line of three variables with S = 50: columns end at 150, 200, 250. "Max Z =" is 56 wide,
// so a negative first objective term is placed from 50 + 56 + 50 = 156.
TEST(StandardFormPage, TermRules) {
    // Places follow the width of the field as written, not as printed: ".5X3" takes 32 + 8 px and
    // starts at 250 - 40 = 210, though "0.5X3" is printed. Likewise "1E+07X1" starts at 150 - 56 =
    // 94.
    const struct {
        const char* name;
        bool objective;
        const char* row;
        const char* terms;
    } cases[] = {
        {".5 of a later variable", false, "0,0,.5,-1,7", "+@202,70 | 0.5X3@210,70 |  = 7@250,70"},
        {"-.25 of a later variable", false, "0,-.25,0,-1,7", "－@152,70 | 0.25X2@152,70 |  = 7@250,70"},
        {"-.25 of the first variable", false, "-.25,0,0,-1,7", "-0.25X1@102,70 |  = 7@250,70"},
        {"objective -.25 of the first variable from Max Z =", true, "-.25,0,0,0,0", "-0.25X1@108,50"},
        {"1 drops the digit", false, "1,1,0,-1,7", "X1@134,70 | +@152,70 | X2@176,70 |  = 7@250,70"},
        {"objective 1 drops the digit", true, "1,1,0,0,0", "X1@134,50 | +@152,50 | X2@176,50"},
        {"-1 of a later variable", false, "0,-1,0,-1,7", "－@152,70 | X2@176,70 |  = 7@250,70"},
        {"objective -1 of a later variable, ASCII minus", true, "0,-1,0,0,0", "-@152,50 | X2@176,50"},
        {"-1 of the first variable", false, "-1,0,0,-1,7", "-X1@126,70 |  = 7@250,70"},
        {"objective -1 of the first variable", true, "-1,0,0,0,0", "-X1@132,50"},
        {"positive first variable measured by its field", false, "1E+07,0,0,-1,7", "10000000X1@94,70 |  = 7@250,70"},
        {"all zero shows only the right-hand side", false, "0,0,0,1,.5", " = .5@250,70"},
        {"objective all zero", true, "0,0,0,0,0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fields = c.row;
        // A constraint case gets an all-zero objective, which draws nothing after the heading, so
        // only the tested row's terms remain.
        const std::string text = c.objective ? "1/3/" + fields + "/" : "1/3/0,0,0,0,0/" + fields + "/1,1/";
        RecordingSurface surface;
        orv::Display_BiaoZhunFangCheng(standardForm(text, 3, c.objective ? 0 : 1, 50), surface);
        // Drop the heading, which every page starts with.
        ASSERT_FALSE(surface.texts.empty());
        EXPECT_EQ(surface.texts.front().text, "Max Z =");
        // Erasing needs a non-empty vector; the ASSERT above leaves the test before this point
        // otherwise.
        surface.texts.erase(surface.texts.begin());
        EXPECT_EQ(surface.textsAsString(), c.terms);
    }
}

// The two " = " come from m = 2, not from the text, and stand at 100 + 3 * 50 = 250 with no value
// after them.
TEST(StandardFormPage, EmptyRecordDrawsFrameOnly) {
    RecordingSurface surface;
    EXPECT_EQ(drawn("", 3, 2, 50, surface), "Max Z =@50,50 |  = @250,70 |  = @250,96");
}

}  // namespace
