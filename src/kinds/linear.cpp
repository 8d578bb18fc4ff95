// The linear kind: the checker's messages and, by the choice of method, the two-decimal simplex
// method of the solve pipeline or an exact method in fractions.
#include <memory>

#include "common/numbers.h"
#include "exact/exact_simplex.h"
#include "exercises/kind_variants.h"
#include "kinds/kind_entries.h"
#include "kinds/linear_run.h"
#include "model/lp_check.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"
#include "simplex/summary.h"

namespace orv::kinds {

HundredthsRun hundredthsRunOf(const Class_LP_DanChunXingBiao& pipeline) {
    auto results = std::make_shared<HundredthsResults>();
    results->checked = pipeline.String_YuanShi();
    results->standardForm = pipeline.String_BiaoZhun();
    results->userVariables = pipeline.Num_x_Old();
    results->columns = pipeline.Num_x_new();
    results->rows = pipeline.Num_FangCheng();
    results->signLines = pipeline.Num_x_ZiYou();
    results->loopTimes = pipeline.LoopTimes();
    results->iterations = toInt16(leadingNumber(results->loopTimes));
    results->tableaux = pipeline.String_Tables();
    results->pivots = pipeline.kL();
    results->values = pipeline.String_OldX();
    results->z = pipeline.Z_Value();
    results->error = pipeline.String_Error();
    results->slackStart = pipeline.StartsFromSlackBasis();
    if (const std::optional<std::string> summary = solveSummary(pipeline)) results->summary = *summary;
    HundredthsRun run;
    run.results = std::move(results);
    run.record = std::make_shared<const RunRecord>(recordOfPipeline(pipeline));
    return run;
}

Checked checkLinear(const std::string& text, MessageSink& sink) {
    Class_LP_Check checker(sink);
    checker.setString_in(text);
    checker.check();
    Checked checked;
    if (!checker.String_out().empty()) {
        checked.model = checker.String_out();
    } else if (const std::optional<CheckFailure>& failure = checker.failure()) {
        checked.fault = FaultPlace{failure->line, failure->column};
    }
    return checked;
}

Run solveLinear(const std::string& text, const Checked& checked, const SolveRequest& request) {
    // The check has shown its messages; each method checks the text again, silently. An exact
    // method may still refuse an accepted model, as too large to hold: that is its own message.
    SilentMessageSink silent;
    MessageSink& shown = request.sink && !checked.rejected() ? *request.sink : silent;
    const std::string& method = request.choices.word("method");
    if (method == "bigm" || method == "twophase" || method == "dual") {
        exact::ExactOptions options;
        options.method = method == "bigm" ? Method::BigM : method == "dual" ? Method::Dual : Method::TwoPhase;
        options.bland = request.choices.on("bland");
        options.progress = request.progress;
        options.deadline = request.deadline;
        if (request.keptTextBytes) options.keptTextBytes = *request.keptTextBytes;
        return std::make_shared<const RunRecord>(exact::solveExact(text, shown, options).record);
    }
    Class_LP_DanChunXingBiao pipeline(silent);
    pipeline.setString_in(text);
    pipeline.Solve();
    return hundredthsRunOf(pipeline);
}

// A linear model's variants: its coefficients and right sides drawn anew, its run by the
// chosen method like the template's.
const VariantMaker kLinearVariants{
    .numbers = [](const std::string& text) { return exercises::linearLanguageNumbers(text, false); },
    .unlike = [](const Run& model, const Run& variant) { return exercises::unlikeLinear(*model.record(), *variant.record()); },
    .beyond = [](const Run& run, const exercises::NiceBounds& bounds) { return exercises::beyondLinear(*run.record(), bounds); },
    .answer =
        [](const Run& run, const std::string& text) {
            return exercises::linearAnswer(*run.record(), exercises::variableNames(text, run.record()->userVariables));
        },
    .blanks = [](const Run& run) { return exercises::linearFrames(*run.record()); }};

}  // namespace orv::kinds
