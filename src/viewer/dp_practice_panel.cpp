/*
 * Runs a practice on a solved dynamic programming model, question by question. Typed answers and
 * clicks on the network end in the same judging method, so both get the same verdict and
 * follow-up. Putting up a question also moves the shared page index to the page it belongs to,
 * which is why that comes before pageChanged is emitted.
 */
#include "viewer/dp_practice_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dp/dp_text.h"
#include "pages/dp_pages.h"
#include "pages/page_list.h"
#include "viewer/image_surface.h"
#include "viewer/page_qt.h"
#include "viewer/practice_strip.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

constexpr int kPanelHeight = 100;

}  // namespace

DpPracticePanel::DpPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("dpPracticePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kPanelHeight);
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("dpPracticeToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(togglePlace);
    // Asked of the run once, here; start asks again before it creates the practice.
    toggle_->setEnabled(dp::DpPractice::available(run()));
    if (!toggle_->isEnabled()) toggle_->setToolTip(QStringLiteral("没有可行的策略，没有表可做"));
    connect(toggle_, &QPushButton::toggled, this, &DpPracticePanel::start);

    auto* layout = new QGridLayout(this);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("dpPracticePrompt"));
    // The trace's question says how to answer it on the network too: in a narrow window it takes
    // two lines rather than lose its end.
    prompt_->setWordWrap(true);
    answer_ = new QLineEdit(this);
    answer_->setObjectName(QStringLiteral("dpPracticeAnswer"));
    answer_->setMinimumWidth(120);
    submit_ = practiceButton(QStringLiteral("确定"), "dpPracticeSubmit", this);
    hint_ = practiceButton(QStringLiteral("提示"), "dpPracticeHint", this);
    undo_ = practiceButton(QStringLiteral("撤销"), "dpPracticeUndo", this);
    verdict_ = verdictLabel("dpPracticeVerdict", this);
    layout->addWidget(prompt_, 0, 0);
    layout->addWidget(answer_, 0, 1);
    layout->addWidget(submit_, 0, 2);
    layout->addWidget(hint_, 0, 3);
    layout->addWidget(undo_, 0, 4);
    layout->addWidget(verdict_, 1, 0, 1, 5);
    layout->setColumnStretch(0, 1);
    connect(submit_, &QPushButton::clicked, this, &DpPracticePanel::submit);
    connect(answer_, &QLineEdit::returnPressed, this, &DpPracticePanel::submit);
    connect(hint_, &QPushButton::clicked, this, &DpPracticePanel::hint);
    connect(undo_, &QPushButton::clicked, this, &DpPracticePanel::undo);
    hide();
}

// Dereferenced without a test: the state must hold a DpRun from the constructor on, which already
// calls this.
const dp::DpRun& DpPracticePanel::run() const { return *state_.Solved_Run.get<dp::DpRun>(); }

// Without a practice this is the last of the run's pages. With one it follows the question: stage
// 0 gives the trace page, stage 2 the page of stage 2's table.
int DpPracticePanel::lastPage() const {
    if (!practice_) return lastPageNumber(pagesOf(state_));
    const int stage = practice_->currentStage();
    return stage == 0 ? dpTraceViewerPage(run()) : dpStageViewerPage(run(), stage);
}

void DpPracticePanel::start(bool on) {
    if (on && dp::DpPractice::available(run())) {
        practice_.emplace(run());
        showNote(*verdict_, QStringLiteral("从最后一个阶段做起：逐行填 f 和最优决策 x*，每填一项按“确定”。"));
        QWidget::show();
        showQuestion();
    } else {
        // StepIndex stays where the practice left it; pageChanged then has the page drawn anew
        // without the practice.
        practice_.reset();
        hide();
    }
    emit pageChanged();
}

// Called at the start, after a right answer and after an undo, but not after a wrong answer, since
// it clears what was typed.
void DpPracticePanel::showQuestion() {
    if (!practice_) return;
    state_.StepIndex = static_cast<std::int16_t>(lastPage());
    prompt_->setText(pageText(practice_->prompt()));
    const bool open = !practice_->finished();
    answer_->setEnabled(open);
    submit_->setEnabled(open);
    hint_->setEnabled(open);
    undo_->setEnabled(practice_->answered() > 0);
    answer_->clear();
    if (open) answer_->setFocus();
}

void DpPracticePanel::submit() { judge(utf8(answer_->text())); }

void DpPracticePanel::judge(const std::string& typed) {
    // Past this test the practice is unfinished, so if it is finished further down, this very
    // answer ended it and the closing text is added just once.
    if (!practice_ || practice_->finished()) return;
    const dp::DpPractice::Verdict verdict = practice_->answer(typed);
    showJudgement(*verdict_, verdict);
    if (practice_->finished()) verdict_->setText(verdict_->text() + QStringLiteral("\n") + pageText(practice_->endText()));
    if (verdict.right) {
        showQuestion();
        emit pageChanged();
    } else {
        // The page and question stay, and the wrong text is selected so that typing replaces it.
        answer_->selectAll();
    }
}

void DpPracticePanel::clickAt(QPointF point) {
    // A click counts as an answer only to the trace question, and only while the trace page is the
    // one on view.
    if (!practice_ || practice_->question().ask != dp::DpPractice::Ask::Trace) return;
    if (state_.StepIndex != dpTraceViewerPage(run())) return;
    // A surface of its own for working out where the vertices lie; nothing drawn on it is shown. A
    // hit on vertex 2 is judged as if the name in vertices[2] had been typed.
    ImageSurface measure;
    if (const auto vertex = dpVertexAt(run(), pagePoint(point), measure)) judge(run().model.vertices[static_cast<std::size_t>(*vertex)]);
}

void DpPracticePanel::drawPage(DrawingSurface& surface) {
    // Cleared before the test, so without a practice the surface is left blank rather than showing
    // an old page.
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    if (!practice_) return;
    const Page page = pageNumbered(dpPagesOf(run()), state_.StepIndex);
    drawDpPage(run(), page, surface, &*practice_);
}

void DpPracticePanel::hint() {
    if (!practice_) return;
    const std::string text = practice_->hint();
    // An empty hint is replaced by the closing text, without the hint prefix.
    showNote(*verdict_, text.empty() ? pageText(practice_->endText()) : QStringLiteral("提示：") + pageText(text));
}

void DpPracticePanel::undo() {
    if (!practice_ || !practice_->undo()) return;
    showNote(*verdict_, kUndoneText);
    // Brings the page index back to the question that is open again, so it has to run before the
    // signal.
    showQuestion();
    emit pageChanged();
}

}  // namespace orv
