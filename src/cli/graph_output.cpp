/*
 * Serves the graph option once a model is solved: it says why a run cannot be drawn, gives the
 * geometry as JSON, and hands the picture to the writer passed in. The geometry of a linear model
 * is worked out again from the model text, not taken from the run, whose record supplies only the
 * tableau points. An empty result means there is nothing to report, which covers success as well
 * as a picture nobody asked for.
 */
#include "cli/graph_output.h"

#include "exact/exact_number.h"
#include "goal/goal_method.h"
#include "graph/graph.h"
#include "simplex/run_record.h"

namespace orv::cli {
namespace {

// A point of the picture: its two coordinates in exact fractions.
Json pointJson(const graph::Point& p) { return Json::array({exact::fractionText(p.x), exact::fractionText(p.y)}); }

// No points give an empty array, not null.
Json pointsJson(const std::vector<graph::Point>& points) {
    Json list = Json::array();
    for (const auto& p : points) list.push_back(pointJson(p));
    return list;
}

const char* optimumName(graph::OptimumKind kind) {
    switch (kind) {
        case graph::OptimumKind::None: return "none";
        case graph::OptimumKind::Unbounded: return "unbounded";
        case graph::OptimumKind::Vertex: return "vertex";
        case graph::OptimumKind::Edge: return "edge";
        case graph::OptimumKind::Ray: return "ray";
        case graph::OptimumKind::Line: return "line";
        case graph::OptimumKind::Everywhere: return "everywhere";
    }
    return "";
}

}  // namespace

// The cheap tests come first, so the text is read again only when a graph was requested and the
// model was accepted.
std::optional<Json> graphJson(const Options& options, const std::string& text, const RunRecord& record) {
    if (!options.graphGiven || record.checked.empty()) return std::nullopt;
    const auto model = graph::graphModelOf(text);
    if (!model) return std::nullopt;
    const auto region = graph::feasibleRegion(*model);
    const auto optimum = graph::optimumOf(*model, region);
    Json json;
    json["region"] = region.kind == graph::RegionKind::Empty     ? "empty"
                     : region.kind == graph::RegionKind::Bounded ? "bounded"
                                                                 : "unbounded";
    json["vertices"] = pointsJson(region.vertices);
    json["rays"] = pointsJson(region.rays);
    Json best;
    best["kind"] = optimumName(optimum.kind);
    best["points"] = pointsJson(optimum.points);
    // The "direction" key is left out for the other kinds, where no direction applies.
    if (optimum.kind == graph::OptimumKind::Ray || optimum.kind == graph::OptimumKind::Line) {
        best["direction"] = pointJson(optimum.direction);
    }
    // Without an optimal point there is no value to report, so z is null.
    best["z"] = optimum.points.empty() ? Json(nullptr) : Json(exact::fractionText(optimum.value));
    json["optimum"] = best;
    json["points"] = pointsJson(graph::tableauPoints(record));
    return json;
}


std::optional<std::string> graphRefusal(const kinds::Run& run, const std::string& modelText) {
    using kinds::Overloaded;
    // Shared by both linear kinds; having exactly two variables is tested by trying to build the
    // graph model.
    const auto linear = [&modelText]() -> std::optional<std::string> {
        if (graph::graphModelOf(modelText)) return std::nullopt;
        return "--graph: the model does not have exactly two variables";
    };
    return kinds::visit(run, Overloaded{
        [&](const kinds::HundredthsRun&) { return linear(); },
        [&](const kinds::ExactRunPtr&) { return linear(); },
        [](const kinds::GoalRunPtr& goal) -> std::optional<std::string> {
            // A missing goal run is not refused here, so the rejection itself remains the error
            // the user sees.
            if (!goal || goal->model.variables == 2) return std::nullopt;
            return "--graph: the model does not have exactly two decision variables";
        },
        // The table refuses --graph for the other kinds before anything is solved.
        [](const auto&) -> std::optional<std::string> { return std::nullopt; },
    });
}

// Returns a status only when writing fails, so the caller carries on with its own exit status
// otherwise.
std::optional<int> writeGraph(const Options& options, const GraphWriter& writer, const std::string& text,
                              const kinds::Run& run, std::ostream& err) {
    const RunRecord* record = run.record();
    // A goal run is drawn whenever it exists, while a linear one needs a checked model in its
    // record.
    const bool drawn = run.get<goal::GoalRun>() || (record && !record->checked.empty());
    if (!options.graphGiven || !drawn) return std::nullopt;
    std::string reason;
    // A run without a record passes a blank one, which lives only until the call returns.
    if (!writer(text, record ? *record : RunRecord{}, options.graph, reason)) {
        err << "orvessa-cli: cannot write " << options.graph << ": " << reason << '\n';
        return kUsageOrFile;
    }
    return std::nullopt;
}

}  // namespace orv::cli
