/*
 * Lets a student replay branch and bound on the tree page: choose the next node, name its fate,
 * name the branching variable. Each answer goes to practice_ and then through answered() to
 * showQuestion(), which copies the visible part of the tree into state_.TreeShown and sets the
 * controls. The tree is drawn elsewhere: pageSourceOf() hands TreeShown to the page code, and
 * treeChanged tells the listener to redraw. TreeShown must therefore be updated before the signal
 * goes out and emptied when practice ends.
 */
#include "viewer/tree_practice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "integer/integer_run.h"
#include "pages/integer_pages.h"
#include "pages/page_list.h"
#include "viewer/page_qt.h"
#include "viewer/practice_strip.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

using Question = practice::BranchBoundPractice::Question;

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TreePractice::TreePractice(WorkbenchState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("treePractice"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    // The toggle, what is asked and the help on one row; the answers on the next, shown while
    // practising, so that the strip fits the viewer's width.
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    toggle_ = new QCheckBox(QStringLiteral("练习分支定界"), this);
    toggle_->setObjectName(QStringLiteral("treePracticeToggle"));
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("treePracticePrompt"));
    hint_ = practiceButton(QStringLiteral("提示"), "treePracticeHint", this);
    undo_ = practiceButton(QStringLiteral("撤销"), "treePracticeUndo", this);
    row->addWidget(toggle_);
    row->addWidget(prompt_, 1);
    row->addWidget(hint_);
    row->addWidget(undo_);
    answers_ = new QWidget(this);
    auto* answers = new QHBoxLayout(answers_);
    answers->setContentsMargins(0, 0, 0, 0);
    answers->addWidget(new QLabel(QStringLiteral("结局："), answers_));
    for (const integer::NodeFate fate : practice::kNodeFates) {
        // The object name carries the enum's number, so the value 2 gives treePracticeFate2.
        // Renumbering NodeFate changes the names by which the buttons can be found.
        const std::string name = "treePracticeFate" + std::to_string(static_cast<int>(fate));
        auto* button = practiceButton(q(practice::fateCaption(fate)), name.c_str(), answers_);
        // The fate is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, fate] {
            if (practice_) answered(practice_->nameFate(fate));
        });
        answers->addWidget(button);
        fates_.push_back(button);
    }
    variables_ = new QComboBox(answers_);
    variables_->setObjectName(QStringLiteral("treePracticeVariable"));
    variableCheck_ = practiceButton(QStringLiteral("分支变量"), "treePracticeVariableCheck", answers_);
    answers->addSpacing(12);
    answers->addWidget(variables_);
    answers->addWidget(variableCheck_);
    answers->addStretch(1);
    column->addWidget(answers_);
    verdict_ = verdictLabel("treePracticeVerdict", this);
    column->addWidget(verdict_);

    if (const integer::IntegerRun* run = state_.Solved_Run.get<integer::IntegerRun>()) {
        // The names are added in the model's order, and nameVariable() relies on it: the position
        // in the box is the only link to the variable.
        for (const std::string& name : run->model.names) variables_->addItem(q(name));
    }
    connect(toggle_, &QCheckBox::toggled, this, &TreePractice::setPractising);
    connect(variableCheck_, &QPushButton::clicked, this, &TreePractice::nameVariable);
    connect(hint_, &QPushButton::clicked, this, &TreePractice::hint);
    connect(undo_, &QPushButton::clicked, this, &TreePractice::undo);
    // Brings the strip into its idle state through the normal path: everything but the toggle
    // hidden and TreeShown empty.
    setPractising(false);
}

// TreeShown belongs to the workbench state and outlives this widget. Left filled, it would keep
// the tree page on the partial view with no practice behind it.
TreePractice::~TreePractice() { state_.TreeShown.clear(); }

QString TreePractice::verdict() const { return verdict_->text(); }

// Drops the old practice first, so switching on again starts from the beginning. Without an
// integer run, or with one that has no nodes, practice_ stays empty and the strip looks as if
// switched off.
void TreePractice::setPractising(bool on) {
    practice_.reset();
    if (on) {
        // The practice shares the run the workbench holds; it outlives neither.
        const kinds::Run& held = state_.Solved_Run;
        const auto* pointer = std::get_if<kinds::IntegerRunPtr>(&held.alternatives());
        if (pointer && *pointer && !(*pointer)->nodes.empty()) practice_.emplace(*pointer);
    }
    verdict_->clear();
    verdict_->setStyleSheet(QString());
    showQuestion();
    emit treeChanged();
}

// Brings TreeShown and the controls into line with practice_, so it must follow each change to it
// and come before treeChanged. Without a practice the question counts as Done and the vector is
// emptied.
void TreePractice::showQuestion() {
    state_.TreeShown = practice_ ? practice_->shown() : std::vector<integer::NodeShown>();
    const Question question = practice_ ? practice_->question() : Question::Done;
    for (QPushButton* button : fates_) button->setEnabled(question == Question::Fate);
    variables_->setEnabled(question == Question::Variable);
    variableCheck_->setEnabled(question == Question::Variable);
    hint_->setEnabled(practice_ && !practice_->finished());
    undo_->setEnabled(practice_ && practice_->rightAnswers() > 0);
    prompt_->setText(practice_ ? q(practice_->prompt()) : QString());
    for (QWidget* w : std::initializer_list<QWidget*>{prompt_, hint_, undo_, answers_, verdict_}) w->setVisible(practice_.has_value());
}

void TreePractice::answered(const practice::Judgement& judgement) {
    showJudgement(*verdict_, judgement);
    showQuestion();
    // A wrong answer changes the strip alone; the listener is asked to redraw only after a right
    // one.
    if (judgement.right) emit treeChanged();
}

// Returns true only when the click was used as an answer, so the caller can give other clicks
// another meaning. The boxes are measured with the caller's surface and the same shown list that
// is tested below, which keeps both in step by node id.
bool TreePractice::clickAt(const DrawingSurface& surface, QPointF point) {
    if (!practice_ || practice_->question() != Question::NextNode || currentPage(state_).kind != PageKind::IntegerTree) return false;
    const std::vector<integer::NodeShown> shown = practice_->shown();
    const std::vector<PageRect> boxes = integerTreeBoxes(practice_->run(), surface, &shown);
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        // Only waiting nodes can be picked. If node 3 waits and node 1 does not, a click in box 3
        // calls pickNode(3) and returns true, while one in box 1 ends in false and gives no
        // verdict.
        if (shown[id] != integer::NodeShown::Waiting || !boxes[id].contains(pagePoint(point))) continue;
        answered(practice_->pickNode(static_cast<int>(id)));
        return true;
    }
    return false;
}

void TreePractice::nameVariable() {
    // The box counts from 0 and the practice from 1, so the first name is passed as 1.
    if (practice_) answered(practice_->nameVariable(variables_->currentIndex() + 1));
}

void TreePractice::hint() {
    if (practice_) showNote(*verdict_, QStringLiteral("提示：") + q(practice_->hint()));
}

void TreePractice::undo() {
    // A refused undo leaves the last verdict standing and causes no redraw.
    if (!practice_ || !practice_->undo()) return;
    showNote(*verdict_, kUndoneText);
    showQuestion();
    emit treeChanged();
}

}  // namespace orv
