// The main window: the model editor, the file commands, Solve, the step viewer and the display
// settings.
#pragma once

#include <memory>

#include <QMainWindow>

#include "workbench/workbench_state.h"
#include "model/lp_check.h"
#include "simplex/run_record.h"
#include "ui/exact_solve.h"
#include "ui/file_chooser.h"
#include "ui/message_presenter.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace orv {

class Class_LP_DanChunXingBiao;
class MethodChoice;
class IntegerMethodChoice;
class TransportChoice;

class FrmText : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 644;
    static constexpr int kHeight = 489;
    static const QString kTitle;    // the caption at start and after New
    static const QString kAppName;  // the title of the summary box

    explicit FrmText(WorkbenchState& state, QWidget* parent = nullptr);
    ~FrmText() override;

    // Replace the message boxes and the file dialogs (a test answers in place of the user).
    // Not owned; nullptr goes back to the real ones.
    void setMessagePresenter(MessagePresenter* presenter);
    void setFileChooser(FileChooser* chooser);
    // Replaces the exact methods' run (a test's long run); an empty one goes back to the real one.
    void setExactSolver(ExactSolver solver);

    // The editor's text as the model text that Solve hands on: its lines joined by CR LF.
    QString modelText() const;

public slots:
    void newModel();
    void openModel();
    bool saveModel();
    bool saveModelAs();
    void showSettings();
    void quit();
    void solve();
    void showProcess();
    void showModelGuide();
    // Opens a shipped example as Open would open it, asking first about unsaved changes.
    void openExample(const QString& path);
    void showGraph();
    // Replaces the model in the editor by its dual, after asking (written out in the model
    // language, so that it can be solved and saved as any model).
    void writeDual();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createControls();

    MessagePresenter& presenter();
    FileChooser& chooser();

    // Asks whether to keep unsaved changes; true when the caller may replace or drop the text.
    bool mayDiscardText();
    // Reads the file into the editor as Open does; on failure shows why and changes nothing.
    bool loadModelFile(const QString& path);
    bool mSaveIntoFile(const QString& path, const QString& text);
    void showFileError(const QString& what, const QString& path, const QString& reason);
    void putTextInEditor(const QString& plainText);

    void placeCursorOnFault(const CheckFailure& failure);
    void keepResults(const Class_LP_DanChunXingBiao& pipeline);
    void dropResults();
    // Solve with the exact method chosen in the menu: the model is checked here, on the window's
    // thread, so that the checker's boxes appear as for the two-decimal method; the run itself
    // goes on a worker thread.
    void solveExactly(const QString& text);
    // An assignment model, by the Hungarian method (ui/assignment_solve.cpp).
    void solveAssignmentModel(const QString& text);
    // The 解算 menu lists the methods that fit the kind of model in the editor.
    void fitSolveMenuToModel();
    void keepExactResults(const RunRecord& record);
    // Solve for a model with an int or bin section, by the integer method chosen in the menu.
    void solveInteger(const QString& text);
    // Solve a goal-programming model: its faults in a box with the cursor on them, else its run
    // and summary; the pages go to the step viewer.
    void solveGoalModel(const QString& text);
    // 图解法 of a goal run: the step viewer opened at its first graph page.
    void showGoalGraph();
    // As the 解算 menu opens: the linear methods' items are off while the editor holds a goal
    // model, which has a method of its own (Bland's rule still applies to it).
    void fitMethodsToModel();
    // A transportation table: solved by the table method with the menu's start and check
    // methods; a fault is shown with the cursor on it (frm_text_transport.cpp).
    bool editorHoldsTable() const;
    void solveTransportTable(const QString& text);
    // The 解算 menu shows the methods of the kind of model in the editor.
    void showMethodsThatFit();

    WorkbenchState& state_;
    BoxPresenter boxPresenter_;
    DialogFileChooser dialogChooser_;
    MessagePresenter* presenter_ = nullptr;
    FileChooser* chooser_ = nullptr;
    MethodChoice* methodChoice_ = nullptr;
    IntegerMethodChoice* integerChoice_ = nullptr;
    TransportChoice* transportChoice_ = nullptr;
    ExactSolver exactSolver_;
    bool solving_ = false;  // an exact run is going: Solve waits for it
    bool closeAfterRun_ = false;  // closing was asked for during the run

    QPlainTextEdit* TxtString = nullptr;
    QLabel* topPicture_ = nullptr;
    QLabel* bottomPicture_ = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuSolv = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* MnuSheDing = nullptr;
    QAction* mnu11 = nullptr;
    QAction* mnuQuit = nullptr;
    QAction* mnuCheck = nullptr;
    QAction* mnu21 = nullptr;
    QAction* MnuGuoCheng = nullptr;
    QAction* MnuTuJie = nullptr;
    QAction* MnuDuiOu = nullptr;
    QAction* MnuAbout = nullptr;
    QAction* MnuXieFa = nullptr;
    QMenu* MnuShiLi = nullptr;
};

}  // namespace orv
