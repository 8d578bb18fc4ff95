#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "exact/replayed_tableaux.h"
#include "random_model.h"

namespace {

using orv::Method;
using orv::tableauCells;

// A run that keeps no texts as it goes makes every tableau's texts when it is read: the same
// texts as a run that wrote them, read in any order (forward, as the writers read; backward and
// at random, as a viewer may).
TEST(KeptTableaux, TextsMadeWhenReadAreTheTextsWrittenAsTheRunWent) {
    std::mt19937 random(20261226);
    int compared = 0;
    int made = 0;  // tableaux whose texts were made when read
    for (int model = 0; model < 150; ++model) {
        const auto m = orv::test::randomModel(random);
        SCOPED_TRACE(m.text());
        for (const Method method : {Method::BigM, Method::TwoPhase, Method::Dual}) {
            for (const bool bland : {false, true}) {
                orv::SilentMessageSink sink;
                orv::exact::ExactOptions options;
                options.method = method;
                options.bland = bland;
                const auto written = orv::exact::solveExact(m.text(), sink, options).record;
                options.keptTextBytes = 0;
                const auto kept = orv::exact::solveExact(m.text(), sink, options).record;
                ASSERT_EQ(kept.tableaux.size(), written.tableaux.size());
                ASSERT_EQ(kept.summary, written.summary);
                std::vector<std::size_t> order(kept.tableaux.size());
                for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
                std::vector<std::size_t> backward(order.rbegin(), order.rend());
                std::vector<std::size_t> shuffled = order;
                std::shuffle(shuffled.begin(), shuffled.end(), random);
                for (const auto& reading : {order, backward, shuffled}) {
                    for (const std::size_t k : reading) {
                        // A dual start that is not dual feasible is written as it stands.
                        if (kept.tableaux[k].writtenCells.empty()) ++made;
                        EXPECT_EQ(tableauCells(kept.tableaux[k]).rows(), tableauCells(written.tableaux[k]).rows()) << k;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(made, compared * 9 / 10);
}

// A toy tableau: one number per row and column; a pivot adds the column's number to the row.
struct Toy {
    std::vector<long> cells;
};

orv::PackedCells toyTexts(const Toy& t, const orv::PackedCells* before, std::pair<int, int> pivot) {
    orv::PackedCells texts;
    for (std::size_t j = 0; j < t.cells.size(); ++j) {
        // A text the pivot could not have changed is taken from before, as the real tableaux do.
        const bool kept = before && static_cast<int>(j) != pivot.first;
        texts.add(kept ? std::string(before->at(0, j)) : std::to_string(t.cells[j]));
    }
    texts.endRow();
    return texts;
}

// However few full copies the source may keep, each tableau replays to its own texts, and the
// copies that stay fit the budget.
TEST(KeptTableaux, ThinnedCopiesReplayToTheirOwnTexts) {
    const auto pivot = [](Toy& t, int row, int column) { t.cells[static_cast<std::size_t>(row)] += column; };
    for (const std::size_t budget : {std::size_t(0), std::size_t(3), std::size_t(1000)}) {
        SCOPED_TRACE(budget);
        orv::exact::ReplayedTableaux<Toy> source(pivot, toyTexts, [](const Toy&) { return std::size_t(1); }, 0, budget);
        Toy t{{0, 0, 0}};
        std::vector<std::vector<std::string>> expected;
        const auto texts = [&t] {
            std::vector<std::string> row;
            for (const long v : t.cells) row.push_back(std::to_string(v));
            return row;
        };
        source.addState(t);
        expected.push_back(texts());
        for (int k = 1; k < 200; ++k) {
            const int row = k % 3;
            pivot(t, row, k);
            source.addPivot(row, k, t);
            expected.push_back(texts());
            if (k == 120) {
                t.cells = {7, 7, 7};  // a tableau that is no pivot of the one before
                source.addState(t);
                expected.push_back(texts());
            }
        }
        ASSERT_EQ(source.size(), expected.size());
        std::mt19937 random(7);
        std::vector<std::size_t> order(expected.size());
        for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t k : order) EXPECT_EQ(source.cells(k)->at(0), expected[k]) << k;
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(source.cells(k)->at(0), expected[k]) << k;
    }
}

}  // namespace
