/*
 * Turns a finished network run into text, JSON or a handout, or a rejected text into its messages,
 * and derives the exit status from the run. writeNetwork picks the writer: JSON reads the run's
 * steps directly, while the text output and the LaTeX and Markdown handouts share the grids built
 * by edgeGrid, stepGrids, treeTable, dijkstraTable and flowResult. Marks travel beside the cells
 * until a grid is written, where text turns them into stars and a handout passes them on cell by
 * cell. Which of dijkstra, floyd and tree the run holds decides the tables. A null run stands for
 * a rejected text, so the writers that can receive one test it before they touch the model.
 */
#include "cli/network_output.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exact_output.h"
#include "cli/flow_output.h"
#include "cli/handout_formats.h"
#include "cli/messages_json.h"
#include "cli/terminal_width.h"
#include "common/text.h"
#include "network/flow_text.h"
#include "network/network_text.h"

namespace orv::cli {
namespace {

using namespace orv::network;
using Json = nlohmann::ordered_json;

// Vertex and edge numbers are int, and several fields use a negative one for "none". The cast
// would turn that into a huge index, so callers test such a field for >= 0 first.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A table of texts whose marked cells (the step's news) a handout boxes and the text output
// follows with "*".
struct MarkedGrid {
    std::vector<std::vector<std::string>> cells;
    // Has the same shape as cells: starred and handoutTable index it without a check. row keeps
    // this so, but a grid built directly from a FlowTable takes over that table's shape as it is.
    std::vector<std::vector<bool>> marked;
    void row(std::vector<std::string> texts, std::vector<bool> marks = {}) {
        // Lets header and plain rows leave their marks out, and cuts marks that run past the
        // texts. It has to come before texts is moved from, because its size cannot be relied on
        // afterwards.
        marks.resize(texts.size(), false);
        cells.push_back(std::move(texts));
        marked.push_back(std::move(marks));
    }
    // Stars a copy, so that cells stays plain for a handout, which reads the marks itself. A
    // marked "8" becomes "8*".
    std::vector<std::vector<std::string>> starred() const {
        auto out = cells;
        for (std::size_t r = 0; r < out.size(); ++r) {
            for (std::size_t c = 0; c < out[r].size(); ++c) {
                if (marked[r][c]) out[r][c] += "*";
            }
        }
        return out;
    }
};

std::string labelCell(const NetworkModel& model, const Label& label) {
    // An absent value is infinity and returns before the letter is chosen, so such a vertex shows
    // neither P nor T, whatever its permanent flag says.
    if (!label.value) return "+∞";
    return (label.permanent ? "P" : "T") + labelText(model, label);
}

// The first row is the header and each edge follows in the model's order, none of them marked,
// which is why the text output can write the cells without starring them.
MarkedGrid edgeGrid(const NetworkModel& model) {
    MarkedGrid grid;
    const bool arcs = std::any_of(model.edges.begin(), model.edges.end(), [](const Edge& e) { return e.directed; });
    // In a flow problem an edge's length field holds its capacity, and second holds the initial
    // flow for maximum flow or the unit cost otherwise. Elsewhere length is a length and second is
    // not shown, and a single directed edge is enough to change the header's wording.
    if (model.flowProblem()) {
        grid.row({"弧", "容量", model.problem == Problem::MaxFlow ? "初始流量" : "单位费用"});
        for (int e = 0; e < static_cast<int>(model.edges.size()); ++e) {
            grid.row({edgeText(model, e), numberText(model.edges[at(e)].length), numberText(model.edges[at(e)].second)});
        }
        return grid;
    }
    grid.row({arcs ? "边（弧）" : "边", "长度"});
    for (int e = 0; e < static_cast<int>(model.edges.size()); ++e) grid.row({edgeText(model, e), numberText(model.edges[at(e)].length)});
    return grid;
}

// Dijkstra: every vertex's label after the step, the new P label marked.
MarkedGrid labelGrid(const NetworkRun& run, int step) {
    const DijkstraStep& s = run.dijkstra->steps[at(step)];
    std::vector<std::string> names{"顶点"};
    std::vector<std::string> labels{"标号"};
    // The row's leading caption needs a mark of its own; without it every mark would sit one
    // column too far left.
    std::vector<bool> marks{false};
    for (int v = 0; v < run.model.vertexCount(); ++v) {
        names.push_back(vertexName(run.model, v));
        labels.push_back(labelCell(run.model, s.labels[at(v)]));
        marks.push_back(v == s.permanent);
    }
    MarkedGrid grid;
    grid.row(names);
    grid.row(labels, marks);
    return grid;
}

// The table as the course writes it: one row a step, one column a vertex, a P label in the row
// it is made (marked), nothing after.
MarkedGrid dijkstraTable(const NetworkRun& run) {
    MarkedGrid grid;
    std::vector<std::string> head{"步骤", "P标号"};
    for (const std::string& name : run.model.vertices) head.push_back(name);
    grid.row(head);
    for (std::size_t k = 0; k < run.dijkstra->steps.size(); ++k) {
        const DijkstraStep& s = run.dijkstra->steps[k];
        std::vector<std::string> row{std::to_string(k + 1), vertexName(run.model, s.permanent)};
        // Two unmarked places stand for the step number and the P label's name, so that vertex v's
        // mark falls in column v + 2.
        std::vector<bool> marks{false, false};
        for (int v = 0; v < run.model.vertexCount(); ++v) {
            const Label& label = s.labels[at(v)];
            // Blanks a vertex only when an earlier step made it permanent. If B becomes permanent
            // in step 2, row 2 shows its distance, marked, and the rows from 3 on leave its column
            // empty.
            row.push_back(label.permanent && v != s.permanent ? std::string() : distanceText(label.value));
            marks.push_back(v == s.permanent);
        }
        grid.row(row, marks);
    }
    return grid;
}

// Builds either matrix of a step: the distances D(k), or the next vertices R(k), where a negative
// entry has no vertex to name and stays blank.
MarkedGrid floydGrid(const NetworkRun& run, int step, bool distances) {
    const FloydStep& s = run.floyd->steps[at(step)];
    MarkedGrid grid;
    std::vector<std::string> head{(distances ? "D(" : "R(") + std::to_string(s.k) + ")"};
    for (const std::string& name : run.model.vertices) head.push_back(name);
    grid.row(head);
    for (int i = 0; i < run.model.vertexCount(); ++i) {
        std::vector<std::string> row{vertexName(run.model, i)};
        std::vector<bool> marks{false};
        for (int j = 0; j < run.model.vertexCount(); ++j) {
            const int next = s.r[at(i)][at(j)];
            row.push_back(distances ? distanceText(s.d[at(i)][at(j)]) : (next >= 0 ? vertexName(run.model, next) : std::string()));
            // The list of changed pairs is the same for both matrices, so D(k) and R(k) mark the
            // same cells. It is searched once for each cell, which makes a large matrix with many
            // changes the costly case.
            marks.push_back(std::find(s.changed.begin(), s.changed.end(), std::pair{i, j}) != s.changed.end());
        }
        grid.row(row, marks);
    }
    return grid;
}

MarkedGrid treeTable(const NetworkRun& run) {
    const TreeResult& tree = *run.tree;
    MarkedGrid grid;
    const bool breaking = tree.method == TreeMethod::BreakCycle;
    // The header and the rows below must branch on the same flag, since the two layouts put the
    // edge in different columns: third when cycles are broken, second otherwise.
    grid.row(breaking ? std::vector<std::string>{"步骤", "圈", "去掉的边", "长度"} : std::vector<std::string>{"步骤", "边", "长度", "结果"});
    for (std::size_t k = 0; k < tree.steps.size(); ++k) {
        const TreeStep& s = tree.steps[k];
        const std::string length = numberText(run.model.edges[at(s.edge)].length);
        // When cycles are broken, each step names the cycle and the edge removed from it. In the
        // other methods a step examines one edge, and its cycle is read only when the edge was not
        // taken, to give the reason for leaving it out.
        if (breaking) grid.row({std::to_string(k + 1), cycleText(run.model, s.cycle), edgeText(run.model, s.edge), length});
        else grid.row({std::to_string(k + 1), edgeText(run.model, s.edge), length, s.taken ? "选入" : "舍去（圈" + cycleText(run.model, s.cycle) + "）"});
    }
    return grid;
}

// The tables of one step, in the order they are written.
std::vector<MarkedGrid> stepGrids(const NetworkRun& run, int step) {
    // Dijkstra has one grid a step and Floyd two, distances before next vertices. Anything else is
    // handed to the flow tables.
    if (run.dijkstra) return {labelGrid(run, step)};
    if (run.floyd) return {floydGrid(run, step, true), floydGrid(run, step, false)};
    std::vector<MarkedGrid> grids;
    // The loop keeps the returned tables alive until it ends, so their contents can be moved out
    // instead of copied. The braces fill MarkedGrid by position, cells first and then marks.
    for (FlowTable& table : flowRoundTables(run, step)) grids.push_back({std::move(table.cells), std::move(table.marked)});
    return grids;
}

MarkedGrid flowResult(const NetworkRun& run) {
    FlowTable table = flowResultTable(run);
    return {std::move(table.cells), std::move(table.marked)};
}

// --- JSON ------------------------------------------------------------------------------------

Json distanceJson(const Distance& d) { return d ? Json(numberText(*d)) : Json(nullptr); }

Json namesJson(const NetworkModel& model, const std::vector<int>& vertices) {
    // A default Json is null; starting from an explicit array makes an empty list of vertices come
    // out as [].
    Json names = Json::array();
    for (const int v : vertices) names.push_back(vertexName(model, v));
    return names;
}

Json edgeJson(const NetworkModel& model, int edge) {
    const Edge& e = model.edges[at(edge)];
    // The length is written as numberText's string and not as a JSON number, so a tool reads the
    // same text that the tables show.
    return Json::array({vertexName(model, e.from), vertexName(model, e.to), numberText(e.length)});
}

// Vertex names serve as the keys of distances, paths and each step's labels, so there is one entry
// a vertex as long as the names differ. The results come from the final labels, and pathTo follows
// those same labels to each vertex.
void shortestJson(const NetworkRun& run, Json& json) {
    const NetworkModel& model = run.model;
    const auto& labels = run.dijkstra->finalLabels();
    json["source"] = vertexName(model, model.source);
    // A negative target means that none is set. The key is written all the same, as null.
    json["target"] = model.target >= 0 ? Json(vertexName(model, model.target)) : Json(nullptr);
    Json distances = Json::object();
    Json paths = Json::object();
    for (int v = 0; v < model.vertexCount(); ++v) {
        distances[vertexName(model, v)] = distanceJson(labels[at(v)].value);
        paths[vertexName(model, v)] = namesJson(model, pathTo(labels, v));
    }
    json["distances"] = distances;
    json["paths"] = paths;
    Json steps = Json::array();
    for (const DijkstraStep& s : run.dijkstra->steps) {
        Json stepLabels = Json::object();
        for (int v = 0; v < model.vertexCount(); ++v) {
            const Label& label = s.labels[at(v)];
            // Each label is a pair of distance and preceding vertex. Either half may be null: the
            // distance when it is infinite, the vertex when the label comes from nowhere.
            stepLabels[vertexName(model, v)] =
                Json::array({distanceJson(label.value), label.from >= 0 ? Json(vertexName(model, label.from)) : Json(nullptr)});
        }
        steps.push_back({{"permanent", vertexName(model, s.permanent)}, {"labels", stepLabels}});
    }
    json["steps"] = steps;
}

Json matrixJson(const std::vector<std::vector<Distance>>& d) {
    Json rows = Json::array();
    for (const auto& row : d) {
        Json cells = Json::array();
        for (const Distance& x : row) cells.push_back(distanceJson(x));
        rows.push_back(cells);
    }
    return rows;
}

void allPairsJson(const NetworkRun& run, Json& json) {
    const NetworkModel& model = run.model;
    // The last step's matrix is the result, so the run must hold at least one step for back() to
    // be valid.
    json["distances"] = matrixJson(run.floyd->steps.back().d);
    json["negative_cycle"] = run.floyd->negativeCycle.empty() ? Json(nullptr) : namesJson(model, run.floyd->negativeCycle);
    Json steps = Json::array();
    for (const FloydStep& s : run.floyd->steps) {
        Json r = Json::array();
        for (const auto& row : s.r) {
            Json cells = Json::array();
            for (const int v : row) cells.push_back(v >= 0 ? Json(vertexName(model, v)) : Json(nullptr));
            r.push_back(cells);
        }
        steps.push_back({{"k", s.k}, {"d", matrixJson(s.d)}, {"r", r}});
    }
    json["steps"] = steps;
}

void treeJson(const NetworkRun& run, Json& json) {
    const NetworkModel& model = run.model;
    const TreeResult& tree = *run.tree;
    // Indexed by the TreeMethod value, so these words must keep the order of its enumerators; a
    // new method needs its word at the matching place.
    static const char* const kMethods[] = {"kruskal", "breakcycle", "prim"};
    json["method"] = kMethods[static_cast<int>(tree.method)];
    Json edges = Json::array();
    for (const int e : tree.treeEdges) edges.push_back(edgeJson(model, e));
    json["edges"] = edges;
    json["total_exact"] = numberText(tree.total);
    Json parts = Json::array();
    for (const auto& part : tree.parts) parts.push_back(namesJson(model, part));
    json["parts"] = parts;
    // swap holds a pair of edges, the one that enters the tree first and the one that leaves it
    // second. Without a swap the key stays and its value is null.
    json["another_tree"] = tree.swap ? Json{{"in", edgeJson(model, tree.swap->first)}, {"out", edgeJson(model, tree.swap->second)}}
                                     : Json(nullptr);
    Json steps = Json::array();
    for (const TreeStep& s : tree.steps) {
        Json step{{"edge", edgeJson(model, s.edge)}, {"taken", s.taken}};
        // Unlike the keys of the result, cycle and new_part are left out of a step that has none,
        // so a reader must test for them.
        if (!s.cycle.empty()) step["cycle"] = namesJson(model, s.cycle);
        if (s.newPart >= 0) step["new_part"] = vertexName(model, s.newPart);
        steps.push_back(step);
    }
    json["steps"] = steps;
}

const char* problemJsonWord(Problem problem) { return problemWord(problem); }

void writeJson(const NetworkRun* run, const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& fault, bool explain,
               std::ostream& out) {
    // An ordered_json writes its keys in the order they are first set, so the order of the
    // assignments below is the order in the output.
    Json json;
    json["kind"] = "network";
    Json shown = messagesJson(messages);
    // The fault has one place, and it goes to the first message of a rejected text. The emptiness
    // test comes before front(), which needs an element, and the place must be added before shown
    // is copied into json.
    if (!run && !shown.empty()) {
        shown.front()["line"] = fault.line;
        shown.front()["column"] = fault.column;
    }
    json["messages"] = shown;
    // These three keys are present for a rejected text too, as null, null and an empty array, so
    // that a tool can look them up without asking first whether there was a run.
    json["problem"] = run ? Json(problemJsonWord(run->model.problem)) : Json(nullptr);
    json["outcome"] = run ? Json(outcomeWord(run->outcome)) : Json(nullptr);
    json["vertices"] = run ? Json(run->model.vertices) : Json::array();
    if (run) {
        if (run->dijkstra) shortestJson(*run, json);
        if (run->floyd) allPairsJson(*run, json);
        if (run->tree) treeJson(*run, json);
        flowJson(*run, json);
        if (explain) json["explain"] = narrateNetwork(*run);
    }
    // The replace handler puts a substitute character where a string is not valid UTF-8; by
    // default dump would throw there. With the false before it, Chinese text is written as it is
    // and not as escapes.
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

// --- Text ------------------------------------------------------------------------------------

void writeText(const NetworkRun& run, bool explain, std::ostream& out) {
    out << crlfToLf(networkSummary(run)) << '\n' << (run.model.flowProblem() ? "网络" : "图") << '\n'
        << alignedColumns(edgeGrid(run.model).cells, true, false);
    // An empty list stands for "no explanation", and the loop below tests the list instead of the
    // flag.
    const auto narration = explain ? narrateNetwork(run) : std::vector<std::string>();
    // A tree's steps are one table, a row a step; the other methods show each step's tables.
    if (run.tree) out << "\n计算步骤\n" << alignedColumns(treeTable(run).cells, true, true);
    // Testing the stream ends the loop once writing has failed, for instance on a closed pipe,
    // instead of building the tables of all the remaining steps.
    for (int s = 0; s < run.stepCount() && out; ++s) {
        // A tree's steps already stand in the table above, so the loop goes on only to give their
        // explanations.
        if (run.tree && narration.empty()) break;
        out << '\n' << stepTitle(run, s) << '\n';
        for (const MarkedGrid& grid : stepGrids(run, s)) out << alignedColumns(grid.starred(), true, false);
        if (static_cast<std::size_t>(s) < narration.size()) out << explanationText(narration[at(s)]);
    }
    if (run.dijkstra) out << "\n标号表（*为P标号）\n" << alignedColumns(dijkstraTable(run).starred(), true, false);
    out << "\n结果\n";
    for (const std::string& line : textLines(resultWords(run))) out << line << '\n';
    if (run.model.flowProblem()) out << alignedColumns(flowResult(run).starred(), true, false);
}

// --- Handouts --------------------------------------------------------------------------------

constexpr const char* kHeading = "图与网络分析解题步骤";
constexpr LatexText kProseText{.symbols = true};
constexpr LatexText kValueText{.symbols = true, .minusSigns = true};

HandoutTable handoutTable(const MarkedGrid& grid) {
    HandoutTable table;
    table.text = kValueText;
    for (std::size_t r = 0; r < grid.cells.size(); ++r) {
        std::vector<HandoutCell> cells;
        // The mark stays a separate field of the cell, so the text carries no star and the
        // handout's format decides how a marked cell looks.
        for (std::size_t c = 0; c < grid.cells[r].size(); ++c) cells.push_back({grid.cells[r][c], grid.marked[r][c]});
        table.rows.push_back(std::move(cells));
    }
    // Names the header row and the last row: a grid of five rows gives 0 and 4, a header alone
    // gives 0 twice. The grid must have at least one row, since the subtraction would wrap around
    // on an empty one.
    table.rulesAfter = {0, grid.cells.size() - 1};
    return table;
}

// Keeps the settings of all running text in one place. Markdown writes a list by default, and
// callers whose lines belong together ask for line breaks.
HandoutLines proseLines(std::vector<std::string> lines, HandoutLines::Markdown markdown = HandoutLines::Markdown::List) {
    return HandoutLines{.lines = std::move(lines), .text = kProseText, .markdown = markdown, .blockWhenEmpty = true};
}

// Builds one format-neutral document that both handout formats are written from. The order is
// model, problem, steps, label table for Dijkstra, result. Each section is filled before the next
// addSection call, so no section reference is used after another section has been added.
Handout handoutOf(const NetworkCliOptions& options, const std::string& text, const NetworkRun* run,
                  const std::vector<RecordedMessage>& messages) {
    Handout handout;
    handout.heading = kHeading;
    handout.title = options.title;
    handout.headingText = {};
    // The Latin text font has none of these; the Chinese one has them all.
    handout.chineseFontCharacters = {U'∞', U'→', U'—', U'θ', U'δ', U'−', U'×'};
    addSection(handout, "模型").blocks.emplace_back(HandoutLines{.lines = textLines(text), .typewriter = true,
                                                                .markdown = HandoutLines::Markdown::Code,
                                                                .blockWhenEmpty = true, .codeInfo = "text"});
    // A rejected text has only its model and its messages to show. Everything after this return
    // dereferences run.
    if (!run) {
        std::vector<std::string> lines;
        for (const RecordedMessage& m : messages) lines.push_back(m.title + "：" + m.text);
        addSection(handout, "消息").blocks.emplace_back(proseLines(lines));
        return handout;
    }
    HandoutSection& network = addSection(handout, problemName(*run));
    network.blocks.emplace_back(proseLines(textLines(graphWords(*run)), HandoutLines::Markdown::LineBreaks));
    network.blocks.emplace_back(handoutTable(edgeGrid(run->model)));
    // A handout explains its steps whether or not explain is set; that option is not read here.
    const auto narration = narrateNetwork(*run);
    if (run->tree) {
        HandoutSection& steps = addSection(handout, "计算步骤");
        steps.blocks.emplace_back(handoutTable(treeTable(*run)));
        std::vector<std::string> told;
        for (std::size_t s = 0; s < narration.size(); ++s) {
            // An explanation of several lines repeats its step's number on each one: two lines for
            // step 3 both begin with "3. ", which ties them to row 3 of the table above.
            for (const std::string& line : textLines(narration[s])) told.push_back(std::to_string(s + 1) + ". " + line);
        }
        steps.blocks.emplace_back(proseLines(told, HandoutLines::Markdown::LineBreaks));
    } else {
        for (int s = 0; s < run->stepCount(); ++s) {
            HandoutSection& step = addSection(handout, stepTitle(*run, s), 3);
            for (const MarkedGrid& grid : stepGrids(*run, s)) step.blocks.emplace_back(handoutTable(grid));
            // The index is not tested here, so narrateNetwork has to give a text for each step up
            // to stepCount.
            step.blocks.emplace_back(proseLines(textLines(narration[at(s)]), HandoutLines::Markdown::LineBreaks));
        }
    }
    if (run->dijkstra) addSection(handout, "标号表").blocks.emplace_back(handoutTable(dijkstraTable(*run)));
    HandoutSection& result = addSection(handout, "结果");
    result.blocks.emplace_back(proseLines(textLines(resultWords(*run)), HandoutLines::Markdown::LineBreaks));
    if (run->model.flowProblem()) result.blocks.emplace_back(handoutTable(flowResult(*run)));
    result.blocks.emplace_back(proseLines(textLines(networkSummary(*run))));
    return handout;
}

}  // namespace

// The exit status follows from the run alone and is the same in every format; the state of the
// stream does not enter into it.
int writeNetwork(const NetworkCliOptions& options, const std::string& text, const NetworkRun* run,
                 const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& fault, std::ostream& out) {
    if (options.format == "json") {
        writeJson(run, messages, fault, options.explain, out);
    } else if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = handoutOf(options, text, run, messages);
        out << (options.format == "latex" ? latexHandout(handout) : markdownHandout(handout));
    } else if (run) {
        // Text is what remains when no other format word matches, so an unknown word ends here as
        // well. Without a run only the messages are written, one a line.
        writeText(*run, options.explain, out);
    } else {
        for (const RecordedMessage& m : messages) out << m.title << "：" << m.text << '\n';
    }
    // Must come before the outcome is read, because run is null for a rejected text.
    if (!run) return kRejected;
    return run->outcome == NetworkOutcome::Optimal ? kOptimum : kRunError;
}

}  // namespace orv::cli
