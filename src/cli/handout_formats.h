// Handouts of a run for teachers and students: one standalone LaTeX document (for xelatex with
// xeCJK) or one Markdown text, both read from the run record alone. Every cell of the record is
// taken as the text it is written as, so a run in fractions or in "a+bM" values is written the
// same way as one in decimal numbers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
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

struct Handout {
    // The document's heading; empty for the simplex method's own.
    std::string heading;
    // Shown after the heading, for instance the model file's name; may be empty.
    std::string title;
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

// A LaTeX document that compiles unchanged with xelatex: the model, the standard form, every
// tableau as a tabular with its pivot boxed, and the summary. Every text is escaped.
std::string latexHandout(const Handout& handout);

// The same in Markdown: pipe tables, the pivot in bold brackets.
std::string markdownHandout(const Handout& handout);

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
