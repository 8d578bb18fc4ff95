// How wide a text stands in a terminal, for orvessa-cli's aligned tables.
#pragma once

#include <cstddef>
#include <string_view>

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

}  // namespace orv::cli
