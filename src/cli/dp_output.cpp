#include "cli/dp_output.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exact_output.h"
#include "cli/handout_formats.h"
#include "cli/messages_json.h"
#include "cli/terminal_width.h"
#include "common/numbers.h"
#include "common/text.h"
#include "dp/dp_text.h"

namespace orv::cli {
namespace {

using namespace orv::dp;
using Json = nlohmann::ordered_json;
using Grid = std::vector<std::vector<std::string>>;

std::size_t at(int i) { return static_cast<std::size_t>(i); }
std::string number(long long n) { return integerText(n); }

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (auto line : splitKeepEmpty(crlfToLf(text), "\n")) lines.push_back(line);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The problem's data as a table: the returns of each activity, the items, the periods.
Grid dataGrid(const DpModel& m) {
    Grid grid;
    const int n = m.stages();
    switch (m.problem) {
        case Problem::Route:
            grid.push_back({"阶段", "弧与长度"});
            for (int k = 1; k <= n; ++k) {
                std::vector<std::string> arcs;
                for (const RouteArc& arc : m.arcs) {
                    if (m.level[at(arc.from)] == k - 1) {
                        arcs.push_back(m.vertices[at(arc.from)] + "->" + m.vertices[at(arc.to)] + " " + valueText(arc.length));
                    }
                }
                grid.push_back({stageTitle(k), join(arcs, "，")});
            }
            break;
        case Problem::Allocate: {
            std::vector<std::string> head{"活动 \\ x"};
            for (int x = 0; x <= m.units; ++x) head.push_back(number(x));
            grid.push_back(head);
            for (int k = 1; k <= n; ++k) {
                std::vector<std::string> row{"g" + number(k) + "(x)"};
                const auto& returns = m.returns[at(k - 1)];
                for (int x = 0; x <= m.units; ++x) row.push_back(x < static_cast<int>(returns.size()) ? valueText(returns[at(x)]) : "");
                grid.push_back(row);
            }
            break;
        }
        case Problem::Knapsack:
            grid.push_back({"物品", "重量", "价值", "件数上限"});
            for (int k = 1; k <= n; ++k) {
                const KnapsackItem& item = m.items[at(k - 1)];
                grid.push_back({number(k), number(item.weight), valueText(item.value), number(item.count)});
            }
            break;
        case Problem::Production: {
            std::vector<std::string> head{"时期"};
            for (int k = 1; k <= n; ++k) head.push_back(number(k));
            grid.push_back(head);
            const auto addRow = [&](const std::string& label, auto&& text) {
                std::vector<std::string> row{label};
                for (int k = 1; k <= n; ++k) row.push_back(text(at(k - 1)));
                grid.push_back(row);
            };
            addRow("需求量", [&](std::size_t p) { return number(m.demand[p]); });
            addRow("生产能力", [&](std::size_t p) { return m.limit[p] ? number(*m.limit[p]) : std::string("不限"); });
            addRow("生产准备费", [&](std::size_t p) { return valueText(m.setup[p]); });
            addRow("单位生产费", [&](std::size_t p) { return valueText(m.unitCost[p]); });
            addRow("单位存储费", [&](std::size_t p) { return valueText(m.holding[p]); });
            break;
        }
    }
    return grid;
}

std::vector<std::string> dataNotes(const DpModel& m) {
    if (m.problem != Problem::Production) return {};
    return {"期初库存 s1 = " + number(m.startStock) + "，期末库存 s" + number(m.stages() + 1) + " = " + number(m.endStock) + "。"};
}

// The trace of the first optimal policy: a row a stage.
Grid traceGrid(const DpRun& run) {
    Grid grid{{"阶段k", "s_k", "x_k*", "s_{k+1}", "阶段指标"}};
    for (const DpStep& step : run.policies.front()) {
        const DpCell* cell = run.stage(step.stage).rowOf(step.state)->cellOf(step.decision);
        grid.push_back({number(step.stage), stateText(run.model, step.state), decisionText(run.model, step.decision),
                        stateText(run.model, cell->next), valueText(cell->stageReturn)});
    }
    return grid;
}

bool optimum(const DpRun& run) { return run.outcome == DpOutcome::Optimal; }

Json runJson(const DpRun* run, const std::vector<RecordedMessage>& shown, bool explain) {
    Json json;
    json["kind"] = "dp";
    json["messages"] = messagesJson(shown);
    if (!run) {
        json["problem"] = nullptr;
        json["sense"] = nullptr;
        json["outcome"] = "rejected";
        json["reason"] = nullptr;
        json["z_exact"] = nullptr;
        json["policies"] = Json::array();
        json["policy_count"] = "0";
        json["stages"] = Json::array();
        return json;
    }
    const DpModel& m = run->model;
    json["problem"] = problemWord(m.problem);
    json["sense"] = optWord(m);
    json["outcome"] = optimum(*run) ? "optimal" : "infeasible";
    json["reason"] = optimum(*run) ? Json(nullptr) : Json(infeasibleReason(m));
    json["z_exact"] = optimum(*run) ? Json(valueText(run->z)) : Json(nullptr);
    Json policies = Json::array();
    for (const DpPolicy& policy : run->policies) {
        Json steps = Json::array();
        for (const DpStep& step : policy) {
            steps.push_back({{"stage", step.stage}, {"state", stateText(m, step.state)}, {"decision", decisionText(m, step.decision)}});
        }
        policies.push_back(steps);
    }
    json["policies"] = policies;
    // A route of equal arcs can have more optimal policies than a JSON number holds.
    json["policy_count"] = run->policyCount.get_str();
    Json stages = Json::array();
    for (int k = run->stageCount(); k >= 1 && !run->stages.empty(); --k) {
        Json rows = Json::array();
        for (const DpRow& row : run->stage(k).rows) {
            Json cells = Json::object();
            for (const DpCell& cell : row.cells) cells[decisionText(m, cell.decision)] = valueText(cell.value);
            Json best = Json::array();
            for (const int d : row.bestDecisions) best.push_back(decisionText(m, d));
            rows.push_back({{"state", stateText(m, row.state)}, {"cells", cells}, {"best_exact", valueText(row.best)},
                            {"best_decisions", best}});
        }
        stages.push_back({{"k", k}, {"rows", rows}});
    }
    json["stages"] = stages;
    if (explain) {
        Json words = Json::array();
        words.push_back(problemWords(*run));
        for (int k = run->stageCount(); k >= 1 && !run->stages.empty(); --k) words.push_back(stageWords(*run, k));
        words.push_back(traceWords(*run));
        json["explain"] = words;
    }
    return json;
}

void writeText(const DpRun& run, bool explain, std::ostream& out) {
    const DpModel& m = run.model;
    out << crlfToLf(dpSummary(run)) << "\n问题与定义\n";
    for (const std::string& line : definitions(m)) out << line << '\n';
    out << alignedColumns(dataGrid(m), true, m.problem == Problem::Route);
    for (const std::string& line : dataNotes(m)) out << line << '\n';
    if (explain) out << explanationText(problemWords(run));
    for (int k = run.stageCount(); k >= 1 && !run.stages.empty() && out; --k) {
        out << '\n' << stageTitle(k) << '\n' << stageEquation(m, k) << '\n' << alignedColumns(dpStageGrid(run, k), true, true);
        if (explain) out << explanationText(stageWords(run, k));
    }
    out << "\n顺序追踪\n";
    if (optimum(run)) out << alignedColumns(traceGrid(run), false, false);
    for (const std::string& line : linesOf(traceWords(run))) out << line << '\n';
}

const char* const kHeading = "动态规划（逆序解法）解题步骤";

HandoutLines proseLines(std::vector<std::string> lines) {
    return HandoutLines{.lines = std::move(lines), .markdown = HandoutLines::Markdown::LineBreaks, .blockWhenEmpty = true};
}

HandoutTable handoutTable(const Grid& grid, const std::vector<std::vector<bool>>& marked = {}) {
    HandoutTable table;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::vector<HandoutCell> cells;
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            cells.push_back({grid[r][c], r < marked.size() && c < marked[r].size() && marked[r][c]});
        }
        table.rows.push_back(std::move(cells));
    }
    table.rulesAfter = {0, grid.size() - 1};
    return table;
}

// Which cells of stage k's grid are the rows' best: boxed in a handout, as the page draws them red.
std::vector<std::vector<bool>> bestCells(const DpRun& run, int k) {
    const DpStage& stage = run.stage(k);
    std::vector<std::vector<bool>> marked(stage.rows.size() + 1);
    for (std::size_t r = 0; r < stage.rows.size(); ++r) {
        marked[r + 1].push_back(false);
        for (const int d : stage.decisions) marked[r + 1].push_back(stage.rows[r].isBest(d));
    }
    return marked;
}

Handout handoutOf(const DpCliOptions& options, const std::string& text, const DpRun* run,
                  const std::vector<RecordedMessage>& messages) {
    Handout handout;
    handout.heading = kHeading;
    handout.title = options.title;
    handout.headingText = {};
    // Symbols of the definitions and the policies that the Latin font has no glyph for.
    handout.chineseFontCharacters = {U'≤', U'≥', U'→', U'…', U'≈'};
    addSection(handout, "模型").blocks.emplace_back(HandoutLines{.lines = linesOf(text), .typewriter = true,
                                                                .markdown = HandoutLines::Markdown::Code,
                                                                .blockWhenEmpty = true, .codeInfo = "text"});
    if (!messages.empty()) {
        std::vector<std::string> lines;
        for (const RecordedMessage& m : messages) lines.push_back(m.title + "：" + m.text);
        addSection(handout, "消息").blocks.emplace_back(proseLines(lines));
    }
    if (!run) return handout;
    const DpModel& m = run->model;
    HandoutSection& problem = addSection(handout, "问题与定义");
    problem.blocks.emplace_back(proseLines(definitions(m)));
    problem.blocks.emplace_back(handoutTable(dataGrid(m)));
    if (!dataNotes(m).empty()) problem.blocks.emplace_back(proseLines(dataNotes(m)));
    for (int k = run->stageCount(); k >= 1 && !run->stages.empty(); --k) {
        HandoutSection& stage = addSection(handout, stageTitle(k), 3);
        stage.blocks.emplace_back(proseLines({stageEquation(m, k), cellMeaning(m, k) + "方框中为各行的" + bestWord(m) + "者。"}));
        stage.blocks.emplace_back(handoutTable(dpStageGrid(*run, k), bestCells(*run, k)));
        stage.blocks.emplace_back(proseLines(linesOf(stageWords(*run, k))));
    }
    HandoutSection& trace = addSection(handout, "顺序追踪");
    if (optimum(*run)) trace.blocks.emplace_back(handoutTable(traceGrid(*run)));
    trace.blocks.emplace_back(proseLines(linesOf(traceWords(*run))));
    addSection(handout, "结果").blocks.emplace_back(proseLines(linesOf(dpSummary(*run))));
    return handout;
}

}  // namespace

Grid dpStageGrid(const DpRun& run, int k) {
    const DpModel& m = run.model;
    const DpStage& stage = run.stage(k);
    Grid grid;
    std::vector<std::string> head{stateSymbol(k) + " \\ " + decisionSymbol(k)};
    for (const int d : stage.decisions) head.push_back(decisionText(m, d));
    head.push_back(bestSymbol(k) + "(" + stateSymbol(k) + ")");
    head.push_back(decisionSymbol(k) + "*");
    grid.push_back(head);
    for (const DpRow& row : stage.rows) {
        std::vector<std::string> line{stateText(m, row.state)};
        for (const int d : stage.decisions) {
            const DpCell* cell = row.cellOf(d);
            line.push_back(cell ? cellText(run, k, *cell) : std::string());
        }
        line.push_back(valueText(row.best));
        line.push_back(decisionsText(m, row.bestDecisions));
        grid.push_back(line);
    }
    return grid;
}

int writeDp(const DpCliOptions& options, const std::string& text, const DpRun* run,
            const std::vector<RecordedMessage>& messages, std::ostream& out) {
    if (options.format == "json") {
        out << runJson(run, messages, options.explain).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = handoutOf(options, text, run, messages);
        out << (options.format == "latex" ? latexHandout(handout) : markdownHandout(handout));
    } else {
        for (const RecordedMessage& m : messages) out << m.title << "：" << m.text << '\n';
        if (run) writeText(*run, options.explain, out);
    }
    if (!run) return kRejected;
    return optimum(*run) ? kOptimum : kRunError;
}

}  // namespace orv::cli
