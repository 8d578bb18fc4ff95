/*
 * Builds two JSON answers from the tables in kinds. The first lists the kinds, the choices and the
 * file types, for a client to build its controls from; the second tells of one text which kind
 * claims it, which file type it saves as and which choices do not apply to it. Kinds refer to
 * their choices by id, so the reader joins the two lists. No state is kept between calls.
 */
#include "web_kinds.h"

#include <nlohmann/json.hpp>

#include "kinds/model_kinds.h"

namespace orv::web {
namespace {

using nlohmann::ordered_json;

std::string text(std::string_view view) { return std::string(view); }

// The words are part of the JSON format, so renaming an enumerator must leave them as they are; an
// unlisted value gives an empty string.
const char* shapeName(kinds::ChoiceShape shape) {
    switch (shape) {
        case kinds::ChoiceShape::OneOf: return "oneOf";
        case kinds::ChoiceShape::OnOff: return "onOff";
        case kinds::ChoiceShape::Only: return "only";
    }
    return "";
}

}  // namespace

std::string kindsJson() {
    ordered_json table;
    table["kinds"] = ordered_json::array();
    for (const kinds::Kind& kind : kinds::modelKinds()) {
        ordered_json choices = ordered_json::array();
        for (const kinds::Choice* choice : kind.choices) choices.push_back(text(choice->id));
        // Each inner pair starts with a string, so the braces make one object, appended as a
        // single element.
        table["kinds"].push_back(
            {{"word", text(kind.word)}, {"name", text(kind.name)}, {"dual", kind.dual}, {"choices", choices}});
    }
    table["choices"] = ordered_json::array();
    for (const kinds::Choice* choice : kinds::allChoices()) {
        ordered_json items = ordered_json::array();
        for (const kinds::ChoiceItem& item : choice->items) {
            items.push_back({{"word", text(item.word)}, {"text", text(item.text)}, {"fileType", item.fileType},
                             {"progress", text(item.progress)}});
        }
        ordered_json entry = {{"id", text(choice->id)},
                              {"key", text(choice->key)},
                              {"shape", shapeName(choice->shape)},
                              {"default", text(choice->defaultWord)},
                              {"items", items}};
        // The key is absent, not null, for a choice without a condition.
        if (choice->appliesWhile) {
            entry["appliesWhile"] = {{"key", text(choice->appliesWhile->key)},
                                     {"word", text(choice->appliesWhile->word)},
                                     {"equal", choice->appliesWhile->equal}};
        }
        table["choices"].push_back(entry);
    }
    table["fileTypes"] = ordered_json::array();
    for (const kinds::FileType& type : kinds::fileTypes()) {
        table["fileTypes"].push_back({{"number", type.number}, {"name", text(type.name)}, {"ending", text(type.ending)}});
    }
    table["defaultFileType"] = kinds::defaultFileType();
    return table.dump();
}

std::string textKindJson(const std::string& model) {
    // The choices the text itself rules out (the tree methods for a network of another problem).
    ordered_json idle = ordered_json::array();
    for (const kinds::Choice* choice : kinds::allChoices()) {
        // A choice with no test for the text is never listed as idle.
        if (choice->appliesToText && !choice->appliesToText(model)) idle.push_back(text(choice->id));
    }
    return ordered_json{{"kind", text(kinds::kindOf(model).word)},
                        {"fileType", kinds::fileTypeForText(model, kinds::defaultFileType())},
                        {"idle", idle}}
        .dump();
}

}  // namespace orv::web
