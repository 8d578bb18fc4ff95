// Solve for an integer model: the model checked (its boxes shown through the sink), then the
// method of the 解算 menu's integer choice.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/message_sink.h"
#include "integer/integer_run.h"
#include "model/lp_check.h"

namespace orv {

class IntegerMethodChoice;

struct IntegerSolve {
    std::shared_ptr<const integer::IntegerRun> run;  // null when the model was rejected
    std::optional<CheckFailure> failure;
};

IntegerSolve solveIntegerModel(const std::string& text, MessageSink& sink, const IntegerMethodChoice& choice);

}  // namespace orv
