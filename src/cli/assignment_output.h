// orvessa-cli's output of an assignment model solved by the Hungarian method: text for people,
// JSON for tools, LaTeX and Markdown handouts, each page's matrix with its ◎, Ø, √ and lines.
#pragma once

#include <iosfwd>
#include <string>

#include <vector>

#include "assignment/hungarian.h"
#include "common/message_sink.h"

namespace orv::cli {

// One page of the run as an aligned table: a heading row of column numbers, one row per matrix
// row, ◎ and Ø in place of the zeros they mark; a last column and a last row say which lines
// carry √ and which carry a covering line ("画线").
std::string assignmentPageText(const assignment::AssignmentRun& run, std::size_t page);

// Writes the assignment model's run, or for a rejected model (`run` null) its message, in
// `format` ("text", "json", "latex", "markdown"); the exit status: optimum, rejected or run error
// (no assignment exists).
int writeAssignment(const std::string& text, const assignment::AssignmentRun* run, const std::vector<RecordedMessage>& messages,
                    const std::string& format, bool explain, const std::string& title, std::ostream& out);

}  // namespace orv::cli
