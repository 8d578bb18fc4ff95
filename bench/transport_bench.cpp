// Speed of the table method on square tables of random costs, from each start, with the check
// numbers by potentials and by closed loops.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "transport/transport_method.h"
#include "transport/transport_model.h"

namespace {

// Builds a square table in which no cell is forbidden. The draws go row by row, first the costs,
// then one supply and one demand, and this order together with the seed fixes the table.
orv::transport::TransportModel randomTable(int size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> cost(1, 99);
    std::uniform_int_distribution<int> amount(10, 100);
    orv::transport::TransportModel model;
    for (int i = 0; i < size; ++i) {
        model.costs.emplace_back();
        model.forbidden.emplace_back(static_cast<std::size_t>(size), false);
        for (int j = 0; j < size; ++j) model.costs.back().emplace_back(cost(random));
        model.supply.emplace_back(amount(random));
        model.demand.emplace_back(amount(random));
    }
    return model;  // unbalanced as drawn: a dummy line joins it
}

void solve(benchmark::State& state, orv::transport::StartMethod start, orv::transport::CheckMethod check) {
    // The seed is fixed, so at a given size all start and check combinations solve the same table
    // and their times differ by method only.
    const auto model = randomTable(static_cast<int>(state.range(0)), 11);
    std::size_t steps = 0;
    for (auto _ : state) {
        const auto run = orv::transport::solveTransport(model, {start, check});
        // Each pass solves the same table, so the last count stands for one run.
        steps = run.steps.size();
        benchmark::DoNotOptimize(run.total);
    }
    state.counters["steps"] = static_cast<double>(steps);
}

using orv::transport::CheckMethod;
using orv::transport::StartMethod;

}  // namespace

// The captured values are passed to solve after the state, and the sizes 8, 20 and 40 arrive
// through range(0).
BENCHMARK_CAPTURE(solve, northwest_potentials, StartMethod::NorthWest, CheckMethod::Potentials)
    ->Arg(8)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(solve, vogel_potentials, StartMethod::Vogel, CheckMethod::Potentials)
    ->Arg(8)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
// Differs from the first registration only in how the check numbers are found, so these two
// compare potentials with loops directly.
BENCHMARK_CAPTURE(solve, northwest_loops, StartMethod::NorthWest, CheckMethod::Loops)
    ->Arg(8)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
