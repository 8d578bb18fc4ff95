#include "viewer/frm_graph.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/text.h"
#include "model/lp_check.h"
#include "viewer/frm_disp_table.h"
#include "viewer/practice_mode.h"
#include "viewer/viewer_art.h"

namespace orv {

// Shows the surface's image, which keeps the picture until the next draw.
class GraphCanvas : public QWidget {
public:
    GraphCanvas(ImageSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kGraphWidth, kGraphHeight);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        const QImage& image = surface_.image();
        const QRect drawn = event->rect() & image.rect();
        if (!drawn.isEmpty()) painter.drawImage(drawn.topLeft(), image, drawn);
    }

private:
    ImageSurface& surface_;
};

FrmGraph::FrmGraph(GraphScene scene, QWidget* parent) : QDialog(parent), scene_(std::move(scene)) {
    setObjectName(QStringLiteral("FrmGraph"));
    setWindowTitle(QStringLiteral("图解法"));
    setWindowIcon(viewerIcon());
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    canvas_ = new GraphCanvas(surface_, this);
    canvas_->setObjectName(QStringLiteral("graphCanvas"));
    layout->addWidget(canvas_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    draw();
}

void FrmGraph::showPage(int page) {
    highlighted_ = page >= 0 && page < static_cast<int>(shownScene().points.size()) ? page : -1;
    draw();
}

GraphScene FrmGraph::shownScene() const {
    const PracticeMode* practice = viewer_ ? viewer_->practice() : nullptr;
    if (!practice || !practice->active() || !practice->session()) return scene_;
    GraphScene shown = scene_;
    shown.practising = true;
    // The student's own run, which may have broken a tie the other way.
    shown.points = graph::tableauPoints(practice->session()->record());
    const auto reached = static_cast<std::size_t>(std::max(0, practice->reachedTableau()) + 1);
    if (shown.points.size() > reached) shown.points.resize(reached);
    return shown;
}

void FrmGraph::follow(FrmDispTable* viewer) {
    if (!viewer) return;
    connect(viewer, &FrmDispTable::pageShown, this, &FrmGraph::showPage, Qt::UniqueConnection);
    if (viewer_ == viewer) return;
    viewer_ = viewer;
    if (parentWidget() != viewer) {
        const QPoint place = pos();
        const bool shown = isVisible();
        setParent(viewer, windowFlags());
        move(place);
        if (shown) show();
    }
    // Back to the viewer's owner when the viewer closes, where the main window can reach it.
    connect(viewer, &QDialog::finished, this, [this, viewer] {
        QWidget* owner = viewer->parentWidget();
        viewer_ = nullptr;
        if (!owner) return;
        const QPoint place = pos();
        const bool shown = isVisible();
        setParent(owner, windowFlags());
        move(place);
        if (shown) show();
        draw();
    });
}

void FrmGraph::draw() {
    surface_.clear();
    drawGraph(shownScene(), highlighted_, surface_);
    surface_.image();
    canvas_->update();
}

namespace {

// The record of the two-decimal run kept in the workbench state: the tableaux with the rows
// and the basis of each, which is all the points need, and the checked model for the columns.
RunRecord recordOfState(const WorkbenchState& state) {
    RunRecord record;
    SilentMessageSink sink;
    Class_LP_Check checker(sink);
    checker.setString_in(state.Solved_ModelText);
    checker.check();
    record.checked = checker.String_out();
    const int last = std::min<int>(state.StepCount, static_cast<int>(state.Solved_String_Tables.size()) - 2);
    for (int t = 0; t <= last; ++t) {
        RunTableau tableau;
        tableau.table = state.Solved_String_Tables[static_cast<std::size_t>(t) + 1];
        auto rows = splitKeepEmpty(tableau.table, "/");
        if (!rows.empty()) rows.pop_back();
        for (const auto& row : rows) tableau.writtenCells.push_back(splitKeepEmpty(row, ","));
        tableau.rows = state.Solved_Num_FangCheng;
        tableau.columns = state.Solved_Num_x_new;
        record.tableaux.push_back(std::move(tableau));
    }
    return record;
}

// The one graph window of the program: under the main window, or under the step viewer while
// that is open. Searched from the top of the owner's family, so that the menu and the viewer
// find the same window.
FrmGraph* openWindowUnder(QWidget* owner) {
    if (!owner) return nullptr;
    QWidget* top = owner;
    while (top->parentWidget()) top = top->parentWidget();
    return top->findChild<FrmGraph*>(QStringLiteral("FrmGraph"));
}

bool overlaps(const QWidget& a, const QWidget& b) { return a.frameGeometry().intersects(b.frameGeometry()); }

// Right of the window it was opened from where the screen has room, else left of it, else as far
// right as the screen allows, so that both can be seen side by side.
void placeBeside(QWidget& window, const QWidget& owner) {
    constexpr int kGap = 8;
    constexpr int kStripRoom = 40;  // the viewer's strip and its frame
    const QRect near = owner.frameGeometry();
    const QScreen* screen = owner.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(near.topLeft(), QSize(1 << 14, 1 << 14));
    const QSize size = window.sizeHint();
    int x = near.right() + kGap;
    if (x + size.width() > room.right()) x = near.left() - kGap - size.width();
    int y = std::clamp(near.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
    if (x < room.left()) {
        // No room beside it: over its right part, but clear of the strip at its bottom, where the
        // buttons are, as far as the screen allows.
        x = room.right() - size.width();
        y = std::max(room.top(), std::min(y, near.bottom() - kStripRoom - size.height()));
    }
    window.move(std::max(x, room.left()), y);
}

}  // namespace

std::optional<GraphScene> graphSceneOf(const WorkbenchState& state) {
    if (state.Solved_ModelText.empty()) return std::nullopt;
    if (const RunRecord* exact = state.Solved_Run.get<RunRecord>()) return graphSceneOf(state.Solved_ModelText, *exact);
    return graphSceneOf(state.Solved_ModelText, recordOfState(state));
}

bool hasGraph(const WorkbenchState& state) {
    return !state.Solved_ModelText.empty() && graph::graphModelOf(state.Solved_ModelText).has_value();
}

void followViewer(QWidget* owner, FrmDispTable& viewer) {
    if (FrmGraph* window = openWindowUnder(owner)) {
        window->follow(&viewer);
        // Once the viewer stands on the screen, the picture moves off it where it covers it.
        QTimer::singleShot(0, window, [window, viewer = QPointer<FrmDispTable>(&viewer)] {
            if (viewer && viewer->isVisible() && overlaps(*window, *viewer)) placeBeside(*window, *viewer);
        });
    }
}

FrmGraph* openGraphWindow(const WorkbenchState& state, QWidget* owner, int page, FrmDispTable* viewer) {
    FrmGraph* window = openWindowUnder(owner);
    if (!window) {
        auto scene = graphSceneOf(state);
        if (!scene) return nullptr;
        window = new FrmGraph(std::move(*scene), owner);
        if (owner) placeBeside(*window, *owner);
    } else if (viewer && viewer->isVisible() && overlaps(*window, *viewer)) {
        placeBeside(*window, *viewer);
    }
    if (viewer) window->follow(viewer);
    window->showPage(page);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void refreshGraphWindow(const WorkbenchState& state, QWidget* owner) {
    FrmGraph* window = openWindowUnder(owner);
    if (!window) return;
    const int page = window->highlighted();
    delete window;
    if (hasGraph(state)) openGraphWindow(state, owner, page < 0 ? state.StepCount : page);
}

}  // namespace orv
