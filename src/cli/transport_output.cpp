/*
 * Renders a transportation run, or the message of a rejected table, as plain text, JSON or a
 * handout. writeTransport turns a missing run into a fault, picks the writer and derives the exit
 * status from the outcome. A step's cells are made once in transportStepCells; framedStep puts
 * headings, supplies and demands around them for both the text and the handout. The JSON reads the
 * steps' fields instead. JSON steps and handout sections are passed on as functions of an index,
 * so a long run need not be held as finished output.
 */
#include "cli/transport_output.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exact_output.h"
#include "cli/handout_formats.h"
#include "cli/json_writing.h"
#include "cli/terminal_width.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "transport/transport_model.h"
#include "transport/transport_text.h"

namespace orv::cli {
namespace {

using namespace orv::transport;

// Converts an int row or column to a subscript; it must not be negative, as it would wrap to a
// huge index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A dummy destination is always the last column, and a dummy source the last row, so the position
// and the run's flag are enough to recognise it.
std::string destinationHeading(const TransportRun& run, int col) {
    return destinationName(col) + (run.dummyCol && col == run.cols - 1 ? "(虚设)" : "");
}

std::string sourceHeading(const TransportRun& run, int row) {
    return sourceName(row) + (run.dummyRow && row == run.rows - 1 ? "(虚设)" : "");
}

// The whole table of a step with its headings: the first row names the destinations, the first
// column the sources; supplies and potentials u on the right, demands and potentials v below.
std::vector<std::vector<std::string>> framedStep(const TransportRun& run, std::size_t index) {
    const TransportStep& step = run.steps[index];
    const auto cells = transportStepCells(run, index);
    // The u column and the v row appear together, and only for steps that have potentials. With 3
    // destinations the heading has 5 cells, or 6 with u, while the demand row has 4: the rows are
    // of unequal length.
    const bool potentials = !step.u.empty();
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> heading{""};
    for (int j = 0; j < run.cols; ++j) heading.push_back(destinationHeading(run, j));
    heading.push_back("产量");
    if (potentials) heading.push_back("u");
    grid.push_back(heading);
    for (int i = 0; i < run.rows; ++i) {
        std::vector<std::string> row{sourceHeading(run, i)};
        row.insert(row.end(), cells[at(i)].begin(), cells[at(i)].end());
        row.push_back(amountText(run.supply[at(i)]));
        if (potentials) row.push_back(mText(step.u[at(i)]));
        grid.push_back(row);
    }
    std::vector<std::string> demand{"销量"};
    for (int j = 0; j < run.cols; ++j) demand.push_back(amountText(run.demand[at(j)]));
    grid.push_back(demand);
    if (potentials) {
        std::vector<std::string> v{"v"};
        for (int j = 0; j < run.cols; ++j) v.push_back(mText(step.v[at(j)]));
        grid.push_back(v);
    }
    return grid;
}

// The same frame as framedStep but with the unit costs, and without potentials, which belong to a
// step and not to the problem.
std::vector<std::vector<std::string>> costGrid(const TransportRun& run) {
    std::vector<std::vector<std::string>> grid;
    std::vector<std::string> heading{""};
    for (int j = 0; j < run.cols; ++j) heading.push_back(destinationHeading(run, j));
    heading.push_back("产量");
    grid.push_back(heading);
    for (int i = 0; i < run.rows; ++i) {
        std::vector<std::string> row{sourceHeading(run, i)};
        for (int j = 0; j < run.cols; ++j) row.push_back(costText(run, i, j));
        row.push_back(amountText(run.supply[at(i)]));
        grid.push_back(row);
    }
    std::vector<std::string> demand{"销量"};
    for (int j = 0; j < run.cols; ++j) demand.push_back(amountText(run.demand[at(j)]));
    grid.push_back(demand);
    return grid;
}

Json stepJson(const TransportRun& run, std::size_t index) {
    // Indexed by the numeric value of the step's kind, so the names must stay in the order of
    // TransportStep::Kind.
    static const char* const kinds[] = {"start", "check", "loop", "done"};
    const TransportStep& step = run.steps[index];
    Json json;
    json["kind"] = kinds[static_cast<int>(step.kind)];
    Json plan = Json::array();
    for (const auto& row : step.plan) {
        Json cells = Json::array();
        // An empty string means the cell has no allocation. An allocated cell with amount 0, as a
        // degenerate plan has, still gets its amount's text, so the two can be told apart.
        for (const auto& amount : row) cells.push_back(amount ? amountText(*amount) : std::string());
        plan.push_back(cells);
    }
    json["plan"] = plan;
    Json u = Json::array();
    Json v = Json::array();
    for (const auto& x : step.u) u.push_back(mText(x));
    for (const auto& x : step.v) v.push_back(mText(x));
    json["u"] = u;
    json["v"] = v;
    Json checks = Json::array();
    for (const auto& row : step.checks) {
        Json cells = Json::array();
        // Cells without a check number give an empty string, which keeps every row at full length
        // and the columns in place.
        for (const auto& sigma : row) cells.push_back(sigma ? mText(*sigma) : std::string());
        checks.push_back(cells);
    }
    json["checks"] = checks;
    Json loop = Json::array();
    // Rows and columns count from 0 inside the run and from 1 in the output: the cell {0, 2} is
    // written as [1, 3].
    for (const Cell& c : step.loop) loop.push_back(Json::array({c.row + 1, c.col + 1}));
    json["loop"] = loop;
    json["theta"] = step.kind == TransportStep::Kind::Loop ? Json(amountText(step.theta)) : Json(nullptr);
    return json;
}

// A run with several optimal plans counts as solved too. This decides whether a total and
// shipments are given, and also the exit status.
bool optimum(const TransportRun& run) { return run.outcome == Outcome::Optimal || run.outcome == Outcome::Multiple; }

Json shipmentsJson(const TransportRun& run, const Plan& plan) {
    Json shipments = Json::array();
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            const auto& amount = plan[at(i)][at(j)];
            // Leaves out zero allocations and everything to or from a dummy, as nothing is really
            // shipped there. The amounts listed can therefore add up to less than the table's
            // total supply.
            if (amount && sgn(*amount) > 0 && !run.isDummy({i, j})) shipments.push_back(Json::array({i + 1, j + 1, amountText(*amount)}));
        }
    }
    return shipments;
}

// The steps and their narrations are made and written one at a time.
void writeJson(const TransportRun* run, const std::optional<TransportFault>& fault, bool explain, std::ostream& out) {
    Json json;
    json["kind"] = "transport";
    Json messages = Json::array();
    if (fault) {
        messages.push_back({{"title", kFaultTitle}, {"text", fault->message}, {"icon", "error"},
                            {"line", fault->line}, {"column", fault->column}});
    }
    json["messages"] = messages;
    json["outcome"] = run ? Json(exact::outcomeName(run->outcome)) : Json(nullptr);
    json["z_exact"] = run && optimum(*run) ? Json(amountText(run->total)) : Json(nullptr);
    // The last step holds the final plan, so a run with an optimum must have at least one step.
    // Without an optimum the list is empty and z_exact is null.
    json["shipments"] = run && optimum(*run) ? shipmentsJson(*run, run->steps.back().plan) : Json::array();
    if (run && run->otherPlan) json["other_optimum"] = shipmentsJson(*run, *run->otherPlan);
    // Null holds the key's place in the object; the values come from the functions given to
    // writeObject below.
    json["steps"] = nullptr;
    if (run && explain) json["explain"] = nullptr;
    // With no run the count is 0, which leaves no index for the functions below, both of which
    // dereference the run.
    const std::size_t steps = run ? run->steps.size() : 0;
    writeObject(out, json,
                {{"steps", steps, [run](std::size_t s) { return stepJson(*run, s); }},
                 {"explain", steps, [run](std::size_t s) { return Json(narrateTransportStep(*run, s)); }}});
}

void writeText(const TransportRun& run, bool explain, std::ostream& out) {
    std::string summary = transportSummary(run);
    // The summary may come with CRLF line ends; dropping the CRs leaves plain LF like the rest of
    // the output.
    summary.erase(std::remove(summary.begin(), summary.end(), '\r'), summary.end());
    out << summary << "\n运价表\n" << alignedColumns(costGrid(run), true, false);
    // The stream is tested at each step, so that a failed write ends the loop instead of having
    // the rest of a long run formatted for nothing.
    for (std::size_t s = 0; s < run.steps.size() && out; ++s) {
        out << '\n' << stepTitle(run, s) << '\n' << transportStepText(run, s);
        if (explain) out << explanationText(narrateTransportStep(run, s));
    }
}

const char* const kHeading = "运输问题（表上作业法）解题步骤";

// The transportation handout sets θ and σ in mathematics and the minus signs of its tables; its
// title, headings and model as they are escaped.
constexpr LatexText kProseText{.symbols = true};
constexpr LatexText kValueText{.symbols = true, .minusSigns = true};

// A table with the headings' row and column ruled off, and a rule under it.
HandoutTable handoutTable(const std::vector<std::vector<std::string>>& grid) { return ruledTable(grid, kValueText); }

// Lines become a Markdown list unless the caller asks otherwise; the narration of a step uses line
// breaks, so that it reads as running text.
HandoutLines proseLines(std::vector<std::string> lines, HandoutLines::Markdown markdown = HandoutLines::Markdown::List) {
    return HandoutLines{.lines = std::move(lines), .text = kProseText, .markdown = markdown, .blockWhenEmpty = true};
}

// The handout's sections in order, each made when it is written: the model, the message of a
// rejected table, the cost table, every step with its words, the result.
void writeHandoutOf(const TransportCliOptions& options, const std::string& text, const TransportRun* run,
                    const std::optional<TransportFault>& fault, std::ostream& out) {
    Handout head;
    head.heading = kHeading;
    head.title = options.title;
    head.headingText = {};
    const std::size_t steps = run ? run->steps.size() : 0;
    // Fills the section at a position and returns false past the last. With a run of 3 steps, 0 is
    // the model, 1 the cost table, 2 to 4 the steps, 5 the result, and 6 ends the handout. The
    // parameter `at` hides the index helper here.
    const auto sectionAt = [&](std::size_t at, HandoutSection& section) {
        if (at == 0) {
            section.heading = "模型";
            section.blocks.emplace_back(HandoutLines{.lines = handoutLinesOf(text), .typewriter = true,
                                                     .markdown = HandoutLines::Markdown::Code, .blockWhenEmpty = true,
                                                     .codeInfo = "text"});
            return true;
        }
        if (fault && at == 1) {
            section.heading = "消息";
            section.blocks.emplace_back(proseLines({std::string(kFaultTitle) + "：" + fault->message}));
            return true;
        }
        // A rejected table ends here, after the model and its message.
        if (!run) return false;
        // Drops the sections already handled, so that 0 is now the cost table and 1 the first
        // step, whether or not a message came before.
        at -= fault ? 2 : 1;
        if (at == 0) {
            section.heading = "运价表";
            section.blocks.emplace_back(handoutTable(costGrid(*run)));
        } else if (at <= steps) {
            const std::size_t s = at - 1;
            section.heading = stepTitle(*run, s);
            section.level = 3;
            section.blocks.emplace_back(handoutTable(framedStep(*run, s)));
            section.blocks.emplace_back(proseLines(handoutLinesOf(narrateTransportStep(*run, s)), HandoutLines::Markdown::LineBreaks));
        } else if (at == steps + 1) {
            section.heading = "结果";
            section.blocks.emplace_back(proseLines(handoutLinesOf(transportSummary(*run))));
        } else {
            return false;
        }
        return true;
    };
    writeHandout(head, options.format == "latex", sectionAt, out);
}

}  // namespace

// Gives only the inner cells, without headings. A check step shows allocations in brackets and
// check numbers bare, such as [20] beside a plain 3; other steps show allocations alone and leave
// the remaining cells empty.
std::vector<std::vector<std::string>> transportStepCells(const TransportRun& run, std::size_t index) {
    const TransportStep& step = run.steps[index];
    std::vector<std::vector<std::string>> cells(at(run.rows), std::vector<std::string>(at(run.cols)));
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            const auto& amount = step.plan[at(i)][at(j)];
            const auto& sigma = step.checks.empty() ? std::optional<MValue>() : step.checks[at(i)][at(j)];
            std::string& cell = cells[at(i)][at(j)];
            if (step.kind == TransportStep::Kind::Check) {
                // The check number is dereferenced without a test: in a check step every cell
                // without an allocation must have one.
                cell = amount ? "[" + amountText(*amount) + "]" : mText(*sigma);
            } else if (amount) {
                cell = amountText(*amount);
            }
        }
    }
    for (std::size_t k = 0; k < step.loop.size(); ++k) {
        const Cell& c = step.loop[k];
        std::string& cell = cells[at(c.row)][at(c.col)];
        // The loop starts at the entering cell, which has no amount yet and so shows θ. The other
        // corners keep their amount, and each corner gets the sign that its position in the loop
        // determines.
        cell = (k == 0 ? std::string("θ") : cell) + cornerSign(k);
    }
    return cells;
}

std::string transportStepText(const TransportRun& run, std::size_t step) { return alignedColumns(framedStep(run, step), true, false); }

// Without a run there must be at least one message, since the first is read unconditionally.
int writeTransport(const TransportCliOptions& options, const std::string& text, const TransportRun* solved,
                   const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& place, std::ostream& out) {
    const TransportRun* run = solved;
    std::optional<TransportFault> fault;
    // The fault's id only fills the field: the writers here read just the line, the column and the
    // message.
    if (!solved) fault = TransportFault{FaultId::Empty, place.line, place.column, messages.front().text};
    if (options.format == "json") {
        writeJson(run, fault, options.explain, out);
    } else if (options.format == "latex" || options.format == "markdown") {
        writeHandoutOf(options, text, run, fault, out);
    } else if (run) {
        writeText(*run, options.explain, out);
    } else {
        out << kFaultTitle << "：" << fault->message << '\n';
    }
    // There are three results: a rejected table, an optimum, and a run that ended without one,
    // which has its own status although its steps were written as usual.
    if (!run) return kRejected;
    return optimum(*run) ? kOptimum : kRunError;
}

}  // namespace orv::cli
