#include "ui/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orv {

namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

const QString kOrganization = QStringLiteral("Orvessa");
const QString kApplication = QStringLiteral("orvessa");

}  // namespace

QString examplesFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& place : {QStringLiteral("examples"), QStringLiteral("../share/orvessa/examples")})
        if (program.exists(place)) return QDir::cleanPath(program.filePath(place));
    return program.path();
}

QString startFolder() {
    const QString last = QSettings(kOrganization, kApplication).value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    return examplesFolder();
}

void rememberFolderOf(const QString& filePath) {
    QSettings(kOrganization, kApplication).setValue(kLastFolderKey, QFileInfo(filePath).absolutePath());
}

}  // namespace orv
