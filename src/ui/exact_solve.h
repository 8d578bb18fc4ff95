// Running a long solve from the main window (the exact methods, the integer ones): the run goes on
// a worker thread while the window keeps repainting; past half a second a progress dialog counts
// what the run has made (pivots, nodes, cuts, points) with a 取消 button.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "exact/exact_simplex.h"
#include "kinds/run.h"

class QWidget;

namespace orv {

// An exact method's run on a model text, which a test puts in place of the real one.
using ExactSolver = std::function<exact::ExactResult(const std::string& modelText, const exact::ExactOptions& options)>;

class ExactSolveRun {
public:
    static constexpr int kProgressDelayMs = 500;
    static constexpr int kProgressRefreshMs = 100;

    // What the run does, given the progress callback to report to (false from it: stop).
    using Solve = std::function<kinds::Run(const std::function<bool(int made)>& progress)>;

    // Runs `solve` on a worker thread and returns its run; nothing when the user cancelled (or the
    // program was asked to quit meanwhile). `counted` says what the dialog counts: "已换基 %1 次".
    static std::optional<kinds::Run> run(QWidget* parent, const QString& counted, const Solve& solve);

    // Cancels the run going now, if any: its run() returns nothing at once.
    static void cancelRunning();
};

}  // namespace orv
