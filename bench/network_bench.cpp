// A network at the language's bound, 60 vertices and 400 edges, solved and every page drawn: by
// Dijkstra's labels, Floyd's matrices and each tree method. On a surface that only measures
// (what the pages themselves cost) and, in the build with windows, on the step viewer's image.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>

#include "kinds/model_kinds.h"
#include "pages/page_list.h"
#ifdef ORVESSA_BENCH_IMAGE
#include <QApplication>

#include "viewer/image_surface.h"
#endif

namespace {

// Random lengths 1 to 50 on 400 edges among v1 .. v60, the same every run; its lines end with
// CR LF, as every model text's do.
std::string boundNetwork(const std::string& problem) {
    // The generator's sequence is fixed by the C++ standard, but the way uniform_int_distribution
    // maps it to numbers is not, so another standard library may build another network from the
    // same seed.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> vertex(1, 60), length(1, 50);
    std::set<std::pair<int, int>> taken;
    std::string text = problem + "\r\n";
    // Counts accepted edges, not draws. It ends because 60 vertices have 60 * 59 / 2 = 1770
    // unordered pairs, far more than 400.
    while (taken.size() < 400) {
        const int a = vertex(random), b = vertex(random);
        // An edge has no direction, yet the set holds a pair only in the order it was drawn, so
        // both orders are looked up: after v3 - v7, a draw of 7 and 3 is refused. A refused pair
        // takes no length from the generator.
        if (a == b || taken.count({a, b}) || taken.count({b, a})) continue;
        taken.insert({a, b});
        text += "v" + std::to_string(a) + " - v" + std::to_string(b) + " " + std::to_string(length(random)) + "\r\n";
    }
    return text;
}

// The same for a flow: 400 arcs with capacities 1 to 50 (and, for a minimum cost, costs 1 to 20)
// from v1 to v60, its lines ending with CR LF too.
std::string boundFlow(const std::string& problem) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> vertex(1, 60), capacity(1, 50), cost(1, 20);
    std::set<std::pair<int, int>> taken;
    std::string text = problem + "\r\n";
    while (taken.size() < 400) {
        const int a = vertex(random), b = vertex(random);
        // Unlike in boundNetwork, only the same direction counts as a repeat: v3 -> v7 and v7 ->
        // v3 may both be arcs, out of 60 * 59 = 3540 possible.
        if (a == b || taken.count({a, b})) continue;
        taken.insert({a, b});
        text += "v" + std::to_string(a) + " -> v" + std::to_string(b) + " " + std::to_string(capacity(random));
        // The cost is a further draw from the same generator, so the two flow problems share only
        // their first arc and its capacity; from the second arc on their networks differ, and
        // their times are not for one and the same network.
        if (problem.starts_with("mincost")) text += " " + std::to_string(cost(random));
        text += "\r\n";
    }
    return text;
}

// Measures texts as a 13-pixel font would and draws nothing.
class MeasuringSurface final : public orv::DrawingSurface {
public:
    void clear() override { x_ = y_ = 0; }
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(const std::string& text) const override {
        double width = 0;
        // Counts UTF-8 characters by their bytes: ASCII is 7 wide, a lead byte stands for its
        // whole character at 13, and continuation bytes (0x80 to 0xBF) add nothing. "x≤" is 7 + 13
        // + 0 + 0 = 20. The byte must be unsigned, since a negative char would pass as ASCII.
        for (const unsigned char c : text) width += c < 0x80 ? 7.0 : (c >= 0xC0 ? 13.0 : 0.0);
        return width;
    }
    void print(const std::string& text) override { x_ += textWidth(text); }
    void printWithLineEnd(const std::string&) override { x_ = 0; }
    void lineRelative(double dx, double dy) override { x_ += dx, y_ += dy; }
    void line(double, double, double x2, double y2) override { x_ = x2, y_ = y2; }
    void setLineStyle(orv::LineStyle, double) override {}
    void fillPolygon(const std::vector<orv::PagePoint>&) override {}
    void setDrawingColor(int, int, int) override {}
    void setStateLabel(const std::string&) override {}

private:
    double x_ = 0, y_ = 0;
};

template <class Surface>
void solveAndDrawEveryPage(benchmark::State& state, const std::string& problem, const char* method) {
    // Built before the timed loop, so generating the text is not part of the figure. The problem's
    // first word decides between "->" arcs with capacities and "-" edges with lengths.
    const std::string text = problem.starts_with("maxflow") || problem.starts_with("mincost") ? boundFlow(problem) : boundNetwork(problem);
    Surface surface;
    for (auto _ : state) {
        orv::kinds::SolveRequest request;
        request.choices.set("method", method);
        orv::SilentMessageSink sink;
        const orv::kinds::Solved solved = orv::kinds::solveText(text, request, sink);
        const orv::PageSource source = orv::pageSourceOf(solved.run, text);
        const std::vector<orv::Page> pages = orv::pagesOf(source);
        // Fewer than two pages is taken as a failed solve. SkipWithError only marks the benchmark
        // as failed and does not leave the function, hence the return.
        if (pages.size() < 2) {
            state.SkipWithError("the network was not solved");
            return;
        }
        for (const orv::Page& page : pages) orv::drawPage(source, page, surface);
        // Assigned, not added up, so it is the page count of one solve however many iterations
        // run.
        state.counters["pages"] = static_cast<double>(pages.size());
    }
}

void BM_Dijkstra(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "shortest v1", ""); }
void BM_Floyd(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "allpairs", ""); }
void BM_Kruskal(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "tree", "kruskal"); }
void BM_BreakCycle(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "tree", "breakcycle"); }
void BM_Prim(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "tree", "prim"); }
void BM_MaxFlow(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "maxflow v1 v60", ""); }
void BM_MinCost(benchmark::State& s) { solveAndDrawEveryPage<MeasuringSurface>(s, "mincost v1 v60", ""); }
BENCHMARK(BM_Dijkstra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaxFlow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinCost)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floyd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kruskal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BreakCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prim)->Unit(benchmark::kMillisecond);

#ifdef ORVESSA_BENCH_IMAGE
// These repeat the problems and methods of their namesakes above, so the gap between the two
// figures is roughly what the image surface costs.
void BM_DijkstraOnTheViewersImage(benchmark::State& s) { solveAndDrawEveryPage<orv::ImageSurface>(s, "shortest v1", ""); }
void BM_FloydOnTheViewersImage(benchmark::State& s) { solveAndDrawEveryPage<orv::ImageSurface>(s, "allpairs", ""); }
void BM_PrimOnTheViewersImage(benchmark::State& s) { solveAndDrawEveryPage<orv::ImageSurface>(s, "tree", "prim"); }
void BM_MaxFlowOnTheViewersImage(benchmark::State& s) { solveAndDrawEveryPage<orv::ImageSurface>(s, "maxflow v1 v60", ""); }
void BM_MinCostOnTheViewersImage(benchmark::State& s) { solveAndDrawEveryPage<orv::ImageSurface>(s, "mincost v1 v60", ""); }
BENCHMARK(BM_DijkstraOnTheViewersImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaxFlowOnTheViewersImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinCostOnTheViewersImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloydOnTheViewersImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimOnTheViewersImage)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef ORVESSA_BENCH_IMAGE
    // Must come before QApplication is constructed, which is when Qt picks its platform plugin;
    // "offscreen" lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
