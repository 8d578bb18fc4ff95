// The words of a project-planning run: its numbers as text, the names of its events and arcs,
// the summary, and what the 说明 panel says beside each page. Every reader (the pages, orvessa-cli,
// the handouts, practice) takes its texts from here.
#pragma once

#include <string>
#include <vector>

#include "common/numbers.h"
#include "project/project_method.h"

namespace orv::project {

// An exact number: "7/2", "-3", "0".
std::string numberText(const Rational& value);
// Φ to four decimals; z to four decimals.
std::string probabilityText(double p);
// σ: exact where the variance is the square of a fraction ("5/3"), else "≈1.2472".
std::string sigmaText(const ProjectRun& run);

// "3": an event by its number.
std::string eventText(const Network& network, int event);
// "(2,4)": an arc by its events' numbers.
std::string arcEvents(const Network& network, int arc);
// An activity's name, or "虚工作(3,4)".
std::string arcName(const ProjectRun& run, int arc);
// The activities' names joined by "、": "A、B、C".
std::string namesText(const ProjectRun& run, const std::vector<int>& activities);
// A critical path: "A→B→D".
std::string pathText(const ProjectRun& run, const std::vector<int>& path);
// The predecessors of an activity as the table writes them: "B, C", or "-".
std::string predecessorsText(const ProjectRun& run, int activity);

// "关键路线法（CPM）" or "计划评审技术（PERT）".
std::string methodWords(const ProjectRun& run);

// The summary box: one labelled line each, ending with CR LF.
std::string projectSummary(const ProjectRun& run);

// What each page says, its sentences separated by "\n".
std::string networkWords(const ProjectRun& run);      // how the network was drawn
std::string forwardWords(const ProjectRun& run);      // every tE with its arcs
std::string backwardWords(const ProjectRun& run);     // every tL with its arcs
std::string tableWords(const ProjectRun& run);        // every activity's times and floats
std::string criticalWords(const ProjectRun& run);     // the critical activities and paths
std::string ganttWords(const ProjectRun& run);        // how to read the chart, the floats
std::string estimateWords(const ProjectRun& run);     // PERT: te and σ² of each activity
std::string probabilityWords(const ProjectRun& run);  // PERT: TE, σ, z and Φ

// One line of the forward (backward) pass for event `event`: "tE(4) = max{...} = 8".
std::string earlyFormula(const ProjectRun& run, int event);
std::string lateFormula(const ProjectRun& run, int event);

// The critical paths as the pages and writers list them: "关键路线：A→B" for one, else a line
// with their count and one numbered line each.
std::vector<std::string> criticalPathLines(const ProjectRun& run);

}  // namespace orv::project
