// The search for variants through the table of model kinds: every example gives variants alike
// and nice, distinct and the same for the same seed; a search that cannot succeed says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../kinds/example_runs.h"
#include "kinds/variants.h"

namespace {

// Entries whose name starts with a dot are skipped. The paths are sorted because a directory
// iterator gives no fixed order, and failures should come in the same order on each machine.
std::vector<std::string> examplePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(ORVESSA_EXAMPLES_DIR)) {
        if (entry.path().filename().string().front() != '.') paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Bounds are left at the request's defaults; the last test sets its own.
orv::kinds::Variants variantsOf(const std::string& text, int count, std::uint64_t seed) {
    orv::kinds::VariantRequest request;
    request.count = count;
    request.seed = seed;
    return orv::kinds::makeVariants(text, request);
}

TEST(Variants, EveryExampleGivesDistinctVariantsLikeItWithNiceNumbers) {
    for (const std::string& path : examplePaths()) {
        const std::string text = orv::test::modelFileText(path);
        const orv::kinds::Variants made = variantsOf(text, 4, 11);
        // Fatal, because made.kind is dereferenced in the loop below.
        ASSERT_TRUE(made.kind) << path;
        // A template whose numbers rarely give nice runs may find fewer; it then says why.
        EXPECT_TRUE(made.variants.size() == 4u || !made.failure.empty()) << path;
        EXPECT_GE(made.variants.size(), 1u) << path << ": " << made.failure;
        // The set starts with the template's own text, so a variant that merely repeats the
        // original fails the insert too.
        std::set<std::string> texts{text};
        for (const auto& variant : made.variants) {
            EXPECT_TRUE(texts.insert(variant.text).second) << path << " repeats " << variant.text;
            // Addresses are compared: the variant must be told as the very same entry of the
            // kinds, not just a similar one.
            EXPECT_EQ(&orv::kinds::kindOf(variant.text), made.kind) << variant.text;
            // Both checks answer nullopt when there is nothing to object to, and otherwise hold a
            // reason.
            EXPECT_EQ(made.kind->variants.unlike(made.model, variant.run), std::nullopt) << variant.text;
            EXPECT_EQ(made.kind->variants.beyond(variant.run, {}), std::nullopt) << variant.text;
            EXPECT_FALSE(variant.answer.outcome.empty()) << variant.text;
        }
    }
}

TEST(Variants, TheSameSeedGivesTheSameVariantsAndAnotherSeedOthers) {
    const std::string text = orv::test::modelFileText(std::string(ORVESSA_EXAMPLES_DIR) + "/transport.tp");
    const auto texts = [&](std::uint64_t seed) {
        std::vector<std::string> out;
        for (const auto& variant : variantsOf(text, 5, seed).variants) out.push_back(variant.text);
        return out;
    };
    // Lists are compared in order, so the same variants in another order would fail.
    EXPECT_EQ(texts(5), texts(5));
    EXPECT_NE(texts(5), texts(6));
}

TEST(Variants, ASearchThatCannotSucceedSaysWhy) {
    struct Case {
        const char* what;
        std::string text;
        orv::exercises::NiceBounds bounds;
        const char* said;
    };
    // In the second case the coefficients are unwritten and the right sides are 0, so no number is
    // left to draw. In the last one the 4 alone can change: a one-digit draw gives 1 to 9, at most
    // eight texts besides the original.
    const Case cases[] = {
        {"a rejected model", "max z = 3x1 +\r\nwhen\r\nx1 <= 4\r\n", {}, "原题有错误"},
        {"nothing to draw", "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 0\r\nx1 - x2 <= 0\r\n", {}, "没有可以改变的数据"},
        {"bounds no run keeps", "max z = 3x1 + 5x2\r\nwhen\r\n3x1 + 7x2 <= 18\r\n5x1 + 2x2 <= 19\r\n", {1, 1}, "分母大于 1"},
        {"too few numbers to vary", "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 4\r\nx1 - x2 <= 0\r\n", {}, "重复"},
    };
    for (const Case& c : cases) {
        orv::kinds::VariantRequest request;
        // More than the last case can supply, so its search has to run into repeats.
        request.count = 30;
        request.bounds = c.bounds;
        const orv::kinds::Variants made = orv::kinds::makeVariants(c.text, request);
        EXPECT_LT(made.variants.size(), 30u) << c.what;
        // A fragment is looked for, so the rest of the message may be reworded freely.
        EXPECT_NE(made.failure.find(c.said), std::string::npos) << c.what << ": " << made.failure;
    }
}

}  // namespace
