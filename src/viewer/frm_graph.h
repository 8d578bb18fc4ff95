// The graphical method's window "图解法": the picture of a two-variable model's region and the
// points of its run, the point of the step viewer's page highlighted. It stays open beside the
// viewer and follows its paging.
#pragma once

#include <optional>

#include <QDialog>
#include <QPointer>

#include "workbench/workbench_state.h"
#include "pages/graph_page.h"
#include "viewer/image_surface.h"

class QLabel;

namespace orv {

class FrmDispTable;
class GraphCanvas;

class FrmGraph : public QDialog {
    Q_OBJECT
public:
    FrmGraph(GraphScene scene, QWidget* parent = nullptr);

    // The tableau whose point is highlighted, -1 for none.
    int highlighted() const { return highlighted_; }
    const GraphScene& scene() const { return scene_; }
    // The scene as drawn: while the viewer practises, the student's points so far and no answer.
    GraphScene shownScene() const;
    const QImage& image() { return surface_.image(); }

    // Follows the viewer's paging, and while the viewer practises shows only what the student
    // has reached. The window becomes the viewer's own while the viewer is open, so that the
    // viewer's modality leaves it usable and closable, and goes back to the viewer's owner after.
    void follow(FrmDispTable* viewer);

public slots:
    // Highlights the point of the viewer's page: pages 0.. are the tableaux, -1 the standard form.
    void showPage(int page);

private:
    void draw();

    GraphScene scene_;
    QPointer<FrmDispTable> viewer_;
    ImageSurface surface_;
    GraphCanvas* canvas_ = nullptr;
    int highlighted_ = -1;
};

// The scene of the last solve in the workbench state; nothing unless it has two variables.
std::optional<GraphScene> graphSceneOf(const WorkbenchState& state);

// Whether the last solve can be drawn: a model with exactly two variables.
bool hasGraph(const WorkbenchState& state);

// Opens the window for the last solve (or raises the one already open under `owner`) with the
// page `page` highlighted; when `viewer` is given, the window follows its paging. Nothing happens
// for a model that is not two-variable.
FrmGraph* openGraphWindow(const WorkbenchState& state, QWidget* owner, int page, FrmDispTable* viewer = nullptr);

// Makes an open graph window under `owner` follow the viewer's paging.
void followViewer(QWidget* owner, FrmDispTable& viewer);

// After a new solve: an open window under `owner` shows the new run, or closes when the new model
// cannot be drawn.
void refreshGraphWindow(const WorkbenchState& state, QWidget* owner);

}  // namespace orv
