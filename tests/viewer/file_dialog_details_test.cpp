// The file dialog's details in Chinese, whatever the system's locale: sizes, folders, dates.
#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "viewer/file_dialog_details.h"

// Works on real files in a temporary folder, and reads the cells through the dialog's proxy model,
// the layer whose texts the user sees.
class FileDialogDetailsTest : public QObject {
    Q_OBJECT
private slots:
    void sizesFoldersAndDatesInChinese() {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("production.lp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 72 bytes stay below 1024 and are shown as a plain count; the larger file has 3584 bytes,
        // and 3584 / 1024 = 3.5.
        file.write(QByteArray(72, 'x'));
        file.close();
        QFile large(folder.filePath(QStringLiteral("large.lp")));
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write(QByteArray(3 * 1024 + 512, 'x'));
        large.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("handouts")));

        QFileDialog dialog(nullptr, QString(), folder.path());
        orv::useChineseDetails(dialog);
        // A native dialog would not show the proxy model's texts, so Qt's own dialog is required.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QAbstractProxyModel* shown = dialog.proxyModel();
        QVERIFY(shown);
        dialog.show();
        // Returns the name, size, type and date cells of the entry with this name, or an empty
        // list while it is not listed. The parent index is looked up on each call because the
        // model changes as it loads.
        const auto row = [&](const QString& name) -> QStringList {
            const QModelIndex parent = shown->mapFromSource(
                static_cast<const QFileSystemModel*>(shown->sourceModel())->index(folder.path()));
            for (int r = 0; r < shown->rowCount(parent); ++r) {
                const QModelIndex first = shown->index(r, 0, parent);
                if (first.data().toString() != name) continue;
                QStringList cells;
                for (int c = 0; c < 4; ++c) cells << shown->index(r, c, parent).data().toString();
                return cells;
            }
            return {};
        };
        // QFileSystemModel reads folders in the background, so the rows are polled for instead of
        // being expected at once.
        QTRY_VERIFY(!row(QStringLiteral("production.lp")).isEmpty());
        QTRY_VERIFY(!row(QStringLiteral("handouts")).isEmpty());
        const QStringList small = row(QStringLiteral("production.lp"));
        QCOMPARE(small[1], QStringLiteral("72 字节"));
        // The time of writing differs from run to run, so only the form is checked, as in
        // 2000-01-31 09:05.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$")).match(small[3]).hasMatch(),
                 qPrintable(small[3]));
        QCOMPARE(row(QStringLiteral("large.lp"))[1], QStringLiteral("3.5 KB"));
        const QStringList sub = row(QStringLiteral("handouts"));
        QCOMPARE(sub[1], QString());
        QCOMPARE(sub[2], QStringLiteral("文件夹"));
    }
};

QTEST_MAIN(FileDialogDetailsTest)
#include "file_dialog_details_test.moc"
