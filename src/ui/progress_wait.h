// Waiting for a run on a worker thread from the main window: the first half second with the
// window repainting and the user's input held back, then with a progress dialog in front.
#pragma once

#include <functional>

class QEventLoop;
class QProgressDialog;
class QTimer;

namespace orv {

// `loop` is quit when the run ends (by the caller's future watcher). Waits `delayMs` without user
// input; then, unless the run has ended or `cancelled()`, calls `beforeShow`, shows the dialog and
// keeps `refresh` going until the loop is quit again.
void waitShowingProgress(QEventLoop& loop, QProgressDialog& dialog, QTimer& refresh, int delayMs,
                         const std::function<bool()>& finished, const std::function<bool()>& cancelled,
                         const std::function<void()>& beforeShow);

}  // namespace orv
