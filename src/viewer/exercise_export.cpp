/*
 * Turns a set of exercise variants into two PDF files, a worksheet and an answer key. Both writers
 * first collect a list of drawing functions, one for each sheet, and hand it to writeDrawings,
 * which paints them in order. Each function is called twice, once to measure and once to paint, so
 * it must draw the same thing both times. Success is an empty optional; otherwise the text
 * returned is the reason to show the user.
 */
#include "viewer/exercise_export.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "common/text.h"
#include "pages/exercise_pages.h"
#include "pages/page_heading.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "viewer/page_export.h"
#include "viewer/painter_surface.h"

namespace orv {
namespace {

using PageDrawing = std::function<void(DrawingSurface&)>;

constexpr int kPdfResolution = 1200;
// The cap is relative to the natural screen size: with a natural scale of 12.5 a small drawing
// grows to 37.5 at most.
constexpr double kLargestEnlargement = 3.0;
// The key's list of answers takes pages of this many lines.
constexpr std::size_t kAnswersPerPage = 20;

std::string heading(const kinds::Variant& variant) { return "第" + std::to_string(variant.number) + "题"; }

// Each drawing on a sheet of its own, scaled to the sheet as the viewer's pages are exported.
std::optional<QString> writeDrawings(const std::vector<PageDrawing>& drawings, const QString& title, const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed export
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    bool painted = false;
    {
        // The writer and the painter live in this block so that both are gone, and the PDF is
        // complete, before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(handoutPageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvessa"));
        QPainter painter;
        painted = painter.begin(&writer);
        const QSizeF printable(writer.width(), writer.height());
        const double natural = writer.logicalDpiX() / kScreenDpi;
        for (std::size_t n = 0; painted && n < drawings.size(); ++n) {
            // begin has already opened the first sheet, so a new one is asked for from the second
            // drawing on.
            if (n > 0 && !writer.newPage()) painted = false;
            // A surface without a painter serves to find the drawing's bounds. The floor of 1.0
            // below keeps the scale finite for a drawing without ink.
            PainterSurface measure(nullptr);
            drawings[n](measure);
            const QRectF drawn = measure.drawnBounds();
            const double width = std::max(1.0, drawn.right()) + kPageMargin;
            const double height = std::max(1.0, drawn.bottom()) + kPageMargin;
            const double scale = std::min({printable.width() / width, printable.height() / height, kLargestEnlargement * natural});
            painter.save();
            // Centres the drawing across the sheet and leaves it at the top. The shift comes
            // before the scaling, so it counts in the writer's own units.
            painter.translate(std::max(0.0, (printable.width() - width * scale) / 2), 0);
            painter.scale(scale, scale);
            PainterSurface surface(&painter);
            drawings[n](surface);
            painter.restore();
        }
        if (painted) painted = painter.end();
    }
    if (!painted) {
        file.cancelWriting();
        return QStringLiteral("无法生成 PDF 页面");
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

// Blank lines at the end are dropped, so the key's own empty line is the one gap before the
// answer: "a\r\nb\r\n\r\n" gives "a" and "b".
std::vector<std::string> modelLines(const std::string& text) {
    std::vector<std::string> lines = splitKeepEmpty(crlfToLf(text), "\n");
    while (!lines.empty() && trimBlanks(lines.back()).empty()) lines.pop_back();
    return lines;
}

}  // namespace

std::optional<QString> writeWorksheetPdf(const kinds::Variants& variants, const QString& title, const QString& path) {
    std::vector<PageDrawing> drawings;
    for (const kinds::Variant& variant : variants.variants) {
        auto frames = std::make_shared<const exercises::BlankFrames>(kinds::blanksOf(*variants.kind, variant.run));
        const std::vector<WorksheetPage> pages = worksheetPages(variant.text, *frames);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // The variant is held by reference, which is sound because writeDrawings runs before
            // this function returns. The frames are local to the loop, so the pages of a variant
            // share ownership of them.
            drawings.push_back([&variant, frames, page = pages[p], first = p == 0](DrawingSurface& surface) {
                drawWorksheetPage(surface, heading(variant), variant.text, *frames, page, first);
            });
        }
    }
    return writeDrawings(drawings, title, path);
}

std::optional<QString> writeKeyPdf(const kinds::Variants& variants, const QString& title, const QString& path) {
    std::vector<PageDrawing> drawings;
    std::vector<std::string> answers;
    for (const kinds::Variant& variant : variants.variants) answers.push_back(heading(variant) + "  " + exercises::answerLine(variant.answer));
    // Cuts the answers into sheets: 45 answers give sheets of 20, 20 and 5, the last one ended by
    // the min.
    for (std::size_t from = 0; from < answers.size(); from += kAnswersPerPage) {
        std::vector<std::string> lines(answers.begin() + static_cast<std::ptrdiff_t>(from),
                                       answers.begin() + static_cast<std::ptrdiff_t>(std::min(answers.size(), from + kAnswersPerPage)));
        drawings.push_back([lines](DrawingSurface& surface) { drawAnswerPage(surface, "答案一览", lines); });
    }
    for (const kinds::Variant& variant : variants.variants) {
        std::vector<std::string> lines = modelLines(variant.text);
        lines.push_back("");
        lines.push_back(exercises::answerLine(variant.answer));
        drawings.push_back([&variant, lines](DrawingSurface& surface) { drawAnswerPage(surface, heading(variant), lines); });
        // Every page function of the run shares this source, which has to outlive the loop step
        // that made it.
        auto source = std::make_shared<const PageSource>(pageSourceOf(variant.run, variant.text));
        for (const Page& page : pagesOf(*source)) {
            drawings.push_back([source, page](DrawingSurface& surface) { drawHeadedPage(*source, page, surface); });
        }
    }
    return writeDrawings(drawings, title, path);
}

}  // namespace orv
