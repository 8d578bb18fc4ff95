// Wrapping a page's words: no line begins with a mark that closes a clause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/page_text.h"
#include "recording_surface.h"

namespace orv::test {
namespace {

TEST(PageText, AClosingMarkStaysOnTheLineItEnds) {
    const RecordingSurface surface;
    const struct {
        std::string text;
        std::string widest;  // the longest line that fits
        std::vector<std::string> lines;
    } cases[] = {
        // The breaks would fall before "；" and before "。": each stays on the line before.
        {"先取前者；一样短的路。", "先取前者", {"先取前者；", "一样短的", "路。"}},
        {"ab,cd", "ab", {"ab,", "cd"}},
        // Where nothing closes a clause at the break, the line ends at the width.
        {"每一步把T标号", "每一步把", {"每一步把", "T标号"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrappedLines(c.text, surface.textWidth(c.widest), surface), c.lines) << c.text;
    }
}

}  // namespace
}  // namespace orv::test
