/*
 * Turns an enumeration run into a list of pages, then draws a page or gives its words according to
 * the page's kind. Drawing and words take their rows from enumerationRowsOf, so both cover the
 * same slice of run.points. An optional TableShown limits what practice reveals: its row is an
 * index into the whole run, not into the page. A null one shows everything.
 */
#include "pages/enumeration_pages.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"
#include "integer/enumeration_explain.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using namespace orv::integer;

constexpr double kLineStep = 24.0;
constexpr double kRowHeight = 28.0;
constexpr double kCellPadding = 10.0;
constexpr double kWrapWidth = 760.0;

// Returns the y that printWrapped gives back, so that callers can chain paragraphs without knowing
// how many lines each one took.
double printParagraph(DrawingSurface& surface, double y, const std::string& text) {
    return printWrapped(surface, kPageLeft, y, text, kWrapWidth, kLineStep);
}

// Rounds up, so 17 rows at 16 a page make 2 pages. A run without points still counts as one page.
int tablePages(const EnumerationRun& run) {
    const auto rows = static_cast<int>(run.points.size());
    const int perPage = enumerationRowsPerPage(run);
    return std::max(1, (rows + perPage - 1) / perPage);
}

std::string tableLabel(const EnumerationRun& run, int tablePage) {
    return "隐枚举表：" + integerText(tablePage + 1) + "/" + integerText(tablePages(run));
}

// A row's cells: the point, z, the filter's value, the checks from here, the note last.
constexpr std::size_t kZCell = 1;
// Cell 2, the filter's value, lies between z and the checks and matches neither "?" test in
// shownRow, so it stays visible on the row being worked on.
constexpr std::size_t kFirstCheckCell = 3;

// Row k's cells as far as practice shows them: the rows after the one being worked on show their
// point only; that row its filter's value (which the rows before made), its z once shown, the
// checks made and "?" for every check still to make, whichever of them will be made.
std::vector<std::string> shownRow(const EnumerationRun& run, std::size_t k, const TableShown* shown) {
    std::vector<std::string> cells = tableRow(run, k);
    if (!shown || k < shown->row) return cells;
    const std::size_t note = cells.size() - 1;
    for (std::size_t c = kZCell; c <= note; ++c) {
        // This test must come first, or later rows would show "?" where they should be blank. With
        // shown->row 5 and shown->cells 2, row 5 keeps cells 3 and 4, has "?" from cell 5 up to
        // the note, and an empty note; row 6 keeps only its point.
        if (k > shown->row || c == note) cells[c].clear();
        else if (c == kZCell && !shown->zShown) cells[c] = "?";
        else if (c >= kFirstCheckCell && c - kFirstCheckCell >= static_cast<std::size_t>(shown->cells)) cells[c] = "?";
    }
    return cells;
}

void drawTablePage(const EnumerationRun& run, int tablePage, const TableShown* shown, DrawingSurface& surface) {
    surface.setStateLabel(tableLabel(run, tablePage));
    const auto [from, to] = enumerationRowsOf(run, tablePage);
    std::vector<std::vector<std::string>> rows{tableHeading(run)};
    for (std::size_t k = from; k < to; ++k) rows.push_back(shownRow(run, k, shown));

    double y = kPageTop;
    y = printParagraph(surface, y, "过滤条件：" + objectiveText(run) + (run.data.maximise ? " ≥ " : " ≤ ") + "过滤值（每个点先与它比较，再依次检验各约束，遇×即止）");
    y += kLineStep / 2;

    // Sized by the heading, so no row may have more cells than the heading has.
    std::vector<double> widths(rows.front().size(), 0.0);
    for (const auto& row : rows) {
        // Measures the texts after shownRow has masked them, so a column can change width as
        // practice goes on.
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], surface.textWidth(row[c]) + 2 * kCellPadding);
    }
    // Ends up with one entry more than there are columns; the last is the table's right edge, and
    // gets a vertical rule too.
    std::vector<double> left{kPageLeft};
    for (const double w : widths) left.push_back(left.back() + w);
    const double right = left.back();
    const double top = y;

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double rowTop = top + static_cast<double>(r) * kRowHeight;
        // Row 0 is the heading, so grid row r is point from + r - 1: on the second page of 16, r =
        // 1 is point 16.
        const bool hidden = r > 0 && shown && from + r - 1 == shown->row;
        // In practice only rows already finished can be highlighted; otherwise the colour would
        // give away the answer to the current row or a later one.
        const bool better = r > 0 && (!shown || from + r - 1 < shown->row) && run.points[from + r - 1].better;
        if (hidden) {
            surface.setDrawingColor(200, 225, 255);
            // Filled before the texts and rules, which would otherwise be covered.
            surface.fillPolygon({{kPageLeft, rowTop}, {right, rowTop}, {right, rowTop + kRowHeight}, {kPageLeft, rowTop + kRowHeight}});
        }
        if (better) {
            surface.setDrawingColor(255, 244, 170);
            surface.fillPolygon({{kPageLeft, rowTop}, {right, rowTop}, {right, rowTop + kRowHeight}, {kPageLeft, rowTop + kRowHeight}});
        }
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& cell = rows[r][c];
            // Tested before "×", so every cell of a highlighted row has the same red.
            if (better) surface.setDrawingColor(200, 0, 0);
            else if (cell == "×") surface.setDrawingColor(220, 0, 0);
            else surface.setDrawingColor(0, 0, 0);
            // Marks and numbers stand in the middle of their cells, the point and the note at the left.
            const bool centred = c > 0 && c + 1 < rows[r].size();
            const double x = centred ? left[c] + (widths[c] - surface.textWidth(cell)) / 2 : left[c] + kCellPadding;
            printAt(surface, x, rowTop + 4, cell);
        }
    }
    // Without this the rules and the closing paragraph would take the colour of the last cell
    // drawn.
    surface.setDrawingColor(0, 0, 0);
    const double bottom = top + static_cast<double>(rows.size()) * kRowHeight;
    // Runs to rows.size() inclusive, since n rows need n + 1 rules.
    for (std::size_t r = 0; r <= rows.size(); ++r) {
        const double rowY = top + static_cast<double>(r) * kRowHeight;
        surface.line(kPageLeft, rowY, right, rowY);
    }
    for (const double x : left) surface.line(x, top, x, bottom);
    y = bottom + kLineStep;
    printParagraph(surface, y, "√ 满足，× 不满足，空白：前面已有×，不必再检验。黄底红字的行找到了更好的可行点，过滤值随之改为它的z值。");
}

}  // namespace

std::vector<Page> enumerationPagesOf(const EnumerationRun& run, const TableShown* shown) {
    std::vector<Page> pages;
    // A refused run gets no order page and no table pages, only the result page.
    if (run.refusal.empty()) {
        pages.push_back({PageKind::EnumerationOrder});
        for (int t = 0; t < tablePages(run); ++t) pages.push_back({PageKind::EnumerationTable, t});
    }
    // The result is the answer to the whole table: in practice it comes at the end.
    if (!shown || shown->row >= run.points.size()) pages.push_back({PageKind::EnumerationResult});
    return pages;
}

int enumerationRowsPerPage(const EnumerationRun& run) {
    constexpr std::size_t kRowsOfSmallPages = std::size_t{1} << 18;
    // Exactly 2^18 rows still use 16 a page, giving 16384 table pages; 2^20 rows at 64 a page give
    // the same number.
    return run.points.size() > kRowsOfSmallPages ? 64 : 16;
}

std::pair<std::size_t, std::size_t> enumerationRowsOf(const EnumerationRun& run, int tablePage) {
    const auto perPage = static_cast<std::size_t>(enumerationRowsPerPage(run));
    // The page is clamped to 0 before the cast, since a negative number would become a huge index.
    // With 40 rows at 16 a page, page 2 gives 32 to 40 and page 3 the empty range 40 to 40.
    const std::size_t from = std::min(run.points.size(), static_cast<std::size_t>(std::max(0, tablePage)) * perPage);
    return {from, std::min(run.points.size(), from + perPage)};
}

void drawEnumerationPage(const EnumerationRun& run, const Page& page, DrawingSurface& surface, const TableShown* shown) {
    switch (page.kind) {
        case PageKind::EnumerationOrder: {
            surface.setStateLabel("变量的次序");
            double y = printParagraph(surface, kPageTop, "隐枚举法：变量的次序与第一个可行点");
            y += kLineStep / 2;
            y = printParagraph(surface, y, orderNarration(run));
            y += kLineStep / 2;
            printParagraph(surface, y, firstPointNarration(run));
            return;
        }
        case PageKind::EnumerationTable: drawTablePage(run, page.tableau, shown, surface); return;
        // Any other kind leaves the switch and is drawn as the result page; enumerationPageWords
        // does likewise.
        default: break;
    }
    surface.setStateLabel("结果");
    double y = kPageTop;
    for (const auto& line : splitKeepEmpty(readableSummary(run), "\r\n")) {
        // Empty lines of the summary are skipped and take up no height.
        if (!line.empty()) y = printParagraph(surface, y, line);
    }
    y += kLineStep / 2;
    printParagraph(surface, y, resultNarration(run));
}

std::string enumerationPageWords(const EnumerationRun& run, const Page& page, const TableShown* shown) {
    switch (page.kind) {
        case PageKind::EnumerationOrder: return orderNarration(run) + "\n" + firstPointNarration(run);
        case PageKind::EnumerationTable: {
            const auto [from, to] = enumerationRowsOf(run, page.tableau);
            std::string words;
            for (std::size_t k = from; k < to; ++k) {
                // On a page that lies wholly after the row being worked on, this stops at once and
                // the words are empty.
                if (shown && k > shown->row) break;
                words += k > from ? "\n" : "";
                // The current row names its point only, because pointNarration would tell the
                // outcome the student has yet to find.
                words += shown && k == shown->row ? "点" + pointInOrder(run, run.points[k].mask) + "：练习中，请先自己判断。"
                                                  : pointNarration(run, k);
            }
            return words;
        }
        default: break;
    }
    return resultNarration(run);
}

}  // namespace orv
