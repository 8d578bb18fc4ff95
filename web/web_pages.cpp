#include "web_pages.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "graph/graph.h"
#include "pages/graph_page.h"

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

}  // namespace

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

PageSource WebPages::source() const {
    PageSource source;
    source.record = record_.get();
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
