#include "viewer/assignment_practice_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "viewer/page_qt.h"

namespace orv {
namespace {

// Where the simplex practice's toggle stands: only one of the two is shown.
constexpr QRect kTogglePlace{440, 0, 70, 19};
constexpr int kPanelHeight = 64;
const QString kRightStyle = QStringLiteral("color: #006000;");
const QString kWrongStyle = QStringLiteral("color: #c00000;");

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
    toggle_->setEnabled(state_.Solved_Run.get<assignment::AssignmentRun>() != nullptr);
    connect(toggle_, &QPushButton::toggled, this, &AssignmentPracticePanel::start);

    auto* layout = new QHBoxLayout(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("assignmentPracticeVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hint_ = new QPushButton(QStringLiteral("提示"), this);
    hint_->setObjectName(QStringLiteral("assignmentPracticeHint"));
    hint_->setAutoDefault(false);
    layout->addWidget(verdict_, 1);
    layout->addWidget(hint_);
    connect(hint_, &QPushButton::clicked, this, &AssignmentPracticePanel::hint);
    hide();
}

int AssignmentPracticePanel::lastPage() const {
    return practice_ ? assignmentLastViewerPage(practice_->run()) : kAssignmentFirstViewerPage;
}

void AssignmentPracticePanel::start(bool on) {
    if (on && state_.Solved_Run.get<assignment::AssignmentRun>()) {
        practice_.emplace(*state_.Solved_Run.get<assignment::AssignmentRun>());
        verdict_->setStyleSheet(QString());
        verdict_->setText(practice_->stage() == assignment::AssignmentPractice::Stage::Infeasible
                              ? QStringLiteral("有一行（列）全是 M，这个问题没有可行的指派，无可练习。")
                              : QStringLiteral("圈0：点矩阵中的0。先圈只有一个0的行或列中的0，圈了之后同行同列的其他0自动划去。"));
        state_.StepIndex = static_cast<std::int16_t>(lastPage());
        QWidget::show();
    } else {
        practice_.reset();
        state_.StepIndex = kAssignmentFirstViewerPage;
        hide();
    }
    emit pageChanged();
}

void AssignmentPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    if (!practice_) return;
    const auto& run = practice_->run();
    drawAssignmentPage(run, static_cast<std::size_t>(state_.StepIndex + 1), surface);
    layout_ = assignmentLayout(run, surface);
}

void AssignmentPracticePanel::clickAt(QPointF point) {
    if (!practice_ || state_.StepIndex != lastPage()) return;
    using Stage = assignment::AssignmentPractice::Stage;
    const PagePoint at = pagePoint(point);
    if (practice_->stage() == Stage::Circle) {
        if (const auto cell = layout_.cellAt(at)) show(practice_->circle(*cell));
    } else if (practice_->stage() == Stage::DrawLines) {
        if (const auto label = layout_.labelAt(at)) show(practice_->drawLine(label->first, label->second));
    }
}

void AssignmentPracticePanel::show(const assignment::AssignmentPractice::Verdict& verdict) {
    verdict_->setStyleSheet(verdict.right ? kRightStyle : kWrongStyle);
    verdict_->setText(QString::fromStdString(verdict.text));
    if (verdict.right) {
        state_.StepIndex = static_cast<std::int16_t>(lastPage());
        emit pageChanged();
    }
}

void AssignmentPracticePanel::hint() {
    if (!practice_) return;
    verdict_->setStyleSheet(QString());
    const std::string text = practice_->hint();
    verdict_->setText(text.empty() ? QStringLiteral("练习已经结束。") : QStringLiteral("提示：") + QString::fromStdString(text));
}

}  // namespace orv
