// The words of a flow network's run: its labels and paths as text, the narration of each round
// with its numbers, the titles of the rounds' pages, the summary's lines and the result. The
// network's own words (network_text.h) hand a flow problem's questions to these.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "network/network_run.h"

namespace orv::network {

// A label as the picture writes it: "(+vs, 5)", "(−v1, 2)", the source's "(0, +∞)".
std::string flowLabelText(const NetworkModel& model, const FlowLabel& label);
// An arc's two numbers as the picture writes them: "(8, 3)".
std::string pairText(const Rational& first, const Rational& second);
// The path "vs→v2→v1→vt" with its forward and backward arcs named: "前向弧(vs,v2)、(v1,vt)；后向弧(v1,v2)".
std::string arcsOfPathText(const NetworkModel& model, const FlowPath& path);

std::string flowGraphWords(const NetworkRun& run);
std::string flowRoundWords(const NetworkRun& run, int round);
std::string flowResultWords(const NetworkRun& run);
std::string flowRoundTitle(const NetworkRun& run, int round);
std::string flowShortRoundTitle(int round);
// The summary's labelled lines after the counts.
std::vector<std::pair<std::string, std::string>> flowSummaryLines(const NetworkRun& run);

// "S={vs, v1}", the cut's arcs "(v1,vt)、(v2,vt)" and the sum of their capacities "9+6=15".
std::string sourceSideText(const NetworkRun& run);
std::string cutArcsText(const NetworkRun& run);
std::string cutSumText(const NetworkRun& run);

// A table of texts whose marked cells (the round's news) the text output follows with "*", a
// handout boxes and a page writes in red.
struct FlowTable {
    std::vector<std::vector<std::string>> cells;
    std::vector<std::vector<bool>> marked;
};

// The tables of round `round`: the labels and the flow adjusted (maximum flow); the arcs of W(f),
// Bellman–Ford's table and the flow adjusted (minimum-cost flow).
std::vector<FlowTable> flowRoundTables(const NetworkRun& run, int round);

// The flow found, an arc a row (capacity, cost, flow; the cut's arcs marked), for the result.
FlowTable flowResultTable(const NetworkRun& run);

}  // namespace orv::network
