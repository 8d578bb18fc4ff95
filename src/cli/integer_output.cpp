/*
 * Turns an integer run into text, JSON, or a LaTeX or Markdown handout. writeInteger picks the
 * format and derives the exit status. For an accepted model, JSON goes member by member through
 * one JsonStream and text goes straight to the output, while a handout is first gathered into
 * parts and then rendered by writeHandout. Each of these splits on the method: branch and bound
 * walks the nodes, and the other branch walks the relaxation, the cuts and the cutting tableaux.
 * The run is only read, so names and narrations are worked out during the writing.
 */
#include "cli/integer_output.h"

#include <filesystem>
#include <memory>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/exact_output.h"
#include "cli/handout_formats.h"
#include "cli/json_writing.h"
#include "cli/messages_json.h"
#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "explain/narration.h"
#include "integer/integer_explain.h"

namespace orv::cli {
namespace {

using namespace orv::integer;

constexpr int kOptimum = 0;
constexpr int kRejected = 1;
constexpr int kRunError = 3;

// A refusal is tested first and wins over whatever outcome the run holds. An outcome without a
// case of its own is reported as "limit", so a new enumerator would take that name until it gets a
// case.
std::string outcomeName(const IntegerRun& run) {
    if (!run.refusal.empty()) return "refused";
    switch (run.outcome) {
        case Outcome::Optimal:
        case Outcome::Multiple: return "optimal";
        case Outcome::Infeasible: return "infeasible";
        case Outcome::Unbounded: return "unbounded";
        default: return "limit";
    }
}

const char* kindName(VariableKind kind) {
    switch (kind) {
        case VariableKind::Continuous: return "continuous";
        case VariableKind::Integer: return "integer";
        case VariableKind::Binary: return "binary";
    }
    // Reached only by a value outside the three kinds; without a default label, compilers can warn
    // when an enumerator has no case.
    return "";
}

// Empty text stands for "no value" here: "" becomes null, while "7/2" stays a JSON string.
Json nullable(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

// The JSON's names of what stopped a run.
const char* stopName(IntegerStop stop) {
    switch (stop) {
        // None leaves the switch and yields the empty string; writeRunJson tests for None
        // beforehand, so that empty name is not written.
        case IntegerStop::None: break;
        case IntegerStop::NodeLimit: return "node_limit";
        case IntegerStop::CutLimit: return "cut_limit";
        case IntegerStop::TimeLimit: return "time_limit";
        case IntegerStop::Cancelled: return "cancelled";
        case IntegerStop::MemoryBound: return "memory_bound";
        case IntegerStop::Relaxation: return "relaxation";
    }
    return "";
}

// A record's tableaux, each with its cells, made one at a time as they are written.
void writeTableaux(JsonStream& json, const RunRecord& record) {
    json.beginArray();
    // One reader serves the whole loop and is handed the tableaux in their recorded order.
    TableauCellsReader read;
    for (const RunTableau& t : record.tableaux) {
        json.beginObject();
        // The object needs a name of its own: items() refers to the object it is called on, and a
        // temporary inside the range-for could be gone before the first member is read.
        const Json item = runTableauJson(record, t);
        for (const auto& [key, value] : item.items()) json.member(key, value);
        // The cells go to the stream directly and never become part of a Json tree, which keeps
        // memory low for large tableaux.
        json.key("cells").cells(*read(t));
        json.end();
    }
    json.end();
}

void writeNode(JsonStream& json, const IntegerRun& run, const BranchNode& node, bool explain) {
    json.beginObject();
    json.member("id", node.id);
    // A negative parent marks the root, which has no node above it.
    json.member("parent", node.parent < 0 ? Json(nullptr) : Json(node.parent));
    json.member("branch", nullable(node.branch));
    // The record's outcome counts only once the node was solved; an unsolved node gets null. The
    // qualified name selects the exact solver's function rather than the one above, which takes a
    // whole run.
    json.member("outcome", node.solved ? Json(exact::outcomeName(node.record.outcome)) : Json(nullptr));
    json.member("z_exact", nullable(node.z));
    json.member("values_exact", node.values);
    json.member("fate", fateName(node.fate));
    json.member("new_incumbent", node.newIncumbent);
    // branchVariable counts from 1, and 0 or less means the node did not branch: 3 reads names[2].
    json.member("branch_variable", node.branchVariable > 0 ? Json(run.model.names[static_cast<std::size_t>(node.branchVariable - 1)])
                                                           : Json(nullptr));
    json.member("children", node.children);
    // These members appear only when nodes start from their parent's tableau, so readers of the
    // JSON must treat them as optional.
    if (run.nodeStart == NodeStart::Parent) {
        json.member("solved", node.solved);
        if (!node.solved) json.member("parent_bound", node.parentBound);
        if (startsFromParent(run, node)) {
            // Only the first row and right-hand side of the record are shown as the added row.
            // Both emptiness tests are needed because front() on an empty vector is undefined.
            json.member("added_row", {{"row", node.record.matrix.empty() ? std::vector<std::string>() : node.record.matrix.front()},
                                      {"rhs", node.record.rhs.empty() ? std::string() : node.record.rhs.front()},
                                      {"words", node.record.changeWords}});
        }
    }
    // key() leaves the stream waiting for a value, and the array opened by writeTableaux becomes
    // that value; nothing may be written between the two calls.
    json.key("tableaux");
    writeTableaux(json, node.record);
    if (explain) {
        json.member("explain", nodeNarration(run, node));
        json.member("explain_tableaux", explain::narrate(node.record));
    }
    json.end();
}

void writeRunJson(JsonStream& json, const IntegerRun& run, const std::vector<RecordedMessage>& messages, bool explain) {
    json.beginObject();
    json.member("messages", messagesJson(messages));
    json.member("kind", "integer");
    json.member("method", methodName(run.method));
    json.member("relaxation_method", run.lpMethod == Method::BigM ? "bigm" : "twophase");
    if (run.method == IntegerMethod::BranchBound) json.member("best_bound", run.bestBound);
    json.member("outcome", outcomeName(run));
    // Both stop members are left out unless the run hit a limit with a known cause.
    if (run.outcome == Outcome::Limit && run.stop != IntegerStop::None) {
        json.member("stop", stopName(run.stop));
        json.member("stop_words", stopWords(run));
    }
    if (!run.refusal.empty()) json.member("refusal", run.refusal);
    // For other outcomes z_exact and values_exact are still written, as null and an empty list, so
    // both keys are present whatever the outcome.
    const bool optimum = run.outcome == Outcome::Optimal;
    json.member("z_exact", optimum ? Json(run.z) : Json(nullptr));
    json.member("values_exact", optimum ? run.values : std::vector<std::string>());
    Json variables = Json::array();
    // names and kinds run in parallel: kinds is indexed without a check and must be at least as
    // long as names.
    for (std::size_t p = 0; p < run.model.names.size(); ++p) {
        variables.push_back({{"name", run.model.names[p]}, {"kind", kindName(run.model.kinds[p])}});
    }
    json.member("variables", variables);
    json.member("summary", run.summary);

    if (run.method == IntegerMethod::BranchBound) {
        json.key("nodes").beginArray();
        for (const BranchNode& node : run.nodes) writeNode(json, run, node, explain);
        json.end();
    } else {
        Json cuts = Json::array();
        for (const GomoryCut& cut : run.cuts) {
            Json item;
            item["from_row"] = cut.fromRow;
            item["text"] = cut.text;
            item["in_variables"] = nullable(cut.userText);
            item["slack_column"] = cut.slackColumn;
            item["tableau"] = cut.tableau;
            if (explain) item["explain"] = cutNarration(run, cut);
            cuts.push_back(std::move(item));
        }
        json.member("cuts", cuts);
        json.key("relaxation_tableaux");
        writeTableaux(json, run.relaxation);
        json.key("tableaux");
        writeTableaux(json, run.cutting);
        Json ratios = Json::array();
        // The list is padded to one entry per cutting tableau, so that index t means the same
        // tableau in both lists. With 4 tableaux and 3 ratio rows, the fourth entry is [].
        for (std::size_t t = 0; t < run.cutting.tableaux.size(); ++t) {
            ratios.push_back(t < run.dualRatios.size() ? Json(run.dualRatios[t]) : Json::array());
        }
        json.member("dual_ratios", ratios);
        if (explain) json.member("explain_relaxation", explain::narrate(run.relaxation));
    }
    // Closing the outermost object also makes the stream write the final line feed.
    json.end();
}

// "对偶单纯形法的比值：X3 2/3，X4 2" under a tableau of the cutting phase that made a step.
std::string dualRatioLine(const IntegerRun& run, std::size_t t) {
    // A tableau past the end of the ratios, or one with an empty row of them, yields an empty
    // string, which writeText takes as "print no line".
    if (t >= run.dualRatios.size() || run.dualRatios[t].empty()) return {};
    std::string line = "对偶单纯形法的比值（检验数/出基行的负系数）：";
    bool first = true;
    for (std::size_t j = 0; j < run.dualRatios[t].size(); ++j) {
        // A dash marks a column without a ratio. Skipping it is why the separator depends on
        // `first` and not on j: for "—", "—", "2/3", "2" the first entry printed is at j = 2,
        // without a comma, and columnName gets 3 and then 4.
        if (run.dualRatios[t][j] == "—") continue;
        line += (first ? "" : "，") + columnName(run.cutting, static_cast<int>(j) + 1) + " " + run.dualRatios[t][j];
        first = false;
    }
    return line;
}

void writeText(const IntegerRun& run, bool explain, std::ostream& out) {
    out << crlfToLf(readableSummary(run));
    // A refused run has no steps to show, so its summary is the whole text.
    if (!run.refusal.empty()) return;
    if (run.method == IntegerMethod::BranchBound) {
        out << "\n分支定界树\n";
        for (const auto& line : treeLines(run)) out << line << '\n';
        for (const BranchNode& node : run.nodes) {
            out << "\n结点" << node.id << (node.parent < 0 ? "：松弛问题" : "：" + node.branch) << '\n';
            if (!node.rows.empty()) {
                out << "增加的约束：";
                for (std::size_t r = 0; r < node.rows.size(); ++r) out << (r ? "，" : "") << node.rows[r];
                out << '\n';
            }
            // This test comes before the one for `solved`, because such a node needs its added row
            // printed ahead of its tableaux. A node that fits neither case prints no tableaux,
            // only its result.
            if (startsFromParent(run, node)) {
                // Its standard form is its parent's with this row: the row, then the tableaux.
                out << "\n加入最优表的约束\n" << addedRowText(node.record) << '\n';
                writeRunTableaux(node.record, explain, out, {}, false);
            } else if (node.solved) {
                writeRunTableaux(node.record, explain, out);
            }
            out << "结点" << node.id << "的结果：" << fateWords(node) << '\n';
            if (explain) out << explanationText(nodeNarration(run, node));
        }
        return;
    }
    out << "\n松弛问题\n";
    writeRunTableaux(run.relaxation, explain, out);
    // Without cutting tableaux the relaxation is all there is to show, and the heading for the
    // cuts is left out.
    if (run.cutting.tableaux.empty()) return;
    out << "\n割平面法\n";
    for (std::size_t page = 0; page < run.cutting.tableaux.size(); ++page) {
        for (std::size_t k = 0; k < run.cuts.size(); ++k) {
            const GomoryCut& cut = run.cuts[k];
            // Cuts are printed just before the tableau whose index they carry, so a cut's
            // explanation precedes the table holding its row. Several cuts with the same index
            // come out together, in list order.
            if (static_cast<std::size_t>(cut.tableau) != page) continue;
            out << "\n割平面" << k + 1 << "：" << cut.text;
            if (!cut.userText.empty()) out << "（即 " << cut.userText << "）";
            out << '\n' << explanationText(cutNarration(run, cut));
        }
        out << "\n割平面法的表：" << page << '\n' << recordTableauText(run.cutting, page);
        if (const std::string ratios = dualRatioLine(run, page); !ratios.empty()) out << ratios << '\n';
    }
}

Handout handoutOf(const IntegerRun& run, const std::vector<RecordedMessage>& messages, const IntegerCliOptions& options,
                  const std::string& text, bool accepted) {
    Handout handout;
    handout.heading = methodWords(run.method) + "解题步骤";
    // A path of "-" has no file name, so the title stays unset; otherwise the folders are dropped,
    // and "models/a.txt" gives "a.txt".
    if (options.path != "-") handout.title = std::filesystem::path(options.path).filename().string();
    handout.model = text;
    for (const auto& m : messages) handout.messages.push_back(m.title + "：" + m.text);
    handout.accepted = accepted;
    handout.record.summary = readableSummary(run);
    // A rejected or refused model still gets a handout with its heading, text, messages and
    // summary, but without any parts.
    if (!accepted || !run.refusal.empty()) return handout;
    if (run.method == IntegerMethod::BranchBound) {
        // The tree is lines only, so its part carries no run.
        handout.parts.push_back({"分支定界树", treeLines(run), nullptr});
        for (const BranchNode& node : run.nodes) {
            HandoutPart part;
            part.heading = "结点" + integerText(node.id) + (node.parent < 0 ? "：松弛问题" : "：" + node.branch);
            // The narration goes into the handout whatever options.explain says; only the text and
            // JSON outputs consult that option.
            part.lines.push_back(nodeNarration(run, node));
            if (startsFromParent(run, node)) {
                part.lines.push_back("加入最优表的约束：" + addedRowText(node.record));
                part.lines.insert(part.lines.end(), node.record.changeWords.begin(), node.record.changeWords.end());
                part.standardForm = false;
            }
            // The record is copied, so the part owns its data and does not depend on the run's
            // lifetime. An unsolved node leaves the pointer unset.
            if (node.solved) part.run = std::make_shared<const RunRecord>(node.record);
            handout.parts.push_back(std::move(part));
        }
        return handout;
    }
    HandoutPart relaxation;
    relaxation.heading = "松弛问题";
    relaxation.run = std::make_shared<const RunRecord>(run.relaxation);
    handout.parts.push_back(std::move(relaxation));
    // The cutting phase's first tableau is the relaxation's last one: each cut's part opens with
    // the tableau that has the cut's row and goes on to the next cut.
    const auto cutting = std::make_shared<const RunRecord>(run.cutting);
    for (std::size_t k = 0; k < run.cuts.size(); ++k) {
        HandoutPart part;
        part.heading = "割平面" + integerText(static_cast<long long>(k) + 1) + "：" + run.cuts[k].text;
        part.lines.push_back(cutNarration(run, run.cuts[k]));
        // Every cut's part shares the single copy made above; from and to select its stretch of
        // tableaux.
        part.run = cutting;
        part.standardForm = false;
        part.from = static_cast<std::size_t>(run.cuts[k].tableau);
        // Both ends are inclusive. With cuts at tableaux 0 and 3 and 5 tableaux in all, the first
        // part covers 0 to 2 and the last runs from 3 to 4. This relies on cut indices rising
        // through the list.
        part.to = k + 1 < run.cuts.size() ? static_cast<std::size_t>(run.cuts[k + 1].tableau) - 1 : cutting->tableaux.size() - 1;
        handout.parts.push_back(std::move(part));
    }
    return handout;
}

}  // namespace

int writeInteger(const IntegerCliOptions& options, const std::string& text, const IntegerRun& run, bool accepted,
                 const std::vector<RecordedMessage>& messages, std::ostream& out) {
    if (options.format == "json") {
        Json json;
        if (accepted) {
            JsonStream stream(out);
            writeRunJson(stream, run, messages, options.explain);
        } else {
            json["messages"] = Json::array();
            for (const auto& m : messages) {
                json["messages"].push_back({{"title", m.title}, {"text", m.text}, {"icon", m.icon == MessageIcon::Error ? "error" : "none"}});
            }
            json["kind"] = "integer";
            json["method"] = methodName(run.method);
            json["outcome"] = nullptr;
            json["z_exact"] = nullptr;
            json["values_exact"] = Json::array();
            // The replace handler matters because message text may hold invalid UTF-8, on which a
            // default dump throws.
            out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        }
    } else if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = handoutOf(run, messages, options, text, accepted);
        writeHandout(handout, options.format, out);
    } else {
        for (const auto& m : messages) out << m.title << "：" << m.text << '\n';
        if (accepted) writeText(run, options.explain, out);
    }
    // Rejection is decided first, so the outcome of a run that never took place cannot affect the
    // exit status.
    if (!accepted) return kRejected;
    return run.outcome == Outcome::Optimal ? kOptimum : kRunError;
}

}  // namespace orv::cli
