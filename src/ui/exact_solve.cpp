/*
 * Runs a solver on a worker thread while the calling thread stays in an event loop and can show a
 * progress dialog. The two sides share only a pivot counter, written by the worker, and a cancel
 * flag, which the worker reads each time it reports progress. The caller gets a result only if
 * neither the flag nor the result itself says that the run was cancelled.
 */
#include "ui/exact_solve.h"

#include <atomic>
#include <memory>

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "common/message_sink.h"
#include "ui/progress_wait.h"

namespace orv {

namespace {

QString progressText(int pivots) { return QStringLiteral("正在计算……已换基 %1 次").arg(pivots); }

}  // namespace

void ExactSolveRun::cancelRunning() { cancelWaitedRun(); }

ExactSolver silentExactSolver() {
    return [](const std::string& modelText, const exact::ExactOptions& options) {
        SilentMessageSink sink;
        return exact::solveExact(modelText, sink, options);
    };
}

std::optional<exact::ExactResult> ExactSolveRun::run(QWidget* parent, const std::string& modelText,
                                                     exact::ExactOptions options, const ExactSolver& solver) {
    // Shared with the worker, which may outlive this call by one pivot when the program quits.
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const auto pivots = std::make_shared<std::atomic<int>>(0);
    // Returning false is the request to stop, so a cancel takes effect at the solver's next
    // progress call. The pointers are captured by value, which keeps both atomics alive as long as
    // the worker holds the options.
    options.progress = [cancelled, pivots](int made) {
        pivots->store(made);
        return !cancelled->load();
    };
    QFuture<exact::ExactResult> future =
        QtConcurrent::run([solver, modelText, options] { return solver(modelText, options); });

    QEventLoop loop;
    QFutureWatcher<exact::ExactResult> watcher;
    // Connected before setFuture, so that the finish of a very short run is not missed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);

    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Orvessa"));
    dialog.setLabelText(progressText(0));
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
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&dialog, pivots] { dialog.setLabelText(progressText(pivots->load())); });

    waitShowingProgress(
        loop, dialog, refresh, kProgressDelayMs, [&future] { return future.isFinished(); },
        [cancelled] { return cancelled->load(); }, [&dialog, pivots] { dialog.setLabelText(progressText(pivots->load())); });
    if (!future.isFinished()) {
        // The loop ended without the run: the program is quitting.
        cancelled->store(true);
        // The flag must be set before this wait; otherwise it would last until the whole solve is
        // done.
        future.waitForFinished();
    }
    // Tested before the result is fetched: a cancel that arrives just as the run finishes still
    // returns nothing.
    if (cancelled->load()) return std::nullopt;
    exact::ExactResult result = future.result();
    if (result.cancelled) return std::nullopt;
    return result;
}

}  // namespace orv
