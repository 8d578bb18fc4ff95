// Start-up: the workbench state and the main window right after the program starts.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include "app/startup.h"

using namespace orv;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void stateAndWindowRightAfterStart();
};

void StartupTest::stateAndWindowRightAfterStart() {
    QDir::setCurrent(QDir::tempPath());
    WorkbenchState state;
    state.DisplaySpacing = {1, 2};  // whatever the spacings held, a start sets both to 50

    const std::unique_ptr<FrmText> window = startWorkbench(state);

    QCOMPARE(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
    QCOMPARE(state.DisplaySpacing[0], 50);
    QCOMPARE(state.DisplaySpacing[1], 50);
    QCOMPARE(state.FileType, 1);
    QVERIFY(state.CurrentFile.isEmpty());
    QCOMPARE(state.StepIndex, 0);
    QCOMPARE(state.StepCount, 0);
    QVERIFY(state.Solved_String_BiaoZhun.empty());
    QCOMPARE(state.Solved_Num_FangCheng, 0);
    QCOMPARE(state.Solved_Num_x_new, 0);
    QVERIFY(state.Solved_kL.empty());
    QVERIFY(state.Solved_String_Tables.empty());

    QVERIFY(window->isVisible());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("MnuGuoCheng"))->isEnabled());
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
