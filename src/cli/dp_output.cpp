/*
 * Turns a finished dynamic-programming run into text, JSON or a handout, and its outcome into an
 * exit status. One entry point picks the form; the three builders read the same run and take their
 * wording and grids from the shared dp functions, so the forms agree in content. The stage tables
 * are put out from the last stage down to the first, the order in which the backward method fills
 * them, and the forward trace follows them in the text and the handouts. A null run stands for a
 * rejected text and has messages but no tables.
 */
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


// Splits after turning CRLF into LF and drops the empty lines at the end, while those inside stay:
// "a\n\nb\n\n" gives "a", "", "b". A text of nothing but line ends gives an empty list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (auto line : splitKeepEmpty(crlfToLf(text), "\n")) lines.push_back(line);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool optimum(const DpRun& run) { return run.outcome == DpOutcome::Optimal; }

// Builds the object with the same keys for a rejected text as for a run, filled with null or empty
// values, so that a reader can look up a key without asking first whether the model stood. The
// exception is `explain`, which needs a run.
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
        // A string like the count of a real run, so that the key keeps one type.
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
    // Counts down from the last stage. The test on `stages` keeps stage(k) from being asked of a
    // run that holds no tables.
    for (int k = run->stageCount(); k >= 1 && !run->stages.empty(); --k) {
        Json rows = Json::array();
        for (const DpRow& row : run->stage(k).rows) {
            Json cells = Json::object();
            // The decision's text is the key, so the decisions of one row need different texts: a
            // repeated key would overwrite the earlier value.
            for (const DpCell& cell : row.cells) cells[decisionText(m, cell.decision)] = valueText(cell.value);
            Json best = Json::array();
            // A tie puts several decisions here; `best_exact` is the value they share.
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

// Prints in the order of a solution on paper: the summary, the definitions with the data, the
// stages backward and the trace forward. With `explain`, the words for a part follow its table.
void writeText(const DpRun& run, bool explain, std::ostream& out) {
    const DpModel& m = run.model;
    out << crlfToLf(dpSummary(run)) << "\n问题与定义\n";
    for (const std::string& line : definitions(m)) out << line << '\n';
    out << alignedColumns(dataTable(m), true, m.problem == Problem::Route);
    if (!dataNote(m).empty()) out << dataNote(m) << '\n';
    if (explain) out << explanationText(problemWords(run));
    // The stream is part of the condition: once a write has failed, the remaining tables are not
    // built for an output that can no longer take them.
    for (int k = run.stageCount(); k >= 1 && !run.stages.empty() && out; --k) {
        out << '\n' << stageTitle(k) << '\n' << stageEquation(m, k) << '\n' << alignedColumns(stageTable(run, k), true, true);
        if (explain) out << explanationText(stageWords(run, k));
    }
    out << "\n顺序追踪\n";
    // front() needs a policy in the list, which is why the outcome is asked first. Of several
    // optimal policies the first is traced in the table.
    if (optimum(run)) out << alignedColumns(traceTable(run, run.policies.front()), false, false);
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
            // `marked` may be left out or be smaller than the grid; a cell outside it is simply
            // not boxed.
            cells.push_back({grid[r][c], r < marked.size() && c < marked[r].size() && marked[r][c]});
        }
        table.rows.push_back(std::move(cells));
    }
    // One rule goes below the header and one below the last row. The grid needs at least one row,
    // because the size is unsigned and 0 - 1 would wrap to a huge index.
    table.rulesAfter = {0, grid.size() - 1};
    return table;
}

// Which cells of stage k's grid are the rows' best: boxed in a handout, as the page draws them red.
std::vector<std::vector<bool>> bestCells(const DpRun& run, int k) {
    const DpStage& stage = run.stage(k);
    // One row more than the stage has, left empty for the header of the grid.
    std::vector<std::vector<bool>> marked(stage.rows.size() + 1);
    for (std::size_t r = 0; r < stage.rows.size(); ++r) {
        // The first column names the state and is not marked; the decisions follow in the stage's
        // order, which must match the columns of stageTable. With decisions 1, 2, 3 and 2 the
        // best, the row is false, false, true, false.
        marked[r + 1].push_back(false);
        for (const int d : stage.decisions) marked[r + 1].push_back(stage.rows[r].isBest(d));
    }
    return marked;
}

// Collects the sections in reading order. The blocks of a section are added before the next
// section is opened, so no reference returned by addSection is used after the handout has grown
// again; keep that order when adding one.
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
    // A rejected text ends here, with the model and its messages as the whole handout.
    if (!run) return handout;
    const DpModel& m = run->model;
    HandoutSection& problem = addSection(handout, "问题与定义");
    problem.blocks.emplace_back(proseLines(definitions(m)));
    problem.blocks.emplace_back(handoutTable(dataTable(m)));
    if (!dataNote(m).empty()) problem.blocks.emplace_back(proseLines({dataNote(m)}));
    for (int k = run->stageCount(); k >= 1 && !run->stages.empty(); --k) {
        HandoutSection& stage = addSection(handout, stageTitle(k), 3);
        stage.blocks.emplace_back(proseLines({stageEquation(m, k), cellMeaning(m, k) + "方框中为各行的" + bestWord(m) + "者。"}));
        stage.blocks.emplace_back(handoutTable(stageTable(*run, k), bestCells(*run, k)));
        stage.blocks.emplace_back(proseLines(linesOf(stageWords(*run, k))));
    }
    HandoutSection& trace = addSection(handout, "顺序追踪");
    if (optimum(*run)) trace.blocks.emplace_back(handoutTable(traceTable(*run, run->policies.front())));
    trace.blocks.emplace_back(proseLines(linesOf(traceWords(*run))));
    addSection(handout, "结果").blocks.emplace_back(proseLines(linesOf(dpSummary(*run))));
    return handout;
}

}  // namespace

// A format other than json, latex and markdown is written as text. The status depends on the run
// alone and is the same for each format; whether the output arrived is left to the caller to test.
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
