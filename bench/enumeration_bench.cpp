// Speed of implicit enumeration: the whole table of a knapsack-like 0-1 model of 10, 15 and 20
// variables (2^n rows) with three rows, and listing its pages.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "common/message_sink.h"
#include "integer/implicit_enumeration.h"
#include "pages/enumeration_pages.h"

namespace {

// The same seed and size give the same model with one standard library, so runs can be compared.
std::string binaryModel(int variables, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coefficient(1, 9);
    std::string text = "max z =";
    for (int j = 1; j <= variables; ++j) text += (j > 1 ? " + " : " ") + std::to_string(coefficient(random)) + "x" + std::to_string(j);
    text += "\r\nwhen\r\n";
    for (int i = 0; i < 3; ++i) {
        int sum = 0;
        std::string row;
        for (int j = 1; j <= variables; ++j) {
            const int a = coefficient(random);
            sum += a;
            row += (j > 1 ? " + " : "") + std::to_string(a) + "x" + std::to_string(j);
        }
        // Integer division halves the row's sum: 51 gives a limit of 25. Each coefficient is at
        // least 1, so setting every variable to 1 breaks each row, while all zeros satisfies it.
        text += row + " <= " + std::to_string(sum / 2) + "\r\n";
    }
    text += "bin\r\n";
    for (int j = 1; j <= variables; ++j) text += "x" + std::to_string(j) + "\r\n";
    return text;
}

void BM_Enumeration(benchmark::State& state) {
    orv::SilentMessageSink sink;
    // The model is built and checked once, outside the timing, and dereferenced untested, so
    // binaryModel must keep to text that checkIntegerModel accepts.
    const auto model = *orv::integer::checkIntegerModel(binaryModel(static_cast<int>(state.range(0)), 7), sink).model;
    for (auto _ : state) {
        const auto run = orv::integer::implicitEnumeration(model);
        // Building the page list belongs to the timed work.
        benchmark::DoNotOptimize(orv::enumerationPagesOf(run).size());
    }
}
BENCHMARK(BM_Enumeration)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
