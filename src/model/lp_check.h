// The model checker: reads a model text rule by rule and either builds the checked model string
// or shows the first broken rule through the caller's message sink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/message_sink.h"

namespace orv {

// Which rule a model text broke. Each id is shown with one fixed message text.
enum class CheckMessage {
    E1 = 1,   // the model text is empty
    E2,       // a character whose code lies outside 32..132 (raw line, raw position)
    E3,       // fewer than four non-empty lines
    E4,       // non-empty line 2 is not the word "when"
    E5,       // a character of the objective line outside its set
    E6,       // no "=" in the objective line
    E7,       // more than one "=" in the objective line
    E8,       // the left side of the objective is not two words
    E9,       // the first word is neither "max" nor "min"
    E10,      // the second word is not "z"
    E11,      // a character of the objective's right side outside its set
    E12,      // fewer than two objective terms
    E13,      // an objective term without exactly one "x"
    E14,      // an objective index repeated
    E15,      // objective indices out of range, not as many terms as variables, or a coefficient
              // beyond single precision
    E16,      // smallest objective index neither 1 nor 11
    E17,      // a character of a constraint or sign line outside its set
    E18,      // constraint line with a bad relation or an empty side; sign line with empty left side
    E19,      // a term without exactly one "x"; a bad sign-line variable
    E20,      // an index repeated in a constraint line
    E21,      // an index out of range, "x" on the right, a bad sign-line bound, a value beyond
              // single precision
    E22,      // sign line with ">" or more than one "<" or "="
    TooLarge, // a text over kLargestModelText bytes, more raw lines or longer lines than the
              // 16-bit counters hold, or a run over kLargestTableau cells
    Section,  // a fault in a model's int or bin section, told by the integer model's own reader
};

// The largest model file, in bytes: one bound for every way of reading a file (Open, the command's
// reading as Open reads, its --verbatim reading, standard input), which refuses anything larger
// before reading it whole. Every accepted model fits many times over (a 99-variable row is a few
// hundred bytes).
inline constexpr std::size_t kLargestModelFile = 16 * 1024 * 1024;
// The longest model text the checker reads at all, in bytes: what Open makes of the largest file
// (each line end becomes CR LF, and the last line gets one), so that a file within the bound is
// always checked rule by rule; the bound keeps a text that could never be accepted from costing
// its size in memory at every stage.
inline constexpr std::size_t kLargestModelText = 2 * kLargestModelFile + 2;
// The largest run the program solves: constraint rows times standard-form columns. Each tableau
// of the run is held as text and up to 52 of them are kept, so this bounds the memory and time
// of every accepted model: 400 rows of 99 variables (400 x 499) fit, 500 such rows do not.
inline constexpr long long kLargestTableau = 250'000;

// Shows the checker's message "模型太大，超出处理范围！" as the checker shows it, for a later stage
// that finds a checked model too large for what it builds.
void showTooLarge(MessageSink& sink);

// The bounds of every model text, whatever its kind: at most kLargestModelText bytes, and as
// many raw lines (split at CR LF) and characters a line as the checker's 16-bit counters hold.
// Nothing when the text fits; else the raw line that is too long, or 0 when the text as a whole
// is too large. The scan stops at the first line past the limit, so a text of nothing but line
// ends costs no pass to its end.
std::optional<int> beyondTextBounds(std::string_view text);

// Where the broken rule was found, for putting the editor's cursor on it. `line` is the raw line
// number (blank lines counted) and `column` the character position within that raw line
// (leading blanks counted), both from 1; 0 where the message names no line or no character.
struct CheckFailure {
    CheckMessage id = CheckMessage::E1;
    int line = 0;
    int column = 0;
};

class Class_LP_Check {
public:
    // The fewest non-empty lines of a linear model: the objective, WHEN and two more.
    static constexpr int kLeastLines = 4;

    explicit Class_LP_Check(MessageSink& sink);

    void setString_in(std::string text);
    const std::string& String_in() const { return stringIn_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    // The fewest non-empty lines a text may have before E3, kLeastLines unless set. The head of a
    // longer model whose own sections follow (an integer model's relaxation) may be shorter; that
    // model's reader then says what is missing, with the line.
    void setLeastLines(int lines) { leastLines_ = lines; }

    // Checks String_in. On the first broken rule shows its message (the sink returns once the box
    // is closed) and leaves String_out empty.
    void check();

    const std::string& String_out() const { return stringOut_; }
    const std::optional<CheckFailure>& failure() const { return failure_; }

    // The coefficients as the user typed them, before they were rounded to single precision, for
    // the exact methods: row 0 the objective, rows 1..m the constraint lines, each row in position
    // order; the text before the term's "x" ("2.35", "-", "+1e-3"), "0" where a variable is not
    // named. Empty after a failed check.
    const std::vector<std::vector<std::string>>& typedCoefficients() const { return typedRows_; }

    // How the accepted model numbers its variables: double-index (x11, x12, ...) or not, and the
    // number of columns of its grid (0 for single-index), for naming a variable by its position.
    bool doubleIndex() const { return doubleIndex_; }
    int gridColumns() const { return columns_; }

private:
    // A non-empty line of the text: lower-cased, trimmed, one byte per character, and where it
    // stood in the raw text so that a failure can point at the raw line and column.
    struct ModelLine {
        std::string text;
        int rawLine = 0;
        int leadingBlanks = 0;
    };
    // A term as read: the index stays a double until it has passed the range tests, so that an
    // index far beyond 16 bits is reported instead of being wrapped or clamped.
    struct Term {
        float coefficient = 0.0f;
        double index = 0.0;
    };

    bool ParseModel();
    static std::int16_t CountOccurrences(std::string_view text, std::string_view pattern);

    bool readLines();
    bool readObjectiveLine();
    bool readObjectiveTerms();
    bool readConstraints();
    bool readSignLines();
    bool fitsLargestTableau() const;
    bool scanRawLines();

    const ModelLine& line(int number) const { return lines_[static_cast<std::size_t>(number - 1)]; }
    static Term readTerm(std::string_view text);
    bool fitsGrid(int index) const;
    int positionOf(int index) const;
    // Fills `row` with the coefficients in position order, zero where a variable is not named.
    void coefficientRow(const std::vector<Term>& terms, std::vector<float>& row) const;
    void recordTypedRow(const std::vector<std::string_view>& texts, const std::vector<Term>& terms);

    bool fail(CheckMessage id, int number, int position, int rawLine, int rawColumn);
    bool failOnLine(CheckMessage id, int number);
    bool failAtCharacter(CheckMessage id, int number, int position);

    MessageSink& sink_;
    std::string stringIn_;
    std::string stringOut_;
    std::string fileName_;
    std::optional<CheckFailure> failure_;
    int leastLines_ = kLeastLines;

    // Working state of one check, rebuilt from scratch by ParseModel.
    std::vector<ModelLine> lines_;
    int butLine_ = 0;
    int constraintCount_ = 0;
    int signCount_ = 0;
    std::string objectiveRight_;  // the objective's right side, trimmed
    int objectiveRightColumn_ = 0;  // raw column just before its first character
    bool doubleIndex_ = false;
    int variableCount_ = 0;
    int smallestIndex_ = 0;
    int largestIndex_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::string_view> relations_;  // per non-empty line, from 1; empty where none (literals)
    std::vector<bool> freeVariable_;  // per variable position, from 1: its last sign line makes it free
    std::string result_;
    std::vector<std::vector<std::string>> typedRows_;
};

}  // namespace orv
