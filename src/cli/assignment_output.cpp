/*
 * Turns a solved or rejected assignment run into plain text, JSON or a handout, and reports the
 * result as an exit status. writeAssignment picks the form by the format name. Plain text and
 * handouts draw their matrices from one grid builder, so both show the same marks, while JSON is
 * written straight from the steps. The run is only read here. A null run stands for a rejected
 * model and is tested before anything is taken from it, leaving just the messages and, in a
 * handout, the model's own text.
 */
#include "cli/assignment_output.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

#include "assignment/assignment_narration.h"
#include "cli/cli.h"
#include "cli/json_writing.h"
#include "cli/exact_output.h"
#include "cli/handout_formats.h"
#include "cli/messages_json.h"
#include "cli/terminal_width.h"
#include "common/text.h"

namespace orv::cli {
namespace {

using assignment::AssignmentOutcome;
using assignment::AssignmentRun;
using assignment::AssignmentStep;
using assignment::Cell;
using assignment::StepKind;
using Json = nlohmann::ordered_json;
using Grid = std::vector<std::vector<std::string>>;

// A std::string rather than a literal pointer, so that a cell's text can be appended to it with +
// on the last page.
const std::string kCircled = "◎";
constexpr const char* kCrossed = "Ø";
constexpr const char* kMark = "√";
constexpr const char* kLine = "画线";

// Page 0 is the starting matrix and has no step, hence the null that callers must test. Page p
// otherwise shows steps[p - 1]: a run of 3 steps has pages 0 to 3, and page 3 reads steps[2]. A
// larger page would read past the end.
const AssignmentStep* stepOf(const AssignmentRun& run, std::size_t page) {
    return page == 0 ? nullptr : &run.steps[page - 1];
}

// The page as a grid of texts: the corner, the column numbers, then a row per matrix row with
// its number first. Rows carry their √ and 画线 in a last column; columns carry theirs in a row
// "√" and a row "画线" ("|" under each column with a line) under the matrix.
Grid pageGrid(const AssignmentRun& run, std::size_t page) {
    const AssignmentStep* step = stepOf(run, page);
    const Grid& matrix = step ? step->matrix : run.start;
    const std::size_t rows = matrix.size();
    // An empty matrix has no first row to measure, so its width is taken as 0.
    const std::size_t columns = rows == 0 ? 0 : matrix[0].size();
    // A copy, because the marks below overwrite cell texts and the run must keep its numbers.
    Grid cells = matrix;
    std::vector<std::string> rowNotes(rows);
    // Joins notes with a blank, so a row that has both a mark and a line reads "√ 画线".
    const auto note = [](std::string& text, const char* what) { text += text.empty() ? what : std::string(" ") + what; };
    std::vector<std::string> columnMarks(columns);
    std::vector<std::string> columnLines(columns);
    if (step) {
        // The last page circles the user's own numbers; the others circle zeros, drawn as ◎ alone.
        for (const Cell& c : step->circled) {
            // On the Done page a circled 7 becomes "◎7"; on the other pages the zero's text is
            // replaced altogether.
            cells[c.row][c.column] = step->kind == StepKind::Done ? kCircled + cells[c.row][c.column] : kCircled;
        }
        for (const Cell& c : step->crossed) cells[c.row][c.column] = kCrossed;
        for (const int r : step->markedRows) note(rowNotes[r], kMark);
        for (const int r : step->lineRows) note(rowNotes[r], kLine);
        for (const int c : step->markedColumns) columnMarks[c] = kMark;
        for (const int c : step->lineColumns) columnLines[c] = "|";
    }
    // Decides whether the grid has the extra last column. Once it is there, the heading and the
    // rows under the matrix need a blank cell in it too, or the rows would differ in length.
    const bool rowNoted = step && (!step->markedRows.empty() || !step->lineRows.empty());
    Grid grid;
    std::vector<std::string> heading{""};
    for (std::size_t c = 0; c < columns; ++c) {
        // Columns past the user's own are added ones. With 3 user columns in a matrix of size 4
        // the heading reads 1, 2, 3, 虚4; the rows below are numbered by the same rule.
        heading.push_back(static_cast<int>(c) < run.columns ? std::to_string(c + 1) : "虚" + std::to_string(c + 1));
    }
    if (rowNoted) heading.push_back("");
    grid.push_back(heading);
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<std::string> line{static_cast<int>(r) < run.rows ? std::to_string(r + 1) : "虚" + std::to_string(r + 1)};
        line.insert(line.end(), cells[r].begin(), cells[r].end());
        if (rowNoted) line.push_back(rowNotes[r]);
        grid.push_back(line);
    }
    const auto addColumnRow = [&](const char* label, const std::vector<std::string>& notes) {
        std::vector<std::string> line{label};
        line.insert(line.end(), notes.begin(), notes.end());
        if (rowNoted) line.push_back("");
        grid.push_back(line);
    };
    // Each row of column notes appears only when it has something to show, so a page without marks
    // ends with its matrix.
    if (step && !step->markedColumns.empty()) addColumnRow(kMark, columnMarks);
    if (step && !step->lineColumns.empty()) addColumnRow(kLine, columnLines);
    return grid;
}

std::vector<int> oneBased(const std::vector<int>& indices) {
    std::vector<int> out;
    for (const int i : indices) out.push_back(i + 1);
    return out;
}

// Each cell becomes a pair [row, column] counted from 1: row 0, column 2 is written as [1,3].
Json cellsJson(const std::vector<Cell>& cells) {
    Json list = Json::array();
    for (const Cell& c : cells) list.push_back(Json::array({c.row + 1, c.column + 1}));
    return list;
}

// These names are part of the JSON that tools read, so renaming an enumerator must not change
// them. The empty string is reached only by a value outside the enumerators.
const char* kindName(StepKind kind) {
    switch (kind) {
        case StepKind::ReduceRows: return "reduce_rows";
        case StepKind::ReduceColumns: return "reduce_columns";
        case StepKind::Assign: return "assign";
        case StepKind::Cover: return "cover";
        case StepKind::Adjust: return "adjust";
        case StepKind::Done: return "done";
    }
    return "";
}

// The run's JSON member by member, a step at a time: a large matrix's steps are most of it, and
// a tree of them all would cost many times their text.
void writeRunJson(JsonStream& json, const AssignmentRun* run, const std::vector<RecordedMessage>& messages, bool explain) {
    json.beginObject();
    json.member("kind", "assignment");
    json.member("messages", messagesJson(messages));
    // A rejected model still gets z_exact, assignment and steps, null or empty, so a reader finds
    // these keys whatever the outcome.
    if (!run) {
        json.member("outcome", "rejected");
        json.member("z_exact", nullptr);
        json.member("assignment", Json::array());
        json.member("steps", Json::array());
        json.end();
        return;
    }
    const bool optimal = run->outcome == AssignmentOutcome::Optimal;
    json.member("outcome", optimal ? "optimal" : "infeasible");
    json.member("z_exact", optimal ? Json(run->z) : Json(nullptr));
    json.member("assignment", cellsJson(run->assignment));
    json.key("steps").beginArray();
    for (const AssignmentStep& step : run->steps) {
        json.beginObject();
        json.member("kind", kindName(step.kind));
        json.member("matrix", step.matrix);
        json.member("circled", cellsJson(step.circled));
        json.member("crossed", cellsJson(step.crossed));
        // Each inner brace list is a name and a value, which the JSON library reads as an object
        // with the members rows and columns.
        json.member("lines", {{"rows", oneBased(step.lineRows)}, {"columns", oneBased(step.lineColumns)}});
        json.member("marked", {{"rows", oneBased(step.markedRows)}, {"columns", oneBased(step.markedColumns)}});
        json.end();
    }
    // Closes the steps array; the members after it belong to the outer object again.
    json.end();
    // Null says the optimum has no other assignment recorded beside it; an infeasible run leaves
    // the key out.
    if (optimal) json.member("other_optimum", run->otherOptimum ? cellsJson(*run->otherOptimum) : Json(nullptr));
    if (explain) json.member("explain", assignment::narrateAssignment(*run));
    json.end();
}

std::vector<std::string> summaryLines(const AssignmentRun& run) {
    // Every summary line ends in a line break, so splitting leaves an empty piece after the last
    // one, and only that piece is dropped.
    std::vector<std::string> lines = splitKeepEmpty(crlfToLf(assignment::assignmentSummary(run)), "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// Drops all blank lines at the end but keeps those at the start and in between, so that the line
// numbers named in the messages still fit the model as printed.
std::vector<std::string> modelLines(const std::string& text) {
    std::vector<std::string> lines = splitKeepEmpty(crlfToLf(text), "\n");
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

const std::string kHeading = "匈牙利法解指派问题";

// The assignment handout's lines each end in a line break; its matrices stand flush right, where
// the text is, with a rule under the column numbers.
HandoutLines brokenLines(std::vector<std::string> lines, bool typewriter = false,
                         HandoutLines::Markdown markdown = HandoutLines::Markdown::List) {
    return HandoutLines{.lines = std::move(lines), .typewriter = typewriter, .latex = HandoutLines::Latex::LineBreaks,
                        .markdown = markdown};
}

HandoutTable pageTable(const AssignmentRun& run, std::size_t page) {
    HandoutTable table;
    for (const auto& row : pageGrid(run, page)) {
        std::vector<HandoutCell> cells;
        for (const auto& text : row) cells.push_back({text});
        table.rows.push_back(std::move(cells));
    }
    table.rightAligned = true;
    table.ruleAbove = false;
    // Row 0 of the grid is the heading with the column numbers.
    table.rulesAfter = {0};
    table.centred = false;
    return table;
}

Handout handoutOf(const AssignmentRun* run, const std::vector<std::string>& messages, const std::string& title,
                  const std::string& model) {
    Handout handout;
    handout.heading = kHeading;
    handout.title = title;
    handout.headingText = {};
    // ◎ and √ are drawn from the Chinese font: the Latin one has neither.
    handout.chineseFontCharacters = {U'◎', U'√'};
    addSection(handout, "模型").blocks.emplace_back(brokenLines(modelLines(model), true, HandoutLines::Markdown::Code));
    if (!messages.empty()) {
        std::vector<std::string> lines;
        for (const auto& m : messages) lines.push_back(std::string(assignment::kFaultTitle) + "：" + m);
        addSection(handout, "消息").blocks.emplace_back(brokenLines(lines));
    }
    // A rejected model's handout ends here, with the model and its messages.
    if (!run) return handout;
    // Holds one text per page, in page order, so the page number indexes it directly. Handouts
    // carry the narration whether or not an explanation was asked for.
    const auto narration = assignment::narrateAssignment(*run);
    for (std::size_t page = 0; page < assignment::pageCount(*run); ++page) {
        HandoutSection& section = addSection(handout, assignment::pageTitle(*run, page));
        section.blocks.emplace_back(pageTable(*run, page));
        section.blocks.emplace_back(brokenLines(splitKeepEmpty(narration[page], "\n")));
    }
    addSection(handout, "结果").blocks.emplace_back(brokenLines(summaryLines(*run)));
    return handout;
}

}  // namespace

std::string assignmentPageText(const AssignmentRun& run, std::size_t page) {
    const AssignmentStep* step = stepOf(run, page);
    // The last argument repeats the test behind rowNoted in pageGrid: it is true exactly when the
    // grid has the column of row notes. The two conditions must change together.
    return alignedColumns(pageGrid(run, page), false, step && (!step->markedRows.empty() || !step->lineRows.empty()));
}

int writeAssignment(const std::string& text, const AssignmentRun* solved, const std::vector<RecordedMessage>& shown,
                    const std::string& format, bool explain, const std::string& title, std::ostream& out) {
    // The handouts and the plain text need only the words of each message; JSON is given the full
    // records.
    std::vector<std::string> messages;
    for (const RecordedMessage& m : shown) messages.push_back(m.text);

    if (format == "json") {
        JsonStream json(out);
        writeRunJson(json, solved, shown, explain);
    } else if (format == "latex" || format == "markdown") {
        const Handout handout = handoutOf(solved, messages, title, text);
        writeHandout(handout, format, out);
    } else {
        // Plain text is the fallback: any format name not matched above ends up here.
        for (const auto& m : messages) out << assignment::kFaultTitle << "：" << m << '\n';
        if (solved) {
            out << crlfToLf(assignment::assignmentSummary(*solved));
            // Left empty without explain, which makes the size test in the loop fail on every
            // page, so no explanation is printed.
            const auto narration = explain ? assignment::narrateAssignment(*solved) : std::vector<std::string>();
            for (std::size_t page = 0; page < assignment::pageCount(*solved); ++page) {
                out << '\n' << assignment::pageTitle(*solved, page) << '\n' << assignmentPageText(*solved, page);
                if (page < narration.size()) out << explanationText(narration[page]);
            }
        }
    }
    // The status depends on the run alone, not on the format. An infeasible run returns kRunError
    // even though its pages have been written in full.
    if (!solved) return kRejected;
    return solved->outcome == AssignmentOutcome::Optimal ? kOptimum : kRunError;
}

}  // namespace orv::cli
