// Speed of the integer methods on a textbook-sized model: 10 integer variables, 10 rows of
// "<=" with positive coefficients (a multi-dimensional knapsack), solved by branch and bound
// depth-first and best-bound, and by Gomory's cuts.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "common/message_sink.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "pages/page_list.h"

namespace {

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
        text += row + " <= " + std::to_string(sum / 2 + i) + "\r\n";
    }
    text += "int\r\n";
    for (int j = 1; j <= variables; ++j) text += "x" + std::to_string(j) + "\r\n";
    return text;
}

orv::integer::IntegerModel modelOf(const std::string& text) {
    orv::SilentMessageSink sink;
    return *orv::integer::checkIntegerModel(text, sink).model;
}

void branchAndBound(benchmark::State& state) {
    const auto model = modelOf(knapsackModel(10, 10, static_cast<unsigned>(state.range(0))));
    orv::integer::BranchBoundOptions options;
    options.bestBound = state.range(1) != 0;
    std::size_t nodes = 0;
    for (auto _ : state) {
        const auto run = orv::integer::branchAndBound(model, options);
        nodes = run.nodes.size();
        benchmark::DoNotOptimize(run.z);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(branchAndBound)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

void gomory(benchmark::State& state) {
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
    double textWidth(const std::string& text) const override { return 8.0 * static_cast<double>(text.size()); }
    void print(const std::string& text) override { x_ += textWidth(text); }
    void printWithLineEnd(const std::string&) override {
        x_ = 0;
        y_ += 16;
    }
    void lineRelative(double dx, double dy) override {
        x_ += dx;
        y_ += dy;
    }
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
