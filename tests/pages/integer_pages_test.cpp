// The pages of an integer run on the recording surface: the picture of a two-variable model names
// the relaxation's optimum as the relaxation's, beside the integer optimum.
#include <gtest/gtest.h>

#include <string>

#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "pages/integer_graph_page.h"
#include "recording_surface.h"

using namespace orv;
using orv::test::RecordingSurface;

namespace {

integer::IntegerModel modelOf(const std::string& text) {
    RecordingMessageSink sink;
    integer::IntegerCheck checked = integer::checkIntegerModel(text, sink);
    if (!checked.model) ADD_FAILURE() << text;
    return checked.model ? *checked.model : integer::IntegerModel{};
}

// The relaxation's optimum (9/2, 7/2) with z = 63 lies far from the integer optimum (4, 3), z = 55.
const std::string kApart = "max z = 7x1 + 9x2\r\nwhen\r\n-x1 + 3x2 <= 6\r\n7x1 + x2 <= 35\r\nint\r\nx1\r\nx2\r\n";

TEST(IntegerGraphPage, TheRelaxationsOptimumIsNamedAsTheRelaxations) {
    const integer::IntegerRun runs[] = {integer::branchAndBound(modelOf(kApart), {}), integer::gomoryCuts(modelOf(kApart), {})};
    for (const integer::IntegerRun& run : runs) {
        RecordingSurface surface;
        drawIntegerGraphPage(run, surface);
        const std::string texts = surface.textsAsString();
        EXPECT_NE(texts.find("| 松弛问题的最优解：x1 = 9/2，x2 = 7/2，z = 63@"), std::string::npos) << texts;
        EXPECT_EQ(texts.find("| 最优解："), std::string::npos) << texts;
        EXPECT_NE(texts.find("红点：整数最优解 (4, 3)，z = 55@"), std::string::npos) << texts;
    }
}

}  // namespace
