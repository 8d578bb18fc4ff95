// Which model kinds each orvessa-cli option applies to. One table serves the help text and the
// up-front refusal of an option that means nothing to the model read, so that the two never
// disagree and no option is silently ignored for one kind while it works for another.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::cli {

enum class ModelKind { Linear, Integer, Assignment, Transport, Goal };

// The kind of a model text, told apart in the same order as the main window does.
ModelKind modelKindOf(const std::string& text);

// "[kinds: linear, integer]" or "[kinds: all]": the end of the option's help line.
std::string kindsNote(std::string_view option);

// The message for the first given option (names as "--method") that does not apply to `kind`,
// or for a --method value that does not fit it; nothing when every option applies.
std::optional<std::string> refusedOption(ModelKind kind, const std::vector<std::string>& given,
                                         const std::string& method);

}  // namespace orv::cli
