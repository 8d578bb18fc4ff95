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
using Json = nlohmann::ordered_json;
using Grid = std::vector<std::vector<std::string>>;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string lfLines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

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
        for (const auto& cell : row) texts.push_back(cell.marked ? open + cell.text + close : cell.text);
        grid.push_back(std::move(texts));
    }
    return grid;
}

std::string textTableau(const GoalRun& run, std::size_t tableau) {
    const GoalTableau& t = run.tableaux[tableau];
    const goal::TableGrid layout = goal::tableGrid(run, tableau);
    const Grid grid = tableauGrid(run, tableau, "[", "]");
    std::vector<std::size_t> widths(grid[1].size(), 0);
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    }
    const bool theta = !t.table.theta.empty();
    const std::size_t thetaAt = theta ? widths.size() - 1 : widths.size();
    const auto gap = [&](std::size_t c) { return c == 0 ? std::string() : (c == 3 || c == thetaAt ? " | " : "  "); };
    std::size_t total = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) total += widths[c] + displayWidth(gap(c));
    const std::string rule(total, '-');
    std::string out = rule + '\n';
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            line += gap(c);
            line.append(widths[c] - displayWidth(grid[r][c]), ' ');
            line += grid[r][c];
        }
        out += line + '\n';
        if (layout.ruleAfter(r)) out += rule + '\n';
    }
    if (const std::string note = goal::pivotNote(run, tableau); !note.empty()) out += "（" + note + "）\n";
    return out;
}

std::string tableauHeading(std::size_t page) { return "单纯形表：" + integerText(static_cast<long long>(page)); }

void printText(const GoalRun& run, bool explain, std::ostream& out) {
    out << lfLines(run.summary);
    out << "\n标准化方程\n";
    for (const auto& line : goal::standardFormLines(run)) out << line << '\n';
    const auto narration = explain ? goal::narrateGoal(run) : std::vector<std::string>();
    if (explain) out << explanationText(goal::narrateGoalForm(run));
    for (std::size_t p = 0; p < run.tableaux.size(); ++p) {
        out << '\n' << tableauHeading(p) << '\n' << textTableau(run, p);
        if (p < narration.size()) out << explanationText(narration[p]);
    }
}

Json jsonOf(const GoalRun& run, bool explain) {
    const bool optimum = goal::isOptimum(run);
    Json json;
    json["outcome"] = run.outcome == Outcome::Multiple ? std::string("optimal") : exact::outcomeName(run.outcome);
    json["multiple"] = run.outcome == Outcome::Multiple;
    json["bland"] = run.bland;
    json["achievement"] = optimum ? Json(run.achievement) : Json(nullptr);
    json["values_exact"] = run.values;
    Json deviations = Json::object();
    for (const auto& [name, value] : run.deviations) deviations[name] = value;
    json["deviations"] = deviations;
    Json goals = Json::array();
    for (const auto& g : run.goals) goals.push_back({{"goal", g.goal}, {"penalised", g.penalised}, {"met", g.met}});
    json["goals"] = goals;
    json["levels"] = run.levelNames;
    json["outcome_column"] = run.outcomeColumn > 0 ? Json(run.columnNames[at(run.outcomeColumn - 1)]) : Json(nullptr);
    json["pivots"] = run.pivots;
    json["standard"] = {{"columns", run.columnNames},
                        {"costs", run.columnCosts},
                        {"rows", run.matrix},
                        {"relations", run.relations},
                        {"rhs", run.rhs}};
    Json tableaux = Json::array();
    for (const auto& t : run.tableaux) {
        tableaux.push_back({{"rows", tableauCells(t.table).rows()},
                            {"checks", t.checks},
                            {"level_values", t.levelValues},
                            {"level", t.level >= 0 ? Json(run.levelNames[at(t.level)]) : Json(nullptr)},
                            {"pivot", t.table.pivot},
                            {"theta", t.table.theta},
                            {"entering", t.table.entering},
                            {"leaving", t.table.leaving},
                            {"degenerate", t.table.degenerate}});
    }
    json["tableaux"] = tableaux;
    json["summary"] = run.summary;
    if (explain) {
        json["explain_form"] = goal::narrateGoalForm(run);
        json["explain"] = goal::narrateGoal(run);
    }
    return json;
}

// The graphical method's steps: the region after the hard lines, then after each priority, as
// its corners (a segment has two, a point one).
Json graphJson(const GoalRun& run) {
    const auto graph = goal::goalGraphOf(run);
    if (!graph) return nullptr;
    Json steps = Json::array();
    for (int levels = 0; levels <= static_cast<int>(graph->conditions.size()); ++levels) {
        Json corners = Json::array();
        for (const auto& p : goal::regionAfter(*graph, levels)) {
            corners.push_back({exact::fractionText(p.x), exact::fractionText(p.y)});
        }
        steps.push_back({{"after", levels == 0 ? std::string("hard") : "P" + integerText(levels)}, {"vertices", corners}});
    }
    return {{"steps", steps}};
}

// ---------------------------------------------------------------------------------------------
// Handouts

const std::string kHeading = "目标规划单纯形法解题步骤";

std::string latexLine(const std::string& text) {
    std::string out;
    for (const char c : latexEscapedWithSymbols(text)) out += c == ' ' ? std::string("~") : std::string(1, c);
    return out;
}

std::string latexCell(const std::string& text) {
    std::string out;
    for (const char c : latexEscapedWithSymbols(text)) out += c == '-' ? std::string("$-$") : std::string(1, c);
    return out;
}

std::string latexLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    std::string out = "\\begin{flushleft}\n";
    for (std::size_t i = 0; i < lines.size(); ++i) out += lines[i] + (i + 1 < lines.size() ? " \\\\\n" : "\n");
    return out + "\\end{flushleft}\n";
}

std::string latexHandoutOf(const std::string& model, const GoalOutputOptions& options, const GoalRun* run,
                           const std::string& message) {
    std::string out = std::string(latexPreamble()) + "\\begin{document}\n\n\\section*{" + kHeading + "}\n";
    if (!options.title.empty()) out += latexLine(options.title) + "\n";
    out += "\n\\subsection*{模型}\n";
    std::vector<std::string> lines;
    for (const auto& line : linesOf(model)) lines.push_back("\\texttt{" + latexLine(line) + "}");
    out += latexLines(lines);
    if (!message.empty()) out += "\n\\subsection*{消息}\n" + latexLines({latexLine(message)});
    if (run) {
        lines.clear();
        for (const auto& line : goal::standardFormLines(*run)) lines.push_back(latexCell(line));
        out += "\n\\subsection*{标准化方程}\n" + latexLines(lines);
        for (std::size_t p = 0; p < run->tableaux.size(); ++p) {
            const goal::TableGrid layout = goal::tableGrid(*run, p);
            const Grid grid = tableauGrid(*run, p, "\\fbox{", "}");
            const std::size_t columns = grid[1].size();
            out += "\n\\subsection*{" + tableauHeading(p) + "}\n\\begin{center}\n\\begin{lrbox}{\\orvtableau}\n\\begin{tabular}{ccc|" +
                   std::string(columns - 3, 'c') + "}\n\\hline\n";
            for (std::size_t r = 0; r < grid.size(); ++r) {
                std::vector<std::string> cells;
                for (const auto& cell : grid[r]) {
                    // The pivot's box is markup of our own: only the number inside is escaped.
                    if (cell.rfind("\\fbox{", 0) == 0) cells.push_back("\\fbox{" + latexCell(cell.substr(6, cell.size() - 7)) + "}");
                    else cells.push_back(latexCell(cell));
                }
                out += join(cells, " & ") + " \\\\\n";
                if (layout.ruleAfter(r)) out += "\\hline\n";
            }
            out += "\\end{tabular}\n\\end{lrbox}\n\\orvfit\n\\end{center}\n";
            if (const std::string note = goal::pivotNote(*run, p); !note.empty()) out += latexLine(note) + "\n";
        }
        lines.clear();
        for (const auto& line : linesOf(run->summary)) lines.push_back(latexLine(line));
        out += "\n\\subsection*{结果}\n" + latexLines(lines);
    }
    return out + "\n\\end{document}\n";
}

std::string markdownHandoutOf(const std::string& model, const GoalOutputOptions& options, const GoalRun* run,
                              const std::string& message) {
    std::string out = "# " + kHeading + "\n\n";
    if (!options.title.empty()) out += markdownEscaped(options.title) + "\n\n";
    const auto code = [](const std::vector<std::string>& lines) {
        std::string block = "```\n";
        for (const auto& line : lines) block += line + '\n';
        return block + "```\n";
    };
    out += "## 模型\n\n" + code(linesOf(model));
    if (!message.empty()) out += "\n## 消息\n\n- " + markdownEscaped(message) + "\n";
    if (run) {
        out += "\n## 标准化方程\n\n" + code(goal::standardFormLines(*run));
        for (std::size_t p = 0; p < run->tableaux.size(); ++p) {
            const Grid grid = tableauGrid(*run, p, "**[", "]**");
            out += "\n### " + tableauHeading(p) + "\n\n";
            for (std::size_t r = 0; r < grid.size(); ++r) {
                // The heading row goes first, as a pipe table needs it; the Cj row follows it.
                const auto& row = grid[r == 0 ? 1 : (r == 1 ? 0 : r)];
                out += "|";
                for (const auto& cell : row) {
                    const bool pivot = cell.rfind("**[", 0) == 0;
                    out += " " + (pivot ? "**[" + markdownEscaped(cell.substr(3, cell.size() - 6)) + "]**" : markdownEscaped(cell)) + " |";
                }
                out += '\n';
                if (r == 0) {
                    out += "|";
                    for (std::size_t c = 0; c < row.size(); ++c) out += " :-: |";
                    out += '\n';
                }
            }
            if (const std::string note = goal::pivotNote(*run, p); !note.empty()) out += "\n" + note + "\n";
        }
        out += "\n## 结果\n\n";
        for (const auto& line : linesOf(run->summary)) out += "- " + markdownEscaped(line) + "\n";
    }
    return out;
}

}  // namespace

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
            json.update(jsonOf(*run, options.explain));
            if (options.graph) json["graph"] = graphJson(*run);
        } else {
            json["outcome"] = nullptr;
        }
        out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    } else if (options.format == "latex") {
        out << latexHandoutOf(text, options, run, message);
    } else if (options.format == "markdown") {
        out << markdownHandoutOf(text, options, run, message);
    } else {
        if (!run) out << message << '\n';
        if (run) printText(*run, options.explain, out);
    }
    if (!run) return kRejected;
    return goal::isOptimum(*run) ? kOptimum : kRunError;
}

}  // namespace orv::cli
