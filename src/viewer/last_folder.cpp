/*
 * Stores one folder path in the application's settings and checks on reading that it still names a
 * directory.
 */
#include "viewer/last_folder.h"

#include <QFileInfo>
#include <QSettings>

namespace orv {
namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");
const QString kOrganization = QStringLiteral("Orvessa");
const QString kApplication = QStringLiteral("orvessa");

}  // namespace

QString lastUsedFolder() {
    const QString last = QSettings(kOrganization, kApplication).value(kLastFolderKey).toString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QString();
}

void rememberFolderOf(const QString& filePath) {
    // Made absolute before it is stored, so the kept path does not depend on a later working
    // directory.
    QSettings(kOrganization, kApplication).setValue(kLastFolderKey, QFileInfo(filePath).absolutePath());
}

}  // namespace orv
