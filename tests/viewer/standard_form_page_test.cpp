// The standard-form page on the recording surface: ASCII characters 8 px wide, others 16 px,
// text lines 16 px high.
#include <QTest>

#include "recording_surface.h"
#include "pages/standard_form_page.h"
#include "viewer/run_pages.h"

using orv::WorkbenchState;
using orv::test::RecordingSurface;

namespace {

// Feeds hand-written solver records to the standard-form page and compares the recorded texts with
// positions worked out by hand. A test builds a state from a record string, the variable and row
// counts and a spacing S, draws it on its own surface, then reads that surface as one string. The
// expected places follow one grid: the column of variable j ends at 100 + S * j, the right-hand
// side starts where the last column ends, the objective is at y = 50 and the rows start at 70, 26
// apart.
WorkbenchState standardForm(const std::string& text, int n, int m, int spacing) {
    WorkbenchState state;
    state.Solved_String_BiaoZhun = text;
    state.Solved_Num_x_new = static_cast<std::int16_t>(n);
    state.Solved_Num_FangCheng = static_cast<std::int16_t>(m);
    state.DisplaySpacing[0] = static_cast<std::int16_t>(spacing);
    state.DisplaySpacing[1] = 77;  // the tableau spacing must not matter here
    return state;
}

// The caller owns the surface, so it can still check the state label and the lines after the
// texts.
QString drawn(const WorkbenchState& state, RecordingSurface& surface) {
    orv::Display_BiaoZhunFangCheng(state, surface);
    return surface.textsAsString();
}

// Slashes part the rows and commas the values. In "1,0,1,0,0,-1,4" the first five values are the
// coefficients and the last is the right-hand side, drawn as X1 + X3 = 4; the -1 before it does
// not appear on the page.
const char* const kMaxThreeFive = "1/5/3,5,0,0,0,0,0/1,0,1,0,0,-1,4/0,2,0,1,0,-1,12/3,2,0,0,1,-1,18/1,1/2,2/";

}  // namespace

// Qt Test pairs each test with the slot of the same name plus "_data" and runs it once per row
// added there, so both names must change together.
class StandardFormPageTest : public QObject {
    Q_OBJECT
private slots:
    void wholePage_data();
    void wholePage();
    void termRules_data();
    void termRules();
    void emptyRecordDrawsFrameOnly();
};

void StandardFormPageTest::wholePage_data() {
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QString>("page");
    // 3X1 is 24 wide and ends at its column's end: 150 - 24 = 126. Later variables end 8 px
    // earlier, leaving 5X2 at 200 - 8 - 24 = 168, and their sign stands 2 px after the previous
    // column's end, at 152.
    QTest::newRow("S 50") << 50
        << QStringLiteral("Max Z =@50,50 | 3X1@126,50 | +@152,50 | 5X2@168,50"
                          " | X1@134,70 | +@202,70 | X3@226,70 |  = 4@350,70"
                          " | +@152,96 | 2X2@168,96 | +@252,96 | X4@276,96 |  = 12@350,96"
                          " | 3X1@126,122 | +@152,122 | 2X2@168,122 | +@302,122 | X5@326,122 |  = 18@350,122");
    // Every horizontal place follows the spacing; no vertical one does.
    QTest::newRow("S 30") << 30
        << QStringLiteral("Max Z =@50,50 | 3X1@106,50 | +@132,50 | 5X2@128,50"
                          " | X1@114,70 | +@162,70 | X3@166,70 |  = 4@250,70"
                          " | +@132,96 | 2X2@128,96 | +@192,96 | X4@196,96 |  = 12@250,96"
                          " | 3X1@106,122 | +@132,122 | 2X2@128,122 | +@222,122 | X5@226,122 |  = 18@250,122");
}

void StandardFormPageTest::wholePage() {
    QFETCH(int, spacing);
    QFETCH(QString, page);
    RecordingSurface surface;
    QCOMPARE(drawn(standardForm(kMaxThreeFive, 5, 3, spacing), surface), page);
    QCOMPARE(surface.stateLabel, QStringLiteral("标准化方程"));
    // The page consists of texts alone; a ruled line would fail here.
    QVERIFY(surface.lines.empty());
}

// One line of three variables with S = 50: columns end at 150, 200, 250. "Max Z =" is 56 wide,
// so a negative first objective term is placed from 50 + 56 + 50 = 156.
void StandardFormPageTest::termRules_data() {
    QTest::addColumn<bool>("objective");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("terms");
    // Placed by the stored field but drawn with a leading zero: ".5X3" is 32 wide, so x = 242 - 32
    // = 210, and the drawn "0.5X3" reaches 250.
    QTest::newRow(".5 of a later variable") << false << "0,0,.5,-1,7"
                                            << QStringLiteral("+@202,70 | 0.5X3@210,70 |  = 7@250,70");
    // The sign is printed apart as a full-width minus and left out of the measuring: 192 - 40 for
    // ".25X2" gives 152, the sign's own x.
    QTest::newRow("-.25 of a later variable") << false << "0,-.25,0,-1,7"
                                              << QStringLiteral("－@152,70 | 0.25X2@152,70 |  = 7@250,70");
    // A first variable keeps its minus in the text, and the minus counts in the width: 150 - 48 =
    // 102.
    QTest::newRow("-.25 of the first variable") << false << "-.25,0,0,-1,7"
                                                << QStringLiteral("-0.25X1@102,70 |  = 7@250,70");
    QTest::newRow("objective -.25 of the first variable from Max Z =") << true << "-.25,0,0,0,0"
                                                                       << QStringLiteral("-0.25X1@108,50");
    QTest::newRow("1 drops the digit") << false << "1,1,0,-1,7"
                                       << QStringLiteral("X1@134,70 | +@152,70 | X2@176,70 |  = 7@250,70");
    QTest::newRow("objective 1 drops the digit") << true << "1,1,0,0,0"
                                                 << QStringLiteral("X1@134,50 | +@152,50 | X2@176,50");
    QTest::newRow("-1 of a later variable") << false << "0,-1,0,-1,7"
                                            << QStringLiteral("－@152,70 | X2@176,70 |  = 7@250,70");
    QTest::newRow("objective -1 of a later variable, ASCII minus") << true << "0,-1,0,0,0"
                                                                   << QStringLiteral("-@152,50 | X2@176,50");
    QTest::newRow("-1 of the first variable") << false << "-1,0,0,-1,7"
                                              << QStringLiteral("-X1@126,70 |  = 7@250,70");
    QTest::newRow("objective -1 of the first variable") << true << "-1,0,0,0,0" << QStringLiteral("-X1@132,50");
    // "1E+07X1" is 56 wide, hence 150 - 56 = 94, although the number is drawn in full and runs on
    // to 174.
    QTest::newRow("positive first variable measured by its field") << false << "1E+07,0,0,-1,7"
                                                                   << QStringLiteral("10000000X1@94,70 |  = 7@250,70");
    // The right-hand side is printed as stored: .5 gets no leading zero here, unlike a
    // coefficient.
    QTest::newRow("all zero shows only the right-hand side") << false << "0,0,0,1,.5"
                                                             << QStringLiteral(" = .5@250,70");
    QTest::newRow("objective all zero") << true << "0,0,0,0,0" << QString();
}

void StandardFormPageTest::termRules() {
    QFETCH(bool, objective);
    QFETCH(QString, row);
    QFETCH(QString, terms);
    const std::string fields = row.toStdString();
    // A constraint case gets an all-zero objective, which draws no terms, so that only the row
    // under test follows the heading. An objective case has no rows at all.
    const std::string text = objective ? "1/3/" + fields + "/" : "1/3/0,0,0,0,0/" + fields + "/1,1/";
    RecordingSurface surface;
    orv::Display_BiaoZhunFangCheng(standardForm(text, 3, objective ? 0 : 1, 50), surface);
    // Drop the heading, which every page starts with.
    QCOMPARE(surface.texts.front().text, QStringLiteral("Max Z ="));
    surface.texts.erase(surface.texts.begin());
    QCOMPARE(surface.textsAsString(), terms);
}

void StandardFormPageTest::emptyRecordDrawsFrameOnly() {
    RecordingSurface surface;
    // The counts alone set the frame: two rows give two equals signs at x = 100 + 3 * 50 = 250,
    // with nothing after them.
    QCOMPARE(drawn(standardForm("", 3, 2, 50), surface),
             QStringLiteral("Max Z =@50,50 |  = @250,70 |  = @250,96"));
}

// No application object is needed, since the recording surface measures text without fonts.
QTEST_APPLESS_MAIN(StandardFormPageTest)
#include "standard_form_page_test.moc"
