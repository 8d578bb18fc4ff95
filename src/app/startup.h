// Start-up: prepares the workbench state and opens the main window.
#pragma once

#include <memory>

class QCoreApplication;

#include "workbench/workbench_state.h"
#include "ui/frm_text.h"

namespace orv {

// Makes the program's folder the current directory (carrying on if that fails: the file
// dialogs are given the folder explicitly), starts both display spacings at 50 and shows the
// main window, not modally. The caller runs the event loop and keeps `state` alive as long as
// the window.
std::unique_ptr<FrmText> startWorkbench(WorkbenchState& state);

// Makes Simplified Chinese the default locale and loads the toolkit's own Chinese texts (file
// dialogs, standard buttons, the dialogs' warnings) into `app`, so that no English appears in an
// all-Chinese program. Returns false when the translation is not installed; the program then
// runs with the toolkit's English.
bool installChineseTranslations(QCoreApplication& app);

}  // namespace orv
