// Speed of the integer methods: multi-dimensional knapsacks of 10, 15 and 20 integer variables
// and 10 rows of "<=" with coefficients 1..9, by branch and bound depth-first and best-bound with
// each node from its parent's tableau and solved anew, and by Gomory's cuts; an equality model
// of 8 variables whose tree has thousands of nodes; every tableau of a tree read back, as the
// writers and pages read them; every page of a tree drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "common/message_sink.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "pages/page_list.h"

namespace {

// Draws objective coefficients from 4 to 12 and row coefficients from 1 to 9 with one engine, so
// the order of the draws is part of the model: moving one changes the data for every seed.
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
        // The limit is half the row's sum, rounded down, plus the row's index: in row 3 a sum of
        // 47 gives 23 + 3 = 26. Since no limit is negative, all zeros is always feasible.
        text += row + " <= " + std::to_string(sum / 2 + i) + "\r\n";
    }
    text += "int\r\n";
    for (int j = 1; j <= variables; ++j) text += "x" + std::to_string(j) + "\r\n";
    return text;
}

// The optional model is dereferenced without a test, so this takes only text that the checker
// accepts.
orv::integer::IntegerModel modelOf(const std::string& text) {
    orv::SilentMessageSink sink;
    return *orv::integer::checkIntegerModel(text, sink).model;
}

// Four "=" rows over 8 integer variables, optimum 1854: a tree of about 14 000 nodes best-bound.
const std::string kEqualityModel =
    "min z = 2x1 + 10x2 + 13x3 + 17x4 + 7x5 + 5x6 + 7x7 + 3x8\r\nwhen\r\n"
    "22x1 + 13x2 + 26x3 + 33x4 + 21x5 + 3x6 + 14x7 + 26x8 = 7872\r\n"
    "39x1 + 16x2 + 22x3 + 28x4 + 26x5 + 30x6 + 23x7 + 24x8 = 10466\r\n"
    "18x1 + 14x2 + 29x3 + 27x4 + 30x5 + 38x6 + 26x7 + 26x8 = 11322\r\n"
    "41x1 + 26x2 + 28x3 + 36x4 + 18x5 + 38x6 + 16x7 + 26x8 = 12058\r\n"
    "int\r\nx1\r\nx2\r\nx3\r\nx4\r\nx5\r\nx6\r\nx7\r\nx8\r\n";

orv::integer::BranchBoundOptions optionsOf(const benchmark::State& state, int bestBound, int fresh) {
    orv::integer::BranchBoundOptions options;
    options.bestBound = state.range(bestBound) != 0;
    options.nodeStart = state.range(fresh) != 0 ? orv::integer::NodeStart::Fresh : orv::integer::NodeStart::Parent;
    return options;
}

void setCounters(benchmark::State& state, const orv::integer::IntegerRun& run) {
    std::size_t tableaux = 0;
    for (const auto& node : run.nodes) tableaux += node.record.tableaux.size();
    state.counters["nodes"] = static_cast<double>(run.nodes.size());
    state.counters["tableaux"] = static_cast<double>(tableaux);
    state.counters["optimal"] = run.outcome == orv::Outcome::Optimal ? 1 : 0;
}

// Arguments: variables, seed, best-bound, solved anew.
void branchAndBound(benchmark::State& state) {
    const auto model = modelOf(knapsackModel(static_cast<int>(state.range(0)), 10, static_cast<unsigned>(state.range(1))));
    const orv::integer::BranchBoundOptions options = optionsOf(state, 2, 3);
    for (auto _ : state) {
        const auto run = orv::integer::branchAndBound(model, options);
        benchmark::DoNotOptimize(run.z);
        setCounters(state, run);
    }
}
BENCHMARK(branchAndBound)->ArgsProduct({{10}, {1, 2, 3}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(branchAndBound)->ArgsProduct({{15, 20}, {1, 2, 3}, {0, 1}, {0}})->Unit(benchmark::kMillisecond);

// The equality model best-bound (depth-first finds no integer point in its node limit).
void equalityModel(benchmark::State& state) {
    const auto model = modelOf(kEqualityModel);
    orv::integer::BranchBoundOptions options;
    options.bestBound = true;
    options.nodeLimit = orv::integer::kGreatestNodeLimit;
    for (auto _ : state) {
        const auto run = orv::integer::branchAndBound(model, options);
        benchmark::DoNotOptimize(run.z);
        setCounters(state, run);
    }
}
BENCHMARK(equalityModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every tableau of every node read back as texts, in page order: a node from its parent's
// tableau is remade from its parent's optimum, its row and its pivots.
// Arguments: variables, best-bound, solved anew.
void readEveryTableau(benchmark::State& state) {
    const auto model = modelOf(knapsackModel(static_cast<int>(state.range(0)), 10, 1));
    const auto run = orv::integer::branchAndBound(model, optionsOf(state, 1, 2));
    for (auto _ : state) {
        std::size_t characters = 0;
        for (const auto& node : run.nodes) {
            for (const auto& t : node.record.tableaux) characters += orv::packedTableauCells(t)->characters();
        }
        benchmark::DoNotOptimize(characters);
    }
    setCounters(state, run);
}
BENCHMARK(readEveryTableau)->ArgsProduct({{10, 20}, {0}, {0, 1}})->Unit(benchmark::kMillisecond);

void gomory(benchmark::State& state) {
    // The same generator and size as for branchAndBound, so seeds 1 to 3 name the same models in
    // both benchmarks.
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

// A surface that draws nothing and measures every character alike: the pages' own work, without
// a font's.
class NullSurface final : public orv::DrawingSurface {
public:
    void clear() override {}
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    // The width is 8 per byte, not per character: "x12" measures 24, and so does one Chinese
    // character of three UTF-8 bytes.
    double textWidth(const std::string& text) const override { return 8.0 * static_cast<double>(text.size()); }
    void print(const std::string& text) override { x_ += textWidth(text); }
    // The text itself is ignored, since the position returns to the left edge whatever its width
    // was.
    void printWithLineEnd(const std::string&) override {
        x_ = 0;
        y_ += 16;
    }
    void lineRelative(double dx, double dy) override {
        x_ += dx;
        y_ += dy;
    }
    // Only the end point matters here: it becomes the current position.
    void line(double, double, double x2, double y2) override {
        x_ = x2;
        y_ = y2;
    }
    void setLineStyle(orv::LineStyle, double) override {}
    void fillPolygon(const std::vector<orv::PagePoint>&) override {}
    void setDrawingColor(int, int, int) override {}
    void setStateLabel(const std::string&) override {}

private:
    double x_ = 0, y_ = 0;
};

// Every page of a branch-and-bound run: the tree, each node's equations, tableaux and result.
void branchAndBoundPages(benchmark::State& state) {
    const auto model = modelOf(knapsackModel(10, 10, static_cast<unsigned>(state.range(0))));
    const orv::PageSource source =
        orv::pageSourceOf(std::make_shared<const orv::integer::IntegerRun>(orv::integer::branchAndBound(model, orv::integer::BranchBoundOptions{})));
    NullSurface surface;
    std::size_t pages = 0;
    for (auto _ : state) {
        const auto list = orv::pagesOf(source);
        for (const auto& page : list) orv::drawPage(source, page, surface);
        pages = list.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(branchAndBoundPages)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
