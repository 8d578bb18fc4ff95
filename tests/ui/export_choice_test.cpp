// The pages that leave the viewer for a PDF: all of them, a branch-and-bound run's tree with its
// nodes' results, or a range; each page scaled to fill its sheet and centred on it. Read back
// with pdftotext and pdftoppm.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "integer/integer_run.h"
#include "pages/page_list.h"
#include "ui/frm_text.h"
#include "ui_test_doubles.h"
#include "viewer/page_export.h"
#include "viewer/run_pages.h"

using namespace orv;
using orv::test::Workbench;

namespace {

QString readExample(const char* name) {
    QFile file(QStringLiteral(ORVESSA_EXAMPLES_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path) {
    const QString info = output(QStringLiteral("pdfinfo"), {path});
    const int at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

QString pdfPageText(const QString& path, int page) {
    return output(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), path, "-"});
}

// The box of the non-white pixels of one PDF page, as fractions of the sheet.
QRectF inkOf(const QString& pdf, int page, const QString& folder) {
    const QString stem = folder + QStringLiteral("/ink");
    output(QStringLiteral("pdftoppm"), {"-r", "40", "-gray", "-singlefile", "-f", QString::number(page), "-l",
                                        QString::number(page), "-png", pdf, stem});
    const QImage image(stem + QStringLiteral(".png"));
    if (image.isNull()) return {};
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return {double(left) / image.width(), double(top) / image.height(), double(right - left + 1) / image.width(),
            double(bottom - top + 1) / image.height()};
}

std::vector<std::string> titlesOf(const WorkbenchState& state, const std::vector<int>& numbers) {
    const PageSource source = pageSourceOf(state);
    const std::vector<Page> pages = pagesOf(source);
    std::vector<std::string> titles;
    for (const int number : numbers) titles.push_back(pageTitle(source, pageNumbered(pages, number)));
    return titles;
}

}  // namespace

class ExportChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }
    void theTreeChoiceKeepsTheTreeAndItsNodesResults();
    void aRangeCountsFromOneAndStaysWithinThePages();
    void everyPageFillsItsSheetCentred();
    void theTextsAreInTheNamedFont_data();
    void theTextsAreInTheNamedFont();

private:
    void solve(Workbench& bench, const char* example) {
        bench.type(readExample(example));
        bench.trigger("mnuCheck");
        QVERIFY(bool(bench.state.Solved_Run));
    }
    QTemporaryDir folder_;
};

void ExportChoiceTest::theTreeChoiceKeepsTheTreeAndItsNodesResults() {
    Workbench bench;
    solve(bench, "integer_branch.IP");
    QVERIFY(hasTreePages(bench.state));
    const int last = lastPageNumber(pagesOf(bench.state));
    const std::vector<int> all = chosenPages(bench.state, last, PageChoice::All);
    QCOMPARE(int(all.size()), last - kFirstPageNumber + 1);
    const std::vector<int> tree = chosenPages(bench.state, last, PageChoice::TreeAndNodeResults);
    const std::vector<std::string> titles = titlesOf(bench.state, tree);
    // The tree first, then each node's result in node order, the picture and the run's result.
    const auto& nodes = bench.state.Solved_Run.get<integer::IntegerRun>()->nodes;
    QCOMPARE(titles.size(), nodes.size() + 3);
    QCOMPARE(titles.front(), std::string("分支定界树"));
    for (std::size_t node = 0; node < nodes.size(); ++node)
        QCOMPARE(titles[node + 1], "结点" + std::to_string(node) + "的结果");
    QCOMPARE(titles.back(), std::string("结果"));
    const QString path = folder_.filePath("tree.pdf");
    QVERIFY(!writePagesPdf(bench.state, tree, path));
    QCOMPARE(pdfPages(path), int(tree.size()));
    QVERIFY(pdfPageText(path, 2).contains(QStringLiteral("结点0的结果")));

    // A linear run has no tree to choose.
    Workbench linear;
    solve(linear, "production.lp");
    QVERIFY(!hasTreePages(linear.state));
}

void ExportChoiceTest::aRangeCountsFromOneAndStaysWithinThePages() {
    Workbench bench;
    solve(bench, "integer_branch.IP");
    const int last = lastPageNumber(pagesOf(bench.state));
    const int count = last - kFirstPageNumber + 1;
    struct Case {
        int from, to;
        std::vector<int> pages;
    };
    const std::vector<Case> cases = {
        {1, 1, {kFirstPageNumber}},
        {3, 5, {1, 2, 3}},
        {count - 1, count + 4, {last - 1, last}},
        {count + 1, count + 2, {}},
    };
    for (const Case& c : cases)
        QCOMPARE(chosenPages(bench.state, last, PageChoice::Range, c.from, c.to), c.pages);
    const QString path = folder_.filePath("range.pdf");
    QVERIFY(!writePagesPdf(bench.state, chosenPages(bench.state, last, PageChoice::Range, 3, 5), path));
    QCOMPARE(pdfPages(path), 3);
    QVERIFY(pdfPageText(path, 1).contains(QString::fromStdString(titlesOf(bench.state, {1}).front())));
}

void ExportChoiceTest::everyPageFillsItsSheetCentred() {
    // The sheet is A4 landscape with 15 mm margins: the printable area is 267 x 180 of 297 x 210 mm.
    constexpr double kPrintableWidth = 267.0 / 297.0, kPrintableHeight = 180.0 / 210.0;
    Workbench bench;
    solve(bench, "integer_branch.IP");
    const QString path = folder_.filePath("all.pdf");
    QVERIFY(!writePagesPdf(bench.state, lastPageNumber(pagesOf(bench.state)), path));
    // The tree, a node's equations and the last page: each fills the sheet's width or height
    // (within the white margin a page keeps round what it draws) and stands in its middle.
    for (const int page : {1, 2, pdfPages(path)}) {
        const QRectF ink = inkOf(path, page, folder_.path());
        QVERIFY2(!ink.isEmpty(), qPrintable(QString::number(page)));
        const bool fills = ink.width() > 0.8 * kPrintableWidth || ink.height() > 0.75 * kPrintableHeight;
        // A page of a few lines stops growing at three times its screen size.
        const bool capped = ink.height() < 0.5 * kPrintableHeight && ink.width() > 0.35 * kPrintableWidth;
        QVERIFY2(fills || capped, qPrintable(QStringLiteral("page %1: %2 x %3").arg(page).arg(ink.width()).arg(ink.height())));
        QVERIFY2(std::abs(ink.center().x() - 0.5) < 0.08, qPrintable(QStringLiteral("page %1 at %2").arg(page).arg(ink.center().x())));
    }
}

void ExportChoiceTest::theTextsAreInTheNamedFont_data() {
    QTest::addColumn<QString>("example");
    for (const char* example : {"production.lp", "integer_branch.IP", "binary_choice.01", "hungarian_5x5.asg",
                                "transport.tp", "goal_three_priorities.OP"})
        QTest::newRow(example) << QString::fromLatin1(example);
}

// The manual says the PDF's texts are WenQuanYi Micro Hei: every page of every kind embeds that
// font and no other (no fallback font for a sign it lacked).
void ExportChoiceTest::theTextsAreInTheNamedFont() {
    QFETCH(QString, example);
    Workbench bench;
    solve(bench, qPrintable(example));
    const QString path = folder_.filePath(example + ".pdf");
    QVERIFY(!writePagesPdf(bench.state, lastPageNumber(pagesOf(bench.state)), path));
    const QStringList fonts = output(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) QVERIFY2(font.startsWith(QStringLiteral("WenQuanYiMicroHei ")), qPrintable(font));
}

QTEST_MAIN(ExportChoiceTest)
#include "export_choice_test.moc"
