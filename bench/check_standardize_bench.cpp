// How long checking and standardizing the largest kind of model takes: 99 variables, 200
// constraint lines naming every variable, a few sign lines.
#include <benchmark/benchmark.h>

#include <string>

#include "common/message_sink.h"
#include "model/lp_check.h"
#include "standard/lp_biaozhunhua.h"

namespace {

constexpr int kVariables = 99;
constexpr int kConstraints = 200;

std::string largeModel() {
    std::string text = "max z = ";
    for (int j = 1; j <= kVariables; ++j) {
        // Multiples of 3 are subtracted, so the objective mixes both signs.
        if (j > 1) text += j % 3 == 0 ? " - " : " + ";
        // Both digits come from j: x9 gets 9 % 7 + 1 = 3 and 9 % 10 = 9, written "3.9x9", while
        // x10 gets "4.0x10".
        text += std::to_string(j % 7 + 1) + "." + std::to_string(j % 10) + "x" + std::to_string(j);
    }
    text += "\r\nwhen\r\n";
    for (int i = 1; i <= kConstraints; ++i) {
        for (int j = 1; j <= kVariables; ++j) {
            if (j > 1) text += (i + j) % 4 == 0 ? " - " : " + ";
            // The + 1 keeps coefficients in 1 to 9, so no variable drops out of a row.
            text += std::to_string((i * j) % 9 + 1) + "x" + std::to_string(j);
        }
        text += i % 5 == 0 ? " >= " : (i % 7 == 0 ? " = " : " <= ");
        text += std::to_string(i * 3 % 50 + 1) + "\r\n";
    }
    text += "but\r\nx2\r\nx5 <= 0\r\nx40\r\n";
    return text;
}

void BM_CheckAndStandardize(benchmark::State& state) {
    const std::string model = largeModel();
    orv::SilentMessageSink sink;
    for (auto _ : state) {
        // Both objects are built anew in each pass, so no pass starts from the last one's results.
        orv::Class_LP_Check checker(sink);
        checker.setString_in(model);
        checker.check();
        orv::Class_LP_BiaoZhunHua standardizer;
        standardizer.setString_in(checker.String_out());
        standardizer.Standard();
        if (standardizer.Num_FangCheng() != kConstraints) state.SkipWithError("model rejected");
        benchmark::DoNotOptimize(standardizer.String_out().data());
    }
}
BENCHMARK(BM_CheckAndStandardize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
