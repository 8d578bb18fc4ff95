// How wide a text stands in a terminal, for orvessa-cli's aligned tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace orv::cli {

// Terminal columns a text takes: wide (CJK and full-width) characters take two. Tableau cells
// are ASCII almost always, and an ASCII text takes one column a byte.
inline std::size_t displayWidth(std::string_view text) {
    bool ascii = true;
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return text.size();
    std::size_t width = 0;
    for (char32_t cp : decodeUtf8(text)) width += (cp >= 0x2E80 && cp != kInvalidCodePoint) ? 2 : 1;
    return width;
}

// A table as lines of text: columns two blanks apart, each as wide as its widest cell. Cells
// stand to the right of their column, but for the first column's with `firstLeft` (row labels)
// and the last column's with `lastLeft` (notes); no line ends with blanks.
inline std::string alignedColumns(const std::vector<std::vector<std::string>>& grid, bool firstLeft, bool lastLeft) {
    std::vector<std::size_t> widths;
    for (const auto& row : grid) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    }
    std::string out;
    for (const auto& row : grid) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string pad(widths[c] - displayWidth(row[c]), ' ');
            const bool left = c == 0 ? firstLeft : lastLeft && c + 1 == widths.size();
            if (c > 0) line += "  ";
            line += left ? row[c] + pad : pad + row[c];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + '\n';
    }
    return out;
}

}  // namespace orv::cli
