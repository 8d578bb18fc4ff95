/*
 * Picks the folder a file dialog starts in: the one used last or, if none is remembered, the
 * examples folder, looked up relative to the program and falling back to the program's own folder.
 */
#include "ui/folders.h"

#include "viewer/last_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {

QString examplesFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& place : {QStringLiteral("examples"), QStringLiteral("../share/orvessa/examples")})
        if (program.exists(place)) return QDir::cleanPath(program.filePath(place));
    return program.path();
}

QString startFolder() {
    const QString last = lastUsedFolder();
    return last.isEmpty() ? examplesFolder() : last;
}

}  // namespace orv
