// The worksheet's pages on the recording surface: every example's blank tables and trees hold no
// number (only the heading and the model's own lines do), no part is cut off its page, and the
// key's page lists one line an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "../kinds/example_runs.h"
#include "kinds/variants.h"
#include "pages/exercise_pages.h"
#include "recording_surface.h"

namespace {

TEST(ExercisePages, BlankTablesAndTreesHoldNoNumber) {
    int tables = 0;
    int trees = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORVESSA_EXAMPLES_DIR)) {
        if (entry.path().filename().string().front() == '.') continue;
        const std::string text = orv::test::modelFileText(entry.path().string());
        orv::kinds::VariantRequest request;
        request.count = 1;
        const orv::kinds::Variants made = orv::kinds::makeVariants(text, request);
        ASSERT_EQ(made.variants.size(), 1u) << entry.path() << made.failure;
        const orv::kinds::Variant& variant = made.variants.front();
        const orv::exercises::BlankFrames frames = orv::kinds::blanksOf(*made.kind, variant.run);
        tables += static_cast<int>(frames.tables.size());
        trees += static_cast<int>(frames.trees.size());
        std::vector<std::string> lines;
        for (std::size_t from = 0, end; from < variant.text.size(); from = end + 2) {
            end = variant.text.find("\r\n", from);
            if (end == std::string::npos) end = variant.text.size();
            lines.push_back(variant.text.substr(from, end - from));
        }
        const std::vector<orv::WorksheetPage> pages = orv::worksheetPages(variant.text, frames);
        std::size_t parts = 0;
        std::size_t drawnLines = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            orv::test::RecordingSurface surface;
            orv::drawWorksheetPage(surface, "第1题", variant.text, frames, pages[p], p == 0);
            parts += pages[p].size();
            for (const auto& t : surface.texts) {
                if (t.text.rfind("第1题", 0) == 0 || std::find(lines.begin(), lines.end(), t.text) != lines.end()) continue;
                EXPECT_FALSE(std::regex_search(t.text, std::regex("[0-9]"))) << entry.path() << ": " << t.text;
            }
            drawnLines += surface.lines.size();
        }
        EXPECT_GT(drawnLines, 0u) << entry.path();
        // The model, its lines where it has them, and every table and tree, each on some page.
        EXPECT_EQ(parts, 1 + (frames.lines > 0 ? 1u : 0u) + frames.tables.size() + frames.trees.size()) << entry.path();
    }
    EXPECT_GT(tables, 10);
    EXPECT_GE(trees, 2);
}

TEST(ExercisePages, TheKeysPageListsEveryAnswer) {
    orv::test::RecordingSurface surface;
    orv::drawAnswerPage(surface, "答案一览", {"第1题  唯一最优解；z = 36", "第2题  唯一最优解；z = 40"});
    EXPECT_EQ(surface.stateLabel, "答案一览");
    ASSERT_EQ(surface.texts.size(), 3u);
    EXPECT_EQ(surface.texts[2].text, "第2题  唯一最优解；z = 40");
    EXPECT_GT(surface.texts[2].y, surface.texts[1].y);
}

}  // namespace
