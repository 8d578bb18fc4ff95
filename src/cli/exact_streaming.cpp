#include "cli/exact_streaming.h"

#include <optional>

#include "cli/dual_output.h"
#include "cli/exact_output.h"
#include "cli/graph_output.h"
#include "cli/handout_formats.h"
#include "cli/json_writing.h"
#include "cli/messages_json.h"
#include "cli/parallel_tableaux.h"
#include "cli/two_decimal_output.h"
#include "common/numbers.h"
#include "common/text.h"
#include "explain/narration.h"
#include "simplex/run_record.h"

namespace orv::cli {
namespace {

// The last member of a JSON object whose writing the time limit stopped.
constexpr const char* kStoppedMember = "  \"stopped\": \"time_limit\"\n";

// An exact run's JSON object, member by member as a two-space dump of the whole object would
// write it, but with the tables written from the record's cells: a large run holds millions of
// them, and a JSON tree of them would cost more than the run itself.
// False when `deadline` passed before the tables were all written: the object then ends with
// the tables written so far and "stopped".
bool writeObject(const Json& json, const RunRecord& record, bool rejected, std::ostream& out, const Deadline& deadline) {
    out << "{\n";
    std::size_t left = json.size();
    for (const auto& [key, value] : json.items()) {
        const bool last = --left == 0;
        if (key == "tableaux" && value.is_null()) {
            // Each element as the dump of the whole list would indent it, two levels down.
            out << "  \"tableaux\": [";
            const auto element = [&record](std::size_t n, unsigned) {
                std::string text = n == 0 ? "\n    " : ",\n    ";
                for (const char c : dumped(runTableauJson(record, record.tableaux[n]))) {
                    text += c;
                    if (c == '\n') text += "    ";
                }
                return text;
            };
            writeInOrder(record.tableaux.size(), element, [&out](const std::string& text) { out << text; }, {});
            out << (record.tableaux.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
            continue;
        }
        if (key != "tables") {
            writeMember(out, key.c_str(), value, last);
            continue;
        }
        out << "  \"tables\": [";
        if (!rejected) {
            // An empty first element stands before the tableaux, as in the two-decimal run's list.
            if (!record.tableaux.empty()) out << "\n    []";
            const auto cellsJson = [](std::size_t, const PackedCells& cells) {
                std::string text = ",\n    [";
                appendCellsJson(text, cells);
                return text;
            };
            if (!writeTableauTexts(record, cellsJson, [&out](const std::string& text) { out << text; },
                                   [&deadline] { return passed(deadline); })) {
                // What was written stays a document a tool can read: the list closed, the stop said.
                out << "\n  ],\n" << kStoppedMember << "}\n";
                return false;
            }
            out << "\n  ";
        }
        out << (last ? "]\n" : "],\n");
    }
    out << "}\n";
    return true;
}

}  // namespace

int outputTimeUp(std::ostream& err) {
    err << "orvessa-cli: --time-limit: the limit was reached while the result was being written\n";
    return kRunError;
}

int writeExact(const Options& options, const std::string& text, const kinds::ExactRunPtr& run, bool rejected,
               const std::vector<RecordedMessage>& messages, const Deadline& deadline, const GraphWriter& writer,
               std::ostream& out, std::ostream& err) {
    const RunRecord& record = *run;
    // A re-optimisation goes on as the run went, by its method and rule, within the same time.
    exact::ExactOptions exactOptions;
    exactOptions.method = record.method;
    exactOptions.bland = options.bland;
    exactOptions.deadline = deadline;
    exactOptions.keptTextBytes = kKeptTextBytes;
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    const std::optional<dual::WhatIfResult> whatIf =
        options.whatIf && !rejected ? std::optional(dual::whatIf(text, *options.whatIf, exactOptions)) : std::nullopt;

    if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = linearHandoutOf(record, !rejected, messages, options.path, text);
        writeHandout(handout, options.format, out);
    } else if (options.format == "json") {
        nlohmann::ordered_json json;
        json["messages"] = messagesJson(messages);
        json["checked"] = record.checked;
        json["standard"] = nullptr;
        json["counts"] = {{"Num_x_Old", record.userVariables},
                          {"Num_x_new", record.columns},
                          {"Num_FangCheng", record.constraintLines},
                          {"Num_x_ZiYou", record.signLines}};
        json["loop_times"] = integerText(record.pivots);
        nlohmann::ordered_json pivots = nlohmann::ordered_json::array();
        if (!rejected) {
            if (record.pivots > 0) pivots.push_back("");
            for (const auto& t : record.tableaux) {
                if (!t.pivot.empty()) pivots.push_back(t.pivot);
            }
        }
        json["tables"] = nullptr;  // written straight from the record: an exact run's largest part
        json["pivots"] = pivots;
        json["values"] = terminated(record.values, ",");
        json["z"] = optimum ? record.z : std::string();
        json["error"] = record.error;
        json["slack_start"] = !rejected;
        json["summary"] = rejected ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(record.summary);
        if (!rejected) addExactJson(record, json);
        if (!rejected && options.explain) json["explain"] = explain::narrate(record);
        if (const auto graphData = graphJson(options, text, record)) json["graph"] = *graphData;
        if (whatIf) json["what_if"] = whatIfJson(*whatIf);
        if (!writeObject(json, record, rejected, out, deadline)) return outputTimeUp(err);
    } else {
        for (const auto& m : messages) out << m.title << "：" << m.text << '\n';
        if (!rejected) {
            out << crlfToLf(record.summary);
            if (!writeRunTableaux(record, options.explain, out, [&] { return passed(deadline); })) {
                return outputTimeUp(err);
            }
            if (options.explain && !record.rowSensitivity.empty()) out << '\n' << sensitivityText(record);
            if (whatIf) out << whatIfText(*whatIf, options.explain);
        }
    }
    if (rejected) return kRejected;
    if (whatIf) return whatIfStatus(*whatIf);
    if (const auto status = writeGraph(options, writer, text, run, err)) return *status;
    return optimum ? kOptimum : kRunError;
}

}  // namespace orv::cli
