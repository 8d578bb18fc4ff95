/*
 * Breaks text into lines, prints it at given places and formats numbers to a step. Wrapping
 * measures with the surface it is given, so the same text may break differently on another
 * surface.
 */
#include "pages/page_text.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "common/text.h"

namespace orv {

std::vector<std::string> nonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string line : splitKeepEmpty(text, "\n")) {
        // The '\r' goes before the test for emptiness, so a blank line ending in "\r\n" is dropped
        // too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void printAt(DrawingSurface& surface, double x, double y, const std::string& text) {
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

void printOnWhite(DrawingSurface& surface, double x, double y, const std::string& text, double height) {
    const double width = surface.textWidth(text);
    // The white patch must be filled before the text is printed over it. The colour is left black,
    // whatever it was before.
    surface.setDrawingColor(255, 255, 255);
    surface.fillPolygon({{x - 1, y}, {x + width + 1, y}, {x + width + 1, y + height}, {x - 1, y + height}});
    surface.setDrawingColor(0, 0, 0);
    printAt(surface, x, y, text);
}

std::string tickNumberText(double value, double step) {
    // Snaps to a multiple of step, which must not be 0: 0.52 with step 0.25 gives "0.5".
    const double rounded = std::round(value / step) * step;
    // Catches negative zero as well, which would print as "-0".
    if (std::abs(rounded) < step * 1e-6) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", rounded);
    return text;
}

namespace {

// Marks that close a clause or a bracket never begin a line, as Chinese typesetting has it: such a
// mark stays at the end of the line before, a little past the width.
bool closesAClause(char32_t c) {
    static constexpr std::u32string_view kMarks = U"，。；：！？、）】》」』”’,.;:!?)]";
    return kMarks.find(c) != std::u32string_view::npos;
}

}  // namespace

std::vector<std::string> wrappedLines(const std::string& text, double width, const DrawingSurface& surface) {
    std::vector<std::string> lines;
    std::string line;
    for (const char32_t c : decodeUtf8(text)) {
        const std::string character = encodeUtf8(std::u32string(1, c));
        // The test for an empty line lets a character wider than the width stand alone without an
        // empty line before it.
        if (!line.empty() && !closesAClause(c) && surface.textWidth(line + character) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += character;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

double printWrapped(DrawingSurface& surface, double x, double y, const std::string& text, double width, double lineStep) {
    for (const auto& line : wrappedLines(text, width, surface)) {
        printAt(surface, x, y, line);
        y += lineStep;
    }
    // The place for the next line; y unchanged for empty text.
    return y;
}

}  // namespace orv
