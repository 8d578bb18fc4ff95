// Handouts of a run for teachers and students: one standalone LaTeX document (for xelatex with
// xeCJK) or one Markdown text, both read from the run record alone. Every cell of the record is
// taken as the text it is written as, so a run in fractions or in "a+bM" values is written the
// same way as one in decimal numbers.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "simplex/run_record.h"

namespace orv::cli {

// A part of a handout of a run made of several runs (the nodes of branch and bound, the cuts of
// the cutting-plane method): a heading, lines of text, and tableaux `from` to `to` (inclusive) of
// a run, after its standard form where `standardForm` says so.
struct HandoutPart {
    std::string heading;
    std::vector<std::string> lines;
    std::shared_ptr<const RunRecord> run;
    bool standardForm = true;
    std::size_t from = 0;
    std::size_t to = static_cast<std::size_t>(-1);
};

// How a handout sets a text in LaTeX. Every text is escaped (latexEscaped); these say what more.
// Each kind keeps the choices its handouts were first written with.
struct LatexText {
    bool symbols = false;     // θ, σ, ≫, ≤, ≥ set in mathematics (latexEscapedWithSymbols)
    bool keepBlanks = false;  // each blank as ~, which TeX would fold with its neighbours
    bool minusSigns = false;  // each '-' as a minus sign, as the numbers of a table want it
};

// Lines of text, one under another.
struct HandoutLines {
    enum class Latex {
        FlushLeft,   // a flushleft block, the lines parted by \\, an empty line as \mbox{}
        LineBreaks,  // each line ended by \\, with no block around them
        Paragraphs,  // each line on a line of its own
    };
    enum class Markdown {
        List,        // each line an item "- ", escaped
        Code,        // a fenced block, the lines as they stand
        LineBreaks,  // each line escaped and ended by a hard break ("  ")
        AsWritten,   // each line as it stands
    };
    std::vector<std::string> lines{};
    LatexText text{};
    bool typewriter = false;  // LaTeX: each line in \texttt
    Latex latex = Latex::FlushLeft;
    Markdown markdown = Markdown::List;
    // LaTeX FlushLeft: the block is written even with no line.
    bool blockWhenEmpty = false;
    // Markdown Code: the fence's info string ("text", or none), and whether the fence outgrows
    // every run of backticks in the lines and each byte that is no UTF-8 becomes U+FFFD.
    std::string codeInfo{};
    bool guardedCode = false;
};

// A table of texts; a marked cell (a pivot, a check number to look at) is boxed.
struct HandoutCell {
    std::string text;
    bool marked = false;
};

struct HandoutTable {
    // Rows of cells; the first row's width is the table's, and a shorter row is filled with
    // empty cells.
    std::vector<std::vector<HandoutCell>> rows{};
    std::size_t headColumns = 1;  // the columns left of the vertical rule
    bool rightAligned = false;    // the columns set flush right, else centred
    LatexText text{};
    // LaTeX: a rule above the first row, and the rows under which a rule runs.
    bool ruleAbove = true;
    std::vector<std::size_t> rulesAfter{};
    // LaTeX: the table centred in a paragraph of its own and each rule on a line of its own;
    // else set where the text stands, a rule on its row's line.
    bool centred = true;
    // Markdown: the row that heads the pipe table; the others follow in their order.
    std::size_t markdownHeading = 0;
};

struct HandoutSection {
    std::string heading;
    // The heading's level in Markdown: 2 "##", 3 "###"; LaTeX sets both as a subsection.
    int level = 2;
    std::vector<std::variant<HandoutLines, HandoutTable>> blocks;
};

struct Handout {
    // The document's heading; empty for the simplex method's own.
    std::string heading;
    // Shown after the heading, for instance the model file's name; may be empty.
    std::string title;
    // How LaTeX sets the title and the headings of the sections.
    LatexText headingText{.keepBlanks = true};
    // Characters the handout prints that the Latin font lacks: LaTeX takes them from the Chinese one.
    std::vector<char32_t> chineseFontCharacters;
    // The handout of a run that is no record of tableaux (a goal model's, a transportation
    // table's, an assignment's): every section after the title, the model's and the messages'
    // first, each as its kind sets it. The fields below are then not read.
    std::vector<HandoutSection> sections;
    // The model text as it was solved; lines end with CR LF, LF or CR.
    std::string model;
    // The message boxes that the solve showed, each as one "title：text" line.
    std::vector<std::string> messages;
    // The run, of whatever method; its standard form, tableaux and summary are written only when
    // the model was accepted.
    RunRecord record;
    bool accepted = false;
    // When not empty, written in place of the record's standard form and tableaux; the record's
    // summary still closes the handout.
    std::vector<HandoutPart> parts;
};

// The text's lines without their line ends (LF or CR LF), empty lines at its end left out: a
// narration or a summary as the lines of a handout's block.
std::vector<std::string> textLines(const std::string& text);

// A new section at the end of the handout's sections, for its blocks.
HandoutSection& addSection(Handout& handout, const std::string& heading, int level = 2);

// A grid of texts as a table: the headings' row and column ruled off, and a rule under it.
HandoutTable ruledTable(const std::vector<std::vector<std::string>>& grid, LatexText text);

// The lines of a text (ended by LF or CR LF), without the empty lines at its end.
std::vector<std::string> handoutLinesOf(const std::string& text);

// A LaTeX document that compiles unchanged with xelatex: the model, the standard form, every
// tableau as a tabular with its pivot boxed, and the summary; or the handout's own sections.
// Every text is escaped.
std::string latexHandout(const Handout& handout);

// The same in Markdown: pipe tables, the pivot in bold brackets.
std::string markdownHandout(const Handout& handout);

// The handout written as latexHandout ("latex") or markdownHandout (else) makes it, each tableau
// as it is made: a long run's handout is never held whole.
void writeHandout(const Handout& handout, const std::string& format, std::ostream& out);

// A handout of sections written as they are made: `head` gives the heading, the title and how
// they are set, and `section` makes section n into its (empty) argument, false past the last;
// there is at least one, and LaTeX asks for each of them twice (the characters it declares come
// before them). The same bytes as latexHandout (`latex`) or markdownHandout of the handout with
// every section, but a long run's handout is never held whole.
void writeHandout(const Handout& head, bool latex, const std::function<bool(std::size_t, HandoutSection&)>& section,
                  std::ostream& out);

// A LaTeX document of the handout's heading and title and then whatever `body` writes, ended by
// the body: written once to find the characters the Latin font lacks, which are declared as the
// Chinese font's before \begin{document}, then once more for the reader.
void writeLatexDocument(const Handout& head, const std::function<void(std::ostream&)>& body, std::ostream& out);

// The preamble every LaTeX handout starts with: the page, the Chinese fonts, and the box that
// scales a table down to the page.
const char* latexPreamble();

// The text with LaTeX's special characters written so that they print as themselves; invalid
// UTF-8 and control characters become "?", a tab a blank.
std::string latexEscaped(const std::string& text);

// Escaped text with the symbols the handout's text font has no glyph for (θ, σ, ≫, ≤, ≥) set in
// mathematics, so that they print instead of vanishing.
std::string latexEscapedWithSymbols(const std::string& text);

// The text with the characters that would start Markdown markup inside a line or a table cell
// escaped by a backslash.
std::string markdownEscaped(const std::string& text);

}  // namespace orv::cli
