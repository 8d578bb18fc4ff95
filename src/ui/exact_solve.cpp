#include "ui/exact_solve.h"

#include <atomic>
#include <memory>

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/progress_wait.h"

namespace orv {

void ExactSolveRun::cancelRunning() { cancelWaitedRun(); }

std::optional<kinds::Run> ExactSolveRun::run(QWidget* parent, const QString& counted, const Solve& solve) {
    // Shared with the worker, which may outlive this call by one step when the program quits.
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const auto made = std::make_shared<std::atomic<int>>(0);
    const auto progress = [cancelled, made](int count) {
        made->store(count);
        return !cancelled->load();
    };
    QFuture<kinds::Run> future = QtConcurrent::run([solve, progress] { return solve(progress); });

    QEventLoop loop;
    QFutureWatcher<kinds::Run> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);

    const QString label = QStringLiteral("正在计算……") + counted;
    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Orvessa"));
    dialog.setLabelText(label.arg(0));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    dialog.setRange(0, 0);  // no end is known: a busy bar
    const WindowWhileRunning held(parent, dialog);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.hide();  // shown by the delay below, not by the dialog's own timer
    QObject::connect(&dialog, &QProgressDialog::canceled, [cancelled] { cancelled->store(true); });

    QTimer refresh;
    refresh.setInterval(kProgressRefreshMs);
    const auto show = [&dialog, label, made] { dialog.setLabelText(label.arg(made->load())); };
    QObject::connect(&refresh, &QTimer::timeout, &dialog, show);

    waitShowingProgress(
        loop, dialog, refresh, kProgressDelayMs, [&future] { return future.isFinished(); },
        [cancelled] { return cancelled->load(); }, show);
    if (!future.isFinished()) {
        // The loop ended without the run: the program is quitting.
        cancelled->store(true);
        future.waitForFinished();
    }
    if (cancelled->load()) return std::nullopt;
    return future.result();
}

}  // namespace orv
