#include "cli/handout_formats.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

#include "cli/dual_handout.h"
#include "common/numbers.h"
#include "common/text.h"
#include "exact/readable.h"
#include "pages/page_list.h"

namespace orv::cli {
namespace {

// Fields 0, 1 and 2 of a row hold CB, the number of the basis variable and b, so the value of
// variable 1 is field 3 and that of variable 4 is field 6.
constexpr std::size_t kFirstValueField = 3;  // field j + 2 of a tableau row is variable j

// The headings are shared by both formats and go into the LaTeX text without escaping, so they
// must stay free of characters that TeX treats specially.
const std::string kHeading = "单纯形法解题步骤";
const std::string kModelHeading = "模型";
const std::string kMessagesHeading = "消息";
const std::string kStandardFormHeading = "标准化方程";
const std::string kTableauHeading = "单纯形表：";
const std::string kResultHeading = "结果";

// The result as a student reads it: an exact linear run's values named, a decimal beside each
// fraction and the method named; the two-decimal summary and the other kinds' own summaries as
// they stand.
std::string resultText(const Handout& handout) {
    const RunRecord& record = handout.record;
    const bool exactLinear =
        record.method == Method::BigM || record.method == Method::TwoPhase || record.method == Method::Dual;
    // A handout with parts keeps the record's own summary even when its method is one of the three
    // linear ones.
    return handout.parts.empty() && exactLinear ? exact::readableSummary(record) : record.summary;
}

// Trimming is needed by the checks that follow: with a leading blank, " 0" would not count as zero
// in isZeroText, and the minus of " -3" would not be found at text[0].
std::string piece(const std::vector<std::string>& pieces, std::size_t index) {
    return trimBlanks(pieceOrEmpty(pieces, index));
}

// Lines of a text whose lines end with CR LF, LF or CR; no empty last line for a final line end.
std::vector<std::string> linesOf(const std::string& text) {
    // Empty lines inside the text are kept: "a\r\n\r\nb\n" gives "a", "" and "b".
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // CR LF is one line end, so its LF is skipped here; otherwise each such line would be
            // followed by an empty one.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // A last line without a line end still counts; after a final line end there is nothing left to
    // add.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A number as the record writes it, with the "0" that the standard form's compact texts leave
// out put back (.25 reads 0.25, -.5 reads -0.5); any other text stays as it is.
std::string readableNumber(const std::string& text) {
    if (!text.empty() && text[0] == '.') return "0" + text;
    if (text.size() > 1 && text[0] == '-' && text[1] == '.') return "-0" + text.substr(1);
    return text;
}

// A coefficient the equations leave out: "0", "-0", ".0", or no text at all. Texts are not read
// as numbers, so that "-M" is never mistaken for zero.
bool isZeroCoefficient(const std::string& text) { return text.find_first_not_of("+-0.") == std::string::npos; }

// "1/2-M" is one coefficient of two parts: it is put in brackets before its variable.
bool isCompound(const std::string& text) {
    // Starts at 1 because a sign in front belongs to the number itself. A sign after E or e is an
    // exponent's: "1E-05" is one part, while "1/2-M" has a sign at index 3 and is compound.
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((text[i] == '+' || text[i] == '-') && text[i - 1] != 'E' && text[i - 1] != 'e') return true;
    return false;
}

// The sign is held apart from the magnitude so that the equation writers can set it as an operator
// between two terms.
struct Term {
    bool negative = false;
    std::string coefficient;  // magnitude as written, bracketed when compound; empty for 1
    std::string variable;     // "X5", "A7"
};

// Holds just the terms that are printed; an equation whose coefficients are all zero has no terms,
// and the writers print "0" for its left side.
struct Equation {
    std::vector<Term> terms;
    std::string rightHandSide;  // empty on the objective line
};

Equation equationOf(const RunRecord& record, const std::vector<std::string>& coefficients) {
    Equation equation;
    for (int j = 1; j <= record.columns; ++j) {
        const std::string text = piece(coefficients, static_cast<std::size_t>(j) - 1);
        if (isZeroCoefficient(text)) continue;
        Term term;
        term.variable = columnName(record, j);
        if (isCompound(text)) {
            term.coefficient = "(" + text + ")";
        } else {
            term.negative = text[0] == '-';
            const std::string magnitude = readableNumber(term.negative || text[0] == '+' ? text.substr(1) : text);
            term.coefficient = magnitude == "1" ? std::string() : magnitude;
        }
        equation.terms.push_back(term);
    }
    return equation;
}

// Row 0 is the objective "Max Z = ...", rows 1 to M the constraints.
std::vector<Equation> equationsOf(const RunRecord& record) {
    // The costs go in first, and both handout writers rely on that place: they treat index 0 as
    // the objective, which gets "Max Z =" and no right-hand side.
    std::vector<Equation> equations{equationOf(record, record.columnCosts)};
    for (std::size_t i = 0; i < record.matrix.size(); ++i) {
        Equation equation = equationOf(record, record.matrix[i]);
        equation.rightHandSide = readableNumber(piece(record.rhs, i));
        equations.push_back(equation);
    }
    return equations;
}

// "（A6、A7 为人工变量）" under the equations of a run with artificial columns; empty otherwise.
std::string artificialsNote(const RunRecord& record) {
    std::string names;
    for (int j = 1; j <= record.columns; ++j)
        if (isArtificial(record, j)) names += (names.empty() ? "" : "、") + columnName(record, j);
    return names.empty() ? std::string() : "（" + names + " 为人工变量）";
}

// One constraint row, with its cells as the texts in the record. The basis is already turned from
// a column number into a name.
struct TableauRow {
    std::string cb;
    std::string basis;  // the basis variable's name
    std::string b;
    std::vector<std::string> values;  // columns 1 to N of the tableau
};

// What both tableau writers print. tableauOf fills it, so parsing the record and checking the
// pivot happen in one place for the two formats.
struct Tableau {
    std::string heading;             // "单纯形表：2", with its phase in a two-phase run
    std::vector<std::string> names;  // of columns 1 to N
    std::vector<std::string> costs;
    std::vector<TableauRow> rows;
    std::vector<std::string> reducedCosts;
    std::vector<std::string> dualTheta;  // the dual simplex method's ratio row; empty for none
    int pivotColumn = 0;  // 1 to N; 0 when the tableau marks no pivot
    int pivotRow = 0;     // 1 to M
    std::string entering;
    std::string leaving;

    // Header, cost and ratio rows are passed as row 0. A marked pivot has a row of at least 1, so
    // none of their cells can match it.
    bool isPivot(int row, int column) const { return pivotColumn > 0 && row == pivotRow && column == pivotColumn; }
    // Call it only when pivotColumn is above 0: with no pivot, both subtractions would wrap round
    // to a huge index.
    const std::string& pivotValue() const {
        return rows[static_cast<std::size_t>(pivotRow) - 1].values[static_cast<std::size_t>(pivotColumn) - 1];
    }
};

// `number` is an index into record.tableaux and must be within it. It counts from 0 and is also
// the number shown in the heading.
Tableau tableauOf(const RunRecord& record, std::size_t number) {
    static const std::vector<std::string> kNoFields;
    const RunTableau& run = record.tableaux[number];
    Tableau tableau;
    tableau.heading = kTableauHeading + integerText(static_cast<long long>(number));
    if (run.phase == 1) tableau.heading += "（第一阶段）";
    if (run.phase == 2) tableau.heading += "（第二阶段）";
    const TableauCells cells = tableauCells(run);
    // The return type is spelled out so that the lambda returns a reference and copies no row.
    // That is why the fallback for a row out of range is a static vector and not a temporary.
    const auto rowOf = [&](int i) -> const std::vector<std::string>& {
        return i >= 0 && i < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(i)] : kNoFields;
    };
    const auto valuesOf = [&](const std::vector<std::string>& fields) {
        std::vector<std::string> values;
        // The list has run.columns entries even when the row is short or absent, so the values
        // stay in line with the names above them.
        for (int j = 1; j <= run.columns; ++j) values.push_back(piece(fields, kFirstValueField + j - 1));
        return values;
    };
    // The basis field holds a column number as text; an empty field gives an empty name and not
    // the name of some column.
    const auto nameOf = [&](const std::string& number) {
        const int column = toInt16(leadingNumber(number));
        return number.empty() ? std::string() : columnName(record, column);
    };
    for (int j = 1; j <= run.columns; ++j) {
        tableau.names.push_back(columnName(record, j));
        tableau.costs.push_back(readableNumber(piece(run.costs, static_cast<std::size_t>(j) - 1)));
    }
    for (int i = 1; i <= run.rows; ++i) {
        const auto& fields = rowOf(i - 1);
        tableau.rows.push_back({piece(fields, 0), nameOf(piece(fields, 1)), piece(fields, 2), valuesOf(fields)});
    }
    // The reduced costs follow the constraint rows: with 3 rows they are at index 3 of the cells.
    tableau.reducedCosts = valuesOf(rowOf(run.rows));
    tableau.dualTheta = run.dualTheta;

    // The pivot is written as "column,row", column first: "3,2" marks column 3 in constraint row
    // 2.
    const auto parts = splitKeepEmpty(run.pivot, ",");
    const int column = toInt16(leadingNumber(pieceOrEmpty(parts, 0)));
    const int row = toInt16(leadingNumber(pieceOrEmpty(parts, 1)));
    // Both numbers are checked against the tableau's size before they are stored, and pivotValue
    // relies on this check. If it fails, pivotColumn stays 0 and no pivot is boxed or described.
    if (!run.pivot.empty() && column >= 1 && column <= run.columns && row >= 1 && row <= run.rows) {
        tableau.pivotColumn = column;
        tableau.pivotRow = row;
        tableau.entering = columnName(record, column);
        // The leaving variable is the one in the basis of the pivot row, so the rows must have
        // been filled before this point.
        tableau.leaving = tableau.rows[static_cast<std::size_t>(row) - 1].basis;
    }
    return tableau;
}

// ---------------------------------------------------------------------------------------------
// LaTeX

// The text escaped, then set as the style says.
std::string latexSet(const std::string& text, const LatexText& style) {
    const std::string escaped = style.symbols ? latexEscapedWithSymbols(text) : latexEscaped(text);
    if (!style.keepBlanks && !style.minusSigns) return escaped;
    std::string out;
    for (const char c : escaped) {
        if (c == ' ' && style.keepBlanks) out += '~';
        else if (c == '-' && style.minusSigns) out += "$-$";
        else out += c;
    }
    return out;
}

// The simplex handout's lines keep their blanks as they stand; its values set minus signs.
constexpr LatexText kLineText{.keepBlanks = true};
constexpr LatexText kValueText{.minusSigns = true};

std::string latexLine(const std::string& text) { return latexSet(text, kLineText); }

// "X5" as $X_{5}$; a name without a number stays text.
std::string latexVariable(const std::string& name) {
    if (name.size() < 2) return latexEscaped(name);
    // The first byte is the letter and the rest the subscript, braced so that a number of several
    // digits stays whole: "X12" gives $X_{12}$.
    return "$" + latexEscaped(name.substr(0, 1)) + "_{" + latexEscaped(name.substr(1)) + "}$";
}

// A value of the record: its minus signs are set as minus signs, not as hyphens.
std::string latexCell(const std::string& text) { return latexSet(text, kValueText); }

// Terms are joined by signs with a blank on either side, and a leading minus stands close to its
// term. Costs 2 and -1 give "Max Z = 2$X_{1}$ $-$ $X_{2}$". A constraint starts from an empty
// line, so its first term gets no blank before it.
std::string latexEquation(const Equation& equation, bool objective) {
    std::string line = objective ? "Max Z =" : "";
    bool first = true;
    for (const Term& term : equation.terms) {
        if (!line.empty()) line += ' ';
        if (term.negative) line += first ? "$-$" : "$-$ ";
        else if (!first) line += "$+$ ";
        line += latexCell(term.coefficient) + latexVariable(term.variable);
        first = false;
    }
    // `first` is still true when no term was printed. The line then reads "Max Z = 0", or "0 = b"
    // for a constraint.
    if (first) line += objective ? " 0" : "0";
    if (!objective) line += " = " + latexCell(equation.rightHandSide);
    return line;
}

std::string latexTableau(const Tableau& tableau) {
    const std::size_t n = tableau.costs.size();
    std::string out = "\\subsection*{" + tableau.heading + "}\n";
    // The column specification has three leading columns and n for the variables, so each row must
    // supply three lead cells. The table is stored in a box first, because \orvfit has to measure
    // it before it is printed.
    out += "\\begin{center}\n\\begin{lrbox}{\\orvtableau}\n\\begin{tabular}{ccc|" + std::string(n, 'c') + "}\n\\hline\n";
    // The lead cells must arrive already escaped, as some of them hold markup such as $\theta$;
    // the value cells are escaped here.
    const auto row = [&](const std::vector<std::string>& lead, const std::vector<std::string>& cells, int rowNumber) {
        std::string line = join(lead, " & ");
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const std::string cell = latexCell(cells[j]);
            line += " & " + (tableau.isPivot(rowNumber, static_cast<int>(j) + 1) ? "\\fbox{" + cell + "}" : cell);
        }
        return line + " \\\\\n";
    };
    out += row({"", latexEscaped("Cj->"), ""}, tableau.costs, 0) + "\\hline\n";
    out += "CB & 基 & b";
    for (const auto& name : tableau.names) out += " & " + latexVariable(name);
    out += " \\\\\n\\hline\n";
    for (std::size_t i = 0; i < tableau.rows.size(); ++i) {
        const TableauRow& r = tableau.rows[i];
        const std::string basis = latexVariable(r.basis);
        out += row({latexCell(r.cb), basis, latexCell(r.b)}, r.values, static_cast<int>(i) + 1);
    }
    out += "\\hline\n" + row({"", latexEscaped("Cj-Zj"), ""}, tableau.reducedCosts, 0) + "\\hline\n";
    if (!tableau.dualTheta.empty()) out += row({"", "$\\theta$", ""}, tableau.dualTheta, 0) + "\\hline\n";
    out += "\\end{tabular}\n\\end{lrbox}\n\\orvfit\n\\end{center}\n";
    if (tableau.pivotColumn > 0) {
        out += "主元 \\fbox{" + latexCell(tableau.pivotValue()) + "}：" + latexVariable(tableau.entering) + " 进基，" +
               latexVariable(tableau.leaving) + " 出基。\n";
    }
    return out;
}

// After "\\" TeX reads a "[" as the start of the break's optional length: a text set there that
// starts with one (an edge "[v1,v2]") is led by an empty group.
std::string afterLineBreak(const std::string& text) { return !text.empty() && text.front() == '[' ? "{}" + text : text; }

// Lines already set, flush left one after the other, an empty one as an empty box; no lines make
// no block unless `whenEmpty`.
std::string latexLines(const std::vector<std::string>& lines, bool whenEmpty = false) {
    if (lines.empty() && !whenEmpty) return {};
    std::string out = "\\begin{flushleft}\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += lines[i].empty() ? std::string("\\mbox{}") : afterLineBreak(lines[i]);
        out += i + 1 < lines.size() ? " \\\\\n" : "\n";
    }
    return out + "\\end{flushleft}\n";
}

// \orvfit checks the width first and then the height of the box that results, so a table that is
// both too wide and too tall is scaled twice. The "!" in \resizebox keeps the proportions.
const char* const kLatexPreamble =
    "\\documentclass[a4paper,11pt]{article}\n"
    "\\usepackage[margin=2cm]{geometry}\n"
    "\\usepackage{graphicx}\n"
    "\\usepackage{xeCJK}\n"
    "\\setCJKmainfont[AutoFakeBold]{WenQuanYi Micro Hei}\n"
    "\\setCJKsansfont[AutoFakeBold]{WenQuanYi Micro Hei}\n"
    "\\setCJKmonofont{WenQuanYi Micro Hei Mono}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "% A tableau wider than the text or taller than the page is scaled down to fit.\n"
    "\\newsavebox{\\orvtableau}\n"
    "\\newcommand{\\orvfit}{%\n"
    "  \\ifdim\\wd\\orvtableau>\\linewidth\n"
    "    \\sbox{\\orvtableau}{\\resizebox{\\linewidth}{!}{\\usebox{\\orvtableau}}}\\fi\n"
    "  \\ifdim\\dimexpr\\ht\\orvtableau+\\dp\\orvtableau\\relax>0.8\\textheight\n"
    "    \\sbox{\\orvtableau}{\\resizebox{!}{0.8\\textheight}{\\usebox{\\orvtableau}}}\\fi\n"
    "  \\usebox{\\orvtableau}}\n";

// ---------------------------------------------------------------------------------------------
// Markdown

std::string markdownEquation(const Equation& equation, bool objective) {
    std::string line = objective ? "Max Z =" : "";
    bool first = true;
    for (const Term& term : equation.terms) {
        if (!line.empty()) line += ' ';
        if (term.negative) line += first ? "-" : "- ";
        else if (!first) line += "+ ";
        line += term.coefficient + term.variable;
        first = false;
    }
    if (first) line += objective ? " 0" : "0";
    if (!objective) line += " = " + equation.rightHandSide;
    return line;
}

// A fence longer than any run of backticks in the text, so no line of it can close the block.
// A model text may hold bytes that are no UTF-8 (a rejected file in another encoding); a Markdown
// file is UTF-8, so each such byte is written as the replacement character.
std::string codeBlock(const std::vector<std::string>& lines, const std::string& info) {
    std::size_t longest = 0;
    for (const auto& line : lines) {
        std::size_t run = 0;
        for (char c : line) {
            run = c == '`' ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    const std::string fence(std::max<std::size_t>(3, longest + 1), '`');
    std::string out = fence + info + '\n';
    for (const auto& line : lines) out += validUtf8(line) + '\n';
    return out + fence + '\n';
}

// A block of three backticks and the lines as they stand.
std::string plainCodeBlock(const std::vector<std::string>& lines, const std::string& info) {
    std::string out = "```" + info + '\n';
    for (const auto& line : lines) out += validUtf8(line) + '\n';
    return out + "```\n";
}

std::string markdownTableau(const Tableau& tableau) {
    std::string out = "### " + tableau.heading + "\n\n";
    const auto row = [&](const std::vector<std::string>& lead, const std::vector<std::string>& cells, int rowNumber) {
        std::string line = "|";
        // Lead cells are escaped here, so callers pass them plain, unlike in the LaTeX row. The
        // pivot's "**[" and "]**" are put around the escaped value so that they still act as
        // markup.
        for (const auto& cell : lead) line += " " + markdownEscaped(cell) + " |";
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const std::string cell = markdownEscaped(cells[j]);
            line += " " + (tableau.isPivot(rowNumber, static_cast<int>(j) + 1) ? "**[" + cell + "]**" : cell) + " |";
        }
        return line + '\n';
    };
    const std::vector<std::string>& names = tableau.names;
    // A pipe table has one header row, directly above the line of dashes, so the names come first
    // and the costs follow as an ordinary row. The dashes need the names' count plus 3 for CB,
    // basis and b, or the text is not read as a table.
    out += row({"CB", "基", "b"}, names, 0);
    out += "|";
    for (std::size_t c = 0; c < names.size() + 3; ++c) out += " :-: |";
    out += '\n';
    out += row({"", "Cj->", ""}, tableau.costs, 0);
    for (std::size_t i = 0; i < tableau.rows.size(); ++i) {
        const TableauRow& r = tableau.rows[i];
        out += row({r.cb, r.basis, r.b}, r.values, static_cast<int>(i) + 1);
    }
    out += row({"", "Cj-Zj", ""}, tableau.reducedCosts, 0);
    if (!tableau.dualTheta.empty()) out += row({"", "θ", ""}, tableau.dualTheta, 0);
    if (tableau.pivotColumn > 0) {
        out += "\n主元 **[" + markdownEscaped(tableau.pivotValue()) + "]**：" + tableau.entering + " 进基，" + tableau.leaving + " 出基。\n";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Sections and their blocks, shared by every handout

std::string latexBlock(const HandoutLines& block) {
    const auto set = [&block](const std::string& line) {
        const std::string text = latexSet(line, block.text);
        return block.typewriter ? "\\texttt{" + text + "}" : text;
    };
    std::string out;
    switch (block.latex) {
        case HandoutLines::Latex::FlushLeft: {
            std::vector<std::string> lines;
            for (const auto& line : block.lines) lines.push_back(set(line));
            return latexLines(lines, block.blockWhenEmpty);
        }
        case HandoutLines::Latex::LineBreaks:
            for (const auto& line : block.lines) out += afterLineBreak(set(line)) + "\\\\\n";
            return out;
        case HandoutLines::Latex::Paragraphs:
            for (const auto& line : block.lines) out += set(line) + '\n';
            return out;
    }
    return out;
}

std::string latexBlock(const HandoutTable& table) {
    if (table.rows.empty()) return {};
    const std::size_t columns = table.rows.front().size();
    const char align = table.rightAligned ? 'r' : 'c';
    const std::size_t head = std::min(table.headColumns, columns);
    const std::string spec = std::string(head, align) + "|" + std::string(columns - head, align);
    std::string out = table.centred ? "\\begin{center}\n\\begin{lrbox}{\\orvtableau}\n\\begin{tabular}{" + spec + "}\n"
                                    : "\\sbox{\\orvtableau}{\\begin{tabular}{" + spec + "}\n";
    if (table.ruleAbove) out += "\\hline\n";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& cells = table.rows[r];
        for (std::size_t c = 0; c < columns; ++c) {
            if (c > 0) out += " & ";
            if (c >= cells.size()) continue;
            const std::string text = latexSet(cells[c].text, table.text);
            out += cells[c].marked ? "\\fbox{" + text + "}" : c == 0 ? afterLineBreak(text) : text;
        }
        const bool rule = std::find(table.rulesAfter.begin(), table.rulesAfter.end(), r) != table.rulesAfter.end();
        out += !rule ? " \\\\\n" : table.centred ? " \\\\\n\\hline\n" : " \\\\ \\hline\n";
    }
    return out + (table.centred ? "\\end{tabular}\n\\end{lrbox}\n\\orvfit\n\\end{center}\n" : "\\end{tabular}}\\orvfit\n\n");
}

std::string latexSection(const HandoutSection& section, const LatexText& headingText) {
    std::string out = "\n\\subsection*{" + latexSet(section.heading, headingText) + "}\n";
    for (const auto& block : section.blocks) out += std::visit([](const auto& b) { return latexBlock(b); }, block);
    return out;
}

std::string markdownBlock(const HandoutLines& block) {
    std::string out;
    switch (block.markdown) {
        case HandoutLines::Markdown::List:
            for (const auto& line : block.lines) out += "- " + markdownEscaped(line) + '\n';
            return out;
        case HandoutLines::Markdown::Code:
            return block.guardedCode ? codeBlock(block.lines, block.codeInfo) : plainCodeBlock(block.lines, block.codeInfo);
        case HandoutLines::Markdown::LineBreaks:
            for (const auto& line : block.lines) out += markdownEscaped(line) + "  \n";
            return out;
        case HandoutLines::Markdown::AsWritten:
            for (const auto& line : block.lines) out += validUtf8(line) + '\n';
            return out;
    }
    return out;
}

std::string markdownBlock(const HandoutTable& table) {
    if (table.rows.empty()) return {};
    const std::size_t columns = table.rows.front().size();
    const auto row = [columns](const std::vector<HandoutCell>& cells) {
        std::string line = "|";
        for (std::size_t c = 0; c < columns; ++c) {
            const std::string text = c < cells.size() ? markdownEscaped(cells[c].text) : std::string();
            line += " " + (c < cells.size() && cells[c].marked ? "**[" + text + "]**" : text) + " |";
        }
        return line + '\n';
    };
    const std::size_t heading = std::min(table.markdownHeading, table.rows.size() - 1);
    std::string out = row(table.rows[heading]) + "|";
    for (std::size_t c = 0; c < columns; ++c) out += table.rightAligned ? "---:|" : " :-: |";
    out += '\n';
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (r != heading) out += row(table.rows[r]);
    }
    return out;
}

// The first section follows the title's blank line; each later one and each later block of a
// section stands after a blank line of its own.
std::string markdownSection(const HandoutSection& section, bool first) {
    std::string out = (first ? "" : "\n") + std::string(static_cast<std::size_t>(section.level), '#') + " " +
                      markdownEscaped(section.heading) + "\n\n";
    for (std::size_t b = 0; b < section.blocks.size(); ++b) {
        if (b > 0) out += '\n';
        out += std::visit([](const auto& block) { return markdownBlock(block); }, section.blocks[b]);
    }
    return out;
}

// The simplex handout's model, messages and result: its lines as they are written, each message
// and the result split at its line ends.
HandoutSection modelSection(const Handout& handout) {
    return {kModelHeading, 2, {HandoutLines{.lines = linesOf(handout.model), .text = kLineText, .typewriter = true,
                                            .markdown = HandoutLines::Markdown::Code, .codeInfo = "text", .guardedCode = true}}};
}

HandoutSection linesSection(const std::string& heading, const std::vector<std::string>& texts) {
    std::vector<std::string> lines;
    for (const auto& text : texts)
        for (const auto& line : linesOf(text)) lines.push_back(line);
    return {heading, 2, {HandoutLines{.lines = lines, .text = kLineText}}};
}

std::string latexStart(const Handout& handout) {
    std::string out = kLatexPreamble;
    if (!handout.chineseFontCharacters.empty()) {
        out += "\\xeCJKDeclareCharClass{CJK}{";
        for (std::size_t i = 0; i < handout.chineseFontCharacters.size(); ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "\"%04X", static_cast<unsigned>(handout.chineseFontCharacters[i]));
            out += (i ? ", " : "") + std::string(code);
        }
        out += "}\n";
    }
    out += "\\begin{document}\n\n";
    out += "\\section*{" + (handout.heading.empty() ? kHeading : latexLine(handout.heading)) + "}\n";
    if (!handout.title.empty()) out += latexSet(handout.title, handout.headingText) + "\n";
    return out;
}

std::string markdownStart(const Handout& handout) {
    std::string out = "# " + (handout.heading.empty() ? kHeading : markdownEscaped(handout.heading)) + "\n\n";
    if (!handout.title.empty()) out += markdownEscaped(handout.title) + "\n\n";
    return out;
}

}  // namespace

const char* latexPreamble() { return kLatexPreamble; }

// Works on code points, not bytes, so that a multi-byte character is either kept whole or replaced
// by one "?". Line ends are control characters here and also become "?", which is why the handout
// splits its model, messages and summary with linesOf first.
std::string latexEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const std::u32string codePoints = decodeUtf8(text);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        switch (c) {
            case '\\': out += "\\textbackslash{}"; break;
            case '{': out += "\\{"; break;
            case '}': out += "\\}"; break;
            case '$': out += "\\$"; break;
            case '&': out += "\\&"; break;
            case '#': out += "\\#"; break;
            case '%': out += "\\%"; break;
            case '_': out += "\\_"; break;
            case '^': out += "\\textasciicircum{}"; break;
            case '~': out += "\\textasciitilde{}"; break;
            case '\t': out += ' '; break;
            // TeX makes dashes of "--" and quotes of `` and '': keep every one a character of its own.
            case '-': out += i + 1 < codePoints.size() && codePoints[i + 1] == '-' ? "-{}" : "-"; break;
            case '`': out += "\\textasciigrave{}"; break;
            case '\'': out += "\\textquotesingle{}"; break;
            case '<': out += "\\textless{}"; break;
            case '>': out += "\\textgreater{}"; break;
            default:
                if (c == kInvalidCodePoint || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
                    out += '?';
                else
                    out += encodeUtf8(std::u32string_view(&c, 1));
        }
    }
    return out;
}

std::string latexEscapedWithSymbols(const std::string& text) {
    // The symbols pass through the escaping unchanged and are replaced afterwards; the other way
    // round, the backslashes and braces of the commands would be escaped too.
    std::string out = latexEscaped(text);
    for (const auto& [symbol, math] : {std::pair<std::string_view, std::string_view>{"θ", "\\ensuremath{\\theta}"},
                                       {"σ", "\\ensuremath{\\sigma}"},
                                       {"≫", "\\ensuremath{\\gg}"},
                                       {"≤", "\\ensuremath{\\leq}"},
                                       {"≥", "\\ensuremath{\\geq}"}}) {
        // The search goes on behind the inserted command, so text already replaced is not scanned
        // again. \ensuremath makes the symbol work both inside and outside mathematics.
        for (std::size_t at = out.find(symbol); at != std::string::npos; at = out.find(symbol, at + math.size())) {
            out.replace(at, symbol.size(), math);
        }
    }
    return out;
}

std::string markdownEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : validUtf8(text)) {
        if (std::string_view("\\|*_`[]<#").find(c) != std::string_view::npos) out += '\\';
        out += c == '\t' ? ' ' : c;
    }
    return out;
}

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    for (auto line : splitKeepEmpty(text, "\n")) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

HandoutSection& addSection(Handout& handout, const std::string& heading, int level) {
    return handout.sections.emplace_back(HandoutSection{heading, level, {}});
}

HandoutTable ruledTable(const std::vector<std::vector<std::string>>& grid, LatexText text) {
    HandoutTable table;
    table.text = text;
    for (const auto& row : grid) {
        std::vector<HandoutCell> cells;
        for (const auto& cell : row) cells.push_back({cell});
        table.rows.push_back(std::move(cells));
    }
    table.rulesAfter = {0, grid.size() - 1};
    return table;
}

std::vector<std::string> handoutLinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (auto line : splitKeepEmpty(text, "\n")) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

namespace {

// Whether the Latin font (Latin Modern Roman) has `c`: the Latin letters and signs, the capital
// Greek letters, and the few punctuation marks, letterlike signs, arrows and mathematical signs
// listed below. It lacks the small Greek letters, ≈, ≤, ★, ◎ and most other symbols.
bool inLatinFont(char32_t c) {
    static constexpr char32_t kSymbols[] = {
        0x2010, 0x2011, 0x2013, 0x2014, 0x2016, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020,
        0x2021, 0x2022, 0x2026, 0x2030, 0x2031, 0x2039, 0x203A, 0x203B, 0x203D, 0x203F, 0x2040, 0x2044,
        0x2045, 0x2046, 0x2052, 0x2054, 0x20A1, 0x20A4, 0x20A6, 0x20A9, 0x20AB, 0x20AC, 0x20B1, 0x2103,
        0x2116, 0x2117, 0x211E, 0x2120, 0x2122, 0x2126, 0x2127, 0x212E, 0x2190, 0x2191, 0x2192, 0x2193,
        0x2212, 0x2215, 0x2217, 0x221A, 0x221E, 0x2222, 0x2300, 0x2329, 0x232A, 0x2422, 0x2423, 0x25E6,
        0x266A, 0x26AD, 0x26AE, 0x27E6, 0x27E7};
    if (c < 0x370) return true;
    if (c >= 0x391 && c <= 0x3A9) return c != 0x3A2;
    return std::binary_search(std::begin(kSymbols), std::end(kSymbols), c);
}

const std::string kBeginDocument = "\\begin{document}\n";

// The characters of a document's body that the Latin font lacks and the handout has not declared
// already as one of the Chinese font's, gathered from the bytes written to it as they come, so
// that a handout written as it is made can declare them all.
class MissingSymbols final : public std::streambuf {
public:
    explicit MissingSymbols(const Handout& handout) : handout_(handout) {}

    // The declaration that makes xelatex set each of them in WenQuanYi Micro Hei instead of
    // dropping it; empty when none is missing.
    std::string declaration() {
        take(pending_.size());
        if (missing_.empty()) return {};
        std::sort(missing_.begin(), missing_.end());
        std::string out = "\\xeCJKDeclareCharClass{CJK}{";
        for (std::size_t i = 0; i < missing_.size(); ++i) {
            char code[16];
            std::snprintf(code, sizeof code, "\"%04X", static_cast<unsigned>(missing_[i]));
            out += (i ? ", " : "") + std::string(code);
        }
        return out + "}\n";
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;

    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        if (pending_.size() > kChunk) takeWholeCharacters();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        if (pending_.size() > kChunk) takeWholeCharacters();
        return count;
    }
    // Up to the last byte that starts a character: no character is cut in two.
    void takeWholeCharacters() {
        std::size_t cut = pending_.size();
        while (cut > 0 && (static_cast<unsigned char>(pending_[cut - 1]) & 0xC0) == 0x80) --cut;
        if (cut > 0) --cut;
        take(cut);
    }
    void take(std::size_t bytes) {
        for (const char32_t c : decodeUtf8(std::string_view(pending_).substr(0, bytes))) {
            if (inLatinFont(c)) continue;
            // The Chinese script and its punctuation are xeCJK's own already.
            if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFFEF)) continue;
            if (std::find(handout_.chineseFontCharacters.begin(), handout_.chineseFontCharacters.end(), c) !=
                handout_.chineseFontCharacters.end())
                continue;
            if (std::find(missing_.begin(), missing_.end(), c) == missing_.end()) missing_.push_back(c);
        }
        pending_.erase(0, bytes);
    }

    const Handout& handout_;
    std::string pending_;
    std::vector<char32_t> missing_;
};

// The document after latexStart: a handout's own sections, or the record's model, messages,
// standard form, tableaux and result. Each tableau is written as it is made.
void latexBodyTo(const Handout& handout, std::ostream& out) {
    if (!handout.sections.empty()) {
        for (const HandoutSection& section : handout.sections) out << latexSection(section, handout.headingText);
        out << "\n\\end{document}\n";
        return;
    }
    out << latexSection(modelSection(handout), kLineText);
    if (!handout.messages.empty()) out << latexSection(linesSection(kMessagesHeading, handout.messages), kLineText);

    if (handout.accepted) {
        const RunRecord& record = handout.record;
        const auto run = [&out](const RunRecord& record, bool standardForm, std::size_t from, std::size_t to) {
            if (standardForm) {
                out << "\n\\subsection*{" + kStandardFormHeading + "}\n";
                std::vector<std::string> equations;
                const auto rows = equationsOf(record);
                for (std::size_t r = 0; r < rows.size(); ++r) equations.push_back(latexEquation(rows[r], r == 0));
                if (const std::string note = artificialsNote(record); !note.empty()) equations.push_back(latexLine(note));
                out << latexLines(equations);
            }
            for (const Page& page : pagesOf(record)) {
                const auto t = static_cast<std::size_t>(page.tableau);
                if (out && isTableauPage(page.kind) && t >= from && t <= to) out << '\n' << latexTableau(tableauOf(record, t));
            }
        };
        if (handout.parts.empty()) run(record, true, 0, record.tableaux.size());
        for (const HandoutPart& part : handout.parts) {
            out << latexSection({part.heading, 2, {HandoutLines{.lines = part.lines, .text = kLineText}}}, kLineText);
            if (part.run) run(*part.run, part.standardForm, part.from, part.to);
        }
        out << latexDualSection(handout);
        out << latexSection(linesSection(kResultHeading, {resultText(handout)}), kLineText);
    }
    out << "\n\\end{document}\n";
}

void markdownBodyTo(const Handout& handout, std::ostream& out) {
    if (!handout.sections.empty()) {
        for (std::size_t i = 0; i < handout.sections.size(); ++i) out << markdownSection(handout.sections[i], i == 0);
        return;
    }
    out << markdownSection(modelSection(handout), true);
    if (!handout.messages.empty()) out << markdownSection(linesSection(kMessagesHeading, handout.messages), false);

    if (handout.accepted) {
        const RunRecord& record = handout.record;
        const auto run = [&out](const RunRecord& record, bool standardForm, std::size_t from, std::size_t to) {
            if (standardForm) {
                std::vector<std::string> equations;
                const auto rows = equationsOf(record);
                for (std::size_t r = 0; r < rows.size(); ++r) equations.push_back(markdownEquation(rows[r], r == 0));
                if (const std::string note = artificialsNote(record); !note.empty()) equations.push_back(note);
                out << "\n## " + kStandardFormHeading + "\n\n" + codeBlock(equations, "text");
            }
            for (const Page& page : pagesOf(record)) {
                const auto t = static_cast<std::size_t>(page.tableau);
                if (out && isTableauPage(page.kind) && t >= from && t <= to) out << '\n' << markdownTableau(tableauOf(record, t));
            }
        };
        if (handout.parts.empty()) run(record, true, 0, record.tableaux.size());
        for (const HandoutPart& part : handout.parts) {
            out << markdownSection({part.heading, 2, {HandoutLines{.lines = part.lines, .text = kLineText}}}, false);
            if (part.run) run(*part.run, part.standardForm, part.from, part.to);
        }
        out << markdownDualSection(handout);
        out << markdownSection(linesSection(kResultHeading, {resultText(handout)}), false);
    }
}

}  // namespace

// A LaTeX document whose body `body` writes: written once to find the characters the Latin font
// lacks, which must be declared before \begin{document}, then once more for the reader; so the
// document is never held whole.
void writeLatexDocument(const Handout& head, const std::function<void(std::ostream&)>& body, std::ostream& out) {
    std::string start = latexStart(head);
    const std::size_t begin = start.find(kBeginDocument);
    MissingSymbols missing(head);
    {
        std::ostream scan(&missing);
        scan << std::string_view(start).substr(begin);
        body(scan);
    }
    start.insert(begin, missing.declaration());
    out << start;
    body(out);
}


std::string latexHandout(const Handout& handout) {
    std::ostringstream out;
    writeHandout(handout, "latex", out);
    return std::move(out).str();
}

std::string markdownHandout(const Handout& handout) {
    std::ostringstream out;
    writeHandout(handout, "markdown", out);
    return std::move(out).str();
}

void writeHandout(const Handout& handout, const std::string& format, std::ostream& out) {
    if (format == "latex") {
        writeLatexDocument(handout, [&handout](std::ostream& to) { latexBodyTo(handout, to); }, out);
    } else {
        out << markdownStart(handout);
        markdownBodyTo(handout, out);
    }
}

void writeHandout(const Handout& head, bool latex, const std::function<bool(std::size_t, HandoutSection&)>& section,
                  std::ostream& out) {
    // Every section in turn, each made, written and let go before the next.
    const auto sections = [&](std::ostream& to, bool markdown) {
        HandoutSection made;
        for (std::size_t n = 0; to && section(n, made); ++n) {
            to << (markdown ? markdownSection(made, n == 0) : latexSection(made, head.headingText));
            made = HandoutSection();
        }
    };
    if (latex) {
        writeLatexDocument(head, [&](std::ostream& to) {
            sections(to, false);
            to << "\n\\end{document}\n";
        }, out);
    } else {
        out << markdownStart(head);
        sections(out, true);
    }
}

}  // namespace orv::cli
