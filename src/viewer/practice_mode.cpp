#include "viewer/practice_mode.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/message_sink.h"
#include "viewer/page_export.h"

namespace orv {
namespace {

// The tableau page's layout: the left edge, the constraint rows' top and their height, and the
// centre of variable column j at (j + 3) column spacings from the left edge.
constexpr double kLeftEdge = 50.0;
constexpr double kFirstRowTop = 120.0;
constexpr double kRowHeight = 30.0;
constexpr double kFirstVariableCentre = 3.0;
constexpr QRect kTogglePlace{440, 0, 70, 19};
constexpr int kPanelHeight = 64;
constexpr int kMarkMargin = 3;

}  // namespace

std::optional<std::pair<int, int>> tableauCellAt(const WorkbenchState& state, QPointF point) {
    const double spacing = state.DisplaySpacing[1];
    if (state.StepIndex < 0 || spacing <= 0) return std::nullopt;
    const int column = static_cast<int>(std::floor((point.x() - kLeftEdge) / spacing - kFirstVariableCentre + 0.5));
    const int row = static_cast<int>(std::floor((point.y() - kFirstRowTop) / kRowHeight)) + 1;
    if (column < 1 || column > state.Solved_Num_x_new || row < 1 || row > state.Solved_Num_FangCheng) return std::nullopt;
    return std::make_pair(column, row);
}

PracticeMode::PracticeMode(WorkbenchState& state, QWidget* strip, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("practicePanel"));
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("practiceToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(kTogglePlace);
    // Practice needs the model the run came from, to go on from a student's tie-break.
    // Practice replays the two-decimal run; an exact run's pages are not practised yet.
    toggle_->setEnabled(!state_.Solved_ModelText.empty() && !state_.Solved_ExactRun);
    connect(toggle_, &QPushButton::toggled, this, &PracticeMode::start);

    auto* layout = new QHBoxLayout(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("practiceVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hint_ = new QPushButton(QStringLiteral("提示"), this);
    hint_->setObjectName(QStringLiteral("practiceHint"));
    hint_->setAutoDefault(false);
    undo_ = new QPushButton(QStringLiteral("撤销"), this);
    undo_->setObjectName(QStringLiteral("practiceUndo"));
    undo_->setAutoDefault(false);
    layout->addWidget(verdict_, 1);
    layout->addWidget(hint_);
    layout->addWidget(undo_);
    connect(hint_, &QPushButton::clicked, this, &PracticeMode::hint);
    connect(undo_, &QPushButton::clicked, this, &PracticeMode::undo);
    setFixedHeight(kPanelHeight);
    hide();
}

void PracticeMode::start(bool on) {
    wrongCell_.reset();
    session_.reset();
    if (on) {
        SilentMessageSink sink;  // the model was solved once already: it passes the checker
        session_.emplace(state_.Solved_ModelText, Method::Hundredths, false, sink);
        verdict_->setText(QStringLiteral("请在本表中点击你选的主元。"));
        showTableauBeingWorkedOn();
    } else {
        state_.StepIndex = static_cast<std::int16_t>(std::min<int>(state_.StepIndex, state_.StepCount));
    }
    setVisible(on);
    emit pageChanged();
}

int PracticeMode::lastPage() const { return session_ ? static_cast<int>(session_->current()) : -1; }

void PracticeMode::showTableauBeingWorkedOn() {
    state_.StepIndex = static_cast<std::int16_t>(session_->current());
    undo_->setEnabled(session_->pivotsMade() > 0);
    hint_->setEnabled(!session_->finished());
    if (session_->finished()) verdict_->setText(verdict_->text() + QStringLiteral("\n") + QString::fromStdString(session_->endText()));
}

// The run as far as the student has made it: the tableaux reached, each with the pivot made on
// it, and the current one without its pivot.
WorkbenchState PracticeMode::shownState() const {
    WorkbenchState shown = state_;
    const RunRecord& record = session_->record();
    const std::size_t current = session_->current();
    shown.Solved_String_Tables = {""};
    shown.Solved_kL.clear();
    for (std::size_t t = 0; t <= current && t < record.tableaux.size(); ++t) {
        shown.Solved_String_Tables.push_back(record.tableaux[t].table);
        if (t < current) {
            if (shown.Solved_kL.empty()) shown.Solved_kL.emplace_back();
            shown.Solved_kL.push_back(record.tableaux[t].pivot);
        }
    }
    shown.StepCount = static_cast<std::int16_t>(current);
    return shown;
}

void PracticeMode::drawPage(DrawingSurface& surface) const {
    const WorkbenchState shown = shownState();
    drawViewerPage(shown, surface);
    if (!wrongCell_ || state_.StepIndex != lastPage()) return;
    // A red frame round the cell of the wrong try.
    const double spacing = state_.DisplaySpacing[1];
    const double left = kLeftEdge + (wrongCell_->first + kFirstVariableCentre - 0.5) * spacing + kMarkMargin;
    const double right = left + spacing - 2 * kMarkMargin;
    const double top = kFirstRowTop + (wrongCell_->second - 1) * kRowHeight + kMarkMargin;
    const double bottom = top + kRowHeight - 2 * kMarkMargin;
    surface.setDrawingColor(255, 0, 0);
    surface.line(left, top, right, top);
    surface.line(right, top, right, bottom);
    surface.line(right, bottom, left, bottom);
    surface.line(left, bottom, left, top);
    surface.setDrawingColor(0, 0, 0);
}

void PracticeMode::clickAt(QPointF point) {
    if (!session_ || session_->finished() || state_.StepIndex != lastPage()) return;
    const auto cell = tableauCellAt(state_, point);
    if (!cell) return;
    const practice::Verdict verdict = session_->propose(cell->first, cell->second);
    verdict_->setText(QString::fromStdString(verdict.text));
    if (verdict.accepted()) {
        wrongCell_.reset();
        showTableauBeingWorkedOn();
    } else {
        wrongCell_ = cell;
    }
    emit pageChanged();
}

void PracticeMode::hint() {
    if (!session_) return;
    const QString text = QString::fromStdString(session_->nextHint());
    verdict_->setText(QStringLiteral("提示%1：").arg(session_->hintLevel()) + text);
    state_.StepIndex = static_cast<std::int16_t>(lastPage());
    emit pageChanged();
}

void PracticeMode::undo() {
    if (!session_ || !session_->undo()) return;
    wrongCell_.reset();
    verdict_->setText(QStringLiteral("已退回上一张表，请重新选择主元。"));
    showTableauBeingWorkedOn();
    emit pageChanged();
}

}  // namespace orv
