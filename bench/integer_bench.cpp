// Speed of the integer methods on a textbook-sized model: 10 integer variables, 10 rows of
// "<=" with positive coefficients (a multi-dimensional knapsack), solved by branch and bound
// depth-first and best-bound, and by Gomory's cuts.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "common/message_sink.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"

namespace {

std::string knapsackModel(int variables, int rows, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coefficient(1, 9);
    std::string text = "max z =";
    for (int j = 1; j <= variables; ++j) text += (j > 1 ? " + " : " ") + std::to_string(coefficient(random) + 3) + "x" + std::to_string(j);
    text += "\r\nwhen\r\n";
    for (int i = 0; i < rows; ++i) {
        int sum = 0;
        std::string row;
        for (int j = 1; j <= variables; ++j) {
            const int a = coefficient(random);
            sum += a;
            row += (j > 1 ? " + " : "") + std::to_string(a) + "x" + std::to_string(j);
        }
        text += row + " <= " + std::to_string(sum / 2 + i) + "\r\n";
    }
    text += "int\r\n";
    for (int j = 1; j <= variables; ++j) text += "x" + std::to_string(j) + "\r\n";
    return text;
}

orv::integer::IntegerModel modelOf(const std::string& text) {
    orv::SilentMessageSink sink;
    return *orv::integer::checkIntegerModel(text, sink).model;
}

void branchAndBound(benchmark::State& state) {
    const auto model = modelOf(knapsackModel(10, 10, static_cast<unsigned>(state.range(0))));
    orv::integer::BranchBoundOptions options;
    options.bestBound = state.range(1) != 0;
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto run = orv::integer::branchAndBound(model, options);
        nodes = run.nodes.size();
        benchmark::DoNotOptimize(run.z);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(branchAndBound)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

void gomory(benchmark::State& state) {
    const auto model = modelOf(knapsackModel(10, 10, static_cast<unsigned>(state.range(0))));
    orv::integer::GomoryOptions options;
    std::size_t cuts = 0;
    for (auto _ : state) {
        const auto run = orv::integer::gomoryCuts(model, options);
        cuts = run.cuts.size();
        benchmark::DoNotOptimize(run.z);
    }
    state.counters["cuts"] = static_cast<double>(cuts);
}
BENCHMARK(gomory)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
