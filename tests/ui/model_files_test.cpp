// Model files: how Open splits lines, what Save and Save As write and where, the question
// about unsaved changes, and failures that must leave everything as it was.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "model/lp_check.h"
#include "ui/folders.h"
#include "ui/model_file.h"
#include "ui_test_doubles.h"

using namespace orv;
using namespace orv::test;

// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type declared as a
// metatype. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(orv::SaveAnswer)

namespace {

// The marker text keeps a file that is missing or cannot be read apart from an empty one when the
// contents are compared.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

// Opened without the Text flag, so the line ends reach the disk byte for byte on every platform. A
// failed check in here leaves only this helper: the calling test is marked as failed but runs on.
void writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// Types at the end of the editor as a user would, so the editor counts it as a change.
void typeMore(const Workbench& bench, const QString& text) {
    // The cursor goes to the end first, so that the text is added to the model. Inserting through
    // the cursor also sets the document's modified flag, which the question about unsaved changes
    // depends on.
    bench.editor()->moveCursor(QTextCursor::End);
    bench.editor()->insertPlainText(text);
}

// A model that Check accepts, so 求解 state can be compared before and after. Its best point is x1 =
// 4, x2 = 2: the first limit gives 4 + 4 = 8, the second 16, the third 8 of 12, and z = 8 + 6 =
// 14.
QString kProductionForFiles() {
    return QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12");
}

}  // namespace

// Qt Test calls initTestCase once and init before every test function and every data row. A slot
// ending in _data fills the table for the slot of the same name. The temporary folder lasts for
// the whole run, so files written by one row are still there for the next unless that row removes
// them.
class ModelFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Some tests close their window, and Qt by default quits the application when the last
        // visible window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        QStandardPaths::setTestModeEnabled(true);  // the kept start folder goes to a test location
    }
    // Clearing the settings forgets the folder kept by an earlier test, so that dialogs start in
    // the examples folder again. This happens between tests and not within one, which lets
    // dialogsStartInTheFolderLastUsed carry the setting from one window to the next.
    void init() {
        QVERIFY(folder_.isValid());
        QSettings(QStringLiteral("Orvessa"), QStringLiteral("orvessa")).clear();  // as on the first run
    }

    void openSplitsLines_data();
    void openSplitsLines();
    void roundTrip_data();
    void roundTrip();
    void saveAfterNewGoesThroughSaveAs();
    void saveAsOffersTheFileTypeAndCurrentFile_data();
    void saveAsOffersTheFileTypeAndCurrentFile();
    void blankEditorSavesNothing();
    void cancelledDialogsChangeNothing();
    void unsavedChanges_data();
    void unsavedChanges();
    void noQuestionWithoutChanges();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void shippedExamplesOpenAndSolve();
    void failedWriteKeepsEverything_data();
    void failedWriteKeepsEverything();
    void saveAsAddsTheEnding_data();
    void saveAsAddsTheEnding();
    void saveAsAsksBeforeReplacing_data();
    void saveAsAsksBeforeReplacing();
    void openOffersAllFiles();
    void fileTypeFollowsTheFileAndTheText_data();
    void fileTypeFollowsTheFileAndTheText();
    void dialogsStartInTheFolderLastUsed();

private:
    // Both forms only join a name to the temporary folder and create nothing. The first takes
    // literals, the second names fetched from a data row.
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QString path(const QString& name) const { return folder_.filePath(name); }
    // The folder and everything in it are deleted together with the test object.
    QTemporaryDir folder_;
};

// CR LF, CR and LF each end one line, and the last line end adds no further line to the editor. In
// "blank lines kept" the file holds the three lines "", "a" and "", which joined by LF give
// "\na\n".
void ModelFilesTest::openSplitsLines_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("editorText");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\nb";
    QTest::newRow("CR alone") << QByteArray("a\rb\r") << "a\nb";
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << "a\nb";
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << "a\nb\nc\nd";
    QTest::newRow("no final line break") << QByteArray("a\r\nb") << "a\nb";
    QTest::newRow("blank lines kept") << QByteArray("\r\na\r\n\r\n") << "\na\n";
    // LF ends the line "a", and the CR after it ends a second, empty line. Only the order CR LF
    // counts as a single line end.
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << "a\n\nb";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("UTF-8") << QByteArray("max z = x1 + x2 \xe2\x80\x94 \xe6\xa8\xa1\xe5\x9e\x8b\r\n")
                           << "max z = x1 + x2 — 模型";
    // The byte 0xff cannot occur in UTF-8. The file opens all the same, with the replacement
    // character in its place and no message.
    QTest::newRow("not UTF-8") << QByteArray("x1 \xff <= 4\r\n") << "x1 \uFFFD <= 4";
}

void ModelFilesTest::openSplitsLines() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, editorText);

    const QString file = path("open.lp");
    writeFile(file, contents);
    Workbench bench;
    // Old text and a Check come first, so that the test can see Open replace the one and undo the
    // effect of the other on processEnabled.
    bench.type(QStringLiteral("old text"));
    bench.trigger("mnuCheck");
    // Drops what Check reported, so that the list holds only messages from Open.
    bench.presenter.shown.clear();
    bench.chooser.openAnswers = {ChosenFile{file, 1}};
    bench.trigger("mnuOpen");

    QVERIFY(bench.presenter.shown.empty());
    QCOMPARE(bench.editor()->toPlainText(), editorText);
    // Filling the editor from a file is not an edit. If it counted as one, the next New or Open
    // would ask about changes nobody made.
    QVERIFY(!bench.editor()->document()->isModified());
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), file);
    QCOMPARE(bench.state.FileType, 1);
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）") + file);
    // The result of Check belonged to the old text, so the newly opened one has to be checked
    // again.
    QVERIFY(!bench.processEnabled());

    QCOMPARE(bench.chooser.openCalls.size(), std::size_t{1});
    QCOMPARE(bench.chooser.openCalls[0].filters,
             (QStringList{"线性规划 (*.lp)", "整数规划 (*.IP)", "0－1整数规划 (*.01)", "指派问题 (*.asg)", "目标规划 (*.OP)",
                          "运输问题 (*.tp)", "网络计划 (*.cpm)", "动态规划 (*.dp)", "图与网络 (*.nw)", "所有文件 (*)"}));
    QCOMPARE(bench.chooser.openCalls[0].folder, examplesFolder());  // nothing opened before
}

// Save writes CR LF after every line, the last one included, whatever the file used before. It
// drops blanks at the two ends of the whole text and leaves those at inner line ends alone.
void ModelFilesTest::roundTrip_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR LF file unchanged") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("final blank line unchanged") << QByteArray("a\r\n\r\n") << QByteArray("a\r\n\r\n");
    QTest::newRow("leading blank line unchanged") << QByteArray("\r\na\r\n") << QByteArray("\r\na\r\n");
    QTest::newRow("gains its final CR LF") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("LF and CR become CR LF") << QByteArray("a\nb\rc\n") << QByteArray("a\r\nb\r\nc\r\n");
    // The editor holds "  a \n b  ". Dropping the outer blanks gives "a \n b", and writing it with
    // CR LF gives "a \r\n b\r\n".
    QTest::newRow("outer blanks dropped, inner kept")
        << QByteArray("  a \r\n b  \r\n") << QByteArray("a \r\n b\r\n");
    // Only blanks are dropped from the ends. Tabs stay, and so do line breaks, or the rows with a
    // leading or final blank line would lose it.
    QTest::newRow("tab stays") << QByteArray("\ta\t\r\n") << QByteArray("\ta\t\r\n");
}

void ModelFilesTest::roundTrip() {
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, saved);

    const QString file = path("trip.lp");
    writeFile(file, contents);
    Workbench bench;
    bench.chooser.openAnswers = {ChosenFile{file, 1}};
    bench.trigger("mnuOpen");
    // Nothing was edited since Open, yet Save has to write: the file without a final line end
    // gains one here.
    bench.trigger("mnuSave");

    QVERIFY(bench.chooser.saveCalls.empty());  // Save writes back to the opened file
    QVERIFY(bench.presenter.shown.empty());
    QCOMPARE(contentsOf(file), saved);
}

void ModelFilesTest::saveAfterNewGoesThroughSaveAs() {
    const QString opened = path("opened.lp");
    const QString named = path("named.lp");
    writeFile(opened, "max z = x1 + x2\r\n");

    Workbench bench;
    bench.chooser.openAnswers = {ChosenFile{opened, 1}};
    bench.trigger("mnuOpen");
    // New forgets the file name, so the next Save has no target and must ask for one like Save As.
    // Without that it would write the new model over opened.lp.
    bench.trigger("mnuNew");
    QVERIFY(bench.state.CurrentFile.empty());
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）"));

    typeMore(bench, QStringLiteral("first"));
    bench.chooser.saveAnswers = {ChosenFile{named, 1}};
    bench.trigger("mnuSave");
    QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});
    // No current file, so the dialog starts with no name filled in.
    QCOMPARE(bench.chooser.saveCalls[0].preset, QString());
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), named);
    QCOMPARE(contentsOf(named), QByteArray("first\r\n"));
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）"));  // Save As keeps it

    typeMore(bench, QStringLiteral(" second"));
    bench.trigger("mnuSave");
    QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});  // no dialog the second time
    QCOMPARE(contentsOf(named), QByteArray("first second\r\n"));
    // The file opened before New is untouched by both saves.
    QCOMPARE(contentsOf(opened), QByteArray("max z = x1 + x2\r\n"));
}

// Types 4 and 5 keep their own filter although the text "model" has nothing of their kind. Types 1
// to 3 share one family, where the text decides.
void ModelFilesTest::saveAsOffersTheFileTypeAndCurrentFile_data() {
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("filter");  // empty: no dialog at all

    QTest::newRow("0 no kind known") << 0 << "";
    QTest::newRow("1") << 1 << "线性规划 (*.lp)";
    // A text without int or bin section is a linear model, whatever file it came from.
    QTest::newRow("2, linear text") << 2 << "线性规划 (*.lp)";
    QTest::newRow("3, linear text") << 3 << "线性规划 (*.lp)";
    QTest::newRow("4") << 4 << "指派问题 (*.asg)";
    QTest::newRow("5") << 5 << "目标规划 (*.OP)";
}

void ModelFilesTest::saveAsOffersTheFileTypeAndCurrentFile() {
    QFETCH(int, fileType);
    QFETCH(QString, filter);

    // Only the state names this file. It is never written, since the dialog needs just its name as
    // the preset.
    const QString current = path("current.lp");
    const QString target = path("target.any");
    Workbench bench;
    bench.type(QStringLiteral("model"));
    bench.state.FileType = static_cast<std::int16_t>(fileType);
    bench.state.CurrentFile = current.toStdString();
    // The answer is queued for the rows without a dialog too. If one appeared there after all, the
    // target file and the current name would show it.
    bench.chooser.saveAnswers = {ChosenFile{target, 1}};
    bench.trigger("mnuSaveAs");

    if (filter.isEmpty()) {
        QVERIFY(bench.chooser.saveCalls.empty());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(QString::fromStdString(bench.state.CurrentFile), current);
        return;
    }
    QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});
    QCOMPARE(bench.chooser.saveCalls[0].filters, QStringList{filter});
    QCOMPARE(bench.chooser.saveCalls[0].folder, examplesFolder());
    QCOMPARE(bench.chooser.saveCalls[0].preset, current);
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), target);
    QCOMPARE(contentsOf(target), QByteArray("model\r\n"));
    // The next row saves to the same name. If the file were still there, Save As would ask about
    // replacing it.
    QFile::remove(target);
}

// A text of blanks alone is nothing to save: both commands end quietly, with no dialog and no
// message. Otherwise Save would replace a good model with an empty file.
void ModelFilesTest::blankEditorSavesNothing() {
    const QString file = path("blank.lp");
    writeFile(file, "kept\r\n");
    Workbench bench;
    bench.chooser.openAnswers = {ChosenFile{file, 1}};
    bench.trigger("mnuOpen");
    bench.editor()->selectAll();
    // Replaces the selected text, so the editor is left with three blanks and counts as modified.
    bench.editor()->insertPlainText(QStringLiteral("   "));
    bench.trigger("mnuSave");
    bench.trigger("mnuSaveAs");
    QVERIFY(bench.chooser.saveCalls.empty());
    QVERIFY(bench.presenter.shown.empty());
    QCOMPARE(contentsOf(file), QByteArray("kept\r\n"));
}

void ModelFilesTest::cancelledDialogsChangeNothing() {
    Workbench bench;
    bench.type(QStringLiteral("text"));
    // One answer is used per dialog, in order: first a cancelled dialog, then a name of blanks
    // only, which has to count as cancelled too.
    bench.chooser.openAnswers = {std::nullopt, ChosenFile{QStringLiteral("   "), 1}};
    bench.trigger("mnuOpen");
    bench.trigger("mnuOpen");
    bench.chooser.saveAnswers = {std::nullopt, ChosenFile{QStringLiteral("  "), 1}};
    bench.trigger("mnuSaveAs");
    bench.trigger("mnuSaveAs");
    QCOMPARE(bench.editor()->toPlainText(), QStringLiteral("text"));
    QVERIFY(bench.state.CurrentFile.empty());
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）"));
    QVERIFY(bench.presenter.shown.empty());
}

// Four ways to leave the model times three answers make twelve rows. 保存 writes the edit and goes
// on, 不保存 goes on with the file as it was, and 取消 stops the command and leaves the file alone.
void ModelFilesTest::unsavedChanges_data() {
    QTest::addColumn<QString>("command");  // New, Open, Quit or close
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QByteArray>("fileAfter");

    const QByteArray saved("old edited\r\n");
    const QByteArray unsaved("old\r\n");
    for (const char* command : {"New", "Open", "Quit", "close"}) {
        const QByteArray name(command);
        QTest::newRow(name + ", 保存") << QString(command) << SaveAnswer::Save << true << saved;
        QTest::newRow(name + ", 不保存") << QString(command) << SaveAnswer::Discard << true << unsaved;
        QTest::newRow(name + ", 取消") << QString(command) << SaveAnswer::Cancel << false << unsaved;
    }
}

void ModelFilesTest::unsavedChanges() {
    QFETCH(QString, command);
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, goesOn);
    QFETCH(QByteArray, fileAfter);

    const QString file = path("edited.lp");
    const QString other = path("other.lp");
    writeFile(file, "old\r\n");
    writeFile(other, "other\r\n");
    Workbench bench;
    // Shown first, so that isVisible can later tell a closed window from one that stayed open.
    bench.window.show();
    // The first answer serves the Open below, the second the command under test when that is Open.
    // The other commands leave it unused.
    bench.chooser.openAnswers = {ChosenFile{file, 1}, ChosenFile{other, 1}};
    bench.trigger("mnuOpen");
    typeMore(bench, QStringLiteral(" edited"));

    bench.presenter.answers = {answer};
    if (command == "New")
        bench.trigger("mnuNew");
    else if (command == "Open")
        bench.trigger("mnuOpen");
    else if (command == "Quit")
        bench.trigger("mnuQuit");
    else
        bench.window.close();

    // Exactly one question per command. Quit also has to close the window, and must not ask a
    // second time while doing so.
    QCOMPARE(bench.presenter.questions, 1);
    QCOMPARE(contentsOf(file), fileAfter);
    if (command == "Quit" || command == "close") {
        // The window goes away exactly when the answer lets the command go on.
        QCOMPARE(bench.window.isVisible(), !goesOn);
    } else {
        // With 取消 the edited text and its file stay. Otherwise New leaves an empty editor without
        // a file, and Open shows "other" from other.lp.
        const QString expected = !goesOn ? QStringLiteral("old edited") : command == "New" ? QString() : "other";
        QCOMPARE(bench.editor()->toPlainText(), expected);
        QCOMPARE(QString::fromStdString(bench.state.CurrentFile), !goesOn ? file : command == "New" ? QString() : other);
    }
}

// Open, Save and New each leave the editor unmodified, so a command that follows one of them
// directly has nothing to ask.
void ModelFilesTest::noQuestionWithoutChanges() {
    const QString file = path("unchanged.lp");
    writeFile(file, "model\r\n");
    Workbench bench;
    bench.window.show();
    bench.trigger("mnuNew");  // never edited since start
    bench.chooser.openAnswers = {ChosenFile{file, 1}, ChosenFile{file, 1}};
    bench.trigger("mnuOpen");
    bench.trigger("mnuOpen");  // nothing edited since Open
    typeMore(bench, QStringLiteral(" more"));
    bench.trigger("mnuSave");
    bench.trigger("mnuNew");  // nothing edited since the save
    QCOMPARE(bench.presenter.questions, 0);
    QVERIFY(bench.editor()->toPlainText().isEmpty());

    typeMore(bench, QStringLiteral("   "));  // only blanks: nothing Save could keep
    // close returns true only when the window accepts it. The blanks do mark the document as
    // modified, so the flag alone must not bring up the question.
    QVERIFY(bench.window.close());
    QCOMPARE(bench.presenter.questions, 0);
}

void ModelFilesTest::failedOpenChangesNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing.lp" << "";
    QTest::newRow("a folder") << "folder.lp" << "";
    QTest::newRow("a file larger than any model") << "huge.lp" << "文件太大";
}

// A refused Open must leave the text, file name, file type, title and Check result alone, so all
// of them are given known values first and compared afterwards.
void ModelFilesTest::failedOpenChangesNothing() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // mkpath also succeeds when the folder is already there, which it is from the second row on.
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("folder.lp")));
    const QString file = folder_.filePath(target);
    {
        // A sparse file: its size is all that the refusal looks at.
        QFile huge(folder_.filePath(QStringLiteral("huge.lp")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte over the limit, set by resizing, so that no large amount of data is written.
        QVERIFY(huge.resize(static_cast<qint64>(kLargestModelFile) + 1));
    }

    Workbench bench;
    bench.type(kProductionForFiles());
    bench.trigger("mnuCheck");
    bench.presenter.shown.clear();
    // Set in the state directly, so the title does not follow it. The title expected below is
    // therefore still the one without a file name.
    bench.state.CurrentFile = "/elsewhere/model.lp";
    bench.chooser.openAnswers = {ChosenFile{file, 1}};
    bench.trigger("mnuOpen");

    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("错误"));
    QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::Error);
    QVERIFY2(bench.presenter.shown[0].text.contains(file), qPrintable(bench.presenter.shown[0].text));
    QVERIFY2(bench.presenter.shown[0].text.contains(reason), qPrintable(bench.presenter.shown[0].text));
    QCOMPARE(bench.editor()->toPlainText(), kProductionForFiles());
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), QStringLiteral("/elsewhere/model.lp"));
    QCOMPARE(bench.state.FileType, 1);
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）"));
    // The text did not change, so its Check result still holds.
    QVERIFY(bench.processEnabled());
}

void ModelFilesTest::failedWriteKeepsEverything_data() {
    QTest::addColumn<QString>("command");  // Save or Save As
    QTest::addColumn<QString>("target");   // within the test folder

    // Running as root, permissions would not stop a write; these paths fail for anyone.
    QTest::newRow("Save As onto a folder") << "mnuSaveAs" << "folder.lp";
    QTest::newRow("Save As below a plain file") << "mnuSaveAs" << "plain.txt/model.lp";
    QTest::newRow("Save to a file that became a folder") << "mnuSave" << "folder.lp";
}

void ModelFilesTest::failedWriteKeepsEverything() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("folder.lp")));
    writeFile(path("plain.txt"), "plain\r\n");
    const QString opened = path("opened.lp");
    writeFile(opened, "old\r\n");
    const QString file = folder_.filePath(target);

    Workbench bench;
    bench.chooser.openAnswers = {ChosenFile{opened, 1}};
    bench.trigger("mnuOpen");
    typeMore(bench, QStringLiteral(" edited"));
    // Save takes its target from the state, so pointing that at the folder stands for a file that
    // became a folder after it was opened.
    if (command == "mnuSave") bench.state.CurrentFile = file.toStdString();
    const QString currentBefore = QString::fromStdString(bench.state.CurrentFile);
    bench.chooser.saveAnswers = {ChosenFile{file, 1}};
    bench.trigger(command.toLatin1().constData());

    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    const ShownMessage& shown = bench.presenter.shown[0];
    QCOMPARE(shown.title, QStringLiteral("错误"));
    QCOMPARE(shown.icon, MessageIcon::Error);
    // The message names the file and gives the reason on a second line. value(1) returns an empty
    // string when there is no second line, so a message without a reason fails here instead of
    // reading past the list.
    QVERIFY2(shown.text.contains(file) && shown.text.split(u'\n').value(1).size() > 0, qPrintable(shown.text));
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), currentBefore);
    // The title still names the file that was opened, even in the row that changed the current
    // file in the state.
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）") + opened);
    QCOMPARE(contentsOf(opened), QByteArray("old\r\n"));
    QCOMPARE(contentsOf(path("plain.txt")), QByteArray("plain\r\n"));
    QVERIFY(QFileInfo(path("folder.lp")).isDir());
    // The edit is still unsaved. If the failed write had cleared the flag, the next New would drop
    // the text without asking.
    QVERIFY(bench.editor()->document()->isModified());

    // Choosing 保存 in the question goes on only when the save succeeded.
    if (command == "mnuSaveAs") bench.state.CurrentFile.clear();  // Save then asks for the same name
    // In the Save As rows the current file was still opened.lp, where a save would succeed. With
    // the name cleared, 保存 goes through the dialog and meets the same bad target.
    bench.presenter.answers = {SaveAnswer::Save};
    bench.chooser.saveAnswers = {ChosenFile{file, 1}};
    bench.trigger("mnuNew");
    // The failed save stopped New, so the edited text is still in the editor.
    QCOMPARE(bench.editor()->toPlainText(), QStringLiteral("old edited"));
}

void ModelFilesTest::shippedExamplesOpenAndSolve() {
    const QDir examples(QStringLiteral(ORVESSA_EXAMPLES_DIR));
    // Every shipped file, of every kind, is listed under 示例模型 and solves.
    const QStringList names = examples.entryList(QDir::Files);
    QVERIFY(names.contains(QStringLiteral("production.lp")));
    QStringList listed;
    {
        Workbench bench;
        // The status tip of each menu entry holds the name of its example file.
        for (const QAction* action : bench.window.findChild<QMenu*>(QStringLiteral("MnuShiLi"))->actions()) listed << action->statusTip();
    }
    for (const QString& name : names) {
        QVERIFY2(listed.contains(name), qPrintable(name));
        const QString file = examples.filePath(name);
        const QByteArray contents = contentsOf(file);
        // Equal counts mean that every LF has a CR before it, so the shipped files use CR LF
        // throughout, at the end as well.
        QVERIFY2(contents.endsWith("\r\n") && contents.count('\n') == contents.count("\r\n"), qPrintable(name));

        Workbench bench;
        bench.chooser.openAnswers = {ChosenFile{file, 1}};
        bench.trigger("mnuOpen");
        bench.trigger("mnuCheck");
        // Check reports once for each file, whether it solved or not. The title and processEnabled
        // below tell the two apart.
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QVERIFY2(bench.presenter.shown[0].title == QStringLiteral("Orvessa"), qPrintable(name));
        QVERIFY2(bench.processEnabled(), qPrintable(name));
        // Only this example has its full report compared, down to the line ends. A change in the
        // report's wording or in the number of iterations shows up here.
        if (name == QStringLiteral("production.lp"))
            QCOMPARE(bench.presenter.shown[0].text,
                     QStringLiteral("问题性质：max\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：3\r\n"
                                    "迭代次数： 3\r\n变量值：  4,2,\r\n目标函数值：14\r\n"));
    }
}

void ModelFilesTest::saveAsAddsTheEnding_data() {
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    QTest::newRow("no ending gets .lp") << 1 << "model" << "model.lp";
    // The dot is already there, so only the letters are added. The result is model.lp and not
    // model..lp.
    QTest::newRow("a final dot gets lp") << 1 << "model." << "model.lp";
    QTest::newRow(".lp kept") << 1 << "model.lp" << "model.lp";
    QTest::newRow("another ending kept") << 1 << "model.txt" << "model.txt";
    // Only the part after the last slash counts when looking for an ending. The dot in v1.0 must
    // not make "model" pass for a name that has one.
    QTest::newRow("a dot in the folder's name only") << 1 << "v1.0/model" << "v1.0/model.lp";
    QTest::newRow("the file type's own ending") << 4 << "rooms" << "rooms.asg";
}

void ModelFilesTest::saveAsAddsTheEnding() {
    QFETCH(int, fileType);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // Save As does not have to create folders, so the one used by the v1.0 row is made here.
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("v1.0")));

    Workbench bench;
    bench.type(QStringLiteral("model"));
    bench.state.FileType = static_cast<std::int16_t>(fileType);
    bench.chooser.saveAnswers = {ChosenFile{folder_.filePath(typed), 1}};
    bench.trigger("mnuSaveAs");

    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), folder_.filePath(written));
    QCOMPARE(contentsOf(folder_.filePath(written)), QByteArray("model\r\n"));
    // When an ending was added, no file may appear under the name as typed. A folder of that name
    // would be no fault of the save.
    if (typed != written) QVERIFY(!QFileInfo::exists(folder_.filePath(typed)) || QFileInfo(folder_.filePath(typed)).isDir());
    // The written file did not exist before, so there is nothing to ask about.
    QVERIFY(bench.presenter.replaceQuestions.empty());
    // Three rows write model.lp. Left in place, it would bring up the question about replacing in
    // the next of them.
    QFile::remove(folder_.filePath(written));
}

// The name "kept" becomes kept.lp, which exists. The question has to come after the ending is
// added, or it would look for "kept", find nothing and replace kept.lp unasked.
void ModelFilesTest::saveAsAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::newRow("typed with its ending, 替换") << "kept.lp" << true;
    QTest::newRow("typed with its ending, 取消") << "kept.lp" << false;
    QTest::newRow("typed without, the ending added first, 替换") << "kept" << true;
    QTest::newRow("typed without, the ending added first, 取消") << "kept" << false;
}

void ModelFilesTest::saveAsAsksBeforeReplacing() {
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    const QString existing = path("kept.lp");
    // Written anew for each row, since a row that answers 替换 leaves "new" in the file.
    writeFile(existing, "old\r\n");

    Workbench bench;
    // Typed as an edit so that the document is modified. The last check needs that to tell a
    // finished save from a refused one.
    typeMore(bench, QStringLiteral("new"));
    bench.chooser.saveAnswers = {ChosenFile{folder_.filePath(typed), 1}};
    bench.presenter.replaceAnswers = {replace};
    bench.trigger("mnuSaveAs");

    QCOMPARE(bench.presenter.replaceQuestions.size(), std::size_t{1});
    // The question shows the full name with the added ending, so the user sees which file is at
    // stake.
    QVERIFY2(bench.presenter.replaceQuestions[0].contains(existing), qPrintable(bench.presenter.replaceQuestions[0]));
    QCOMPARE(contentsOf(existing), replace ? QByteArray("new\r\n") : QByteArray("old\r\n"));
    // After a refusal the model still has no file, as at the start, and the next Save asks for a
    // name again.
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), replace ? existing : QString());
    QCOMPARE(bench.editor()->document()->isModified(), !replace);
}

// An ending that belongs to no model kind does not stop Open. The file type falls back to 1, and
// the text is loaded as it stands.
void ModelFilesTest::openOffersAllFiles() {
    const QString file = path("model.txt");
    writeFile(file, "max z = x1 + x2\r\n");
    Workbench bench;
    bench.chooser.openAnswers = {ChosenFile{file, 5}};  // found through 所有文件
    bench.trigger("mnuOpen");

    QCOMPARE(bench.chooser.openCalls.size(), std::size_t{1});
    QCOMPARE(bench.chooser.openCalls[0].filters,
             (QStringList{"线性规划 (*.lp)", "整数规划 (*.IP)", "0－1整数规划 (*.01)", "指派问题 (*.asg)", "目标规划 (*.OP)",
                          "运输问题 (*.tp)", "网络计划 (*.cpm)", "动态规划 (*.dp)", "图与网络 (*.nw)", "所有文件 (*)"}));
    QCOMPARE(bench.state.FileType, 1);  // read as a linear programming model all the same
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), file);
    QCOMPARE(bench.editor()->toPlainText(), QStringLiteral("max z = x1 + x2"));
}

// Two separate rules: after Open the file type follows the ending, in upper or lower case, while
// the filter in Save As follows the text. So a.lp with an int section opens as type 1 but is
// offered as .IP.
void ModelFilesTest::fileTypeFollowsTheFileAndTheText_data() {
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("fileType");   // after Open
    QTest::addColumn<QString>("filter"); // what Save As then proposes
    QTest::addColumn<QString>("written");

    const QByteArray linear = "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 4\r\n";
    const QByteArray integer = linear + "int\r\nx1\r\n";
    const QByteArray binary = linear + "bin\r\nx2\r\n";
    const QByteArray both = binary + "int\r\nx1\r\n";
    QTest::newRow(".IP, int") << "a.IP" << integer << 2 << "整数规划 (*.IP)" << "b.IP";
    QTest::newRow(".ip in lower case") << "a.ip" << integer << 2 << "整数规划 (*.IP)" << "b.IP";
    QTest::newRow(".01, bin only") << "a.01" << binary << 3 << "0－1整数规划 (*.01)" << "b.01";
    // Opened from .01 the type is 3, but one int section beside the bin section is enough to
    // propose .IP.
    QTest::newRow("bin and int is integer") << "a.01" << both << 3 << "整数规划 (*.IP)" << "b.IP";
    QTest::newRow(".lp holding int") << "a.lp" << integer << 1 << "整数规划 (*.IP)" << "b.IP";
    QTest::newRow(".IP without sections") << "a.IP" << linear << 2 << "线性规划 (*.lp)" << "b.lp";
    // An assignment file keeps its kind even when its text reads as a linear model, whereas .IP
    // above turns into .lp.
    QTest::newRow(".asg kept for a linear text") << "a.asg" << linear << 4 << "指派问题 (*.asg)" << "b.asg";
    QTest::newRow("another ending") << "a.txt" << integer << 1 << "整数规划 (*.IP)" << "b.IP";
    // This text and the matrix below both start with min and hold rows of numbers, yet one has to
    // be proposed as .tp and the other as .asg.
    const QByteArray table = "min\r\n3 11 | 7\r\n1 9 | 4\r\n5 6\r\n";
    const QByteArray matrix = "min\r\n4 8\r\n7 9\r\n";
    const QByteArray goal = "min z = P1d1+\r\nwhen\r\nx1 + x2 + d1- - d1+ = 4\r\n";
    QTest::newRow(".tp, a table") << "a.tp" << table << 6 << "运输问题 (*.tp)" << "b.tp";
    QTest::newRow(".lp holding a table") << "a.lp" << table << 1 << "运输问题 (*.tp)" << "b.tp";
    QTest::newRow(".lp holding a matrix") << "a.lp" << matrix << 1 << "指派问题 (*.asg)" << "b.asg";
    QTest::newRow(".txt holding a goal model") << "a.txt" << goal << 1 << "目标规划 (*.OP)" << "b.OP";
    const QByteArray route = "route\r\nA -> B 2\r\n";
    QTest::newRow(".dp, a route") << "a.dp" << route << 8 << "动态规划 (*.dp)" << "b.dp";
    QTest::newRow(".lp holding a route") << "a.lp" << route << 1 << "动态规划 (*.dp)" << "b.dp";
}

void ModelFilesTest::fileTypeFollowsTheFileAndTheText() {
    QFETCH(QString, opened);
    QFETCH(QByteArray, contents);
    QFETCH(int, fileType);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    writeFile(path(opened), contents);

    Workbench bench;
    bench.chooser.openAnswers = {ChosenFile{path(opened), 1}};
    bench.trigger("mnuOpen");
    QCOMPARE(bench.state.FileType, fileType);

    // The name is given without an ending, so the one in the written file's name shows which kind
    // Save As settled on.
    bench.chooser.saveAnswers = {ChosenFile{path(QStringLiteral("b")), 1}};
    bench.trigger("mnuSaveAs");
    QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});
    QCOMPARE(bench.chooser.saveCalls[0].filters, QStringList{filter});
    QCOMPARE(QString::fromStdString(bench.state.CurrentFile), path(written));
    // The texts already use CR LF and have no outer blanks, so saving under another kind gives
    // back the same bytes.
    QCOMPARE(contentsOf(path(written)), contents);
    // Rows share the names a and b with their endings. A leftover b.IP would make the next save
    // ask about replacing it.
    QFile::remove(path(written));
    QFile::remove(path(opened));
}

// Three windows stand for three runs of the program. Each is gone before the next is built, and
// only the settings and the files on disk pass from one to the next.
void ModelFilesTest::dialogsStartInTheFolderLastUsed() {
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("opened")));
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("saved")));
    const QString opened = path("opened/model.lp");
    writeFile(opened, "max z = x1 + x2\r\n");

    {
        Workbench firstRun;
        // With no answer queued the dialog counts as cancelled. The second Open therefore still
        // has to start in the examples folder.
        firstRun.trigger("mnuOpen");  // cancelled: remembers nothing
        firstRun.chooser.openAnswers = {ChosenFile{opened, 1}};
        firstRun.trigger("mnuOpen");
        firstRun.chooser.saveAnswers = {std::nullopt};
        firstRun.trigger("mnuSaveAs");
        QCOMPARE(firstRun.chooser.openCalls.size(), std::size_t{2});
        QCOMPARE(firstRun.chooser.openCalls[0].folder, examplesFolder());
        QCOMPARE(firstRun.chooser.openCalls[1].folder, examplesFolder());
        // Open and Save As share one remembered folder: the Open before this set the place where
        // Save As starts.
        QCOMPARE(firstRun.chooser.saveCalls[0].folder, path("opened"));
        QVERIFY(examplesFolder().endsWith(QStringLiteral("/examples")));
    }
    {
        Workbench secondRun;
        // Save As shows no dialog for an empty editor, so there has to be some text.
        secondRun.type(QStringLiteral("model"));
        secondRun.chooser.saveAnswers = {ChosenFile{path("saved/copy.lp"), 1}};
        secondRun.trigger("mnuSaveAs");
        secondRun.trigger("mnuOpen");
        QCOMPARE(secondRun.chooser.saveCalls[0].folder, path("opened"));  // kept from the first run
        // The save moved the shared folder on, so Open now starts where the copy was written.
        QCOMPARE(secondRun.chooser.openCalls[0].folder, path("saved"));
    }
    // The folder kept in the settings now points nowhere, and the next run must fall back to the
    // examples instead of starting in a missing folder.
    QVERIFY(QDir(path("saved")).removeRecursively());
    Workbench thirdRun;
    thirdRun.trigger("mnuOpen");
    QCOMPARE(thirdRun.chooser.openCalls[0].folder, examplesFolder());  // the kept folder is gone
}

// Builds the QApplication before any test runs. The windows made by Workbench and the call in
// initTestCase both need it.
QTEST_MAIN(ModelFilesTest)
#include "model_files_test.moc"
