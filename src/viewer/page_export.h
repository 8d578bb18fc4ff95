// The step viewer's pages outside the window: all of them on the pages of a PDF file or a
// printer, one of them as a PNG picture. Every page is drawn by the same page code as in the
// viewer; only the surface differs.
#pragma once

#include <optional>
#include <vector>

#include <QPageLayout>
#include <QSize>
#include <QString>

#include "workbench/workbench_state.h"
#include "pages/drawing_surface.h"

class QPagedPaintDevice;

namespace orv {

// White space kept right of and below a page, as much as its left and top margins.
inline constexpr int kPageMargin = 50;
// The page's pixels are screen pixels at this resolution.
inline constexpr double kScreenDpi = 96.0;
// A PNG has twice as many pixels each way as the page on screen.
inline constexpr int kPngScale = 2;

// Draws the page of state.StepIndex from the state's list of pages as the viewer shows it.
void drawViewerPage(const WorkbenchState& state, DrawingSurface& surface);

// As drawViewerPage, with the page's title at its head, as the page leaves the window.
void drawExportedPage(const WorkbenchState& state, DrawingSurface& surface);

// The title of page state.StepIndex: "标准化方程", "单纯形表：3", "结果".
QString pageTitleOf(const WorkbenchState& state);

// The size of `page` (-1 standard form, 0 on tableaux): what it draws plus the margin.
QSize measuredPageSize(const WorkbenchState& state, int page);

// A4 landscape with margins, the layout of the PDF and the printer's first choice.
QPageLayout handoutPageLayout();

// Which pages leave the viewer: all of them, a branch-and-bound run's tree with the results of its
// nodes (and its picture and result, without each node's equations and tableaux), or a range of
// the viewer's pages.
enum class PageChoice { All, TreeAndNodeResults, Range };

// The pages of `choice`, as viewer page numbers (kFirstPageNumber first) up to lastPage; a range
// counts from 1 for the first page, as the choice's dialog does, and is clipped to the pages there are.
std::vector<int> chosenPages(const WorkbenchState& state, int lastPage, PageChoice choice, int from = 1, int to = 1);

// Whether the run's pages hold a branch-and-bound tree, so that TreeAndNodeResults means something.
bool hasTreePages(const WorkbenchState& state);

// Pages -1 to lastPage of the list, each on a device page of its own, each scaled to fill the
// printable area as far as it goes (a small page grows to at most three times its screen size),
// centred across it, with its title above it. False when the device cannot be painted on.
bool paintAllPages(const WorkbenchState& state, int lastPage, QPagedPaintDevice& device);
// The same for the viewer's pages `pages`, in that order.
bool paintPages(const WorkbenchState& state, const std::vector<int>& pages, QPagedPaintDevice& device);

// Writes pages -1 to lastPage as a PDF file; the reason, when the file could not be written.
std::optional<QString> writePagesPdf(const WorkbenchState& state, int lastPage, const QString& path);
// Writes the viewer's pages `pages` as a PDF file.
std::optional<QString> writePagesPdf(const WorkbenchState& state, const std::vector<int>& pages, const QString& path);

// Writes page state.StepIndex, whose size on screen is `pageSize`, as a PNG of kPngScale times
// that size; the reason, when the file could not be written.
std::optional<QString> writePagePng(const WorkbenchState& state, QSize pageSize, const QString& path);

}  // namespace orv
