// The network kind: a graph or network under the line that names its problem, by the problem's
// method (for a spanning tree, the chosen one).
#include <algorithm>
#include <memory>

#include "exercises/data_numbers.h"
#include "exercises/kind_variants.h"
#include "kinds/kind_entries.h"
#include "network/network_model.h"
#include "network/network_run.h"

namespace orv::kinds {

Checked checkNetwork(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    std::string storage;
    network::NetworkParse parse = network::parseNetwork(asReadByEveryKind(text, storage));
    if (parse.model) {
        checked.model = std::move(*parse.model);
    } else {
        sink.showMessage(network::kFaultTitle, parse.fault->message, MessageIcon::Error);
        checked.fault = FaultPlace{parse.fault->line, parse.fault->column};
    }
    return checked;
}

// Only a spanning tree has a choice of method; every other problem has one method of its own. A
// text that does not read is left to the checker, whose message names its fault.
std::optional<std::string> networkOptionRefusal(const std::string& text, const std::vector<std::string>& given,
                                                const SolveChoices& chosen) {
    if (std::find(given.begin(), given.end(), "--method") == given.end()) return std::nullopt;
    const network::NetworkParse parse = network::parseNetwork(text);
    if (!parse.model || parse.model->problem == network::Problem::Tree) return std::nullopt;
    return "--method " + chosen.word("method") + " does not go with the problem " + network::problemWord(parse.model->problem) +
           " of line 1: only a spanning tree (tree) has a choice of method";
}

// The tree methods are for a spanning tree; a text that does not read yet (or names no other
// problem) keeps them open while it is being typed.
bool networkTakesTreeMethod(const std::string& text) {
    const network::NetworkParse parse = network::parseNetwork(text);
    return !parse.model || parse.model->problem == network::Problem::Tree;
}

// Every problem but a spanning tree has one method, which the menu's tree choice does not name.
std::string networkMethodTitle(const std::string& text) {
    const network::NetworkParse parse = network::parseNetwork(text);
    if (!parse.model) return {};
    switch (parse.model->problem) {
        case network::Problem::Shortest: return "最短路：Dijkstra标号法";
        case network::Problem::AllPairs: return "最短路：Floyd算法";
        case network::Problem::Tree: return {};
        case network::Problem::MaxFlow: return "最大流：标号法";
        case network::Problem::MinCost: return parse.model->flowValue ? "最小费用流：逐次最短路法" : "最小费用最大流：逐次最短路法";
    }
    return {};
}

Run solveNetwork(const std::string&, const Checked& checked, const SolveRequest& request) {
    if (checked.rejected()) return NetworkRunPtr();
    network::NetworkOptions options;
    const std::string& method = request.choices.word("method");
    if (method == "breakcycle") options.treeMethod = network::TreeMethod::BreakCycle;
    if (method == "prim") options.treeMethod = network::TreeMethod::Prim;
    return std::make_shared<const network::NetworkRun>(
        network::solveNetwork(std::any_cast<const network::NetworkModel&>(checked.model), options));
}

// A network's variants: its lengths drawn anew, its vertices, edges and problem kept.
const VariantMaker kNetworkVariants{
    .numbers = exercises::networkNumbers,
    .unlike =
        [](const Run& model, const Run& variant) {
            return exercises::unlikeNetwork(*model.get<network::NetworkRun>(), *variant.get<network::NetworkRun>());
        },
    .beyond =
        [](const Run& run, const exercises::NiceBounds& bounds) {
            return exercises::beyondNetwork(*run.get<network::NetworkRun>(), bounds);
        },
    .answer = [](const Run& run, const std::string&) { return exercises::networkAnswer(*run.get<network::NetworkRun>()); },
    .blanks = [](const Run& run) { return exercises::networkFrames(*run.get<network::NetworkRun>()); }};

}  // namespace orv::kinds
