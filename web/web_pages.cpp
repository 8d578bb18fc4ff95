#include "web_pages.h"

#include <algorithm>
#include <optional>

#include "assignment/assignment_model.h"
#include "assignment/assignment_narration.h"
#include "common/numbers.h"
#include "explain/narration.h"
#include "explain/sensitivity_words.h"
#include "goal/goal_model.h"
#include "graph/graph.h"
#include "integer/integer_explain.h"
#include "integer/integer_model.h"
#include "kinds/model_kinds.h"
#include "pages/enumeration_pages.h"
#include "pages/integer_pages.h"
#include "pages/goal_pages.h"
#include "pages/graph_page.h"
#include "pages/transport_pages.h"
#include "transport/transport_model.h"

namespace orv::web {
namespace {

// Keeps only the state label of what a page draws.
class TitleSurface final : public DrawingSurface {
public:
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
    void setStateLabel(const std::string& text) override { title = text; }
    std::string title;
};

// The 说明 of a page of an integer run, as the desktop's panel words it.
std::string integerWords(const integer::IntegerRun& run, const Page& page) {
    return integerPageWords(run, page, explain::narrate);
}

}  // namespace

bool isBinaryModel(const std::string& text) { return kinds::fileTypeForText(text, kinds::defaultFileType()) == 3; }

std::string modelKind(const std::string& text) {
    switch (kinds::kindOf(text).id) {
        case kinds::KindId::Integer: return "integer";
        case kinds::KindId::Goal: return "goal";
        case kinds::KindId::Transport: return "transport";
        case kinds::KindId::Assignment: return "assignment";
        case kinds::KindId::Linear: break;
    }
    return "lp";
}

WebPages WebPages::ofHundredths(const Class_LP_DanChunXingBiao& pipeline, const std::string& modelText) {
    WebPages run;
    run.modelText_ = modelText;
    run.standardForm_ = pipeline.String_BiaoZhun();
    run.variables_ = pipeline.Num_x_new();
    run.rows_ = pipeline.Num_FangCheng();
    run.iterations_ = toInt16(leadingNumber(pipeline.LoopTimes()));
    run.tableaux_ = pipeline.String_Tables();
    run.pivots_ = pipeline.kL();
    // The desktop keeps no record, and shows no pages, for a run without a standard form.
    if (!run.standardForm_.empty()) {
        run.record_ = std::make_shared<const RunRecord>(recordOfPipeline(pipeline));
        run.pages_ = pagesOf(run.source());
    }
    return run;
}

WebPages WebPages::ofExact(const RunRecord& record, const std::string& modelText) {
    WebPages run;
    run.modelText_ = modelText;
    run.record_ = std::make_shared<const RunRecord>(record);
    run.pages_ = pagesOf(run.source());
    return run;
}

WebPages WebPages::ofTransport(transport::TransportRun run) {
    WebPages pages;
    pages.transport_ = std::make_shared<const transport::TransportRun>(std::move(run));
    pages.pages_ = pagesOf(pages.source());
    return pages;
}

WebPages WebPages::ofAssignment(assignment::AssignmentRun run) {
    WebPages pages;
    pages.assignment_ = std::make_shared<const assignment::AssignmentRun>(std::move(run));
    pages.pages_ = pagesOf(pages.source());
    return pages;
}

WebPages WebPages::ofGoal(goal::GoalRun run) {
    WebPages pages;
    pages.goal_ = std::make_shared<const goal::GoalRun>(std::move(run));
    pages.pages_ = pagesOf(pages.source());
    return pages;
}

WebPages WebPages::ofInteger(integer::IntegerRun run) {
    WebPages pages;
    pages.integer_ = std::make_shared<const integer::IntegerRun>(std::move(run));
    pages.pages_ = pagesOf(pages.source());
    return pages;
}

PageSource WebPages::source() const {
    PageSource source;
    source.integerRun = integer_.get();
    source.record = record_.get();
    source.transport = transport_.get();
    source.assignment = assignment_.get();
    source.goal = goal_.get();
    source.standardForm = standardForm_;
    source.variables = variables_;
    source.rows = rows_;
    source.iterations = iterations_;
    source.tableaux = tableaux_;
    source.pivots = pivots_;
    return source;
}

std::string WebPages::title(int index) const {
    TitleSurface surface;
    draw(index, surface);
    return surface.title;
}

void WebPages::draw(int index, DrawingSurface& surface) const {
    if (pages_.empty()) {
        surface.clear();
        return;
    }
    drawPage(source(), pageNumbered(pages_, index + kFirstPageNumber), surface);
}

std::vector<std::string> WebPages::words() const {
    std::vector<std::string> words(pages_.size());
    if (transport_) {
        // The desktop's viewer numbers its pages from kFirstPageNumber, and so do the tables' words.
        for (std::size_t i = 0; i < words.size(); ++i) {
            words[i] = transportNarration(*transport_, static_cast<int>(i) + kFirstPageNumber);
        }
        return words;
    }
    if (assignment_) {
        const std::vector<std::string> told = assignment::narrateAssignment(*assignment_);
        for (std::size_t i = 0; i < words.size() && i < told.size(); ++i) words[i] = told[i];
        return words;
    }
    if (integer_) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = integerWords(*integer_, pages_[i]);
        return words;
    }
    if (goal_) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const Page& page = pages_[i];
            switch (page.kind) {
                case PageKind::GoalStandardForm: words[i] = goalFormWords(*goal_); break;
                case PageKind::GoalTableau: words[i] = goalTableauWords(*goal_, page.tableau); break;
                case PageKind::GoalResult: words[i] = goalResultWords(*goal_); break;
                case PageKind::GoalGraph: words[i] = goalGraphWords(*goal_, page.tableau); break;
                default: break;
            }
        }
        return words;
    }
    if (!record_) return words;
    const std::vector<std::string> told = explain::narrate(*record_);
    const bool sensitivity = !record_->rowSensitivity.empty() || !record_->variableSensitivity.empty();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Page& page = pages_[i];
        if (isTableauPage(page.kind) && page.tableau < static_cast<int>(told.size())) {
            words[i] = told[static_cast<std::size_t>(page.tableau)];
        } else if (page.kind == PageKind::ExactResult) {
            words[i] = sensitivity ? explain::sensitivityWords(*record_) : told.empty() ? std::string() : told.back();
        }
    }
    return words;
}

int WebPages::nodePageAt(int index, PagePoint point, const DrawingSurface& surface) const {
    if (!integer_ || index < 0 || index >= static_cast<int>(pages_.size()) || pages_[static_cast<std::size_t>(index)].kind != PageKind::IntegerTree) {
        return -1;
    }
    const std::vector<PageRect> boxes = integerTreeBoxes(*integer_, surface);
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        if (!boxes[id].contains(point)) continue;
        const auto page = std::find(pages_.begin(), pages_.end(), Page{PageKind::ExactStandardForm, -1, static_cast<int>(id)});
        return page == pages_.end() ? -1 : static_cast<int>(page - pages_.begin());
    }
    return -1;
}

bool WebPages::hasGraph() const {
    return record_ && !modelText_.empty() && graph::graphModelOf(modelText_).has_value();
}

std::string WebPages::drawGraph(int highlighted, DrawingSurface& surface) const {
    surface.clear();
    if (!record_) return {};
    // The picture's points are those of the tableaux the pages show, as in the desktop's window.
    RunRecord shown = *record_;
    const auto tableauPages = std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return isTableauPage(p.kind); });
    if (shown.tableaux.size() > static_cast<std::size_t>(tableauPages)) shown.tableaux.resize(static_cast<std::size_t>(tableauPages));
    const std::optional<GraphScene> scene = graphSceneOf(modelText_, shown);
    if (!scene || scene->points.empty()) return {};
    const int last = static_cast<int>(scene->points.size()) - 1;
    const int highlight = highlighted >= 0 && highlighted <= last ? highlighted : -1;
    orv::drawGraph(*scene, highlight, surface);
    return highlightCaption(*scene, highlight);
}

}  // namespace orv::web
