// Where the file dialogs start and where the shipped examples are. An installed program's own
// folder is read-only, so the dialogs start in the folder last used instead, kept between runs.
#pragma once

#include <QString>

#include "viewer/last_folder.h"

namespace orv {

// The shipped example models: "examples" beside the program (the build tree), or
// "../share/orvessa/examples" from it (an installed program). The program's folder when neither
// exists.
QString examplesFolder();

// The folder Open and Save As start in: the folder of the file last opened or saved, in this run
// or an earlier one, while it still exists; the examples folder the first time.
QString startFolder();

// rememberFolderOf(filePath) keeps the folder of a file as the next start folder.

}  // namespace orv
