// What a solve in the web edition leaves for its pages, as the desktop program keeps it after a
// solve, and the pages drawn from it through the run's page list: numbered from 0 (the first
// page) here, and the graphical method's picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pages/drawing_surface.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "assignment/hungarian.h"
#include "goal/goal_method.h"
#include "integer/integer_run.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"
#include "transport/transport_method.h"

namespace orv::web {

// What kind of model a text holds, as the desktop's main window tells them apart: "integer",
// "goal", "transport", "assignment" or "lp".
std::string modelKind(const std::string& text);
// Whether an integer model's text has only a `bin` section: a 0-1 model, which implicit
// enumeration solves too.
bool isBinaryModel(const std::string& text);

class WebPages {
public:
    WebPages() = default;  // no run: no pages
    static WebPages ofHundredths(const Class_LP_DanChunXingBiao& pipeline, const std::string& modelText);
    static WebPages ofExact(const RunRecord& record, const std::string& modelText);
    static WebPages ofTransport(transport::TransportRun run);
    static WebPages ofAssignment(assignment::AssignmentRun run);
    static WebPages ofGoal(goal::GoalRun run);
    // An integer run: branch and bound's tree and nodes, the cuts, or the enumeration table.
    static WebPages ofInteger(integer::IntegerRun run);

    // The run's record: the exact run's, or the two-decimal run's beside its own texts. Null
    // before a solve, and after a two-decimal solve that stopped before its tableaux.
    const RunRecord* record() const { return record_.get(); }
    const std::vector<Page>& pages() const { return pages_; }
    // The 说明 of each page: a tableau's or a step's words, an exact optimum's sensitivity words
    // on its result page; empty where a page has none.
    std::vector<std::string> words() const;
    // What page `index` (from 0) sets as its state label.
    std::string title(int index) const;
    // Draws page `index` (clamped to the list) on the cleared surface.
    void draw(int index, DrawingSurface& surface) const;

    // On the tree page `index`: the page of the node whose box holds the point (its equations),
    // -1 when no box does or the page is not the tree. `surface` measures the boxes' texts.
    int nodePageAt(int index, PagePoint point, const DrawingSurface& surface) const;

    bool hasGraph() const;
    // Draws the picture with tableau `highlighted`'s point standing out (none when it is not a
    // tableau of the run, as on the standard-form and result pages); returns its caption.
    std::string drawGraph(int highlighted, DrawingSurface& surface) const;

private:
    PageSource source() const;

    std::shared_ptr<const RunRecord> record_;
    std::shared_ptr<const transport::TransportRun> transport_;
    std::shared_ptr<const assignment::AssignmentRun> assignment_;
    std::shared_ptr<const goal::GoalRun> goal_;
    std::shared_ptr<const integer::IntegerRun> integer_;
    std::string modelText_;
    // The two-decimal run's texts, which its pages are drawn from.
    std::string standardForm_;
    int variables_ = 0;
    int rows_ = 0;
    int iterations_ = 0;
    std::vector<std::string> tableaux_;
    std::vector<std::string> pivots_;
    std::vector<Page> pages_;
};

}  // namespace orv::web
