#include "pages/page_list.h"

#include <algorithm>

#include "assignment/assignment_narration.h"
#include "pages/assignment_pages.h"
#include "pages/dual_page.h"
#include "pages/exact_pages.h"
#include "goal/goal_method.h"
#include "pages/goal_pages.h"
#include "pages/standard_form_page.h"
#include "pages/tableau_page.h"
#include "pages/transport_pages.h"
#include "transport/transport_method.h"

namespace orv {
namespace {

bool isExact(const RunRecord* record) { return record && record->method != Method::Hundredths; }

std::vector<Page> exactPagesOf(const RunRecord& record) {
    std::vector<Page> pages{{PageKind::ExactStandardForm}};
    for (int t = 0; t < static_cast<int>(record.tableaux.size()); ++t) pages.push_back({PageKind::ExactTableau, t});
    pages.push_back({PageKind::ExactResult});
    return pages;
}

std::vector<Page> transportPagesOf(const transport::TransportRun& run) {
    std::vector<Page> pages{{PageKind::TransportCosts}};
    for (int s = 0; s < static_cast<int>(run.steps.size()); ++s) pages.push_back({PageKind::TransportStep, s});
    return pages;
}

std::vector<Page> hundredthsPagesOf(int lastTableau) {
    std::vector<Page> pages{{PageKind::StandardForm}};
    for (int t = 0; t <= lastTableau; ++t) pages.push_back({PageKind::Tableau, t});
    return pages;
}

std::vector<Page> goalPagesOf(const goal::GoalRun& run) {
    std::vector<Page> pages{{PageKind::GoalStandardForm}};
    for (int t = 0; t < static_cast<int>(run.tableaux.size()); ++t) pages.push_back({PageKind::GoalTableau, t});
    pages.push_back({PageKind::GoalResult});
    for (int step = 0; step < goalGraphSteps(run); ++step) pages.push_back({PageKind::GoalGraph, step});
    return pages;
}

// The tableau strings follow an empty element 0.
constexpr int kTableauElementOffset = 2;

}  // namespace

bool isTableauPage(PageKind kind) {
    return kind == PageKind::Tableau || kind == PageKind::ExactTableau || kind == PageKind::GoalTableau;
}

std::vector<Page> pagesOf(const PageSource& source) {
    if (source.goal) return goalPagesOf(*source.goal);
    if (source.transport) return transportPagesOf(*source.transport);
    if (source.assignment) {
        std::vector<Page> pages;
        for (std::size_t p = 0; p < assignment::pageCount(*source.assignment); ++p) {
            pages.push_back({PageKind::AssignmentMatrix, static_cast<int>(p)});
        }
        return pages;
    }
    if (isExact(source.record)) {
        std::vector<Page> pages = exactPagesOf(*source.record);
        if (!source.modelText.empty() && source.record->change.empty()) pages.push_back({PageKind::DualProblem});
        return pages;
    }
    const int held = static_cast<int>(source.tableaux.size()) - kTableauElementOffset;
    return hundredthsPagesOf(std::min(source.iterations, held));
}

std::vector<Page> pagesOf(const RunRecord& record) {
    if (isExact(&record)) return exactPagesOf(record);
    return hundredthsPagesOf(static_cast<int>(record.tableaux.size()) - 1);
}

Page pageNumbered(const std::vector<Page>& pages, int number) {
    if (pages.empty()) return {};
    const int index = std::clamp(number - kFirstPageNumber, 0, static_cast<int>(pages.size()) - 1);
    return pages[static_cast<std::size_t>(index)];
}

int lastPageNumber(const std::vector<Page>& pages) {
    return kFirstPageNumber + std::max(0, static_cast<int>(pages.size()) - 1);
}

void drawPage(const PageSource& source, const Page& page, DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    switch (page.kind) {
        case PageKind::StandardForm:
            Display_BiaoZhunFangCheng(source, surface);
            break;
        case PageKind::Tableau:
            drawTableauPage(source, page.tableau, surface);
            break;
        case PageKind::ExactStandardForm:
            if (source.record) drawExactStandardFormPage(*source.record, source.equationSpacing, surface);
            break;
        case PageKind::ExactTableau:
            if (source.record) drawExactTableauPage(*source.record, page.tableau, source.tableauSpacing, surface);
            break;
        case PageKind::ExactResult:
            if (source.record) drawExactResultPage(*source.record, surface);
            break;
        case PageKind::DualProblem:
            drawDualProblemPage(std::string(source.modelText), source.record, surface);
            break;
        case PageKind::GoalStandardForm:
            if (source.goal) drawGoalStandardFormPage(*source.goal, surface);
            break;
        case PageKind::GoalTableau:
            if (source.goal) drawGoalTableauPage(*source.goal, page.tableau, source.tableauSpacing, surface);
            break;
        case PageKind::GoalResult:
            if (source.goal) drawGoalResultPage(*source.goal, surface);
            break;
        case PageKind::GoalGraph:
            if (source.goal) drawGoalGraphStep(*source.goal, page.tableau, surface);
            break;
        case PageKind::AssignmentMatrix:
            if (source.assignment) drawAssignmentPage(*source.assignment, static_cast<std::size_t>(page.tableau), surface);
            break;
        case PageKind::TransportCosts:
        case PageKind::TransportStep:
            if (source.transport) drawTransportPage(*source.transport, page.tableau, surface);
            break;
    }
}

}  // namespace orv
