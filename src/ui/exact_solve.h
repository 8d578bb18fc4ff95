// Running an exact method from the main window: the run goes on a worker thread while the window
// keeps repainting; past half a second a progress dialog shows the pivot count with a 取消 button.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "exact/exact_simplex.h"

class QWidget;

namespace orv {

// What does the run. The real one checks the model again (silently: its messages were shown
// before the run started) and solves it; tests put in a run of their own.
using ExactSolver = std::function<exact::ExactResult(const std::string& modelText, const exact::ExactOptions& options)>;
ExactSolver silentExactSolver();

class ExactSolveRun {
public:
    static constexpr int kProgressDelayMs = 500;
    static constexpr int kProgressRefreshMs = 100;

    // Runs the solver on a worker thread and returns its result; nothing when the user cancelled
    // (or the program was asked to quit meanwhile). The options' own progress callback is
    // replaced by the dialog's.
    static std::optional<exact::ExactResult> run(QWidget* parent, const std::string& modelText,
                                                 exact::ExactOptions options, const ExactSolver& solver);

    // Cancels the run going now, if any: its run() returns nothing at once.
    static void cancelRunning();
};

}  // namespace orv
