// The main window: the model editor, the file commands, Solve, the step viewer and the display
// settings.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPointer>

#include "kinds/model_kinds.h"
#include "workbench/workbench_state.h"
#include "ui/exact_solve.h"
#include "ui/file_chooser.h"
#include "ui/message_presenter.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTimer;

namespace orv {

class MethodChoice;

class FrmText : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 644;
    static constexpr int kHeight = 489;
    static const QString kTitle;    // the caption at start and after New
    // The caption for a text: the program and the text's kind ("Orvessa（整数规划）"), kTitle for a
    // linear model.
    static QString titleFor(const std::string& text);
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
    // 帮助 → 使用手册: the manual's window, beside the main window (one window, raised again).
    void showManual();
    // Opens a shipped example as Open would open it, asking first about unsaved changes.
    void openExample(const QString& path);
    void showGraph();
    // Replaces the model in the editor by its dual, after asking (written out in the model
    // language, so that it can be solved and saved as any model).
    void writeDual();
    // 文件 → 生成练习题…: variants of the editor's model as worksheets, keys and answer files.
    void showExercises();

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

    // Selects the character at fault (its raw line and column, from 1), or goes to the start of
    // its line where the column is 0.
    void placeCursorOnFault(const kinds::FaultPlace& fault);
    // A solve's run, of any kind, with what the workbench keeps of it beside; the dropped results
    // of a rejected model.
    void keepRun(const kinds::Run& run, const std::string& text);
    // Solves the editor's model as 解算 does, its summary box shown when `summary`; true when a
    // run was kept.
    bool solveEditorModel(bool summary);
    // 再来一题 in the step viewer: the editor's model replaced (one step of undo) by a fresh
    // variant of the model last solved, and solved; false, with a box saying why, when no
    // variant could be made.
    bool takeAnotherExercise();
    void dropResults();
    // 图解法 can be chosen while the last run has a picture and the editor still holds its model.
    void updateGraphItem();
    // The model text of the last run kept, to tell whether the editor's text was changed since.
    std::string solvedText_;
    // The kind's solve of the checked text: a long one on a worker thread, with the progress
    // dialog; nothing when it was cancelled or the window was asked to close meanwhile.
    std::optional<kinds::Run> runSolve(const kinds::Kind& kind, const std::string& text, const kinds::Checked& checked,
                                       kinds::SolveRequest request);
    // As the 解算 menu opens: the methods of the kind of model in the editor.
    void fitSolveMenuToModel();
    // The caption names the kind of the model in the editor, then the path of the file opened.
    void showKindInTitle();

    WorkbenchState& state_;
    BoxPresenter boxPresenter_;
    DialogFileChooser dialogChooser_;
    MessagePresenter* presenter_ = nullptr;
    FileChooser* chooser_ = nullptr;
    MethodChoice* methodChoice_ = nullptr;
    ExactSolver exactSolver_;
    bool solving_ = false;  // an exact run is going: Solve waits for it
    bool closeAfterRun_ = false;  // closing was asked for during the run
    QString titlePath_;  // the path the caption shows: the file opened last, kept by Save As
    // The caption follows the kind of the text a moment after typing stops, not at every key.
    QTimer* titleTimer_ = nullptr;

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
    QAction* mnuExercises = nullptr;
    QAction* MnuSheDing = nullptr;
    QAction* quitSeparator_ = nullptr;     // mnu11: sets 退出 apart from the file commands
    QAction* mnuQuit = nullptr;
    QAction* mnuCheck = nullptr;
    QAction* processSeparator_ = nullptr;  // mnu21: between 解算 and 过程
    QAction* MnuGuoCheng = nullptr;
    QAction* MnuTuJie = nullptr;
    QAction* MnuDuiOu = nullptr;
    QAction* MnuAbout = nullptr;
    QAction* MnuXieFa = nullptr;
    QAction* MnuShouCe = nullptr;
    QPointer<QWidget> manualWindow_;
    QMenu* MnuShiLi = nullptr;
};

}  // namespace orv
