/*
 * Solves the template once, then searches by trial: each set of drawn numbers is put into the text
 * and must pass the kind's check, its solver and two filters, one comparing the run with the
 * template's and one applying the requested bounds. What differs between kinds is reached through
 * the Kind object, so the search loop is the same for each. The template's run comes first because
 * it sets both the step limit and the comparison for later runs. A draw that fails adds one to a
 * tally of reasons, from which the closing message is made if too few variants are found.
 */
#include "kinds/variants.h"

#include <algorithm>
#include <map>
#include <set>

#include "assignment/hungarian.h"
#include "dp/dp_method.h"
#include "goal/goal_method.h"
#include "integer/implicit_enumeration.h"
#include "integer/integer_run.h"
#include "project/project_method.h"
#include "simplex/run_record.h"
#include "transport/transport_method.h"

namespace orv::kinds {
namespace {

// A variant's run is stopped once it makes this many more steps than the template's: it could
// not be alike, and a drawn model may branch far longer than the template.
constexpr int kStepsBeyondTemplate = 20;
constexpr int kStepsTimesTemplate = 4;

// The steps a run made: what its progress counts (pivots, nodes, cuts, points).
int stepsOf(const Run& run) {
    // A null run counts as 0 steps, as do the kinds that report no count; makeVariants then allows
    // their variants the flat kStepsBeyondTemplate.
    return visit(run, Overloaded{
                          [](std::monostate) { return 0; },
                          [](const HundredthsRun& r) { return r.record ? r.record->pivots : 0; },
                          [](const ExactRunPtr& r) { return r ? r->pivots : 0; },
                          [](const IntegerRunPtr& r) {
                              if (!r) return 0;
                              if (r->enumeration) return static_cast<int>(r->enumeration->points.size());
                              // The larger count is taken, not the sum: 7 nodes and 3 cuts make 7
                              // steps.
                              return static_cast<int>(std::max(r->nodes.size(), r->cuts.size()));
                          },
                          [](const GoalRunPtr& r) { return r ? r->pivots : 0; },
                          [](const AssignmentRunPtr& r) { return r ? static_cast<int>(r->steps.size()) : 0; },
                          [](const TransportRunPtr& r) { return r ? r->adjustments : 0; },
                          [](const ProjectRunPtr&) { return 0; },
                          [](const DpRunPtr&) { return 0; },
                          [](const NetworkRunPtr&) { return 0; },
                      });
}

}  // namespace

exercises::CompactAnswer answerOf(const Kind& kind, const Run& run, const std::string& text) {
    return kind.variants.answer(run, text);
}

exercises::BlankFrames blanksOf(const Kind& kind, const Run& run) { return kind.variants.blanks(run); }

// An early return leaves no variants and a failure text. A search that falls short also sets the
// failure but keeps the variants it found, so a failure does not mean an empty result.
Variants makeVariants(const std::string& text, const VariantRequest& request) {
    Variants made;
    made.kind = &kindOf(text);
    const Kind& kind = *made.kind;
    // Settled once from the template and reused for every variant, so that runs are compared under
    // the same choices.
    made.choices = choicesFor(kind, text, request.choices);
    SilentMessageSink silent;
    SolveRequest solve;
    solve.choices = made.choices;
    const Checked checked = kind.check(text, silent);
    if (checked.rejected()) {
        made.failure = "原题有错误，改正后才能出题";
        return made;
    }
    made.model = kind.solve(text, checked, solve);
    if (refused(made.model)) {
        made.failure = "原题太大，不能出题";
        return made;
    }
    const exercises::DataNumbers numbers = kind.variants.numbers(text);
    if (numbers.numbers.empty()) {
        made.failure = "原题中没有可以改变的数据";
        return made;
    }
    // A count of 600 becomes 500; a negative one becomes 0, which skips the loop and leaves the
    // failure empty.
    const int wanted = std::clamp(request.count, 0, kMostVariants);
    // A template of 10 steps allows 10 * 4 + 20 = 60, and one of 0 steps still allows 20.
    const long long stepLimit = static_cast<long long>(stepsOf(made.model)) * kStepsTimesTemplate + kStepsBeyondTemplate;
    // Set only after the template's solve, which therefore runs without this limit.
    solve.progress = [stepLimit](int steps) { return steps <= stepLimit; };

    std::set<std::vector<std::string>> seen;
    std::vector<std::string> own;
    for (const auto& number : numbers.numbers) own.push_back(number.text);
    // The template's own numbers count as seen, so a draw that reproduces them is turned down as a
    // repeat.
    seen.insert(own);
    std::map<std::string, int> reasons;
    exercises::NumberDraw draw(request.seed);
    // The budget is shared: 3 variants at 500 draws each give 1500 in all, and draws spared on one
    // are left for the others.
    const long long draws = static_cast<long long>(wanted) * std::max(1, request.drawsPerVariant);
    for (long long n = 0; n < draws && static_cast<int>(made.variants.size()) < wanted; ++n) {
        ++made.draws;
        const std::optional<std::vector<std::string>> drawn = exercises::drawNumbers(numbers, draw);
        if (!drawn) {
            ++reasons["数据无法在原有的数量级内保持原题的大小关系（产销平衡、三种时间估计的次序）"];
            continue;
        }
        // Recorded before the check and the solve, so a set that fails there is not solved again
        // when drawn a second time.
        if (!seen.insert(*drawn).second) {
            ++reasons["可以取的数据组合太少，变式与已有的重复"];
            continue;
        }
        Variant variant;
        variant.text = exercises::textWith(text, numbers, *drawn);
        variant.checked = kind.check(variant.text, silent);
        if (variant.checked.rejected()) {
            ++reasons["变式的数据不合模型的写法"];
            continue;
        }
        variant.run = kind.solve(variant.text, variant.checked, solve);
        // The first reason found stands and skips the later tests, so the two filters only meet
        // runs that were not refused.
        std::optional<std::string> reason = refused(variant.run) ? std::optional<std::string>("变式太大") : std::nullopt;
        if (!reason) reason = kind.variants.unlike(made.model, variant.run);
        if (!reason) reason = kind.variants.beyond(variant.run, request.bounds);
        if (reason) {
            ++reasons[*reason];
            continue;
        }
        // Numbered by acceptance, so rejected draws leave no gaps.
        variant.number = static_cast<int>(made.variants.size()) + 1;
        variant.answer = kind.variants.answer(variant.run, variant.text);
        made.variants.push_back(std::move(variant));
    }
    if (static_cast<int>(made.variants.size()) < wanted) {
        // On a tie the reason that sorts first in the map is reported.
        const auto most = std::max_element(reasons.begin(), reasons.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        made.failure = "只找到" + std::to_string(made.variants.size()) + "道变式（要" + std::to_string(wanted) + "道）：试过" +
                       std::to_string(made.draws) + "组数据，最常见的原因是" +
                       (most == reasons.end() ? std::string("没有合适的数据") : most->first) + "（" +
                       std::to_string(most == reasons.end() ? 0 : most->second) + "次）";
    }
    return made;
}

}  // namespace orv::kinds
