// What the tests that run every example by every method its kind offers share: the model file's
// text as the desktop's Open gives it, and every way of choosing the kind's choices.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kinds/model_kinds.h"

namespace orv::test {

// The file's text with CR LF after every line, as the desktop's Open reads it.
inline std::string modelFileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::string text;
    for (const char c : bytes.str()) {
        if (c == '\r') continue;
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

// Every way of choosing a kind's choices for a text: each offered item of a list, both states of
// a switch where it applies (only its default where it does not).
inline std::vector<kinds::SolveChoices> everyChoice(const kinds::Kind& kind, const std::string& text) {
    std::vector<kinds::SolveChoices> all{{}};
    for (const kinds::Choice* choice : kind.choices) {
        std::vector<kinds::SolveChoices> next;
        for (const kinds::SolveChoices& chosen : all) {
            std::vector<std::string_view> words;
            if (choice->shape == kinds::ChoiceShape::OnOff) {
                words.push_back(choice->defaultWord);
                if (kinds::applies(*choice, chosen)) words.push_back(choice->items.front().word);
            } else {
                for (const kinds::ChoiceItem& item : choice->items)
                    if (kinds::offers(item, text)) words.push_back(item.word);
            }
            for (const std::string_view word : words) {
                kinds::SolveChoices more = chosen;
                more.set(choice->key, word);
                next.push_back(more);
            }
        }
        all = std::move(next);
    }
    return all;
}

}  // namespace orv::test
