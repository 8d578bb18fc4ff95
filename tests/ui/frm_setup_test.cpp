// The display settings dialog: its make-up, and which box texts it takes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ui/frm_setup.h"

using namespace orv;

// Checks how the dialog turns box texts into settings. Each test builds its own WorkbenchState and
// a dialog on it, fills the boxes, presses a button found by object name, and reads the result
// back from the state, so no row depends on another. The _data functions give texts with the
// values expected afterwards; a refused text is expected to leave the starting value, 50 for a
// spacing and 2000 for the node limit.
class FrmSetupTest : public QObject {
    Q_OBJECT
private slots:
    void makeUp();
    void ok_data();
    void ok();
    void nodeLimit_data();
    void nodeLimit();
    void cancelAndCloseChangeNothing_data();
    void cancelAndCloseChangeNothing();
};

void FrmSetupTest::makeUp() {
    WorkbenchState state;
    FrmSetup dialog(state);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("显示设置"));
    // Equal minimum and maximum sizes are what make the dialog fixed.
    QCOMPARE(dialog.minimumSize(), QSize(310, 197));
    QCOMPARE(dialog.maximumSize(), QSize(310, 197));
    QVERIFY(!dialog.windowIcon().isNull());

    struct Control {
        const char* name;
        QString caption;
        QRect place;
    };
    const Control controls[] = {
        {"Label1", QStringLiteral("方程显示间距（象素）"), {15, 27, 136, 16}},
        {"Text1", QString(), {183, 27, 88, 28}},
        {"Label2", QStringLiteral("单纯形表显示间距（象素）"), {12, 75, 160, 25}},
        {"Text2", QString(), {183, 72, 88, 28}},
        {"Label3", QStringLiteral("分支定界法结点个数上限"), {12, 119, 160, 25}},
        {"Text3", QString(), {183, 116, 88, 28}},
        {"Command1", QStringLiteral("OK"), {33, 158, 91, 28}},
        {"Command2", QStringLiteral("Cancel"), {159, 158, 91, 28}},
    };
    // The object name is the key, so renaming a control fails here first. QVERIFY2 leaves the test
    // on a null widget, before geometry() is called on it. Captions are compared for labels and
    // buttons; the line edits' empty captions are placeholders that nothing reads.
    for (const Control& control : controls) {
        auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(widget, control.name);
        QCOMPARE(widget->geometry(), control.place);
        if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), control.caption);
        if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), control.caption);
    }
}

void FrmSetupTest::ok_data() {
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<int>("spacing0");  // the spacings start at 50 and 50
    QTest::addColumn<int>("spacing1");

    QTest::newRow("both ends of the range") << "30" << "100" << 30 << 100;
    // The range test comes before rounding: 29.9 would round to 30 and 100.4 to 100, both allowed,
    // yet both are refused and 50 stays.
    QTest::newRow("just outside the range") << "29.9" << "100.4" << 50 << 50;
    // Ties go to the even neighbour, 30.5 to 30 but 31.5 to 32, so rounding half up would fail on
    // the first box.
    QTest::newRow("ties to even, low end") << "30.5" << "31.5" << 30 << 32;
    QTest::newRow("tie up to the top") << "99.5" << "45.5" << 100 << 46;
    QTest::newRow("a unit after the digits") << "60px" << "70 像素" << 60 << 70;
    QTest::newRow("blanks between digits") << " 6 0" << "8\t0" << 60 << 80;
    QTest::newRow("empty and no number read as 0") << "" << "abc" << 50 << 50;
    QTest::newRow("negative") << "-50" << "-0" << 50 << 50;
    // D marks an exponent just as E does: 1D2 is 1 x 10^2 = 100, still inside the range.
    QTest::newRow("exponent") << "4.5E1" << "1D2" << 45 << 100;
    // The boxes are judged separately: a refused text in one does not hold back the other.
    QTest::newRow("first refused, second taken") << "29" << "70" << 50 << 70;
    QTest::newRow("first taken, second refused") << "70" << "101" << 70 << 50;
}

void FrmSetupTest::ok() {
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(int, spacing0);
    QFETCH(int, spacing1);

    WorkbenchState state;
    FrmSetup dialog(state);
    dialog.setBoxTexts(text1, text2);
    // The texts are set before show(), so showing the dialog must not refill the boxes from the
    // state.
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Refused texts close the dialog as accepted too. The cast is needed because result() returns
    // an int and QCOMPARE wants both sides of one type.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(state.DisplaySpacing[0], spacing0);
    QCOMPARE(state.DisplaySpacing[1], spacing1);
}

void FrmSetupTest::nodeLimit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");  // it starts at 2000
    QTest::newRow("raised to the top") << "100000" << 100000;
    QTest::newRow("the least") << "1" << 1;
    QTest::newRow("above the top") << "100001" << 2000;
    QTest::newRow("zero") << "0" << 2000;
    // Unlike a spacing, the limit is not rounded: a fraction is refused outright.
    QTest::newRow("not whole") << "2500.5" << 2000;
    QTest::newRow("blanks around") << " 5000 " << 5000;
    QTest::newRow("empty") << "" << 2000;
}

void FrmSetupTest::nodeLimit() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    WorkbenchState state;
    FrmSetup dialog(state);
    // Read before the box is overwritten, this shows that the dialog fills it from the state.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("2000"));
    dialog.setNodeLimitText(text);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(state.NodeLimit, limit);
}

void FrmSetupTest::cancelAndCloseChangeNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void FrmSetupTest::cancelAndCloseChangeNothing() {
    QFETCH(bool, closeBox);
    WorkbenchState state;
    FrmSetup dialog(state);
    // OK would take both values, so finding 50 and 50 below shows that they were dropped and not
    // merely refused.
    dialog.setBoxTexts(QStringLiteral("40"), QStringLiteral("60"));
    dialog.show();
    if (closeBox)
        dialog.close();
    else
        dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // A new QDialog already has the result Rejected, so the hidden window and the unchanged
    // spacings carry most of the weight here.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(state.DisplaySpacing[0], 50);
    QCOMPARE(state.DisplaySpacing[1], 50);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(FrmSetupTest)
#include "frm_setup_test.moc"
