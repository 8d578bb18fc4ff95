// The pages of a project-planning run: the activity-on-arrow network as it is drawn (events as
// circles with their numbers, tE in a box and tL in a triangle beside each, each arc with its
// activity's name and duration, dummies dashed), the forward and the backward pass with each
// event's deciding arcs, the activity table, the critical path in red, the 横道图 (Gantt chart)
// with the floats as thin bars, and for PERT the table of estimates and the probability of
// finishing by a date.
#pragma once

#include <optional>
#include <vector>

#include "pages/drawing_surface.h"
#include "project/project_method.h"
#include "project/project_shown.h"

namespace orv {

enum class ProjectPage { Estimates, Network, Forward, Backward, Table, Critical, Gantt, Probability };

// The run's pages in order: PERT's estimates first and its probability last.
std::vector<ProjectPage> projectPagesOf(const project::ProjectRun& run);

// What the network shows: the times in the events' boxes and triangles (none: the mark is left
// out; an empty optional inside: the mark is drawn empty), the arcs drawn in blue (the deciding
// ones) or red (critical), and an event ringed in blue (the one a student is asked about).
struct NetworkMarks {
    std::optional<std::vector<std::optional<project::Rational>>> early;
    std::optional<std::vector<std::optional<project::Rational>>> late;
    std::vector<bool> blueArcs;
    std::vector<bool> redArcs;
    int current = -1;
};

// Where the network's events and arcs stand, as the network pages draw them.
struct NetworkGeometry {
    double radius = 0;
    std::vector<PagePoint> centres;            // by event
    std::vector<std::vector<PagePoint>> arcs;  // by arc: from the tail's circle to the head's, through its bends
    double right = 0;
    double bottom = 0;
    // The activity whose arc passes nearest the point, within a few pixels; none elsewhere.
    std::optional<int> activityAt(const project::ProjectRun& run, PagePoint point) const;
};

NetworkGeometry networkGeometry(const project::ProjectRun& run, const DrawingSurface& surface);

// The marks of the network while a student practises on it: the times found so far (the latest
// ones once the earliest are done), the event asked about, the activities picked in red, and the
// critical path's dummies once the student has picked it all.
NetworkMarks practiceNetworkMarks(const project::ProjectRun& run, const project::ProjectShown& shown);

// Draws the network with the marks; gives the bottom of what it drew.
double drawNetwork(const project::ProjectRun& run, const NetworkMarks& marks, DrawingSurface& surface);

// Clears the surface, draws the page and sets the state label to its title.
void drawProjectPage(const project::ProjectRun& run, ProjectPage page, DrawingSurface& surface);

std::string projectPageTitle(ProjectPage page);

// The words beside the page.
std::string projectPageWords(const project::ProjectRun& run, ProjectPage page);

}  // namespace orv
