// The user manual: every chapter its index lists is there with its pictures, and 帮助 → 使用手册
// shows the chapters, their pictures and a search across them.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "ui/frm_text.h"
#include "ui/manual_window.h"
#include "ui_test_doubles.h"

using namespace orv;
using orv::test::Workbench;

namespace {

// The build must define ORVESSA_MANUAL_DIR as a string literal, as QStringLiteral takes nothing
// else.
const QString kSourceManual = QStringLiteral(ORVESSA_MANUAL_DIR);

// An unreadable file and an empty one both come back as an empty string, so callers test the text
// they got. A lost index.txt shows up as a list without linear.md.
QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// Qt Test runs each private slot as a test of its own, so a new slot is a new test. Each one
// builds its own window, and none relies on what an earlier one left behind.
class ManualTest : public QObject {
    Q_OBJECT
private slots:
    void everyChapterIsListedAndEveryPictureIsThere();
    void theWindowShowsTheChaptersInOrder();
    void searchGoesOnThroughTheChapters();
    void theHelpMenuOpensOneWindow();
    void aMissingManualIsSaid();
};

// Index and folder are compared both ways: a chapter file must be listed, and a listed chapter
// must be readable, start with a "# " title and have its pictures on disk.
void ManualTest::everyChapterIsListedAndEveryPictureIsThere() {
    const QDir dir(kSourceManual);
    QStringList listed;
    // SkipEmptyParts drops empty lines only. A line of blanks, or the CR left over from a CR LF
    // line end, needs the trimming.
    for (const QString& line : read(dir.filePath("index.txt")).split(u'\n', Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty()) listed << line.trimmed();
    QVERIFY(listed.contains("linear.md"));
    // The set folds duplicates together, so a smaller size means that a chapter is listed twice.
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
    for (const QString& file : dir.entryList({"*.md"}, QDir::Files))
        QVERIFY2(listed.contains(file), qPrintable(file + " is not in index.txt"));
    // Matches Markdown pictures and captures what stands in the round brackets:
    // ![Main](../main-window.png) gives ../main-window.png. Without the leading ! a plain link
    // does not match.
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (const QString& chapter : listed) {
        const QString text = read(dir.filePath(chapter));
        QVERIFY2(!text.isEmpty(), qPrintable(chapter + " is missing"));
        QVERIFY2(text.startsWith("# "), qPrintable(chapter + " has no title"));
        for (auto match = picture.globalMatch(text); match.hasNext();) {
            const QString link = match.next().captured(1);
            // Relative, so that the window and the web page find it from the chapter's folder.
            QVERIFY2(!link.startsWith('/') && !link.contains(':'), qPrintable(chapter + ": " + link));
            // The link is joined to the manual's folder, so ../main-window.png is looked for one
            // level above it.
            QVERIFY2(QFile::exists(dir.filePath(link)), qPrintable(chapter + ": " + link + " is missing"));
        }
    }
}

void ManualTest::theWindowShowsTheChaptersInOrder() {
    const QList<ManualChapter> chapters = manualChapters(kSourceManual);
    QVERIFY(chapters.size() >= 2);
    QCOMPARE(chapters.first().file, QStringLiteral("linear.md"));
    QCOMPARE(chapters.first().title, QStringLiteral("线性规划"));
    ManualWindow window(kSourceManual);
    QCOMPARE(window.windowTitle(), QStringLiteral("使用手册"));
    // The widgets are found by object name. Renaming one gives a null pointer here, which the
    // check below turns into a failure before it is used.
    auto* contents = window.findChild<QListWidget*>("ManualContents");
    auto* page = window.findChild<QTextBrowser*>("ManualPage");
    QVERIFY(contents && page);
    QCOMPARE(contents->count(), chapters.size());
    for (int i = 0; i < chapters.size(); ++i) QCOMPARE(contents->item(i)->text(), chapters[i].title);
    QCOMPARE(window.currentChapter(), 0);
    QVERIFY(page->toPlainText().startsWith("线性规划"));
    // The chapter's pictures load from their relative paths.
    const QVariant picture = page->document()->resource(QTextDocument::ImageResource, QUrl("../main-window.png"));
    QVERIFY(picture.isValid());
    // A text document may keep a picture as an image, a pixmap or the raw bytes of the file, so
    // any of the three counts as loaded.
    QVERIFY(!qvariant_cast<QImage>(picture).isNull() || !qvariant_cast<QPixmap>(picture).isNull() ||
            !picture.toByteArray().isEmpty());
    // Choosing a row must turn the page as well: the first line of the plain text is the chapter's
    // heading.
    contents->setCurrentRow(2);
    QCOMPARE(page->toPlainText().section(u'\n', 0, 0), chapters[2].title);
}

void ManualTest::searchGoesOnThroughTheChapters() {
    ManualWindow window(kSourceManual);
    auto* page = window.findChild<QTextBrowser*>("ManualPage");
    auto* state = window.findChild<QLabel*>("ManualSearchState");
    const QList<ManualChapter> chapters = manualChapters(kSourceManual);
    int cli = -1;
    for (int i = 0; i < chapters.size(); ++i)
        if (chapters[i].file == "cli.md") cli = i;
    // Not 0 either: the window opens on chapter 0, so the search has to leave it to find the text.
    QVERIFY(cli > 0);
    // Only the command line's chapter names this exit text: the search leaves the first chapter for it.
    QVERIFY(window.findNext("Error/Overflow"));
    QCOMPARE(window.currentChapter(), cli);
    QCOMPARE(page->textCursor().selectedText(), QStringLiteral("Error/Overflow"));
    QVERIFY(state->text().contains(chapters[cli].title));
    // Found again from the same place: round the chapters back to the same one.
    QVERIFY(window.findNext("Error/Overflow"));
    QCOMPARE(window.currentChapter(), cli);
    // A search without a hit returns false, says so in the label and leaves the chapter where it
    // was.
    QVERIFY(!window.findNext("这段文字不在手册里"));
    QCOMPARE(state->text(), QStringLiteral("手册中没有“这段文字不在手册里”"));
    QCOMPARE(window.currentChapter(), cli);
}

void ManualTest::theHelpMenuOpensOneWindow() {
    Workbench bench;
    bench.trigger("MnuShouCe");
    auto* manual = bench.window.findChild<ManualWindow*>();
    QVERIFY(manual && manual->isVisible());
    // The build tree holds the manual beside the program's tests, as it does beside the program.
    QVERIFY(manual->findChild<QListWidget*>("ManualContents")->count() > 0);
    // The second trigger must reuse the window of the first, so the count of manual windows below
    // stays at one.
    bench.trigger("MnuShouCe");
    QCOMPARE(bench.window.findChildren<ManualWindow*>().size(), 1);
    manual->close();
}

void ManualTest::aMissingManualIsSaid() {
    ManualWindow window(QString{});
    QVERIFY(window.findChild<QTextBrowser*>("ManualPage")->toPlainText().startsWith("找不到使用手册"));
    // The real manual has this text as its first chapter's title, so a miss shows that no chapter
    // was loaded.
    QVERIFY(!window.findNext("线性规划"));
}

// The class is defined in this source file, so the moc output for its Q_OBJECT has to be included
// below it.
QTEST_MAIN(ManualTest)
#include "manual_test.moc"
