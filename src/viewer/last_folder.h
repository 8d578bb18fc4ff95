// The folder the user last chose a file in, kept between runs: Open, Save As and the export
// dialogs all start there.
#pragma once

#include <QString>

namespace orv {

// The folder last used, while it still exists; empty when none is kept.
QString lastUsedFolder();

// Keeps the folder of `filePath` as the last used.
void rememberFolderOf(const QString& filePath);

}  // namespace orv
