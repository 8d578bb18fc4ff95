/*
 * Runs the practice on a project network: it asks for one answer at a time, judges it and redraws
 * the network with what has been found so far. The toggle calls start(), which creates practice_;
 * while practice_ is empty the other handlers do nothing. Typed answers, arc clicks and the 选完了
 * button all end in show(), which writes the verdict, turns the viewer to the network page,
 * refreshes the controls and emits pageChanged. The page number lives in the shared
 * state_.StepIndex, which is set before the signal so that a listener already sees the right page.
 */
#include "viewer/project_practice_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "pages/page_list.h"
#include "pages/project_pages.h"
#include "viewer/image_surface.h"
#include "viewer/page_qt.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

constexpr int kPanelHeight = 86;
constexpr int kFieldWidth = 110;
// These repeat the colours that showJudgement() in practice_strip.h uses for the other panels; a
// change there does not reach this panel.
const QString kRightStyle = QStringLiteral("color: #006000;");
const QString kWrongStyle = QStringLiteral("color: #c00000;");

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The toggle is a child of the strip, not of the panel, so it stays visible while the panel is
// hidden. The panel starts hidden and appears only through start().
ProjectPracticePanel::ProjectPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("projectPracticePanel"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(kPanelHeight);
    toggle_ = new QPushButton(QStringLiteral("练习模式"), strip);
    toggle_->setObjectName(QStringLiteral("projectPracticeToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(togglePlace);
    connect(toggle_, &QPushButton::toggled, this, &ProjectPracticePanel::start);

    auto* layout = new QGridLayout(this);
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("projectPracticePrompt"));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("projectPracticeField"));
    field_->setFixedWidth(kFieldWidth);
    submit_ = new QPushButton(QStringLiteral("确定"), this);
    submit_->setObjectName(QStringLiteral("projectPracticeSubmit"));
    submit_->setAutoDefault(false);
    done_ = new QPushButton(QStringLiteral("选完了"), this);
    done_->setObjectName(QStringLiteral("projectPracticeDone"));
    done_->setAutoDefault(false);
    undo_ = new QPushButton(QStringLiteral("撤销"), this);
    undo_->setObjectName(QStringLiteral("projectPracticeUndo"));
    undo_->setAutoDefault(false);
    hint_ = new QPushButton(QStringLiteral("提示"), this);
    hint_->setObjectName(QStringLiteral("projectPracticeHint"));
    hint_->setAutoDefault(false);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("projectPracticeVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(prompt_, 0, 0);
    layout->addWidget(field_, 0, 1);
    layout->addWidget(submit_, 0, 2);
    layout->addWidget(done_, 0, 3);
    layout->addWidget(undo_, 0, 4);
    layout->addWidget(hint_, 0, 5);
    layout->addWidget(verdict_, 1, 0, 1, 6);
    layout->setColumnStretch(0, 1);
    connect(submit_, &QPushButton::clicked, this, &ProjectPracticePanel::submit);
    connect(done_, &QPushButton::clicked, this, &ProjectPracticePanel::done);
    // Enter submits through this signal alone. The buttons have autoDefault off, since in a dialog
    // Enter would otherwise press one of them as well.
    connect(field_, &QLineEdit::returnPressed, this, &ProjectPracticePanel::submit);
    connect(undo_, &QPushButton::clicked, this, &ProjectPracticePanel::undo);
    connect(hint_, &QPushButton::clicked, this, &ProjectPracticePanel::hint);
    hide();
}

// Searches the page list afresh on each call and turns the position into a page number by adding
// kFirstPageNumber. Without a network page the first page's number is returned.
int ProjectPracticePanel::practicePage() const {
    const std::vector<Page> pages = pagesOf(state_);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].kind == PageKind::ProjectNetwork) return static_cast<int>(p) + kFirstPageNumber;
    }
    return kFirstPageNumber;
}

// Switching on needs a project run that is not null; anything else takes the same path as
// switching off. Either way an earlier practice is dropped, so its progress does not come back.
void ProjectPracticePanel::start(bool on) {
    const auto* run = std::get_if<kinds::ProjectRunPtr>(&state_.Solved_Run.alternatives());
    if (on && run && *run) {
        practice_.emplace(*run);
        verdict_->setStyleSheet(QString());
        verdict_->setText(QStringLiteral("先顺着箭线算出每个事件的最早时间，再逆着箭线算出最迟时间，最后选出关键工作。"));
        state_.StepIndex = static_cast<std::int16_t>(practicePage());
        // The base class must be named: show(const Judgement&) hides QWidget::show() inside this
        // class.
        QWidget::show();
        growWindow();
        field_->setFocus();
    } else {
        practice_.reset();
        hide();
    }
    updateControls();
    emit pageChanged();
}

// Derives every control's state from practice_, so it has to run after each change to it. 选完了 is
// open only during the question on critical activities, and 撤销 only when there is a right answer
// to take back.
void ProjectPracticePanel::updateControls() {
    if (!practice_) return;
    prompt_->setText(q(practice_->prompt()));
    const bool typing = !practice_->finished();
    field_->setEnabled(typing);
    submit_->setEnabled(typing);
    done_->setEnabled(practice_->question() == practice::ProjectPractice::Question::Critical);
    hint_->setEnabled(typing);
    undo_->setEnabled(practice_->rightAnswers() > 0);
}

// Clears the surface before the practice test, so a call without a practice leaves a blank page
// and not the previous drawing.
void ProjectPracticePanel::drawPage(DrawingSurface& surface) {
    surface.clear();
    surface.setDrawingColor(0, 0, 0);
    if (!practice_) return;
    drawNetwork(practice_->run(), practiceNetworkMarks(practice_->run(), practice_->shown()), surface);
    surface.setStateLabel("练习：" + projectPageTitle(ProjectPage::Network));
}

// Clicks count only on the network page and only while critical activities are asked for. The arcs
// are found by laying the network out again on a surface of its own, so no geometry has to be kept
// from the last drawing; a click beside the arcs is ignored.
void ProjectPracticePanel::clickAt(QPointF point) {
    if (!practice_ || state_.StepIndex != practicePage() || practice_->question() != practice::ProjectPractice::Question::Critical) {
        return;
    }
    ImageSurface measure;
    const auto activity = networkGeometry(practice_->run(), measure).activityAt(practice_->run(), pagePoint(point));
    if (activity) show(practice_->pick(*activity));
}

void ProjectPracticePanel::submit() {
    if (!practice_) return;
    const std::string typed = field_->text().toStdString();
    // A field with nothing but spaces and tabs is not judged, so a stray Enter costs no wrong
    // answer. Other text goes on as typed, outer spaces included.
    if (typed.find_first_not_of(" \t") == std::string::npos) return;
    show(practice_->enter(typed));
}

void ProjectPracticePanel::done() {
    if (practice_) show(practice_->allPicked());
}

// The panel takes its room from the window, not from the page: the window grows by its height
// once, as far as the screen allows.
void ProjectPracticePanel::growWindow() {
    QWidget* window = this->window();
    // An invisible window returns before roomGiven_ is set, so the one growth is kept for a later
    // start.
    if (roomGiven_ || !window || !window->isVisible()) return;
    roomGiven_ = true;
    int height = window->height() + sizeHint().height();
    if (const QScreen* screen = window->screen()) {
        // The subtracted part is the frame around the window's content. With a content height of
        // 700, a frame height of 738, a size hint of 90 and 800 available, the wanted 790 is cut
        // to 800 - 38 = 762.
        height = std::min(height, screen->availableGeometry().height() - (window->frameGeometry().height() - window->height()));
    }
    // The cap may lie below the present height; the test keeps the window from shrinking then.
    if (height > window->height()) window->resize(window->width(), height);
}

void ProjectPracticePanel::show(const practice::Judgement& judgement) {
    verdict_->setStyleSheet(judgement.right ? kRightStyle : kWrongStyle);
    verdict_->setText(q(judgement.text));
    // A wrong answer stays in the field, selected, so that the next typing replaces it.
    if (judgement.right) field_->clear();
    else field_->selectAll();
    state_.StepIndex = static_cast<std::int16_t>(practicePage());
    updateControls();
    emit pageChanged();
}

void ProjectPracticePanel::undo() {
    // When there is nothing to take back, the verdict and the page stay as they are.
    if (!practice_ || !practice_->undo()) return;
    verdict_->setStyleSheet(QString());
    verdict_->setText(QStringLiteral("已撤销上一个答案。"));
    state_.StepIndex = static_cast<std::int16_t>(practicePage());
    updateControls();
    emit pageChanged();
}

// Leaves the question and the page alone, so neither updateControls() nor pageChanged is needed.
void ProjectPracticePanel::hint() {
    if (!practice_) return;
    verdict_->setStyleSheet(QString());
    verdict_->setText(QStringLiteral("提示：") + q(practice_->hint()));
}

}  // namespace orv
