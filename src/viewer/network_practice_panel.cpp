/*
 * Runs a practice session on a network run below its page. start creates one of two sessions,
 * FlowPractice for a flow problem and NetworkPractice otherwise, so at most one of the two
 * pointers is set. Clicks, typed numbers and buttons become answers to that session; answered then
 * shows the judgement, moves StepIndex in the shared state to the step being worked on, refreshes
 * the buttons and emits pageChanged. drawPage passes the session's partial work on for that step
 * alone. The session decides what is right and which question comes next; this panel keeps no copy
 * of either.
 */
#include "viewer/network_practice_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "network/network_run.h"
#include "pages/network_pages.h"
#include "practice/practice.h"
#include "viewer/image_surface.h"
#include "viewer/page_qt.h"
#include "viewer/practice_strip.h"

namespace orv {
namespace {

using Question = practice::NetworkPractice::Question;
using FlowQuestion = practice::FlowPractice::Question;

constexpr int kPanelHeight = 84;

// Gives a share in the run, so a session started on it keeps it alive by itself. Null when the
// state holds another kind of run.
std::shared_ptr<const network::NetworkRun> runOf(const WorkbenchState& state) {
    const auto* held = std::get_if<kinds::NetworkRunPtr>(&state.Solved_Run.alternatives());
    return held ? *held : nullptr;
}

}  // namespace

// Puts the toggle into `strip` and the controls into the panel itself. `state` is kept by
// reference and written to, so it must outlive the panel.
NetworkPracticePanel::NetworkPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("networkPracticePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kPanelHeight);
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("networkPracticeToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(togglePlace);
    connect(toggle_, &QPushButton::toggled, this, &NetworkPracticePanel::start);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("networkPrompt"));
    prompt_->setWordWrap(true);
    finish_ = practiceButton(QStringLiteral("本步完成"), "networkFinishStep", this);
    hint_ = practiceButton(QStringLiteral("提示"), "networkHint", this);
    undo_ = practiceButton(QStringLiteral("撤销"), "networkUndo", this);
    sign_ = new QComboBox(this);
    sign_->setObjectName(QStringLiteral("flowSign"));
    // The order matters: clickFlow reads index 0 as plus and the other as minus.
    sign_->addItems({QStringLiteral("+"), QStringLiteral("−")});
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("flowNumber"));
    number_->setPlaceholderText(QStringLiteral("δ或θ，如 3、1/2"));
    number_->setMaximumWidth(120);
    theta_ = practiceButton(QStringLiteral("θ"), "flowTheta", this);
    noPath_ = practiceButton(QStringLiteral("得不到标号"), "flowNoPath", this);
    row->addWidget(prompt_, 1);
    row->addWidget(sign_);
    row->addWidget(number_);
    row->addWidget(theta_);
    row->addWidget(noPath_);
    row->addWidget(finish_);
    row->addWidget(hint_);
    row->addWidget(undo_);
    verdict_ = verdictLabel("networkVerdict", this);
    column->addWidget(verdict_);
    connect(finish_, &QPushButton::clicked, this, &NetworkPracticePanel::finishStep);
    connect(hint_, &QPushButton::clicked, this, [this] {
        // Two plain tests suffice, since no more than one session exists at a time.
        if (practice_) showNote(*verdict_, QStringLiteral("提示：") + QString::fromStdString(practice_->hint()));
        if (flow_) showNote(*verdict_, QStringLiteral("提示：") + QString::fromStdString(flow_->hint()));
    });
    connect(theta_, &QPushButton::clicked, this, &NetworkPracticePanel::enterTheta);
    connect(number_, &QLineEdit::returnPressed, this, [this] {
        // Enter answers only when θ is asked for. While a label is asked for, the same field holds
        // δ, which is sent by the click on the vertex.
        if (flow_ && flow_->question() == FlowQuestion::Theta) enterTheta();
    });
    connect(noPath_, &QPushButton::clicked, this, [this] {
        if (flow_) answered(flow_->noPath());
    });
    connect(undo_, &QPushButton::clicked, this, &NetworkPracticePanel::undo);
    // The controls are not yet fitted to the run. That happens in updateButtons, which start calls
    // when the toggle is pressed.
    hide();
}

NetworkPracticePanel::~NetworkPracticePanel() = default;

// Requires that the state holds a network run, as the pointer is dereferenced without a test.
const network::NetworkRun& NetworkPracticePanel::run() const { return *runOf(state_); }

QString NetworkPracticePanel::verdict() const { return verdict_->text(); }

// -1 when no session is running.
int NetworkPracticePanel::workedStep() const { return practice_ ? practice_->shown().step : flow_ ? flow_->shown().step : -1; }

// Having no session counts as over. A false result therefore guarantees that one of the two
// sessions exists, which clickAt and updateButtons build on.
bool NetworkPracticePanel::over() const { return practice_ ? practice_->finished() : !flow_ || flow_->finished(); }

int NetworkPracticePanel::lastPage() const {
    if (over()) return run().stepCount();
    return workedStep();
}

// Both sessions are dropped first, so turning practice on begins afresh and turning it off forgets
// the answers. Turning it off leaves StepIndex where it was.
void NetworkPracticePanel::start(bool on) {
    practice_.reset();
    flow_.reset();
    if (on) {
        if (run().model.flowProblem()) flow_ = std::make_unique<practice::FlowPractice>(runOf(state_));
        else practice_ = std::make_unique<practice::NetworkPractice>(runOf(state_));
        verdict_->clear();
        // Set before pageChanged is emitted, so that whoever redraws on the signal finds the new
        // page number.
        state_.StepIndex = static_cast<std::int16_t>(workedStep());
        show();
    } else {
        hide();
    }
    updateButtons();
    emit pageChanged();
}

// Visibility follows the kind of run, and enabling follows the question now asked. Called after
// each change to the session, because the session does not announce its own changes.
void NetworkPracticePanel::updateButtons() {
    const bool flows = run().model.flowProblem();
    finish_->setVisible(run().floyd.has_value());
    // Finishing a step is an answer of its own only where entries are asked for: the student
    // claims that no further entry changes in this step.
    finish_->setEnabled(practice_ && practice_->question() == Question::Entry);
    for (QWidget* w : std::initializer_list<QWidget*>{number_, theta_, noPath_}) w->setVisible(flows);
    sign_->setVisible(run().maxFlow.has_value());
    // The same button carries both claims, in the wording that suits the run; the click goes to
    // noPath either way.
    noPath_->setText(run().minCost ? QStringLiteral("没有路了") : QStringLiteral("得不到标号"));
    const bool open = active() && !over();
    sign_->setEnabled(flow_ && flow_->question() == FlowQuestion::Label);
    number_->setEnabled(open && flow_);
    theta_->setEnabled(open && flow_);
    noPath_->setEnabled(open && flow_);
    hint_->setEnabled(open);
    // Unlike the hint, undo stays available after the session is over, as long as there is a right
    // answer to take back.
    undo_->setEnabled((practice_ && practice_->rightAnswers() > 0) || (flow_ && flow_->rightAnswers() > 0));
    const std::string prompt = practice_ ? practice_->prompt() : flow_ ? flow_->prompt() : std::string();
    prompt_->setText(QString::fromStdString(prompt));
}

// Leaves the surface blank when no session is running.
void NetworkPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    if (!active()) return;
    // The page being worked on shows the work so far; pages before it are done and shown whole.
    const network::NetworkShown shown = practice_ ? practice_->shown() : flow_->shown();
    // Once the session is over, its last step is also drawn whole, as the null pointer passed
    // below asks for.
    const bool working = state_.StepIndex == shown.step && !over();
    drawNetworkPage(run(), state_.StepIndex, surface, working ? &shown : nullptr);
}

// The common end of every judged answer. A right answer may have moved the session to another
// step, so the step is asked for again and the viewer's page follows it.
void NetworkPracticePanel::answered(const practice::Judgement& judgement) {
    showJudgement(*verdict_, judgement);
    state_.StepIndex = static_cast<std::int16_t>(workedStep());
    updateButtons();
    emit pageChanged();
}

// Text that cannot be read as a number gets a note and never reaches the session, so it is not
// judged as a wrong answer.
void NetworkPracticePanel::enterTheta() {
    if (!flow_) return;
    const auto value = practice::typedNumber(number_->text().toStdString());
    if (!value) {
        showNote(*verdict_, QStringLiteral("先填θ：整数、小数或分数，如 3、1/2。"));
        return;
    }
    answered(flow_->theta(*value));
}

// Answers a label question with three parts: the vertex under the click, the chosen sign and the
// typed δ. A click beside the vertices, or on a run without a maximum flow, does nothing. The
// vertex is looked up before the number is read, so a stray click brings no complaint about the
// field.
void NetworkPracticePanel::clickFlow(PagePoint at) {
    // The picture is laid out afresh on a throwaway surface, so finding what was clicked needs
    // nothing kept from the last drawing.
    ImageSurface measure;
    const auto vertex = vertexAt(networkLayout(run(), measure), networkPictureOrigin(), at);
    if (!vertex || !run().maxFlow) return;
    const auto delta = practice::typedNumber(number_->text().toStdString());
    if (!delta) {
        showNote(*verdict_, QStringLiteral("先选+或−，填δ（整数、小数或分数），再点击顶点。"));
        return;
    }
    answered(flow_->label(*vertex, sign_->currentIndex() == 0, *delta));
}

void NetworkPracticePanel::clickAt(QPointF point) {
    // Earlier pages are only for looking at, so clicks there are ignored. Passing this test also
    // means a session exists: once flow_ is ruled out below, practice_ can be used without a test.
    if (over() || state_.StepIndex != workedStep()) return;
    const PagePoint at = pagePoint(point);
    if (flow_) {
        clickFlow(at);
        return;
    }
    ImageSurface measure;
    // The question decides what a click may hit: a vertex, a line or an entry of the matrix. A
    // miss is not judged.
    switch (practice_->question()) {
        case Question::Vertex:
            if (const auto vertex = vertexAt(networkLayout(run(), measure), networkPictureOrigin(), at)) {
                answered(practice_->chooseVertex(*vertex));
            }
            return;
        case Question::Edge:
            if (const auto edge = lineAt(networkLayout(run(), measure), networkPictureOrigin(), plainPicture(run().model), at)) {
                answered(practice_->chooseEdge(*edge));
            }
            return;
        case Question::Entry:
            if (const auto entry = floydCells(run(), measure).entryAt(at)) answered(practice_->chooseEntry(entry->first, entry->second));
            return;
        case Question::Done: return;
    }
}

void NetworkPracticePanel::finishStep() {
    if (practice_) answered(practice_->finishStep());
}

void NetworkPracticePanel::undo() {
    // Stops when there was nothing to take back. Since at most one session exists, only that one
    // is ever asked.
    if (!(practice_ && practice_->undo()) && !(flow_ && flow_->undo())) return;
    showNote(*verdict_, kUndoneText);
    // The answer taken back may belong to an earlier step, so the page goes back with it.
    state_.StepIndex = static_cast<std::int16_t>(workedStep());
    updateButtons();
    emit pageChanged();
}

}  // namespace orv
