/*
 * Runs one integer solve from text to result without freezing the window. The model is checked
 * first, and a rejected one returns at once with its failure. Otherwise the chosen method runs on
 * a worker thread while a local event loop waits and a dialog shows a count. The two threads share
 * just two atomics: the worker stores its count and reads the cancel flag, the window does the
 * reverse. The run is handed back only if that flag was never set.
 */
#include "ui/integer_solve.h"

#include <atomic>
#include <chrono>

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "integer/implicit_enumeration.h"
#include "ui/exact_solve.h"
#include "ui/integer_method_choice.h"
#include "ui/progress_wait.h"

namespace orv {
namespace {

// A run still going after this long ends with the outcome limit; a textbook model needs a
// fraction of a second.
constexpr std::chrono::seconds kLongestRun{60};

}  // namespace

IntegerSolve solveIntegerModel(QWidget* parent, const std::string& text, MessageSink& sink, const IntegerMethodChoice& choice) {
    IntegerSolve result;
    const integer::IntegerCheck checked = integer::checkIntegerModel(text, sink);
    if (!checked.model) {
        result.failure = checked.failure;
        return result;
    }
    // Shared pointers let the worker, the timer and the dialog's handlers each hold the flag and
    // the counter by copy.
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const auto done = std::make_shared<std::atomic<int>>(0);
    const auto progress = [cancelled, done](int made) {
        done->store(made);
        // Returning false is how the solver is told to stop, so a cancel takes effect at the
        // solver's next progress call.
        return !cancelled->load();
    };
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    // The menu's choices are read here, on the window's thread, so the worker never touches the
    // QActions.
    const Method lp = choice.bigM() ? Method::BigM : Method::TwoPhase;
    const bool gomory = choice.method() == QStringLiteral("gomory");
    const bool bestBound = choice.bestBound();
    const integer::IntegerModel model = *checked.model;
    // Implicit enumeration is listed for 0-1 models only; another model chosen with it kept from
    // before goes to branch and bound, the first of the integer methods.
    const bool enumeration = choice.method() == QStringLiteral("enumeration") && model.binaryOnly();
    // Everything is captured by value, the model included, so the worker refers to no local
    // variable of this function.
    QFuture<integer::IntegerRun> future = QtConcurrent::run([=] {
        if (enumeration) return integer::implicitEnumerationRun(model, progress);
        if (gomory) {
            integer::GomoryOptions options;
            options.lpMethod = lp;
            options.deadline = deadline;
            options.progress = progress;
            return integer::gomoryCuts(model, options);
        }
        integer::BranchBoundOptions options;
        options.lpMethod = lp;
        options.bestBound = bestBound;
        options.deadline = deadline;
        options.progress = progress;
        return integer::branchAndBound(model, options);
    });

    QEventLoop loop;
    QFutureWatcher<integer::IntegerRun> watcher;
    // Connected before setFuture, so that a run which ends very quickly cannot finish unnoticed
    // and leave the loop waiting.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    const QString counted = enumeration ? QStringLiteral("正在计算……已检验 %1 个点")
                            : gomory    ? QStringLiteral("正在计算……已加割平面 %1 个")
                                        : QStringLiteral("正在计算……已解结点 %1 个");
    QProgressDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Orvessa"));
    dialog.setLabelText(counted.arg(0));
    dialog.setCancelButtonText(QStringLiteral("取消"));
    // An empty range shows a busy bar, since the total number of nodes, cuts or points is not
    // known beforehand.
    dialog.setRange(0, 0);
    const WindowWhileRunning held(parent, dialog);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.hide();
    QObject::connect(&dialog, &QProgressDialog::canceled, [cancelled] { cancelled->store(true); });
    QTimer refresh;
    refresh.setInterval(ExactSolveRun::kProgressRefreshMs);
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&dialog, counted, done] { dialog.setLabelText(counted.arg(done->load())); });
    waitShowingProgress(
        loop, dialog, refresh, ExactSolveRun::kProgressDelayMs, [&future] { return future.isFinished(); },
        [cancelled] { return cancelled->load(); }, [&dialog, counted, done] { dialog.setLabelText(counted.arg(done->load())); });
    // The wait can end while the worker is still going. It is then told to stop and waited for, so
    // no run outlives this call.
    if (!future.isFinished()) {
        cancelled->store(true);
        future.waitForFinished();
    }
    // A cancel wins even if the worker finished in the meantime: its result is dropped and `run`
    // stays null.
    if (cancelled->load()) {
        result.cancelled = true;
        return result;
    }
    result.run = std::make_shared<const integer::IntegerRun>(future.result());
    return result;
}

}  // namespace orv
