// The integer kind: a model with an int or bin section, by branch and bound, Gomory's cuts or,
// for a 0-1 model, implicit enumeration; each relaxation by two-phase or Big-M.
#include <algorithm>
#include <memory>
#include <optional>

#include "exercises/kind_variants.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "integer/implicit_enumeration.h"
#include "integer/integer_model.h"
#include "integer/integer_run.h"
#include "kinds/kind_entries.h"

namespace orv::kinds {
namespace {

// A limit among the choices: a whole number above 0 ("5000"); none where the word is empty.
std::optional<int> countOf(const std::string& word) {
    if (word.empty() || word.size() > 9 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int value = std::stoi(word);
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

Checked checkInteger(const std::string& text, MessageSink& sink) {
    Checked checked;
    if ((checked.fault = tooLargeText(text, sink))) return checked;
    // The lines above a section are asked of the goal kind here, so that the table stays the one
    // place that tells the kinds apart.
    integer::IntegerCheck check = integer::checkIntegerModel(
        text, sink, [](const std::string& relaxation) { return kindNamed(KindId::Goal).claims(relaxation); });
    if (check.model) {
        checked.model = std::move(*check.model);
    } else if (check.failure) {
        checked.fault = FaultPlace{check.failure->line, check.failure->column};
    }
    return checked;
}

Run solveInteger(const std::string&, const Checked& checked, const SolveRequest& request) {
    // orvessa-cli's --method bigm or twophase names how the relaxations are solved, by branch and
    // bound; the menus give the relaxation as a choice of its own.
    const std::string& method = request.choices.word("method");
    const integer::IntegerMethod chosen = method == "gomory"        ? integer::IntegerMethod::Gomory
                                          : method == "enumeration" ? integer::IntegerMethod::Enumeration
                                                                    : integer::IntegerMethod::BranchBound;
    if (checked.rejected()) {
        auto run = std::make_shared<integer::IntegerRun>();
        run->method = chosen;
        return IntegerRunPtr(std::move(run));
    }
    const auto& model = std::any_cast<const integer::IntegerModel&>(checked.model);
    const Method lp = method == "bigm" || request.choices.word("relaxation") == "bigm" ? Method::BigM : Method::TwoPhase;
    const bool bland = request.choices.on("bland");
    if (chosen == integer::IntegerMethod::Enumeration) {
        return std::make_shared<const integer::IntegerRun>(integer::implicitEnumerationRun(model, request.progress, request.deadline));
    }
    if (chosen == integer::IntegerMethod::Gomory) {
        integer::GomoryOptions options;
        options.lpMethod = lp;
        options.bland = bland;
        options.deadline = request.deadline;
        options.progress = request.progress;
        if (const auto limit = countOf(request.choices.word("cutLimit"))) options.cutLimit = *limit;
        return std::make_shared<const integer::IntegerRun>(integer::gomoryCuts(model, options));
    }
    integer::BranchBoundOptions options;
    options.lpMethod = lp;
    options.bland = bland;
    options.bestBound = request.choices.on("bestBound");
    options.nodeStart = request.choices.word("nodeStart") == "fresh" ? integer::NodeStart::Fresh : integer::NodeStart::Parent;
    if (const auto limit = countOf(request.choices.word("nodeLimit"))) options.nodeLimit = *limit;
    options.deadline = request.deadline;
    options.progress = request.progress;
    return std::make_shared<const integer::IntegerRun>(integer::branchAndBound(model, options));
}

// An integer model's variants: the relaxation's numbers drawn anew, the sections kept.
const VariantMaker kIntegerVariants{
    .numbers = [](const std::string& text) { return exercises::linearLanguageNumbers(text, false); },
    .unlike =
        [](const Run& model, const Run& variant) {
            return exercises::unlikeInteger(*model.get<integer::IntegerRun>(), *variant.get<integer::IntegerRun>());
        },
    .beyond =
        [](const Run& run, const exercises::NiceBounds& bounds) {
            return exercises::beyondInteger(*run.get<integer::IntegerRun>(), bounds);
        },
    .answer = [](const Run& run, const std::string&) { return exercises::integerAnswer(*run.get<integer::IntegerRun>()); },
    .blanks = [](const Run& run) { return exercises::integerFrames(*run.get<integer::IntegerRun>()); }};

}  // namespace orv::kinds
