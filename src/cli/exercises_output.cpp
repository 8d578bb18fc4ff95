/*
 * Turns a set of solved model variants into one document. writeExercises picks a writer by the
 * sheet's format, and that writer goes through the variants in order and sends its result to the
 * stream. The text, LaTeX and Markdown writers each make either a worksheet, from the blank tables
 * of framesOf, or an answer key, from the worked runs of workedRun; for LaTeX and Markdown the
 * body is first cut out of a complete handout. The JSON, CSV and Moodle writers work from the
 * compact answers and pay no attention to the key flag.
 */
#include "cli/exercises_output.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/handout_formats.h"
#include "cli/terminal_width.h"
#include "common/text.h"
#include "exact/exact_number.h"

namespace orv::cli {
namespace {

using exercises::BlankFrames;
using exercises::BlankTable;
using exercises::CompactAnswer;

const std::string kWorksheetHeading = "练习题";
const std::string kKeyHeading = "练习题答案";

std::string numberText(int n) { return std::to_string(n); }

std::string variantHeading(const kinds::Variant& variant) { return "第" + numberText(variant.number) + "题"; }

// Line ends are unified before the split, so no carriage return reaches a sheet. Blank lines
// inside the model stay, and those at its end go: "a", blank, "b", blank gives three lines. A text
// of blanks alone gives an empty list.
std::vector<std::string> modelLines(const std::string& text) {
    std::vector<std::string> lines = splitKeepEmpty(crlfToLf(text), "\n");
    while (!lines.empty() && trimBlanks(lines.back()).empty()) lines.pop_back();
    return lines;
}

// variants.kind must be set, since it is dereferenced here, while jsonSheet and moodleSheet also
// accept a null one. The tree tables come after the tables the kind already has.
BlankFrames framesOf(const kinds::Variants& variants, const kinds::Variant& variant) {
    BlankFrames frames = kinds::blanksOf(*variants.kind, variant.run);
    // A writer of text draws no tree: its nodes become the lines of a table.
    for (const exercises::BlankTree& tree : frames.trees) frames.tables.push_back(exercises::nodeTable(tree));
    // Emptied because each tree now stands among the tables; a caller that read both lists would
    // otherwise meet the same nodes twice.
    frames.trees.clear();
    return frames;
}

// With the title "a.txt", five variants and seed 7 this gives "a.txt，共5题，种子7"; without a title it
// starts at "共". The seed is part of the line so that a worksheet and its key can be matched.
std::string sheetTitle(const kinds::Variants& variants, const ExerciseSheet& sheet) {
    std::string title = sheet.title.empty() ? std::string() : sheet.title + "，";
    return title + "共" + numberText(static_cast<int>(variants.variants.size())) + "题，种子" + std::to_string(sheet.seed);
}

// The solved run of a variant written as orvessa-cli writes a model's run.
std::string workedRun(const kinds::Variants& variants, const kinds::Variant& variant, const std::string& format) {
    // Put together from the run the variant already carries, in the form writeSolved takes.
    kinds::Solved solved;
    solved.kind = variants.kind;
    solved.checked = variant.checked;
    solved.run = variant.run;
    std::ostringstream out;
    // A sink of this call alone, so that what writeSolved reports there does not mix with the text
    // of the sheet.
    std::ostringstream err;
    writeSolved(variant.text, solved, variants.choices, {}, format, "", out, err);
    return out.str();
}

// --- Text -------------------------------------------------------------------------------------

constexpr std::size_t kBlankCellWidth = 6;
// Counted in underscores; the text and the Markdown worksheet share it.
constexpr std::size_t kWritingLineWidth = 60;

// Works in two passes, since a rule can only be drawn once the widest cell of every column is
// known. Widths are display columns rather than bytes, or cells with Chinese text would push the
// borders out of line.
std::string textTable(const BlankTable& table) {
    std::vector<std::size_t> widths;
    for (const auto& row : table.cells) {
        // Rows may differ in length. Growing the list gives only the new columns the blank width
        // and keeps what earlier rows have measured.
        if (widths.size() < row.size()) widths.resize(row.size(), kBlankCellWidth);
        // The 2 leaves a space on either side. A cell 3 columns wide stays at the minimum of 6,
        // one 5 columns wide makes its column 7.
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]) + 2);
    }
    // Widths 6 and 7 give "+------+-------+"; the same rule closes every row.
    std::string rule = "+";
    for (const std::size_t w : widths) rule += std::string(w, '-') + "+";
    std::string out = table.title + "\n" + rule + "\n";
    for (const auto& row : table.cells) {
        std::string line = "|";
        for (std::size_t c = 0; c < widths.size(); ++c) {
            // A row shorter than the widest one is filled up with empty cells, so the right border
            // stays closed.
            const std::string cell = c < row.size() ? row[c] : std::string();
            // Cannot go below zero, although the type is unsigned: the first pass made each column
            // at least two wider than any of its cells.
            const std::size_t pad = widths[c] - displayWidth(cell);
            // An odd remainder goes to the right: a cell 3 wide in a column of 6 gets one space
            // before it and two after.
            line += std::string(pad / 2, ' ') + cell + std::string(pad - pad / 2, ' ') + "|";
        }
        out += line + "\n" + rule + "\n";
    }
    return out;
}

void textWorksheet(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    out << kWorksheetHeading << "（" << sheetTitle(variants, sheet) << "）\n";
    for (const kinds::Variant& variant : variants.variants) {
        out << "\n" << variantHeading(variant) << "\n";
        for (const std::string& line : modelLines(variant.text)) out << "    " << line << "\n";
        const BlankFrames frames = framesOf(variants, variant);
        if (frames.lines > 0) {
            out << "\n" << frames.linesTitle << "\n";
            // The empty line after each underscore line leaves room for handwriting.
            for (int l = 0; l < frames.lines; ++l) out << std::string(kWritingLineWidth, '_') << "\n\n";
        }
        for (const BlankTable& table : frames.tables) out << "\n" << textTable(table);
    }
}

// Goes through the variants twice, so that all the short answers stand together at the top and the
// long worked runs follow.
void textKey(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    out << kKeyHeading << "（" << sheetTitle(variants, sheet) << "）\n";
    for (const kinds::Variant& variant : variants.variants) {
        out << "\n" << variantHeading(variant) << "  " << exercises::answerLine(variant.answer) << "\n";
    }
    for (const kinds::Variant& variant : variants.variants) {
        out << "\n==== " << variantHeading(variant) << " ====\n";
        for (const std::string& line : modelLines(variant.text)) out << "    " << line << "\n";
        out << "\n" << workedRun(variants, variant, "text");
    }
}

// --- LaTeX ------------------------------------------------------------------------------------

// The sizes of a blank cell and a line to write on, defined once so that no table holds a digit.
const char* const kLatexBlanks =
    "\\newlength{\\orvblankwidth}\\setlength{\\orvblankwidth}{2.4em}\n"
    "\\newcommand{\\orvblank}{\\rule{0pt}{2.2em}\\hspace*{\\orvblankwidth}}\n"
    "\\newcommand{\\orvwritingline}{\\par\\vspace{1.6em}\\noindent\\rule{\\linewidth}{0.4pt}\\par}\n";

// An empty cell is one to fill in, and \orvblank keeps it open at a writable size. The command
// comes from kLatexBlanks, which must therefore stand in the document before the first table.
std::string latexCell(const std::string& text) { return text.empty() ? std::string("\\orvblank") : latexEscaped(text); }

// The table is set into the box \orvtableau and then placed by \orvfit. Both names must already be
// defined where this text goes, as kLatexBlanks does not define them.
std::string latexTable(const BlankTable& table) {
    std::size_t width = 0;
    // The column list of a tabular is fixed in advance, so the longest row sets it and shorter
    // rows are filled with blank cells.
    for (const auto& row : table.cells) width = std::max(width, row.size());
    std::string out = "\\par\\medskip\\noindent " + latexEscaped(table.title) + "\\par\\smallskip\n";
    out += "\\sbox{\\orvtableau}{\\begin{tabular}{|";
    for (std::size_t c = 0; c < width; ++c) out += "c|";
    out += "}\n\\hline\n";
    for (const auto& row : table.cells) {
        for (std::size_t c = 0; c < width; ++c) {
            // The separator goes before every cell but the first: a row of "x1" and an empty cell
            // becomes "x1 & \orvblank".
            out += (c ? " & " : "") + latexCell(c < row.size() ? row[c] : std::string());
        }
        out += " \\\\\n\\hline\n";
    }
    return out + "\\end{tabular}}\\orvfit\n";
}

std::string latexModel(const kinds::Variant& variant) {
    std::string out = "\\begin{flushleft}\n";
    const std::vector<std::string> lines = modelLines(variant.text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line break stands between lines only, so three lines get two breaks and the last
        // ends with a plain newline.
        out += "\\texttt{" + latexEscaped(lines[i]) + "}" + (i + 1 < lines.size() ? " \\\\\n" : "\n");
    }
    return out + "\\end{flushleft}\n";
}

// The body of a variant's own handout: after its heading, before the document's end.
std::string latexHandoutBody(const std::string& document) {
    const std::string begin = "\\begin{document}\n";
    std::size_t from = document.find(begin);
    if (from == std::string::npos) return {};
    // Moves to the end of the heading's line. If there is no "\section*{", the inner search gives
    // npos, the outer one starting there gives npos too, and the check below returns an empty
    // body.
    from = document.find('\n', document.find("\\section*{", from));
    const std::size_t to = document.rfind("\\end{document}");
    if (from == std::string::npos || to == std::string::npos || to < from) return {};
    // Leaves out both the newline at `from` and the end mark at `to`: with 100 and 150 it takes
    // the 49 characters from 101 to 149.
    return document.substr(from + 1, to - from - 1);
}

void latexSheet(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    Handout head;
    head.heading = sheet.key ? kKeyHeading : kWorksheetHeading;
    head.title = sheetTitle(variants, sheet);
    // The callback writes everything after the head, and each of its two branches has to write
    // \end{document} itself, the key's before its early return.
    writeLatexDocument(head, [&](std::ostream& to) {
        if (sheet.key) {
            to << "\n\\subsection*{答案一览}\n\\begin{flushleft}\n";
            for (const kinds::Variant& variant : variants.variants) {
                to << latexEscaped(variantHeading(variant) + "  " + exercises::answerLine(variant.answer)) << " \\\\\n";
            }
            to << "\\end{flushleft}\n";
            for (const kinds::Variant& variant : variants.variants) {
                to << "\n\\clearpage\n\\subsection*{" << latexEscaped(variantHeading(variant)) << "}\n";
                to << latexHandoutBody(workedRun(variants, variant, "latex"));
            }
            to << "\n\\end{document}\n";
            return;
        }
        // Written once, ahead of the loop, because LaTeX stops with an error when \newcommand
        // defines a name a second time.
        to << kLatexBlanks;
        for (const kinds::Variant& variant : variants.variants) {
            // Variant 1 stays on the page of the heading and later ones start a new page. In the
            // key each worked run starts one, since the answer list comes first.
            to << "\n" << (variant.number > 1 ? "\\clearpage\n" : "") << "\\subsection*{" << latexEscaped(variantHeading(variant))
               << "}\n";
            to << latexModel(variant);
            const BlankFrames frames = framesOf(variants, variant);
            if (frames.lines > 0) {
                to << "\\par\\medskip\\noindent " << latexEscaped(frames.linesTitle) << "\n";
                for (int l = 0; l < frames.lines; ++l) to << "\\orvwritingline\n";
            }
            for (const BlankTable& table : frames.tables) to << latexTable(table);
        }
        to << "\n\\end{document}\n";
    }, out);
}

// --- Markdown ---------------------------------------------------------------------------------

std::string markdownTable(const BlankTable& table) {
    std::size_t width = 0;
    for (const auto& row : table.cells) width = std::max(width, row.size());
    // Fills each row up to the full column count and writes an empty cell as three spaces, which
    // keeps it visible in the source.
    const auto line = [width](const std::vector<std::string>& row) {
        std::string out = "|";
        for (std::size_t c = 0; c < width; ++c) {
            const std::string cell = c < row.size() ? markdownEscaped(row[c]) : std::string();
            out += " " + (cell.empty() ? std::string("   ") : cell) + " |";
        }
        return out + "\n";
    };
    std::string out = "**" + markdownEscaped(table.title) + "**\n\n";
    // Without rows only the title is written; front() below needs at least one.
    if (table.cells.empty()) return out;
    // A Markdown table must have a header, so the first row serves as one. The "|" added here
    // opens the delimiter row, which for two columns becomes "| --- | --- |".
    out += line(table.cells.front()) + "|";
    for (std::size_t c = 0; c < width; ++c) out += " --- |";
    out += "\n";
    for (std::size_t r = 1; r < table.cells.size(); ++r) out += line(table.cells[r]);
    return out + "\n";
}

std::string markdownModel(const kinds::Variant& variant) {
    // In a fenced block the model's asterisks and underscores stay literal, so the lines are not
    // escaped, only made valid UTF-8.
    std::string out = "```text\n";
    for (const std::string& line : modelLines(variant.text)) out += validUtf8(line) + "\n";
    return out + "```\n\n";
}

// A variant's own handout under the key's heading of the variant: its title line dropped and
// every heading one level lower, code blocks left as they are.
std::string markdownHandoutBody(const std::string& document) {
    std::vector<std::string> lines = splitKeepEmpty(document, "\n");
    std::string out;
    // True between an opening and a closing fence, where a line starting with "#" is content and
    // not a heading.
    bool code = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("```", 0) == 0) code = !code;
        if (!code && i == 0 && line.rfind("# ", 0) == 0) continue;
        // Two marks are added, so "## A" becomes "#### A" and stays below the variant's own "##"
        // heading. The newline goes between the pieces only, so the end of the document comes out
        // as it went in.
        out += (!code && line.rfind("#", 0) == 0 ? "##" : "") + line + (i + 1 < lines.size() ? "\n" : "");
    }
    return out;
}

void markdownSheet(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    out << "# " << (sheet.key ? kKeyHeading : kWorksheetHeading) << "\n\n" << markdownEscaped(sheetTitle(variants, sheet)) << "\n\n";
    if (sheet.key) {
        for (const kinds::Variant& variant : variants.variants) {
            out << "- " << markdownEscaped(variantHeading(variant) + "：" + exercises::answerLine(variant.answer)) << "\n";
        }
        for (const kinds::Variant& variant : variants.variants) {
            out << "\n## " << variantHeading(variant) << "\n" << markdownHandoutBody(workedRun(variants, variant, "markdown"));
        }
        return;
    }
    for (const kinds::Variant& variant : variants.variants) {
        out << "## " << variantHeading(variant) << "\n\n" << markdownModel(variant);
        const BlankFrames frames = framesOf(variants, variant);
        if (frames.lines > 0) {
            out << "**" << frames.linesTitle << "**\n\n";
            // A line of nothing but underscores renders as a horizontal rule in Markdown, which
            // here is the line to write on.
            for (int l = 0; l < frames.lines; ++l) out << std::string(kWritingLineWidth, '_') << "\n\n";
        }
        for (const BlankTable& table : frames.tables) out << markdownTable(table);
    }
}

// --- Answers for tools ------------------------------------------------------------------------

nlohmann::ordered_json answerJson(const CompactAnswer& answer) {
    using nlohmann::ordered_json;
    ordered_json json;
    json["outcome"] = answer.outcome;
    json["outcome_words"] = answer.outcomeWords;
    // Null tells a tool that there is no objective value, which an empty string would leave open.
    json["z_exact"] = answer.z.empty() ? ordered_json(nullptr) : ordered_json(answer.z);
    // Two parallel lists: the value at an index belongs to the name at the same index, so both
    // must be filled in one loop.
    ordered_json names = ordered_json::array();
    ordered_json values = ordered_json::array();
    for (const auto& value : answer.values) {
        names.push_back(value.name);
        values.push_back(value.value);
    }
    json["variables"] = names;
    json["values_exact"] = values;
    // These go in beside the fixed members, so a field whose key equals one of theirs would
    // replace it.
    for (const auto& [key, text] : answer.fields) json[key] = text;
    return json;
}

void jsonSheet(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    using nlohmann::ordered_json;
    ordered_json json;
    json["kind"] = variants.kind ? ordered_json(std::string(variants.kind->word)) : ordered_json(nullptr);
    json["seed"] = sheet.seed;
    json["draws"] = variants.draws;
    json["failure"] = variants.failure.empty() ? ordered_json(nullptr) : ordered_json(variants.failure);
    ordered_json list = ordered_json::array();
    for (const kinds::Variant& variant : variants.variants) {
        // The text is made valid UTF-8 because dump throws by default on a string that is not.
        list.push_back({{"number", variant.number}, {"text", validUtf8(variant.text)}, {"answer", answerJson(variant.answer)}});
    }
    json["variants"] = list;
    out << json.dump(2) << "\n";
}

// A CSV field, quoted where it holds a separator, a quote or a line end.
std::string csvField(const std::string& text) {
    // Line ends count as well, since a bare one would split the record. A field a,"b" is written
    // as "a,""b""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void csvSheet(const kinds::Variants& variants, std::ostream& out) {
    // An empty set gives empty output, without even a head; the next line needs a first variant.
    if (variants.variants.empty()) return;
    // The head comes from the first variant alone and the rows are matched to it by position, so
    // the variants need the same values and fields in the same order.
    const CompactAnswer& first = variants.variants.front().answer;
    std::vector<std::string> head{"题号", "结果", first.zName};
    for (const auto& value : first.values) head.push_back(value.name);
    for (const auto& words : first.fieldWords) head.push_back(words);
    const auto row = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << csvField(fields[i]);
        out << "\r\n";
    };
    row(head);
    for (const kinds::Variant& variant : variants.variants) {
        std::vector<std::string> fields{numberText(variant.number), variant.answer.outcomeWords, variant.answer.z};
        for (const auto& value : variant.answer.values) fields.push_back(value.value);
        for (const auto& field : variant.answer.fields) fields.push_back(field.second);
        row(fields);
    }
}

std::string htmlEscaped(const std::string& text) {
    std::string out;
    // One pass over the characters, so the ampersand of an entity just written is not escaped
    // again: "<" gives "&lt;" and never "&amp;lt;".
    for (const char c : validUtf8(text)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Text inside a cloze answer: Moodle reads }, #, ~, / and \ there as its own marks.
std::string clozeEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '}' || c == '#' || c == '~' || c == '/' || c == '\\' || c == '{') out += '\\';
        out += c;
    }
    return out;
}

// The tolerance of a numerical answer: a decimal within it is right.
constexpr const char* kTolerance = "0.005";

std::string clozeValue(const std::string& exact) {
    // Only a fraction gets feedback, as its decimal may be rounded. "1/3" becomes
    // {1:NUMERICAL:=0.333333:0.005#= 1\/3}, while "3.5" becomes {1:NUMERICAL:=3.5:0.005}.
    std::string feedback = exact.find('/') != std::string::npos ? "#" + clozeEscaped("= " + exact) : std::string();
    return "{1:NUMERICAL:=" + clozeNumber(exact) + ":" + kTolerance + feedback + "}";
}

// Compared with the answer's outcomeWords character by character, so the wording here must match
// the one used there.
const char* const kOutcomeChoices[] = {"唯一最优解", "无穷多最优解", "无界解", "无可行解"};

void moodleSheet(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // Falls back from the sheet's title to the kind's name, and to nothing when there is no kind;
    // the variant's heading follows it and tells the questions apart.
    const std::string name = sheet.title.empty() ? std::string(variants.kind ? variants.kind->name : "") : sheet.title;
    for (const kinds::Variant& variant : variants.variants) {
        const CompactAnswer& answer = variant.answer;
        std::string html = "<p>求解下面的模型（分数答案请写成小数，误差不超过" + std::string(kTolerance) + "）：</p>\n<pre>";
        for (const std::string& line : modelLines(variant.text)) html += htmlEscaped(line) + "\n";
        html += "</pre>\n";
        if (answer.z.empty() && answer.values.empty()) {
            // No optimum to compute: the question is what the run ends with.
            html += "<p>结果：{1:MULTICHOICE:=" + clozeEscaped(answer.outcomeWords);
            for (const char* choice : kOutcomeChoices) {
                // The right choice already stands after "=", so it is skipped here; otherwise it
                // would appear a second time as a wrong one.
                if (answer.outcomeWords != choice) html += "~" + clozeEscaped(choice);
            }
            html += "}</p>\n";
        }
        if (!answer.z.empty()) html += "<p>" + htmlEscaped(answer.zName) + " = " + clozeValue(answer.z) + "</p>\n";
        for (const auto& value : answer.values) html += "<p>" + htmlEscaped(value.name) + " = " + clozeValue(value.value) + "</p>\n";
        // The question's HTML goes into CDATA so that its tags need no second escaping. A "]]>" in
        // the model's text cannot end the section early, as htmlEscaped has turned its ">" into
        // "&gt;".
        out << "  <question type=\"cloze\">\n"
            << "    <name><text>" << htmlEscaped(name + " " + variantHeading(variant)) << "</text></name>\n"
            << "    <questiontext format=\"html\"><text><![CDATA[" << html << "]]></text></questiontext>\n"
            << "    <generalfeedback format=\"html\"><text><![CDATA[<p>" << htmlEscaped(exercises::answerLine(answer))
            << "</p>]]></text></generalfeedback>\n"
            << "    <penalty>0.3333333</penalty>\n"
            << "    <hidden>0</hidden>\n"
            << "  </question>\n";
    }
    out << "</quiz>\n";
}

}  // namespace

// Must be kept in step with writeExercises, which treats a name it does not know as text.
bool isExerciseFormat(const std::string& format) {
    return format == "text" || format == "latex" || format == "markdown" || format == "json" || format == "csv" ||
           format == "moodle";
}

std::string clozeNumber(const std::string& exact) {
    // The slash decides how the number is read; a fraction that cannot be read counts as 0.
    const exact::Rational value = exact.find('/') != std::string::npos ? exact::fractionOf(exact).value_or(0) : exact::decimalValue(exact);
    // Six decimals, rounded half away from zero, exactly.
    const mpz_class scale = 1'000'000;
    // Half a unit is added to the absolute value, so the truncating division below rounds to
    // nearest: 2/3 gives 666666.67 + 0.5, cut to 666667. The sign is put back at the end.
    mpq_class scaled = abs(value) * scale + mpq_class(1, 2);
    mpz_class units = scaled.get_num() / scaled.get_den();
    std::string digits = units.get_str();
    // Seven digits guarantee one before the point: 1/20 is 50000 units, padded to "0050000", and
    // ends as "0.05".
    if (digits.size() < 7) digits.insert(0, 7 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
    while (text.back() == '0') text.pop_back();
    // The point stops the removal of zeros, so 100 goes from "100.000000" to "100." and keeps its
    // own zeros; then the point itself goes.
    if (text.back() == '.') text.pop_back();
    // A tiny negative number that rounds to zero is written "0", not "-0".
    return (sgn(value) < 0 && text != "0" ? "-" : "") + text;
}

// The key flag matters only from the LaTeX branch on; text, which comes last, also takes every
// name not matched before it.
void writeExercises(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out) {
    if (sheet.format == "json") return jsonSheet(variants, sheet, out);
    if (sheet.format == "csv") return csvSheet(variants, out);
    if (sheet.format == "moodle") return moodleSheet(variants, sheet, out);
    if (sheet.format == "latex") return latexSheet(variants, sheet, out);
    if (sheet.format == "markdown") return markdownSheet(variants, sheet, out);
    if (sheet.key) return textKey(variants, sheet, out);
    textWorksheet(variants, sheet, out);
}

std::string exercisesText(const kinds::Variants& variants, const ExerciseSheet& sheet) {
    std::ostringstream out;
    writeExercises(variants, sheet, out);
    return out.str();
}

}  // namespace orv::cli
