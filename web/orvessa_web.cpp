// The web edition's entry: one run of a model at a time, solved by the chosen method, with its
// summary, its pages drawn on a JavaScript surface, the words of each page, the sensitivity
// tables and the graphical method's picture. The browser page reaches it through embind from a
// worker (web/site/worker.js); every text comes from the same core code as the desktop's.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "explain/narration.h"
#include "graph/graph.h"
#include "js_surface.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"
#include "simplex/summary.h"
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

ordered_json messagesJson(const RecordingMessageSink& sink) {
    ordered_json list = ordered_json::array();
    for (const RecordedMessage& m : sink.messages) {
        list.push_back({{"title", m.title}, {"text", m.text}, {"error", m.icon == MessageIcon::Error}});
    }
    return list;
}

ordered_json sensitivityJson(const std::vector<SensitivityItem>& items) {
    ordered_json list = ordered_json::array();
    for (const SensitivityItem& item : items) {
        list.push_back({{"rate", item.rate},
                        {"current", item.current},
                        {"low", item.low ? ordered_json(*item.low) : ordered_json(nullptr)},
                        {"high", item.high ? ordered_json(*item.high) : ordered_json(nullptr)},
                        {"source", item.source}});
    }
    return list;
}

// The page reports progress no more often than this, so that messages do not slow the run.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

}  // namespace

class WebRun {
public:
    // Solves the model text by the method ("hundredths", "bigm", "twophase"; an exact one by Bland's
    // rule when `bland`); `progress` is called
    // with the number of pivots made while an exact run goes on. Returns the outcome as JSON:
    // messages (the boxes the desktop program would show), whether the model was rejected, the
    // summary, the pages' titles, the words of each page, the sensitivity tables and whether a
    // graph can be drawn.
    std::string solve(const std::string& text, const std::string& methodName, bool bland, val progress) {
        state_ = WorkbenchState{};
        record_.reset();
        RecordingMessageSink sink;
        ordered_json out;
        const std::optional<Method> method = methodNamed(methodName);
        if (!method) {
            out["error"] = "unknown method " + methodName;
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
        if (*method == Method::Hundredths) {
            Class_LP_DanChunXingBiao pipeline(sink);
            pipeline.setString_in(text);
            pipeline.Solve();
            const std::optional<std::string> summary = solveSummary(pipeline);
            out["rejected"] = !summary.has_value();
            if (summary) {
                out["summary"] = *summary;
                keepHundredths(state_, pipeline, text);
                if (!state_.Solved_String_Tables.empty()) record_ = state_.Solved_HundredthsRun;
            }
        } else {
            exact::ExactOptions options;
            options.method = *method;
            options.bland = bland;
            auto last = std::chrono::steady_clock::now();
            options.progress = [&progress, &last](int pivots) {
                const auto now = std::chrono::steady_clock::now();
                if (!progress.isUndefined() && !progress.isNull() && now - last >= kProgressInterval) {
                    last = now;
                    progress(pivots);
                }
                return true;  // the page cancels by ending the worker
            };
            exact::ExactResult result = exact::solveExact(text, sink, options);
            out["rejected"] = result.rejected;
            if (!result.rejected) {
                out["summary"] = result.record.summary;
                out["outcome"] = exact::outcomeName(result.record.outcome);
                keepExact(state_, result.record, text);
                record_ = state_.Solved_ExactRun;
            }
        }
        out["messages"] = messagesJson(sink);
        const std::vector<std::string> titles = pageTitles(state_);
        out["pages"] = titles;
        ordered_json words = ordered_json::array();
        if (record_) {
            const std::vector<std::string> told = explain::narrate(*record_);
            for (std::size_t page = 0; page < titles.size(); ++page) {
                const int tableau = tableauOfPage(state_, static_cast<int>(page));
                words.push_back(tableau >= 0 && static_cast<std::size_t>(tableau) < told.size() ? told[tableau] : "");
            }
            out["rows"] = sensitivityJson(record_->rowSensitivity);
            out["variables"] = sensitivityJson(record_->variableSensitivity);
        }
        out["words"] = words;
        out["graph"] = hasWebGraph(state_);
        return out.dump();
    }

    // Draws page `page` (0 = the standard form, as listed in the solve's "pages") on `surface`.
    void drawPage(int page, val surface) const {
        JsSurface js(std::move(surface));
        drawWebPage(state_, page, js);
    }

    // The graphical method's picture with the point of tableau `highlighted`; returns its caption.
    std::string drawGraph(int highlighted, val surface) const {
        JsSurface js(std::move(surface));
        return drawWebGraph(state_, highlighted, js);
    }

private:
    WorkbenchState state_;
    std::shared_ptr<const RunRecord> record_;
};

}  // namespace orv::web

EMSCRIPTEN_BINDINGS(orvessa_web) {
    emscripten::class_<orv::web::WebRun>("WebRun")
        .constructor<>()
        .function("solve", &orv::web::WebRun::solve)
        .function("drawPage", &orv::web::WebRun::drawPage)
        .function("drawGraph", &orv::web::WebRun::drawGraph);
}
