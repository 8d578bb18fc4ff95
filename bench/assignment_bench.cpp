// The Hungarian method with every page kept: random matrices of the largest size, and the matrix
// of products i·j, which needs about n²/2 adjustments.
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "assignment/hungarian.h"

namespace {

using orv::assignment::kLargestSide;

// The parsed result is dereferenced at once and fault is not looked at, so the text must be one
// parseAssignment accepts: a sense line, then at least two rows of equal length, at most
// kLargestSide numbers wide.
orv::assignment::AssignmentModel modelOf(const std::string& text) {
    orv::assignment::AssignmentFault fault;
    return *orv::assignment::parseAssignment(text, fault);
}

// The engine starts from seed 11 on each call, so with one standard library a given n always gives
// the same matrix and timings stay comparable.
std::string randomText(int n) {
    std::mt19937 random(11);
    std::string text = "min\n";
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) text += std::to_string(std::uniform_int_distribution<int>(0, 100)(random)) + " ";
        text += "\n";
    }
    return text;
}

// For n = 3 the rows are 1 2 3, 2 4 6 and 3 6 9.
std::string productsText(int n) {
    std::string text = "min\n";
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) text += std::to_string(r * c) + " ";
        text += "\n";
    }
    return text;
}

void solveRandom(benchmark::State& state) {
    // Parsed before the loop, so that only the solving is timed.
    const auto model = modelOf(randomText(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(orv::assignment::solveAssignment(model));
}

void solveProducts(benchmark::State& state) {
    const auto model = modelOf(productsText(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(orv::assignment::solveAssignment(model));
}

}  // namespace

BENCHMARK(solveRandom)->Arg(12)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);
BENCHMARK(solveProducts)->Arg(12)->Arg(kLargestSide)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
