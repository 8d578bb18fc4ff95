#include "ui/progress_wait.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace orv {

void waitShowingProgress(QEventLoop& loop, QProgressDialog& dialog, QTimer& refresh, int delayMs,
                         const std::function<bool()>& finished, const std::function<bool()>& cancelled,
                         const std::function<void()>& beforeShow) {
    // The first half second: the window repaints, and what the user types or clicks meanwhile
    // waits until the run has ended or the dialog stands in front of the window.
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(delayMs);
    if (!finished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    delay.stop();
    if (!finished() && !cancelled()) {
        beforeShow();
        dialog.show();
        refresh.start();
        loop.exec();
        refresh.stop();
    }
}

}  // namespace orv
