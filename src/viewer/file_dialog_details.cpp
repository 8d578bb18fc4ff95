/*
 * Puts a proxy over the file model of Qt's own file dialog, which rewrites the size, type and date
 * cells in Chinese as the view asks for them. The columns are then fitted to the new texts, once
 * soon after the call and again whenever the model reports a folder as loaded.
 */
#include "viewer/file_dialog_details.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTimer>
#include <QTreeView>

namespace orv {
namespace {

// The columns of the dialog's detail view.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
constexpr int kDialogWidth = 820;
constexpr int kDialogHeight = 480;
constexpr int kColumnPadding = 24;

// 1023 gives "1023 字节", 1536 gives "1.5 KB" and 1048576 gives "1.0 MB". MB is the largest unit, so
// files of several gigabytes are shown in it too.
QString sizeText(qint64 bytes) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    if (bytes < 1024) return QStringLiteral("%1 字节").arg(bytes);
    if (bytes < 1024 * 1024) return chinese.toString(static_cast<double>(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    return chinese.toString(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB");
}

class ChineseDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only displayed text is replaced; icons, alignment and other roles pass through
        // unchanged, as does everything when the source is not a file system model.
        if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        switch (index.column()) {
            case kSizeColumn:
                return info.isDir() ? QString() : sizeText(info.size());
            case kTypeColumn: {
                if (info.isDir()) return QStringLiteral("文件夹");
                // The five characters cut below are " File" with its blank, so "lp File" becomes
                // "lp 文件".
                const QString type = QIdentityProxyModel::data(index, role).toString();
                // "lp File" for an ending the desktop does not know.
                if (type.endsWith(QLatin1String(" File"))) return type.chopped(5) + QStringLiteral(" 文件");
                return type;
            }
            case kDateColumn:
                return QLocale(QLocale::Chinese, QLocale::China).toString(info.lastModified(), QStringLiteral("yyyy-MM-dd HH:mm"));
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

void useChineseDetails(QFileDialog& dialog) {
    // This comes first because the proxy and the tree view looked up below belong to the widget
    // dialog, not to a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new ChineseDetails(&dialog));
    dialog.resize(dialog.size().expandedTo(QSize(kDialogWidth, kDialogHeight)));
    // Once the folder is listed, the size, type and date columns as wide as their texts.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // Without that view the Chinese texts still apply; only the column fitting is left out.
    if (!view) return;
    const auto fit = [view] {
        for (const int column : {kSizeColumn, kTypeColumn, kDateColumn}) {
            view->resizeColumnToContents(column);
            const int heading = view->header()->fontMetrics().horizontalAdvance(
                                    view->model()->headerData(column, Qt::Horizontal).toString()) +
                                kColumnPadding;
            // A heading 40 pixels wide needs a column of at least 64, even where the cells are
            // narrower.
            if (view->columnWidth(column) < heading) view->setColumnWidth(column, heading);
        }
    };
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, view, [fit] { QTimer::singleShot(0, fit); });
    // With the view as context, this first fit is dropped if the view is gone before the event
    // loop runs it.
    QTimer::singleShot(0, view, fit);
}

}  // namespace orv
