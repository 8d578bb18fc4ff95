#include "ui/progress_wait.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QShortcut>
#include <QWidget>
#include <QTimer>

namespace orv {
namespace {

// The wait going now, for cancelWaitedRun.
struct Waiting {
    QEventLoop* loop = nullptr;
    QProgressDialog* dialog = nullptr;
} current;

}  // namespace

WindowWhileRunning::WindowWhileRunning(QWidget* window, QProgressDialog& dialog) {
    dialog.setWindowModality(Qt::NonModal);
    if (!window) return;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == &dialog || child->isWindow() || !child->isEnabled()) continue;
        child->setEnabled(false);
        waiting_.append(child);
    }
    // The dialog stands in front and may have the focus: Ctrl+Q there closes the window too.
    auto* quit = new QShortcut(QKeySequence::Quit, &dialog);
    QObject::connect(quit, &QShortcut::activated, &dialog, [target = QPointer<QWidget>(window)] {
        if (target) target->close();
    });
}

WindowWhileRunning::~WindowWhileRunning() {
    for (const QPointer<QWidget>& child : waiting_)
        if (child) child->setEnabled(true);
}

void cancelWaitedRun() {
    if (current.dialog) current.dialog->cancel();
    if (current.loop) current.loop->quit();
}

void waitShowingProgress(QEventLoop& loop, QProgressDialog& dialog, QTimer& refresh, int delayMs,
                         const std::function<bool()>& finished, const std::function<bool()>& cancelled,
                         const std::function<void()>& beforeShow) {
    current = {&loop, &dialog};
    const auto forget = qScopeGuard([] { current = {}; });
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
