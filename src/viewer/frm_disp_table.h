// The step viewer: draws the standard form and each tableau of the last solve, one page at a time.
#pragma once

#include <QDialog>
#include <QImage>

#include "workbench/workbench_state.h"
#include "viewer/image_surface.h"

class QAbstractButton;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace orv {

class AssignmentPracticePanel;
class DpPracticePanel;
class ExportButton;
class NarrationPanel;
class PageCanvas;
class PracticeMode;
class ProjectPracticePanel;
class FrozenColumns;
class TransportPracticePanel;
class TreePractice;
class NetworkPracticePanel;

class FrmDispTable : public QDialog {
    Q_OBJECT
public:
    explicit FrmDispTable(WorkbenchState& state, QWidget* parent = nullptr);

    // Clears the surface and draws the page of StepIndex.
    void Display_table();

    // The last page that paging can reach: the last of the run's list of pages (for a two-decimal
    // run StepCount, or less when the record holds fewer tableaux; -1 when it holds none, so that
    // only the standard-form page is shown; for an exact run, the result page after its last
    // tableau), or the practice's own last page while the student practises.
    int lastPage() const;

    // The graphical method's window follows the viewer through this signal.
signals:
    void pageShown(int page);

public:
    // How the page is scaled in the window: as drawn, fitted to the window (every page that is
    // larger than it, shrunk to fit), or at a chosen zoom. Export and print never change.
    enum class Zoom { Actual, Fit, Chosen };
    Zoom zoomMode() const { return zoomMode_; }
    double zoom() const { return zoom_; }
    // 适应窗口, 放大 (Ctrl++), 缩小 (Ctrl+-), 100% (Ctrl+0).
    void fitToWindow();
    void zoomIn();
    void zoomOut();
    void actualSize();

    // Above the page: "模型已修改，显示的是上次解算的结果", while the editor's text is no longer the
    // model of the run shown.
    void noteModelChanged(bool changed);

    // What exec() gives when the student asked for 再来一题: the caller makes a fresh variant of the
    // model, solves it and shows it again with practice on.
    static constexpr int kAnotherExercise = 2;
    // Offers 再来一题 while the student practises (the main window does; a viewer of a changed
    // model's run does not).
    void offerAnotherExercise(bool offered);
    // Turns on the practice of the run's kind, as its toggle does.
    void startPractice();
    // True while the student practises, in whichever practice the run has.
    bool practising() const;

    // The page as drawn, for whoever needs the pixels.
    const QImage& pageImage() { return surface_.image(); }
    // The practice mode, which the graph window asks how far the student has come.
    const PracticeMode* practice() const { return practice_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void forward();
    void back();
    void showGraph();
    // 参数变化: asks for one change and shows the re-optimisation in a viewer of its own.
    void showWhatIf();

private:
    void createPageArea();
    void createBottomStrip();
    void createKeyPreview();
    void fitCanvasToPage();
    void createZoomBar();
    // Sets the zoom and shows the page at it, keeping the middle of the view where it was.
    void setZoom(Zoom mode, double zoom);
    // The zoom bar is there while the page does not fit the window, or is not at its own size.
    void placeZoomBar();
    // Brings a red mark of a page larger than the window into view.
    void scrollToMark(const QRect& mark);
    // <-- and --> can be pressed only where there is a page to go to.
    void updateButtons();
    void goToPage(int page);

    WorkbenchState& state_;
    ImageSurface surface_;
    QScrollArea* pageArea_ = nullptr;
    PageCanvas* canvas_ = nullptr;
    FrozenColumns* frozen_ = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Tui = nullptr;
    QLabel* lbState = nullptr;
    QPushButton* Jin = nullptr;
    ExportButton* exportButton_ = nullptr;
    PracticeMode* practice_ = nullptr;
    TransportPracticePanel* transportPractice_ = nullptr;  // only for a transportation table
    NetworkPracticePanel* networkPractice_ = nullptr;      // only for a network
    AssignmentPracticePanel* assignmentPractice_ = nullptr;  // only for an assignment run
    TreePractice* treePractice_ = nullptr;  // only for a branch-and-bound run
    ProjectPracticePanel* projectPractice_ = nullptr;  // only for a project network
    DpPracticePanel* dpPractice_ = nullptr;  // only for a dynamic-programming run
    // Practice on an assignment run is on.
    bool practisingAssignment() const;
    bool practisingProject() const;
    NarrationPanel* narration_ = nullptr;
    QPushButton* btnGraph = nullptr;
    QPushButton* btnTree = nullptr;
    bool outerSizeFitted_ = false;
    QWidget* zoomBar_ = nullptr;
    QPushButton* another_ = nullptr;  // 再来一题
    bool anotherOffered_ = false;
    void updateAnother();
    // The practice toggles of the run, its kind's own first.
    std::vector<QAbstractButton*> practiceToggles() const;
    QLabel* modelChanged_ = nullptr;
    Zoom zoomMode_ = Zoom::Actual;
    double zoom_ = 1.0;
    // The page's size at its own scale, ink and margin, as the PNG export takes it.
    QSize pageExtent_;
};

}  // namespace orv
