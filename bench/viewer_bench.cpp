// Drawing one page of the largest run (99 model variables, 60 rows, N = 159) on the image
// surface that the step viewer shows. A page must be drawn well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>

#include "workbench/workbench_state.h"
#include "common/numbers.h"
#include "viewer/image_surface.h"
#include "viewer/standard_form_page.h"
#include "viewer/tableau_page.h"

namespace {

constexpr int kRows = 60;
constexpr int kVariables = 159;
constexpr int kModelVariables = 99;

// Values of the kind a run shows after a few pivots: mostly 0 and 1, some cut to hundredths.
float sampleValue(int i, int j) {
    const int pick = (i * 31 + j * 17) % 11;
    switch (pick) {
        case 0: return 1.0f;
        case 1: return -0.5f;
        case 2: return 0.25f * static_cast<float>(i % 7 + 1);
        case 3: return -1.13f * static_cast<float>(j % 5 + 1);
        case 4: return 12.33f + static_cast<float>(i);
        default: return 0.0f;
    }
}

orv::WorkbenchState largestRun() {
    orv::WorkbenchState state;
    state.Solved_Num_FangCheng = kRows;
    state.Solved_Num_x_new = kVariables;
    state.StepCount = 1;
    state.StepIndex = 0;

    std::string objective;
    for (int j = 1; j <= kVariables; ++j) {
        const float cost = j <= kModelVariables ? sampleValue(0, j) : 0.0f;
        objective += orv::compactNumberText(cost) + ",";
    }
    objective += "0,0";
    std::string standardForm = "1/" + std::to_string(kVariables) + "/" + objective + "/";
    std::string tableau;
    for (int i = 1; i <= kRows; ++i) {
        std::string row = "0," + std::to_string(kModelVariables + i) + "," + orv::numberText(sampleValue(i, 0) + 5.0f) + ",";
        std::string constraint;
        for (int j = 1; j <= kVariables; ++j) {
            row += orv::numberText(sampleValue(i, j)) + ",";
            constraint += orv::compactNumberText(sampleValue(i, j)) + ",";
        }
        tableau += row + "/";
        standardForm += constraint + "-1,10/";
    }
    std::string reduced = "0,0,0,";
    for (int j = 1; j <= kVariables; ++j) reduced += orv::numberText(sampleValue(kRows + 1, j)) + ",";
    tableau += reduced + "/";
    for (int k = 1; k <= kModelVariables; ++k) standardForm += std::to_string(k) + "," + std::to_string(k) + "/";
    state.Solved_String_BiaoZhun = standardForm;
    state.Solved_String_Tables = {"", tableau, tableau};
    state.Solved_kL = {"", "7,12"};
    return state;
}

template <void (*Page)(const orv::WorkbenchState&, orv::DrawingSurface&)>
void drawPage(benchmark::State& bench, int page) {
    orv::WorkbenchState state = largestRun();
    state.StepIndex = static_cast<std::int16_t>(page);
    orv::ImageSurface surface;
    for (auto _ : bench) {
        surface.clear();
        surface.setDrawingColor(0, 0, 0);
        Page(state, surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_TableauPageLargestRun(benchmark::State& bench) { drawPage<orv::drawTableauPage>(bench, 0); }
void BM_StandardFormPageLargestRun(benchmark::State& bench) { drawPage<orv::Display_BiaoZhunFangCheng>(bench, -1); }

BENCHMARK(BM_TableauPageLargestRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardFormPageLargestRun)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
