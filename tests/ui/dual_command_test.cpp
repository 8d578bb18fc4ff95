// 写出对偶问题 in the main window: the dual replaces the editor's model only after asking.
#include <QApplication>
#include <QtTest/QtTest>

#include "ui_test_doubles.h"

using namespace orv;
using namespace orv::test;

namespace {

// Drives the main window's MnuDuiOu action through test doubles and checks the editor's text, the
// current file and the questions put to the user. A test types a model into a Workbench, queues
// the presenter's answers before the trigger, because the questions come during that call, and
// then compares what is left. An unsaved model meets the save question and a saved one the replace
// question, while a model whose dual cannot be written gets a message and keeps its text.
const QString kProduction = QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12");
// Worked by hand from kProduction: the right sides 8, 16 and 12 become the objective, the column
// of x1 (1, 4, 0) gives x1 + 4x2 >= 2, and the column of x2 (2, 0, 4) gives 2x1 + 4x3 >= 3.
const QString kDual = QStringLiteral("min z = 8x1 + 16x2 + 12x3\nwhen\nx1 + 4x2 >= 2\n2x1 + 4x3 >= 3");

}  // namespace

class DualCommandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void unsavedModelGoesThroughTheSaveQuestion_data();
    void unsavedModelGoesThroughTheSaveQuestion();
    void savedModelIsReplacedOnlyAfterAsking();
    void modelWithoutAWritableDual();
};

void DualCommandTest::unsavedModelGoesThroughTheSaveQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("editor");
    // The answer column holds int, so the enum is cast here and cast back before it is queued.
    QTest::newRow("不保存") << int(SaveAnswer::Discard) << kDual;
    QTest::newRow("取消") << int(SaveAnswer::Cancel) << kProduction;
}

void DualCommandTest::unsavedModelGoesThroughTheSaveQuestion() {
    QFETCH(int, answer);
    QFETCH(QString, editor);
    Workbench bench;
    bench.type(kProduction);
    bench.editor()->document()->setModified(true);
    bench.presenter.answers.push_back(SaveAnswer(answer));
    bench.trigger("MnuDuiOu");
    QCOMPARE(bench.presenter.questions, 1);
    QCOMPARE(bench.editor()->toPlainText(), editor);
    // The dual is a new, unsaved model: closing or opening asks about it.
    QVERIFY(bench.editor()->document()->isModified());
}

void DualCommandTest::savedModelIsReplacedOnlyAfterAsking() {
    Workbench bench;
    bench.type(kProduction);
    bench.editor()->document()->setModified(false);
    bench.state.CurrentFile = "/tmp/production.lp";
    // One answer per trigger, in order: the first refuses and must leave text and file name alone,
    // the second agrees.
    bench.presenter.replaceAnswers = {false, true};
    bench.trigger("MnuDuiOu");
    QCOMPARE(bench.editor()->toPlainText(), kProduction);
    QCOMPARE(bench.state.CurrentFile, std::string("/tmp/production.lp"));
    bench.trigger("MnuDuiOu");
    QCOMPARE(bench.presenter.replaceQuestions.size(), std::size_t{2});
    QVERIFY(bench.presenter.replaceQuestions[0].contains(QStringLiteral("原模型仍保存在“/tmp/production.lp”中。")));
    QCOMPARE(bench.editor()->toPlainText(), kDual);
    // Save must not write the dual over the primal's file.
    QVERIFY(bench.state.CurrentFile.empty());
    // The replace question stands in for the save question here, so the save counter stays at
    // zero.
    QCOMPARE(bench.presenter.questions, 0);
}

void DualCommandTest::modelWithoutAWritableDual() {
    Workbench bench;
    // A dual has one variable per primal constraint, so this model's single constraint would give
    // a dual in one variable.
    const QString single = QStringLiteral("max z = x1 + x2\nwhen\nx1 + x2 <= 4\nbut\nx2");
    bench.type(single);
    bench.trigger("MnuDuiOu");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("写出对偶问题"));
    QVERIFY(bench.presenter.shown[0].text.startsWith(QStringLiteral("原问题只有1个约束条件")));
    QCOMPARE(bench.editor()->toPlainText(), single);
    // A transportation table is no linear model of this language.
    bench.presenter.shown.clear();
    bench.type(QStringLiteral("min\n3 11 | 7\n1 9 | 4\n5 6"));
    bench.trigger("MnuDuiOu");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("写出对偶问题只用于线性规划模型，不用于指派问题、运输表或目标规划。"));
    // A model the checker rejects shows the checker's message and nothing else.
    bench.presenter.shown.clear();
    bench.type(QStringLiteral("max z = x1\nwhen\nx1 <= 4\nx1 >= 1"));
    bench.trigger("MnuDuiOu");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("目标函数表达式错误！"));
    // The counter is not reset with the shown messages, so zero covers the three refusals above.
    QCOMPARE(bench.presenter.questions, 0);
}

QTEST_MAIN(DualCommandTest)
#include "dual_command_test.moc"
