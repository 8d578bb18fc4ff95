#include <gtest/gtest.h>

#include "common/text.h"

using orv::splitKeepEmpty;

TEST(SplitKeepEmpty, KeepsEveryPiece) {
    using V = std::vector<std::string>;
    EXPECT_EQ(splitKeepEmpty("a/b/", "/"), (V{"a", "b", ""}));
    EXPECT_EQ(splitKeepEmpty("", "/"), (V{""}));
    EXPECT_EQ(splitKeepEmpty("//", "/"), (V{"", "", ""}));
    EXPECT_EQ(splitKeepEmpty("l1\r\n\r\nl3", "\r\n"), (V{"l1", "", "l3"}));
    EXPECT_EQ(splitKeepEmpty("a\nb", "\r\n"), (V{"a\nb"}));
}

TEST(TrimBlanks, RemovesOnlyTheBlank) {
    EXPECT_EQ(orv::trimBlanks("  x1 <= 4  "), "x1 <= 4");
    EXPECT_EQ(orv::trimBlanks("\tx\t"), "\tx\t");
    EXPECT_EQ(orv::trimBlanks("    "), "");
}

TEST(Utf8, CountsCharactersAndMarksBadBytes) {
    const std::u32string decoded = orv::decodeUtf8("a\xE4\xB8\xAD\xFF" "b");  // a 中 <bad> b
    ASSERT_EQ(decoded.size(), 4u);
    EXPECT_EQ(decoded[1], U'\u4E2D');
    EXPECT_EQ(decoded[2], orv::kInvalidCodePoint);
    EXPECT_EQ(orv::encodeUtf8(U"x€中"), "x\xE2\x82\xAC\xE4\xB8\xAD");
    EXPECT_EQ(orv::characterCount("\xE2\x82\xAC" "1"), 2u);
    // An over-long encoding of "/" is not accepted as "/".
    EXPECT_EQ(orv::decodeUtf8("\xC0\xAF"), (std::u32string{orv::kInvalidCodePoint, orv::kInvalidCodePoint}));
}
