#include "viewer/network_practice_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "network/network_run.h"
#include "pages/network_pages.h"
#include "viewer/image_surface.h"
#include "viewer/page_qt.h"
#include "viewer/practice_strip.h"

namespace orv {
namespace {

using Question = practice::NetworkPractice::Question;

constexpr int kPanelHeight = 84;

std::shared_ptr<const network::NetworkRun> runOf(const WorkbenchState& state) {
    const auto* held = std::get_if<kinds::NetworkRunPtr>(&state.Solved_Run.alternatives());
    return held ? *held : nullptr;
}

}  // namespace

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
    row->addWidget(prompt_, 1);
    row->addWidget(finish_);
    row->addWidget(hint_);
    row->addWidget(undo_);
    verdict_ = verdictLabel("networkVerdict", this);
    column->addWidget(verdict_);
    connect(finish_, &QPushButton::clicked, this, &NetworkPracticePanel::finishStep);
    connect(hint_, &QPushButton::clicked, this, [this] {
        if (practice_) showNote(*verdict_, QStringLiteral("提示：") + QString::fromStdString(practice_->hint()));
    });
    connect(undo_, &QPushButton::clicked, this, &NetworkPracticePanel::undo);
    hide();
}

NetworkPracticePanel::~NetworkPracticePanel() = default;

const network::NetworkRun& NetworkPracticePanel::run() const { return *runOf(state_); }

QString NetworkPracticePanel::verdict() const { return verdict_->text(); }

int NetworkPracticePanel::lastPage() const {
    if (!practice_ || practice_->finished()) return run().stepCount();
    return practice_->shown().step;
}

void NetworkPracticePanel::start(bool on) {
    if (on) {
        practice_ = std::make_unique<practice::NetworkPractice>(runOf(state_));
        verdict_->clear();
        state_.StepIndex = static_cast<std::int16_t>(practice_->shown().step);
        show();
    } else {
        practice_.reset();
        hide();
    }
    updateButtons();
    emit pageChanged();
}

void NetworkPracticePanel::updateButtons() {
    finish_->setVisible(run().floyd.has_value());
    finish_->setEnabled(practice_ && practice_->question() == Question::Entry);
    hint_->setEnabled(practice_ && !practice_->finished());
    undo_->setEnabled(practice_ && practice_->rightAnswers() > 0);
    prompt_->setText(practice_ ? QString::fromStdString(practice_->prompt()) : QString());
}

void NetworkPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    if (!practice_) return;
    // The page being worked on shows the work so far; pages before it are done and shown whole.
    const network::NetworkShown shown = practice_->shown();
    const bool working = state_.StepIndex == shown.step && !practice_->finished();
    drawNetworkPage(run(), state_.StepIndex, surface, working ? &shown : nullptr);
}

void NetworkPracticePanel::answered(const practice::Judgement& judgement) {
    showJudgement(*verdict_, judgement);
    state_.StepIndex = static_cast<std::int16_t>(practice_->shown().step);
    updateButtons();
    emit pageChanged();
}

void NetworkPracticePanel::clickAt(QPointF point) {
    if (!practice_ || practice_->finished() || state_.StepIndex != practice_->shown().step) return;
    const PagePoint at = pagePoint(point);
    ImageSurface measure;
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
    if (!practice_ || !practice_->undo()) return;
    showNote(*verdict_, kUndoneText);
    state_.StepIndex = static_cast<std::int16_t>(practice_->shown().step);
    updateButtons();
    emit pageChanged();
}

}  // namespace orv
