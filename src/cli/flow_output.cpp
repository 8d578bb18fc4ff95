/*
 * Adds the result of a maximum-flow or minimum-cost-flow run to a JSON object its caller has
 * begun. flowJson calls one writer for each result the run holds, and both build on the same
 * helpers for vertex names, arcs, flows and paths. Exact numbers are written as text, and null
 * marks a value that does not exist. Each round of the method becomes one element of "steps", in
 * the order of the run.
 */
#include "cli/flow_output.h"

#include <algorithm>

#include "network/flow_text.h"
#include "network/network_text.h"

namespace orv::cli {
namespace {

using namespace orv::network;
using Json = nlohmann::ordered_json;

// The index must not be negative, as the cast would turn it into a huge one; label.from is
// therefore tested before use.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

Json namesJson(const NetworkModel& model, const std::vector<int>& vertices) {
    Json names = Json::array();
    for (const int v : vertices) names.push_back(vertexName(model, v));
    return names;
}

// Flows are matched to edges by position, so `flow` needs an entry for every edge of the model.
Json flowsJson(const NetworkModel& model, const std::vector<Rational>& flow) {
    Json flows = Json::array();
    for (std::size_t e = 0; e < model.edges.size(); ++e) {
        flows.push_back(Json::array({vertexName(model, model.edges[e].from), vertexName(model, model.edges[e].to), numberText(flow[e])}));
    }
    return flows;
}

Json arcJson(const NetworkModel& model, int arc) {
    const Edge& e = model.edges[at(arc)];
    return Json::array({vertexName(model, e.from), vertexName(model, e.to)});
}

// The path's arcs as written, each with "+" forwards or "-" backwards.
Json pathArcsJson(const NetworkModel& model, const FlowPath& path) {
    Json arcs = Json::array();
    for (std::size_t k = 0; k < path.arcs.size(); ++k) {
        // The ends keep the arc's own direction even when the path runs against it: going from 3
        // to 2 over the arc 2 to 3 gives ["2", "3", "-"].
        Json arc = arcJson(model, path.arcs[k]);
        arc.push_back(path.forward[k] ? "+" : "-");
        arcs.push_back(arc);
    }
    return arcs;
}

Json optionalNumber(const std::optional<Rational>& value) { return value ? Json(numberText(*value)) : Json(nullptr); }

void maxFlowJson(const NetworkRun& run, Json& json) {
    const NetworkModel& model = run.model;
    const MaxFlowResult& result = *run.maxFlow;
    json["source"] = vertexName(model, model.source);
    json["target"] = vertexName(model, model.target);
    json["value_exact"] = numberText(result.value);
    json["initial_value_exact"] = numberText(result.initialValue);
    json["flows"] = flowsJson(model, result.flow);
    Json arcs = Json::array();
    for (const int e : result.cutArcs) arcs.push_back(arcJson(model, e));
    json["cut"] = {{"source_side", namesJson(model, result.sourceSide)}, {"arcs", arcs}, {"capacity_exact", numberText(result.cutCapacity)}};
    Json steps = Json::array();
    for (const LabellingRound& round : result.rounds) {
        Json labels = Json::object();
        for (const int v : round.labelled) {
            // Each vertex listed in `labelled` must have its label set, since the optional is
            // dereferenced unchecked.
            const FlowLabel& label = *round.labels[at(v)];
            // A negative `from` means no vertex comes before this one, and "0" is written;
            // otherwise a sign and a name, such as "+v1".
            const std::string from = label.from < 0 ? std::string("0") : (label.forward ? "+" : "-") + vertexName(model, label.from);
            labels[vertexName(model, v)] = Json::array({from, optionalNumber(label.delta)});
        }
        // A round without a path still shows its labels and checked vertices, with theta null.
        steps.push_back({{"labels", labels},
                         {"checked", namesJson(model, round.checked)},
                         {"path", namesJson(model, round.path.vertices)},
                         {"arcs", pathArcsJson(model, round.path)},
                         {"theta", round.path.empty() ? Json(nullptr) : Json(numberText(round.path.theta))}});
    }
    json["steps"] = steps;
}

void minCostJson(const NetworkRun& run, Json& json) {
    const NetworkModel& model = run.model;
    const MinCostResult& result = *run.minCost;
    json["source"] = vertexName(model, model.source);
    json["target"] = vertexName(model, model.target);
    json["requested_value_exact"] = optionalNumber(model.flowValue);
    json["value_exact"] = numberText(result.value);
    json["cost_exact"] = numberText(result.cost);
    json["flows"] = flowsJson(model, result.flow);
    Json steps = Json::array();
    for (const CheapestRound& round : result.rounds) {
        Json distances = Json::object();
        // Takes the last row of the round's distances, so there must be one; a vertex without a
        // distance gets null.
        for (int v = 0; v < model.vertexCount(); ++v) distances[vertexName(model, v)] = optionalNumber(round.distances.back()[at(v)]);
        // Decides between number and null for theta and the path's cost; the value and cost so far
        // are written either way.
        const bool found = !round.path.empty();
        steps.push_back({{"path", namesJson(model, round.path.vertices)},
                         {"arcs", pathArcsJson(model, round.path)},
                         {"theta", found ? Json(numberText(round.path.theta)) : Json(nullptr)},
                         {"path_cost", found ? Json(numberText(round.pathCost)) : Json(nullptr)},
                         {"value_exact", numberText(round.value)},
                         {"cost_exact", numberText(round.cost)},
                         {"distances", distances}});
    }
    json["steps"] = steps;
}

}  // namespace

// The optionals are tested here because both writers dereference theirs unchecked. They share keys
// such as "source" and "steps", so if a run held both results, the minimum-cost ones would replace
// the others.
void flowJson(const NetworkRun& run, Json& json) {
    if (run.maxFlow) maxFlowJson(run, json);
    if (run.minCost) minCostJson(run, json);
}

}  // namespace orv::cli
