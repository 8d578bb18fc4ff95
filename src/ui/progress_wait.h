// Waiting for a run on a worker thread from the main window: the first half second with the
// window repainting and the user's input held back, then with a progress dialog in front.
#pragma once

#include <functional>

#include <QList>
#include <QPointer>

class QEventLoop;
class QProgressDialog;
class QTimer;
class QWidget;

namespace orv {

// `loop` is quit when the run ends (by the caller's future watcher). Waits `delayMs` without user
// input; then, unless the run has ended or `cancelled()`, calls `beforeShow`, shows the dialog and
// keeps `refresh` going until the loop is quit again.
void waitShowingProgress(QEventLoop& loop, QProgressDialog& dialog, QTimer& refresh, int delayMs,
                         const std::function<bool()>& finished, const std::function<bool()>& cancelled,
                         const std::function<void()>& beforeShow);

// While a run is waited for: the progress dialog is not modal, so that the window's close box and
// Ctrl+Q still reach the window (which cancels the run, cancelWaitedRun, and then closes), and
// the window's own controls wait, disabled, until the run has ended.
class WindowWhileRunning {
public:
    WindowWhileRunning(QWidget* window, QProgressDialog& dialog);
    ~WindowWhileRunning();
    WindowWhileRunning(const WindowWhileRunning&) = delete;
    WindowWhileRunning& operator=(const WindowWhileRunning&) = delete;

private:
    QList<QPointer<QWidget>> waiting_;
};

// Cancels the run that waitShowingProgress is waiting for, as its dialog's 取消 would, and ends the
// wait at once; nothing when no run is going.
void cancelWaitedRun();

}  // namespace orv
