#include "viewer/transport_practice_panel.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "transport/transport_practice.h"
#include "transport/transport_text.h"
#include "viewer/image_surface.h"
#include "pages/transport_pages.h"
#include "viewer/page_qt.h"

namespace orv {

namespace {

constexpr int kPanelHeight = 64;

QString q(const std::string& text) { return QString::fromStdString(text); }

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

    auto* layout = new QHBoxLayout(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("transportVerdict"));
    verdict_->setWordWrap(true);
    judge_ = new QPushButton(QStringLiteral("判定闭回路"), this);
    judge_->setObjectName(QStringLiteral("transportJudgeLoop"));
    judge_->setAutoDefault(false);
    clear_ = new QPushButton(QStringLiteral("清除"), this);
    clear_->setObjectName(QStringLiteral("transportClearLoop"));
    clear_->setAutoDefault(false);
    connect(judge_, &QPushButton::clicked, this, &TransportPracticePanel::judgeLoop);
    connect(clear_, &QPushButton::clicked, this, &TransportPracticePanel::clearLoop);
    layout->addWidget(verdict_, 1);
    layout->addWidget(judge_);
    layout->addWidget(clear_);
    hide();
}

QString TransportPracticePanel::verdict() const { return verdict_->text(); }

bool TransportPracticePanel::onCheckPage() const {
    const auto& run = *state_.Solved_Run.get<transport::TransportRun>();
    return state_.StepIndex >= 0 && state_.StepIndex < static_cast<int>(run.steps.size()) &&
           run.steps[step()].kind == transport::TransportStep::Kind::Check;
}

void TransportPracticePanel::start(bool on) {
    active_ = on;
    setVisible(on);
    page_ = -2;
    pageShown();
    emit pageChanged();
}

void TransportPracticePanel::pageShown() {
    if (!active_ || page_ == state_.StepIndex) return;
    page_ = state_.StepIndex;
    phase_ = Phase::Entering;
    marked_.clear();
    showInstruction();
}

void TransportPracticePanel::updateButtons() {
    judge_->setEnabled(phase_ == Phase::Loop);
    clear_->setEnabled(phase_ == Phase::Loop);
}

void TransportPracticePanel::showInstruction() {
    updateButtons();
    if (!onCheckPage()) {
        verdict_->setText(QStringLiteral("翻到检验数页练习：先点击应进基的格，再标出它的闭回路。"));
        return;
    }
    if (phase_ == Phase::Entering) verdict_->setText(QStringLiteral("点击应进基的格（方案已最优时，点任一格看判定）。"));
}

void TransportPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    TransportPageMarks marks;
    marks.hideAnswer = onCheckPage() && phase_ != Phase::Done;
    marks.marked = marked_;
    drawTransportPage(*state_.Solved_Run.get<transport::TransportRun>(), state_.StepIndex, surface, marks);
}

void TransportPracticePanel::clickAt(QPointF point) {
    if (!active_ || !onCheckPage() || phase_ == Phase::Done) return;
    const auto& run = *state_.Solved_Run.get<transport::TransportRun>();
    ImageSurface measure;
    const auto cell = transportCells(run, measure).cellAt(pagePoint(point));
    if (!cell) return;
    if (phase_ == Phase::Entering) {
        const auto verdict = transport::judgeEntering(run, step(), *cell);
        if (verdict.right) {
            phase_ = Phase::Loop;
            marked_ = {run.steps[step() + 1].loop.front()};
            verdict_->setText(q(verdict.reason) + QStringLiteral("\n再点击闭回路的其他顶点，选好后按“判定闭回路”。"));
        } else {
            verdict_->setText(QStringLiteral("不对。") + q(verdict.reason));
            if (!transport::hasEntering(run, step())) phase_ = Phase::Done;
        }
    } else {
        const auto at = std::find(marked_.begin(), marked_.end(), *cell);
        if (at == marked_.begin()) return;  // the entering cell stays
        if (at != marked_.end()) marked_.erase(at);
        else marked_.push_back(*cell);
    }
    updateButtons();
    emit pageChanged();
}

void TransportPracticePanel::judgeLoop() {
    if (phase_ != Phase::Loop) return;
    const auto verdict = transport::judgeLoop(*state_.Solved_Run.get<transport::TransportRun>(), step(), marked_);
    verdict_->setText(verdict.right ? q(verdict.reason) + QStringLiteral("\n向后翻页看调整。") : QStringLiteral("不对。") + q(verdict.reason));
    if (verdict.right) phase_ = Phase::Done;
    updateButtons();
    emit pageChanged();
}

void TransportPracticePanel::clearLoop() {
    if (phase_ != Phase::Loop) return;
    marked_.resize(1);
    emit pageChanged();
}

}  // namespace orv
