#include "ui/frm_text.h"

#include <array>
#include <chrono>
#include <functional>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QRandomGenerator>
#include <QMenuBar>
#include <QPixmap>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTimer>

#include "common/numbers.h"
#include "ui/exact_solve.h"
#include "simplex/run_record.h"
#include "viewer/fonts.h"
#include "ui/example_titles.h"
#include "ui/file_reasons.h"
#include "ui/file_types.h"
#include "ui/folders.h"
#include "kinds/variants.h"
#include "ui/frm_exercises.h"
#include "ui/frm_setup.h"
#include "kinds/model_kinds.h"
#include "ui/method_choice.h"
#include "ui/model_file.h"
#include "ui/manual_window.h"
#include "ui/model_guide.h"
#include "viewer/frm_disp_table.h"
#include "viewer/frm_graph.h"
#include "viewer/goal_view.h"

// Resources of a static library are only linked in when something names them.
static void initUiResources() { Q_INIT_RESOURCE(orvessa_ui); }

namespace orv {

const QString FrmText::kTitle = QStringLiteral("Orvessa（线性规划）");
const QString FrmText::kAppName = QStringLiteral("Orvessa");

QString FrmText::titleFor(const std::string& text) {
    const std::string_view kind = kinds::kindNameOf(text);
    return QStringLiteral("Orvessa（%1）").arg(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())));
}

namespace {

// The desktop's own binding where the platform defines one; some platforms define none for Save
// As or Quit, and the menu should still show the usual keys there.
QKeySequence standardShortcut(QKeySequence::StandardKey key, const char* fallback) {
    // Qt lists the platform's primary binding first. The list can be empty, so it is tested before
    // first() is called.
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QKeySequence(QString::fromLatin1(fallback)) : bindings.first();
}

const QRect kEditorPlace{0, 3, 643, 459};
const QRect kTopPicturePlace{462, 0, 183, 20};
const QRect kBottomPicturePlace{3, 462, 183, 20};
constexpr int kEditorPointSize = 12;
constexpr int kTitleDelayMs = 250;

// `path` with the ending of `filter` ("线性规划 (*.lp)" gives ".lp") when its name has none.
QString withFilterEnding(const QString& path, const QString& filter) {
    // Matches a filter with a single ending only. In "(*.lp *.asg)" a space follows the first
    // ending instead of the bracket, so nothing matches and the path comes back unchanged.
    static const QRegularExpression pattern(QStringLiteral(R"(\(\*(\.[^)\s]+)\))"));
    const QRegularExpressionMatch match = pattern.match(filter);
    if (!match.hasMatch() || !QFileInfo(path).suffix().isEmpty()) return path;
    const QString ending = match.captured(1);
    // "plan" becomes "plan.lp"; "plan." already has its dot, so only "lp" is added and the name
    // does not end up with two dots.
    return path.endsWith(u'.') ? path + ending.sliced(1) : path + ending;
}

}  // namespace

FrmText::FrmText(WorkbenchState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), boxPresenter_(this), dialogChooser_(this) {
    initUiResources();
    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QStringLiteral(":/orvessa/icon.png")));
    // Fixed border, no maximise button; still an ordinary window with its taskbar entry.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    createActions();
    createMenus();
    createControls();
    // The controls' places are given in the window's area under the menu bar, and the lower
    // picture ends at y 482 of it: the area is kWidth x kHeight, so the menu bar comes on top of
    // that, and nothing is cut at the bottom edge.
    setFixedSize(kWidth, kHeight + menuBar()->sizeHint().height());

    state_.FileType = static_cast<std::int16_t>(kinds::defaultFileType());
}

FrmText::~FrmText() = default;

void FrmText::createActions() {
    const auto makeAction = [this](const char* name, const QString& caption, auto slot) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto makeSeparator = [this](const char* name) {
        auto* separator = new QAction(this);
        separator->setObjectName(QString::fromLatin1(name));
        separator->setSeparator(true);
        return separator;
    };

    mnuNew = makeAction("mnuNew", QStringLiteral("新建"), &FrmText::newModel);
    mnuNew->setShortcut(standardShortcut(QKeySequence::New, "Ctrl+N"));
    mnuOpen = makeAction("mnuOpen", QStringLiteral("打开"), &FrmText::openModel);
    mnuOpen->setShortcut(standardShortcut(QKeySequence::Open, "Ctrl+O"));
    mnuSave = makeAction("mnuSave", QStringLiteral("保存"), &FrmText::saveModel);
    mnuSave->setShortcut(standardShortcut(QKeySequence::Save, "Ctrl+S"));
    mnuSaveAs = makeAction("mnuSaveAs", QStringLiteral("另存为..."), &FrmText::saveModelAs);
    mnuSaveAs->setShortcut(standardShortcut(QKeySequence::SaveAs, "Ctrl+Shift+S"));
    MnuSheDing = makeAction("MnuSheDing", QStringLiteral("设定"), &FrmText::showSettings);
    mnuExercises = makeAction("mnuExercises", QStringLiteral("生成练习题…"), &FrmText::showExercises);
    quitSeparator_ = makeSeparator("mnu11");
    mnuQuit = makeAction("mnuQuit", QStringLiteral("退出"), &FrmText::quit);
    mnuQuit->setShortcut(standardShortcut(QKeySequence::Quit, "Ctrl+Q"));

    mnuCheck = makeAction("mnuCheck", QStringLiteral("解算"), &FrmText::solve);
    mnuCheck->setShortcut(Qt::Key_F5);
    processSeparator_ = makeSeparator("mnu21");
    MnuGuoCheng = makeAction("MnuGuoCheng", QStringLiteral("过程"), &FrmText::showProcess);
    MnuGuoCheng->setShortcut(Qt::Key_F6);
    MnuGuoCheng->setEnabled(false);
    MnuTuJie = makeAction("MnuTuJie", QStringLiteral("图解法"), &FrmText::showGraph);
    MnuTuJie->setEnabled(false);
    MnuDuiOu = makeAction("MnuDuiOu", QStringLiteral("写出对偶问题"), &FrmText::writeDual);

    // Present in the menu, but choosing it does nothing.
    MnuAbout = new QAction(QStringLiteral("关于"), this);
    MnuAbout->setObjectName(QStringLiteral("MnuAbout"));
    MnuXieFa = makeAction("MnuXieFa", QStringLiteral("模型写法…"), &FrmText::showModelGuide);
    MnuShouCe = makeAction("MnuShouCe", ManualWindow::kTitle, &FrmText::showManual);

    methodChoice_ = new MethodChoice(this);
}

void FrmText::createMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("文件"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addActions({mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuExercises, MnuSheDing, quitSeparator_, mnuQuit});

    mnuSolv = menuBar()->addMenu(QStringLiteral("解算"));
    mnuSolv->setObjectName(QStringLiteral("mnuSolv"));
    mnuSolv->addActions({mnuCheck, processSeparator_, MnuGuoCheng});
    // Every kind's methods, of which the menu shows those of the model in the editor.
    methodChoice_->addTo(mnuSolv);
    connect(mnuSolv, &QMenu::aboutToShow, this, &FrmText::fitSolveMenuToModel);
    // The graph comes after the method items: it shows whichever run the chosen method made.
    mnuSolv->addSeparator()->setObjectName(QStringLiteral("mnuGraphAndDual"));
    mnuSolv->addAction(MnuTuJie);
    mnuSolv->addAction(MnuDuiOu);

    MnuHelp = menuBar()->addMenu(QStringLiteral("帮助"));
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    MnuHelp->addAction(MnuAbout);
    MnuHelp->addAction(MnuXieFa);
    MnuHelp->addAction(MnuShouCe);
    MnuShiLi = MnuHelp->addMenu(QStringLiteral("示例模型"));
    MnuShiLi->setObjectName(QStringLiteral("MnuShiLi"));
    const QDir examples(examplesFolder());
    for (const QString& name : examples.entryList(modelFilePatterns(), QDir::Files, QDir::Name)) {
        QAction* example = MnuShiLi->addAction(exampleTitle(name));
        example->setStatusTip(name);
        example->setObjectName(QStringLiteral("MnuShiLi_") + QFileInfo(name).completeBaseName());
        const QString path = examples.filePath(name);
        connect(example, &QAction::triggered, this, [this, path] { openExample(path); });
    }
    MnuShiLi->setEnabled(!MnuShiLi->isEmpty());

    // Alt+F, Alt+J and Alt+H open the menus as mnemonics would, while the captions stay free of
    // them; taken as shortcuts, the keys never reach the editor as a typed letter.
    const auto openWithAlt = [this](QMenu* menu, Qt::Key key) {
        auto* shortcut = new QShortcut(QKeyCombination(Qt::AltModifier, key), this);
        connect(shortcut, &QShortcut::activated, this, [this, menu] { menuBar()->setActiveAction(menu->menuAction()); });
    };
    openWithAlt(mnuFile, Qt::Key_F);
    openWithAlt(mnuSolv, Qt::Key_J);
    openWithAlt(MnuHelp, Qt::Key_H);
}

void FrmText::createControls() {
    auto* area = new QWidget(this);
    setCentralWidget(area);

    // The pictures first, so that the editor lies above them where they meet.
    topPicture_ = new QLabel(area);
    topPicture_->setObjectName(QStringLiteral("Image1"));
    topPicture_->setGeometry(kTopPicturePlace);
    topPicture_->setPixmap(QPixmap(QStringLiteral(":/orvessa/banner_top.png")));
    bottomPicture_ = new QLabel(area);
    bottomPicture_->setObjectName(QStringLiteral("Image2"));
    bottomPicture_->setGeometry(kBottomPicturePlace);
    bottomPicture_->setPixmap(QPixmap(QStringLiteral(":/orvessa/banner_bottom.png")));

    TxtString = new QPlainTextEdit(area);
    TxtString->setObjectName(QStringLiteral("TxtString"));
    TxtString->setGeometry(kEditorPlace);
    TxtString->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TxtString->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TxtString->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A tab typed into the model stays in it (and the checker then names it as illegal).
    TxtString->setTabChangesFocus(false);
    QFont editorFont = TxtString->font();
    if (const QString family = chineseFontFamily(); !family.isEmpty()) editorFont.setFamilies({family});
    editorFont.setPointSize(kEditorPointSize);
    TxtString->setFont(editorFont);
    TxtString->setFocus();
    connect(TxtString, &QPlainTextEdit::textChanged, this, &FrmText::updateGraphItem);

    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    titleTimer_->setInterval(kTitleDelayMs);
    connect(titleTimer_, &QTimer::timeout, this, &FrmText::showKindInTitle);
    connect(TxtString, &QPlainTextEdit::textChanged, titleTimer_, qOverload<>(&QTimer::start));
}

void FrmText::showKindInTitle() {
    titleTimer_->stop();
    setWindowTitle(titleFor(modelText().toStdString()) + titlePath_);
}

void FrmText::setMessagePresenter(MessagePresenter* presenter) { presenter_ = presenter; }

void FrmText::setFileChooser(FileChooser* chooser) { chooser_ = chooser; }

void FrmText::setExactSolver(ExactSolver solver) { exactSolver_ = std::move(solver); }

// Decided at each call, so a presenter set later serves the very next box. The object passed in
// must outlive its use here.
MessagePresenter& FrmText::presenter() { return presenter_ ? *presenter_ : boxPresenter_; }

FileChooser& FrmText::chooser() { return chooser_ ? *chooser_ : dialogChooser_; }

QString FrmText::modelText() const { return modelTextFromPlain(TxtString->toPlainText()); }

// --- File commands ------------------------------------------------------------------------

void FrmText::newModel() {
    if (!mayDiscardText()) return;
    state_.FileType = static_cast<std::int16_t>(kinds::defaultFileType());
    state_.CurrentFile.clear();
    putTextInEditor(QString());
    titlePath_.clear();
    showKindInTitle();
    MnuGuoCheng->setEnabled(false);
    MnuTuJie->setEnabled(false);
}

void FrmText::openModel() {
    if (!mayDiscardText()) return;
    const std::optional<ChosenFile> chosen = chooser().openFile(openFilters(), startFolder());
    if (!chosen || trimmedOfBlanks(chosen->path).isEmpty()) return;

    if (loadModelFile(chosen->path)) rememberFolderOf(chosen->path);
}

void FrmText::openExample(const QString& path) {
    if (!mayDiscardText()) return;
    // The example's folder is not remembered, so Open still starts where the user last worked. The
    // example does become the current file, as with Open.
    loadModelFile(path);
}

bool FrmText::loadModelFile(const QString& path) {
    QStringList lines;
    if (const std::optional<QString> reason = readModelFile(path, lines)) {
        showFileError(QStringLiteral("无法打开文件"), path, *reason);
        return false;
    }
    // The file's ending tells its kind, whichever filter found it.
    state_.FileType = static_cast<std::int16_t>(kinds::fileTypeOfPath(path.toStdString()));
    state_.CurrentFile = path.toStdString();
    putTextInEditor(lines.join(u'\n'));
    titlePath_ = path;
    showKindInTitle();
    MnuGuoCheng->setEnabled(false);
    MnuTuJie->setEnabled(false);
    return true;
}

bool FrmText::saveModel() {
    // What is written is the trimmed text; the editor keeps the text as typed. A blank text is not
    // saved and counts as a failure.
    const QString text = trimmedOfBlanks(modelText());
    if (text.isEmpty()) return false;
    if (state_.CurrentFile.empty()) return saveModelAs();
    return mSaveIntoFile(QString::fromStdString(state_.CurrentFile), text);
}

bool FrmText::saveModelAs() {
    const QString text = trimmedOfBlanks(modelText());
    if (text.isEmpty()) return false;
    if (!kinds::fileTypeNumbered(state_.FileType)) return false;

    // The text's own kind decides the type proposed, whatever file it came from.
    const int fileType = kinds::fileTypeForText(text.toStdString(), state_.FileType);
    const QString filter = fileTypeFilter(*kinds::fileTypeNumbered(fileType));
    const std::optional<ChosenFile> chosen = chooser().saveFile({filter}, startFolder(), QString::fromStdString(state_.CurrentFile));
    if (!chosen || trimmedOfBlanks(chosen->path).isEmpty()) return false;
    // A name typed without an ending gets the filter's, or Open would not list the file.
    const QString path = withFilterEnding(chosen->path, filter);
    if (QFileInfo(path).isFile() &&
        !presenter().askReplace(QStringLiteral("另存为"), QStringLiteral("“%1”已经存在。\n要替换它吗？").arg(path)))
        return false;
    if (!mSaveIntoFile(path, text)) return false;
    rememberFolderOf(path);
    state_.CurrentFile = path.toStdString();
    state_.FileType = static_cast<std::int16_t>(fileType);
    return true;
}

bool FrmText::mSaveIntoFile(const QString& path, const QString& text) {
    if (const std::optional<QString> reason = writeModelFile(path, modelFileContents(text))) {
        showFileError(QStringLiteral("无法保存文件"), path, *reason);
        return false;
    }
    // Cleared only after a successful write, so a failed save still leads to the question before
    // the text is dropped.
    TxtString->document()->setModified(false);
    return true;
}

void FrmText::showFileError(const QString& what, const QString& path, const QString& reason) {
    presenter().showMessage(QStringLiteral("错误"),
                            QStringLiteral("%1“%2”：\n%3").arg(what, path, reasonForUser(path, reason)),
                            MessageIcon::Error);
}

void FrmText::putTextInEditor(const QString& plainText) {
    TxtString->setPlainText(plainText);
    // Text put in by the program is not an edit by the user; without this, mayDiscardText could
    // ask about a file just opened.
    TxtString->document()->setModified(false);
}

bool FrmText::mayDiscardText() {
    // An unmodified text may go without a question, which also covers a file just loaded or saved.
    if (!TxtString->document()->isModified()) return true;
    // An all-blank text is nothing that Save could keep.
    if (trimmedOfBlanks(modelText()).isEmpty()) return true;
    switch (presenter().askSaveChanges(kAppName, QStringLiteral("模型文本已修改，是否保存修改？"))) {
    case SaveAnswer::Save:
        // A save that failed, or a Save As that was cancelled, gives false, so the caller stops
        // and the text stays in the editor.
        return saveModel();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void FrmText::quit() {
    // close() passes through closeEvent and returns false when the event was ignored, so the
    // program goes on if the user cancels or a run is still going.
    if (close()) QCoreApplication::quit();
}

void FrmText::closeEvent(QCloseEvent* event) {
    // A long exact run is cancelled first; the window closes once the run has stopped.
    if (solving_) {
        // The function that started the run finds this flag once the run returns and queues
        // quit(). That closes the window again, and only then is the user asked about unsaved
        // changes.
        closeAfterRun_ = true;
        ExactSolveRun::cancelRunning();
        event->ignore();
        return;
    }
    if (mayDiscardText())
        event->accept();
    else
        event->ignore();
}

// --- Settings, the step viewer and help -------------------------------------------------

void FrmText::showSettings() {
    // The dialog holds a reference to state_ and writes the spacings itself, so the result of
    // exec() is not needed.
    FrmSetup dialog(state_, this);
    dialog.setBoxTexts(QString::number(state_.DisplaySpacing[0]), QString::number(state_.DisplaySpacing[1]));
    dialog.exec();
}

void FrmText::showModelGuide() {
    ModelGuide guide(this);
    guide.exec();
}

void FrmText::showManual() {
    if (!manualWindow_) {
        auto* manual = new ManualWindow(manualFolder(), this);
        manual->setAttribute(Qt::WA_DeleteOnClose);
        manualWindow_ = manual;
    }
    manualWindow_->show();
    manualWindow_->raise();
    manualWindow_->activateWindow();
}

void FrmText::showProcess() {
    bool practise = false;
    for (;;) {
        state_.StepIndex = -1;
        FrmDispTable viewer(state_, this);
        // 过程 shows the last run, whatever the editor holds now; the viewer says so when they differ.
        const bool changed = modelText().toStdString() != solvedText_;
        viewer.noteModelChanged(changed);
        viewer.offerAnotherExercise(!changed);
        followViewer(this, viewer);
        viewer.Display_table();
        if (practise) viewer.startPractice();
        if (viewer.exec() != FrmDispTable::kAnotherExercise || !takeAnotherExercise()) return;
        practise = true;
    }
}

bool FrmText::takeAnotherExercise() {
    kinds::VariantRequest request;
    request.count = 1;
    request.seed = QRandomGenerator::global()->generate64();
    request.choices = methodChoice_->chosen(solvedText_);
    const kinds::Variants variants = kinds::makeVariants(solvedText_, request);
    if (variants.variants.empty()) {
        presenter().showMessage(QStringLiteral("再来一题"), QStringLiteral("没有找到新的题目：") + QString::fromStdString(variants.failure),
                                MessageIcon::Error);
        return false;
    }
    // One edit of the document, so that a single undo brings the old model back.
    QTextCursor cursor(TxtString->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdString(variants.variants.front().text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed());
    return solveEditorModel(false);
}

void FrmText::showExercises() {
    const std::string text = modelText().toStdString();
    if (trimmedOfBlanks(modelText()).isEmpty()) {
        presenter().showMessage(QStringLiteral("错误"), QStringLiteral("没有数据！"), MessageIcon::Error);
        return;
    }
    const QFileInfo file(QString::fromStdString(state_.CurrentFile));
    FrmExercises dialog(text, methodChoice_->chosen(text), state_.CurrentFile.empty() ? QString() : file.completeBaseName(),
                        state_.CurrentFile.empty() ? startFolder() : file.absolutePath(), presenter(), this);
    dialog.exec();
}

// The picture of the last solve, its final tableau's point highlighted; a goal run's graphical
// method is a row of its own pages.
void FrmText::showGraph() {
    if (const std::optional<int> page = firstGoalGraphPage(state_)) {
        state_.StepIndex = static_cast<std::int16_t>(*page);
        FrmDispTable viewer(state_, this);
        viewer.Display_table();
        viewer.exec();
        return;
    }
    openGraphWindow(state_, this, state_.StepCount);
}

void FrmText::fitSolveMenuToModel() {
    const std::string text = modelText().toStdString();
    methodChoice_->fitTo(text);
    MnuDuiOu->setEnabled(kinds::kindOf(text).dual);
}

// --- Solve -------------------------------------------------------------------------------

void FrmText::solve() { solveEditorModel(true); }

bool FrmText::solveEditorModel(bool summary) {
    const QString text = modelText();
    // Only blanks count as empty here: a text of line breaks goes to the checker.
    if (trimmedOfBlanks(text).isEmpty()) {
        presenter().showMessage(QStringLiteral("错误"), QStringLiteral("没有数据！"), MessageIcon::Error);
        return false;
    }
    if (solving_) return false;
    const std::string model = text.toStdString();
    // The kind's check runs here, on the window's thread, so that its boxes appear before any run.
    const kinds::Kind& kind = kinds::kindOf(model);
    PresenterSink sink(presenter());
    const kinds::Checked checked = kind.check(model, sink);
    if (checked.rejected()) {
        // A rejected model has no summary: its message has been shown already.
        if (checked.fault) placeCursorOnFault(*checked.fault);
        dropResults();
        MnuGuoCheng->setEnabled(false);
        MnuTuJie->setEnabled(false);
        refreshGraphWindow(state_, this);
        return false;
    }
    kinds::SolveRequest request;
    request.choices = methodChoice_->chosen(model);
    const std::string heading = std::string(kinds::kindNameOf(model)) + "  " + kinds::methodTitle(kind, model, request.choices);
    request.choices.set("nodeLimit", std::to_string(state_.NodeLimit));
    const std::optional<kinds::Run> run = runSolve(kind, model, checked, std::move(request));
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        QTimer::singleShot(0, this, &FrmText::quit);
        return false;
    }
    // Cancelled: the last solve's results stay as they were.
    if (!run) return false;
    if (kinds::refused(*run)) {
        dropResults();
        MnuGuoCheng->setEnabled(false);
        MnuTuJie->setEnabled(false);
        return false;
    }
    if (summary) presenter().showSummary(kAppName, QString::fromStdString(kinds::summaryOf(*run)));
    keepRun(*run, model);
    state_.Solved_Heading = heading;
    showKindInTitle();
    MnuGuoCheng->setEnabled(true);
    updateGraphItem();
    refreshGraphWindow(state_, this);
    return true;
}

std::optional<kinds::Run> FrmText::runSolve(const kinds::Kind& kind, const std::string& text, const kinds::Checked& checked,
                                            kinds::SolveRequest request) {
    const kinds::ChoiceItem* method = kinds::longRunItem(kind, request.choices);
    if (!method) return kind.solve(text, checked, request);
    if (method->windowLimit.count() > 0) request.deadline = std::chrono::steady_clock::now() + method->windowLimit;
    // A test's exact run stands in for the linear kind's exact methods.
    const ExactSolver exactSolver = kind.id == kinds::KindId::Linear ? exactSolver_ : ExactSolver();
    solving_ = true;
    const std::optional<kinds::Run> run = ExactSolveRun::run(
        this, QString::fromUtf8(method->progress.data(), static_cast<qsizetype>(method->progress.size())),
        [&kind, text, checked, request, exactSolver](const std::function<bool(int)>& progress) -> kinds::Run {
            kinds::SolveRequest reporting = request;
            reporting.progress = progress;
            if (!exactSolver) return kind.solve(text, checked, reporting);
            exact::ExactOptions options;
            options.method = reporting.choices.word("method") == "bigm"   ? Method::BigM
                             : reporting.choices.word("method") == "dual" ? Method::Dual
                                                                          : Method::TwoPhase;
            options.bland = reporting.choices.on("bland");
            options.progress = progress;
            return std::make_shared<const RunRecord>(exactSolver(text, options).record);
        });
    solving_ = false;
    return run;
}

void FrmText::keepRun(const kinds::Run& run, const std::string& text) {
    dropResults();
    solvedText_ = text;
    state_.Solved_Run = run;
    state_.StepCount = toInt16(kinds::lastStepOf(run));
    // A linear run: the texts and counts the viewer and the graph read by their own names.
    if (const kinds::HundredthsRun* hundredths = run.get<kinds::HundredthsRun>()) {
        const kinds::HundredthsResults& results = *hundredths->results;
        state_.Solved_Num_FangCheng = toInt16(results.rows);
        state_.Solved_Num_x_new = toInt16(results.columns);
        state_.Solved_String_BiaoZhun = results.standardForm;
        state_.Solved_kL = results.pivots;
        state_.Solved_String_Tables = results.tableaux;
        state_.Solved_ModelText = text;
    } else if (const RunRecord* exact = run.get<RunRecord>()) {
        state_.Solved_Num_FangCheng = toInt16(exact->constraintLines);
        state_.Solved_Num_x_new = toInt16(exact->columns);
        state_.Solved_ModelText = text;
    }
}

void FrmText::updateGraphItem() {
    const bool graph = hasGraph(state_) || firstGoalGraphPage(state_);
    MnuTuJie->setEnabled(graph && !solvedText_.empty() && modelText().toStdString() == solvedText_);
}

void FrmText::dropResults() {
    solvedText_.clear();
    state_.Solved_Num_FangCheng = 0;
    state_.Solved_Num_x_new = 0;
    state_.StepCount = 0;
    state_.Solved_String_BiaoZhun.clear();
    state_.Solved_kL.clear();
    state_.Solved_String_Tables.clear();
    state_.Solved_ModelText.clear();
    state_.Solved_Run = {};
    state_.Solved_Heading.clear();
    state_.StepNode = -1;
}

void FrmText::placeCursorOnFault(const kinds::FaultPlace& failure) {
    if (failure.line <= 0) return;
    // The model text's lines are those of the plain text, where a line separator typed inside a
    // paragraph ends a line too; its characters sit at the same positions as in the document.
    const QString plain = TxtString->toPlainText();
    qsizetype lineStart = 0;
    for (int line = 1; line < failure.line; ++line) {
        const qsizetype lineBreak = plain.indexOf(u'\n', lineStart);
        if (lineBreak < 0) return;
        lineStart = lineBreak + 1;
    }
    qsizetype lineEnd = plain.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = plain.size();

    // The checker counts characters; the editor counts UTF-16 units.
    const auto unitsAt = [&](qsizetype at) {
        return plain.at(at).isHighSurrogate() && at + 1 < lineEnd ? 2 : 1;
    };
    qsizetype faultStart = lineStart;
    for (int character = 1; character < failure.column && faultStart < lineEnd; ++character)
        faultStart += unitsAt(faultStart);

    QTextCursor cursor(TxtString->document());
    if (failure.column > 0 && faultStart < lineEnd) {
        cursor.setPosition(static_cast<int>(faultStart));
        cursor.setPosition(static_cast<int>(faultStart + unitsAt(faultStart)), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(static_cast<int>(lineStart));
    }
    TxtString->setTextCursor(cursor);
    TxtString->setFocus();
}

}  // namespace orv
