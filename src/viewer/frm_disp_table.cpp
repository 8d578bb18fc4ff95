#include "viewer/frm_disp_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <functional>

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "integer/integer_run.h"
#include "network/network_run.h"
#include "viewer/assignment_practice_panel.h"
#include "viewer/dp_practice_panel.h"
#include "viewer/export_button.h"
#include "viewer/enumeration_practice_panel.h"
#include "viewer/marked_area.h"
#include "viewer/integer_viewer.h"
#include "viewer/narration_panel.h"
#include "viewer/network_practice_panel.h"
#include "viewer/tree_practice.h"
#include "viewer/frm_graph.h"
#include "viewer/frozen_columns.h"
#include "viewer/goal_view.h"
#include "viewer/page_export.h"
#include "viewer/practice_mode.h"
#include "viewer/project_practice_panel.h"
#include "viewer/run_pages.h"
#include "viewer/transport_practice_panel.h"
#include "viewer/viewer_art.h"

namespace orv {

namespace {

constexpr int kOuterWidth = 696;
constexpr int kOuterHeight = 405;
constexpr int kStripHeight = 23;
constexpr QPoint kBannerPlace{0, 0};
constexpr QRect kBackButtonPlace{201, 0, 49, 19};
constexpr QPoint kStateLabelPlace{303, 6};
constexpr QRect kForwardButtonPlace{534, 0, 49, 19};
// Right of the specified controls, which keep their places.
constexpr QRect kExportButtonPlace{600, 0, 60, 19};
// Between <-- and the state label, the one gap the specified controls, practice and export leave.
constexpr QRect kGraphButtonPlace{252, 0, 47, 19};
// Over the graph button, which an integer run does not have: back to the branch-and-bound tree.
constexpr QRect kTreeButtonPlace{252, 0, 47, 19};
constexpr int kStandardFormPage = kFirstPageNumber;
// The window may shrink until the strip's buttons would leave it; the page keeps this much.
constexpr int kMinimumPageHeight = 60;
// Room kept below and right of the page's last ink when the margin is cut to the view.
constexpr int kInkClearance = 8;
// Room kept around a red mark that the view scrolls to.
constexpr int kMarkMargin = 40;
// 放大 and 缩小 step by this factor, within these bounds.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 4.0;
// The zoom bar keeps this far from the view's top-right corner.
constexpr int kZoomBarInset = 4;

}  // namespace

namespace {

// The buttons right of the state label keep their places while the label is short, and move
// right, in order, where a long title ("单纯形表：270", "结点12：单纯形表：3") would reach them; -->
// and 导出 move too only when the buttons before them would otherwise run into them.
void keepClearOfLabel(QWidget& strip, const QLabel& label) {
    constexpr int kGap = 4;
    const char* const kHome = "homeX";
    std::vector<QWidget*> between;
    for (QWidget* child : strip.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A hidden button takes no room: the practice toggles of the other kinds of run share one place.
        if (child == &label || !qobject_cast<QPushButton*>(child) || !child->isVisibleTo(&strip)) continue;
        if (!child->property(kHome).isValid()) child->setProperty(kHome, child->x());
        const int home = child->property(kHome).toInt();
        if (home > label.x()) between.push_back(child);
    }
    std::sort(between.begin(), between.end(),
              [kHome](QWidget* a, QWidget* b) { return a->property(kHome).toInt() < b->property(kHome).toInt(); });
    int from = label.x() + label.width() + kGap;
    for (QWidget* button : between) {
        const int x = std::max(button->property(kHome).toInt(), from);
        button->move(x, button->y());
        from = x + button->width() + kGap;
    }
}

}  // namespace

// Shows the surface's image; what was drawn stays until the next page, whatever covers the
// window meanwhile.
class PageCanvas : public QWidget {
public:
    PageCanvas(ImageSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    std::function<void(QPointF)> onClick;
    // The page's pixels are shown this many times their size; a click is told in the page's own
    // coordinates whatever the zoom.
    double zoom = 1.0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (onClick && event->button() == Qt::LeftButton) onClick(event->position() / zoom);
        QWidget::mousePressEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QImage& image = surface_.image();
        painter.fillRect(event->rect(), Qt::white);
        if (zoom != 1.0) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(zoom, zoom);
            painter.drawImage(QPointF(0, 0), image);
            return;
        }
        const QRect drawn = event->rect() & image.rect();
        if (!drawn.isEmpty()) painter.drawImage(drawn.topLeft(), image, drawn);
    }

private:
    ImageSurface& surface_;
};

FrmDispTable::FrmDispTable(WorkbenchState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("FrmDispTable"));
    setWindowTitle(QStringLiteral("解题步骤"));
    setWindowIcon(viewerIcon());
    setModal(true);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    modelChanged_ = new QLabel(QStringLiteral("模型已修改，显示的是上次解算的结果"), this);
    modelChanged_->setObjectName(QStringLiteral("lbModelChanged"));
    modelChanged_->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #7a4b00; padding: 2px 6px; }"));
    modelChanged_->hide();
    layout->addWidget(modelChanged_);
    createPageArea();
    createBottomStrip();
    // The 说明 panel opens right of the page, never over it.
    auto* besidePage = new QSplitter(Qt::Horizontal, this);
    besidePage->setObjectName(QStringLiteral("pageSplitter"));
    besidePage->setChildrenCollapsible(false);
    besidePage->addWidget(pageArea_);
    narration_ = new NarrationPanel(state_, Picture1, besidePage);
    besidePage->addWidget(narration_);
    besidePage->setStretchFactor(0, 1);
    besidePage->setStretchFactor(1, 0);
    layout->addWidget(besidePage, 1);
    connect(narration_, &NarrationPanel::whatIfRequested, this, &FrmDispTable::showWhatIf);
    practice_ = new PracticeMode(state_, Picture1, this);
    connect(practice_, &PracticeMode::pageChanged, this, &FrmDispTable::Display_table);
    canvas_->onClick = [this](QPointF point) {
        // In practice on the tree, a waiting node's box is the student's pick of the next node;
        // else a node's box on the tree page opens the node's pages.
        if (treePractice_ && treePractice_->clickAt(surface_, point)) return;
        if (const std::optional<int> node = nodePageAt(state_, surface_, point)) goToPage(*node);
        else practice_->clickAt(point);
    };
    layout->addWidget(practice_);
    if (showsIntegerTree(state_)) {
        treePractice_ = new TreePractice(state_, this);
        connect(treePractice_, &TreePractice::treeChanged, this, [this] {
            if (const std::optional<int> tree = treePageNumber(state_)) {
                state_.StepIndex = static_cast<std::int16_t>(*tree);
                Display_table();
            }
        });
        layout->addWidget(treePractice_);
    }
    if (const auto* integerRun = state_.Solved_Run.get<integer::IntegerRun>(); integerRun && integerRun->enumeration && integerRun->refusal.empty()) {
        auto* enumerationPractice = new EnumerationPracticePanel(state_, this);
        connect(enumerationPractice, &EnumerationPracticePanel::rowChanged, this, [this](int page) {
            state_.StepIndex = static_cast<std::int16_t>(page);
            Display_table();
        });
        layout->addWidget(enumerationPractice);
    }
    if (state_.Solved_Run.get<transport::TransportRun>()) {
        // A table has a practice of its own, with the toggle in the linear practice's place.
        auto* linearToggle = Picture1->findChild<QPushButton*>(QStringLiteral("practiceToggle"));
        transportPractice_ = new TransportPracticePanel(state_, Picture1, linearToggle->geometry(), this);
        linearToggle->hide();
        connect(transportPractice_, &TransportPracticePanel::pageChanged, this, &FrmDispTable::Display_table);
        canvas_->onClick = [this](QPointF point) { transportPractice_->clickAt(point); };
        layout->addWidget(transportPractice_);
    }
    if (state_.Solved_Run.get<network::NetworkRun>()) {
        // So has a network: the vertex, edge or entry of each step in turn.
        auto* linearToggle = Picture1->findChild<QPushButton*>(QStringLiteral("practiceToggle"));
        networkPractice_ = new NetworkPracticePanel(state_, Picture1, linearToggle->geometry(), this);
        linearToggle->hide();
        connect(networkPractice_, &NetworkPracticePanel::pageChanged, this, &FrmDispTable::Display_table);
        canvas_->onClick = [this](QPointF point) { networkPractice_->clickAt(point); };
        layout->addWidget(networkPractice_);
    }
    if (state_.Solved_Run.get<assignment::AssignmentRun>()) {
        // So has an assignment run: the zeros to circle and the lines to draw.
        assignmentPractice_ = new AssignmentPracticePanel(state_, Picture1, this);
        practice_->toggle()->hide();
        connect(assignmentPractice_, &AssignmentPracticePanel::pageChanged, this, &FrmDispTable::Display_table);
        canvas_->onClick = [this](QPointF point) { assignmentPractice_->clickAt(point); };
        layout->addWidget(assignmentPractice_);
    }
    if (state_.Solved_Run.get<project::ProjectRun>()) {
        // A network too: the events' times to type and the critical activities to pick.
        projectPractice_ = new ProjectPracticePanel(state_, Picture1, practice_->toggle()->geometry(), this);
        practice_->toggle()->hide();
        connect(projectPractice_, &ProjectPracticePanel::pageChanged, this, &FrmDispTable::Display_table);
        canvas_->onClick = [this](QPointF point) { projectPractice_->clickAt(point); };
        layout->addWidget(projectPractice_);
    }
    if (state_.Solved_Run.get<dp::DpRun>()) {
        // A dynamic-programming run: the stage tables filled row by row, then the trace.
        auto* linearToggle = Picture1->findChild<QPushButton*>(QStringLiteral("practiceToggle"));
        dpPractice_ = new DpPracticePanel(state_, Picture1, linearToggle->geometry(), this);
        linearToggle->hide();
        connect(dpPractice_, &DpPracticePanel::pageChanged, this, &FrmDispTable::Display_table);
        canvas_->onClick = [this](QPointF point) { dpPractice_->clickAt(point); };
        layout->addWidget(dpPractice_);
    }
    // 再来一题 stands over the strip while the student practises.
    auto* anotherRow = new QHBoxLayout;
    another_ = new QPushButton(QStringLiteral("再来一题"), this);
    another_->setObjectName(QStringLiteral("btnAnotherExercise"));
    another_->setAutoDefault(false);
    another_->setToolTip(QStringLiteral("换一组数据再练一次：编辑器中的模型换成新的题目（可以撤销），解算后继续练习"));
    another_->hide();
    anotherRow->addStretch(1);
    anotherRow->addWidget(another_);
    layout->addLayout(anotherRow);
    connect(another_, &QPushButton::clicked, this, [this] { done(kAnotherExercise); });
    for (QAbstractButton* toggle : practiceToggles()) connect(toggle, &QAbstractButton::toggled, this, &FrmDispTable::updateAnother);
    layout->addWidget(Picture1);
    createZoomBar();
    createKeyPreview();

    resize(kOuterWidth, kOuterHeight);
    setMinimumSize(Picture1->childrenRect().right() + 1, kStripHeight + kMinimumPageHeight);
}

void FrmDispTable::createPageArea() {
    pageArea_ = new QScrollArea(this);
    pageArea_->setObjectName(QStringLiteral("pageArea"));
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setBackgroundRole(QPalette::Base);
    // The canvas fills the viewport and grows past it, with scroll bars, when a page is larger.
    pageArea_->setWidgetResizable(true);
    canvas_ = new PageCanvas(surface_, pageArea_);
    canvas_->setObjectName(QStringLiteral("pageCanvas"));
    pageArea_->setWidget(canvas_);
    frozen_ = new FrozenColumns(*pageArea_, surface_);
}

void FrmDispTable::createBottomStrip() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(kStripHeight);

    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(viewerBanner(QString::fromStdString(state_.Solved_Heading)));
    Image1->setGeometry(QRect(kBannerPlace, kBannerSize));

    Tui = new QPushButton(QStringLiteral("<--"), Picture1);
    Tui->setObjectName(QStringLiteral("Tui"));
    Tui->setGeometry(kBackButtonPlace);
    Tui->setAutoDefault(false);  // Enter must not page: only the buttons and the arrows do
    connect(Tui, &QPushButton::clicked, this, &FrmDispTable::back);

    lbState = new QLabel(Picture1);
    lbState->setObjectName(QStringLiteral("lbState"));
    lbState->move(kStateLabelPlace);

    Jin = new QPushButton(QStringLiteral("-->"), Picture1);
    Jin->setObjectName(QStringLiteral("Jin"));
    Jin->setGeometry(kForwardButtonPlace);
    Jin->setAutoDefault(false);
    connect(Jin, &QPushButton::clicked, this, &FrmDispTable::forward);

    exportButton_ = new ExportButton(
        state_, [this] { return lastPage(); }, [this] { return pageExtent_; }, Picture1);
    exportButton_->setGeometry(kExportButtonPlace);

    btnGraph = new QPushButton(QStringLiteral("图解法"), Picture1);
    btnGraph->setObjectName(QStringLiteral("btnGraph"));
    btnGraph->setGeometry(kGraphButtonPlace);
    btnGraph->setAutoDefault(false);
    btnGraph->setEnabled(hasGraph(state_) || firstGoalGraphPage(state_));
    connect(btnGraph, &QPushButton::clicked, this, &FrmDispTable::showGraph);

    btnTree = new QPushButton(QStringLiteral("分支树"), Picture1);
    btnTree->setObjectName(QStringLiteral("btnTree"));
    btnTree->setGeometry(kTreeButtonPlace);
    btnTree->setAutoDefault(false);
    btnTree->setVisible(showsIntegerTree(state_));
    if (btnTree->isVisibleTo(Picture1)) btnGraph->hide();
    connect(btnTree, &QPushButton::clicked, this, [this] {
        if (const std::optional<int> tree = treePageNumber(state_)) goToPage(*tree);
    });

    surface_.setStateLabelListener([this](const QString& text) {
        lbState->setText(text);
        lbState->adjustSize();
        keepClearOfLabel(*Picture1, *lbState);
    });
}

// The window sees every key press before the control that has the focus: buttons would move the
// focus and the scroll area would scroll on the arrows instead of paging.
void FrmDispTable::createKeyPreview() {
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(child)) continue;  // the arrows move through an open menu
        child->installEventFilter(this);
    }
}

bool FrmDispTable::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == pageArea_ || watched == pageArea_->viewport()) && event->type() == QEvent::Resize) placeZoomBar();
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const int key = press->key();
        if (press->modifiers() & Qt::ControlModifier) {
            if (key == Qt::Key_Plus || key == Qt::Key_Equal) zoomIn();
            else if (key == Qt::Key_Minus) zoomOut();
            else if (key == Qt::Key_0) actualSize();
            else return QDialog::eventFilter(watched, event);
            return true;
        }
        if (key == Qt::Key_Right) forward();
        if (key == Qt::Key_Left) back();
        if (key == Qt::Key_Home) goToPage(kStandardFormPage);
        if (key == Qt::Key_End) goToPage(lastPage());
        if (key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Home || key == Qt::Key_End) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmDispTable::noteModelChanged(bool changed) {
    modelChanged_->setVisible(changed);
    if (!pageExtent_.isEmpty()) Display_table();
}

void FrmDispTable::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The outer size counts the window frame, which is known only once the window is shown.
    if (!outerSizeFitted_) {
        outerSizeFitted_ = true;
        const QSize frame = frameGeometry().size() - geometry().size();
        if (!frame.isEmpty()) resize(QSize(kOuterWidth, kOuterHeight) - frame);
    }
    placeZoomBar();
}

int FrmDispTable::lastPage() const {
    if (practisingAssignment()) return assignmentPractice_->lastPage();
    if (practisingProject()) return projectPractice_->practicePage();
    if (dpPractice_ && dpPractice_->active()) return dpPractice_->lastPage();
    if (practice_ && practice_->active()) return practice_->lastPage();
    if (networkPractice_ && networkPractice_->active()) return networkPractice_->lastPage();
    return lastPageNumber(pagesOf(state_));
}

void FrmDispTable::Display_table() {
    noteCurrentNode(state_);
    MarkedAreaSurface page(surface_);
    if (transportPractice_) transportPractice_->pageShown();
    if (practisingAssignment()) assignmentPractice_->drawPage(page);
    else if (practisingProject() && state_.StepIndex == projectPractice_->practicePage()) projectPractice_->drawPage(page);
    else if (dpPractice_ && dpPractice_->active()) dpPractice_->drawPage(page);
    else if (practice_ && practice_->active()) practice_->drawPage(page);
    else if (transportPractice_ && transportPractice_->active()) transportPractice_->drawPage(page);
    else if (networkPractice_ && networkPractice_->active()) networkPractice_->drawPage(page);
    else drawViewerPage(state_, page);
    fitCanvasToPage();
    // A tableau keeps its row names in view while it is scrolled sideways.
    const bool tableau = isTableauPage(pageNumbered(pagesOf(pageSourceOf(state_)), state_.StepIndex).kind);
    // The kept columns are a copy of the page's own pixels, so only at the page's own size.
    frozen_->setFrozenWidth(tableau && zoom_ == 1.0 && page.firstVerticalRule()
                                ? static_cast<int>(std::ceil(*page.firstVerticalRule())) + 1
                                : 0);
    if (page.firstMark()) {
        const QRectF mark = *page.firstMark();
        scrollToMark(QRectF(mark.topLeft() * zoom_, mark.size() * zoom_).toAlignedRect());
    }
    updateButtons();
    narration_->showPage((practice_ && practice_->active()) || (transportPractice_ && transportPractice_->active()) ||
                         (networkPractice_ && networkPractice_->active()) || practisingAssignment() || practisingProject() ||
                         (dpPractice_ && dpPractice_->active()));
    emit pageShown(state_.StepIndex);
}

std::vector<QAbstractButton*> FrmDispTable::practiceToggles() const {
    std::vector<QAbstractButton*> toggles;
    for (const char* name : {"assignmentPracticeToggle", "transportPracticeToggle", "treePracticeToggle",
                             "enumerationPracticeToggle", "projectPracticeToggle", "dpPracticeToggle", "networkPracticeToggle",
                             "practiceToggle"}) {
        if (auto* toggle = findChild<QAbstractButton*>(QString::fromLatin1(name))) toggles.push_back(toggle);
    }
    return toggles;
}

bool FrmDispTable::practising() const {
    const auto toggles = practiceToggles();
    return std::any_of(toggles.begin(), toggles.end(), [this](QAbstractButton* t) { return t->isChecked() && !t->isHidden(); });
}

void FrmDispTable::startPractice() {
    for (QAbstractButton* toggle : practiceToggles()) {
        if (toggle->isHidden() || !toggle->isEnabled()) continue;
        if (!toggle->isChecked()) toggle->click();
        return;
    }
}

void FrmDispTable::offerAnotherExercise(bool offered) {
    anotherOffered_ = offered;
    updateAnother();
}

void FrmDispTable::updateAnother() { another_->setVisible(anotherOffered_ && practising()); }

bool FrmDispTable::practisingAssignment() const { return assignmentPractice_ && assignmentPractice_->active(); }

bool FrmDispTable::practisingProject() const { return projectPractice_ && projectPractice_->active(); }

void FrmDispTable::showGraph() {
    // A goal run's graph is among its own pages.
    if (const std::optional<int> page = firstGoalGraphPage(state_)) {
        goToPage(*page);
        return;
    }
    openGraphWindow(state_, this, state_.StepIndex, this);
}

void FrmDispTable::fitCanvasToPage() {
    surface_.image();  // finish the page before the canvas shows it
    const QSize ink = surface_.drawnExtent();
    pageExtent_ = ink + QSize(kPageMargin, kPageMargin);
    const QSize view = pageArea_->maximumViewportSize();
    if (zoomMode_ == Zoom::Fit) {
        // The ink fitted into the view less the room kept after it: a page that fits stays as drawn.
        const auto fit = [](int room, int drawn) { return drawn > 0 ? double(room - kInkClearance) / drawn : 1.0; };
        zoom_ = std::max(kSmallestZoom, std::min({1.0, fit(view.width(), ink.width()), fit(view.height(), ink.height())}));
    }
    canvas_->zoom = zoom_;
    QSize extent = (QSizeF(pageExtent_) * zoom_).toSize();
    const QSize shownInk = (QSizeF(ink) * zoom_).toSize();
    // The white margin alone is no reason for a scroll bar: where the page itself fits the view,
    // the canvas is no larger than the view that way.
    if (shownInk.height() + kInkClearance <= view.height()) extent.setHeight(std::min(extent.height(), view.height()));
    if (shownInk.width() + kInkClearance <= view.width()) extent.setWidth(std::min(extent.width(), view.width()));
    canvas_->setMinimumSize(extent);
    // Grown at once, not at the next layout, so that the view can scroll to the page's mark now.
    canvas_->resize(canvas_->size().expandedTo(extent));
    if (zoom_ != 1.0) canvas_->resize(extent.expandedTo(pageArea_->viewport()->size()));
    canvas_->update();
    placeZoomBar();
}

void FrmDispTable::createZoomBar() {
    zoomBar_ = new QWidget(pageArea_);
    zoomBar_->setObjectName(QStringLiteral("zoomBar"));
    zoomBar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(zoomBar_);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    const auto addButton = [this, row](const char* name, const QString& text, const QString& tip, void (FrmDispTable::*command)()) {
        auto* button = new QPushButton(text, zoomBar_);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        // As small as the strip's buttons: the bar covers as little of the page as it can.
        button->setFixedSize(button->fontMetrics().horizontalAdvance(text) + 12, 19);
        connect(button, &QPushButton::clicked, this, command);
        row->addWidget(button);
        return button;
    };
    addButton("btnFitWindow", QStringLiteral("适应窗口"), QStringLiteral("把整页缩小到窗口里"), &FrmDispTable::fitToWindow);
    addButton("btnZoomOut", QStringLiteral("缩小"), QStringLiteral("缩小（Ctrl+减号）"), &FrmDispTable::zoomOut);
    addButton("btnZoomIn", QStringLiteral("放大"), QStringLiteral("放大（Ctrl+加号）"), &FrmDispTable::zoomIn);
    addButton("btnActualSize", QStringLiteral("100%"), QStringLiteral("原大（Ctrl+0）"), &FrmDispTable::actualSize);
    zoomBar_->adjustSize();
    zoomBar_->hide();
}

void FrmDispTable::placeZoomBar() {
    if (!zoomBar_) return;
    const QSize view = pageArea_->maximumViewportSize();
    const bool larger = pageExtent_.width() > view.width() || pageExtent_.height() > view.height();
    zoomBar_->setVisible(larger || zoom_ != 1.0);
    const QRect viewport = pageArea_->viewport()->geometry();
    zoomBar_->move(viewport.right() - zoomBar_->width() - kZoomBarInset, viewport.top() + kZoomBarInset);
    zoomBar_->raise();
}

void FrmDispTable::setZoom(Zoom mode, double zoom) {
    QScrollBar* across = pageArea_->horizontalScrollBar();
    QScrollBar* down = pageArea_->verticalScrollBar();
    const QSize view = pageArea_->viewport()->size();
    // The page point in the middle of the view, in the page's own pixels.
    const QPointF middle((across->value() + view.width() / 2.0) / zoom_, (down->value() + view.height() / 2.0) / zoom_);
    zoomMode_ = mode;
    zoom_ = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    Display_table();
    across->setValue(static_cast<int>(middle.x() * zoom_ - view.width() / 2.0));
    down->setValue(static_cast<int>(middle.y() * zoom_ - view.height() / 2.0));
}

void FrmDispTable::fitToWindow() { setZoom(Zoom::Fit, zoom_); }
void FrmDispTable::zoomIn() { setZoom(Zoom::Chosen, zoom_ * kZoomStep); }
void FrmDispTable::zoomOut() { setZoom(Zoom::Chosen, zoom_ / kZoomStep); }
void FrmDispTable::actualSize() { setZoom(Zoom::Actual, 1.0); }

void FrmDispTable::scrollToMark(const QRect& mark) {
    const QPoint centre = mark.center();
    pageArea_->ensureVisible(centre.x(), centre.y(), mark.width() / 2 + kMarkMargin, mark.height() / 2 + kMarkMargin);
}

void FrmDispTable::updateButtons() {
    Tui->setEnabled(state_.StepIndex > kStandardFormPage);
    Jin->setEnabled(state_.StepIndex < lastPage());
}

void FrmDispTable::goToPage(int page) {
    page = std::clamp(page, kStandardFormPage, std::max(kStandardFormPage, lastPage()));
    if (page == state_.StepIndex) return;
    state_.StepIndex = static_cast<std::int16_t>(page);
    Display_table();
}

void FrmDispTable::forward() {
    if (state_.StepIndex >= lastPage()) return;
    ++state_.StepIndex;
    Display_table();
}

void FrmDispTable::back() {
    if (state_.StepIndex <= kStandardFormPage) return;
    --state_.StepIndex;
    Display_table();
}

}  // namespace orv
