// The transportation kind: a table of costs with its supplies and demands, by the table method
// from the chosen initial plan with the chosen check numbers.
#include <memory>

#include "exercises/kind_variants.h"
#include "kinds/kind_entries.h"
#include "transport/transport_method.h"
#include "transport/transport_model.h"

namespace orv::kinds {

Checked checkTransport(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    std::string storage;
    transport::TransportParse parse = transport::parseTransport(asReadByEveryKind(text, storage));
    if (parse.model) {
        checked.model = std::move(*parse.model);
    } else {
        sink.showMessage(transport::kFaultTitle, parse.fault->message, MessageIcon::Error);
        checked.fault = FaultPlace{parse.fault->line, parse.fault->column};
    }
    return checked;
}

Run solveTransport(const std::string&, const Checked& checked, const SolveRequest& request) {
    if (checked.rejected()) return TransportRunPtr();
    transport::TransportOptions options;
    const std::string& start = request.choices.word("start");
    if (start == "northwest") options.start = transport::StartMethod::NorthWest;
    if (start == "leastcost") options.start = transport::StartMethod::LeastCost;
    if (request.choices.word("check") == "loops") options.check = transport::CheckMethod::Loops;
    return std::make_shared<const transport::TransportRun>(
        transport::solveTransport(std::any_cast<const transport::TransportModel&>(checked.model), options));
}

// A transportation table's variants: costs, supplies and demands drawn anew, a balanced table
// kept balanced (and an unbalanced one short on the same side).
const VariantMaker kTransportVariants{
    .numbers = [](const std::string& text) { return exercises::tableNumbers(text, true); },
    .unlike =
        [](const Run& model, const Run& variant) {
            return exercises::unlikeTransport(*model.get<transport::TransportRun>(), *variant.get<transport::TransportRun>());
        },
    .beyond =
        [](const Run& run, const exercises::NiceBounds& bounds) {
            return exercises::beyondTransport(*run.get<transport::TransportRun>(), bounds);
        },
    .answer = [](const Run& run, const std::string&) { return exercises::transportAnswer(*run.get<transport::TransportRun>()); },
    .blanks = [](const Run& run) { return exercises::transportFrames(*run.get<transport::TransportRun>()); }};

}  // namespace orv::kinds
