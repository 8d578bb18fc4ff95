// The words of a network run: the names of its vertices, edges, paths and cycles, its numbers as
// text, its summary, the narration of each step and the titles of its pages. Every reader (pages,
// orvessa-cli, handouts, practice) takes its texts from here.
#pragma once

#include <string>
#include <vector>

#include "network/network_run.h"

namespace orv::network {

// Exact numbers as fractions ("7/2"), +∞ for a distance that has none.
std::string numberText(const Rational& value);
std::string distanceText(const Distance& value);

const std::string& vertexName(const NetworkModel& model, int vertex);
// An edge as the course writes it: "[v1,v2]" for an edge, "(v1,v2)" for an arc.
std::string edgeText(const NetworkModel& model, int edge);
// "v1→v2→v5"; a cycle closes on its first vertex: "v1→v2→v3→v1".
std::string pathText(const NetworkModel& model, const std::vector<int>& path);
std::string cycleText(const NetworkModel& model, const std::vector<int>& cycle);
// A Dijkstra label as the picture writes it: "(7, v2)", the source's "(0, —)".
std::string labelText(const NetworkModel& model, const Label& label);

// "最短路（Dijkstra标号法）", "最小生成树（避圈法）", ...
std::string problemName(const NetworkRun& run);
// "避圈法（Kruskal）", "破圈法", "Prim法"; the short words without the name: "避圈法".
const char* treeMethodWords(TreeMethod method);
const char* treeMethodShortWords(TreeMethod method);

// The summary box: one labelled line each, ending with CR LF.
std::string networkSummary(const NetworkRun& run);

// What the graph's page says (the problem, its rules), one narration per step, and the result.
std::string graphWords(const NetworkRun& run);
std::vector<std::string> narrateNetwork(const NetworkRun& run);
std::string resultWords(const NetworkRun& run);

// A step's title on its page and in the text output ("第2步：v2得到P标号", "D(3)：以v3为中间点")
// and the short one of the viewer's strip ("步骤 2", "D(3)").
std::string stepTitle(const NetworkRun& run, int step);
std::string shortStepTitle(const NetworkRun& run, int step);

// The distances of a shortest-path run, each with its path, one line a vertex
// ("v5：9，v1→v2→v5"); the unreachable ones say so.
std::vector<std::string> distanceLines(const NetworkRun& run);

}  // namespace orv::network
