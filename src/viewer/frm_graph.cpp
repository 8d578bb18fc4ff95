#include "viewer/frm_graph.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "common/text.h"
#include "model/lp_check.h"
#include "viewer/frm_disp_table.h"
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
    highlighted_ = page >= 0 && page < static_cast<int>(scene_.points.size()) ? page : -1;
    draw();
}

void FrmGraph::draw() {
    surface_.clear();
    drawGraph(scene_, highlighted_, surface_);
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
        for (const auto& row : rows) tableau.cells.push_back(splitKeepEmpty(row, ","));
        tableau.rows = state.Solved_Num_FangCheng;
        tableau.columns = state.Solved_Num_x_new;
        record.tableaux.push_back(std::move(tableau));
    }
    return record;
}

FrmGraph* openWindowUnder(QWidget* owner) {
    return owner ? owner->findChild<FrmGraph*>(QStringLiteral("FrmGraph"), Qt::FindDirectChildrenOnly) : nullptr;
}

// Right of the window it was opened from where the screen has room, else left of it, else as far
// right as the screen allows, so that both can be seen side by side.
void placeBeside(QWidget& window, const QWidget& owner) {
    constexpr int kGap = 8;
    const QRect near = owner.frameGeometry();
    const QScreen* screen = owner.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(near.topLeft(), QSize(1 << 14, 1 << 14));
    const QSize size = window.sizeHint();
    int x = near.right() + kGap;
    if (x + size.width() > room.right()) x = near.left() - kGap - size.width();
    if (x < room.left()) x = room.right() - size.width();
    const int y = std::clamp(near.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
    window.move(std::max(x, room.left()), y);
}

}  // namespace

std::optional<GraphScene> graphSceneOf(const WorkbenchState& state) {
    if (state.Solved_ModelText.empty()) return std::nullopt;
    if (state.Solved_ExactRun) return graphSceneOf(state.Solved_ModelText, *state.Solved_ExactRun);
    return graphSceneOf(state.Solved_ModelText, recordOfState(state));
}

bool hasGraph(const WorkbenchState& state) {
    return !state.Solved_ModelText.empty() && graph::graphModelOf(state.Solved_ModelText).has_value();
}

void followViewer(QWidget* owner, FrmDispTable& viewer) {
    if (FrmGraph* window = openWindowUnder(owner)) {
        QObject::connect(&viewer, &FrmDispTable::pageShown, window, &FrmGraph::showPage, Qt::UniqueConnection);
    }
}

FrmGraph* openGraphWindow(const WorkbenchState& state, QWidget* owner, int page, FrmDispTable* viewer) {
    FrmGraph* window = openWindowUnder(owner);
    if (!window) {
        auto scene = graphSceneOf(state);
        if (!scene) return nullptr;
        window = new FrmGraph(std::move(*scene), owner);
        if (owner) placeBeside(*window, *owner);
    }
    if (viewer) QObject::connect(viewer, &FrmDispTable::pageShown, window, &FrmGraph::showPage, Qt::UniqueConnection);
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
