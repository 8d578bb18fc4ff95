// Solve for an integer model: the model checked (its boxes shown through the sink), then the
// method of the 解算 menu's integer choice, on a worker thread while the window keeps repainting;
// past half a second a progress dialog counts the nodes or cuts, with a 取消 button.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/message_sink.h"
#include "integer/integer_run.h"
#include "model/lp_check.h"

class QWidget;

namespace orv {

class IntegerMethodChoice;

struct IntegerSolve {
    std::shared_ptr<const integer::IntegerRun> run;  // null when the model was rejected or the run cancelled
    std::optional<CheckFailure> failure;
    bool cancelled = false;
};

IntegerSolve solveIntegerModel(QWidget* parent, const std::string& text, MessageSink& sink, const IntegerMethodChoice& choice);

}  // namespace orv
