// Thirty variants of a class's usual sizes: a 3 × 4 linear model by the two-decimal method and by
// two-phase, a 5 × 5 assignment matrix and a 4 × 5 transportation table, each search drawing
// until the thirty are found.
#include <string>

#include <benchmark/benchmark.h>

#include "kinds/variants.h"

namespace {

constexpr int kCount = 30;

const std::string kLinear =
    "max z = 3x1 + 2x2 + 4x3 + x4\r\nwhen\r\n2x1 + x2 + 3x3 + x4 <= 60\r\nx1 + 3x2 + x3 + 2x4 <= 40\r\n3x1 + x2 + 2x3 + 4x4 <= 80\r\n";
const std::string kAssignment = "min\r\n4 8 7 15 12\r\n7 9 17 14 10\r\n6 9 12 8 7\r\n6 7 14 6 10\r\n6 9 12 10 6\r\n";
const std::string kTransport =
    "min\r\n3 11 3 10 6 | 40\r\n1 9 2 8 7 | 30\r\n7 4 10 5 9 | 50\r\n2 6 5 6 4 | 30\r\n30 25 35 40 20\r\n";

void variants(benchmark::State& state, const std::string& text, const char* method) {
    orv::kinds::VariantRequest request;
    request.count = kCount;
    if (*method) request.choices.set("method", method);
    std::size_t made = 0;
    for (auto _ : state) {
        const orv::kinds::Variants found = orv::kinds::makeVariants(text, request);
        made = found.variants.size();
        state.counters["draws"] = found.draws;
    }
    state.counters["variants"] = static_cast<double>(made);
}

BENCHMARK_CAPTURE(variants, linear_3x4_hundredths, kLinear, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(variants, linear_3x4_twophase, kLinear, "twophase")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(variants, assignment_5x5, kAssignment, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(variants, transport_4x5, kTransport, "")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
