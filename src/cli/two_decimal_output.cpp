/*
 * Turns the outcome of a two-decimal linear run into JSON, aligned text or a handout, then into an
 * exit status. writeHundredths picks the branch from options.format, and any value other than
 * json, latex or markdown gives text. The run's tables arrive as packed strings, with '/' between
 * rows and ',' between fields; in the standard form, piece 2 holds the costs and the constraints
 * follow. Text output goes from messages to summary, equations and one page per tableau, each page
 * drawn by a TableauPrinter that is built once from the standard form and then reused. Rejected
 * models pass through the same functions, recognised by empty result strings.
 */
#include "cli/two_decimal_output.h"

#include <algorithm>
#include <filesystem>

#include "cli/exact_output.h"
#include "cli/graph_output.h"
#include "cli/json_writing.h"
#include "cli/messages_json.h"
#include "cli/parallel_tableaux.h"
#include "cli/terminal_width.h"
#include "common/numbers.h"
#include "common/text.h"
#include "explain/narration.h"
#include "simplex/run_record.h"

namespace orv::cli {
namespace {

std::string field(const std::vector<std::string>& fields, std::size_t index) {
    return std::string(pieceOrEmpty(fields, index));
}

// A rejected model's pipeline has no summary: its message is all there is.
bool summarised(const kinds::HundredthsResults& results) { return !results.summary.empty(); }

// The member order is fixed, and the two optional members come last. The closing flag is passed as
// true to just one of summary, explain and graph, whichever ends the object, so a new trailing
// member has to take part in those conditions.
void printJson(const kinds::HundredthsRun& run, const std::vector<RecordedMessage>& messages, bool withExplanation,
               const std::optional<Json>& graphData, std::ostream& out) {
    const kinds::HundredthsResults& results = *run.results;
    out << "{\n";
    writeMember(out, "messages", messagesJson(messages));
    writeMember(out, "checked", results.checked);
    writeMember(out, "standard", results.standardForm);
    writeMember(out, "counts",
                Json{{"Num_x_Old", results.userVariables},
                     {"Num_x_new", results.columns},
                     {"Num_FangCheng", results.rows},
                     {"Num_x_ZiYou", results.signLines}});
    writeMember(out, "loop_times", results.loopTimes);
    writeTextList(out, "tables", results.tableaux);
    writeTextList(out, "pivots", results.pivots);
    writeMember(out, "values", results.values);
    writeMember(out, "z", results.z);
    writeMember(out, "error", results.error);
    writeMember(out, "slack_start", results.slackStart);
    // A rejected model gets null here rather than an empty string, so a reader can tell that there
    // is no summary.
    writeMember(out, "summary", summarised(results) ? Json(results.summary) : Json(nullptr), !withExplanation && !graphData);
    if (withExplanation) writeMember(out, "explain", explain::narrate(*run.record), !graphData);
    if (graphData) writeMember(out, "graph", *graphData, true);
    out << "}\n";
}

// Columns of a text with only ASCII characters, the case for every tableau value.
std::size_t cellWidth(std::string_view text) {
    // One byte outside ASCII sends the whole text to displayWidth, because bytes and columns then
    // differ. The cast matters where char is signed: such a byte would be negative and never reach
    // 0x80.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return displayWidth(text);
    }
    return text.size();
}

// Writes the tableau pages of one run. The cost and heading rows are the same on every page, so
// they are read once; a page's fields are views into its tableau string, measured once each, and
// the page is laid out into one reused buffer. A run writes tens of thousands of fields a page.
class TableauPrinter {
public:
    // Negative sizes count as 0. The extra 3 in width_ are the CB, basis and b columns before X1,
    // so Xj stands at index j + 2. width_ is computed from columns_, which works because the
    // fields are declared in that order.
    TableauPrinter(const std::string& standardForm, int rows, int columns)
        : rows_(rows > 0 ? static_cast<std::size_t>(rows) : 0),
          columns_(columns > 0 ? static_cast<std::size_t>(columns) : 0),
          width_(columns_ + 3) {
        // These views point into standardForm and last only for the constructor; the costs are
        // copied into costRow_. A missing piece or a short cost list leaves blank cells, so
        // costRow_ still has width_ entries.
        const auto pieces = splitViewsKeepEmpty(standardForm, "/");
        const auto costs = splitViewsKeepEmpty(pieces.size() > 2 ? pieces[2] : std::string_view(), ",");
        costRow_ = {"", "Cj->", ""};
        heading_ = {"CB", "基", "b"};
        for (std::size_t j = 1; j <= columns_; ++j) {
            costRow_.emplace_back(j - 1 < costs.size() ? costs[j - 1] : std::string_view());
            heading_.push_back("X" + integerText(static_cast<long long>(j)));
        }
    }

    // Fills `out` with one page, replacing what it held. The order is parse, bracket the pivot,
    // measure, then draw, since each stage relies on the one before. `tableau` must stay alive
    // throughout because the cells are views into it.
    void render(const std::string& tableau, const std::string& pivot, std::string& out) {
        std::size_t pivotColumn = 0;
        std::size_t pivotRow = 0;
        if (!pivot.empty()) {
            const auto parts = splitKeepEmpty(pivot, ",");
            // The pivot names its column first and its row second, both from 1. Text without
            // digits reads as 0, which means no pivot, and negative numbers are turned into 0
            // below.
            const int k = toInt16(leadingNumber(field(parts, 0)));
            const int l = toInt16(leadingNumber(field(parts, 1)));
            pivotColumn = k > 0 ? static_cast<std::size_t>(k) : 0;
            pivotRow = l > 0 ? static_cast<std::size_t>(l) : 0;
        }

        // Cells of the constraint rows and the Cj-Zj row, row after row, as views; the basis
        // labels and the bracketed pivot are the only texts made.
        cells_.assign((rows_ + 1) * width_, std::string_view());
        // Sized before any view of a label is taken: growing the vector later could move the
        // strings and leave the views in cells_ dangling.
        labels_.resize(rows_);
        std::size_t start = 0;
        for (std::size_t i = 1; i <= rows_ + 1; ++i) {
            std::string_view row;
            // Once the last row is read, start is size + 1, so any rows still expected come out
            // blank. The test admits start == size because a tableau ending in '/' has one more,
            // empty row.
            if (start <= tableau.size()) {
                const std::size_t end = tableau.find('/', start);
                row = std::string_view(tableau).substr(start, end == std::string::npos ? std::string::npos : end - start);
                start = end == std::string::npos ? tableau.size() + 1 : end + 1;
            }
            std::string_view* const cells = &cells_[(i - 1) * width_];
            std::size_t f = 0;
            std::string_view basis;
            // `at` may equal the row's size, so a trailing comma yields an empty last field.
            // Fields beyond width_ are ignored and absent ones stay blank.
            for (std::size_t at = 0; at <= row.size() && f < width_; ++f) {
                const std::size_t comma = row.find(',', at);
                const std::string_view value = row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
                // In a constraint row, field 1 is the bare index of the basic variable and is held
                // back for its label: "0,3,5,1" gives CB 0, basis X3, b 5 and 1 under X1.
                if (i <= rows_ && f == 1) basis = value;
                else if (f != 1) cells[f] = value;
                if (comma == std::string_view::npos) {
                    ++f;
                    break;
                }
                at = comma + 1;
            }
            if (i <= rows_) {
                labels_[i - 1] = "X";
                labels_[i - 1] += basis;
                // The view is taken only when the label is complete, as appending could move its
                // characters.
                cells[1] = labels_[i - 1];
            } else {
                // The first three fields of the Cj-Zj row are overwritten by its heading; only the
                // values from X1 on come from the tableau.
                cells[0] = "";
                cells[1] = "Cj-Zj";
                cells[2] = "";
            }
        }
        // A pivot outside the table is ignored. With 4 variables a row has 7 cells, so pivot "2,3"
        // marks index (3 - 1) * 7 + 2 + 2 = 18, the X2 cell of the third row.
        if (pivotRow >= 1 && pivotRow <= rows_ && pivotColumn >= 1 && pivotColumn <= columns_) {
            std::string_view& cell = cells_[(pivotRow - 1) * width_ + pivotColumn + 2];
            // The text lives in a member because the cell is only a view of it. It is made before
            // measuring, so the column has room for the brackets.
            bracketed_ = "[" + std::string(cell) + "]";
            cell = bracketed_;
        }

        widths_.assign(width_, 0);
        cellWidths_.resize(cells_.size());
        const auto measure = [this](const std::vector<std::string>& row) {
            for (std::size_t c = 0; c < row.size(); ++c) widths_[c] = std::max(widths_[c], cellWidth(row[c]));
        };
        measure(costRow_);
        measure(heading_);
        for (std::size_t n = 0; n < cells_.size(); ++n) {
            const std::size_t w = cellWidth(cells_[n]);
            cellWidths_[n] = w;
            std::size_t& widest = widths_[n % width_];
            widest = std::max(widest, w);
        }
        std::size_t total = 0;
        for (std::size_t c = 0; c < width_; ++c) total += widths_[c] + separator(c).size();

        // Every line is `total` columns; a cell never has fewer columns than half its bytes, so
        // twice the columns is room for any line. The page is written through a pointer into it.
        const std::size_t lines = rows_ + 8;
        out.resize(2 * (total + 1) * lines);
        char* at = out.data();
        const auto rule = [&] {
            at = std::fill_n(at, total, '-');
            *at++ = '\n';
        };
        const auto put = [&](std::size_t c, std::string_view text, std::size_t width) {
            const std::string_view gap = separator(c);
            at = std::copy(gap.begin(), gap.end(), at);
            // Padding goes before the text, so cells are right-aligned. The subtraction cannot
            // wrap, as widths_[c] is the maximum over every cell of that column.
            at = std::fill_n(at, widths_[c] - width, ' ');
            at = std::copy(text.begin(), text.end(), at);
        };
        const auto headRow = [&](const std::vector<std::string>& row) {
            for (std::size_t c = 0; c < row.size(); ++c) put(c, row[c], cellWidth(row[c]));
            *at++ = '\n';
        };
        const auto tableRow = [&](std::size_t r) {
            for (std::size_t c = 0; c < width_; ++c) put(c, cells_[r * width_ + c], cellWidths_[r * width_ + c]);
            *at++ = '\n';
        };
        rule();
        headRow(costRow_);
        rule();
        headRow(heading_);
        rule();
        for (std::size_t r = 0; r < rows_; ++r) tableRow(r);
        rule();
        tableRow(rows_);
        rule();
        // Cuts the generous buffer down to the bytes written; shrinking keeps the capacity for the
        // next page.
        out.resize(static_cast<std::size_t>(at - out.data()));
    }

private:
    static std::string_view separator(std::size_t column) { return column == 3 ? " | " : (column == 0 ? "" : "  "); }

    std::size_t rows_;
    std::size_t columns_;
    std::size_t width_;
    std::vector<std::string> costRow_;
    std::vector<std::string> heading_;
    // Views into the current tableau, labels_, bracketed_ or literals, meaningful only during
    // render. Copy a printer only before its first render, otherwise the copy's views would still
    // point into the original.
    std::vector<std::string_view> cells_;
    std::vector<std::string> labels_;
    std::string bracketed_;
    std::vector<std::size_t> widths_;
    std::vector<std::size_t> cellWidths_;
};

// A rejected model ends after its messages. For the others the page count is one less than the
// tableaux, with the empty list handled apart so that the unsigned subtraction cannot wrap.
void printText(const kinds::HundredthsRun& run, const std::vector<RecordedMessage>& messages, bool withExplanation,
               std::ostream& out) {
    const kinds::HundredthsResults& results = *run.results;
    for (const auto& m : messages) out << m.title << "：" << m.text << '\n';
    if (!summarised(results)) return;
    out << crlfToLf(results.summary);

    const int rows = results.rows;
    const int columns = results.columns;
    out << "\n标准化方程\n" << standardFormText(results.standardForm, rows, columns);

    const auto& tables = results.tableaux;
    const auto& pivots = results.pivots;
    const std::string noPivot;
    // A printer and a page buffer a thread: each keeps its buffers from page to page.
    std::vector<TableauPrinter> printers(orderedWriterSlots(), TableauPrinter(results.standardForm, rows, columns));
    std::vector<std::string> tableTexts(orderedWriterSlots());
    const auto narration = withExplanation ? explain::narrate(*run.record) : std::vector<std::string>();
    const auto page = [&](std::size_t p, unsigned slot) {
        std::string& table = tableTexts[slot];
        // Page p shows tableau p + 1 with the pivot of the same index, so element 0 is never
        // printed. When the pivots run out, the page has no brackets.
        printers[slot].render(tables[p + 1], p + 1 < pivots.size() ? pivots[p + 1] : noPivot, table);
        std::string text = "\n单纯形表：" + integerText(static_cast<long long>(p)) + '\n';
        text.reserve(text.size() + table.size() + 1);
        text += table;
        if (p < narration.size()) text += explanationText(narration[p]);
        // Returned as a string of its own, since the slot's table buffer is overwritten by that
        // slot's next page.
        return text;
    };
    // A failed write ends the pages: nothing more can reach the reader.
    writeInOrder(tables.empty() ? 0 : tables.size() - 1, page, [&out](const std::string& text) {
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }, [&out] { return !out; });
}

}  // namespace

Handout linearHandoutOf(RunRecord record, bool accepted, const std::vector<RecordedMessage>& messages,
                  const std::string& path, const std::string& model) {
    Handout handout;
    // Only the last path component is kept, so "models/a.txt" gives "a.txt"; the path "-" leaves
    // the title empty.
    if (path != "-") handout.title = std::filesystem::path(path).filename().string();
    handout.model = model;
    for (const auto& m : messages) handout.messages.push_back(m.title + "：" + m.text);
    handout.record = std::move(record);
    handout.accepted = accepted;
    return handout;
}

std::string standardFormText(const std::string& standardForm, int rows, int columns) {
    const auto pieces = splitKeepEmpty(standardForm, "/");
    std::string out;
    for (int r = 0; r <= rows; ++r) {
        // Row 0 is the objective in piece 2, and constraint r is in piece r + 2. With 2 variables,
        // "1,-2,0,8" becomes "X1 - 2X2 = 8": the coefficients are fields 0 and 1, field 2 is
        // passed over, and field 3 is the right side, copied as text.
        const auto fields = splitKeepEmpty(field(pieces, static_cast<std::size_t>(r) + 2), ",");
        std::string line;
        for (int j = 1; j <= columns; ++j) {
            const double v = leadingNumber(field(fields, static_cast<std::size_t>(j) - 1));
            // Zero terms are left out, and a field without digits also reads as 0. A row with no
            // terms left is written as "0".
            if (v == 0.0) continue;
            const std::string name = "X" + integerText(j);
            const double magnitude = v < 0 ? -v : v;
            const std::string coefficient = magnitude == 1.0 ? std::string() : numberText(magnitude);
            if (line.empty()) line = (v < 0 ? "-" : "") + coefficient + name;
            else line += (v < 0 ? " - " : " + ") + coefficient + name;
        }
        if (line.empty()) line = "0";
        if (r == 0) {
            out += "Max Z = " + line + '\n';
        } else {
            out += line + " = " + field(fields, static_cast<std::size_t>(columns) + 1) + '\n';
        }
    }
    return out;
}

std::string tableauText(const std::string& standardForm, const std::string& tableau,
                        const std::string& pivot, int rows, int columns) {
    TableauPrinter printer(standardForm, rows, columns);
    std::string out;
    printer.render(tableau, pivot, out);
    return out;
}

int writeHundredths(const Options& options, const std::string& text, const kinds::HundredthsRun& run,
                    const std::vector<RecordedMessage>& messages, const GraphWriter& writer, std::ostream& out,
                    std::ostream& err) {
    const kinds::HundredthsResults& results = *run.results;
    if (options.format == "json") {
        printJson(run, messages, options.explain, graphJson(options, text, *run.record), out);
    } else if (options.format == "latex" || options.format == "markdown") {
        // Works on a copy because the run is const; the summary shown is the one in the results,
        // not the record's own.
        RunRecord record = *run.record;
        if (summarised(results)) record.summary = results.summary;
        const Handout handout = linearHandoutOf(std::move(record), summarised(results), messages, options.path, text);
        writeHandout(handout, options.format, out);
    } else {
        printText(run, messages, options.explain, out);
    }
    // The order sets which status wins: failed output comes first and prevents the picture, then a
    // status from writeGraph, then rejection, then a run error. The last is found by the
    // case-sensitive word "Error" anywhere in the error text.
    if (!checkedOutput(out, err)) return kUsageOrFile;
    if (const auto status = writeGraph(options, writer, text, run, err)) return *status;
    if (results.checked.empty()) return kRejected;
    if (results.error.find("Error") != std::string::npos) return kRunError;
    return kOptimum;
}

}  // namespace orv::cli
