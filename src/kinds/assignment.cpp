// The assignment kind: a matrix under a lone min or max, by the Hungarian method.
#include <memory>

#include "assignment/assignment_model.h"
#include "assignment/hungarian.h"
#include "kinds/kind_entries.h"

namespace orv::kinds {

Checked checkAssignment(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    assignment::AssignmentFault fault;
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
    if (checked.rejected()) return AssignmentRunPtr();
    return std::make_shared<const assignment::AssignmentRun>(
        assignment::solveAssignment(std::any_cast<const assignment::AssignmentModel&>(checked.model)));
}

}  // namespace orv::kinds
