#include "ui/integer_solve.h"

#include <chrono>

#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "integer/implicit_enumeration.h"
#include "ui/integer_method_choice.h"

namespace orv {
namespace {

// A run still going after this long ends with the outcome limit, so that the window never
// stays unanswering; a textbook model needs a fraction of a second.
constexpr std::chrono::seconds kLongestRun{30};

}  // namespace

IntegerSolve solveIntegerModel(const std::string& text, MessageSink& sink, const IntegerMethodChoice& choice) {
    IntegerSolve result;
    const integer::IntegerCheck checked = integer::checkIntegerModel(text, sink);
    if (!checked.model) {
        result.failure = checked.failure;
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    const Method lp = choice.bigM() ? Method::BigM : Method::TwoPhase;
    // Implicit enumeration is listed for 0-1 models only; another model chosen with it kept from
    // before goes to branch and bound, the first of the integer methods.
    const integer::IntegerModel& model = *checked.model;
    if (choice.method() == QStringLiteral("enumeration") && model.binaryOnly()) {
        result.run = std::make_shared<const integer::IntegerRun>(integer::implicitEnumerationRun(model));
    } else if (choice.method() == QStringLiteral("gomory")) {
        integer::GomoryOptions options;
        options.lpMethod = lp;
        options.deadline = deadline;
        result.run = std::make_shared<const integer::IntegerRun>(integer::gomoryCuts(*checked.model, options));
    } else {
        integer::BranchBoundOptions options;
        options.lpMethod = lp;
        options.bestBound = choice.bestBound();
        options.deadline = deadline;
        result.run = std::make_shared<const integer::IntegerRun>(integer::branchAndBound(*checked.model, options));
    }
    return result;
}

}  // namespace orv
