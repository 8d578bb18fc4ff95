// The step viewer's practice mode: the student makes the run pivot by pivot, on a two-decimal run
// or on an exact one (Big-M, two-phase). The next tableau stays hidden and so does the pivot of the
// current one, with its θ column and its entering mark; a click on a cell proposes it as the pivot;
// a wrong one is marked red and its fault shown beside the page, the right one brings the next
// tableau. 提示 gives the next hint, 撤销 goes back one tableau. With 手算主元行 on, the student types
// the new pivot row first: each wrong entry is marked, the right ones shown on request.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "practice/practice.h"
#include "pages/drawing_surface.h"
#include "pages/exact_pages.h"
#include "workbench/workbench_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

// The tableau cell (variable column, row; both 1-based) under a point of two-decimal tableau page
// StepIndex drawn from `state`, if any.
std::optional<std::pair<int, int>> tableauCellAt(const WorkbenchState& state, QPointF point);

class PracticeMode : public QWidget {
    Q_OBJECT
public:
    // The panel under the page (the verdict, the hint and undo buttons, the row typed by hand);
    // `strip` gets the "练习模式" toggle.
    PracticeMode(WorkbenchState& state, QWidget* strip, QWidget* parent);

    bool active() const { return session_.has_value(); }
    // The student's run while practising, and the last tableau of it the student has reached.
    const practice::PracticeSession* session() const { return session_ ? &*session_ : nullptr; }
    int reachedTableau() const { return session_ ? static_cast<int>(reached()) : -1; }
    QPushButton* toggle() const { return toggle_; }
    // The last page the student may see: the tableau being worked on, or the one whose new pivot
    // row is being typed; at the end of an exact run, its result page.
    int lastPage() const;
    // Draws page StepIndex as practice shows it, and keeps where the current tableau's cells are.
    void drawPage(DrawingSurface& surface);
    // A click on the page; proposes the cell under it when the current tableau is on show.
    void clickAt(QPointF point);
    // Where the cells of the exact tableau worked on stood when it was last drawn.
    const ExactTableauCells& currentCells() const { return cells_; }

signals:
    void pageChanged();

private:
    void start(bool on);
    void hint();
    void undo();
    void showTableauBeingWorkedOn();
    // The run as far as the student has made it, drawn by the viewer's own pages.
    WorkbenchState shownState() const;
    // The tableau the student has reached: the one worked on, or the one whose row is typed.
    std::size_t reached() const;
    bool exactRun() const;
    void growWindowFor(QWidget* panel, bool& given);

    // The new pivot row typed by hand, for the pivot just made on tableau `pivoted`.
    void openRowEntry(std::size_t pivoted);
    void checkRow();
    void showRowAnswer();
    // Ends the row entry: the next tableau comes into view.
    void closeRowEntry(const QString& verdict);
    // What happened between the pivot on tableau `pivoted` and the tableau now worked on: the end
    // of phase I, a redundant row dropped.
    QString movedOnText(std::size_t pivoted) const;

    WorkbenchState& state_;
    std::optional<practice::PracticeSession> session_;
    std::optional<std::pair<int, int>> wrongCell_;
    // Where the cells of the exact tableau last drawn stand, and which tableau that was.
    ExactTableauCells cells_;
    int cellsPage_ = -2;
    // The tableau whose pivot is made and whose new pivot row the student is typing.
    std::optional<std::size_t> rowEntry_;
    QPushButton* toggle_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* handRows_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    QWidget* rowPanel_ = nullptr;
    QLabel* rowTitle_ = nullptr;
    QWidget* rowFields_ = nullptr;
    std::vector<QLineEdit*> rowEdits_;  // b, then column 1 ..
    QPushButton* rowCheck_ = nullptr;
    QPushButton* rowAnswer_ = nullptr;
    bool panelRoomGiven_ = false;  // the window has grown once for each panel
    bool rowRoomGiven_ = false;
};

}  // namespace orv
