// Reading the solve record as the pages need it: a piece that the record does not hold reads as
// an empty text, so a short or empty record draws what it can instead of failing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QString>

namespace orv {

inline const std::string& pieceAt(const std::vector<std::string>& pieces, long long index) {
    static const std::string kMissing;
    if (index < 0 || index >= static_cast<long long>(pieces.size())) return kMissing;
    return pieces[static_cast<std::size_t>(index)];
}

// Record texts are ASCII (UTF-8 at most), the surface takes Qt strings.
inline QString pageText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace orv
