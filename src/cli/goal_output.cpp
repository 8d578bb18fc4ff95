/*
 * Writes one goal-programming result in the format that the options name: JSON, a LaTeX or
 * Markdown handout, or plain text for any other value. A null run means the model was rejected,
 * and then the first message takes the place of the results. The text and handout forms share the
 * table grid, the heading and the pivot note of a tableau, so a change to one of these shows in
 * both. JSON and handouts are produced piece by piece, a tableau at a time. The exit status
 * depends on the run alone, not on the format.
 */
#include "cli/goal_output.h"

#include <algorithm>
#include <utility>
#include <cstddef>
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exact_output.h"
#include "cli/handout_formats.h"
#include "cli/json_writing.h"
#include "cli/terminal_width.h"
#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "goal/goal_graph.h"
#include "goal/goal_method.h"
#include "goal/goal_narration.h"
#include "goal/goal_table.h"

namespace orv::cli {
namespace {

using goal::GoalRun;
using goal::GoalTableau;
using Grid = std::vector<std::vector<std::string>>;

// The cast does not check the sign: a negative index would become a huge one, so callers test for
// the "none" value first.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Drops a CR only when an LF follows it, so "a\r\nb\rc" becomes "a\nb\rc"; a lone CR stays.
std::string lfLines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// Only one empty last line is removed, the one that a final line end leaves: "a\n" gives one line,
// while "a\n\n" gives "a" and an empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines = splitKeepEmpty(lfLines(text), "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The grid's texts, its marked cells between `open` and `close`.
Grid tableauGrid(const GoalRun& run, std::size_t tableau, const std::string& open, const std::string& close) {
    Grid grid;
    for (const auto& row : goal::tableGrid(run, tableau).rows) {
        std::vector<std::string> texts;
        // The marks go in before any width is measured, so a marked "3" counts as the three
        // columns of "[3]".
        for (const auto& cell : row) texts.push_back(cell.marked ? open + cell.text + close : cell.text);
        grid.push_back(std::move(texts));
    }
    return grid;
}

// Draws the tableau in two passes, first measuring every column and then padding each cell to its
// column's width. The layout is kept beside the texts because only it knows after which rows a
// rule is drawn.
std::string textTableau(const GoalRun& run, std::size_t tableau) {
    const GoalTableau& t = run.tableaux[tableau];
    const goal::TableGrid layout = goal::tableGrid(run, tableau);
    const Grid grid = tableauGrid(run, tableau, "[", "]");
    // Row 1 sets the number of columns. A shorter row is allowed, but none may be longer, since
    // the widths are indexed without a check.
    std::vector<std::size_t> widths(grid[1].size(), 0);
    for (const auto& row : grid) {
        // Widths are terminal columns, not bytes: a Chinese character is several bytes in UTF-8,
        // and counting those would break the alignment.
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    }
    const bool theta = !t.table.theta.empty();
    // Without a ratio column this index lies one past the last column, so the test in `gap` never
    // matches it.
    const std::size_t thetaAt = theta ? widths.size() - 1 : widths.size();
    // Nothing stands before the first column; a bar stands before column 3, where the values
    // begin, and before the ratio column. With six columns and ratios, the bars come before
    // columns 3 and 5.
    const auto gap = [&](std::size_t c) { return c == 0 ? std::string() : (c == 3 || c == thetaAt ? " | " : "  "); };
    std::size_t total = 0;
    // The rule spans the gaps as well as the cells: widths 2, 2, 3 and 4 without ratios give 2 +
    // (2+2) + (2+3) + (3+4) = 18 dashes.
    for (std::size_t c = 0; c < widths.size(); ++c) total += widths[c] + displayWidth(gap(c));
    const std::string rule(total, '-');
    std::string out = rule + '\n';
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            line += gap(c);
            // Padding goes before the text, so cells are right-aligned. The unsigned subtraction
            // cannot wrap, because the width is the largest of its column.
            line.append(widths[c] - displayWidth(grid[r][c]), ' ');
            line += grid[r][c];
        }
        out += line + '\n';
        if (layout.ruleAfter(r)) out += rule + '\n';
    }
    if (const std::string note = goal::pivotNote(run, tableau); !note.empty()) out += "（" + note + "）\n";
    return out;
}

// Tableaux are numbered from 0, in the text output and the handouts alike.
std::string tableauHeading(std::size_t page) { return "单纯形表：" + integerText(static_cast<long long>(page)); }

// Prints the summary first, then the standard form and the tableaux in order, each followed by its
// explanation when one was asked for.
void printText(const GoalRun& run, bool explain, std::ostream& out) {
    out << lfLines(goal::readableGoalSummary(run));
    out << "\n标准化方程\n";
    for (const auto& line : goal::standardFormLines(run)) out << line << '\n';
    // Left empty without `explain`, so the size test in the loop below covers both that case and a
    // narration with fewer entries than there are tableaux.
    const auto narration = explain ? goal::narrateGoal(run) : std::vector<std::string>();
    if (explain) out << explanationText(goal::narrateGoalForm(run));
    for (std::size_t p = 0; p < run.tableaux.size(); ++p) {
        out << '\n' << tableauHeading(p) << '\n' << textTableau(run, p);
        if (p < narration.size()) out << explanationText(narration[p]);
    }
}

// Builds all of the run's JSON except the long lists, whose keys are set to null here and whose
// elements writeGoal supplies one by one.
Json jsonOf(const GoalRun& run, bool explain) {
    const bool optimum = goal::isOptimum(run);
    Json json;
    // Several optima are still reported as "optimal"; the separate "multiple" flag tells them
    // apart, so a tool can test one word for success.
    json["outcome"] = run.outcome == Outcome::Multiple ? std::string("optimal") : exact::outcomeName(run.outcome);
    json["multiple"] = run.outcome == Outcome::Multiple;
    if (!run.otherValues.empty()) json["other_optimum"] = run.otherValues;
    json["bland"] = run.bland;
    // Null unless the run reached an optimum, so that the figures of an unfinished run are not
    // taken for a result.
    json["achievement"] = optimum ? Json(run.achievement) : Json(nullptr);
    json["values_exact"] = run.values;
    // Starts as an explicit object so that a run without deviations gives {} and not null; the
    // goals below start as an array for the same reason.
    Json deviations = Json::object();
    for (const auto& [name, value] : run.deviations) deviations[name] = value;
    json["deviations"] = deviations;
    Json goals = Json::array();
    for (const auto& g : run.goals) goals.push_back({{"goal", g.goal}, {"penalised", g.penalised}, {"met", g.met}});
    json["goals"] = goals;
    json["levels"] = run.levelNames;
    // The column number counts from 1, and 0 means none: 3 names columnNames[2].
    json["outcome_column"] = run.outcomeColumn > 0 ? Json(run.columnNames[at(run.outcomeColumn - 1)]) : Json(nullptr);
    json["pivots"] = run.pivots;
    json["standard"] = {{"columns", run.columnNames},
                        {"costs", run.columnCosts},
                        {"rows", run.matrix},
                        {"relations", run.relations},
                        {"rhs", run.rhs}};
    json["tableaux"] = nullptr;  // written one by one: see tableauJson
    json["summary"] = run.summary;
    if (explain) {
        json["explain_form"] = goal::narrateGoalForm(run);
        // The key exists only when explanations were asked for; its null holds the place for the
        // entries that writeGoal passes to writeObject.
        json["explain"] = nullptr;
    }
    return json;
}

// Makes a single tableau's object on demand, so that the JSON of all of them need not be in memory
// together.
Json tableauJson(const GoalRun& run, std::size_t index) {
    const GoalTableau& t = run.tableaux[index];
    return {{"rows", tableauCells(t.table).rows()},
            {"checks", t.checks},
            {"level_values", t.levelValues},
            {"level", t.level >= 0 ? Json(run.levelNames[at(t.level)]) : Json(nullptr)},
            {"pivot", t.table.pivot},
            {"theta", t.table.theta},
            {"entering", t.table.entering},
            {"leaving", t.table.leaving},
            {"degenerate", t.table.degenerate}};
}

// The graphical method's steps: the region after the hard lines, then after each priority, as
// its corners (a segment has two, a point one).
Json graphJson(const GoalRun& run) {
    const auto graph = goal::goalGraphOf(run);
    // A run without a graph gives null, so the "graph" key is still present when it was requested.
    if (!graph) return nullptr;
    Json steps = Json::array();
    // The upper bound is included because step 0 applies no priority: two conditions give three
    // steps, "hard", "P1" and "P2".
    for (int levels = 0; levels <= static_cast<int>(graph->conditions.size()); ++levels) {
        Json corners = Json::array();
        for (const auto& p : goal::regionAfter(*graph, levels)) {
            // Two strings in braces make the array [x, y] here, not an object.
            corners.push_back({exact::fractionText(p.x), exact::fractionText(p.y)});
        }
        steps.push_back({{"after", levels == 0 ? std::string("hard") : "P" + integerText(levels)}, {"vertices", corners}});
    }
    return {{"steps", steps}};
}

// ---------------------------------------------------------------------------------------------
// Handouts

const std::string kHeading = "目标规划单纯形法解题步骤";

// The goal handout sets θ, ≫ and the relations in mathematics, keeps its lines' blanks, and sets
// the minus signs of its equations and tables.
constexpr LatexText kLineText{.symbols = true, .keepBlanks = true};
// These styles affect LaTeX only; the Markdown writer does not read them.
constexpr LatexText kValueText{.symbols = true, .minusSigns = true};

HandoutTable tableauTable(const GoalRun& run, std::size_t tableau) {
    const goal::TableGrid layout = goal::tableGrid(run, tableau);
    HandoutTable table;
    // Puts the LaTeX table's vertical bar after the third column, where the text tableau has its
    // first bar.
    table.headColumns = 3;
    table.text = kValueText;
    // A Markdown table has a single heading row, so row 1 is lifted to the top and row 0 follows
    // beneath it.
    table.markdownHeading = 1;
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
        std::vector<HandoutCell> cells;
        // The mark is passed on as a flag instead of brackets, because LaTeX draws a box and
        // Markdown bold brackets.
        for (const auto& cell : layout.rows[r]) cells.push_back({cell.text, cell.marked});
        table.rows.push_back(std::move(cells));
        if (layout.ruleAfter(r)) table.rulesAfter.push_back(r);
    }
    return table;
}

// The handout's sections in order, each made when it is written: the model, the message of a
// rejected model, the standard form, every tableau with its note, the result.
void writeHandoutOf(const std::string& model, const GoalOutputOptions& options, const GoalRun* run, const std::string& message,
                    std::ostream& out) {
    using Markdown = HandoutLines::Markdown;
    Handout head;
    head.heading = kHeading;
    head.title = options.title;
    head.headingText = kLineText;
    const std::size_t tableaux = run ? run->tableaux.size() : 0;
    // Called with 0, 1, 2 and so on until it returns false. A LaTeX handout goes through the
    // sections twice, once to find characters the font lacks and once to write, so the same number
    // must give the same section each time and nothing may be used up.
    const auto sectionAt = [&](std::size_t at, HandoutSection& section) {
        if (at == 0) {
            section.heading = "模型";
            section.blocks.emplace_back(
                HandoutLines{.lines = linesOf(model), .text = kLineText, .typewriter = true, .markdown = Markdown::Code});
            return true;
        }
        if (!message.empty() && at == 1) {
            section.heading = "消息";
            section.blocks.emplace_back(HandoutLines{.lines = {message}, .text = kLineText});
            return true;
        }
        // A rejected model's handout ends after its message; everything below may use the run.
        if (!run) return false;
        // Skips the model and, if present, the message, so that 0 is the standard form. With three
        // tableaux and no message, sections 2 to 4 become 1 to 3, the tableaux 0 to 2, and section
        // 5 becomes 4, the result.
        at -= message.empty() ? 1 : 2;
        if (at == 0) {
            section.heading = "标准化方程";
            section.blocks.emplace_back(
                HandoutLines{.lines = goal::standardFormLines(*run), .text = kValueText, .markdown = Markdown::Code});
        } else if (at <= tableaux) {
            const std::size_t p = at - 1;
            section.heading = tableauHeading(p);
            // One level deeper in Markdown; LaTeX sets every section's heading alike.
            section.level = 3;
            section.blocks.emplace_back(tableauTable(*run, p));
            if (const std::string note = goal::pivotNote(*run, p); !note.empty()) {
                section.blocks.emplace_back(HandoutLines{.lines = {note}, .text = kLineText, .latex = HandoutLines::Latex::Paragraphs,
                                                         .markdown = Markdown::AsWritten});
            }
        } else if (at == tableaux + 1) {
            section.heading = "结果";
            section.blocks.emplace_back(HandoutLines{.lines = linesOf(goal::readableGoalSummary(*run)), .text = kLineText});
        } else {
            return false;
        }
        return true;
    };
    writeHandout(head, options.format == "latex", sectionAt, out);
}

}  // namespace

// A null `run` requires at least one message, since the first is read without a check.
int writeGoal(const std::string& text, const GoalRun* run, const std::vector<RecordedMessage>& messages,
              const kinds::FaultPlace& fault, const GoalOutputOptions& options, std::ostream& out) {
    const std::string message = run ? std::string() : messages.front().title + "：" + messages.front().text;

    if (options.format == "json") {
        Json json;
        json["kind"] = "goal";
        json["messages"] = Json::array();
        if (!run) {
            json["messages"].push_back({{"title", messages.front().title},
                                        {"text", messages.front().text},
                                        {"icon", "error"},
                                        {"line", fault.line},
                                        {"column", fault.column}});
        }
        if (run) {
            // Merges the run's fields into the object that already holds the kind and the empty
            // message list.
            json.update(jsonOf(*run, options.explain));
            if (options.graph) json["graph"] = graphJson(*run);
        } else {
            json["outcome"] = nullptr;
        }
        // The tableaux and their words are made and written one at a time: a long run's tableaux
        // are most of its output.
        const std::vector<std::string> narration = run && options.explain ? goal::narrateGoal(*run) : std::vector<std::string>();
        // Zero for a rejected model, so the function that makes a tableau is not asked to follow a
        // null run.
        const std::size_t tableaux = run ? run->tableaux.size() : 0;
        writeObject(out, json,
                    {{"tableaux", tableaux, [run](std::size_t n) { return tableauJson(*run, n); }},
                     {"explain", narration.size(), [&narration](std::size_t n) { return Json(narration[n]); }}});
    } else if (options.format == "latex" || options.format == "markdown") {
        writeHandoutOf(text, options, run, message, out);
    } else {
        // The rejection goes to the same stream as a result would; the exit status is what sets
        // them apart.
        if (!run) out << message << '\n';
        if (run) printText(*run, options.explain, out);
    }
    if (!run) return kRejected;
    return goal::isOptimum(*run) ? kOptimum : kRunError;
}

}  // namespace orv::cli
