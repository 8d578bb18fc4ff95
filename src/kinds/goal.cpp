// The goal kind: a model of priority factors on deviation variables, by the goal-programming
// simplex method in fractions.
#include <memory>

#include "exercises/kind_variants.h"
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

// A goal model's variants: the coefficients of x and the targets drawn anew, the priorities,
// their weights and the deviation variables kept.
const VariantMaker kGoalVariants{
    .numbers = [](const std::string& text) { return exercises::linearLanguageNumbers(text, true); },
    .unlike = [](const Run& model, const Run& variant) { return exercises::unlikeGoal(*model.get<goal::GoalRun>(), *variant.get<goal::GoalRun>()); },
    .beyond = [](const Run& run, const exercises::NiceBounds& bounds) { return exercises::beyondGoal(*run.get<goal::GoalRun>(), bounds); },
    .answer = [](const Run& run, const std::string&) { return exercises::goalAnswer(*run.get<goal::GoalRun>()); },
    .blanks = [](const Run& run) { return exercises::goalFrames(*run.get<goal::GoalRun>()); }};

}  // namespace orv::kinds
