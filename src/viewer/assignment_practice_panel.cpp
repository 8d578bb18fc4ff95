/*
 * Runs a practice on a solved assignment beneath the page that shows it. The toggle creates or
 * drops the practice object, and its presence is what the other methods test before acting. Clicks
 * and typed numbers are passed to the practice, and its judgement comes back through one method
 * that updates the verdict, the controls and the page. The page index lives in the shared
 * workbench state, so it is set before pageChanged is emitted.
 */
#include "viewer/assignment_practice_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "viewer/page_qt.h"
#include "viewer/practice_strip.h"

namespace orv {
namespace {

using Stage = practice::AssignmentPractice::Stage;

// Where the simplex practice's toggle stands: only one of the two is shown.
constexpr QRect kTogglePlace{440, 0, 70, 19};
constexpr int kPanelHeight = 84;

}  // namespace

AssignmentPracticePanel::AssignmentPracticePanel(WorkbenchState& state, QWidget* strip, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("assignmentPracticePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kPanelHeight);
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("assignmentPracticeToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(kTogglePlace);
    // Settled once, when the panel is built; start looks for the run again before using it.
    toggle_->setEnabled(state_.Solved_Run.get<assignment::AssignmentRun>() != nullptr);
    connect(toggle_, &QPushButton::toggled, this, &AssignmentPracticePanel::start);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("assignmentPracticePrompt"));
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("assignmentPracticeNumber"));
    number_->setPlaceholderText(QStringLiteral("如 3、-1/2"));
    enter_ = practiceButton(QStringLiteral("确定"), "assignmentPracticeEnter", this);
    hint_ = practiceButton(QStringLiteral("提示"), "assignmentPracticeHint", this);
    undo_ = practiceButton(QStringLiteral("撤销"), "assignmentPracticeUndo", this);
    row->addWidget(prompt_, 1);
    row->addWidget(number_);
    row->addWidget(enter_);
    row->addWidget(hint_);
    row->addWidget(undo_);
    verdict_ = verdictLabel("assignmentPracticeVerdict", this);
    column->addWidget(verdict_);
    connect(number_, &QLineEdit::returnPressed, this, &AssignmentPracticePanel::enterNumber);
    connect(enter_, &QPushButton::clicked, this, &AssignmentPracticePanel::enterNumber);
    connect(hint_, &QPushButton::clicked, this, &AssignmentPracticePanel::hint);
    connect(undo_, &QPushButton::clicked, this, &AssignmentPracticePanel::undo);
    // The toggle belongs to the strip, not to this panel, so it stays visible while the panel is
    // hidden.
    hide();
}

// Asked afresh after a right answer or an undo, because the practice's own run decides how far the
// pages go.
int AssignmentPracticePanel::lastPage() const {
    return practice_ ? assignmentLastViewerPage(practice_->run()) : kAssignmentFirstViewerPage;
}

void AssignmentPracticePanel::start(bool on) {
    if (on && state_.Solved_Run.get<assignment::AssignmentRun>()) {
        practice_.emplace(*state_.Solved_Run.get<assignment::AssignmentRun>());
        // A practice can begin in the infeasible stage. Then clicks match no branch in clickAt and
        // the number box stays disabled.
        showNote(*verdict_, practice_->stage() == Stage::Infeasible
                                ? QStringLiteral("有一行（列）全是 M，这个问题没有可行的指派，无可练习。")
                                : QStringLiteral("先圈只有一个0的行或列中的0，圈了之后同行同列的其他0自动划去。"));
        state_.StepIndex = static_cast<std::int16_t>(lastPage());
        showQuestion();
        // Qualified because this class's own show, which takes a judgement, hides the name of the
        // base class's.
        QWidget::show();
    } else {
        practice_.reset();
        state_.StepIndex = kAssignmentFirstViewerPage;
        hide();
    }
    emit pageChanged();
}

void AssignmentPracticePanel::showQuestion() {
    // Numbers are typed in the adjust stage alone; circling and drawing lines are answered by
    // clicks on the page.
    const bool typing = practice_ && practice_->stage() == Stage::Adjust;
    number_->setEnabled(typing);
    enter_->setEnabled(typing);
    hint_->setEnabled(practice_ && !practice_->finished());
    undo_->setEnabled(practice_ && practice_->rightAnswers() > 0);
    prompt_->setText(practice_ ? QString::fromStdString(practice_->prompt()) : QString());
    if (typing) number_->setFocus();
}

void AssignmentPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    if (!practice_) return;
    const auto& run = practice_->run();
    // The drawing counts pages one higher than StepIndex: an index of 3 draws page 4.
    drawAssignmentPage(run, static_cast<std::size_t>(state_.StepIndex + 1), surface);
    // Kept for clickAt, which finds cells and labels by it, so a page must have been drawn before
    // clicks can land.
    layout_ = assignmentLayout(run, surface);
}

void AssignmentPracticePanel::clickAt(QPointF point) {
    // Earlier pages can be looked at but not answered on, since the practice asks about the last
    // matrix.
    if (!practice_ || state_.StepIndex != lastPage()) return;
    const PagePoint at = pagePoint(point);
    if (practice_->stage() == Stage::Circle) {
        if (const auto cell = layout_.cellAt(at)) show(practice_->circle(*cell));
    } else if (practice_->stage() == Stage::DrawLines) {
        if (const auto label = layout_.labelAt(at)) show(practice_->drawLine(label->first, label->second));
    }
}

void AssignmentPracticePanel::enterNumber() {
    // An empty or blank entry is no answer, so it isn't judged.
    if (!practice_ || number_->text().trimmed().isEmpty()) return;
    const practice::Judgement judgement = practice_->enter(number_->text().toStdString());
    // A wrong number stays in the box to be corrected.
    if (judgement.right) number_->clear();
    show(judgement);
}

void AssignmentPracticePanel::show(const practice::Judgement& judgement) {
    showJudgement(*verdict_, judgement);
    showQuestion();
    // After a wrong answer the viewer stays on its page; a right one may have added a page, so the
    // viewer moves to the last.
    if (judgement.right) {
        state_.StepIndex = static_cast<std::int16_t>(lastPage());
        emit pageChanged();
    }
}

void AssignmentPracticePanel::hint() {
    if (!practice_) return;
    showNote(*verdict_, QStringLiteral("提示：") + QString::fromStdString(practice_->hint()));
}

void AssignmentPracticePanel::undo() {
    // When the practice has nothing to take back, the note, the question and the page stay as they
    // are.
    if (!practice_ || !practice_->undo()) return;
    showNote(*verdict_, kUndoneText);
    showQuestion();
    state_.StepIndex = static_cast<std::int16_t>(lastPage());
    emit pageChanged();
}

}  // namespace orv
