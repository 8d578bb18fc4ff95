// Drawing one page of the largest run (99 model variables, 60 rows, N = 159) on the image
// surface that the step viewer shows. A page must be drawn well within one frame (16 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include <QApplication>

#include "workbench/workbench_state.h"
#include "common/numbers.h"
#include "viewer/image_surface.h"
#include "pages/standard_form_page.h"
#include "viewer/run_pages.h"
#include "pages/tableau_page.h"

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
    // The window keeps its surface from page to page: grow the image and render the sprites once
    // before timing, so that the figure is the drawing of a page, not the first page's setup.
    surface.setDrawingColor(0, 0, 0);
    Page(state, surface);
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

// Writes the benchmark's pages as PNG files, to check that a faster drawing draws the same pixels
// (compare the files of two builds with ImageMagick's `compare -metric AE`).
int dumpPages(const char* prefix) {
    orv::WorkbenchState state = largestRun();
    const auto dump = [&](void (*page)(const orv::WorkbenchState&, orv::DrawingSurface&), int step, const std::string& name) {
        state.StepIndex = static_cast<std::int16_t>(step);
        orv::ImageSurface surface;
        surface.setDrawingColor(0, 0, 0);
        page(state, surface);
        const QSize extent = surface.drawnExtent();
        return surface.image().copy(0, 0, extent.width(), extent.height()).save(QString::fromStdString(prefix + name));
    };
    const bool saved = dump(orv::Display_BiaoZhunFangCheng, -1, "standard_form.png") &&
                       dump(orv::drawTableauPage, 0, "tableau.png");
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --dump-pages=PREFIX writes PREFIXstandard_form.png and PREFIXtableau.png instead of timing.
    constexpr const char* kDump = "--dump-pages=";
    if (argc == 2 && std::strncmp(argv[1], kDump, std::strlen(kDump)) == 0) return dumpPages(argv[1] + std::strlen(kDump));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
