// Integer models: a linear model followed by an `int` section (integer variables, one a line)
// and/or a `bin` section (0-1 variables). The text before the first section line is the model's
// linear relaxation and goes through the linear checker unchanged; the sections are read here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "model/lp_check.h"

namespace orv::integer {

enum class VariableKind { Continuous, Integer, Binary };

// The fewest non-empty lines of an accepted model's relaxation: the objective, WHEN and one
// constraint line (a one-row knapsack), fewer than a linear model needs. Whatever checks the
// relaxation's text again allows it this many.
inline constexpr int kLeastRelaxationLines = 3;

// Whether the text has an `int` or a `bin` section: a non-empty line from the third on (after
// the objective and the WHEN line) that reads "int" or "bin", in any case, blanks around it
// ignored. Every other text is a linear model.
bool isIntegerText(const std::string& text);

// Whether the text's sections declare 0-1 variables only (a `bin` section and no `int`
// section): a 0-1 model. False for a text without sections.
bool isBinaryOnlyText(const std::string& text);

struct IntegerModel {
    std::string text;            // the whole model text
    std::string relaxationText;  // the raw lines before the first section line
    std::string checked;         // the relaxation's checked model string
    int variables = 0;
    int constraints = 0;  // constraint lines of the relaxation as written
    std::vector<std::string> names;     // per position: "x1", or "x12" in a double-index model
    std::vector<VariableKind> kinds;    // per position
    std::vector<int> signs;             // per position: 0 at least zero, 1 free, -1 at most zero
    bool maximise = true;

    // The relaxation's raw lines split where rows can be added: the objective, WHEN and
    // constraint lines (with any blank lines among them), then the BUT line and its sign lines.
    std::vector<std::string> headLines;
    std::vector<std::string> tailLines;

    bool hasIntegerSection = false;
    bool hasBinarySection = false;

    bool isInteger(int position) const { return kinds[static_cast<std::size_t>(position - 1)] != VariableKind::Continuous; }
    bool pureInteger() const;
    bool binaryOnly() const { return hasBinarySection && !hasIntegerSection; }
    int integerCount() const;

    // A linear model text: the relaxation with `rows` ("x1 <= 3") added after its constraint
    // lines. The 0-1 variables' bounds "xj <= 1" come first when `withBinaryBounds`. A text that
    // would have fewer lines than a linear model ends with an empty BUT section.
    std::string textWithRows(const std::vector<std::string>& rows, bool withBinaryBounds = true) const;
    // The rows "xj <= 1" of the 0-1 variables, in position order.
    std::vector<std::string> binaryBoundRows() const;
};

struct IntegerCheck {
    std::optional<IntegerModel> model;
    // Where the broken rule was found, as the linear checker reports it (raw line and column);
    // the message itself has gone to the sink.
    std::optional<CheckFailure> failure;
};

// Checks an integer model text: the relaxation by the linear checker (its messages, word for
// word), then the sections. A fault of a section is shown in the checker's style, "第7行：变量x5
// 不在目标函数中", with the non-empty line's number, and its raw line and column are kept.
// `isGoalModel`, given by the table of model kinds, says whether the lines above a section are a
// goal model, which may have no section; null where no text is asked.
IntegerCheck checkIntegerModel(const std::string& text, MessageSink& sink,
                               bool (*isGoalModel)(const std::string& relaxation) = nullptr);

}  // namespace orv::integer
