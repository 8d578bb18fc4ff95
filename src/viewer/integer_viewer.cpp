#include "viewer/integer_viewer.h"

#include "explain/narration.h"
#include "integer/integer_explain.h"
#include "integer/integer_run.h"
#include "pages/enumeration_pages.h"
#include "pages/integer_pages.h"
#include "pages/page_list.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

std::optional<int> numberOf(const std::vector<Page>& pages, const Page& wanted) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == wanted) return kFirstPageNumber + static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

bool showsIntegerTree(const WorkbenchState& state) {
    return state.Solved_IntegerRun && state.Solved_IntegerRun->method == integer::IntegerMethod::BranchBound &&
           !state.Solved_IntegerRun->nodes.empty();
}

std::optional<int> nodePageAt(const WorkbenchState& state, const DrawingSurface& surface, QPointF point) {
    if (!showsIntegerTree(state) || currentPage(state).kind != PageKind::IntegerTree) return std::nullopt;
    const auto boxes = integerTreeBoxes(*state.Solved_IntegerRun, surface);
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        if (boxes[id].contains({point.x(), point.y()})) {
            return numberOf(pagesOf(state), Page{PageKind::ExactStandardForm, -1, static_cast<int>(id)});
        }
    }
    return std::nullopt;
}

std::optional<int> treePageNumber(const WorkbenchState& state) {
    if (!showsIntegerTree(state)) return std::nullopt;
    return numberOf(pagesOf(state), Page{PageKind::IntegerTree});
}

void noteCurrentNode(WorkbenchState& state) {
    if (!state.Solved_IntegerRun) return;
    const Page page = currentPage(state);
    if (page.node >= 0) state.StepNode = static_cast<std::int16_t>(page.node);
}

std::string integerPageWords(const WorkbenchState& state) {
    if (!state.Solved_IntegerRun) return {};
    const integer::IntegerRun& run = *state.Solved_IntegerRun;
    const Page page = currentPage(state);
    switch (page.kind) {
        case PageKind::IntegerTree: {
            std::string words = "分支定界树：每个方框是一个结点（松弛问题加上分支约束），按求解的顺序编号。点击方框可查看该结点的单纯形表。";
            for (const auto& line : integer::treeLines(run)) words += "\n" + line;
            return words;
        }
        case PageKind::IntegerNode:
            return page.node >= 0 ? integer::nodeNarration(run, run.nodes[static_cast<std::size_t>(page.node)]) : std::string();
        case PageKind::GomoryCut:
            return page.cut >= 0 ? integer::cutNarration(run, run.cuts[static_cast<std::size_t>(page.cut)]) : std::string();
        case PageKind::IntegerResult: return run.summary;
        case PageKind::IntegerGraph:
            return run.method == integer::IntegerMethod::Gomory
                       ? "图解法：阴影是松弛问题的可行域，黑点是其中的整数点；虚线是各个割平面，每个割平面切掉松弛问题的最优点而不切掉任何整数点；红点是整数最优解。"
                       : "图解法：阴影是松弛问题的可行域，黑点是其中的整数点；虚线是各结点分支约束的边界，x ≤ ⌊v⌋ 和 x ≥ ⌊v⌋+1 之间的带状区域里没有整数点，被分支去掉；红点是整数最优解。";
        case PageKind::EnumerationOrder:
        case PageKind::EnumerationTable:
        case PageKind::EnumerationResult: return run.enumeration ? enumerationPageWords(*run.enumeration, page, state.EnumerationPracticeRow) : std::string();
        case PageKind::ExactStandardForm:
            if (page.node >= 0) return "结点" + std::to_string(page.node) + "的松弛问题的标准化方程。";
            return "松弛问题（去掉整数要求）的标准化方程。";
        case PageKind::ExactTableau: {
            if (page.cutting) {
                const auto t = static_cast<std::size_t>(page.tableau);
                if (t < run.dualRatios.size() && !run.dualRatios[t].empty()) {
                    const RunTableau& tableau = run.cutting.tableaux[t];
                    std::string words = "对偶单纯形法：b列中最小的负数所在的行出基；这一行系数为负的列中，检验数除以系数的比值最小的列进基。比值：";
                    bool first = true;
                    for (std::size_t j = 0; j < run.dualRatios[t].size(); ++j) {
                        if (run.dualRatios[t][j] == "—") continue;
                        words += (first ? "" : "，") + columnName(run.cutting, static_cast<int>(j) + 1) + " " + run.dualRatios[t][j];
                        first = false;
                    }
                    if (tableau.entering > 0) {
                        words += "。" + columnName(run.cutting, tableau.entering) + "进基，" + columnName(run.cutting, tableau.leaving) +
                                 "出基（方括号中是主元）。";
                    } else {
                        words += "。出基行没有负的系数：加上割平面后没有可行解，原问题没有整数解。";
                    }
                    return words;
                }
                return "b列全部非负，检验数都不大于0，表又是最优表。";
            }
            const RunRecord* record = page.node >= 0 ? &run.nodes[static_cast<std::size_t>(page.node)].record : &run.relaxation;
            const auto words = explain::narrate(*record);
            return page.tableau < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(page.tableau)] : std::string();
        }
        default: return {};
    }
}

}  // namespace orv
