// The tableau page on the recording surface (ASCII characters 8 px wide, others 16 px), drawn
// from a three-iteration run with M = 3 and N = 5.
#include <QTest>

#include "example_run.h"
#include "recording_surface.h"
#include "pages/tableau_page.h"
#include "viewer/run_pages.h"

using orv::WorkbenchState;
using orv::test::RecordingSurface;

namespace {

// The state is taken by value, so the caller's run stays as it was while the step and the spacings
// are overwritten. The surface is returned whole, so a test can ask for its lines, rows, colours
// and label afterwards.
RecordingSurface drawnPage(WorkbenchState state, int page, int spacing) {
    state.StepIndex = static_cast<std::int16_t>(page);
    state.DisplaySpacing[0] = 77;  // the equation spacing must not matter here
    state.DisplaySpacing[1] = static_cast<std::int16_t>(spacing);
    RecordingSurface surface;
    orv::drawTableauPage(state, surface);
    return surface;
}

}  // namespace

class TableauPageTest : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void rowsOfStartingTableau_data();
    void rowsOfStartingTableau();
    void pivotOfEachPage_data();
    void pivotOfEachPage();
    void shortRecordDrawsFrame();
};

void TableauPageTest::rules_data() {
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("lines");
    // The frame starts at (50,50) and is N + 4 = 9 spacings wide, so s = 50 ends it at 50 + 9 * 50
    // = 500. The upright rule stands 3.5 spacings in, at 225. Horizontal rules are 35 apart,
    // except around the M = 3 constraint rows, where 120 + 3 * 35 = 225.
    QTest::newRow("s 50") << 50
        << QStringLiteral("(50,50)-(500,50) (50,85)-(500,85) (50,120)-(500,120) (50,225)-(500,225)"
                          " (50,260)-(500,260) (225,50)-(225,260)");
    // The spacing moves every horizontal distance and no vertical one.
    QTest::newRow("s 30") << 30
        << QStringLiteral("(50,50)-(320,50) (50,85)-(320,85) (50,120)-(320,120) (50,225)-(320,225)"
                          " (50,260)-(320,260) (155,50)-(155,260)");
    // 50 + 3.5 * 35 = 172.5: the half must survive, so rounding to whole pixels in the page would
    // fail this row.
    QTest::newRow("s 35, rule between pixels") << 35
        << QStringLiteral("(50,50)-(365,50) (50,85)-(365,85) (50,120)-(365,120) (50,225)-(365,225)"
                          " (50,260)-(365,260) (172.5,50)-(172.5,260)");
}

void TableauPageTest::rules() {
    QFETCH(int, spacing);
    QFETCH(QString, lines);
    const RecordingSurface surface = drawnPage(orv::test::exampleRun(), 0, spacing);
    QCOMPARE(surface.linesAsString(), lines);
    for (const auto& line : surface.lines) QCOMPARE(line.color, orv::test::Rgb{});
}

// Each row as its texts by centre: CB 100, basis 150, b 200, X1 to X5 at 250 to 450.
void TableauPageTest::rowsOfStartingTableau_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("row");
    QTest::newRow("costs as in the standard form") << 55.0 << QStringLiteral("Cj->@150 2@250 3@300 0@350 0@400 0@450");
    QTest::newRow("headings") << 90.0 << QStringLiteral("CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 X5@450");
    QTest::newRow("row 1") << 125.0 << QStringLiteral("0@100 X3@150 8@200 1@250 2@300 1@350 0@400 0@450");
    QTest::newRow("row 2") << 160.0 << QStringLiteral("0@100 X4@150 16@200 4@250 0@300 0@350 1@400 0@450");
    // X2 has the largest reduced cost, 3. The ratios of b to its positive entries are 8/2 = 4 in
    // row 1 and 12/4 = 3 in row 3, so the smaller one makes the 4 in row 3 the pivot.
    QTest::newRow("row 3 with the pivot") << 195.0
                                          << QStringLiteral("0@100 X5@150 12@200 0@250 [4]@300!red 0@350 0@400 1@450");
    // The CB values of the starting basis are all 0, so each Zj is 0 and this line repeats the
    // costs of the top line.
    QTest::newRow("reduced costs") << 230.0 << QStringLiteral("Cj-Zj@150 2@250 3@300 0@350 0@400 0@450");
}

void TableauPageTest::rowsOfStartingTableau() {
    QFETCH(double, y);
    QFETCH(QString, row);
    const RecordingSurface surface = drawnPage(orv::test::exampleRun(), 0, 50);
    QCOMPARE(surface.rowByCentre(y), row);
    // The total of 44 catches stray texts outside the checked rows: 6 costs, 8 headings, 8 in each
    // of 3 rows and 6 reduced costs.
    QCOMPARE(surface.texts.size(), std::size_t{6 + 8 + 3 * 8 + 6});
    QCOMPARE(surface.stateLabel, QStringLiteral("单纯形表：0"));
}

// Page p brackets the pivot of iteration p + 1; the last page brackets nothing.
void TableauPageTest::pivotOfEachPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("pivots");
    QTest::addColumn<QString>("bracketed");
    // An entry holds the column, then the row, and entry 0 is an empty placeholder. Page 0 uses
    // entry 1, "2,3", for X2 in row 3; page 3 would need entry 4, which the list does not have.
    const QStringList run = {"", "2,3", "1,1", "5,2"};
    // The x here is a left edge, not a centre: "[4]" is 3 * 8 = 24 px wide, so centred on 300 it
    // starts at 288. Row 3 lies at 125 + 2 * 35 = 195.
    QTest::newRow("page 0, X2 row 3") << 0 << run << QStringLiteral("[4]@288,195!red");
    QTest::newRow("page 1, X1 row 1") << 1 << run << QStringLiteral("[1]@238,125!red");
    QTest::newRow("page 2, X5 row 2") << 2 << run << QStringLiteral("[2]@438,160!red");
    QTest::newRow("last page") << 3 << run << QString();
    QTest::newRow("pivot list shorter than the run") << 1 << QStringList{"", "2,3"} << QString();
    QTest::newRow("no pivot list") << 0 << QStringList{} << QString();
}

void TableauPageTest::pivotOfEachPage() {
    QFETCH(int, page);
    QFETCH(QStringList, pivots);
    QFETCH(QString, bracketed);
    WorkbenchState state = orv::test::exampleRun();
    state.Solved_kL.clear();
    for (const QString& entry : pivots) state.Solved_kL.push_back(entry.toStdString());
    RecordingSurface surface = drawnPage(state, page, 50);
    QStringList red;
    for (const auto& text : surface.texts)
        if (text.color == RecordingSurface::kRed)
            red << QStringLiteral("%1@%2,%3!red").arg(text.text).arg(text.x).arg(text.y);
    // Joining all red texts makes a second red one fail as well, and an empty expectation demands
    // that there is none.
    QCOMPARE(red.join(QLatin1Char(' ')), bracketed);
    QCOMPARE(surface.texts.back().color, orv::test::Rgb{});  // black again after the pivot
    QCOMPARE(surface.stateLabel, QStringLiteral("单纯形表：%1").arg(page));
}

// A page beyond the record still draws its rules, labels and headings, with empty values.
void TableauPageTest::shortRecordDrawsFrame() {
    WorkbenchState state = orv::test::exampleRun();
    state.Solved_String_Tables.resize(1);
    state.Solved_String_BiaoZhun.clear();
    const RecordingSurface surface = drawnPage(state, 2, 50);
    QCOMPARE(surface.lines.size(), std::size_t{6});
    QCOMPARE(surface.rowByCentre(90.0), QStringLiteral("CB@100 基@150 b@200 X1@250 X2@300 X3@350 X4@400 X5@450"));
    // An empty text has no width, so its position is still the column's centre. The basis cell
    // keeps its X although the number after it is missing.
    QCOMPARE(surface.rowByCentre(125.0), QStringLiteral("@100 X@150 @200 @250 @300 @350 @400 @450"));
}

QTEST_APPLESS_MAIN(TableauPageTest)
#include "tableau_page_test.moc"
