// The web edition's entry: one run of a model at a time, solved by the chosen method, with its
// summary, its pages drawn on a JavaScript surface, the words of each page, the sensitivity
// tables and the graphical method's picture. The browser page reaches it through embind from a
// worker (web/site/worker.js); every text comes from the same core code as the desktop's.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include "assignment/assignment_model.h"
#include "assignment/assignment_narration.h"
#include "assignment/hungarian.h"
#include "common/message_sink.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "exact/readable.h"
#include "goal/goal_method.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "integer/implicit_enumeration.h"
#include "integer/integer_model.h"
#include "goal/goal_model.h"
#include "explain/sensitivity_words.h"
#include "js_surface.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"
#include "simplex/summary.h"
#include "transport/transport_method.h"
#include "transport/transport_model.h"
#include "transport/transport_text.h"
#include "web_pages.h"

namespace orv::web {
namespace {

using emscripten::val;
using nlohmann::ordered_json;

std::optional<Method> methodNamed(const std::string& name) {
    if (name == "hundredths") return Method::Hundredths;
    if (name == "bigm") return Method::BigM;
    if (name == "twophase") return Method::TwoPhase;
    return std::nullopt;
}

transport::TransportOptions transportOptionsOf(const ordered_json& options) {
    transport::TransportOptions chosen;
    const std::string start = options.value("start", "vogel");
    if (start == "northwest") chosen.start = transport::StartMethod::NorthWest;
    if (start == "leastcost") chosen.start = transport::StartMethod::LeastCost;
    if (options.value("check", "potentials") == "loops") chosen.check = transport::CheckMethod::Loops;
    return chosen;
}

ordered_json messagesJson(const RecordingMessageSink& sink) {
    ordered_json list = ordered_json::array();
    for (const RecordedMessage& m : sink.messages) {
        list.push_back({{"title", m.title}, {"text", m.text}, {"error", m.icon == MessageIcon::Error}});
    }
    return list;
}

// The lines of a sensitivity table as the desktop's 说明 panel shows them: each cell's text, and
// where the line comes from in a sentence.
ordered_json sensitivityJson(const std::vector<SensitivityItem>& items, const std::function<std::string(int)>& label,
                             std::string (*sentence)(const SensitivityItem&)) {
    ordered_json list = ordered_json::array();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SensitivityItem& item = items[i];
        list.push_back({{"cells",
                         {label(static_cast<int>(i) + 1), exact::withDecimal(item.rate), exact::withDecimal(item.current),
                          exact::rangeText(item)}},
                        {"source", sentence(item)}});
    }
    return list;
}

// The page reports progress no more often than this, so that messages do not slow the run.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// A progress callback for the core that passes the count on to the page now and then; it never
// stops the run itself, as the page cancels by ending the worker.
std::function<bool(int)> progressTo(val& progress) {
    auto last = std::chrono::steady_clock::now();
    return [&progress, last](int count) mutable {
        const auto now = std::chrono::steady_clock::now();
        if (!progress.isUndefined() && !progress.isNull() && now - last >= kProgressInterval) {
            last = now;
            progress(count);
        }
        return true;
    };
}

// An integer model by the method of the options' "integer" ("branchbound", "gomory",
// "enumeration"), each relaxation by the options' "relaxation" ("bigm", else two-phase), branch and
// bound best-bound first when "bestBound" is set. Implicit enumeration applies to a 0-1 model
// only; another model asked for it goes to branch and bound, as in the desktop's 解算 menu.
integer::IntegerRun solveIntegerModel(const integer::IntegerModel& model, const ordered_json& options, val& progress) {
    const std::string chosen = options.value("integer", "branchbound");
    if (chosen == "enumeration" && model.binaryOnly()) return integer::implicitEnumerationRun(model, progressTo(progress));
    const Method lp = options.value("relaxation", "") == "bigm" ? Method::BigM : Method::TwoPhase;
    if (chosen == "gomory") {
        integer::GomoryOptions gomory;
        gomory.lpMethod = lp;
        gomory.progress = progressTo(progress);
        return integer::gomoryCuts(model, gomory);
    }
    integer::BranchBoundOptions branch;
    branch.lpMethod = lp;
    branch.bestBound = options.value("bestBound", false);
    branch.progress = progressTo(progress);
    return integer::branchAndBound(model, branch);
}

}  // namespace

class WebRun {
public:
    // Solves the model text. `optionsJson` holds the method ("hundredths", "bigm", "twophase"),
    // "bland" for an exact one, and "start" ("northwest", "leastcost", "vogel") and "check"
    // ("potentials", "loops") for a transportation table, "integer" ("branchbound", "gomory",
    // "enumeration") and "bestBound" for an integer model; an assignment model is solved by the
    // Hungarian method, a goal-programming model by its own simplex method ("bland" applies). `progress` is called with the number of pivots made while an exact run
    // goes on. Returns as JSON: the messages (the boxes the desktop program would show), whether
    // the model was rejected, the summary, the pages' titles and words, the sensitivity tables and
    // whether a graph can be drawn.
    std::string solve(const std::string& text, const std::string& optionsJson, val progress) {
        run_ = WebPages();
        RecordingMessageSink sink;
        ordered_json out;
        const ordered_json options = ordered_json::parse(optionsJson, nullptr, false);
        const std::optional<Method> method = methodNamed(options.is_object() ? options.value("method", "") : "");
        if (!method) {
            out["error"] = "unknown method in " + optionsJson;
            return out.dump();
        }
        // Only blanks count as empty, as in the desktop program: a text of line breaks goes to the
        // checker.
        if (trimBlanks(text).empty()) {
            sink.showMessage("错误", "没有数据！", MessageIcon::Error);
            out["messages"] = messagesJson(sink);
            out["rejected"] = true;
            return out.dump();
        }
        out["kind"] = modelKind(text);
        out["binary"] = isBinaryModel(text);
        if (out["kind"] == "integer") {
            const integer::IntegerCheck checked = integer::checkIntegerModel(text, sink);
            out["rejected"] = !checked.model.has_value();
            if (checked.model) {
                integer::IntegerRun solved = solveIntegerModel(*checked.model, options, progress);
                out["summary"] = solved.summary;
                out["outcome"] = exact::outcomeName(solved.outcome);
                run_ = WebPages::ofInteger(std::move(solved));
            }
        } else if (out["kind"] == "goal") {
            const goal::GoalParse parsed = goal::parseGoalModel(text);
            out["rejected"] = parsed.fault.has_value();
            if (parsed.fault) {
                sink.showMessage(goal::kGoalFaultTitle, parsed.fault->message, MessageIcon::Error);
            } else {
                goal::GoalOptions goalOptions;
                goalOptions.bland = options.value("bland", false);
                goal::GoalRun solved = goal::solveGoal(*parsed.model, goalOptions);
                out["summary"] = solved.summary;
                run_ = WebPages::ofGoal(std::move(solved));
            }
        } else if (out["kind"] == "transport") {
            const transport::TransportParse parsed = transport::parseTransport(text);
            out["rejected"] = !parsed.model;
            if (!parsed.model) {
                sink.showMessage(transport::kFaultTitle, parsed.fault->message, MessageIcon::Error);
            } else {
                transport::TransportRun solved = transport::solveTransport(*parsed.model, transportOptionsOf(options));
                out["summary"] = transport::transportSummary(solved);
                run_ = WebPages::ofTransport(std::move(solved));
            }
        } else if (out["kind"] == "assignment") {
            assignment::AssignmentFault fault;
            const std::optional<assignment::AssignmentModel> model = assignment::parseAssignment(text, fault);
            out["rejected"] = !model;
            if (!model) {
                sink.showMessage(assignment::kFaultTitle, fault.message, MessageIcon::Error);
            } else {
                assignment::AssignmentRun solved = assignment::solveAssignment(*model);
                out["summary"] = assignment::assignmentSummary(solved);
                run_ = WebPages::ofAssignment(std::move(solved));
            }
        } else if (*method == Method::Hundredths) {
            Class_LP_DanChunXingBiao pipeline(sink);
            pipeline.setString_in(text);
            pipeline.Solve();
            const std::optional<std::string> summary = solveSummary(pipeline);
            out["rejected"] = !summary.has_value();
            if (summary) {
                out["summary"] = *summary;
                run_ = WebPages::ofHundredths(pipeline, text);
            }
        } else {
            exact::ExactOptions exactOptions;
            exactOptions.method = *method;
            exactOptions.bland = options.value("bland", false);
            exactOptions.progress = progressTo(progress);
            exact::ExactResult result = exact::solveExact(text, sink, exactOptions);
            out["rejected"] = result.rejected;
            if (!result.rejected) {
                out["summary"] = exact::readableSummary(result.record);
                out["outcome"] = exact::outcomeName(result.record.outcome);
                run_ = WebPages::ofExact(result.record, text);
            }
        }
        out["messages"] = messagesJson(sink);
        ordered_json titles = ordered_json::array();
        for (std::size_t page = 0; page < run_.pages().size(); ++page) titles.push_back(run_.title(static_cast<int>(page)));
        out["pages"] = titles;
        out["words"] = run_.words();
        if (const RunRecord* record = run_.record()) {
            out["rows"] = sensitivityJson(record->rowSensitivity, explain::sensitivityRowLabel, exact::rowSourceSentence);
            out["variables"] = sensitivityJson(
                record->variableSensitivity, [record](int k) { return explain::sensitivityVariableLabel(*record, k); },
                exact::variableSourceSentence);
        }
        out["graph"] = run_.hasGraph();
        return out.dump();
    }

    // Draws page `page` (0 = the first, as listed in the solve's "pages") on `surface`.
    void drawPage(int page, val surface) const {
        JsSurface js(std::move(surface));
        run_.draw(page, js);
    }

    // On the tree page `page`: the page of the node whose box holds (x, y), or -1; `surface`
    // measures texts as the page's drawing did.
    int nodePageAt(int page, double x, double y, val surface) const {
        JsSurface js(std::move(surface));
        return run_.nodePageAt(page, {x, y}, js);
    }

    // The graphical method's picture with the point of tableau `highlighted`; returns its caption.
    std::string drawGraph(int highlighted, val surface) const {
        JsSurface js(std::move(surface));
        return run_.drawGraph(highlighted, js);
    }

private:
    WebPages run_;
};

}  // namespace orv::web

EMSCRIPTEN_BINDINGS(orvessa_web) {
    emscripten::function("modelKind", &orv::web::modelKind);
    emscripten::function("isBinaryModel", &orv::web::isBinaryModel);
    emscripten::class_<orv::web::WebRun>("WebRun")
        .constructor<>()
        .function("solve", &orv::web::WebRun::solve)
        .function("drawPage", &orv::web::WebRun::drawPage)
        .function("drawGraph", &orv::web::WebRun::drawGraph)
        .function("nodePageAt", &orv::web::WebRun::nodePageAt);
}
