#include "pages/page_text.h"

#include "common/text.h"

namespace orv {

void printAt(DrawingSurface& surface, double x, double y, const std::string& text) {
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.print(text);
}

std::vector<std::string> wrappedLines(const std::string& text, double width, const DrawingSurface& surface) {
    std::vector<std::string> lines;
    std::string line;
    for (const char32_t c : decodeUtf8(text)) {
        const std::string character = encodeUtf8(std::u32string(1, c));
        if (!line.empty() && surface.textWidth(line + character) > width) {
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
    return y;
}

}  // namespace orv
