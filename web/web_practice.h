// 练习模式 in the web edition: one practice session over the run on show, of whichever kind has
// one (the simplex method's pivots, the branch-and-bound tree, the enumeration table, a
// transportation table's check pages, the Hungarian method, a project network's times and critical
// activities, a dynamic-programming run's tables and trace, a network's steps or its flow's rounds), the same sessions and verdicts as the
// desktop's step viewer, and the pages as far as the student has come. The page asks it through
// WebRun and reads every answer back as JSON.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kinds/run.h"
#include "pages/drawing_surface.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "dp/dp_practice.h"
#include "practice/assignment_practice.h"
#include "practice/branch_bound_practice.h"
#include "practice/enumeration_practice.h"
#include "practice/flow_practice.h"
#include "practice/network_practice.h"
#include "practice/practice.h"
#include "practice/project_practice.h"
#include "practice/transport_practice.h"

namespace orv::web {

class WebPractice {
public:
    // Whether the run has a practice: not a goal model's, the cutting-plane method's, the dual
    // simplex method's or a changed model's, as on the desktop.
    static bool offered(const kinds::Run& run, const std::string& modelText);

    // Starts on the run (which `offered` allows); an enumeration table from row `firstRow` (from 0).
    WebPractice(const kinds::Run& run, std::string modelText, int equationSpacing, int tableauSpacing,
                std::size_t firstRow = 0);

    // What the page shows and asks, as JSON: the kind of practice, what is asked, the last answer's
    // verdict or note, the pages as far as the student has come (titles, which are tableaux,
    // words), the page to show, the answers offered now, and whether it is finished.
    std::string state() const;

    // A click at (x, y) of page `page` (a cell, a node's box, a zero or a line's label); `surface`
    // measures texts as the page was drawn. A flow's label comes with what is typed beside the page:
    // {"forward": true, "number": "3"}.
    std::string click(int page, PagePoint point, const DrawingSurface& surface, bool handRows,
                      const std::string& typedJson = "{}");
    // An answer that is no click: {"fate": n}, {"variable": position}, {"mark": true}, {"number":
    // "3"}, {"optimal": true}, {"row": ["1", "1/2", ...]}, {"showRow": true}, {"theta": "3"},
    // {"noPath": true}.
    std::string answer(const std::string& answerJson);
    std::string hint();
    std::string undo();
    // The transportation table's page on show: its check page's session, if it is one.
    void setPage(int page);
    // The column spacings of 设定, for the pages drawn from now on.
    void setSpacings(int equations, int tableaux);

    const std::vector<Page>& pages() const { return pages_; }
    std::string title(int page) const;
    void draw(int page, DrawingSurface& surface) const;

private:
    using Pivot = practice::PracticeSession;
    using Tree = practice::BranchBoundPractice;
    using Table = practice::EnumerationPractice;
    using Assignment = practice::AssignmentPractice;
    using Project = practice::ProjectPractice;
    using Dp = dp::DpPractice;
    using Network = practice::NetworkPractice;
    using Flow = practice::FlowPractice;
    // A table's practice: one session per check page, made when the student first comes to it.
    struct Transport {
        std::shared_ptr<const transport::TransportRun> run;
        std::map<std::size_t, practice::TransportPractice> steps;
        int page = -1;  // the page on show (from 0)
        practice::TransportPractice* current();
        const practice::TransportPractice* current() const;
    };

    PageSource source() const;
    void refresh();  // the pages and what they are drawn from, after an answer
    int pageToShow() const;
    std::string judged(const practice::Judgement& judgement);
    std::string judged(bool right, const std::string& text);
    std::string pivotClicked(int page, PagePoint point, const DrawingSurface& surface, bool handRows);
    std::string movedOnText(std::size_t pivoted) const;
    std::string networkClicked(int page, PagePoint point, const DrawingSurface& surface);
    std::string flowClicked(int page, PagePoint point, const DrawingSurface& surface, const std::string& typedJson);
    // A network's practice (paths, trees or flows): its run and the work on the step it is at.
    const network::NetworkRun* networkRun() const;
    std::optional<network::NetworkShown> networkWork() const;
    kinds::Run run_;
    std::string modelText_;
    int equationSpacing_;
    int tableauSpacing_;
    std::variant<std::monostate, Pivot, Tree, Table, Transport, Assignment, Project, Dp, Network, Flow> session_;

    // The pivots' practice: the run as far as the student has made it, the tableau whose new pivot
    // row is being typed, and the cell of the last wrong try.
    practice::ShownRun shown_;
    std::optional<std::size_t> rowEntry_;
    std::optional<std::pair<int, int>> wrongCell_;
    // The tree's and the table's practice: what their pages show.
    std::vector<integer::NodeShown> treeShown_;
    integer::TableShown tableShown_;
    // The assignment's: the run as the student has made it.
    std::shared_ptr<const assignment::AssignmentRun> assignmentRun_;

    std::vector<Page> pages_;
    // The last verdict (right or wrong) or note (a hint, an undo), with its kind.
    std::string verdict_;
    std::string verdictKind_;
};

}  // namespace orv::web
