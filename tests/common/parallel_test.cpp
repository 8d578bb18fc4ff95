#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/parallel.h"

namespace {

// Every index is done exactly once, however the count and the threads fall, and a stretch's
// exception reaches the caller after the others are done.
TEST(InStretches, CoversEachIndexOnceAndPassesOnAFailure) {
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(100)}) {
        for (const unsigned threads : {1u, 3u, 16u, 200u}) {
            std::vector<std::atomic<int>> done(count);
            orv::inStretches(count, threads, [&](std::size_t begin, std::size_t end) {
                ASSERT_LE(begin, end);
                for (std::size_t k = begin; k < end; ++k) ++done[k];
            });
            for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(done[k], 1) << count << " " << threads << " " << k;
        }
    }
    for (const unsigned threads : {1u, 4u}) {
        std::atomic<int> stretches = 0;
        EXPECT_THROW(orv::inStretches(40, threads,
                                      [&](std::size_t begin, std::size_t end) {
                                          stretches += static_cast<int>(end - begin);
                                          if (end > 20) throw std::runtime_error("stretch");
                                      }),
                     std::runtime_error);
        EXPECT_EQ(stretches, 40) << threads;  // every stretch done, the failing ones too
    }
}

// The kept threads serve one call at a time: a call made from within a task, or from another
// thread while a call runs, does its tasks itself, and every task is still done once.
TEST(InParallel, CallsWithinTasksAndFromOtherThreadsAllFinish) {
    std::atomic<int> inner = 0;
    orv::inParallel(8, 4, [&](std::size_t) { orv::inParallel(5, 4, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner, 40);
#ifndef __EMSCRIPTEN__  // the web build has no threads to call from
    std::atomic<int> done = 0;
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c) {
        callers.emplace_back([&] {
            for (int round = 0; round < 50; ++round) orv::inParallel(6, 3, [&](std::size_t) { ++done; });
        });
    }
    for (auto& caller : callers) caller.join();
    EXPECT_EQ(done, 4 * 50 * 6);
#endif
}

}  // namespace
