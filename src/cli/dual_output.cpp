/*
 * Prints the dual of a linear model, and renders the result of a changed parameter as JSON or
 * text. The dual is built and written in one call, while the functions for a change take a result
 * computed elsewhere and return the output for the caller to place. Both halves carry a `problem`
 * text for a model that stands but gives no result, and it leads to kRunError, apart from a model
 * that was rejected.
 */
#include "cli/dual_output.h"

#include "cli/cli.h"
#include "cli/messages_json.h"
#include "cli/exact_output.h"
#include "common/message_sink.h"
#include "common/text.h"
#include "dual/dual_model.h"
#include "explain/narration.h"

namespace orv::cli {
namespace {

// Several optima count as an optimum too: z is then still a single value worth reporting.
bool atOptimum(Outcome outcome) { return outcome == Outcome::Optimal || outcome == Outcome::Multiple; }

std::string withLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped, so "a\r\nb\rc" becomes "a\nb\rc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

}  // namespace

int printDualModel(const std::string& modelText, bool json, std::ostream& out) {
    RecordingMessageSink sink;
    const dual::DualText dual = dual::dualText(modelText, sink);
    // Rejection is asked first. An empty text from an accepted model means that no dual could be
    // given, and `problem` is then printed in its place.
    const int status = dual.rejected ? kRejected : (dual.text.empty() ? kRunError : kOptimum);
    if (json) {
        nlohmann::ordered_json object;
        object["messages"] = messagesJson(placedLinearMessages(sink.messages, modelText));
        // Null rather than an empty string, so that a reader can tell a missing dual from a text.
        object["dual"] = dual.text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(dual.text);
        object["problem"] = dual.problem;
        out << object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        return status;
    }
    for (const auto& m : sink.messages) out << m.title << "：" << m.text << '\n';
    if (!dual.text.empty()) out << withLf(dual.text);
    else if (!dual.rejected) out << dual.problem << '\n';
    return status;
}

nlohmann::ordered_json whatIfJson(const dual::WhatIfResult& result) {
    using nlohmann::ordered_json;
    const RunRecord& r = result.record;
    ordered_json json;
    json["change"] = result.change.text;
    json["basis_kept"] = result.basisKept;
    // With a problem the record is not read. The outcome, z, values and tableaux keep their keys
    // with null or empty values, but `columns` and `update` are left out.
    if (!result.problem.empty()) {
        json["outcome"] = "error";
        json["z_exact"] = nullptr;
        json["values_exact"] = ordered_json::array();
        json["tableaux"] = ordered_json::array();
        json["problem"] = result.problem;
        return json;
    }
    json["outcome"] = exact::outcomeName(r.outcome);
    json["method"] = r.method == Method::Dual ? "dual" : "primal";
    // z is given just at an optimum; a run that ended otherwise has null here, though its tableaux
    // still follow.
    json["z_exact"] = atOptimum(r.outcome) ? ordered_json(r.z) : ordered_json(nullptr);
    json["values_exact"] = r.values;
    if (!r.otherOptimum.empty()) json["other_optimum"] = r.otherOptimum;
    ordered_json columns = ordered_json::array();
    // Variables are numbered from 1, so the last index is included.
    for (int j = 1; j <= r.columns; ++j) columns.push_back(columnName(r, j));
    json["columns"] = columns;
    json["update"] = r.changeWords;
    ordered_json tableaux = ordered_json::array();
    for (const auto& t : r.tableaux) {
        tableaux.push_back({{"rows", t.rows},
                            {"columns", t.columns},
                            {"costs", t.costs},
                            {"cells", tableauCells(t).rows()},
                            {"pivot", t.pivot},
                            {"theta", t.theta},
                            {"dual_row", t.dualRow},
                            {"dual_theta", t.dualTheta},
                            {"entering", t.entering},
                            {"leaving", t.leaving},
                            {"objective", t.objective}});
    }
    json["tableaux"] = tableaux;
    return json;
}

std::string whatIfText(const dual::WhatIfResult& result, bool explain) {
    std::string out = "\n参数变化：" + validUtf8(result.change.text) + '\n';
    if (!result.problem.empty()) return out + result.problem + '\n';
    const RunRecord& r = result.record;
    // Without explanations the sentences on the change stand alone before the tableaux; with them,
    // the narration below takes their place.
    if (!explain) {
        for (const auto& sentence : r.changeWords) out += sentence + '\n';
    }
    const auto narration = explain ? explain::narrate(r) : std::vector<std::string>();
    for (std::size_t page = 0; page < r.tableaux.size(); ++page) {
        out += "\n再优化单纯形表：" + std::to_string(page) + '\n' + recordTableauText(r, page);
        // The narration is empty when no explanation was asked for, and this test then skips it
        // for each tableau.
        if (page < narration.size()) out += explanationText(narration[page]);
    }
    out += '\n';
    out += result.basisKept ? "最优基不变。\n" : "";
    out += withLf(r.summary);
    return out;
}

int whatIfStatus(const dual::WhatIfResult& result) {
    // A problem outweighs the outcome, since the record is not meant to be read beside one.
    return result.problem.empty() && atOptimum(result.record.outcome) ? kOptimum : kRunError;
}

}  // namespace orv::cli
