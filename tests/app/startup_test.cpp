// Start-up: the workbench state and the main window right after the program starts.
#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include "app/startup.h"

using namespace orv;

// Qt Test runs the private slots in declaration order and pairs toolkitTextsAreChinese with its
// _data slot by name, calling it once for each row.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void stateAndWindowRightAfterStart();
    void toolkitTextsAreChinese_data();
    void toolkitTextsAreChinese();
};

void StartupTest::stateAndWindowRightAfterStart() {
    // Leaves the program's folder first, so that the later currentPath check shows startWorkbench
    // itself changed the directory.
    QDir::setCurrent(QDir::tempPath());
    WorkbenchState state;
    state.DisplaySpacing = {1, 2};  // whatever the spacings held, a start sets both to 50

    // Declared after state, so the window is destroyed first and state outlives it.
    const std::unique_ptr<FrmText> window = startWorkbench(state);

    QCOMPARE(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
    QCOMPARE(state.DisplaySpacing[0], 50);
    QCOMPARE(state.DisplaySpacing[1], 50);
    QCOMPARE(state.FileType, 1);
    QVERIFY(state.CurrentFile.empty());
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
    // findChild looks through all descendants by object name and returns null if none matches, so
    // renaming the action would make this line dereference null.
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("MnuGuoCheng"))->isEnabled());
}

void StartupTest::toolkitTextsAreChinese_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");

    // Texts the user meets in the file dialogs and their warnings.
    QTest::newRow("Save As") << "QFileDialog" << "Save As";
    // The English text is the lookup key and must match Qt's source string exactly, colon, "&" and
    // line breaks included.
    QTest::newRow("Look in") << "QFileDialog" << "Look in:";
    QTest::newRow("File name") << "QFileDialog" << "File &name:";
    QTest::newRow("Cancel") << "QPlatformTheme" << "Cancel";
    QTest::newRow("replace it") << "QFileDialog" << "%1 already exists.\nDo you want to replace it?";
    QTest::newRow("file not found") << "QFileDialog"
                                    << "%1\nFile not found.\nPlease verify the correct file name was given.";
}

void StartupTest::toolkitTextsAreChinese() {
    QFETCH(QString, context);
    QFETCH(QString, english);
    // Static, because this slot runs once per row: the translators are installed on the first row
    // and later rows check the stored result.
    static const bool installed = installChineseTranslations(*QCoreApplication::instance());
    QVERIFY(installed);
    // translate returns the source text when no translator has an entry, so an unchanged string
    // means a missing translation.
    const QString shown = QCoreApplication::translate(context.toLatin1().constData(), english.toUtf8().constData());
    QVERIFY2(shown != english, qPrintable(shown));
    // U+4E00 begins the main block of Chinese characters. One such character is enough, since "%1"
    // and Latin letters may stay in a translated text.
    const bool hasChinese = std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.unicode() >= 0x4E00; });
    QVERIFY2(hasChinese, qPrintable(shown));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
