// Export and print from the step viewer, through its "导出" menu: the PDF has one page per viewer
// page and its text (read back with pdftotext) holds each tableau's numbers, the printer gets
// the same pages, the PNG is the page on show at twice its size, and failures show one box.
#include <memory>
#include <optional>

#include <QDir>
#include <QSettings>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include "common/text.h"
#include "example_run.h"
#include "viewer/export_button.h"
#include "viewer/frm_disp_table.h"
#include "viewer/page_export.h"

using orv::FrmDispTable;
using orv::WorkbenchState;

namespace {

// Answers the dialogs in place of the user and keeps the error boxes.
class ScriptedDialogs final : public orv::ExportDialogs {
public:
    // An empty value plays a cancelled file dialog, and that is also the state a fresh object
    // starts in.
    std::optional<QString> answer;
    // Keeps the last name offered. As long as it is still empty, no file dialog has been asked
    // for, which is how the chosen-pages test tells the order of the two dialogs.
    QString offeredPreset;
    QString offeredFilter;
    bool printerAccepted = false;
    QString printTo;  // a PDF file standing in for the printer
    QStringList errors;

    // The preset and the filter are noted before the answer goes back, so a test can check what
    // was offered even when the answer is a cancel.
    std::optional<QString> saveFileName(const QString&, const QString& preset, const QString& filter) override {
        offeredPreset = preset;
        offeredFilter = filter;
        return answer;
    }
    // The printer is pointed at the PDF file before the answer is given, on a refusal too. A
    // missing file after a cancelled print therefore means that nothing was printed, not that the
    // output went elsewhere.
    bool setUpPrinter(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return printerAccepted;
    }
    std::optional<orv::PageSelection> choosePages(int, int) override { return pages; }
    // Title and text are joined by "|" so that one string comparison covers both.
    void showError(const QString& title, const QString& text) override { errors << title + QStringLiteral("|") + text; }
    std::optional<orv::PageSelection> pages;
};

// The window works on the caller's state, not on a copy: the tests press keys and then read
// StepIndex from their own variable. The state must therefore outlive this object.
struct Viewer {
    explicit Viewer(WorkbenchState& state) : window(state) {
        auto owned = std::make_unique<ScriptedDialogs>();
        // The plain pointer is taken before the move below empties the owning one. The export
        // button owns the dialogs from then on, so the pointer is good while the window lives and
        // its dialogs are not replaced.
        dialogs = owned.get();
        window.findChild<orv::ExportButton*>(QStringLiteral("cmdExport"))->setDialogs(std::move(owned));
        // Index -1 is the page with the standardized equations and tableau t has index t, so each
        // test starts on the first page. It is set before Display_table, which draws the page of
        // the current index.
        state.StepIndex = -1;
        window.Display_table();
        window.show();
    }
    void trigger(const char* action) {
        // The command is found by its object name and triggered directly, so no menu has to open
        // and wait for a click.
        QAction* command = window.findChild<QAction*>(QString::fromLatin1(action));
        QVERIFY2(command, action);
        command->trigger();
    }
    FrmDispTable window;
    ScriptedDialogs* dialogs = nullptr;
};

// Returns the program's standard output. On failure it returns a text such as "<pdfinfo failed>",
// which pdfPages turns into -1 and which the content checks print in their message.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program could not be started, so a missing tool ends here like
    // a timeout. The exit code is read only once the process has finished.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path) {
    // The multiline option lets ^ and $ match at each line, because the page count is one line
    // among others in the output.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// Pages count from 1 here, so the equations are page 1 and tableau t is page t + 2. The layout
// option keeps the cells of a table row on one text line, which the row comparison relies on, and
// the final "-" sends the text to standard output.
QString pdfPageText(const QString& path, int page) {
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                            QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                                            QStringLiteral("-")});
}

// The lines of a text as lists of words, brackets dropped.
QList<QStringList> wordLines(QString text) {
    // The page prints a pivot as [4] while the expected rows hold the bare 4, so the brackets must
    // go before the two are compared.
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QList<QStringList> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return lines;
}

// The rows of tableau t as the page prints them: the Cj-> row, each constraint row, the Cj-Zj row.
QList<QStringList> expectedRows(const WorkbenchState& state, int t) {
    // The third "/" part holds the costs of the variables, separated by commas.
    const auto costs = orv::splitKeepEmpty(orv::splitKeepEmpty(state.Solved_String_BiaoZhun, "/")[2], ",");
    QStringList costRow{QStringLiteral("Cj->")};
    for (int j = 0; j < state.Solved_Num_x_new; ++j) costRow << QString::fromStdString(costs[j]);
    QList<QStringList> rows{costRow};
    // Entry 0 of the tables is not a tableau, so tableau t is read from entry t + 1.
    const auto tableRows = orv::splitKeepEmpty(state.Solved_String_Tables[t + 1], "/");
    // The bound is inclusive because one more row follows the constraint rows: the Cj-Zj row.
    for (int i = 0; i <= state.Solved_Num_FangCheng; ++i) {
        // Three fields come before the coefficients. A constraint row "0,1,7,5,6" with two
        // variables is expected as 0 X1 7 5 6; in the Cj-Zj row the first three fields are skipped
        // and the label takes their place.
        const auto fields = orv::splitKeepEmpty(tableRows[i], ",");
        QStringList row;
        if (i < state.Solved_Num_FangCheng)
            row << QString::fromStdString(fields[0]) << QStringLiteral("X") + QString::fromStdString(fields[1])
                << QString::fromStdString(fields[2]);
        else
            row << QStringLiteral("Cj-Zj");
        for (int j = 0; j < state.Solved_Num_x_new; ++j) row << QString::fromStdString(fields[3 + j]);
        rows << row;
    }
    return rows;
}

}  // namespace

// Qt Test calls initTestCase first and then the slots in the order they are declared. The tests
// share one folder and one settings file, so what one leaves behind can reach the next.
class PageExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exportButtonBesideTheSpecifiedControls();
    void namesStartInTheLastFolderAndGetTheirEnding();
    void pdfHasOnePagePerViewerPageWithItsNumbers();
    void printerGetsTheSamePages();
    void pngIsThePageOnShowAtTwiceItsSize();
    void failuresShowOneBoxAndCancelDoesNothing_data();
    void failuresShowOneBoxAndCancelDoesNothing();
    void largePagesShrinkToTheSheet();
    void chosenPagesAreAskedForBeforeTheFile();

private:
    // Shared by all tests and deleted with its contents at the end. Each test writes under its own
    // file names; the checks that a file does not exist depend on that.
    QTemporaryDir folder_;
};

void PageExportTest::initTestCase() {
    // The kept folder goes to a settings file of this test's own, apart from other tests running
    // at the same time.
    for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, folder_.filePath(QStringLiteral("settings")));
    // Starts without a kept folder, since a kept one would decide where the dialogs open.
    QSettings(QStringLiteral("Orvessa"), QStringLiteral("orvessa")).clear();
}

// The dialogs start in the folder last used with the model file's name and the page's title; a
// name typed without an ending gets it; a PNG carries the page's title in its top margin.
void PageExportTest::namesStartInTheLastFolderAndGetTheirEnding() {
    WorkbenchState state = orv::test::exampleRun();
    state.CurrentFile = folder_.filePath(QStringLiteral("production.lp")).toStdString();
    Viewer viewer(state);
    const QString elsewhere = folder_.filePath(QStringLiteral("handouts"));
    // The folder has to exist before the export, which does not create it: the failure test
    // expects an error for a missing folder.
    QVERIFY(QDir().mkpath(elsewhere));
    viewer.dialogs->answer = QDir(elsewhere).filePath(QStringLiteral("week3"));
    viewer.trigger("mnuExportPdf");
    QVERIFY(viewer.dialogs->errors.isEmpty());
    QVERIFY(QFile::exists(QDir(elsewhere).filePath(QStringLiteral("week3.pdf"))));

    QTest::keyClick(&viewer.window, Qt::Key_End);
    viewer.dialogs->answer = QDir(elsewhere).filePath(QStringLiteral("last"));
    viewer.trigger("mnuExportPng");
    // The model file lies in the parent folder, so "handouts" can only come from the PDF export
    // before. The number 3 is the tableau that the End key led to.
    QCOMPARE(viewer.dialogs->offeredPreset, QDir(elsewhere).filePath(QStringLiteral("production-单纯形表3.png")));
    const QImage image(QDir(elsewhere).filePath(QStringLiteral("last.png")));
    QVERIFY(!image.isNull());
    int dark = 0;  // the title "单纯形表：3" at (50, 15), twice as large
    for (int y = 30; y < 70; ++y)
        for (int x = 100; x < 300; ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));

    // Cancelled: nothing written, nothing kept.
    viewer.dialogs->answer.reset();
    viewer.trigger("mnuExportPdf");
    QCOMPARE(viewer.dialogs->offeredPreset, QDir(elsewhere).filePath(QStringLiteral("production.pdf")));
    // Forgets "handouts" again. The PDF test runs later and expects its preset beside the model
    // file, which a kept folder would override.
    QSettings(QStringLiteral("Orvessa"), QStringLiteral("orvessa")).clear();
}

void PageExportTest::exportButtonBesideTheSpecifiedControls() {
    WorkbenchState state = orv::test::exampleRun();
    Viewer viewer(state);
    // The focus set further down takes effect only in an active window, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&viewer.window));
    auto* button = viewer.window.findChild<QPushButton*>(QStringLiteral("cmdExport"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("导出"));
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Picture1"));
    for (const char* name : {"Tui", "Jin", "Image1", "lbState"}) {
        const QWidget* other = viewer.window.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(!button->geometry().intersects(other->geometry()), name);
    }
    QVERIFY(button->geometry().right() < 680);
    QCOMPARE(viewer.window.findChild<QPushButton*>(QStringLiteral("Jin"))->geometry(), QRect(534, 0, 49, 19));

    const QStringList texts{QStringLiteral("全部页面导出为 PDF…"), QStringLiteral("选择页面导出为 PDF…"), QStringLiteral("当前页面导出为 PNG…"),
                            QStringLiteral("打印…")};
    QStringList shown;
    for (QAction* action : button->menu()->actions()) shown << action->text();
    QCOMPARE(shown, texts);

    // The arrows still page while the button has the focus.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Right);
    // The viewer opened at -1, so one step right gives 0. QCOMPARE needs the same type on both
    // sides, hence the int16_t.
    QCOMPARE(state.StepIndex, std::int16_t{0});
}

void PageExportTest::pdfHasOnePagePerViewerPageWithItsNumbers() {
    WorkbenchState state = orv::test::exampleRun();
    state.CurrentFile = folder_.filePath(QStringLiteral("production.lp")).toStdString();
    Viewer viewer(state);
    const QString path = folder_.filePath(QStringLiteral("run.pdf"));
    viewer.dialogs->answer = path;
    viewer.trigger("mnuExportPdf");
    QVERIFY(viewer.dialogs->errors.isEmpty());
    QCOMPARE(viewer.dialogs->offeredPreset, folder_.filePath(QStringLiteral("production.pdf")));
    QCOMPARE(viewer.dialogs->offeredFilter, QStringLiteral("PDF 文件 (*.pdf)"));
    QCOMPARE(state.StepIndex, std::int16_t{-1});  // exporting does not page the viewer

    // One page of equations and the tableaux 0 to 3.
    QCOMPARE(pdfPages(path), 5);
    const QString first = pdfPageText(path, 1);
    QVERIFY2(first.contains(QStringLiteral("标准化方程")) && first.contains(QStringLiteral("Max Z =")), qPrintable(first));
    for (int t = 0; t <= 3; ++t) {
        const QString text = pdfPageText(path, t + 2);
        QVERIFY2(text.contains(QStringLiteral("单纯形表：%1").arg(t)), qPrintable(text));
        const QList<QStringList> lines = wordLines(text);
        // Whole rows are compared, so a number in the wrong column or a missing cell fails, while
        // the width of the gaps does not matter.
        for (const QStringList& row : expectedRows(state, t))
            QVERIFY2(lines.contains(row), qPrintable(QStringLiteral("tableau %1 lacks the row %2 in\n%3")
                                                         .arg(t).arg(row.join(QLatin1Char(' ')), text)));
    }
    // wordLines drops the brackets, so the pivot mark is checked on the raw text: tableau 0 shows
    // [4], and the last tableau has no pivot left to mark.
    QVERIFY(pdfPageText(path, 2).contains(QStringLiteral("[4]")));
    QVERIFY(!pdfPageText(path, 5).contains(QLatin1Char('[')));

    // Vector text in an embedded font: every font of the file is embedded.
    const QStringList fonts = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));
}

void PageExportTest::printerGetsTheSamePages() {
    WorkbenchState state = orv::test::exampleRun();
    Viewer viewer(state);
    const QString pdf = folder_.filePath(QStringLiteral("same.pdf"));
    // The result converts to true on an error. The 3 is the index of the last page, so the pages
    // -1 to 3 make the five expected below.
    QVERIFY(!orv::writePagesPdf(state, 3, pdf));

    const QString printed = folder_.filePath(QStringLiteral("printed.pdf"));
    viewer.dialogs->printTo = printed;
    viewer.dialogs->printerAccepted = false;
    viewer.trigger("mnuPrint");
    QVERIFY(!QFile::exists(printed));  // the print dialog was cancelled

    viewer.dialogs->printerAccepted = true;
    viewer.trigger("mnuPrint");
    QVERIFY(viewer.dialogs->errors.isEmpty());
    QCOMPARE(pdfPages(printed), 5);
    for (int page = 1; page <= 5; ++page) QCOMPARE(pdfPageText(printed, page), pdfPageText(pdf, page));
}

void PageExportTest::pngIsThePageOnShowAtTwiceItsSize() {
    WorkbenchState state = orv::test::exampleRun();
    Viewer viewer(state);
    QTest::keyClick(&viewer.window, Qt::Key_Right);  // tableau 0, pivot [4] at x 300 in row 3
    const QString path = folder_.filePath(QStringLiteral("page.png"));
    viewer.dialogs->answer = path;
    viewer.trigger("mnuExportPng");
    QVERIFY(viewer.dialogs->errors.isEmpty());
    QCOMPARE(viewer.dialogs->offeredFilter, QStringLiteral("PNG 图片 (*.png)"));
    // Only the end is compared, because this test does not fix the folder the dialog opens in.
    QVERIFY(viewer.dialogs->offeredPreset.endsWith(QStringLiteral("解题步骤-单纯形表0.png")));

    const QImage image(path);
    QVERIFY(!image.isNull());
    const QSize shown = viewer.window.findChild<QScrollArea*>(QStringLiteral("pageArea"))->widget()->minimumSize();
    QCOMPARE(image.size(), shown * 2);
    // The rules at twice their places, the pivot red around (600, 390 + a text line).
    QCOMPARE(image.pixel(400, 100), qRgb(0, 0, 0));
    // This is (120, 40) on the page, a blank spot, so an image that is black all over would fail
    // here.
    QCOMPARE(image.pixel(240, 80), qRgb(255, 255, 255));
    int red = 0;
    // The area covers x 280 to 319 and y 190 to 214 on the page. Counting pixels by a threshold
    // allows for smoothed glyph edges, whose colour is mixed with the white behind them.
    for (int y = 380; y < 430; ++y)
        for (int x = 560; x < 640; ++x)
            if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 90) ++red;
    QVERIFY2(red > 20, qPrintable(QString::number(red)));
}

void PageExportTest::failuresShowOneBoxAndCancelDoesNothing_data() {
    QTest::addColumn<QString>("action");
    QTest::addRow("PDF") << QStringLiteral("mnuExportPdf");
    QTest::addRow("PNG") << QStringLiteral("mnuExportPng");
}

void PageExportTest::failuresShowOneBoxAndCancelDoesNothing() {
    QFETCH(QString, action);
    WorkbenchState state = orv::test::exampleRun();
    Viewer viewer(state);
    viewer.dialogs->answer = std::nullopt;
    viewer.trigger(qPrintable(action));
    QVERIFY(viewer.dialogs->errors.isEmpty());

    // The folder is missing, so the file cannot be created. The name already has an ending, and
    // the message must quote the path exactly as given.
    const QString path = folder_.filePath(QStringLiteral("no such folder/out.file"));
    viewer.dialogs->answer = path;
    viewer.trigger(qPrintable(action));
    QCOMPARE(viewer.dialogs->errors.size(), 1);
    const QString error = viewer.dialogs->errors.first();
    QVERIFY2(error.startsWith(QStringLiteral("错误|无法导出文件“%1”：\n").arg(path)), qPrintable(error));
    // Being longer than the fixed part means that a reason follows the line break, whatever its
    // wording.
    QVERIFY2(error.size() > QStringLiteral("错误|无法导出文件“%1”：\n").arg(path).size(), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

// A page larger than the sheet is shrunk to fit it; the texts all stay in the PDF.
void PageExportTest::largePagesShrinkToTheSheet() {
    constexpr int kColumns = 40;
    WorkbenchState state;
    state.StepCount = 0;
    state.Solved_Num_x_new = kColumns;
    state.Solved_Num_FangCheng = 1;
    // The three leading fields make this the row of X1 with b = 7; the loop then adds the
    // coefficients 1 to 40.
    std::string row = "0,1,7,";
    for (int j = 1; j <= kColumns; ++j) row += std::to_string(j) + ",";
    // Entry 0 stays empty because tableau 0 is read from entry 1. The same row serves twice, as
    // the one constraint and as the Cj-Zj row.
    state.Solved_String_Tables = {"", row + "/" + row + "/"};
    QVERIFY(orv::measuredPageSize(state, 0).width() > 2000);
    const QString path = folder_.filePath(QStringLiteral("wide.pdf"));
    QVERIFY(!orv::writePagesPdf(state, 0, path));
    QCOMPARE(pdfPages(path), 2);
    const QString text = pdfPageText(path, 2);
    // Both belong to the last column, the first to be lost if the page were cut off instead of
    // shrunk. The blank before 40 keeps the heading X40 from passing as the number.
    QVERIFY2(text.contains(QStringLiteral("X40")) && text.contains(QStringLiteral(" 40")), qPrintable(text));
    const QString size = run(QStringLiteral("pdfinfo"), {path});
    // A4 landscape in points, accepted with decimals or rounded: the sheet keeps its size and the
    // drawing gives way.
    QVERIFY2(size.contains(QStringLiteral("841.89 x 595.28")) || size.contains(QStringLiteral("842 x 595")), qPrintable(size));
}

// 选择页面导出为 PDF asks which pages first; cancelling there asks for no file.
void PageExportTest::chosenPagesAreAskedForBeforeTheFile() {
    WorkbenchState state = orv::test::exampleRun();
    Viewer viewer(state);
    const QString path = folder_.filePath(QStringLiteral("chosen.pdf"));
    // A file name is ready even for the cancelled round, so a file would appear if the export went
    // on regardless.
    viewer.dialogs->answer = path;
    viewer.dialogs->pages = std::nullopt;
    viewer.trigger("mnuExportChosenPdf");
    QVERIFY(viewer.dialogs->offeredPreset.isEmpty());
    QVERIFY(!QFile::exists(path));
    // The range counts viewer pages from 1 with both ends included: page 2 is tableau 0 and page 3
    // is tableau 1, which become pages 1 and 2 of the new file.
    viewer.dialogs->pages = orv::PageSelection{orv::PageChoice::Range, 2, 3};
    viewer.trigger("mnuExportChosenPdf");
    QVERIFY(viewer.dialogs->errors.isEmpty());
    QCOMPARE(pdfPages(path), 2);
    QVERIFY(pdfPageText(path, 1).contains(QStringLiteral("单纯形表：0")));
    QVERIFY(pdfPageText(path, 2).contains(QStringLiteral("单纯形表：1")));
}

QTEST_MAIN(PageExportTest)
#include "page_export_test.moc"
