// The web edition's entry: one run of a model at a time, of whatever kind, solved through the
// table of model kinds by the chosen method, with its summary, its pages drawn on a JavaScript
// surface, the words of each page, the sensitivity tables and the graphical method's picture. The
// browser page reaches it through embind from a worker (web/site/worker.js); every text comes
// from the same core code as the desktop's, and the page builds its method controls from the
// same table.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include "common/message_sink.h"
#include "common/text.h"
#include "exact/readable.h"
#include "explain/sensitivity_words.h"
#include "js_surface.h"
#include "kinds/model_kinds.h"
#include "simplex/run_record.h"
#include "web_kinds.h"
#include "web_pages.h"

namespace orv::web {
namespace {

using emscripten::val;
using nlohmann::ordered_json;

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

}  // namespace

class WebRun {
public:
    // Solves the model text by the choices in `optionsJson`: the words of the choices of the text's
    // kind by their keys ({"method": "bigm", "bland": "on"}), as the table of model kinds names
    // them; a choice not given, or naming an item the text is not offered, is its default.
    // `progress` is called with what a long run has made so far (pivots, nodes, cuts, points).
    // Returns as JSON: the messages (the boxes the desktop program would show), the text's kind
    // and file type, whether the model was rejected, the summary, the pages' titles and words,
    // the sensitivity tables and whether a graph can be drawn.
    std::string solve(const std::string& text, const std::string& optionsJson, val progress) {
        run_ = WebPages();
        RecordingMessageSink sink;
        ordered_json out;
        const ordered_json options = ordered_json::parse(optionsJson, nullptr, false);
        if (!options.is_object()) {
            out["error"] = "no choices in " + optionsJson;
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
        const kinds::Kind& kind = kinds::kindOf(text);
        out["kind"] = std::string(kind.word);
        out["fileType"] = kinds::fileTypeForText(text, kinds::defaultFileType());
        kinds::SolveChoices chosen;
        for (const auto& [key, word] : options.items()) {
            if (word.is_string()) chosen.set(key, word.get<std::string>());
        }
        kinds::SolveRequest request;
        request.choices = kinds::choicesFor(kind, text, chosen);
        request.progress = progressTo(progress);
        request.sink = &sink;
        const kinds::Checked checked = kind.check(text, sink);
        if (!checked.rejected()) {
            kinds::Run run = kind.solve(text, checked, request);
            if (!kinds::refused(run)) {
                out["summary"] = kinds::summaryOf(run);
                run_ = WebPages(std::move(run), text);
            }
        }
        out["rejected"] = !run_.run();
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
    emscripten::function("kindsJson", &orv::web::kindsJson);
    emscripten::function("textKindJson", &orv::web::textKindJson);
    emscripten::class_<orv::web::WebRun>("WebRun")
        .constructor<>()
        .function("solve", &orv::web::WebRun::solve)
        .function("drawPage", &orv::web::WebRun::drawPage)
        .function("drawGraph", &orv::web::WebRun::drawGraph)
        .function("nodePageAt", &orv::web::WebRun::nodePageAt);
}
