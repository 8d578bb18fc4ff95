// The project-planning kind: an activity table or the arcs of a network, by the critical path
// method and, for three time estimates, PERT.
#include <memory>

#include "exercises/kind_variants.h"
#include "kinds/kind_entries.h"
#include "project/project_method.h"
#include "project/project_model.h"

namespace orv::kinds {

Checked checkProject(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    std::string storage;
    project::ProjectParse parse = project::parseProject(asReadByEveryKind(text, storage));
    if (parse.model) {
        checked.model = std::move(*parse.model);
    } else {
        sink.showMessage(project::kFaultTitle, parse.fault->message, MessageIcon::Error);
        checked.fault = FaultPlace{parse.fault->line, parse.fault->column};
    }
    return checked;
}

Run solveProject(const std::string&, const Checked& checked, const SolveRequest&) {
    if (checked.rejected()) return ProjectRunPtr();
    return std::make_shared<const project::ProjectRun>(
        project::solveProject(std::any_cast<const project::ProjectModel&>(checked.model)));
}

// A project's variants: every duration (PERT's estimates, in their order) drawn anew, the
// network and the date kept.
const VariantMaker kProjectVariants{
    .numbers = exercises::projectNumbers,
    .unlike =
        [](const Run& model, const Run& variant) {
            return exercises::unlikeProject(*model.get<project::ProjectRun>(), *variant.get<project::ProjectRun>());
        },
    .beyond =
        [](const Run& run, const exercises::NiceBounds& bounds) {
            return exercises::beyondProject(*run.get<project::ProjectRun>(), bounds);
        },
    .answer = [](const Run& run, const std::string&) { return exercises::projectAnswer(*run.get<project::ProjectRun>()); },
    .blanks = [](const Run& run) { return exercises::projectFrames(*run.get<project::ProjectRun>()); }};

}  // namespace orv::kinds
