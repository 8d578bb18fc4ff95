// 参数变化: the dialog that re-optimises after one change, and its button in the 说明 panel.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "viewer/frm_disp_table.h"
#include "viewer/what_if_dialog.h"

using orv::WhatIfDialog;

namespace {

// The optimum is x1 = 4, x2 = 2 with z = 14, where the third constraint has slack 12 - 8 = 4. The
// expected values below rest on these numbers.
const char* const kProduction = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

orv::exact::ExactOptions twoPhase() {
    orv::exact::ExactOptions options;
    options.method = orv::Method::TwoPhase;
    return options;
}

// Enters a change as a user would. The widgets are looked up by object name, so renaming one in
// the dialog makes findChild return null and this crash.
void run(WhatIfDialog& dialog, const QString& change) {
    dialog.findChild<QLineEdit*>(QStringLiteral("whatIfChange"))->setText(change);
    dialog.findChild<QPushButton*>(QStringLiteral("whatIfRun"))->click();
}

}  // namespace

// QtTest runs the private slots as tests, except initTestCase, which runs once before them, and
// the _data slot, which feeds its rows to the test of the same name.
class WhatIfDialogTest : public QObject {
    Q_OBJECT
private slots:
    // One test closes its dialog, and by default Qt quits the application once the last window has
    // closed.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void aChangeThatCannotBeMadeKeepsTheDialogOpen();
    void eachKindStartsTheFieldWithItsForm();
    void buttonOnlyForAnExactOptimum_data();
    void buttonOnlyForAnExactOptimum();
};

void WhatIfDialogTest::aChangeThatCannotBeMadeKeepsTheDialogOpen() {
    WhatIfDialog dialog(kProduction, twoPhase());
    // open() returns at once, where exec() would block before the test could type anything.
    dialog.open();
    // The model has three constraints, so 9 is out of range.
    run(dialog, QStringLiteral("b9=1"));
    QVERIFY(!dialog.result());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("whatIfMessage"))->text(), QStringLiteral("约束的序号应在1到3之间"));
    // With 4x2 <= 4 the old x2 = 2 leaves slack 4 - 8 = -4. One pivot repairs this, giving x1 = 4,
    // x2 = 1 and z = 8 + 3 = 11.
    run(dialog, QStringLiteral("b3=4"));
    QVERIFY(dialog.result());
    QCOMPARE(dialog.result()->record.pivots, 1);
    QCOMPARE(dialog.result()->record.z, std::string("11"));
    QCOMPARE(dialog.result()->record.change, std::string("b3=4"));
    QVERIFY(!dialog.isVisible());
}

void WhatIfDialogTest::eachKindStartsTheFieldWithItsForm() {
    WhatIfDialog dialog(kProduction, twoPhase());
    auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("whatIfKind"));
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("whatIfChange"));
    const QStringList starts{QStringLiteral("b1="), QStringLiteral("c1="), QStringLiteral("row: "), QStringLiteral("var: ")};
    QCOMPARE(kind->count(), starts.size());
    // Runs from the last kind down so that choosing index 0 is a real change. A combo box already
    // at 0 would emit no signal for it.
    for (int i = starts.size() - 1; i >= 0; --i) {
        kind->setCurrentIndex(i);
        QCOMPARE(field->text(), starts[i]);
    }
}

void WhatIfDialogTest::buttonOnlyForAnExactOptimum_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("two-phase optimum") << int(orv::Method::TwoPhase) << QString::fromLatin1(kProduction) << false << true;
    // Same model, but its positive costs 2 and 3 under max leave the starting slack basis not dual
    // feasible, so this method reaches no optimum.
    QTest::newRow("no optimum") << int(orv::Method::Dual) << QString::fromLatin1(kProduction) << false << false;
    QTest::newRow("after a change") << int(orv::Method::TwoPhase) << QString::fromLatin1(kProduction) << true << false;
}

void WhatIfDialogTest::buttonOnlyForAnExactOptimum() {
    QFETCH(int, method);
    QFETCH(QString, model);
    QFETCH(bool, changed);
    QFETCH(bool, shown);
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = orv::Method(method);
    orv::RunRecord record = orv::exact::solveExact(model.toStdString(), sink, options).record;
    // Only this field differs from the first row's record, so the row shows that a non-empty
    // change alone hides the button.
    if (changed) record.change = "b1=3";
    orv::WorkbenchState state;
    state.Solved_Run = std::make_shared<const orv::RunRecord>(record);
    // Tableaux count from 0, so this is the index of the last one.
    state.StepCount = static_cast<std::int16_t>(record.tableaux.size() - 1);
    state.Solved_ModelText = model.toStdString();
    state.StepIndex = -1;
    orv::FrmDispTable viewer(state);
    viewer.Display_table();
    auto* panel = viewer.findChild<QWidget*>(QStringLiteral("narrationPanel"));
    // isVisibleTo tells whether the button would show if the panel did, so the test need not show
    // the viewer.
    QCOMPARE(viewer.findChild<QPushButton*>(QStringLiteral("btnWhatIf"))->isVisibleTo(panel), shown);
}

QTEST_MAIN(WhatIfDialogTest)
#include "what_if_dialog_test.moc"
