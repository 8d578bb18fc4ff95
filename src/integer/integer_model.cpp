/*
 * Splits a model text into its linear relaxation and its int and bin sections, has the linear
 * checker judge the first, and reads the second against what the checker accepted.
 * checkIntegerModel drives this: rawLinesOf finds the first section line, the checked string
 * yields the variables and their signs, and SectionReader then marks the kind of the declared
 * variables. The sections are read last, since they need the positions, the signs and the grid
 * width. A rejected text returns no model, and its message goes to the sink. An accepted model
 * keeps its raw lines, from which textWithRows builds linear texts with extra rows.
 */
#include "integer/integer_model.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"

namespace orv::integer {
namespace {

constexpr const char* kTitle = "KAVEL";
constexpr const char* kLineEnd = "\r\n";
// The lines before the first non-empty one that may open a section: the objective and WHEN.
constexpr int kLinesBeforeSections = 2;

// Only the letters A to Z change, so the bytes of multi-byte UTF-8 characters pass through as they
// are.
std::string lowerTrimmed(std::string_view raw) {
    std::string text = trimBlanks(raw);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Expects text that went through lowerTrimmed and compares the whole line, so "int x1" is not a
// section line.
bool isSectionWord(const std::string& lowered) { return lowered == "int" || lowered == "bin"; }

// The views point into the string given to rawLinesOf, which must outlive this struct.
struct RawLines {
    std::vector<std::string_view> lines;
    int firstSection = -1;        // raw index of the first section line, -1 none
    int firstSectionNumber = 0;   // its number among the non-empty lines
};

// Stops at the first section line; later ones are left to SectionReader. For an objective, WHEN,
// one constraint, two blank lines and "int", firstSection is 5 and firstSectionNumber is 4.
RawLines rawLinesOf(const std::string& text) {
    RawLines raw;
    raw.lines = splitViewsKeepEmpty(text, kLineEnd);
    int nonEmpty = 0;
    for (std::size_t r = 0; r < raw.lines.size(); ++r) {
        if (trimBlanksView(raw.lines[r]).empty()) continue;
        ++nonEmpty;
        // An "int" among the first two non-empty lines stays in the relaxation, where the linear
        // checker judges it.
        if (nonEmpty > kLinesBeforeSections && isSectionWord(lowerTrimmed(raw.lines[r]))) {
            raw.firstSection = static_cast<int>(r);
            raw.firstSectionNumber = nonEmpty;
            break;
        }
    }
    return raw;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

// Shows a fault of the sections in the checker's style, "第7行：变量x5不在目标函数中", with the
// non-empty line's number, and keeps its raw line and column for the cursor.
bool sectionFault(MessageSink& sink, std::optional<CheckFailure>& failure, int number, const std::string& what,
                  int rawLine, int column) {
    failure = CheckFailure{CheckMessage::Section, rawLine, column};
    sink.showMessage(kTitle, "第" + integerText(number) + "行：" + what, MessageIcon::Error);
    // The constant result lets a reading method report a fault and stop in one return statement.
    return false;
}

// Reads the sections after the relaxation was accepted; shows the first fault and returns false.
class SectionReader {
public:
    // The references must outlive the reader, and the model must already have its kinds and signs
    // sized to its variables.
    SectionReader(IntegerModel& model, MessageSink& sink, std::optional<CheckFailure>& failure)
        : model_(model), sink_(sink), failure_(failure) {}

    bool read(const RawLines& raw, bool doubleIndex, int gridColumns) {
        doubleIndex_ = doubleIndex;
        columns_ = gridColumns;
        // Zero can mean "not declared" because non-empty lines are numbered from 1.
        declaredAt_.assign(static_cast<std::size_t>(model_.variables), 0);
        int nonEmpty = 0;
        for (std::size_t r = 0; r < raw.lines.size(); ++r) {
            if (trimBlanksView(raw.lines[r]).empty()) continue;
            ++nonEmpty;
            // Lines above the sections are skipped only after being counted, so the numbers in
            // messages run from the top of the text.
            if (static_cast<int>(r) < raw.firstSection) continue;
            if (!readLine(raw.lines[r], nonEmpty, static_cast<int>(r) + 1)) return false;
        }
        return closeSection();
    }

private:
    // A section word closes the section before it and opens the next; any other line must declare
    // one variable. Since read skips what comes before the first section line, a section is
    // already open when a variable line arrives.
    bool readLine(std::string_view rawText, int number, int rawLine) {
        const std::string text = lowerTrimmed(rawText);
        const int leading = static_cast<int>(rawText.find_first_not_of(' '));
        if (isSectionWord(text)) {
            // This must come before the fields below are overwritten: a fault here names the
            // section that is ending and points at its first line.
            if (!closeSection()) return false;
            const bool binary = text == "bin";
            bool& seen = binary ? model_.hasBinarySection : model_.hasIntegerSection;
            // The model's flag also serves as the memory of sections seen, so a second "int" is
            // refused even with a bin section in between.
            if (seen) return fail(number, text + "段只能写一次", rawLine, leading + 1);
            seen = true;
            binary_ = binary;
            sectionLine_ = number;
            sectionRawLine_ = rawLine;
            sectionColumn_ = leading + 1;
            sectionVariables_ = 0;
            return true;
        }
        const std::string section = binary_ ? "bin" : "int";
        // The model's own lines come before its sections; say so rather than call them misshapen.
        if (text.find_first_of("<>=") != std::string::npos) {
            return fail(number, "约束方程要写在" + section + "段之前", rawLine, leading + 1);
        }
        if (text == "but") return fail(number, "but段要写在" + section + "段之前", rawLine, leading + 1);
        const std::string shape = section + "段每行只写一个变量，如x1";
        // This is an index into the trimmed text, so the raw column adds the leading blanks and 1.
        // For "  x1+x2" leading is 2 and bad is 2, which gives column 5.
        const std::size_t bad = text.find_first_not_of(" x0123456789");
        if (bad != std::string::npos) return fail(number, shape, rawLine, leading + static_cast<int>(bad) + 1);
        std::string compact;
        // Blanks inside the line are dropped: "x 1 2" reads as x12, while "x1 x2" becomes "x1x2"
        // and fails the test below at its second x.
        for (const char c : text) {
            if (c != ' ') compact += c;
        }
        // Requires at least one digit after the x, which positionOf relies on when it converts the
        // digits to a number.
        const bool bare = compact.size() >= 2 && compact[0] == 'x' &&
                          compact.find_first_not_of("0123456789", 1) == std::string::npos;
        if (!bare) return fail(number, shape, rawLine, leading + 1);
        const std::string digits = compact.substr(1);
        const int position = positionOf(digits);
        const std::string name = "x" + digits;
        if (position == 0) return fail(number, "变量" + name + "不在目标函数中", rawLine, leading + 1);
        const auto p = static_cast<std::size_t>(position - 1);
        // Positions are compared, not spellings, so x1 and x01 are the same variable in a
        // single-index model. The list spans both sections, so no variable can be listed under int
        // and bin at once.
        if (declaredAt_[p] != 0) {
            return fail(number, "变量" + name + "重复，第" + integerText(declaredAt_[p]) + "行已列出", rawLine, leading + 1);
        }
        // A 0-1 variable needs the default lower bound of zero, because binaryBoundRows adds only
        // the upper bound of 1. An int variable may have either sign.
        if (binary_ && model_.signs[p] != 0) {
            const std::string sign = model_.signs[p] > 0 ? "自由变量" : "非正变量";
            return fail(number, "变量" + name + "在but段中是" + sign + "，不能是0-1变量", rawLine, leading + 1);
        }
        declaredAt_[p] = number;
        model_.kinds[p] = binary_ ? VariableKind::Binary : VariableKind::Integer;
        ++sectionVariables_;
        return true;
    }

    // Refuses a section without variables, reporting it at the section's own line rather than
    // where it ended. sectionLine_ is 0 until the first section opens, so the first call passes.
    bool closeSection() {
        if (sectionLine_ == 0 || sectionVariables_ > 0) return true;
        return fail(sectionLine_, std::string(binary_ ? "bin" : "int") + "段中没有变量", sectionRawLine_, sectionColumn_);
    }

    // The variable's position, 0 when the objective has no such variable.
    int positionOf(const std::string& digits) const {
        // Keeps stoi within range. Longer digit strings count as unknown variables, even with
        // leading zeros as in x00001.
        if (digits.size() > 4) return 0;
        const int index = std::stoi(digits);
        if (!doubleIndex_) return index >= 1 && index <= model_.variables ? index : 0;
        // The last digit is the column and the rest is the row. With 12 variables in 4 columns
        // there are 3 rows: x23 gives (2 - 1) * 4 + 3 = 7, and x25 gives 0 because column 5 does
        // not exist.
        const int row = index / 10;
        const int column = index % 10;
        const int rows = columns_ > 0 ? model_.variables / columns_ : 0;
        if (row < 1 || row > rows || column < 1 || column > columns_) return 0;
        return (row - 1) * columns_ + column;
    }

    bool fail(int number, const std::string& what, int rawLine, int column) {
        return sectionFault(sink_, failure_, number, what, rawLine, column);
    }

    IntegerModel& model_;
    MessageSink& sink_;
    std::optional<CheckFailure>& failure_;
    bool doubleIndex_ = false;
    int columns_ = 0;
    std::vector<int> declaredAt_;  // the non-empty line that declared each position, 0 none
    bool binary_ = false;
    int sectionLine_ = 0;
    int sectionRawLine_ = 0;
    int sectionColumn_ = 0;
    int sectionVariables_ = 0;
};

// The first character of the section lines whose code the model language refuses (a control
// character, a tab, anything beyond ASCII), as the checker reports it for the other lines.
bool sectionCharactersFit(const RawLines& raw, MessageSink& sink, std::optional<CheckFailure>& failure) {
    // Needs a text with a section: a firstSection of -1 would become a huge index and the loop
    // would check nothing. The caller tests for this first.
    for (std::size_t r = static_cast<std::size_t>(raw.firstSection); r < raw.lines.size(); ++r) {
        // Decoding first makes the reported column count characters instead of bytes.
        const std::u32string decoded = decodeUtf8(raw.lines[r]);
        for (std::size_t p = 0; p < decoded.size(); ++p) {
            if (decoded[p] >= 32 && decoded[p] < 127) continue;
            // The message uses the raw line number, blank lines included, unlike sectionFault,
            // whose text counts non-empty lines.
            const int line = static_cast<int>(r) + 1;
            const int column = static_cast<int>(p) + 1;
            failure = CheckFailure{CheckMessage::E2, line, column};
            sink.showMessage(kTitle, "第" + integerText(line) + "行第" + integerText(column) + "列含有非法字符！",
                             MessageIcon::Error);
            return false;
        }
    }
    return true;
}

}  // namespace

bool isIntegerText(const std::string& text) { return rawLinesOf(text).firstSection >= 0; }

bool isBinaryOnlyText(const std::string& text) {
    const RawLines raw = rawLinesOf(text);
    if (raw.firstSection < 0) return false;
    bool binary = false;
    // The scan runs to the last line because an int section may follow the bin one. Variable lines
    // are not checked here, so the answer does not mean that the text is a valid model.
    for (std::size_t r = static_cast<std::size_t>(raw.firstSection); r < raw.lines.size(); ++r) {
        const std::string word = lowerTrimmed(raw.lines[r]);
        if (word == "int") return false;
        if (word == "bin") binary = true;
    }
    return binary;
}

// Also true for an empty list of kinds.
bool IntegerModel::pureInteger() const {
    return std::none_of(kinds.begin(), kinds.end(), [](VariableKind k) { return k == VariableKind::Continuous; });
}

// The 0-1 variables count as integer variables here.
int IntegerModel::integerCount() const {
    return static_cast<int>(
        std::count_if(kinds.begin(), kinds.end(), [](VariableKind k) { return k != VariableKind::Continuous; }));
}

std::vector<std::string> IntegerModel::binaryBoundRows() const {
    std::vector<std::string> rows;
    for (std::size_t p = 0; p < kinds.size(); ++p) {
        if (kinds[p] == VariableKind::Binary) rows.push_back(names[p] + " <= 1");
    }
    return rows;
}

// Rows go between headLines and tailLines, since rows placed after the BUT line would land among
// its sign lines. With x2 the only 0-1 variable and "x1 <= 3" passed in, the constraints are
// followed by "x2 <= 1", then "x1 <= 3", then the BUT part.
std::string IntegerModel::textWithRows(const std::vector<std::string>& rows, bool withBinaryBounds) const {
    std::vector<std::string> lines = headLines;
    if (withBinaryBounds) {
        for (auto& row : binaryBoundRows()) lines.push_back(std::move(row));
    }
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.insert(lines.end(), tailLines.begin(), tailLines.end());
    // A relaxation of one constraint line is shorter than the least linear model; an empty BUT
    // section makes it one, with the same checked model (a BUT line without sign lines adds none).
    const auto nonEmpty = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !trimBlanksView(l).empty(); });
    if (nonEmpty < Class_LP_Check::kLeastLines && tailLines.empty()) lines.emplace_back("but");
    return joinedLines(lines);
}

// Leaves at the first fault with result.model empty. A text without sections is accepted too: all
// of it is the relaxation and the variables stay continuous.
IntegerCheck checkIntegerModel(const std::string& text, MessageSink& sink, bool (*isGoalModel)(const std::string& relaxation)) {
    IntegerCheck result;
    const RawLines raw = rawLinesOf(text);
    const std::size_t relaxationEnd = raw.firstSection >= 0 ? static_cast<std::size_t>(raw.firstSection) : raw.lines.size();
    IntegerModel model;
    model.text = text;
    if (raw.firstSection >= 0) {
        std::vector<std::string> lines(raw.lines.begin(), raw.lines.begin() + static_cast<std::ptrdiff_t>(relaxationEnd));
        model.relaxationText = joinedLines(lines);
    } else {
        model.relaxationText = text;
    }

    // A goal model with a section: the goal-programming method finds no integer solutions, and
    // the linear checker would only call its first priority factor an illegal character.
    if (raw.firstSection >= 0 && isGoalModel && isGoalModel(model.relaxationText)) {
        const std::string_view line = raw.lines[relaxationEnd];
        int number = 0;
        for (std::size_t r = 0; r <= relaxationEnd; ++r) number += trimBlanksView(raw.lines[r]).empty() ? 0 : 1;
        const int column = static_cast<int>(line.find_first_not_of(' ')) + 1;
        const std::string word = lowerTrimmed(line);
        result.failure = CheckFailure{CheckMessage::Section, static_cast<int>(relaxationEnd) + 1, column};
        sink.showMessage(kTitle,
                         "第" + integerText(number) + "行：目标规划模型不能有" + word + "段，目标规划单纯形法不求整数解，请删去" +
                             word + "段",
                         MessageIcon::Error);
        return result;
    }

    // The checker's boxes are held back until it is known which fault comes first: an illegal
    // character of the relaxation, then one of the sections, then any other fault.
    RecordingMessageSink held;
    Class_LP_Check checker(held);
    // A model with sections may have a single constraint line, as a one-row knapsack has; one
    // with none is told so below, at its section line.
    if (raw.firstSection >= 0) checker.setLeastLines(kLinesBeforeSections);
    checker.setString_in(model.relaxationText);
    checker.check();
    // Called only when the checker produced no model string, so whatever it said about an accepted
    // relaxation does not reach the sink.
    const auto passOn = [&] {
        for (const auto& m : held.messages) sink.showMessage(m.title, m.text, m.icon);
        result.failure = checker.failure();
    };
    if (checker.String_out().empty() && checker.failure() && checker.failure()->id == CheckMessage::E2) {
        passOn();
        return result;
    }
    // Passing this test also means the section lines are plain ASCII, so the byte offsets
    // SectionReader turns into columns equal character positions.
    if (raw.firstSection >= 0 && !sectionCharactersFit(raw, sink, result.failure)) return result;
    if (checker.String_out().empty()) {
        passOn();
        return result;
    }
    model.checked = checker.String_out();
    // Record 0 is the direction, 2 the number of variables, 3 the constraint lines and 4 the sign
    // lines. The sign records start at 6 + constraints: with 3 constraints and 2 sign lines they
    // are records 9 and 10.
    const auto records = splitKeepEmpty(model.checked, "/");
    model.maximise = pieceOrEmpty(records, 0) == "max";
    model.variables = toInt16(leadingNumber(pieceOrEmpty(records, 2)));
    const int constraints = toInt16(leadingNumber(pieceOrEmpty(records, 3)));
    model.constraints = constraints;
    const int signLines = toInt16(leadingNumber(pieceOrEmpty(records, 4)));
    const auto n = static_cast<std::size_t>(model.variables);
    model.kinds.assign(n, VariableKind::Continuous);
    model.signs.assign(n, 0);
    for (int s = 0; s < signLines; ++s) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(records, static_cast<std::size_t>(6 + constraints + s)), ",");
        const int position = toInt16(leadingNumber(pieceOrEmpty(fields, 0)));
        // Keeps the index below inside signs; an unreadable or foreign position is passed over.
        if (position < 1 || position > model.variables) continue;
        // An empty second field marks a free variable, any other content one that is at most zero.
        model.signs[static_cast<std::size_t>(position - 1)] = pieceOrEmpty(fields, 1).empty() ? 1 : -1;
    }
    const int columns = checker.gridColumns();
    for (int p = 1; p <= model.variables; ++p) {
        // The inverse of SectionReader::positionOf: with 4 columns, position 7 becomes x23, as 6 /
        // 4 + 1 = 2 and 6 % 4 + 1 = 3.
        if (checker.doubleIndex() && columns > 0) {
            model.names.push_back("x" + integerText((p - 1) / columns + 1) + integerText((p - 1) % columns + 1));
        } else {
            model.names.push_back("x" + integerText(p));
        }
    }

    // Rows are added before the BUT line, the first non-empty line reading "but".
    std::size_t butLine = relaxationEnd;
    // If no line reads "but", butLine stays at relaxationEnd and tailLines stays empty, which is
    // what textWithRows tests before adding its own BUT line.
    for (std::size_t r = 0; r < relaxationEnd; ++r) {
        if (lowerTrimmed(raw.lines[r]) == "but") {
            butLine = r;
            break;
        }
    }
    for (std::size_t r = 0; r < relaxationEnd; ++r) {
        (r < butLine ? model.headLines : model.tailLines).emplace_back(raw.lines[r]);
    }

    // The section line itself is in firstSectionNumber, hence the minus 1. Without a section the
    // value is -1, so the condition below tests firstSection first.
    const int relaxationLines = raw.firstSectionNumber - 1;
    if (raw.firstSection >= 0 && constraints == 0 && relaxationLines < Class_LP_Check::kLeastLines) {
        const std::string_view line = raw.lines[static_cast<std::size_t>(raw.firstSection)];
        const std::string section = lowerTrimmed(line);
        sectionFault(sink, result.failure, raw.firstSectionNumber,
                     section + "段前面没有约束方程，约束方程要写在when行和" + section + "段之间", raw.firstSection + 1,
                     static_cast<int>(line.find_first_not_of(' ')) + 1);
        return result;
    }
    if (raw.firstSection >= 0) {
        // The reader writes straight into the local model; after a fault that half-filled model is
        // dropped, not returned.
        SectionReader reader(model, sink, result.failure);
        if (!reader.read(raw, checker.doubleIndex(), columns)) return result;
    }
    result.model = std::move(model);
    return result;
}

}  // namespace orv::integer
