// The goal kind: a model of priority factors on deviation variables, by the goal-programming
// simplex method in fractions.
#include <memory>

#include "goal/goal_method.h"
#include "goal/goal_model.h"
#include "kinds/kind_entries.h"

namespace orv::kinds {

Checked checkGoal(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    std::string storage;
    goal::GoalParse parse = goal::parseGoalModel(asReadByEveryKind(text, storage));
    if (parse.fault) {
        sink.showMessage(goal::kGoalFaultTitle, parse.fault->message, MessageIcon::Error);
        checked.fault = FaultPlace{parse.fault->line, parse.fault->column};
    } else {
        checked.model = std::move(*parse.model);
    }
    return checked;
}

Run solveGoal(const std::string&, const Checked& checked, const SolveRequest& request) {
    if (checked.rejected()) return GoalRunPtr();
    goal::GoalOptions options;
    options.bland = request.choices.on("bland");
    return std::make_shared<const goal::GoalRun>(goal::solveGoal(std::any_cast<const goal::GoalModel&>(checked.model), options));
}

}  // namespace orv::kinds
