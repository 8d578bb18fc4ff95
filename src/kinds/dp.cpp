// The dynamic-programming kind: a route, an allocation, a knapsack or a production plan, by the
// backward method with a table a stage.
#include <memory>

#include "dp/dp_method.h"
#include "dp/dp_model.h"
#include "exercises/kind_variants.h"
#include "kinds/kind_entries.h"

namespace orv::kinds {

Checked checkDp(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    std::string storage;
    dp::DpParse parse = dp::parseDp(asReadByEveryKind(text, storage));
    if (parse.fault) {
        sink.showMessage(dp::kFaultTitle, parse.fault->message, MessageIcon::Error);
        checked.fault = FaultPlace{parse.fault->line, parse.fault->column};
    } else {
        checked.model = std::move(*parse.model);
    }
    return checked;
}

Run solveDp(const std::string&, const Checked& checked, const SolveRequest&) {
    if (checked.rejected()) return DpRunPtr();
    return std::make_shared<const dp::DpRun>(dp::solveDp(std::any_cast<const dp::DpModel&>(checked.model)));
}

// A problem's variants: its lengths, returns, values or costs drawn anew; its states and
// decisions (the stages' tables) kept.
const VariantMaker kDpVariants{
    .numbers = exercises::dpNumbers,
    .unlike = [](const Run& model, const Run& variant) { return exercises::unlikeDp(*model.get<dp::DpRun>(), *variant.get<dp::DpRun>()); },
    .beyond = [](const Run& run, const exercises::NiceBounds& bounds) { return exercises::beyondDp(*run.get<dp::DpRun>(), bounds); },
    .answer = [](const Run& run, const std::string&) { return exercises::dpAnswer(*run.get<dp::DpRun>()); },
    .blanks = [](const Run& run) { return exercises::dpFrames(*run.get<dp::DpRun>()); }};

}  // namespace orv::kinds
