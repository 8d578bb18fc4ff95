#include "web_pages.h"

#include <algorithm>
#include <memory>

#include "common/numbers.h"
#include "graph/graph.h"
#include "pages/exact_pages.h"
#include "pages/graph_page.h"
#include "pages/standard_form_page.h"
#include "pages/tableau_page.h"

namespace orv::web {
namespace {

constexpr int kStandardFormPage = -1;
// Element p + 1 of the tableau list is tableau p, and element 0 stays empty.
constexpr int kTableauElementOffset = 2;

// The viewer's last page number (-1 the standard form, then the tableaux, then an exact run's
// result page).
int lastStep(const WorkbenchState& state) {
    if (state.Solved_ExactRun) return exactResultPage(*state.Solved_ExactRun);
    const int held = static_cast<int>(state.Solved_String_Tables.size()) - kTableauElementOffset;
    return std::max(kStandardFormPage, std::min<int>(state.StepCount, held));
}

bool solved(const WorkbenchState& state) { return state.Solved_ExactRun || !state.Solved_String_BiaoZhun.empty(); }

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

const RunRecord* recordOf(const WorkbenchState& state) {
    if (state.Solved_ExactRun) return state.Solved_ExactRun.get();
    return state.Solved_HundredthsRun.get();
}

}  // namespace

void keepHundredths(WorkbenchState& state, const Class_LP_DanChunXingBiao& pipeline, const std::string& modelText) {
    state = WorkbenchState{};
    state.Solved_Num_FangCheng = pipeline.Num_FangCheng();
    state.Solved_Num_x_new = pipeline.Num_x_new();
    state.StepCount = toInt16(leadingNumber(pipeline.LoopTimes()));
    state.Solved_String_BiaoZhun = pipeline.String_BiaoZhun();
    state.Solved_kL = pipeline.kL();
    state.Solved_String_Tables = pipeline.String_Tables();
    state.Solved_HundredthsRun = std::make_shared<const RunRecord>(recordOfPipeline(pipeline));
    state.Solved_ModelText = modelText;
}

void keepExact(WorkbenchState& state, const RunRecord& record, const std::string& modelText) {
    state = WorkbenchState{};
    state.Solved_Num_FangCheng = toInt16(record.constraintLines);
    state.Solved_Num_x_new = toInt16(record.columns);
    state.StepCount = toInt16(static_cast<double>(record.tableaux.size()) - 1);
    state.Solved_ExactRun = std::make_shared<const RunRecord>(record);
    state.Solved_ModelText = modelText;
}

std::vector<std::string> pageTitles(const WorkbenchState& state) {
    std::vector<std::string> titles;
    if (!solved(state)) return titles;
    for (int page = 0; page <= lastStep(state) - kStandardFormPage; ++page) {
        TitleSurface surface;
        drawWebPage(state, page, surface);
        titles.push_back(surface.title);
    }
    return titles;
}

int tableauOfPage(const WorkbenchState&, int page) { return page + kStandardFormPage; }

void drawWebPage(const WorkbenchState& state, int page, DrawingSurface& surface) {
    WorkbenchState onPage = state;
    onPage.StepIndex = static_cast<std::int16_t>(std::clamp(page + kStandardFormPage, kStandardFormPage, lastStep(state)));
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    if (onPage.Solved_ExactRun) drawExactPage(onPage, surface);
    else if (onPage.StepIndex <= kStandardFormPage) Display_BiaoZhunFangCheng(onPage, surface);
    else drawTableauPage(onPage, surface);
}

bool hasWebGraph(const WorkbenchState& state) {
    return recordOf(state) && !state.Solved_ModelText.empty() && graph::graphModelOf(state.Solved_ModelText).has_value();
}

std::string drawWebGraph(const WorkbenchState& state, int highlighted, DrawingSurface& surface) {
    surface.clear();
    const RunRecord* record = recordOf(state);
    if (!record) return {};
    const std::optional<GraphScene> scene = graphSceneOf(state.Solved_ModelText, *record);
    if (!scene) return {};
    const int shown = highlighted >= 0 && highlighted < static_cast<int>(scene->points.size())
                          ? highlighted
                          : static_cast<int>(scene->points.size()) - 1;
    drawGraph(*scene, shown, surface);
    return highlightCaption(*scene, shown);
}

}  // namespace orv::web
