/*
 * Draws a run's pages for the viewer and writes them to PDF or PNG. The page to draw is the
 * state's StepIndex, so code that goes through several pages sets it on a copy and leaves the
 * caller's state alone. Each PDF page is drawn twice: first on a surface without a painter to
 * learn its size, then scaled onto the sheet. The writers return nothing on success and a message
 * for the user on failure, and they write through QSaveFile, so a failed export leaves an existing
 * file as it was.
 */
#include "viewer/page_export.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "pages/page_heading.h"
#include "viewer/page_qt.h"
#include "viewer/painter_surface.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

constexpr double kSheetMarginMm = 15.0;
// A page smaller than the sheet grows to fill it, but to at most this many times its size on a
// 96-dpi screen: a two-line page blown up to the whole sheet would not look like the same handout.
constexpr double kLargestEnlargement = 3.0;
constexpr int kPdfResolution = 1200;
constexpr double kInchesPerMetre = 1.0 / 0.0254;

// The size from the page's origin, not from the left edge of the drawing, so blank space at the
// left and top is kept. Fractions are rounded up: a right edge at 640.2 gives 641 plus the margin.
QSize withMargin(const QRectF& drawn) {
    return {static_cast<int>(std::ceil(std::max(0.0, drawn.right()))) + kPageMargin,
            static_cast<int>(std::ceil(std::max(0.0, drawn.bottom()))) + kPageMargin};
}

}  // namespace

void drawViewerPage(const WorkbenchState& state, DrawingSurface& surface) {
    const PageSource source = pageSourceOf(state);
    drawPage(source, pageNumbered(pagesOf(source), state.StepIndex), surface);
}

void drawExportedPage(const WorkbenchState& state, DrawingSurface& surface) {
    const PageSource source = pageSourceOf(state);
    drawHeadedPage(source, pageNumbered(pagesOf(source), state.StepIndex), surface);
}

// The title is known only from drawing, so the whole page is drawn without a painter to obtain it.
QString pageTitleOf(const WorkbenchState& state) {
    PainterSurface measure(nullptr);
    drawViewerPage(state, measure);
    return measure.stateLabel();
}

// Measures the page with its heading, as it is exported, so the heading counts towards the size.
QSize measuredPageSize(const WorkbenchState& state, int page) {
    WorkbenchState onPage = state;
    onPage.StepIndex = static_cast<std::int16_t>(page);
    PainterSurface measure(nullptr);
    drawExportedPage(onPage, measure);
    return withMargin(measure.drawnBounds());
}

QPageLayout handoutPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                       QMarginsF(kSheetMarginMm, kSheetMarginMm, kSheetMarginMm, kSheetMarginMm),
                       QPageLayout::Millimeter);
}

// Gives viewer page numbers in ascending order, none beyond `lastPage` or the run's last page. A
// range lying wholly past the end gives an empty list.
std::vector<int> chosenPages(const WorkbenchState& state, int lastPage, PageChoice choice, int from, int to) {
    const std::vector<Page> pages = pagesOf(state);
    const int last = std::min(lastPage, lastPageNumber(pages));
    std::vector<int> chosen;
    if (choice == PageChoice::Range) {
        // Counted from 1 for the first page, which the viewer numbers kFirstPageNumber.
        const int first = std::max(kFirstPageNumber, from - 1 + kFirstPageNumber);
        for (int page = first; page <= std::min(last, to - 1 + kFirstPageNumber); ++page) chosen.push_back(page);
        return chosen;
    }
    for (int page = kFirstPageNumber; page <= last; ++page) {
        const PageKind kind = pageNumbered(pages, page).kind;
        if (choice == PageChoice::All || kind == PageKind::IntegerTree || kind == PageKind::IntegerNode ||
            kind == PageKind::IntegerGraph || kind == PageKind::IntegerResult)
            chosen.push_back(page);
    }
    return chosen;
}

bool hasTreePages(const WorkbenchState& state) {
    const std::vector<Page> pages = pagesOf(state);
    return std::any_of(pages.begin(), pages.end(), [](const Page& page) { return page.kind == PageKind::IntegerTree; });
}

bool paintAllPages(const WorkbenchState& state, int lastPage, QPagedPaintDevice& device) {
    return paintPages(state, chosenPages(state, lastPage, PageChoice::All), device);
}

// Returns false when the device cannot be opened, a new sheet fails or the painter cannot finish.
// The device may by then hold some of the pages, so the caller must discard the output.
bool paintPages(const WorkbenchState& state, const std::vector<int>& pages, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The painter's origin is the top-left corner of the printable area, in device pixels.
    const QSizeF printable(device.width(), device.height());
    // Device dots per screen pixel: at 1200 dpi against 96 it is 12.5, so the largest scale below
    // is 37.5.
    const double natural = device.logicalDpiX() / kScreenDpi;
    WorkbenchState onPage = state;
    bool first = true;
    for (const int page : pages) {
        // The device already stands on its first sheet, so a new one is asked for only from the
        // second page on.
        if (!first && !device.newPage()) return false;
        first = false;
        onPage.StepIndex = static_cast<std::int16_t>(page);
        const QSize size = measuredPageSize(state, page);
        // The tightest of three limits wins. The printable area of the handout sheet is about
        // 12614 by 8504 dots at 1200 dpi: a page of 800 by 600 is limited by its height to about
        // 14.2, while one of 200 by 50 would fit at 63 and is held to 37.5.
        const double scale = std::min({printable.width() / size.width(), printable.height() / size.height(),
                                       kLargestEnlargement * natural});
        // Restored after the page, so that the shift and scale of one page do not add to those of
        // the next.
        painter.save();
        // Centred across the sheet, so that a tall page does not sit in its left corner.
        painter.translate(std::max(0.0, (printable.width() - size.width() * scale) / 2), 0);
        painter.scale(scale, scale);
        PainterSurface surface(&painter);
        // The viewer shows the title in its strip; on paper it heads the page.
        drawExportedPage(onPage, surface);
        painter.restore();
    }
    return painter.end();
}

std::optional<QString> writePagesPdf(const WorkbenchState& state, int lastPage, const QString& path) {
    return writePagesPdf(state, chosenPages(state, lastPage, PageChoice::All), path);
}

std::optional<QString> writePagesPdf(const WorkbenchState& state, const std::vector<int>& pages, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    bool painted = false;
    {
        // The writer lives in its own block, so it is gone before the file is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(handoutPageLayout());
        writer.setTitle(QStringLiteral("解题步骤"));
        writer.setCreator(QStringLiteral("Orvessa"));
        painted = paintPages(state, pages, writer);
    }
    if (!painted) {
        file.cancelWriting();
        return QStringLiteral("无法生成 PDF 页面");
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

// Writes the page StepIndex points at. `pageSize` is in unscaled page units, and whatever is drawn
// beyond it is cut off.
std::optional<QString> writePagePng(const WorkbenchState& state, QSize pageSize, const QString& path) {
    QImage image(pageSize * kPngScale, QImage::Format_RGB32);
    // QImage comes back null when the size is invalid or the memory cannot be had.
    if (image.isNull()) return QStringLiteral("页面太大，无法生成图片");
    // A new image holds undefined pixels, so the white ground has to be laid first.
    image.fill(Qt::white);
    // The density grows with the scale, so a finer image keeps the same printed size. At 96 dpi
    // and a scale of 1 it would be 3780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(kScreenDpi * kPngScale * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        // The painter must end before the image is written, hence the block around it.
        QPainter painter(&image);
        painter.scale(kPngScale, kPngScale);
        PainterSurface surface(&painter);
        drawExportedPage(state, surface);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        // A failure of the file, such as a full disk, explains more than the image writer's
        // general message, so it is preferred when there is one.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace orv
