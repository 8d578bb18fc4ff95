/*
 * Runs the practice on the check pages of a transportation run, with a separate practice object
 * for each such page. Handlers ask current() for the object that belongs to state_.StepIndex and
 * do nothing when it returns null. Typed numbers, cell clicks and the 方案已最优 button lead to
 * answered(), which shows the verdict, lets showQuestion() set up the next question and emits
 * pageChanged. The state is only read here; after the page number changes, pageShown() must be
 * called to bring the strip into line.
 */
#include "viewer/transport_practice_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/transport_pages.h"
#include "viewer/image_surface.h"
#include "viewer/page_qt.h"
#include "viewer/practice_strip.h"

namespace orv {
namespace {

using Question = practice::TransportPractice::Question;

constexpr int kPanelHeight = 84;

// Null stands both for a run of another kind and for an empty pointer, so callers need one test.
// The returned shared pointer keeps the run alive while it is in use.
std::shared_ptr<const transport::TransportRun> runOf(const WorkbenchState& state) {
    const auto* held = std::get_if<kinds::TransportRunPtr>(&state.Solved_Run.alternatives());
    return held ? *held : nullptr;
}

}  // namespace

TransportPracticePanel::TransportPracticePanel(const WorkbenchState& state, QWidget* strip, const QRect& togglePlace,
                                               QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("transportPracticePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kPanelHeight);
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("transportPracticeToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(togglePlace);
    connect(toggle_, &QPushButton::toggled, this, &TransportPracticePanel::start);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("transportPrompt"));
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("transportNumber"));
    number_->setPlaceholderText(QStringLiteral("如 3、-1/2、M-3"));
    enter_ = practiceButton(QStringLiteral("确定"), "transportEnter", this);
    optimal_ = practiceButton(QStringLiteral("方案已最优"), "transportOptimal", this);
    hint_ = practiceButton(QStringLiteral("提示"), "transportHint", this);
    undo_ = practiceButton(QStringLiteral("撤销"), "transportUndo", this);
    row->addWidget(prompt_, 1);
    row->addWidget(number_);
    row->addWidget(enter_);
    row->addWidget(optimal_);
    row->addWidget(hint_);
    row->addWidget(undo_);
    verdict_ = verdictLabel("transportVerdict", this);
    column->addWidget(verdict_);
    connect(number_, &QLineEdit::returnPressed, this, &TransportPracticePanel::enterNumber);
    connect(enter_, &QPushButton::clicked, this, &TransportPracticePanel::enterNumber);
    connect(optimal_, &QPushButton::clicked, this, [this] {
        // Passing no cell is the answer that nothing should enter, that is, that the plan is
        // optimal. A click on a cell answers the same question in clickAt().
        if (practice::TransportPractice* p = current()) answered(p->chooseEntering(std::nullopt));
    });
    connect(hint_, &QPushButton::clicked, this, [this] {
        if (practice::TransportPractice* p = current()) showNote(*verdict_, QStringLiteral("提示：") + QString::fromStdString(p->hint()));
    });
    connect(undo_, &QPushButton::clicked, this, [this] {
        practice::TransportPractice* p = current();
        if (!p || !p->undo()) return;
        showNote(*verdict_, kUndoneText);
        showQuestion();
        emit pageChanged();
    });
    hide();
}

QString TransportPracticePanel::verdict() const { return verdict_->text(); }

// StepIndex is used directly as an index into the steps, so both ends are tested first. With 5
// steps, 0 to 4 are looked up, while -1 and 5 give false.
bool TransportPracticePanel::onCheckPage() const {
    const auto run = runOf(state_);
    return run && state_.StepIndex >= 0 && state_.StepIndex < static_cast<int>(run->steps.size()) &&
           run->steps[static_cast<std::size_t>(state_.StepIndex)].kind == transport::TransportStep::Kind::Check;
}

// Creates a page's practice on first use and finds it again later: leaving step 4 and coming back
// returns the same object with its progress. Adding entries to a std::map does not move the
// others, so the pointer holds until start() clears the map.
practice::TransportPractice* TransportPracticePanel::current() {
    if (!active_ || !onCheckPage()) return nullptr;
    const auto step = static_cast<std::size_t>(state_.StepIndex);
    auto found = pages_.find(step);
    if (found == pages_.end()) found = pages_.emplace(step, practice::TransportPractice(runOf(state_), step)).first;
    return &found->second;
}

// Not a pure read: through current() it may add the page's practice to pages_, which is why the
// const has to be cast away.
const practice::TransportPractice* TransportPracticePanel::practice() const {
    return const_cast<TransportPracticePanel*>(this)->current();
}

// Switching either way empties pages_, so progress is kept between pages but not from one practice
// session to the next. active_ must be set before showQuestion(), because current() depends on it.
void TransportPracticePanel::start(bool on) {
    active_ = on;
    pages_.clear();
    page_ = state_.StepIndex;
    setVisible(on);
    verdict_->clear();
    showQuestion();
    emit pageChanged();
}

void TransportPracticePanel::pageShown() {
    // A repeated call for the same page returns here; otherwise the verdict just given would be
    // wiped by a mere refresh.
    if (!active_ || page_ == state_.StepIndex) return;
    page_ = state_.StepIndex;
    verdict_->clear();
    showQuestion();
}

void TransportPracticePanel::showQuestion() {
    practice::TransportPractice* p = current();
    // No practice counts as Done, which turns off the field and the answer buttons on pages that
    // are not check pages.
    const Question question = p ? p->question() : Question::Done;
    const bool typing = question == Question::Potential || question == Question::Check || question == Question::Theta;
    number_->setEnabled(typing);
    enter_->setEnabled(typing);
    optimal_->setEnabled(question == Question::Entering);
    hint_->setEnabled(p && !p->finished());
    undo_->setEnabled(p && p->rightAnswers() > 0);
    if (!p) prompt_->setText(QStringLiteral("翻到检验数页练习：求位势和检验数，选进基的格，标出闭回路，求θ。"));
    else prompt_->setText(QString::fromStdString(p->prompt()));
    if (typing) number_->setFocus();
}

// A wrong number stays in the field for correction. The verdict is written first and
// showQuestion() leaves it alone, so it remains readable beside the next question.
void TransportPracticePanel::answered(const practice::Judgement& judgement) {
    showJudgement(*verdict_, judgement);
    if (judgement.right) number_->clear();
    showQuestion();
    emit pageChanged();
}

void TransportPracticePanel::enterNumber() {
    practice::TransportPractice* p = current();
    // Trimming serves only the test for a blank field; the text is passed on untrimmed.
    if (!p || number_->text().trimmed().isEmpty()) return;
    answered(p->enter(number_->text().toStdString()));
}

void TransportPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    const auto run = runOf(state_);
    if (!run) return;
    const practice::TransportPractice* p = current();
    // Holds the found values for the length of the draw call, as the page takes them by pointer.
    // Without a practice for this page the pointer is null.
    const transport::CheckShown shown = p ? p->shown() : transport::CheckShown{};
    drawTransportPage(*run, state_.StepIndex, surface, p ? &shown : nullptr);
}

void TransportPracticePanel::clickAt(QPointF point) {
    practice::TransportPractice* p = current();
    if (!p) return;
    ImageSurface measure;
    // runOf() needs no test here: current() returns an object only after onCheckPage() has found a
    // run. The cells are measured again on a separate surface, so nothing depends on an earlier
    // draw.
    const auto cell = transportCells(*runOf(state_), measure).cellAt(pagePoint(point));
    if (!cell) return;
    // The same click answers two questions, so the current one decides: the entering cell or a
    // corner of the loop. During the typed questions a click has no effect.
    if (p->question() == Question::Entering) answered(p->chooseEntering(*cell));
    else if (p->question() == Question::Corner) answered(p->markCorner(*cell));
}

}  // namespace orv
