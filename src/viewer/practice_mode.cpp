/*
 * Turns a solved run into an exercise in which the student picks each pivot, with a
 * PracticeSession judging the picks and holding the progress. A click becomes a cell and then a
 * proposal; the verdict goes into the label, and pageChanged tells listeners that the page is out
 * of date. Pages are drawn from a cut-back copy of the workbench state, while the page number
 * itself lives in the shared state. An empty session_ means practice is off. While rowEntry_ is
 * set, the view stays on the tableau just pivoted although the session has already moved on. On an
 * exact run drawPage must come before a click, because it records where the cells stand.
 */
#include "viewer/practice_mode.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "pages/tableau_page.h"
#include "viewer/page_export.h"
#include "viewer/page_qt.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

constexpr QRect kTogglePlace{440, 0, 70, 19};
constexpr int kPanelHeight = 64;
constexpr int kMarkMargin = 3;
constexpr int kFieldWidth = 56;

// How an entry of the typed row looks once checked.
const char* const kCheckProperty = "check";
// The selectors test the dynamic property that markField sets. A field not checked yet has no such
// property, matches none of the three and keeps its normal look.
const QString kFieldStyle = QStringLiteral(
    "QLineEdit[check=\"wrong\"] { background: #ffd0d0; }"
    "QLineEdit[check=\"right\"] { background: #d8f2d8; }"
    "QLineEdit[check=\"answer\"] { color: #d00000; background: #fff0f0; }");

const QString kNotACellClick = QStringLiteral(
    "这里不能作主元：请点击约束行中某个变量列的系数（Cj->行、表头、CB/基/b列和Cj-Zj行都不是主元的位置）。");

// Qt does not apply style sheet selectors again when a dynamic property changes, so the field is
// unpolished and polished to take its new colours at once.
void markField(QLineEdit* field, const char* check) {
    field->setProperty(kCheckProperty, QString::fromLatin1(check));
    field->style()->unpolish(field);
    field->style()->polish(field);
}

}  // namespace

// Pages with a negative number show no tableau, so no point on them belongs to a cell.
std::optional<std::pair<int, int>> tableauCellAt(const WorkbenchState& state, QPointF point) {
    if (state.StepIndex < 0) return std::nullopt;
    return tableauCellAt(state.DisplaySpacing[1], state.Solved_Num_x_new, state.Solved_Num_FangCheng, pagePoint(point));
}

PracticeMode::PracticeMode(WorkbenchState& state, QWidget* strip, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("practicePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The toggle is a child of the strip, not of this panel, so it stays on show when the panel
    // hides itself and can switch practice on again.
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("practiceToggle"));
    toggle_->setCheckable(true);
    // In a QDialog, Enter would press an auto-default button. It is off for every button here,
    // since Enter in a row field is meant to run checkRow alone.
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(kTogglePlace);
    // Practice needs the model the run came from, to go on from a student's tie-break.
    // Practice grades pivots by the primal rules: not a dual simplex run, nor one after a change.
    const RunRecord* run = state_.Solved_Run.get<RunRecord>();
    // On a two-decimal run there is no RunRecord, `run` is null and the model text alone decides.
    toggle_->setEnabled(!state_.Solved_ModelText.empty() && !(run && (run->method == Method::Dual || !run->change.empty())));
    connect(toggle_, &QPushButton::toggled, this, &PracticeMode::start);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* top = new QWidget(this);
    top->setMinimumHeight(kPanelHeight);
    auto* layout = new QHBoxLayout(top);
    verdict_ = new QLabel(top);
    verdict_->setObjectName(QStringLiteral("practiceVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    handRows_ = new QPushButton(QStringLiteral("手算主元行"), top);
    handRows_->setObjectName(QStringLiteral("practiceHandRows"));
    handRows_->setCheckable(true);
    handRows_->setAutoDefault(false);
    handRows_->setToolTip(QStringLiteral("选对主元后，先自己算出新的主元行，再看下一张表"));
    hint_ = new QPushButton(QStringLiteral("提示"), top);
    hint_->setObjectName(QStringLiteral("practiceHint"));
    hint_->setAutoDefault(false);
    undo_ = new QPushButton(QStringLiteral("撤销"), top);
    undo_->setObjectName(QStringLiteral("practiceUndo"));
    undo_->setAutoDefault(false);
    layout->addWidget(verdict_, 1);
    layout->addWidget(handRows_);
    layout->addWidget(hint_);
    layout->addWidget(undo_);
    column->addWidget(top);
    connect(hint_, &QPushButton::clicked, this, &PracticeMode::hint);
    connect(undo_, &QPushButton::clicked, this, &PracticeMode::undo);
    connect(handRows_, &QPushButton::toggled, this, [this](bool on) {
        // Turned off while a row is being typed: the next tableau is shown at once.
        if (!on && rowEntry_) closeRowEntry(QString());
    });

    rowPanel_ = new QWidget(this);
    rowPanel_->setObjectName(QStringLiteral("practiceRowPanel"));
    rowPanel_->setStyleSheet(kFieldStyle);
    // One line under the verdict: the title, a field under each column's name, the two buttons.
    auto* rows = new QHBoxLayout(rowPanel_);
    rows->setContentsMargins(9, 0, 9, 6);
    rowTitle_ = new QLabel(rowPanel_);
    rowTitle_->setObjectName(QStringLiteral("practiceRowTitle"));
    rowCheck_ = new QPushButton(QStringLiteral("检查"), rowPanel_);
    rowCheck_->setObjectName(QStringLiteral("practiceRowCheck"));
    rowCheck_->setAutoDefault(false);
    rowAnswer_ = new QPushButton(QStringLiteral("显示答案"), rowPanel_);
    rowAnswer_->setObjectName(QStringLiteral("practiceRowAnswer"));
    rowAnswer_->setAutoDefault(false);
    rows->addWidget(rowTitle_, 0, Qt::AlignBottom);
    // The stretch stands at index 1 until openRowEntry inserts the fields there; that pushes it to
    // index 2, so the fields follow the title and the buttons stay at the right.
    rows->addStretch(1);
    rows->addWidget(rowCheck_, 0, Qt::AlignBottom);
    rows->addWidget(rowAnswer_, 0, Qt::AlignBottom);
    connect(rowCheck_, &QPushButton::clicked, this, &PracticeMode::checkRow);
    connect(rowAnswer_, &QPushButton::clicked, this, &PracticeMode::showRowAnswer);
    column->addWidget(rowPanel_);
    rowPanel_->hide();
    hide();
}

bool PracticeMode::exactRun() const { return session_ && session_->record().method != Method::Hundredths; }

// Both directions first drop everything left from an earlier session, so switching on begins anew.
// With cellsPage_ at -2, clickAt finds no exact cell until the tableau has been drawn again.
void PracticeMode::start(bool on) {
    wrongCell_.reset();
    rowEntry_.reset();
    rowPanel_->hide();
    session_.reset();
    cellsPage_ = -2;
    if (on) {
        // The model was solved once already: it passes the checker. The method and the rule are
        // the run's own.
        SilentMessageSink sink;
        const RunRecord* exact = state_.Solved_Run.get<RunRecord>();
        const Method method = exact ? exact->method : Method::Hundredths;
        const bool bland = exact && exact->bland;
        session_.emplace(state_.Solved_ModelText, method, bland, sink);
        // The text must be set before the next call, which appends the closing text to whatever
        // the label holds if the session is already finished.
        verdict_->setText(QStringLiteral("请在本表中点击你选的主元。"));
        showTableauBeingWorkedOn();
    } else {
        // The student's own path can be longer than the solved run. Leaving practice on tableau 6
        // when the run's last page is 5 puts the viewer on page 5.
        state_.StepIndex = static_cast<std::int16_t>(std::min<int>(state_.StepIndex, lastPageNumber(pagesOf(state_))));
    }
    // The panel has to be visible first: growWindowFor returns without doing anything for a hidden
    // one.
    setVisible(on);
    if (on) growWindowFor(this, panelRoomGiven_);
    emit pageChanged();
}

// The panels take their room from the window, not from the page: the window grows by their
// height once, as far as the screen allows, so that the tableau keeps the room it had.
void PracticeMode::growWindowFor(QWidget* panel, bool& given) {
    if (given || !panel->isVisible()) return;
    given = true;
    QWidget* window = this->window();
    if (!window || !window->isVisible()) return;
    // For example, a window 600 high with a panel of 64 asks for 664. If the screen offers 680 and
    // the frame takes 30, it gets 650. A limit below the present height leaves the window as it
    // is, since it is never made smaller here.
    int height = window->height() + panel->sizeHint().height();
    if (const QScreen* screen = window->screen()) {
        const int frame = window->frameGeometry().height() - window->height();
        height = std::min(height, screen->availableGeometry().height() - frame);
    }
    if (height > window->height()) window->resize(window->width(), height);
}

// Needs a session. If the pivot on tableau 2 is made and its new row is being typed, this gives 2
// although session_->current() is already past it.
std::size_t PracticeMode::reached() const { return rowEntry_ ? *rowEntry_ : session_->current(); }

int PracticeMode::lastPage() const {
    if (!session_) return -1;
    // A finished exact run has its result page after the last tableau, as in the normal viewer.
    if (exactRun() && session_->finished() && !rowEntry_) return exactResultPage(session_->record());
    return static_cast<int>(reached());
}

// Callers set or clear rowEntry_ and write the verdict before this call: the page number and the
// buttons follow from the first, and the closing text is added to the second. While a row is typed
// the closing text waits, and closeRowEntry brings it by calling here again.
void PracticeMode::showTableauBeingWorkedOn() {
    state_.StepIndex = static_cast<std::int16_t>(reached());
    undo_->setEnabled(session_->pivotsMade() > 0);
    hint_->setEnabled(!session_->finished() && !rowEntry_);
    if (session_->finished() && !rowEntry_)
        verdict_->setText(verdict_->text() + QStringLiteral("\n") + QString::fromStdString(session_->endText()));
}

// The run as far as the student has made it: the tableaux reached, each with the pivot made on
// it, and the current one without its pivot, its θ column and its entering mark.
WorkbenchState PracticeMode::shownState() const {
    // Works on a copy, so that the viewer's own run is whole again when practice ends.
    WorkbenchState shown = state_;
    // The last tableau's pivot is hidden only while it is still to be found. During row entry it
    // has just been made and the student needs to see it; a finished run has none left to give
    // away.
    const bool hideLast = !rowEntry_ && !session_->finished();
    practice::ShownRun run = practice::shownRun(session_->record(), reached(), hideLast, session_->finished() && !rowEntry_);
    shown.StepCount = static_cast<std::int16_t>(run.lastPage);
    // An exact run comes back as a record, a two-decimal one as tableau and pivot texts; only the
    // matching fields of the copy are replaced.
    if (run.record) {
        shown.Solved_Run = std::move(run.record);
        return shown;
    }
    shown.Solved_String_Tables = std::move(run.tableaux);
    shown.Solved_kL = std::move(run.pivots);
    return shown;
}

void PracticeMode::drawPage(DrawingSurface& surface) {
    const WorkbenchState shown = shownState();
    drawViewerPage(shown, surface);
    // Paging back to an earlier tableau leaves the recorded cells untouched and draws no frame,
    // since both belong to the tableau being worked on.
    const bool onCurrent = state_.StepIndex == static_cast<int>(session_->current()) && !rowEntry_;
    if (exactRun() && onCurrent) {
        // Uses the same cut-back record and the same surface as the drawing above, so that the
        // cells match what is on the page.
        cells_ = exactTableauCells(*shown.Solved_Run.get<RunRecord>(), state_.StepIndex, state_.DisplaySpacing[1], surface);
        cellsPage_ = state_.StepIndex;
    }
    if (!wrongCell_ || !onCurrent) return;
    // A red frame round the cell of the wrong try.
    QRectF cell;
    if (exactRun()) {
        cell = qtRect(cells_.cellRect(wrongCell_->first, wrongCell_->second));
    } else {
        cell = qtRect(tableauCellRect(state_.DisplaySpacing[1], wrongCell_->first, wrongCell_->second));
    }
    if (cell.isEmpty()) return;
    // Moves the frame inside the cell, clear of the tableau's rules: a cell 60 wide gets a frame
    // 54 wide.
    cell.adjust(kMarkMargin, kMarkMargin, -kMarkMargin, -kMarkMargin);
    surface.setDrawingColor(255, 0, 0);
    surface.line(cell.left(), cell.top(), cell.right(), cell.top());
    surface.line(cell.right(), cell.top(), cell.right(), cell.bottom());
    surface.line(cell.right(), cell.bottom(), cell.left(), cell.bottom());
    surface.line(cell.left(), cell.bottom(), cell.left(), cell.top());
    // Back to black, so that whatever is drawn next on this surface does not come out red.
    surface.setDrawingColor(0, 0, 0);
}

void PracticeMode::clickAt(QPointF point) {
    if (!session_ || session_->finished() || rowEntry_) return;
    // The row typed for the last tableau does not stay beside the next one.
    rowPanel_->hide();
    // Kept before propose, which may move the session on; the row entry and the messages below
    // need the tableau the pivot was made on.
    const std::size_t pivoted = session_->current();
    // Clicks on an earlier tableau are ignored without a message: its pivot is already made, and
    // only undo takes it back.
    if (state_.StepIndex != static_cast<int>(pivoted)) return;
    std::optional<std::pair<int, int>> cell;
    if (!exactRun())
        cell = tableauCellAt(state_, point);
    else if (cellsPage_ == state_.StepIndex)
        cell = cells_.cellAt(pagePoint(point));
    if (!cell) {
        // A click beside the cells would otherwise seem to do nothing.
        verdict_->setText(kNotACellClick);
        return;
    }
    const practice::Verdict verdict = session_->propose(cell->first, cell->second);
    QString text = QString::fromStdString(verdict.withoutAnswer);
    if (verdict.accepted()) {
        wrongCell_.reset();
        rowPanel_->hide();
        // The verdict is written first because openRowEntry appends its instructions to it. What
        // happened after the pivot is not told yet; closeRowEntry adds it once the row is done.
        if (handRows_->isChecked()) {
            verdict_->setText(text);
            openRowEntry(pivoted);
        } else {
            verdict_->setText(text + movedOnText(pivoted));
        }
        showTableauBeingWorkedOn();
    } else {
        verdict_->setText(text);
        // The mark stays through hints and paging until another wrong try replaces it, or a right
        // pivot, an undo or a restart clears it.
        wrongCell_ = cell;
    }
    emit pageChanged();
}

void PracticeMode::hint() {
    if (!session_ || rowEntry_) return;
    rowPanel_->hide();
    const QString text = QString::fromStdString(session_->nextHint());
    // nextHint runs before hintLevel is read, so the number belongs to the hint just given. The
    // hint is joined on after arg, so a percent sign in it is never taken for a placeholder.
    verdict_->setText(QStringLiteral("提示%1：").arg(session_->hintLevel()) + text);
    state_.StepIndex = static_cast<std::int16_t>(session_->current());
    emit pageChanged();
}

// When the session has nothing to take back, nothing changes. During row entry this drops the
// typed row along with its pivot, and rowEntry_ is cleared directly because closeRowEntry would
// report the way forward instead.
void PracticeMode::undo() {
    if (!session_ || !session_->undo()) return;
    wrongCell_.reset();
    rowEntry_.reset();
    rowPanel_->hide();
    verdict_->setText(QStringLiteral("已退回上一张表，请重新选择主元。"));
    showTableauBeingWorkedOn();
    emit pageChanged();
}

QString PracticeMode::movedOnText(std::size_t pivoted) const {
    const RunRecord& record = session_->record();
    QString text;
    // Looks only at tableaux strictly between the two: from a pivot on 2 to a current tableau 4 it
    // reads 3, and from 2 to 3 it reads none and the text stays empty.
    for (std::size_t t = pivoted + 1; t < session_->current() && t < record.tableaux.size(); ++t) {
        const RunTableau& tableau = record.tableaux[t];
        if (tableau.endsPhase)
            text += QStringLiteral("\n单纯形表：%1 第一阶段结束，换成原目标函数进入第二阶段。").arg(t);
        if (tableau.droppedRow > 0)
            text += QStringLiteral("\n单纯形表：%1 第%2行是多余的方程，删去。").arg(t).arg(tableau.droppedRow);
    }
    return text;
}

void PracticeMode::openRowEntry(std::size_t pivoted) {
    const RunRecord& record = session_->record();
    // Without a following tableau there is no new row to compute: rowEntry_ stays empty and the
    // caller goes straight on.
    if (pivoted + 1 >= record.tableaux.size()) return;
    const RunTableau& next = record.tableaux[pivoted + 1];
    // The pivot is stored as "column,row": "3,2" means that column 3 enters and row 2 is the one
    // to type.
    const std::vector<std::string> pivot = splitKeepEmpty(record.tableaux[pivoted].pivot, ",");
    const int column = toInt16(leadingNumber(pieceOrEmpty(pivot, 0)));
    const int row = toInt16(leadingNumber(pieceOrEmpty(pivot, 1)));
    rowEntry_ = pivoted;
    rowTitle_->setText(QStringLiteral("新的第%1行：").arg(row));
    verdict_->setText(verdict_->text() +
                      QStringLiteral("\n请先算出%1进基后新的第%2行，填在下面（分数写成 3/4），再按“检查”。")
                          .arg(pageText(columnName(record, column)))
                          .arg(row));

    // Deleting the container deletes its labels and fields and takes it out of the layout. The
    // list of fields must be emptied with it, or it would hold dangling pointers.
    delete rowFields_;
    rowEdits_.clear();
    rowFields_ = new QWidget(rowPanel_);
    auto* grid = new QGridLayout(rowFields_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    // Field 0 is b and field n is column n, the numbering checkPivotRowEntry is called with. Five
    // columns therefore give six fields.
    for (int field = 0; field <= next.columns; ++field) {
        auto* name = new QLabel(field == 0 ? QStringLiteral("b") : pageText(columnName(record, field)), rowFields_);
        name->setAlignment(Qt::AlignCenter);
        auto* edit = new QLineEdit(rowFields_);
        edit->setObjectName(QStringLiteral("practiceRowField%1").arg(field));
        edit->setFixedWidth(kFieldWidth);
        edit->setAlignment(Qt::AlignCenter);
        connect(edit, &QLineEdit::returnPressed, this, &PracticeMode::checkRow);
        grid->addWidget(name, 0, field);
        grid->addWidget(edit, 1, field);
        rowEdits_.push_back(edit);
    }
    static_cast<QHBoxLayout*>(rowPanel_->layout())->insertWidget(1, rowFields_);
    rowCheck_->setEnabled(true);
    rowAnswer_->setEnabled(true);
    rowPanel_->show();
    growWindowFor(rowPanel_, rowRoomGiven_);
    if (!rowEdits_.empty()) rowEdits_.front()->setFocus();
}

// Reached from the button and from Enter in a field. Once the entry is closed, the empty rowEntry_
// makes it do nothing.
void PracticeMode::checkRow() {
    if (!session_ || !rowEntry_) return;
    int wrong = 0;
    int unreadable = 0;
    for (std::size_t field = 0; field < rowEdits_.size(); ++field) {
        QLineEdit* edit = rowEdits_[field];
        const practice::EntryCheck check =
            practice::checkPivotRowEntry(session_->record(), *rowEntry_, static_cast<int>(field), edit->text().toStdString());
        markField(edit, check.right ? "right" : "wrong");
        if (!check.right) ++wrong;
        // An empty field is left out of this count, so the advice on how to write numbers appears
        // only for something actually typed.
        if (!check.readable && !edit->text().trimmed().isEmpty()) ++unreadable;
    }
    if (wrong == 0) {
        // A fully correct row leaves nothing to read, so the panel goes at once; after
        // showRowAnswer it stays until the next click on the page, hint or undo.
        closeRowEntry(QStringLiteral("正确：新的主元行全部算对了。"));
        rowPanel_->hide();
        return;
    }
    QString text = QStringLiteral("有%1个数不对（已标红），请改正后再按“检查”，或按“显示答案”。").arg(wrong);
    if (unreadable > 0) text += QStringLiteral("其中%1格不是数：请写整数、小数或分数（如 3/4）。").arg(unreadable);
    verdict_->setText(text);
}

void PracticeMode::showRowAnswer() {
    if (!session_ || !rowEntry_) return;
    for (std::size_t field = 0; field < rowEdits_.size(); ++field) {
        QLineEdit* edit = rowEdits_[field];
        const practice::EntryCheck check =
            practice::checkPivotRowEntry(session_->record(), *rowEntry_, static_cast<int>(field), edit->text().toStdString());
        // Right entries keep what the student typed; only the others are overwritten with the
        // expected value.
        if (check.right) {
            markField(edit, "right");
            continue;
        }
        edit->setText(pageText(check.expected));
        markField(edit, "answer");
    }
    closeRowEntry(QStringLiteral("红字是正确的值。"));
}

// The tableau number is copied before rowEntry_ is cleared, and it is cleared before
// showTableauBeingWorkedOn, which would otherwise stay on the old tableau. An empty `verdict`
// keeps the label's present text, as when the hand-row button is switched off midway.
void PracticeMode::closeRowEntry(const QString& verdict) {
    if (!rowEntry_) return;
    const std::size_t pivoted = *rowEntry_;
    rowEntry_.reset();
    for (QLineEdit* edit : rowEdits_) edit->setReadOnly(true);
    rowCheck_->setEnabled(false);
    rowAnswer_->setEnabled(false);
    verdict_->setText((verdict.isEmpty() ? verdict_->text() : verdict) + movedOnText(pivoted));
    showTableauBeingWorkedOn();
    emit pageChanged();
}

}  // namespace orv
