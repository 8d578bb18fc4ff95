/*
 * Checks the helpers that split, trim and decode text. Splitting keeps empty pieces, so the
 * position of a piece still gives its line or field number, and the variant that returns views
 * must agree with the one that returns strings. Trimming and the ASCII test work on single bytes,
 * while the UTF-8 functions count characters and mark each bad byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/text.h"

using orv::splitKeepEmpty;

TEST(SplitKeepEmpty, KeepsEveryPiece) {
    using V = std::vector<std::string>;
    // A text with n delimiters gives n + 1 pieces, so a delimiter at the end adds an empty one and
    // an empty text still gives one piece.
    EXPECT_EQ(splitKeepEmpty("a/b/", "/"), (V{"a", "b", ""}));
    EXPECT_EQ(splitKeepEmpty("", "/"), (V{""}));
    EXPECT_EQ(splitKeepEmpty("//", "/"), (V{"", "", ""}));
    EXPECT_EQ(splitKeepEmpty("l1\r\n\r\nl3", "\r\n"), (V{"l1", "", "l3"}));
    // The delimiter matches as a whole; a line feed without its carriage return does not split.
    EXPECT_EQ(splitKeepEmpty("a\nb", "\r\n"), (V{"a\nb"}));
}

TEST(SplitViewsKeepEmpty, GivesTheSamePiecesAsSplitKeepEmpty) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a/b/", "/"}, {"", "/"}, {"//", "/"}, {"l1\r\n\r\nl3", "\r\n"}, {"a\nb", "\r\n"},
        {"\r\n", "\r\n"}, {"\r\r\n", "\r\n"}, {"1,,2", ","}, {"abc", ""},
    };
    for (const auto& [text, delimiter] : cases) {
        const std::vector<std::string_view> views = orv::splitViewsKeepEmpty(text, delimiter);
        // The views are copied into strings because vectors of different element types cannot be
        // compared.
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), splitKeepEmpty(text, delimiter))
            << "text " << text;
    }
}

TEST(TrimBlanks, RemovesOnlyTheBlank) {
    EXPECT_EQ(orv::trimBlanks("  x1 <= 4  "), "x1 <= 4");
    // Tabs are not blanks here and also shield whatever lies behind them.
    EXPECT_EQ(orv::trimBlanks("\tx\t"), "\tx\t");
    EXPECT_EQ(orv::trimBlanks("    "), "");
    EXPECT_EQ(orv::trimBlanksView(" \tx "), "\tx");
    EXPECT_EQ(orv::trimBlanksView("  "), "");
}

TEST(IsAscii, TrueOnlyWithoutHighBytes) {
    EXPECT_TRUE(orv::isAscii(""));
    // 0x7F is the highest ASCII byte and 0x80 the first beyond it.
    EXPECT_TRUE(orv::isAscii("max z = x1\x7F"));
    EXPECT_FALSE(orv::isAscii("x1 \xE2\x82\xAC"));
    EXPECT_FALSE(orv::isAscii("\x80"));
}

TEST(Utf8, CountsCharactersAndMarksBadBytes) {
    // The literal is split before b because b is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    const std::u32string decoded = orv::decodeUtf8("a\xE4\xB8\xAD\xFF" "b");  // a 中 <bad> b
    ASSERT_EQ(decoded.size(), 4u);
    EXPECT_EQ(decoded[1], U'\u4E2D');
    EXPECT_EQ(decoded[2], orv::kInvalidCodePoint);
    EXPECT_EQ(orv::encodeUtf8(U"x€中"), "x\xE2\x82\xAC\xE4\xB8\xAD");
    EXPECT_EQ(orv::characterCount("\xE2\x82\xAC" "1"), 2u);
    // An over-long encoding of "/" is not accepted as "/".
    EXPECT_EQ(orv::decodeUtf8("\xC0\xAF"), (std::u32string{orv::kInvalidCodePoint, orv::kInvalidCodePoint}));
}
