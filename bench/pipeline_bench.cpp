// How long a whole solve takes, from model text to summary: the small worked model, and a dense
// model of 99 variables and 60 "<=" constraints whose run goes on to the 51-pivot limit, so that
// 52 tableaux of 61 rows and 162 fields are written.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "common/message_sink.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/summary.h"

namespace {

constexpr int kVariables = 99;
constexpr int kConstraints = 60;
constexpr int kLargestCoefficient = 9;
constexpr int kSmallestRhs = 10;
constexpr int kRhsSpread = 90;
// The dense model's coefficients come from this fixed pseudo-random sequence. With this seed the
// cuts to hundredths keep reduced costs positive long enough for the run to reach the limit; the
// benchmark refuses to report a figure if it ever stops earlier.
constexpr std::uint32_t kDenseModelSeed = 2;

const char* const kWorkedExample =
    "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

std::string denseModel() {
    std::uint32_t state = kDenseModelSeed;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;  // a plain linear congruential step, for repeatability
        return static_cast<int>((state >> 16) & 0x7fff);
    };
    const auto terms = [&] {
        std::string text;
        for (int j = 1; j <= kVariables; ++j) {
            if (j > 1) text += " + ";
            text += std::to_string(next() % kLargestCoefficient + 1);
            text += 'x';
            text += std::to_string(j);
        }
        return text;
    };
    std::string text = "max z = ";
    text += terms();
    text += "\r\nwhen\r\n";
    for (int i = 1; i <= kConstraints; ++i) {
        text += terms();
        text += " <= ";
        text += std::to_string(next() % kRhsSpread + kSmallestRhs);
        text += "\r\n";
    }
    return text;
}

void solveAndSummarize(benchmark::State& state, const std::string& model, const char* expectedError) {
    orv::SilentMessageSink sink;
    for (auto _ : state) {
        orv::Class_LP_DanChunXingBiao pipeline(sink);
        pipeline.setString_in(model);
        pipeline.Solve();
        const auto summary = orv::solveSummary(pipeline);
        if (pipeline.String_Error() != expectedError || !summary) {
            state.SkipWithError(("unexpected outcome: " + pipeline.String_Error() + " after " +
                                 pipeline.LoopTimes() + " iterations").c_str());
            break;
        }
        benchmark::DoNotOptimize(summary->data());
    }
}

void BM_SolveWorkedExample(benchmark::State& state) { solveAndSummarize(state, kWorkedExample, ""); }
BENCHMARK(BM_SolveWorkedExample)->Unit(benchmark::kMicrosecond);

void BM_SolveDenseToIterationLimit(benchmark::State& state) {
    solveAndSummarize(state, denseModel(), "Error/50");
}
BENCHMARK(BM_SolveDenseToIterationLimit)->Unit(benchmark::kMillisecond);

// The whole orvessa-cli run on the dense model, from its text to the printed result, as text for
// people and as JSON; the counter is the time per tableau value printed (52 x 61 x 162).
void printDense(benchmark::State& state, std::vector<std::string> options) {
    const std::string model = denseModel();
    options.push_back("-");
    std::string printed;
    for (auto _ : state) {
        std::istringstream in(model);
        std::ostringstream out, err;
        if (orv::cli::run(options, in, out, err) != orv::cli::kRunError) {
            state.SkipWithError("the dense model no longer reaches the iteration limit");
            break;
        }
        printed = out.str();
        benchmark::DoNotOptimize(printed.data());
    }
    constexpr double kValues = 52.0 * (kConstraints + 1) * (kVariables + kConstraints + 3);
    state.counters["per_value"] =
        benchmark::Counter(kValues, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CliTextDense(benchmark::State& state) { printDense(state, {}); }
BENCHMARK(BM_CliTextDense)->Unit(benchmark::kMillisecond);

void BM_CliJsonDense(benchmark::State& state) { printDense(state, {"--json"}); }
BENCHMARK(BM_CliJsonDense)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
