// The reason after a file error: Chinese for the common failures, the system's words otherwise.
#include <cerrno>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/file_reasons.h"
#include "ui/model_file.h"

using namespace orv;

// Checks the words shown to the user after a failed read or write of a model file. One test feeds
// reasonForUser the system's own error texts from a table; the other provokes real failures in a
// temporary folder and passes on what readModelFile and writeModelFile return. Those two give an
// empty optional on success and a reason on failure, so a reason is tested for before it is used.
class FileReasonsTest : public QObject {
    Q_OBJECT
private slots:
    void systemReasons_data();
    void systemReasons();
    void realFailures();
};

void FileReasonsTest::systemReasons_data() {
    QTest::addColumn<QString>("systemReason");
    QTest::addColumn<QString>("shown");

    // qt_error_string gives the text in the system's own wording, so the table need not spell it
    // out. Two pairs of codes share one translation: EACCES with EPERM, and ENOSPC with EDQUOT.
    QTest::newRow("not found") << qt_error_string(ENOENT) << "找不到文件";
    QTest::newRow("permission denied") << qt_error_string(EACCES) << "没有访问权限";
    QTest::newRow("operation not permitted") << qt_error_string(EPERM) << "没有访问权限";
    QTest::newRow("read-only file system") << qt_error_string(EROFS) << "只读文件系统";
    QTest::newRow("disk full") << qt_error_string(ENOSPC) << "磁盘已满";
    QTest::newRow("quota exceeded") << qt_error_string(EDQUOT) << "磁盘已满";
    QTest::newRow("is a directory") << qt_error_string(EISDIR) << "这是一个文件夹，不是文件";
    QTest::newRow("file too large") << qt_error_string(EFBIG) << "文件太大";
    QTest::newRow("others keep the system's words") << qt_error_string(EIO) << qt_error_string(EIO);
}

void FileReasonsTest::systemReasons() {
    QFETCH(QString, systemReason);
    QFETCH(QString, shown);
    // The test does not create this path, so the result has to come from the reason text.
    QCOMPARE(reasonForUser(QStringLiteral("/nowhere/model.lp"), systemReason), shown);
}

void FileReasonsTest::realFailures() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.lp"));
    const QString aFolder = folder.filePath(QStringLiteral("folder.lp"));
    // A folder with a model file's name, so that opening it fails for being a folder and not for
    // being absent.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("folder.lp")));

    QStringList lines;
    const std::optional<QString> notFound = readModelFile(missing, lines);
    QVERIFY(notFound);
    QCOMPARE(reasonForUser(missing, *notFound), QStringLiteral("找不到文件"));
    const std::optional<QString> readFolder = readModelFile(aFolder, lines);
    QVERIFY(readFolder);
    QCOMPARE(reasonForUser(aFolder, *readFolder), QStringLiteral("这是一个文件夹，不是文件"));
    const std::optional<QString> writeFolder = writeModelFile(aFolder, "x\r\n");
    QVERIFY(writeFolder);
    QCOMPARE(reasonForUser(aFolder, *writeFolder), QStringLiteral("这是一个文件夹，不是文件"));
    // The parent folder is missing too; writing does not create it, and the failure reads as not
    // found.
    const QString belowMissing = folder.filePath(QStringLiteral("no-such-folder/model.lp"));
    const std::optional<QString> writeMissing = writeModelFile(belowMissing, "x\r\n");
    QVERIFY(writeMissing);
    QCOMPARE(reasonForUser(belowMissing, *writeMissing), QStringLiteral("找不到文件"));
}

QTEST_MAIN(FileReasonsTest)
#include "file_reasons_test.moc"
