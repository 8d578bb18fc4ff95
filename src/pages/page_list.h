// A run's pages as a list. The step viewer, the export (PDF, PNG, print), the 说明 panel and the
// handouts all page through this one list, so a page kind added here is shown by each of them.
//
// Adding the pages of a new kind of model (a new chapter):
//   1. Give the kinds of page a name in PageKind below, for instance TransportTableau.
//   2. Draw each kind in a file of its own in src/pages/ (transport_pages.cpp), through the
//      DrawingSurface only; every page sets the state label to its title.
//   3. In page_list.cpp, let pagesOf list the new run's pages in order and let drawPage draw
//      them, and in page_words.cpp let pageWords tell them: each visits the run, so the compiler
//      names the three places once the run is an alternative of kinds::Run.
// The viewer numbers the list's pages from -1 (StepIndex): the first page of the list is -1, the
// next 0, and so on, so that the standard form and the tableaux keep the numbers they always had.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pages/drawing_surface.h"
#include "pages/page_source.h"
#include "simplex/run_record.h"

namespace orv {

enum class PageKind {
    StandardForm,       // the two-decimal run's equations
    Tableau,            // a two-decimal tableau, the next pivot bracketed in red
    ExactStandardForm,  // an exact run's equations with their slack, surplus and artificial columns
    ExactTableau,       // an exact run's fraction tableau with its θ column
    ExactResult,        // an exact run's outcome, values, z and shadow prices
    IntegerTree,        // the branch-and-bound tree
    IntegerNode,        // what became of a node and why
    GomoryCut,          // the derivation of a cut
    IntegerResult,      // an integer run's summary
    IntegerGraph,       // a two-variable integer model's picture
    DualProblem,        // the model and its dual, their correspondence, the dual solution
    GoalStandardForm,   // a goal-programming run's equations with their deviation columns
    GoalTableau,        // a goal-programming tableau with one check row per priority
    GoalResult,         // its achievement of each priority, values and deviations
    GoalGraph,          // a step of its graphical method (`tableau` holds the priorities applied)
    AssignmentMatrix,   // one matrix of an assignment run (`tableau`: the run's page, from 0)
    TransportCosts,     // a transportation table's costs, supplies and demands, and its balancing
    TransportStep,      // a step of the table method: plan, check numbers or closed loop (`tableau`: the step)
    EnumerationOrder,   // implicit enumeration: the variables' order and the first feasible point
    EnumerationTable,   // a page of rows of the enumeration table (`tableau`: the page, from 0)
    EnumerationResult,  // implicit enumeration's optimum, or no feasible point
    ProjectEstimates,   // PERT: each activity's a, m, b, te and σ²
    ProjectNetwork,     // the activity-on-arrow network as drawn from the table
    ProjectForward,     // the events' earliest times, each with its deciding arcs
    ProjectBackward,    // the events' latest times, each with its deciding arcs
    ProjectTable,       // the activity table: ES, EF, LS, LF, the floats
    ProjectCritical,    // the network with its times and the critical path in red
    ProjectGantt,       // the 横道图 with the floats as thin bars
    ProjectProbability, // PERT: the probability of finishing by the date T
    DpProblem,          // a dynamic-programming problem, its definitions and its data or network
    DpStage,            // the backward method's table of a stage (`tableau`: the stage k)
    DpTrace,            // the forward trace and every optimal policy
    NetworkGraph,       // a network as typed, with its problem's rules
    NetworkStep,        // a step of a network's method: its picture and table (`tableau`: the step)
    NetworkResult,      // a network's distances and paths, tree, or flow
};

struct Page {
    PageKind kind = PageKind::StandardForm;
    int tableau = -1;  // which tableau a tableau page shows, from 0; -1 on other pages
    // On an integer run's pages: the node whose record an exact page shows (-1: the relaxation
    // of the cutting-plane method), the cut a cut page derives, and whether an exact tableau page
    // shows a tableau of the cutting phase.
    int node = -1;
    int cut = -1;
    bool cutting = false;
    bool operator==(const Page&) const = default;
};

inline constexpr int kFirstPageNumber = -1;

bool isTableauPage(PageKind kind);

// The pages of the run, in order. A two-decimal run (or none) shows its standard form and its
// tableaux up to the last one both made and held; an exact run adds its result page and, when
// the source holds the model text, the page of the dual (not after a change: that run's model is
// another).
std::vector<Page> pagesOf(const PageSource& source);

// The pages of a run known only by its record, as the handouts write them.
std::vector<Page> pagesOf(const RunRecord& record);

// The page numbered `number` (kFirstPageNumber for the first); a number past either end of the
// list gives the first or the last page. An empty list gives the standard form.
Page pageNumbered(const std::vector<Page>& pages, int number);

// The number of the last page of the list.
int lastPageNumber(const std::vector<Page>& pages);

// Clears the surface, sets the drawing colour to black and draws the page.
void drawPage(const PageSource& source, const Page& page, DrawingSurface& surface);

// The title the page gives the state label as it is drawn ("单纯形表：2").
std::string pageTitle(const PageSource& source, const Page& page);

// The project-planning page a page kind shows; none for the other kinds.
enum class ProjectPage;
std::optional<ProjectPage> projectPageOf(PageKind kind);

}  // namespace orv
