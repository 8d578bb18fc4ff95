/*
 * Turns a run into an ordered list of pages and draws whichever page it is handed. pagesOf and
 * drawPage each branch on the kind of run the source holds. A Page is only a key, a kind with a
 * few indexes, and the indexes point into the run it was listed from, so a page must be drawn with
 * the run that listed it. What practice keeps back is left out when the list is built. pageTitle
 * draws through drawPage as well, onto a surface that keeps nothing but the label.
 */
#include "pages/page_list.h"

#include <algorithm>

#include "integer/integer_run.h"
#include "pages/enumeration_pages.h"
#include "assignment/assignment_narration.h"
#include "dp/dp_method.h"
#include "pages/dp_pages.h"
#include "pages/assignment_pages.h"
#include "pages/dual_page.h"
#include "pages/exact_pages.h"
#include "pages/integer_graph_page.h"
#include "pages/integer_pages.h"
#include "goal/goal_method.h"
#include "pages/goal_pages.h"
#include "pages/standard_form_page.h"
#include "pages/tableau_page.h"
#include "network/network_run.h"
#include "pages/network_pages.h"
#include "pages/project_pages.h"
#include "pages/transport_pages.h"
#include "transport/transport_method.h"

namespace orv {
namespace {

// The index on a tableau page is its place in record.tableaux. A record with three tableaux gives
// five pages: the equations, tableaux 0, 1 and 2, and the result; a record with none still gives
// the first and the last.
std::vector<Page> exactPagesOf(const RunRecord& record) {
    std::vector<Page> pages{{PageKind::ExactStandardForm}};
    for (int t = 0; t < static_cast<int>(record.tableaux.size()); ++t) pages.push_back({PageKind::ExactTableau, t});
    pages.push_back({PageKind::ExactResult});
    return pages;
}

// The costs page keeps tableau at -1 and the steps count from 0, and drawPage hands that number to
// drawTransportPage unchanged. No result page follows: the last step ends the list.
std::vector<Page> transportPagesOf(const transport::TransportRun& run) {
    std::vector<Page> pages{{PageKind::TransportCosts}};
    for (int s = 0; s < static_cast<int>(run.steps.size()); ++s) pages.push_back({PageKind::TransportStep, s});
    return pages;
}

// The graph and result pages are told apart from the steps by their kind alone; drawPage works out
// the numbers they are drawn with.
std::vector<Page> networkPagesOf(const network::NetworkRun& run) {
    std::vector<Page> pages{{PageKind::NetworkGraph}};
    for (int s = 0; s < run.stepCount(); ++s) pages.push_back({PageKind::NetworkStep, s});
    pages.push_back({PageKind::NetworkResult});
    return pages;
}

// lastTableau is an index and is included: 2 gives tableaux 0, 1 and 2. A negative value, as when
// no tableau is held, gives the standard form alone.
std::vector<Page> hundredthsPagesOf(int lastTableau) {
    std::vector<Page> pages{{PageKind::StandardForm}};
    for (int t = 0; t <= lastTableau; ++t) pages.push_back({PageKind::Tableau, t});
    return pages;
}

// Branch and bound: the tree, then each node's pages in tree order (its equations, its tableaux
// and its result). Cuts: the relaxation's pages, then for each cut its derivation and the
// tableaux from the one with the cut's row on. The run's result last. In practice on the tree, a
// node's pages come once the student has picked it, its result page once its fate and variable
// are named, the picture and the result once the whole tree is worked.
std::vector<Page> integerPagesOf(const integer::IntegerRun& run, const PageSource& source) {
    // An enumeration run is listed apart from the other two methods, and only tableShown limits
    // it; treeShown plays no part.
    if (run.enumeration) return enumerationPagesOf(*run.enumeration, source.tableShown);
    std::vector<Page> pages;
    bool whole = true;
    if (run.method == integer::IntegerMethod::BranchBound) {
        if (!run.nodes.empty()) pages.push_back({PageKind::IntegerTree});
        // Without treeShown every node is whole. A node whose id lies past the end of treeShown
        // counts as hidden, so a list shorter than the tree keeps pages back instead of revealing
        // them.
        const auto shownOf = [&](int id) {
            const auto* shown = source.treeShown;
            if (!shown) return integer::NodeShown::Whole;
            return static_cast<std::size_t>(id) < shown->size() ? (*shown)[static_cast<std::size_t>(id)] : integer::NodeShown::Hidden;
        };
        // Depth first from node 0, with a stack in place of recursion. Children are pushed last to
        // first so that the first is popped next: if node 0 has children 1 and 2, node 1 and
        // everything below it are listed before node 2.
        std::vector<int> stack;
        if (!run.nodes.empty()) stack.push_back(0);
        while (!stack.empty()) {
            const auto& node = run.nodes[static_cast<std::size_t>(stack.back())];
            stack.pop_back();
            const integer::NodeShown shown = shownOf(node.id);
            // Must come before the skip below, so that a hidden or waiting node also holds back
            // the graph and the result.
            whole = whole && shown == integer::NodeShown::Whole;
            // Skipping here also leaves the node's children off the stack, so nothing beneath a
            // hidden or waiting node is listed, whatever treeShown says of those children.
            if (shown == integer::NodeShown::Hidden || shown == integer::NodeShown::Waiting) continue;
            // A node pruned before it was solved has no relaxation to show.
            if (node.solved) pages.push_back({PageKind::ExactStandardForm, -1, node.id});
            for (int t = 0; t < static_cast<int>(node.record.tableaux.size()); ++t) pages.push_back({PageKind::ExactTableau, t, node.id});
            // A node that is shown but not yet whole lists its equations and tableaux without the
            // page that tells its outcome.
            if (shown == integer::NodeShown::Whole) pages.push_back({PageKind::IntegerNode, -1, node.id});
            for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) stack.push_back(*it);
        }
    } else if (!run.relaxation.tableaux.empty()) {
        // These pages leave node at -1 and cutting false, which is how recordOf knows to take the
        // relaxation's record.
        pages.push_back({PageKind::ExactStandardForm});
        for (int t = 0; t < static_cast<int>(run.relaxation.tableaux.size()); ++t) pages.push_back({PageKind::ExactTableau, t});
        // Each cut goes just before the tableau it names, and cutting tableau 0 gets no page. With
        // four cutting tableaux and cuts naming 1 and 3, the order is cut 0, tableau 1, tableau 2,
        // cut 1, tableau 3. Several cuts naming one tableau keep their order in run.cuts.
        for (int t = 1; t < static_cast<int>(run.cutting.tableaux.size()); ++t) {
            for (std::size_t k = 0; k < run.cuts.size(); ++k) {
                if (run.cuts[k].tableau == t) pages.push_back({PageKind::GomoryCut, -1, -1, static_cast<int>(k)});
            }
            pages.push_back({PageKind::ExactTableau, t, -1, -1, true});
        }
    }
    // Only the tree walk can clear this flag; a cutting-plane run always goes on to its result
    // page.
    if (!whole) return pages;
    if (run.model.variables == 2 && integerGraphScene(run)) pages.push_back({PageKind::IntegerGraph});
    pages.push_back({PageKind::IntegerResult});
    return pages;
}

// The record an exact page of an integer run shows.
const RunRecord* recordOf(const integer::IntegerRun& run, const Page& page) {
    // The order of the tests matters: a cutting page has node -1 too, and would otherwise be given
    // the relaxation. The result is null for a branch-and-bound page without a valid node, and
    // callers must test for it. The pointer is into the run and lives no longer than it.
    if (page.cutting) return &run.cutting;
    if (page.node >= 0 && page.node < static_cast<int>(run.nodes.size())) return &run.nodes[static_cast<std::size_t>(page.node)].record;
    return run.method == integer::IntegerMethod::Gomory ? &run.relaxation : nullptr;
}

// The graph steps come after the result, and their step number travels in the tableau field. When
// goalGraphSteps gives 0, the result is the last page.
std::vector<Page> goalPagesOf(const goal::GoalRun& run) {
    std::vector<Page> pages{{PageKind::GoalStandardForm}};
    for (int t = 0; t < static_cast<int>(run.tableaux.size()); ++t) pages.push_back({PageKind::GoalTableau, t});
    pages.push_back({PageKind::GoalResult});
    for (int step = 0; step < goalGraphSteps(run); ++step) pages.push_back({PageKind::GoalGraph, step});
    return pages;
}

// The entries must stand in the order of ProjectPage's enumerators: pageKindOf uses the
// enumerator's value as the index, and projectPageOf turns an index back into an enumerator. A new
// project page needs its entry at the matching place.
constexpr PageKind kProjectPageKinds[] = {PageKind::ProjectEstimates, PageKind::ProjectNetwork, PageKind::ProjectForward,
                                          PageKind::ProjectBackward,  PageKind::ProjectTable,   PageKind::ProjectCritical,
                                          PageKind::ProjectGantt,     PageKind::ProjectProbability};

PageKind pageKindOf(ProjectPage page) { return kProjectPageKinds[static_cast<int>(page)]; }

// The tableau strings follow an empty element 0.
constexpr int kTableauElementOffset = 2;

}  // namespace

// The inverse of pageKindOf, by search. drawPage relies on the empty answer to draw nothing for a
// kind that is not a project page.
std::optional<ProjectPage> projectPageOf(PageKind kind) {
    for (int p = 0; p < static_cast<int>(std::size(kProjectPageKinds)); ++p) {
        if (kProjectPageKinds[p] == kind) return static_cast<ProjectPage>(p);
    }
    return std::nullopt;
}

// The tableau field being set is not the test: transport steps, assignment matrices and goal graph
// steps use that field too, and are not tableau pages.
bool isTableauPage(PageKind kind) {
    return kind == PageKind::Tableau || kind == PageKind::ExactTableau || kind == PageKind::GoalTableau;
}

// Only a two-decimal run with results fills the text fields; for other runs they keep their empty
// defaults. The tableaux and pivots are spans over the run's results, not copies.
PageSource pageSourceOf(const kinds::Run& run, std::string_view modelText) {
    PageSource source;
    source.run = run;
    source.modelText = modelText;
    if (const kinds::HundredthsRun* hundredths = run.get<kinds::HundredthsRun>(); hundredths && hundredths->results) {
        const kinds::HundredthsResults& results = *hundredths->results;
        source.standardForm = results.standardForm;
        source.variables = results.columns;
        source.rows = results.rows;
        source.iterations = results.iterations;
        source.tableaux = results.tableaux;
        source.pivots = results.pivots;
    }
    return source;
}

std::vector<Page> pagesOf(const PageSource& source) {
    const auto twoDecimal = [&source] {
        // The strings start with an empty element 0, so the last tableau's page index is the size
        // less 2. Four strings hold three tableaux, pages 0 to 2, even if iterations says 5; with
        // no strings this is -2 and only the standard form is listed.
        const int held = static_cast<int>(source.tableaux.size()) - kTableauElementOffset;
        return hundredthsPagesOf(std::min(source.iterations, held));
    };
    using kinds::Overloaded;
    // A null run pointer gives an empty list. drawPage makes the same null tests and then leaves
    // the cleared surface blank.
    return kinds::visit(source.run, Overloaded{
        [&](std::monostate) { return twoDecimal(); },
        [&](const kinds::HundredthsRun&) { return twoDecimal(); },
        [&](const kinds::ExactRunPtr& run) {
            if (!run) return std::vector<Page>();
            std::vector<Page> pages = exactPagesOf(*run);
            // The dual of the model the run solved; not after a change, whose model is another.
            if (!source.modelText.empty() && run->change.empty()) pages.push_back({PageKind::DualProblem});
            return pages;
        },
        [&](const kinds::IntegerRunPtr& run) { return run ? integerPagesOf(*run, source) : std::vector<Page>(); },
        [](const kinds::GoalRunPtr& run) { return run ? goalPagesOf(*run) : std::vector<Page>(); },
        [](const kinds::AssignmentRunPtr& run) {
            std::vector<Page> pages;
            // The test of run comes first in the condition so that a null pointer is never
            // dereferenced for its page count.
            for (std::size_t p = 0; run && p < assignment::pageCount(*run); ++p) pages.push_back({PageKind::AssignmentMatrix, static_cast<int>(p)});
            return pages;
        },
        [](const kinds::TransportRunPtr& run) { return run ? transportPagesOf(*run) : std::vector<Page>(); },
        [](const kinds::ProjectRunPtr& run) {
            std::vector<Page> pages;
            if (run) {
                for (const ProjectPage page : projectPagesOf(*run)) pages.push_back({pageKindOf(page)});
            }
            return pages;
        },
        [](const kinds::DpRunPtr& run) { return run ? dpPagesOf(*run) : std::vector<Page>(); },
        [](const kinds::NetworkRunPtr& run) { return run ? networkPagesOf(*run) : std::vector<Page>(); },
    });
}

// Here each element of record.tableaux counts as a tableau, with no empty first one to leave out,
// so the last index is the size less 1. No dual page is listed, as a record alone brings no model
// text.
std::vector<Page> pagesOf(const RunRecord& record) {
    if (record.method != Method::Hundredths) return exactPagesOf(record);
    return hundredthsPagesOf(static_cast<int>(record.tableaux.size()) - 1);
}

Page pageNumbered(const std::vector<Page>& pages, int number) {
    if (pages.empty()) return {};
    // With five pages, number -1 gives index 0, 3 gives index 4, and 9 is held to 4. The empty
    // list has to be answered before this, since its upper bound would be -1, below the lower one.
    const int index = std::clamp(number - kFirstPageNumber, 0, static_cast<int>(pages.size()) - 1);
    return pages[static_cast<std::size_t>(index)];
}

// Five pages end at number 3. An empty list gives -1, the same as a list of one page.
int lastPageNumber(const std::vector<Page>& pages) {
    return kFirstPageNumber + std::max(0, static_cast<int>(pages.size()) - 1);
}

namespace {

void drawTwoDecimalPage(const PageSource& source, const Page& page, DrawingSurface& surface) {
    if (page.kind == PageKind::StandardForm) Display_BiaoZhunFangCheng(source, surface);
    if (page.kind == PageKind::Tableau) drawTableauPage(source, page.tableau, surface);
}

// Takes the record apart from the source, so that drawIntegerPage can pass a node's record, the
// relaxation's or the cutting phase's through the same drawing.
void drawExactPage(const PageSource& source, const RunRecord& record, const Page& page, DrawingSurface& surface) {
    switch (page.kind) {
        case PageKind::ExactStandardForm: drawExactStandardFormPage(record, source.equationSpacing, surface); return;
        case PageKind::ExactTableau: drawExactTableauPage(record, page.tableau, source.tableauSpacing, surface); return;
        case PageKind::ExactResult: drawExactResultPage(record, surface); return;
        case PageKind::DualProblem: drawDualProblemPage(std::string(source.modelText), &record, surface); return;
        default: return;
    }
}

void drawIntegerPage(const PageSource& source, const integer::IntegerRun& run, const Page& page, DrawingSurface& surface) {
    switch (page.kind) {
        case PageKind::IntegerTree: drawIntegerTreePage(run, source.currentNode, surface, source.treeShown); return;
        case PageKind::IntegerNode: drawIntegerNodePage(run, page.node, surface); return;
        case PageKind::GomoryCut: drawGomoryCutPage(run, page.cut, surface); return;
        case PageKind::IntegerResult: drawIntegerResultPage(run, surface); return;
        case PageKind::EnumerationOrder:
        case PageKind::EnumerationTable:
        case PageKind::EnumerationResult:
            if (run.enumeration) drawEnumerationPage(*run.enumeration, page, surface, source.tableShown);
            return;
        case PageKind::IntegerGraph: drawIntegerGraphPage(run, surface); return;
        // The exact equations and tableaux leave the switch here and are drawn below from the
        // record they belong to.
        default: break;
    }
    // A node that starts from its parent shows its added row in place of the full equations.
    // page.node indexes run.nodes unchecked above, so it must come from this run's list.
    if (page.kind == PageKind::ExactStandardForm && page.node >= 0 &&
        integer::startsFromParent(run, run.nodes[static_cast<std::size_t>(page.node)])) {
        drawNodeRowPage(run, page.node, surface);
        return;
    }
    const RunRecord* record = recordOf(run, page);
    if (!record) return;
    // Drawn as the page of that record alone would be, from a cleared surface.
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    drawExactPage(source, *record, page, surface);
    // The page of a node says whose it is.
    const auto& rows = page.node >= 0 ? run.nodes[static_cast<std::size_t>(page.node)].rows : std::vector<std::string>();
    if (page.kind == PageKind::ExactStandardForm && !rows.empty()) {
        std::string note = "（最后" + std::to_string(rows.size()) + "个约束是本结点的分支约束：";
        for (std::size_t r = 0; r < rows.size(); ++r) note += (r ? "，" : "") + rows[r];
        surface.setDrawingColor(220, 0, 0);
        surface.setCurrentX(50.0);
        // Measured from where drawExactPage left the cursor, so the note has to be printed after
        // the equations.
        surface.setCurrentY(surface.CurrentY() + 30.0);
        surface.print(note + "）");
        surface.setDrawingColor(0, 0, 0);
    }
    // Set after drawExactPage, so that this title stands in place of one given there: tableau 1 of
    // node 3 becomes "结点3：单纯形表：1". The relaxation's pages match neither branch and keep the title
    // they have.
    if (page.node >= 0) {
        surface.setStateLabel("结点" + std::to_string(page.node) + "：" +
                              (page.kind == PageKind::ExactStandardForm ? std::string("标准化方程")
                                                                        : "单纯形表：" + std::to_string(page.tableau)));
    } else if (page.cutting) {
        surface.setStateLabel("割平面法：单纯形表" + std::to_string(page.tableau));
    }
}

// page.tableau is a tableau's index on one kind of page and the graph's step on another.
void drawGoalPage(const PageSource& source, const goal::GoalRun& run, const Page& page, DrawingSurface& surface) {
    switch (page.kind) {
        case PageKind::GoalStandardForm: drawGoalStandardFormPage(run, surface); return;
        case PageKind::GoalTableau: drawGoalTableauPage(run, page.tableau, source.tableauSpacing, surface); return;
        case PageKind::GoalResult: drawGoalResultPage(run, surface); return;
        case PageKind::GoalGraph: drawGoalGraphStep(run, page.tableau, surface); return;
        default: return;
    }
}

}  // namespace

// Clearing comes before the visit, so a null run or a kind that does not belong to the run gives a
// blank page and not the one drawn before.
void drawPage(const PageSource& source, const Page& page, DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    using kinds::Overloaded;
    kinds::visit(source.run, Overloaded{
        [&](std::monostate) { drawTwoDecimalPage(source, page, surface); },
        [&](const kinds::HundredthsRun&) { drawTwoDecimalPage(source, page, surface); },
        [&](const kinds::ExactRunPtr& run) { if (run) drawExactPage(source, *run, page, surface); },
        [&](const kinds::IntegerRunPtr& run) { if (run) drawIntegerPage(source, *run, page, surface); },
        [&](const kinds::GoalRunPtr& run) { if (run) drawGoalPage(source, *run, page, surface); },
        [&](const kinds::AssignmentRunPtr& run) {
            if (run && page.kind == PageKind::AssignmentMatrix) drawAssignmentPage(*run, static_cast<std::size_t>(page.tableau), surface);
        },
        [&](const kinds::TransportRunPtr& run) {
            if (run && (page.kind == PageKind::TransportCosts || page.kind == PageKind::TransportStep)) {
                drawTransportPage(*run, page.tableau, surface);
            }
        },
        [&](const kinds::ProjectRunPtr& run) {
            if (const std::optional<ProjectPage> shown = projectPageOf(page.kind); run && shown) drawProjectPage(*run, *shown, surface);
        },
        [&](const kinds::DpRunPtr& run) { if (run) drawDpPage(*run, page, surface); },
        [&](const kinds::NetworkRunPtr& run) {
            if (!run) return;
            // One function draws all three kinds, told apart by number: with four steps it gets -1
            // for the graph, 0 to 3 for the steps and 4 for the result.
            if (page.kind == PageKind::NetworkGraph) drawNetworkPage(*run, -1, surface);
            if (page.kind == PageKind::NetworkStep) drawNetworkPage(*run, page.tableau, surface);
            if (page.kind == PageKind::NetworkResult) drawNetworkPage(*run, run->stepCount(), surface);
        },
    });
}

namespace {

// Keeps only the state label of what a page draws.
class TitleSurface final : public DrawingSurface {
public:
    // Positions and widths read as 0 and nothing set is remembered, so a page's title must not
    // depend on where its texts fall.
    void clear() override {}
    double CurrentX() const override { return 0.0; }
    double CurrentY() const override { return 0.0; }
    void setCurrentX(double) override {}
    void setCurrentY(double) override {}
    double textWidth(const std::string&) const override { return 0.0; }
    void print(const std::string&) override {}
    void printWithLineEnd(const std::string&) override {}
    void lineRelative(double, double) override {}
    void line(double, double, double, double) override {}
    void setLineStyle(LineStyle, double) override {}
    void fillPolygon(const std::vector<PagePoint>&) override {}
    void setDrawingColor(int, int, int) override {}
    // A later label replaces an earlier one, which the integer pages count on when they retitle an
    // exact page.
    void setStateLabel(const std::string& text) override { title = text; }
    std::string title;
};

}  // namespace

// Runs the page's whole drawing to learn its title, so it costs as much as the page's own work. A
// page that sets no label gives an empty string.
std::string pageTitle(const PageSource& source, const Page& page) {
    TitleSurface surface;
    drawPage(source, page, surface);
    return surface.title;
}

}  // namespace orv
