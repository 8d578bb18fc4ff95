// Networks of the tests, read by the network language.
#pragma once

#include <stdexcept>
#include <string>

#include "network/network_model.h"
#include "network/network_run.h"

namespace orv::network::test {

inline NetworkModel modelOf(const std::string& text) {
    NetworkParse parse = parseNetwork(text);
    if (!parse.model) throw std::invalid_argument(parse.fault->message);
    return *parse.model;
}

inline NetworkRun runOf(const std::string& text, TreeMethod method = TreeMethod::Kruskal) {
    return solveNetwork(modelOf(text), {method});
}

// The vertex named `name`.
inline int vertex(const NetworkModel& model, const std::string& name) {
    for (int v = 0; v < model.vertexCount(); ++v) {
        if (model.vertices[static_cast<std::size_t>(v)] == name) return v;
    }
    throw std::invalid_argument("no vertex " + name);
}

// Dijkstra's worked example: twelve edges, a tie on a T label at v3 and at v5.
inline const std::string kDijkstraExample =
    "shortest v1 v7\nv1 - v2 2\nv1 - v3 5\nv1 - v4 3\nv2 - v3 2\nv2 - v5 7\nv3 - v4 1\nv3 - v5 4\nv3 - v6 3\nv4 - v6 5\n"
    "v5 - v6 1\nv5 - v7 5\nv6 - v7 7\n";

// Floyd's worked example: arcs, one of negative length.
inline const std::string kFloydExample =
    "allpairs\nv1 -> v2 4\nv1 -> v3 11\nv2 -> v3 -2\nv2 -> v4 6\nv3 -> v4 3\nv4 -> v1 2\nv3 -> v1 5\n";

// The spanning tree's worked example: three edges of length 5, one of which 避圈法 rejects.
inline const std::string kTreeExample =
    "tree\nv1 - v2 6\nv1 - v3 1\nv1 - v4 5\nv2 - v3 5\nv2 - v5 3\nv3 - v4 5\nv3 - v5 6\nv3 - v6 4\nv4 - v6 2\nv5 - v6 6\n";

}  // namespace orv::network::test
