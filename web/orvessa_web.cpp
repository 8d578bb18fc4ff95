// The web edition's entry: one run of a model at a time, of whatever kind, solved through the
// table of model kinds by the chosen method, with its summary, its pages drawn on a JavaScript
// surface, the words of each page, the sensitivity tables, the graphical method's picture, the
// re-optimisation after a change and the handouts. The browser page reaches it through embind
// from a worker (web/site/worker.js); every text comes from the same core code as the desktop's,
// and the page builds its method controls from the same table.
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exercises_output.h"
#include "common/message_sink.h"
#include "common/text.h"
#include "dual/dual_model.h"
#include "dual/what_if.h"
#include "exact/readable.h"
#include "explain/sensitivity_words.h"
#include "guide/example_titles.h"
#include "guide/model_guide.h"
#include "js_surface.h"
#include "kinds/model_kinds.h"
#include "kinds/variants.h"
#include "pages/display_spacing.h"
#include "simplex/run_record.h"
#include "web_kinds.h"
#include "web_pages.h"
#include "web_practice.h"

namespace orv::web {
namespace {

using emscripten::val;
using nlohmann::ordered_json;

ordered_json messagesJson(const std::vector<RecordedMessage>& messages) {
    ordered_json list = ordered_json::array();
    for (const RecordedMessage& m : messages) {
        list.push_back({{"title", m.title}, {"text", m.text}, {"error", m.icon == MessageIcon::Error}});
    }
    return list;
}

ordered_json faultJson(const std::optional<kinds::FaultPlace>& fault) {
    if (!fault || fault->line <= 0) return nullptr;
    return {{"line", fault->line}, {"column", fault->column}};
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

// What the page shows of a run's pages: their titles, which are tableaux (whose row names stay
// in view while the page is scrolled sideways), their words and the sensitivity tables.
void putPages(const WebPages& pages, ordered_json& out) {
    ordered_json titles = ordered_json::array();
    ordered_json tableaux = ordered_json::array();
    for (std::size_t page = 0; page < pages.pages().size(); ++page) {
        titles.push_back(pages.title(static_cast<int>(page)));
        tableaux.push_back(isTableauPage(pages.pages()[page].kind));
    }
    out["pages"] = titles;
    out["tableauPages"] = tableaux;
    out["words"] = pages.words();
    if (const RunRecord* record = pages.record()) {
        out["rows"] = sensitivityJson(record->rowSensitivity, explain::sensitivityRowLabel, exact::rowSourceSentence);
        out["variables"] = sensitivityJson(
            record->variableSensitivity, [record](int k) { return explain::sensitivityVariableLabel(*record, k); },
            exact::variableSourceSentence);
    }
    out["graph"] = pages.hasGraph();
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
    // Returns as JSON: the messages (the boxes the desktop program would show), the fault's line
    // and column, the text's kind and file type, whether the model was rejected, the summary, the
    // pages' titles and words, the sensitivity tables, whether a graph can be drawn and whether
    // 参数变化 applies.
    std::string solve(const std::string& text, const std::string& optionsJson, val progress) {
        base_ = WebPages();
        changed_.reset();
        practice_.reset();
        solved_ = kinds::Solved();
        messages_.clear();
        text_ = text;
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
            out["messages"] = messagesJson(sink.messages);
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
        choices_ = request.choices;
        solved_.kind = &kind;
        solved_.checked = kind.check(text, sink);
        if (!solved_.checked.rejected()) {
            solved_.run = kind.solve(text, solved_.checked, request);
            if (!kinds::refused(solved_.run)) {
                out["summary"] = kinds::summaryOf(solved_.run);
                base_ = WebPages(solved_.run, text);
                base_.setSpacings(equationSpacing_, tableauSpacing_);
            }
        }
        messages_ = sink.messages;
        out["rejected"] = !base_.run();
        out["messages"] = messagesJson(sink.messages);
        out["fault"] = faultJson(solved_.checked.fault);
        putPages(base_, out);
        // Re-optimising starts from the final tableau of an exact optimum.
        const RunRecord* record = base_.run().get<RunRecord>();
        out["whatIf"] = record && record->change.empty() &&
                        (record->outcome == Outcome::Optimal || record->outcome == Outcome::Multiple);
        out["practice"] = base_.run() && WebPractice::offered(base_.run(), text);
        return out.dump();
    }

    // The spacings of 设定, for the pages drawn from now on.
    void setSpacings(int equations, int tableaux) {
        equationSpacing_ = equations;
        tableauSpacing_ = tableaux;
        base_.setSpacings(equations, tableaux);
        if (changed_) changed_->setSpacings(equations, tableaux);
        if (practice_) practice_->setSpacings(equations, tableaux);
    }

    // 练习模式 on the run (not on a changed one), an enumeration table from row `firstRow` (from
    // 0): the practice's state as JSON (web_practice.h), or {} when the run has none.
    std::string practiceStart(int firstRow) {
        practice_.reset();
        if (changed_ || !base_.run() || !WebPractice::offered(base_.run(), text_)) return "{}";
        practice_.emplace(base_.run(), text_, equationSpacing_, tableauSpacing_, static_cast<std::size_t>(std::max(0, firstRow)));
        return practice_->state();
    }
    void practiceStop() { practice_.reset(); }
    // A click at (x, y) of page `page`, measured by `surface` as the page was drawn, with what is
    // typed beside the page for it (a flow's sign and δ) as JSON.
    std::string practiceClick(int page, double x, double y, bool handRows, const std::string& typedJson, val surface) {
        if (!practice_) return "{}";
        JsSurface js(std::move(surface));
        return practice_->click(page, {x, y}, js, handRows, typedJson);
    }
    std::string practiceAnswer(const std::string& answerJson) { return practice_ ? practice_->answer(answerJson) : "{}"; }
    std::string practiceHint() { return practice_ ? practice_->hint() : "{}"; }
    std::string practiceUndo() { return practice_ ? practice_->undo() : "{}"; }
    std::string practicePage(int page) {
        if (!practice_) return "{}";
        practice_->setPage(page);
        return practice_->state();
    }

    // Re-optimises the last run after the change `changeText` ("b2=10", "row: x1 + x2 <= 5"), from
    // its final tableau, by the run's own method and rule. Returns as JSON the reason it cannot be
    // made ("problem"), or the changed run's title and pages, which the page then shows in place of
    // the run's until showBase.
    std::string whatIf(const std::string& changeText) {
        ordered_json out;
        const RunRecord* record = base_.run().get<RunRecord>();
        if (!record) {
            out["problem"] = "没有可以再优化的结果";
            return out.dump();
        }
        exact::ExactOptions options;
        options.method = record->method;
        options.bland = record->bland;
        dual::WhatIfResult result = dual::whatIf(text_, changeText, options);
        practice_.reset();
        if (!result.problem.empty()) {
            out["problem"] = result.problem;
            return out.dump();
        }
        out["title"] = "参数变化后的再优化：" + result.record.change;
        out["summary"] = nullptr;
        // The changed model is no model text of the editor: no graph, practice or dual page for it.
        changed_.emplace(kinds::Run(std::make_shared<const RunRecord>(std::move(result.record))), std::string());
        changed_->setSpacings(equationSpacing_, tableauSpacing_);
        putPages(*changed_, out);
        // Its first page is the updated final tableau, as the desktop's viewer opens it.
        out["firstPage"] = 1;
        return out.dump();
    }

    // Back from a changed run to the run itself.
    void showBase() { changed_.reset(); }

    // The run as orvessa-cli writes it in `format` ("latex", "markdown"), titled by `fileName`
    // (empty: as from standard input): {"status", "text", "error"}.
    std::string handout(const std::string& format, const std::string& fileName) const {
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::writeSolved(text_, solved_, choices_, messages_, format, fileName, out, err);
        return ordered_json{{"status", status}, {"text", out.str()}, {"error", err.str()}}.dump();
    }

    // Draws page `page` (0 = the first, as listed in the solve's "pages") on `surface`.
    void drawPage(int page, val surface) const {
        JsSurface js(std::move(surface));
        if (practice_) practice_->draw(page, js);
        else shown().draw(page, js);
    }

    // Draws page `page` with its title at its head, as it goes on paper or into a picture.
    void drawHeadedPage(int page, val surface) const {
        JsSurface js(std::move(surface));
        shown().drawHeaded(page, js);
    }

    // On the tree page `page`: the page of the node whose box holds (x, y), or -1; `surface`
    // measures texts as the page's drawing did.
    int nodePageAt(int page, double x, double y, val surface) const {
        JsSurface js(std::move(surface));
        return shown().nodePageAt(page, {x, y}, js);
    }

    // The graphical method's picture with the point of tableau `highlighted`; returns its caption.
    std::string drawGraph(int highlighted, val surface) const {
        JsSurface js(std::move(surface));
        return shown().drawGraph(highlighted, js);
    }

private:
    const WebPages& shown() const { return changed_ ? *changed_ : base_; }

    std::string text_;
    kinds::Solved solved_;
    kinds::SolveChoices choices_;
    std::vector<RecordedMessage> messages_;
    WebPages base_;
    std::optional<WebPages> changed_;
    std::optional<WebPractice> practice_;
    int equationSpacing_ = kStartSpacing;
    int tableauSpacing_ = kStartSpacing;
};

// 写出对偶问题: the dual of the linear model in `text`, written in the model language. Returns as
// JSON the checker's messages and fault, or why the dual cannot be written ("problem"), or the
// dual's text with LF line ends ("text").
std::string dualText(const std::string& text) {
    ordered_json out;
    RecordingMessageSink sink;
    if (trimBlanks(text).empty()) {
        sink.showMessage("错误", "没有数据！", MessageIcon::Error);
    } else if (!kinds::kindOf(text).dual) {
        out["problem"] = "写出对偶问题只用于线性规划模型，不用于指派问题、运输表或目标规划。";
    } else {
        std::optional<CheckFailure> failure;
        if (const auto model = dual::readModel(text, sink, &failure)) {
            if (std::string problem = dual::dualTextProblem(*model); !problem.empty()) {
                out["problem"] = std::move(problem);
            } else {
                std::string dual = dual::modelText(dual::dualOf(*model));
                for (std::size_t at; (at = dual.find("\r\n")) != std::string::npos;) dual.replace(at, 2, "\n");
                if (!dual.empty() && dual.back() == '\n') dual.pop_back();
                out["text"] = std::move(dual);
            }
        } else if (failure) {
            out["fault"] = faultJson(kinds::FaultPlace{failure->line, failure->column});
        }
    }
    out["messages"] = messagesJson(sink.messages);
    return out.dump();
}

// The kinds of change of 参数变化: [{"caption", "start", "hint"}].
std::string changeFormsJson() {
    ordered_json list = ordered_json::array();
    for (const dual::ChangeForm& form : dual::changeForms()) {
        list.push_back({{"caption", std::string(form.caption)}, {"start", std::string(form.start)}, {"hint", std::string(form.hint)}});
    }
    return list.dump();
}

std::string modelGuideHtml() { return guide::modelGuideHtml(guide::Front::Web); }

std::string exampleTitle(const std::string& fileName) { return guide::exampleTitle(fileName); }

namespace {

kinds::Variants variantsOf(const std::string& text, const std::string& optionsJson, int count, double seed) {
    kinds::VariantRequest request;
    request.count = count;
    request.seed = static_cast<std::uint64_t>(seed);
    const ordered_json options = ordered_json::parse(optionsJson, nullptr, false);
    if (options.is_object()) {
        for (const auto& [key, word] : options.items()) {
            if (word.is_string()) request.choices.set(key, word.get<std::string>());
        }
    }
    return kinds::makeVariants(text, request);
}

}  // namespace

// The exercises of the model, in `format`, as orvessa-cli --exercises writes them:
// {"text", "count", "failure"}.
std::string exercisesJson(const std::string& text, const std::string& optionsJson, int count, double seed,
                          const std::string& format, bool key, const std::string& fileName) {
    const kinds::Variants variants = variantsOf(text, optionsJson, count, seed);
    const std::string sheet = variants.variants.empty()
                                  ? std::string()
                                  : cli::exercisesText(variants, {format, key, fileName, static_cast<std::uint64_t>(seed)});
    return ordered_json{{"text", sheet}, {"count", variants.variants.size()}, {"failure", variants.failure}}.dump();
}

// 再来一题: one fresh variant of the model, {"text", "failure"}; the text empty when none was found.
std::string variantJson(const std::string& text, const std::string& optionsJson, double seed) {
    const kinds::Variants variants = variantsOf(text, optionsJson, 1, seed);
    return ordered_json{{"text", variants.variants.empty() ? std::string() : variants.variants.front().text},
                        {"failure", variants.failure}}
        .dump();
}

int spacingFromText(const std::string& text, int current) {
    return orv::spacingFromText(text, static_cast<std::int16_t>(current));
}

}  // namespace orv::web

EMSCRIPTEN_BINDINGS(orvessa_web) {
    emscripten::function("kindsJson", &orv::web::kindsJson);
    emscripten::function("textKindJson", &orv::web::textKindJson);
    emscripten::function("dualText", &orv::web::dualText);
    emscripten::function("changeFormsJson", &orv::web::changeFormsJson);
    emscripten::function("modelGuideHtml", &orv::web::modelGuideHtml);
    emscripten::function("exampleTitle", &orv::web::exampleTitle);
    emscripten::function("spacingFromText", &orv::web::spacingFromText);
    emscripten::function("exercisesJson", &orv::web::exercisesJson);
    emscripten::function("variantJson", &orv::web::variantJson);
    emscripten::class_<orv::web::WebRun>("WebRun")
        .constructor<>()
        .function("solve", &orv::web::WebRun::solve)
        .function("setSpacings", &orv::web::WebRun::setSpacings)
        .function("whatIf", &orv::web::WebRun::whatIf)
        .function("showBase", &orv::web::WebRun::showBase)
        .function("handout", &orv::web::WebRun::handout)
        .function("practiceStart", &orv::web::WebRun::practiceStart)
        .function("practiceStop", &orv::web::WebRun::practiceStop)
        .function("practiceClick", &orv::web::WebRun::practiceClick)
        .function("practiceAnswer", &orv::web::WebRun::practiceAnswer)
        .function("practiceHint", &orv::web::WebRun::practiceHint)
        .function("practiceUndo", &orv::web::WebRun::practiceUndo)
        .function("practicePage", &orv::web::WebRun::practicePage)
        .function("drawPage", &orv::web::WebRun::drawPage)
        .function("drawHeadedPage", &orv::web::WebRun::drawHeadedPage)
        .function("drawGraph", &orv::web::WebRun::drawGraph)
        .function("nodePageAt", &orv::web::WebRun::nodePageAt);
}
