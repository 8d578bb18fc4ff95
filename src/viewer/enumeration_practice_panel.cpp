/*
 * Runs practice on the enumeration table: the strip's controls drive a practice object that judges
 * each mark. Switching the toggle on or choosing another row builds a new practice; a mark then
 * goes through answered, which shows the verdict and calls showQuestion. Starting, stopping,
 * marking and undoing all end in showQuestion, which sets the buttons and the prompt, puts the
 * practice's view into the shared workbench state and then asks the viewer to redraw. That order
 * matters, because the table page is drawn according to the view in the state.
 */
#include "viewer/enumeration_practice_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "integer/integer_run.h"
#include "pages/enumeration_pages.h"
#include "viewer/practice_strip.h"

namespace orv {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// Null both when the state holds no integer run and when that run has no table, so callers have
// one pointer to test.
std::shared_ptr<const integer::EnumerationRun> tableOf(const WorkbenchState& state) {
    const integer::IntegerRun* run = state.Solved_Run.get<integer::IntegerRun>();
    return run ? run->enumeration : nullptr;
}

}  // namespace

EnumerationPracticePanel::EnumerationPracticePanel(WorkbenchState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("enumerationPractice"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    toggle_ = new QCheckBox(QStringLiteral("练习隐枚举"), this);
    toggle_->setObjectName(QStringLiteral("enumerationPracticeToggle"));
    rows_ = new QSpinBox(this);
    rows_->setObjectName(QStringLiteral("enumerationPracticeRow"));
    pass_ = practiceButton(QStringLiteral("√"), "enumerationPracticePass", this);
    fail_ = practiceButton(QStringLiteral("×"), "enumerationPracticeFail", this);
    hint_ = practiceButton(QStringLiteral("提示"), "enumerationPracticeHint", this);
    undo_ = practiceButton(QStringLiteral("撤销"), "enumerationPracticeUndo", this);
    row->addWidget(toggle_);
    row->addWidget(new QLabel(QStringLiteral("从第"), this));
    row->addWidget(rows_);
    row->addWidget(new QLabel(QStringLiteral("行起"), this));
    row->addWidget(pass_);
    row->addWidget(fail_);
    row->addWidget(hint_);
    row->addWidget(undo_);
    row->addStretch(1);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("enumerationPracticePrompt"));
    column->addWidget(prompt_);
    verdict_ = verdictLabel("enumerationPracticeVerdict", this);
    column->addWidget(verdict_);

    // The range is set before valueChanged is connected, so setting it cannot start a practice.
    // Without a table the range is 1 to 1.
    const auto run = tableOf(state_);
    rows_->setRange(1, run ? std::max<int>(1, static_cast<int>(run->points.size())) : 1);
    connect(toggle_, &QCheckBox::toggled, this, &EnumerationPracticePanel::setPractising);
    connect(rows_, &QSpinBox::valueChanged, this, &EnumerationPracticePanel::start);
    connect(pass_, &QPushButton::clicked, this, [this] { mark(true); });
    connect(fail_, &QPushButton::clicked, this, [this] { mark(false); });
    connect(hint_, &QPushButton::clicked, this, &EnumerationPracticePanel::hint);
    connect(undo_, &QPushButton::clicked, this, &EnumerationPracticePanel::undo);
    setPractising(false);
}

EnumerationPracticePanel::~EnumerationPracticePanel() { state_.TableShown.reset(); }

QString EnumerationPracticePanel::verdict() const { return verdict_->text(); }

void EnumerationPracticePanel::setPractising(bool on) {
    rows_->setEnabled(on);
    if (on) {
        start();
        return;
    }
    practice_.reset();
    verdict_->clear();
    showQuestion();
}

// Practice starts again at the row chosen; the rows before it count as done.
void EnumerationPracticePanel::start() {
    if (!toggle_->isChecked()) return;
    const auto run = tableOf(state_);
    if (!run || run->points.empty()) return;
    // The spin box counts from 1 and the practice from 0: row 5 starts at index 4. emplace drops
    // the earlier practice with its marks.
    practice_.emplace(run, static_cast<std::size_t>(rows_->value() - 1));
    verdict_->clear();
    showQuestion();
}

void EnumerationPracticePanel::showQuestion() {
    // Once the practice is finished the marks and the hint go grey, but undo stays open while
    // there is a right answer to take back.
    const bool asking = practice_ && !practice_->finished();
    for (QPushButton* button : {pass_, fail_, hint_}) button->setEnabled(asking);
    undo_->setEnabled(practice_ && practice_->rightAnswers() > 0);
    prompt_->setText(practice_ ? q(practice_->prompt()) : QString());
    prompt_->setVisible(practice_.has_value());
    if (practice_) state_.TableShown = practice_->shown();
    else state_.TableShown.reset();
    const auto run = tableOf(state_);
    if (!run) return;
    // The clamp keeps the index on the table's last point; start refuses an empty table, so size()
    // - 1 cannot wrap while a practice exists. With 20 rows to a page, index 45 gives 45 / 20 = 2,
    // the third table page. With practice off, row 0 leads to the first table page.
    const std::size_t row = practice_ ? std::min(practice_->row(), run->points.size() - 1) : 0;
    // The order page is the first; the table pages follow it.
    emit rowChanged(kFirstPageNumber + 1 + static_cast<int>(row / static_cast<std::size_t>(enumerationRowsPerPage(*run))));
}

void EnumerationPracticePanel::mark(bool passes) {
    if (practice_) answered(practice_->mark(passes));
}

void EnumerationPracticePanel::answered(const practice::Judgement& judgement) {
    showJudgement(*verdict_, judgement);
    showQuestion();
}

void EnumerationPracticePanel::hint() {
    if (practice_) showNote(*verdict_, QStringLiteral("提示：") + q(practice_->hint()));
}

void EnumerationPracticePanel::undo() {
    // When the practice reports that nothing was taken back, the verdict on show stays and the
    // page is not redrawn.
    if (!practice_ || !practice_->undo()) return;
    showNote(*verdict_, kUndoneText);
    showQuestion();
}

}  // namespace orv
