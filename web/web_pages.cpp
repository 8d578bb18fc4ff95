/*
 * Serves the pages of one solved run by index. The constructor fixes the page list from the run
 * and its text; titles, words and drawings then combine that list with a page source made afresh
 * on each call, so changed spacings show at the next draw. Two routes go beyond plain paging: a
 * point on the tree page leads to a node's own page, and a linear model's graph is drawn from the
 * run's record.
 */
#include "web_pages.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "graph/graph.h"
#include "integer/integer_run.h"
#include "pages/graph_page.h"
#include "pages/integer_pages.h"
#include "pages/page_heading.h"
#include "pages/page_words.h"
#include "simplex/run_record.h"

namespace orv::web {
// source() reads the members, so the list is made in the body, after both arguments have been
// moved in.
WebPages::WebPages(kinds::Run run, std::string modelText) : run_(std::move(run)), modelText_(std::move(modelText)) {
    pages_ = pagesOf(source());
}

PageSource WebPages::source() const {
    PageSource source = pageSourceOf(run_, modelText_);
    source.equationSpacing = equationSpacing_;
    source.tableauSpacing = tableauSpacing_;
    return source;
}

void WebPages::setSpacings(int equations, int tableaux) {
    equationSpacing_ = equations;
    tableauSpacing_ = tableaux;
}

std::string WebPages::title(int index) const {
    // Callers count from 0 and pageNumbered() from kFirstPageNumber, hence the sum; an empty list
    // gives an empty title.
    return pages_.empty() ? std::string() : pageTitle(source(), pageNumbered(pages_, index + kFirstPageNumber));
}

void WebPages::draw(int index, DrawingSurface& surface) const {
    if (pages_.empty()) {
        surface.clear();
        return;
    }
    drawPage(source(), pageNumbered(pages_, index + kFirstPageNumber), surface);
}

void WebPages::drawHeaded(int index, DrawingSurface& surface) const {
    if (pages_.empty()) {
        surface.clear();
        return;
    }
    drawHeadedPage(source(), pageNumbered(pages_, index + kFirstPageNumber), surface);
}

std::vector<std::string> WebPages::words() const { return pageWords(source(), pages_); }

int WebPages::nodePageAt(int index, PagePoint point, const DrawingSurface& surface) const {
    const integer::IntegerRun* integerRun = run_.get<integer::IntegerRun>();
    if (!integerRun || index < 0 || index >= static_cast<int>(pages_.size()) || pages_[static_cast<std::size_t>(index)].kind != PageKind::IntegerTree) {
        return -1;
    }
    const std::vector<PageRect> boxes = integerTreeBoxes(*integerRun, surface);
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        if (!boxes[id].contains(point)) continue;
        // A node's page is found by its id: box 3 looks for the standard-form page whose last
        // field is 3, and a node without such a page gives -1.
        const auto page = std::find(pages_.begin(), pages_.end(), Page{PageKind::ExactStandardForm, -1, static_cast<int>(id)});
        return page == pages_.end() ? -1 : static_cast<int>(page - pages_.begin());
    }
    return -1;
}

bool WebPages::hasGraph() const { return record() && !modelText_.empty() && graph::graphModelOf(modelText_).has_value(); }

std::string WebPages::drawGraph(int highlighted, DrawingSurface& surface) const {
    surface.clear();
    if (!record()) return {};
    // The picture's points are those of the tableaux the pages show, as in the desktop's window.
    RunRecord shown = *record();
    const auto tableauPages = std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return isTableauPage(p.kind); });
    // The copy is cut to the tableaux that have pages: five tableaux with three tableau pages
    // leave the first three.
    if (shown.tableaux.size() > static_cast<std::size_t>(tableauPages)) shown.tableaux.resize(static_cast<std::size_t>(tableauPages));
    const std::optional<GraphScene> scene = graphSceneOf(modelText_, shown);
    if (!scene || scene->points.empty()) return {};
    const int last = static_cast<int>(scene->points.size()) - 1;
    const int highlight = highlighted >= 0 && highlighted <= last ? highlighted : -1;
    orv::drawGraph(*scene, highlight, surface);
    return highlightCaption(*scene, highlight);
}

}  // namespace orv::web
