// Speed of the exact methods on dense models with every relation kind.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"

namespace {

// A dense, feasible and bounded model: rows of "<=", ">=" and "=" around a known point, so that
// every run reaches an optimum after many pivots.
std::string denseModel(int variables, int rows, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coefficient(1, 9);
    std::string text = "max z =";
    for (int j = 1; j <= variables; ++j) text += (j > 1 ? " + " : " ") + std::to_string(coefficient(random)) + "x" + std::to_string(j);
    text += "\r\nwhen\r\n";
    for (int i = 0; i < rows; ++i) {
        int sum = 0;
        std::string row;
        for (int j = 1; j <= variables; ++j) {
            const int a = coefficient(random);
            sum += a;  // the row's value at x = (1, ..., 1)
            row += (j > 1 ? " + " : "") + std::to_string(a) + "x" + std::to_string(j);
        }
        const int kind = i % 3;
        if (kind == 0) text += row + " <= " + std::to_string(sum * 2) + "\r\n";
        else if (kind == 1) text += row + " >= " + std::to_string(sum / 2) + "\r\n";
        else text += row + " <= " + std::to_string(sum * 3) + "\r\n" ;
    }
    // One equation through the known point keeps an "=" row in every model.
    std::string eq;
    for (int j = 1; j <= variables; ++j) eq += (j > 1 ? " + " : "") + std::string("x") + std::to_string(j);
    text += eq + " = " + std::to_string(variables) + "\r\n";
    return text;
}

void solve(benchmark::State& state, orv::Method method, int variables, int rows) {
    const std::string text = denseModel(variables, rows, 7);
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    int pivots = 0;
    for (auto _ : state) {
        const auto result = orv::exact::solveExact(text, sink, options);
        pivots = result.record.pivots;
        benchmark::DoNotOptimize(result.record.z);
    }
    state.counters["pivots"] = pivots;
}

void BM_BigM_30x30(benchmark::State& state) { solve(state, orv::Method::BigM, 30, 29); }
void BM_TwoPhase_30x30(benchmark::State& state) { solve(state, orv::Method::TwoPhase, 30, 29); }
void BM_BigM_99x60(benchmark::State& state) { solve(state, orv::Method::BigM, 99, 59); }
void BM_TwoPhase_99x60(benchmark::State& state) { solve(state, orv::Method::TwoPhase, 99, 59); }
// The mixed 99 x 99 model, and the largest mixed model the checker accepts (99 variables, 397
// rows): each runs to its optimum.
void BM_BigM_99x99(benchmark::State& state) { solve(state, orv::Method::BigM, 99, 98); }
void BM_TwoPhase_99x99(benchmark::State& state) { solve(state, orv::Method::TwoPhase, 99, 98); }
void BM_BigM_Largest(benchmark::State& state) { solve(state, orv::Method::BigM, 99, 396); }
void BM_TwoPhase_Largest(benchmark::State& state) { solve(state, orv::Method::TwoPhase, 99, 396); }

}  // namespace

BENCHMARK(BM_BigM_30x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPhase_30x30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigM_99x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoPhase_99x60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BigM_99x99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TwoPhase_99x99)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BigM_Largest)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TwoPhase_Largest)->Unit(benchmark::kMillisecond)->Iterations(1);

// Writes the 30 x 30 model for timing whole processes: bench_exact --write-model FILE; or the
// model of VARIABLES variables and ROWS rows besides the equation: --write-model FILE 99 59.
int main(int argc, char** argv) {
    if ((argc == 3 || argc == 5) && std::string(argv[1]) == "--write-model") {
        FILE* file = std::fopen(argv[2], "wb");
        if (!file) return 2;
        const int variables = argc == 5 ? std::atoi(argv[3]) : 30;
        const int rows = argc == 5 ? std::atoi(argv[4]) : 29;
        const std::string text = denseModel(variables, rows, 7);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
