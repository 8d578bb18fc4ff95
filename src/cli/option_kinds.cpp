/*
 * Decides which kind of model a text holds and whether the options given mean anything to that
 * kind. Each row of kOptions carries a bit mask of kinds; kindsNote turns the mask into words for
 * the help, and refusedOption tests the model's bit against it, then applies two finer rules for
 * --bland and --method. The masks and the word lists both rest on the values of ModelKind, so they
 * depend on that enum's order.
 */
#include "cli/option_kinds.h"

#include <algorithm>
#include <array>

#include "assignment/assignment_model.h"
#include "goal/goal_model.h"
#include "integer/integer_model.h"
#include "transport/transport_model.h"

namespace orv::cli {
namespace {

// The kind's value is its bit: Linear gives 1, Integer 2, Assignment 4, Transport 8 and Goal 16,
// so that kEvery is 31.
constexpr unsigned bit(ModelKind kind) { return 1u << static_cast<unsigned>(kind); }

constexpr unsigned kLinear = bit(ModelKind::Linear);
constexpr unsigned kInteger = bit(ModelKind::Integer);
constexpr unsigned kAssignment = bit(ModelKind::Assignment);
constexpr unsigned kTransport = bit(ModelKind::Transport);
constexpr unsigned kGoal = bit(ModelKind::Goal);
constexpr unsigned kEvery = kLinear | kInteger | kAssignment | kTransport | kGoal;

struct OptionKinds {
    std::string_view name;
    unsigned kinds;
};

constexpr std::array kOptions{
    OptionKinds{"--format", kEvery},
    OptionKinds{"--json", kEvery},
    OptionKinds{"--verbatim", kEvery},
    OptionKinds{"--explain", kEvery},
    OptionKinds{"--method", kLinear | kInteger},
    OptionKinds{"--bland", kLinear | kInteger | kGoal},
    OptionKinds{"--time-limit", kLinear | kInteger},
    OptionKinds{"--check-pivots", kLinear},
    OptionKinds{"--graph", kLinear | kGoal},
    OptionKinds{"--dual", kLinear},
    OptionKinds{"--what-if", kLinear},
    OptionKinds{"--best-bound", kInteger},
    OptionKinds{"--relaxation", kInteger},
    OptionKinds{"--start", kTransport},
    OptionKinds{"--check", kTransport},
};

// Both lists follow the order of ModelKind: entry k stands for bit k. A new kind needs an entry in
// each and its bit in kEvery.
constexpr std::array<std::string_view, 5> kKindWords{"linear", "integer", "assignment", "transportation", "goal"};
constexpr std::array<std::string_view, 5> kKindPhrases{"a linear model", "an integer model", "an assignment model",
                                                      "a transportation table", "a goal model"};

unsigned kindsOf(std::string_view option) {
    for (const auto& o : kOptions) {
        if (o.name == option) return o.kinds;
    }
    // An option without a row in kOptions counts as fitting every kind, so a new option with
    // limits is refused only once it has a row.
    return kEvery;
}

std::string kindList(unsigned kinds) {
    if (kinds == kEvery) return "every kind";
    std::string out;
    for (std::size_t k = 0; k < kKindWords.size(); ++k) {
        if (!(kinds & (1u << k))) continue;
        if (!out.empty()) out += ", ";
        out += kKindWords[k];
    }
    return out;
}

// "linear, integer and goal": the kinds as a message names them.
std::string kindWords(unsigned kinds) {
    std::string list = kindList(kinds);
    const auto last = list.rfind(", ");
    if (last != std::string::npos) list.replace(last, 2, " and ");
    return list;
}

bool methodFits(ModelKind kind, const std::string& method) {
    constexpr std::array<std::string_view, 4> linear{"hundredths", "bigm", "twophase", "dual"};
    // An integer model's bigm or twophase names how its relaxations are solved.
    constexpr std::array<std::string_view, 5> integer{"branchbound", "gomory", "enumeration", "bigm", "twophase"};
    // Only linear and integer models get here, because the mask of --method in kOptions turns the
    // other kinds away first.
    if (kind == ModelKind::Integer) return std::find(integer.begin(), integer.end(), method) != integer.end();
    return std::find(linear.begin(), linear.end(), method) != linear.end();
}

}  // namespace

// The tests run in this order and the first that accepts wins; a text that none of them claims is
// taken as linear.
ModelKind modelKindOf(const std::string& text) {
    if (integer::isIntegerText(text)) return ModelKind::Integer;
    if (goal::isGoalText(text)) return ModelKind::Goal;
    if (transport::isTransportText(text)) return ModelKind::Transport;
    if (assignment::isAssignmentText(text)) return ModelKind::Assignment;
    return ModelKind::Linear;
}

std::string kindsNote(std::string_view option) {
    const unsigned kinds = kindsOf(option);
    return "[kinds: " + (kinds == kEvery ? std::string("all") : kindList(kinds)) + "]";
}

std::optional<std::string> refusedOption(ModelKind kind, const std::vector<std::string>& given,
                                         const std::string& method) {
    const std::string_view phrase = kKindPhrases[static_cast<std::size_t>(kind)];
    for (const auto& option : given) {
        const unsigned kinds = kindsOf(option);
        // Options are judged in the order given and the first misfit ends the search: --dual on a
        // goal model returns "--dual is for linear models, not for a goal model".
        if (!(kinds & bit(kind))) {
            return option + " is for " + kindWords(kinds) + " models, not for " + std::string(phrase);
        }
        // The two-decimal method has one rule of its own; Bland's is for the exact methods.
        if (option == "--bland" && kind == ModelKind::Linear && method == "hundredths") {
            return "--bland is for the exact methods: add --method bigm, twophase or dual";
        }
        if (option == "--method" && !methodFits(kind, method)) {
            if (kind == ModelKind::Linear) {
                return "--method " + method + " needs an integer model (an int or bin section after the constraints)";
            }
            // Only an integer model reaches this message, for example with --method dual.
            return "--method " + method + " does not apply to " + std::string(phrase) +
                   ": use branchbound, gomory or enumeration (bigm or twophase for its relaxations)";
        }
    }
    return std::nullopt;
}

}  // namespace orv::cli
