// The assignment kind: a matrix under a lone min or max, by the Hungarian method.
#include <memory>

#include "assignment/assignment_model.h"
#include "assignment/hungarian.h"
#include "exercises/kind_variants.h"
#include "kinds/kind_entries.h"

namespace orv::kinds {

// Leaves in the result either the parsed model or the place of the fault, whose message has by
// then gone to the sink.
Checked checkAssignment(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    assignment::AssignmentFault fault;
    // Declared out here because the text handed to the parser may be a reference to it.
    std::string storage;
    std::optional<assignment::AssignmentModel> model = assignment::parseAssignment(asReadByEveryKind(text, storage), fault);
    if (model) {
        checked.model = std::move(*model);
    } else {
        sink.showMessage(assignment::kFaultTitle, fault.message, MessageIcon::Error);
        checked.fault = FaultPlace{fault.line, fault.column};
    }
    return checked;
}

Run solveAssignment(const std::string&, const Checked& checked, const SolveRequest&) {
    // Must come before the cast below: a rejected text left no model to cast to, and any_cast
    // would throw. The caller gets a null run instead.
    if (checked.rejected()) return AssignmentRunPtr();
    // Casting to a const reference reads the model where it lies in checked, without copying it.
    return std::make_shared<const assignment::AssignmentRun>(
        assignment::solveAssignment(std::any_cast<const assignment::AssignmentModel&>(checked.model)));
}

// An assignment matrix's variants: every entry drawn anew, M kept.
const VariantMaker kAssignmentVariants{
    .numbers = [](const std::string& text) { return exercises::tableNumbers(text, false); },
    .unlike =
        [](const Run& model, const Run& variant) {
            // Both runs must come from accepted texts, since solveAssignment gives a null run for
            // a rejected one and the pointers are dereferenced directly.
            return exercises::unlikeAssignment(*model.get<assignment::AssignmentRun>(), *variant.get<assignment::AssignmentRun>());
        },
    .beyond =
        [](const Run& run, const exercises::NiceBounds& bounds) {
            return exercises::beyondAssignment(*run.get<assignment::AssignmentRun>(), bounds);
        },
    .answer = [](const Run& run, const std::string&) { return exercises::assignmentAnswer(*run.get<assignment::AssignmentRun>()); },
    .blanks = [](const Run& run) { return exercises::assignmentFrames(*run.get<assignment::AssignmentRun>()); }};

}  // namespace orv::kinds
