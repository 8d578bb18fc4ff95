// The step viewer's practice mode: the student makes the run pivot by pivot. The next tableau stays
// hidden and so does the pivot of the current one; a click on a cell proposes it as the pivot; a
// wrong one is marked red and its fault shown beside the page, the right one brings the next
// tableau. 提示 gives the next hint, 撤销 goes back one tableau.
#pragma once

#include <optional>
#include <utility>

#include <QPointF>
#include <QWidget>

#include "practice/practice.h"
#include "viewer/drawing_surface.h"
#include "workbench/workbench_state.h"

class QLabel;
class QPushButton;

namespace orv {

// The tableau cell (variable column, row; both 1-based) under a point of tableau page `p` drawn
// from `state`, if any.
std::optional<std::pair<int, int>> tableauCellAt(const WorkbenchState& state, QPointF point);

class PracticeMode : public QWidget {
    Q_OBJECT
public:
    // The panel under the page (the verdict and the hint and undo buttons); `strip` gets the
    // "练习模式" toggle.
    PracticeMode(WorkbenchState& state, QWidget* strip, QWidget* parent);

    bool active() const { return session_.has_value(); }
    QPushButton* toggle() const { return toggle_; }
    // The last page the student may see: the tableau being worked on.
    int lastPage() const;
    // Draws page StepIndex as practice shows it.
    void drawPage(DrawingSurface& surface) const;
    // A click on the page; proposes the cell under it when the current tableau is on show.
    void clickAt(QPointF point);

signals:
    void pageChanged();

private:
    void start(bool on);
    void hint();
    void undo();
    void showTableauBeingWorkedOn();
    WorkbenchState shownState() const;

    WorkbenchState& state_;
    std::optional<practice::PracticeSession> session_;
    std::optional<std::pair<int, int>> wrongCell_;
    QPushButton* toggle_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
};

}  // namespace orv
