// Start-up: prepares the workbench state and opens the main window.
#pragma once

#include <memory>

#include "workbench/workbench_state.h"
#include "ui/frm_text.h"

namespace orv {

// Makes the program's folder the current directory (carrying on if that fails: the file
// dialogs are given the folder explicitly), starts both display spacings at 50 and shows the
// main window, not modally. The caller runs the event loop and keeps `state` alive as long as
// the window.
std::unique_ptr<FrmText> startWorkbench(WorkbenchState& state);

}  // namespace orv
