// Reading the solve record as the pages need it: a piece that the record does not hold reads as
// an empty text (pieceOrEmpty), so a short or empty record draws what it can instead of failing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "common/text.h"

namespace orv {

using orv::pieceOrEmpty;

// Record texts are ASCII (UTF-8 at most), the surface takes Qt strings.
inline QString pageText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orv
