#include "integer/record_memory.h"

namespace orv::integer {

std::size_t textBytes(const std::string& text) {
    // A short text lives inside the string itself; a longer one on the heap, with its terminator.
    constexpr std::size_t kInPlace = 15;
    return sizeof(std::string) + (text.capacity() > kInPlace ? text.capacity() + 1 : 0);
}

std::size_t textsBytes(const std::vector<std::string>& texts) {
    std::size_t bytes = sizeof(texts);
    for (const auto& text : texts) bytes += textBytes(text);
    return bytes;
}

std::size_t shownTableauBytes(const RunTableau& t) {
    std::size_t bytes = sizeof(RunTableau) + textsBytes(t.costs) + textsBytes(t.theta) + textsBytes(t.dualTheta) +
                        textBytes(t.objective) + textBytes(t.pivot);
    for (const auto& row : t.writtenCells) bytes += textsBytes(row);
    return bytes;
}

}  // namespace orv::integer
