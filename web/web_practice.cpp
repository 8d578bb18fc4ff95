/*
 * Lets a student work through a solved run step by step. The constructor picks one session type
 * for the run's kind and keeps it in the variant session_; clicks, typed answers, hints and undo
 * are passed to that session, which judges them. The outcome goes into verdict_ and verdictKind_,
 * refresh() then rebuilds the page list so that it reaches as far as the student has come, and
 * state() reports everything as JSON. Because source(), draw() and state() read what refresh()
 * stored, a change to the session has to be followed by refresh() before they are used.
 */
#include "web_practice.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "integer/integer_run.h"
#include "dp/dp_method.h"
#include "pages/assignment_pages.h"
#include "pages/dp_pages.h"
#include "pages/enumeration_pages.h"
#include "pages/exact_pages.h"
#include "pages/integer_pages.h"
#include "pages/network_pages.h"
#include "pages/page_words.h"
#include "pages/project_pages.h"
#include "pages/tableau_page.h"
#include "pages/transport_pages.h"
#include "project/project_method.h"
#include "simplex/run_record.h"

namespace orv::web {
namespace {

using nlohmann::ordered_json;

// As the desktop's practice panels say them.
constexpr const char* kNotACellClick =
    "这里不能作主元：请点击约束行中某个变量列的系数（Cj->行、表头、CB/基/b列和Cj-Zj行都不是主元的位置）。";
constexpr const char* kUndone = "已撤销上一个回答。";
// Shown at the start and by setPage() whenever the page turned to has no step to practise.
constexpr const char* kTransportElsewhere = "翻到检验数页练习：求位势和检验数，选进基的格，标出闭回路，求θ。";
// The frame round the cell of a wrong try stands this far inside the cell.
constexpr double kMarkMargin = 3.0;

// Copies the pointer itself out of the run's variant, for sessions that are built from a pointer
// and not from a reference to the run. A run of another kind gives null, which lets the
// constructor use the result as its test of the kind.
template <class Pointer>
Pointer heldAs(const kinds::Run& run) {
    const auto* held = std::get_if<Pointer>(&run.alternatives());
    return held ? *held : nullptr;
}

// A run that was refused, or that has no nodes, has no tree to work through.
bool treeRun(const integer::IntegerRun& run) {
    return run.method == integer::IntegerMethod::BranchBound && !run.nodes.empty() && run.refusal.empty();
}

// The order of the tests matters: enumeration has to be known to be set before its points are
// looked at. The demand for at least one point is what lets the constructor and pageToShow() take
// points.size() - 1 as the last row.
bool tableRun(const integer::IntegerRun& run) {
    return run.method == integer::IntegerMethod::Enumeration && run.enumeration && run.refusal.empty() &&
           !run.enumeration->points.empty();
}

}  // namespace

// Finds the practice of the step on the current page, or null where there is nothing to work on.
// Page 0 is not a step and page n shows step n - 1, so page 3 leads to step 2. Only steps of kind
// Check are practised. The practice is made at the first visit and kept in steps, so that a
// student who leaves the page and comes back finds the earlier answers.
practice::TransportPractice* WebPractice::Transport::current() {
    if (page < 1 || page > static_cast<int>(run->steps.size())) return nullptr;
    const auto step = static_cast<std::size_t>(page - 1);
    if (run->steps[step].kind != transport::TransportStep::Kind::Check) return nullptr;
    auto found = steps.find(step);
    if (found == steps.end()) found = steps.emplace(step, practice::TransportPractice(run, step)).first;
    return &found->second;
}

// Shares the lookup above by casting const away, so even draw() or state() may add the practice of
// a step that was not visited before.
const practice::TransportPractice* WebPractice::Transport::current() const {
    return const_cast<Transport*>(this)->current();
}

// Says whether a run can be practised at all. The constructor does not repeat these tests, so a
// caller has to ask here first.
bool WebPractice::offered(const kinds::Run& run, const std::string& modelText) {
    if (const RunRecord* exact = run.get<RunRecord>()) {
        // Practice grades pivots by the primal rules, and goes on from a student's tie-break by
        // solving the model again.
        return !modelText.empty() && exact->method != Method::Dual && exact->change.empty();
    }
    // This practice also solves the model again from its text, so a run without the text cannot
    // offer it.
    if (run.get<kinds::HundredthsRun>()) return !modelText.empty();
    if (const integer::IntegerRun* integerRun = run.get<integer::IntegerRun>()) return treeRun(*integerRun) || tableRun(*integerRun);
    if (const dp::DpRun* stages = run.get<dp::DpRun>()) return dp::DpPractice::available(*stages);
    // For these kinds it is enough that the run is there; no further condition is set.
    return run.get<network::NetworkRun>() || run.get<transport::TransportRun>() || run.get<assignment::AssignmentRun>() ||
           run.get<project::ProjectRun>();
}

// Chooses the session by the kind of run, gives it what it needs to grade answers, and sets a
// first instruction where the kind has one. verdictKind_ is not set here, as nothing has been
// judged yet.
WebPractice::WebPractice(const kinds::Run& run, std::string modelText, int equationSpacing, int tableauSpacing,
                         std::size_t firstRow)
    : run_(run), modelText_(std::move(modelText)), equationSpacing_(equationSpacing), tableauSpacing_(tableauSpacing) {
    if (run_.get<RunRecord>() || run_.get<kinds::HundredthsRun>()) {
        const RunRecord* exact = run_.get<RunRecord>();
        // The model was solved once already: it passes the checker. The method and the rule are
        // the run's own.
        SilentMessageSink sink;
        // Without an exact record the run is a hundredths one: the method falls to Hundredths and
        // the flag for the bland rule to false.
        session_.emplace<Pivot>(modelText_, exact ? exact->method : Method::Hundredths, exact && exact->bland, sink);
        verdict_ = "请在本表中点击你选的主元。";
    } else if (const auto integerRun = heldAs<kinds::IntegerRunPtr>(run_)) {
        if (treeRun(*integerRun)) {
            session_.emplace<Tree>(integerRun);
        } else {
            // An integer run that is no tree is taken for an enumeration, which holds for runs
            // that offered() accepts. The starting row is held to the last one: with 32 points, a
            // firstRow of 40 becomes 31.
            session_.emplace<Table>(integerRun->enumeration, std::min(firstRow, integerRun->enumeration->points.size() - 1));
        }
    } else if (const auto table = heldAs<kinds::TransportRunPtr>(run_)) {
        // The student starts on page 0, which is not a step, so the first message sends them on to
        // a check page.
        session_.emplace<Transport>(Transport{table, {}, 0});
        verdict_ = kTransportElsewhere;
    } else if (const auto network = heldAs<kinds::ProjectRunPtr>(run_)) {
        session_.emplace<Project>(network);
        verdict_ = "先顺着箭线算出每个事件的最早时间，再逆着箭线算出最迟时间，最后选出关键工作。";
    } else if (const dp::DpRun* stages = run_.get<dp::DpRun>()) {
        // The session reads the run that run_ holds, which lives as long as it.
        session_.emplace<Dp>(*stages);
        verdict_ = "从最后一个阶段做起：逐行填 f 和最优决策 x*，每填一项按“确定”。";
    } else if (const auto network = heldAs<kinds::NetworkRunPtr>(run_)) {
        // One kind of run has two sessions, Flow for flow problems and Network for the rest;
        // networkRun() and networkWork() hide the difference from the shared drawing and paging
        // code.
        if (network->model.flowProblem()) session_.emplace<Flow>(network);
        else session_.emplace<Network>(network);
    } else if (const assignment::AssignmentRun* matrix = run_.get<assignment::AssignmentRun>()) {
        // The session is asked for its stage straight away, because a matrix can turn out to be
        // infeasible before the student has done anything.
        const Assignment& started = session_.emplace<Assignment>(*matrix);
        verdict_ = started.stage() == Assignment::Stage::Infeasible
                       ? "有一行（列）全是 M，这个问题没有可行的指派，无可练习。"
                       : "先圈只有一个0的行或列中的0，圈了之后同行同列的其他0自动划去。";
    }
    // Needs session_ in place, since the page list is cut to what the session has reached.
    refresh();
}

// Starts from the solved run and puts the student's progress over it, so that titles, words and
// drawings show the practice and not the finished solution. The tree and table sources hold
// pointers to members of this object, so a source is meant for use at once and must not outlive
// it.
PageSource WebPractice::source() const {
    PageSource source = pageSourceOf(run_, modelText_);
    if (std::holds_alternative<Pivot>(session_)) {
        if (shown_.record) {
            // The run so far has no page of the dual: that is the end of the whole run.
            source = pageSourceOf(kinds::Run(shown_.record));
        } else {
            // A hundredths practice has no record to build a source from, so the tableaux, the
            // pivots and the number of the last page replace those of the solved run one by one.
            source.tableaux = shown_.tableaux;
            source.pivots = shown_.pivots;
            source.iterations = shown_.lastPage;
        }
    } else if (std::holds_alternative<Tree>(session_)) {
        source.treeShown = &treeShown_;
    } else if (std::holds_alternative<Table>(session_)) {
        source.tableShown = &tableShown_;
    } else if (std::holds_alternative<Assignment>(session_)) {
        // What is drawn is the session's own run, as refresh() last copied it, in place of the
        // solved one.
        source = pageSourceOf(kinds::Run(assignmentRun_));
    }
    // Set last, because the branches above may replace the whole source and would lose the
    // spacings.
    source.equationSpacing = equationSpacing_;
    source.tableauSpacing = tableauSpacing_;
    return source;
}

// Brings the stored views and the page list into line with the session. The views come first,
// because pagesOf() is given source(), which reads them. After that the list is cut, by kind of
// session, to the pages the student may see.
void WebPractice::refresh() {
    if (const auto* pivot = std::get_if<Pivot>(&session_)) {
        // An accepted pivot has already moved the session on, but while its row is still to be
        // typed the pages must stay on the old tableau. After a pivot on tableau 2, current() may
        // be 3 while rowEntry_ holds 2, and 2 is what is shown; tableau 3 would give the row away.
        const std::size_t reached = rowEntry_ ? *rowEntry_ : pivot->current();
        // The practice does not count as closed while a row is still owed, even if the last pivot
        // has been made.
        const bool closed = pivot->finished() && !rowEntry_;
        shown_ = practice::shownRun(pivot->record(), reached, !rowEntry_ && !pivot->finished(), closed);
        pages_ = pagesOf(source());
        // An exact run's result page comes once the student has made the whole run.
        if (!closed) std::erase_if(pages_, [](const Page& p) { return p.kind == PageKind::ExactResult; });
        return;
    }
    if (const auto* tree = std::get_if<Tree>(&session_)) treeShown_ = tree->shown();
    if (const auto* table = std::get_if<Table>(&session_)) tableShown_ = table->shown();
    if (const auto* matrix = std::get_if<Assignment>(&session_)) {
        // A fresh copy each time: a source made from the earlier copy is not changed by later
        // answers.
        assignmentRun_ = std::make_shared<const assignment::AssignmentRun>(matrix->run());
    }
    pages_ = pagesOf(source());
    // A project is practised on its network alone.
    if (std::holds_alternative<Project>(session_)) {
        std::erase_if(pages_, [](const Page& p) { return p.kind != PageKind::ProjectNetwork; });
    }
    // Stage tables come one at a time, as the student reaches them, and the trace after the last.
    if (const auto* stages = std::get_if<Dp>(&session_)) {
        const int stage = stages->currentStage();
        // Stage 0 means that the stage tables are finished and the trace is being worked on. The
        // page functions give viewer numbers, so the first number is taken off to get an index.
        const int reached = (stage == 0 ? dpTraceViewerPage(stages->run()) : dpStageViewerPage(stages->run(), stage)) - kFirstPageNumber;
        // With seven pages and reached at 2, pages 3 to 6 are erased and 0 to 2 stay. Nothing is
        // erased when reached is the last page or lies outside the list.
        if (reached >= 0 && static_cast<std::size_t>(reached) + 1 < pages_.size()) pages_.erase(pages_.begin() + reached + 1, pages_.end());
    }
    // A network's pages go as far as the step being worked on: the network page, then a page a step.
    if (const auto work = networkWork()) pages_.resize(std::min(pages_.size(), static_cast<std::size_t>(work->step + 2)));
}

const network::NetworkRun* WebPractice::networkRun() const {
    if (const auto* network = std::get_if<Network>(&session_)) return &network->run();
    if (const auto* flow = std::get_if<Flow>(&session_)) return &flow->run();
    return nullptr;
}

// An empty result means either that the practice is finished or that the session is not a network
// one; callers that need to tell these apart ask networkRun() as well.
std::optional<network::NetworkShown> WebPractice::networkWork() const {
    if (const auto* network = std::get_if<Network>(&session_); network && !network->finished()) return network->shown();
    if (const auto* flow = std::get_if<Flow>(&session_); flow && !flow->finished()) return flow->shown();
    return std::nullopt;
}

// Gives the index of the page on which the next answer is expected, for state() to pass on. Each
// kind of session has its own way of turning its progress into a page, and a search that finds
// nothing falls back to the last page.
int WebPractice::pageToShow() const {
    const auto index = [this](auto matches) {
        const auto found = std::find_if(pages_.begin(), pages_.end(), matches);
        return found == pages_.end() ? static_cast<int>(pages_.size()) - 1 : static_cast<int>(found - pages_.begin());
    };
    if (const auto* pivot = std::get_if<Pivot>(&session_)) {
        if (pivot->finished() && !rowEntry_) return static_cast<int>(pages_.size()) - 1;
        // As in refresh(), a row still to be typed holds the student on the tableau that was
        // pivoted.
        const int reached = static_cast<int>(rowEntry_ ? *rowEntry_ : pivot->current());
        return index([reached](const Page& p) { return isTableauPage(p.kind) && p.tableau == reached; });
    }
    if (std::holds_alternative<Tree>(session_)) return index([](const Page& p) { return p.kind == PageKind::IntegerTree; });
    if (const auto* table = std::get_if<Table>(&session_)) {
        const integer::EnumerationRun& run = table->run();
        // Held to the last row, so that a row index past the end still gives a table page.
        const std::size_t row = std::min(table->row(), run.points.size() - 1);
        // The order page is the first; the table pages follow it.
        return std::min(static_cast<int>(pages_.size()) - 1,
                        1 + static_cast<int>(row / static_cast<std::size_t>(enumerationRowsPerPage(run))));
    }
    // The student is free to turn the pages here, so the answer is simply the page that setPage()
    // last stored.
    if (const auto* table = std::get_if<Transport>(&session_)) return table->page;
    if (const auto* stages = std::get_if<Dp>(&session_)) {
        const int stage = stages->currentStage();
        const int number = stage == 0 ? dpTraceViewerPage(stages->run()) : dpStageViewerPage(stages->run(), stage);
        return std::clamp(number - kFirstPageNumber, 0, static_cast<int>(pages_.size()) - 1);
    }
    if (std::holds_alternative<Project>(session_)) return 0;
    if (networkRun()) {
        // Once every step is done, the result page.
        const auto work = networkWork();
        if (!work) return static_cast<int>(pages_.size()) - 1;
        // Page 0 is the network itself, so step 0 is worked on page 1 and step 3 on page 4.
        return std::clamp(work->step + 1, 0, static_cast<int>(pages_.size()) - 1);
    }
    return static_cast<int>(pages_.size()) - 1;
}

// The spacing for tableaux is used both to draw the cells and to find the one clicked, so a page
// on display has to be drawn again after this or clicks will land on the wrong cells.
void WebPractice::setSpacings(int equations, int tableaux) {
    equationSpacing_ = equations;
    tableauSpacing_ = tableaux;
    refresh();
}

// Matters for a transport session only, where the page decides which step is practised. Turning to
// another page drops the verdict, as it was about the step left behind; calling again with the
// same page keeps it.
void WebPractice::setPage(int page) {
    if (auto* table = std::get_if<Transport>(&session_)) {
        if (table->page != page) {
            table->page = page;
            verdict_ = table->current() ? "" : kTransportElsewhere;
            verdictKind_.clear();
        }
    }
}

std::string WebPractice::title(int page) const {
    if (pages_.empty()) return {};
    if (std::holds_alternative<Project>(session_)) return "练习：" + projectPageTitle(ProjectPage::Network);
    // An index outside the list is brought to its nearest end, as draw() does too, so title and
    // picture agree.
    return pageTitle(source(), pages_[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(pages_.size()) - 1))]);
}

// Draws the work done so far. Kinds whose page depends on half-finished answers have drawing calls
// of their own that take the session's marks; the others go through drawPage() with the source cut
// to the student's progress.
void WebPractice::draw(int page, DrawingSurface& surface) const {
    surface.clear();
    if (pages_.empty()) return;
    const Page& shown = pages_[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(pages_.size()) - 1))];
    if (const auto* table = std::get_if<Transport>(&session_)) {
        // current() belongs to the stored page, so its work may be laid only over that page. Any
        // other page falls through to the ordinary drawing below.
        const practice::TransportPractice* check = shown.kind == PageKind::TransportStep && table->page == page ? table->current() : nullptr;
        if (check) {
            const transport::CheckShown cells = check->shown();
            drawTransportPage(*table->run, shown.tableau, surface, &cells);
            return;
        }
    }
    if (const auto* network = std::get_if<Project>(&session_)) {
        surface.setDrawingColor(0, 0, 0);
        drawNetwork(network->run(), practiceNetworkMarks(network->run(), network->shown()), surface);
        surface.setStateLabel(title(page));
        return;
    }
    if (const auto* stages = std::get_if<Dp>(&session_)) {
        surface.setDrawingColor(0, 0, 0);
        drawDpPage(stages->run(), shown, surface, stages);
        return;
    }
    if (const network::NetworkRun* network = networkRun()) {
        // The page being worked on shows the work so far; the pages before it are done and whole.
        const auto work = networkWork();
        // Translates the page into the step number that drawNetworkPage() takes: -1 for the
        // network alone, the step's own number for a step page, and stepCount() for the page after
        // the last step.
        const int step = shown.kind == PageKind::NetworkGraph ? -1 : shown.kind == PageKind::NetworkStep ? shown.tableau
                                                                                                          : network->stepCount();
        surface.setDrawingColor(0, 0, 0);
        // The pointer leads into the local optional above, which lasts until the drawing is done.
        // A null pointer is passed for pages other than the one being worked on.
        drawNetworkPage(*network, step, surface, work && step == work->step ? &*work : nullptr);
        return;
    }
    drawPage(source(), shown, surface);
    const auto* pivot = std::get_if<Pivot>(&session_);
    // The frame belongs to the tableau where a pivot is still being looked for, so it is left off
    // other pages and while a row is being typed.
    if (!pivot || !wrongCell_ || rowEntry_ || shown.tableau != static_cast<int>(pivot->current()) || !isTableauPage(shown.kind)) return;
    // A red frame round the cell of the wrong try.
    PageRect cell = shown_.record
                        ? exactTableauCells(*shown_.record, shown.tableau, tableauSpacing_, surface).cellRect(wrongCell_->first, wrongCell_->second)
                        : tableauCellRect(tableauSpacing_, wrongCell_->first, wrongCell_->second);
    if (cell.isEmpty()) return;
    // A cell from 100 to 160 across gets a frame from 103 to 157.
    cell = {cell.left + kMarkMargin, cell.top + kMarkMargin, cell.right - kMarkMargin, cell.bottom - kMarkMargin};
    surface.setDrawingColor(255, 0, 0);
    surface.line(cell.left, cell.top, cell.right, cell.top);
    surface.line(cell.right, cell.top, cell.right, cell.bottom);
    surface.line(cell.right, cell.bottom, cell.left, cell.bottom);
    surface.line(cell.left, cell.bottom, cell.left, cell.top);
    // Back to black, so that later drawing on this surface does not come out red.
    surface.setDrawingColor(0, 0, 0);
}

std::string WebPractice::judged(const practice::Judgement& judgement) { return judged(judgement.right, judgement.text); }

// The common end of a judged answer. refresh() has to come between storing the verdict and
// state(), because the answer may have opened new pages and state() lists pages_.
std::string WebPractice::judged(bool right, const std::string& text) {
    verdict_ = text;
    verdictKind_ = right ? "right" : "wrong";
    refresh();
    return state();
}

// Tells what happened in the tableaux that were passed without a choice by the student. The loop
// takes those strictly between the pivoted one and the current one: from 2 to 4 it looks at
// tableau 3 alone, and from 2 to 3 at none, which leaves the text empty.
std::string WebPractice::movedOnText(std::size_t pivoted) const {
    const auto& pivot = std::get<Pivot>(session_);
    const RunRecord& record = pivot.record();
    std::string text;
    for (std::size_t t = pivoted + 1; t < pivot.current() && t < record.tableaux.size(); ++t) {
        const RunTableau& tableau = record.tableaux[t];
        const std::string number = std::to_string(t);
        if (tableau.endsPhase) text += "\n单纯形表：" + number + " 第一阶段结束，换成原目标函数进入第二阶段。";
        // Zero stands for no dropped row, as rows are counted from 1 in the message.
        if (tableau.droppedRow > 0) {
            text += "\n单纯形表：" + number + " 第" + std::to_string(tableau.droppedRow) + "行是多余的方程，删去。";
        }
    }
    return text;
}

// Turns a click into a proposed pivot. A click on another page, or one made when no pivot is
// awaited, changes nothing; a wrong cell is remembered for the red frame; an accepted one either
// asks for the new row by hand or moves on at once.
std::string WebPractice::pivotClicked(int page, PagePoint point, const DrawingSurface& surface, bool handRows) {
    auto& pivot = std::get<Pivot>(session_);
    if (pivot.finished() || rowEntry_) return state();
    // Taken before propose(), since an accepted pivot moves current() on and the number of the old
    // tableau is still needed below.
    const std::size_t pivoted = pivot.current();
    if (page < 0 || page >= static_cast<int>(pages_.size()) || !isTableauPage(pages_[static_cast<std::size_t>(page)].kind) ||
        pages_[static_cast<std::size_t>(page)].tableau != static_cast<int>(pivoted)) {
        return state();
    }
    std::optional<std::pair<int, int>> cell;
    if (shown_.record) {
        cell = exactTableauCells(*shown_.record, static_cast<int>(pivoted), tableauSpacing_, surface).cellAt(point);
    } else if (const kinds::HundredthsRun* run = run_.get<kinds::HundredthsRun>()) {
        // The hundredths layout is worked out from the spacing and the table's size, without
        // measuring texts on the surface.
        cell = tableauCellAt(tableauSpacing_, run->results->columns, run->results->rows, point);
    }
    if (!cell) {
        // A click beside the cells would otherwise seem to do nothing.
        verdict_ = kNotACellClick;
        verdictKind_ = "wrong";
        return state();
    }
    const practice::Verdict verdict = pivot.propose(cell->first, cell->second);
    verdict_ = verdict.withoutAnswer;
    verdictKind_ = verdict.accepted() ? "right" : "wrong";
    if (!verdict.accepted()) {
        // No refresh() here: a wrong try leaves the tableau where it was, and draw() reads
        // wrongCell_ directly.
        wrongCell_ = cell;
        return state();
    }
    wrongCell_.reset();
    const RunRecord& record = pivot.record();
    // The row can be asked for only if there is a next tableau to compare it with; answer() relies
    // on this when it reads the tableau after *rowEntry_.
    if (handRows && pivoted + 1 < record.tableaux.size()) {
        // The record writes a pivot as column, then row: "3,2" is column 3 and row 2.
        const std::vector<std::string> made = splitKeepEmpty(record.tableaux[pivoted].pivot, ",");
        const int column = toInt16(leadingNumber(pieceOrEmpty(made, 0)));
        const int row = toInt16(leadingNumber(pieceOrEmpty(made, 1)));
        // Set before refresh() below, so that the page list is held at this tableau and the
        // finished row stays hidden.
        rowEntry_ = pivoted;
        verdict_ += "\n请先算出" + columnName(record, column) + "进基后新的第" + std::to_string(row) +
                    "行，填在下面（分数写成 3/4），再按“检查”。";
    } else {
        verdict_ += movedOnText(pivoted);
    }
    // While a row is owed the closing words wait; answer() adds them once the row is done.
    if (pivot.finished() && !rowEntry_) verdict_ += "\n" + pivot.endText();
    refresh();
    return state();
}

// The question now open decides what a click is matched against: a vertex, an edge or an entry of
// the matrix. A click that hits nothing of that sort is not judged and does not count as a
// mistake.
std::string WebPractice::networkClicked(int page, PagePoint point, const DrawingSurface& surface) {
    auto& network = std::get<Network>(session_);
    // Only the page of the step being worked on takes answers.
    if (network.finished() || page != network.shown().step + 1) return state();
    // The layout is worked out again from the run and the surface, so the surface has to measure
    // texts as the one drawn on did.
    const network::NetworkRun& run = network.run();
    switch (network.question()) {
        case Network::Question::Vertex:
            if (const auto vertex = vertexAt(networkLayout(run, surface), networkPictureOrigin(), point)) {
                return judged(network.chooseVertex(*vertex));
            }
            break;
        case Network::Question::Edge:
            if (const auto edge = lineAt(networkLayout(run, surface), networkPictureOrigin(), plainPicture(run.model), point)) {
                return judged(network.chooseEdge(*edge));
            }
            break;
        case Network::Question::Entry:
            if (const auto entry = floydCells(run, surface).entryAt(point)) return judged(network.chooseEntry(entry->first, entry->second));
            break;
        case Network::Question::Done: break;
    }
    return state();
}

// Takes a label in one go: the sign and the amount come from typedJson, and the vertex from the
// click.
std::string WebPractice::flowClicked(int page, PagePoint point, const DrawingSurface& surface, const std::string& typedJson) {
    auto& flow = std::get<Flow>(session_);
    // Only a maximum flow's labels are clicked, on the page of the round being worked on.
    if (flow.finished() || !flow.run().maxFlow || page != flow.shown().step + 1) return state();
    const auto vertex = vertexAt(networkLayout(flow.run(), surface), networkPictureOrigin(), point);
    if (!vertex) return state();
    // Parsing without exceptions turns unreadable text into a value that is not an object, which
    // the tests below treat like an object without its fields.
    const ordered_json typed = ordered_json::parse(typedJson, nullptr, false);
    // The direction is forward unless a proper false is given; a missing field or one of another
    // type counts as forward.
    const bool forward = !typed.is_object() || !typed.contains("forward") || !typed["forward"].is_boolean() || typed["forward"].get<bool>();
    const std::string number = typed.is_object() && typed.contains("number") && typed["number"].is_string() ? typed["number"].get<std::string>() : "";
    const auto delta = practice::typedNumber(number);
    // An amount that cannot be read is answered with a note and never reaches the session, so it
    // is not counted as a wrong answer.
    if (!delta) {
        verdict_ = "先选+或−，填δ（整数、小数或分数），再点击顶点。";
        verdictKind_ = "note";
        return state();
    }
    return judged(flow.label(*vertex, forward, *delta));
}

// Passes a click to the session in play. Enumeration tables take no clicks and fall through to the
// plain state at the end, as does a click that the open question has no use for.
std::string WebPractice::click(int page, PagePoint point, const DrawingSurface& surface, bool handRows, const std::string& typedJson) {
    // Comes first, so that a transport session looks at the step on the clicked page and not at
    // the one shown before.
    setPage(page);
    if (std::holds_alternative<Pivot>(session_)) return pivotClicked(page, point, surface, handRows);
    if (std::holds_alternative<Network>(session_)) return networkClicked(page, point, surface);
    if (std::holds_alternative<Flow>(session_)) return flowClicked(page, point, surface, typedJson);
    if (auto* tree = std::get_if<Tree>(&session_)) {
        if (tree->question() != Tree::Question::NextNode || page < 0 || page >= static_cast<int>(pages_.size()) ||
            pages_[static_cast<std::size_t>(page)].kind != PageKind::IntegerTree) {
            return state();
        }
        // The boxes are measured with the same treeShown_ that the page was drawn with, as what is
        // hidden can change their size; a box's index is its node's id.
        const std::vector<PageRect> boxes = integerTreeBoxes(tree->run(), surface, &treeShown_);
        for (std::size_t id = 0; id < boxes.size(); ++id) {
            // Only waiting nodes can be picked. A click on any other box is passed over without a
            // verdict.
            if (treeShown_[id] == integer::NodeShown::Waiting && boxes[id].contains(point)) return judged(tree->pickNode(static_cast<int>(id)));
        }
        return state();
    }
    if (auto* table = std::get_if<Transport>(&session_)) {
        practice::TransportPractice* check = table->current();
        if (!check) return state();
        const auto cell = transportCells(*table->run, surface).cellAt(point);
        if (!cell) return state();
        // The same cells serve two questions: the choice of the entering cell and, after it, the
        // corners of the loop. While a number is awaited a click does nothing.
        if (check->question() == practice::TransportPractice::Question::Entering) return judged(check->chooseEntering(*cell));
        if (check->question() == practice::TransportPractice::Question::Corner) return judged(check->markCorner(*cell));
        return state();
    }
    if (auto* network = std::get_if<Project>(&session_)) {
        if (network->question() != Project::Question::Critical) return state();
        const auto activity = networkGeometry(network->run(), surface).activityAt(network->run(), point);
        if (!activity) return state();
        return judged(network->pick(*activity));
    }
    if (auto* stages = std::get_if<Dp>(&session_)) {
        if (stages->question().ask != Dp::Ask::Trace || page < 0 || page >= static_cast<int>(pages_.size()) ||
            pages_[static_cast<std::size_t>(page)].kind != PageKind::DpTrace) {
            return state();
        }
        const auto vertex = dpVertexAt(stages->run(), point, surface);
        if (!vertex) return state();
        // The clicked vertex is handed over as its entry in the model's list, through the same
        // answer() that typed text goes to, so both ways of answering are judged alike.
        return judged(stages->answer(stages->run().model.vertices[static_cast<std::size_t>(*vertex)]));
    }
    if (auto* matrix = std::get_if<Assignment>(&session_)) {
        // The last page holds the matrix as it stands now; the earlier ones are done with and take
        // no clicks.
        if (page != static_cast<int>(pages_.size()) - 1) return state();
        const AssignmentLayout layout = assignmentLayout(*assignmentRun_, surface);
        // Zeros are circled by clicking cells, while the covering lines are drawn by clicking the
        // labels of rows and columns. In other stages a click has no effect.
        if (matrix->stage() == Assignment::Stage::Circle) {
            if (const auto cell = layout.cellAt(point)) return judged(matrix->circle(*cell));
        } else if (matrix->stage() == Assignment::Stage::DrawLines) {
            if (const auto label = layout.labelAt(point)) return judged(matrix->drawLine(label->first, label->second));
        }
    }
    return state();
}

// Takes the answers that are not clicks. Each kind of session looks for its own fields in the
// object, and an object without a field it knows leaves the session as it was. Types are tested
// before get(), which would throw on a mismatch.
std::string WebPractice::answer(const std::string& answerJson) {
    const ordered_json given = ordered_json::parse(answerJson, nullptr, false);
    if (!given.is_object()) return state();
    // Handled before any answer, so that a transport answer is judged against the step of the page
    // it was typed on.
    if (given.contains("page") && given["page"].is_number_integer()) setPage(given["page"].get<int>());
    if (auto* tree = std::get_if<Tree>(&session_)) {
        if (given.contains("fate") && given["fate"].is_number_integer()) {
            const int fate = given["fate"].get<int>();
            // The number is an index into kNodeFates, the same one that state() sends with each
            // caption, so the order of that table ties the two together.
            if (fate >= 0 && fate < static_cast<int>(practice::kNodeFates.size())) {
                return judged(tree->nameFate(practice::kNodeFates[static_cast<std::size_t>(fate)]));
            }
        }
        if (given.contains("variable") && given["variable"].is_number_integer()) return judged(tree->nameVariable(given["variable"].get<int>()));
    }
    if (auto* table = std::get_if<Table>(&session_)) {
        if (given.contains("mark") && given["mark"].is_boolean()) return judged(table->mark(given["mark"].get<bool>()));
    }
    // Shared by the sessions that take a typed value. They ignore a blank one, so pressing the
    // button on an empty field is not judged as a mistake.
    const std::string typed = given.contains("number") && given["number"].is_string() ? given["number"].get<std::string>() : "";
    if (auto* table = std::get_if<Transport>(&session_)) {
        practice::TransportPractice* check = table->current();
        // The presence of the field is enough, whatever its value: the student claims that no cell
        // should enter, which is passed on as an empty choice.
        if (check && given.contains("optimal")) return judged(check->chooseEntering(std::nullopt));
        if (check && !trimBlanks(typed).empty()) return judged(check->enter(typed));
    }
    if (auto* matrix = std::get_if<Assignment>(&session_)) {
        if (!trimBlanks(typed).empty()) return judged(matrix->enter(typed));
    }
    if (auto* network = std::get_if<Project>(&session_)) {
        // Here too the value is not read; sending the field says that all the critical activities
        // have been picked.
        if (given.contains("done")) return judged(network->allPicked());
        if (!trimBlanks(typed).empty()) return judged(network->enter(typed));
    }
    if (auto* network = std::get_if<Network>(&session_)) {
        if (given.contains("done")) return judged(network->finishStep());
    }
    if (auto* flow = std::get_if<Flow>(&session_); flow && !flow->finished()) {
        if (given.contains("noPath")) return judged(flow->noPath());
        if (given.contains("theta") && given["theta"].is_string()) {
            const auto value = practice::typedNumber(given["theta"].get<std::string>());
            // As with the labels, an unreadable value gets a note and is not judged.
            if (!value) {
                verdict_ = "先填θ：整数、小数或分数，如 3、1/2。";
                verdictKind_ = "note";
                return state();
            }
            return judged(flow->theta(*value));
        }
    }
    if (auto* stages = std::get_if<Dp>(&session_)) {
        if (!trimBlanks(typed).empty() && !stages->finished()) {
            return judged(stages->answer(typed));
        }
    }
    auto* pivot = std::get_if<Pivot>(&session_);
    // From here on only a pivot row typed by hand is left; without an open row or one of the two
    // fields there is nothing to do.
    if (!pivot || !rowEntry_ || !(given.contains("row") || given.contains("showRow"))) return state();
    // The new pivot row typed by hand: each field checked, or the answers shown.
    const bool showing = given.contains("showRow");
    // When the answers are to be shown, what was typed is set aside and every field is checked as
    // blank.
    const ordered_json fields = showing ? ordered_json::array() : given["row"];
    // One field more than the columns, because field 0 is b: five columns make six fields. state()
    // sends the names in the same order.
    const int count = pivot->record().tableaux[*rowEntry_ + 1].columns + 1;
    ordered_json checks = ordered_json::array();
    int wrong = 0;
    int unreadable = 0;
    for (int field = 0; field < count; ++field) {
        // A field that is missing or not a string is read as blank, so a short row is checked to
        // its full length.
        const std::string text =
            field < static_cast<int>(fields.size()) && fields[static_cast<std::size_t>(field)].is_string() ? fields[static_cast<std::size_t>(field)].get<std::string>() : "";
        const practice::EntryCheck check = practice::checkPivotRowEntry(pivot->record(), *rowEntry_, field, text);
        // The expected value is sent only when the student has asked to see the answers; otherwise
        // the reply says just right or wrong.
        checks.push_back({{"right", check.right}, {"expected", showing && !check.right ? check.expected : ""}});
        if (!check.right) ++wrong;
        // Blank fields are left out of this count, so the advice on how to write numbers appears
        // only if something was typed.
        if (!check.readable && !trimBlanks(text).empty()) ++unreadable;
    }
    std::string closing;
    if (showing) {
        closing = "红字是正确的值。";
    } else if (wrong == 0) {
        closing = "正确：新的主元行全部算对了。";
    } else {
        verdict_ = "有" + std::to_string(wrong) + "个数不对（已标红），请改正后再按“检查”，或按“显示答案”。";
        if (unreadable > 0) verdict_ += "其中" + std::to_string(unreadable) + "格不是数：请写整数、小数或分数（如 3/4）。";
        verdictKind_ = "wrong";
        // The row stays open, as rowEntry_ is not reset, and the student can correct it. The marks
        // for the fields belong to this reply alone, so they are added to the state here and not
        // stored.
        ordered_json out = ordered_json::parse(state());
        out["rowChecks"] = checks;
        return out.dump();
    }
    // The number is copied before the reset, since movedOnText() needs it to know where the report
    // starts. The reset in turn must precede refresh(), which would otherwise keep the next
    // tableau hidden.
    const std::size_t pivoted = *rowEntry_;
    rowEntry_.reset();
    verdict_ = closing + movedOnText(pivoted);
    // A row that was shown and not worked out is closed with a note and is not praised as right.
    verdictKind_ = showing ? "note" : "right";
    if (pivot->finished()) verdict_ += "\n" + pivot->endText();
    refresh();
    ordered_json out = ordered_json::parse(state());
    out["rowChecks"] = checks;
    return out.dump();
}

// Puts the session's next hint in place of the verdict. The handlers for single types are
// preferred to the general one at the end, which serves the sessions whose hint() needs no special
// care.
std::string WebPractice::hint() {
    std::visit(kinds::Overloaded{
                   [](std::monostate) {},
                   [this](Pivot& pivot) {
                       // A hint concerns the choice of a pivot, and none is open while a row is
                       // being typed; state() turns canHint off for the same reason.
                       if (rowEntry_) return;
                       const std::string text = pivot.nextHint();
                       // The level is read after nextHint(), so the number is the one that goes
                       // with the hint just given.
                       verdict_ = "提示" + std::to_string(pivot.hintLevel()) + "：" + text;
                   },
                   [this](Transport& table) {
                       if (practice::TransportPractice* check = table.current()) verdict_ = "提示：" + check->hint();
                   },
                   [this](Dp& stages) {
                       const std::string text = stages.hint();
                       // With no hint left to give, the closing words are shown instead.
                       verdict_ = text.empty() ? stages.endText() : "提示：" + text;
                   },
                   [this](auto& session) { verdict_ = "提示：" + session.hint(); },
               },
               session_);
    verdictKind_ = "note";
    return state();
}

// Takes back one answer through the session, which says whether there was one to take back. If
// there was none, the verdict and the pages stay as they are.
std::string WebPractice::undo() {
    const bool undone = std::visit(kinds::Overloaded{
                                       [](std::monostate) { return false; },
                                       [this](Pivot& pivot) {
                                           if (!pivot.undo()) return false;
                                           // Both refer to the tableau being left: the frame would
                                           // mark a cell of the wrong table, and the open row
                                           // would belong to a pivot that no longer stands.
                                           wrongCell_.reset();
                                           rowEntry_.reset();
                                           return true;
                                       },
                                       [](Transport& table) {
                                           practice::TransportPractice* check = table.current();
                                           // Undo reaches only the step on the current page; work
                                           // on other steps is kept.
                                           return check && check->undo();
                                       },
                                       [](auto& session) { return session.undo(); },
                                   },
                                   session_);
    if (undone) {
        // Each kind's panel on the desktop says it in its own words.
        verdict_ = std::holds_alternative<Pivot>(session_)     ? "已退回上一张表，请重新选择主元。"
                   : std::holds_alternative<Project>(session_) ? "已撤销上一个答案。"
                                                               : kUndone;
        verdictKind_ = "note";
        refresh();
    }
    return state();
}

// Describes the whole practice for the page: the common fields first, then those of the session's
// kind, then the closing ones. It changes no answer or verdict, so it also serves as the reply to
// input that was ignored. The handlers fill the local variables, and these are written once after
// the visit.
std::string WebPractice::state() const {
    ordered_json out;
    const PageSource shown = source();
    ordered_json titles = ordered_json::array();
    ordered_json tableaux = ordered_json::array();
    // The two lists run in step, one entry a page, so the same index serves both.
    for (const Page& page : pages_) {
        titles.push_back(pageTitle(shown, page));
        tableaux.push_back(isTableauPage(page.kind));
    }
    out["pages"] = titles;
    out["tableauPages"] = tableaux;
    // The integer practices' pages keep back what they hide, and so do their words; the others'
    // 说明 says nothing, so as not to give the answer away.
    const bool integerPractice = std::holds_alternative<Tree>(session_) || std::holds_alternative<Table>(session_);
    // The blank list has as many entries as there are pages, so a reader can look up words by page
    // index in either case.
    out["words"] = integerPractice ? ordered_json(pageWords(shown, pages_)) : ordered_json(std::vector<std::string>(pages_.size()));
    out["page"] = pageToShow();
    out["verdict"] = verdict_;
    out["verdictKind"] = verdictKind_;
    bool finished = false;
    bool canUndo = false;
    std::string prompt;
    std::string endText;
    std::visit(kinds::Overloaded{
                   [](std::monostate) {},
                   [&](const Pivot& pivot) {
                       out["kind"] = "pivot";
                       // A last pivot with its row still owed does not finish the practice, in
                       // line with refresh().
                       finished = pivot.finished() && !rowEntry_;
                       canUndo = pivot.pivotsMade() > 0;
                       if (rowEntry_) {
                           const RunRecord& record = pivot.record();
                           const std::vector<std::string> made = splitKeepEmpty(record.tableaux[*rowEntry_].pivot, ",");
                           // The names give the order of the fields: b first, then columns 1
                           // upwards, so with three columns there are four names. answer() checks
                           // the typed fields in this order.
                           ordered_json names = ordered_json::array({"b"});
                           for (int j = 1; j <= record.tableaux[*rowEntry_ + 1].columns; ++j) names.push_back(columnName(record, j));
                           out["rowEntry"] = {{"row", toInt16(leadingNumber(pieceOrEmpty(made, 1)))}, {"names", names}};
                       }
                       if (finished) endText = pivot.endText();
                   },
                   [&](const Tree& tree) {
                       out["kind"] = "tree";
                       finished = tree.finished();
                       canUndo = tree.rightAnswers() > 0;
                       prompt = tree.prompt();
                       if (tree.question() == Tree::Question::Fate) {
                           ordered_json fates = ordered_json::array();
                           for (std::size_t f = 0; f < practice::kNodeFates.size(); ++f) {
                               // The index goes out with the caption and comes back as the "fate"
                               // of an answer.
                               fates.push_back({{"fate", f}, {"caption", practice::fateCaption(practice::kNodeFates[f])}});
                           }
                           out["fates"] = fates;
                       }
                       if (tree.question() == Tree::Question::Variable) out["variables"] = tree.run().model.names;
                       if (finished) endText = tree.endText();
                   },
                   [&](const Table& table) {
                       out["kind"] = "table";
                       finished = table.finished();
                       canUndo = table.rightAnswers() > 0;
                       prompt = table.prompt();
                       out["marks"] = !finished;
                       out["rows"] = table.run().points.size();
                       if (finished) endText = table.endText();
                   },
                   [&](const Transport& table) {
                       out["kind"] = "transport";
                       const practice::TransportPractice* check = table.current();
                       prompt = check ? check->prompt() : "";
                       using Question = practice::TransportPractice::Question;
                       // Away from a check page there is no session to ask; taking the question as
                       // Done turns off both the number field and the button for an optimal plan.
                       const Question question = check ? check->question() : Question::Done;
                       out["number"] = question == Question::Potential || question == Question::Check || question == Question::Theta;
                       out["numberPlaceholder"] = "如 3、-1/2、M-3";
                       out["optimal"] = question == Question::Entering;
                       finished = check && check->finished();
                       canUndo = check && check->rightAnswers() > 0;
                       if (finished) endText = check->endText();
                       out["onCheckPage"] = check != nullptr;
                   },
                   [&](const Project& network) {
                       out["kind"] = "project";
                       finished = network.finished();
                       canUndo = network.rightAnswers() > 0;
                       prompt = network.prompt();
                       out["number"] = !finished;
                       out["numberPlaceholder"] = "如 7、7/2";
                       // Declaring the picking finished makes sense only during the last question;
                       // before it numbers are typed.
                       out["done"] = network.question() == Project::Question::Critical;
                       if (finished) endText = network.endText();
                   },
                   [&](const Dp& stages) {
                       out["kind"] = "dp";
                       finished = stages.finished();
                       canUndo = stages.answered() > 0;
                       prompt = stages.prompt();
                       out["number"] = !finished;
                       out["numberPlaceholder"] = "如 14、1或2";
                       if (finished) endText = stages.endText();
                   },
                   [&](const Network& network) {
                       out["kind"] = "network";
                       finished = network.finished();
                       canUndo = network.rightAnswers() > 0;
                       prompt = network.prompt();
                       // Floyd's step is declared done once its smaller entries are all found.
                       out["done"] = network.question() == Network::Question::Entry;
                       out["doneCaption"] = "本步完成";
                       if (finished) endText = network.endText();
                   },
                   [&](const Flow& flow) {
                       out["kind"] = "flow";
                       finished = flow.finished();
                       canUndo = flow.rightAnswers() > 0;
                       prompt = flow.prompt();
                       // A maximum flow's label is + or − with δ typed, then its vertex clicked;
                       // θ is typed; the last round is declared, as the desktop's panel has it.
                       if (!finished) {
                           // Only a maximum flow has signs to choose, so "sign" is false for other
                           // flow problems. The two open flags follow the question now asked and
                           // tell which input is due.
                           out["flow"] = {{"sign", flow.run().maxFlow.has_value()},
                                          {"signOpen", flow.question() == Flow::Question::Label},
                                          {"thetaOpen", flow.question() == Flow::Question::Theta},
                                          {"placeholder", "δ或θ，如 3、1/2"},
                                          {"noPathCaption", flow.run().minCost ? "没有路了" : "得不到标号"}};
                       }
                       if (finished) endText = flow.endText();
                   },
                   [&](const Assignment& matrix) {
                       out["kind"] = "assignment";
                       finished = matrix.finished();
                       canUndo = matrix.rightAnswers() > 0;
                       prompt = matrix.prompt();
                       // A number is asked for in the adjusting stage alone; circling and drawing
                       // lines are done by clicks.
                       out["number"] = matrix.stage() == Assignment::Stage::Adjust;
                       out["numberPlaceholder"] = "如 3、-1/2";
                       if (finished) endText = matrix.endText();
                   },
               },
               session_);
    out["prompt"] = prompt;
    out["finished"] = finished;
    out["endText"] = endText;
    out["canUndo"] = canUndo;
    // rowEntry_ is looked at here as well, so that no hint is offered in the middle of a typed
    // row.
    out["canHint"] = !finished && !rowEntry_;
    return out.dump();
}

}  // namespace orv::web
