// Text helpers shared by every stage of a solve. All texts are UTF-8 std::string; the model
// language itself is ASCII, so byte-wise splitting at ASCII delimiters is safe.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orv {

// Every piece between delimiters, empty pieces included; a text ending with the delimiter yields
// an empty last piece, and an empty text yields one empty piece.
std::vector<std::string> splitKeepEmpty(std::string_view text, std::string_view delimiter);

// The same pieces as views into `text`, for callers that only read them: no piece is copied.
// The views are valid as long as the text they were cut from.
std::vector<std::string_view> splitViewsKeepEmpty(std::string_view text, std::string_view delimiter);

// Piece `index` of a split, or an empty text where the split has no such piece (also for a
// negative index): stages that read a text another stage wrote treat a missing piece as empty
// instead of reading past the end.
template <typename Piece, std::integral Index>
std::string_view pieceOrEmpty(const std::vector<Piece>& pieces, Index index) {
    if constexpr (std::is_signed_v<Index>) {
        if (index < 0) return {};
    }
    const auto at = static_cast<std::size_t>(index);
    if (at >= pieces.size()) return {};
    return pieces[at];
}

// Joins pieces with a separator between them.
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// Each piece followed by the terminator, as the summaries write their values ("3,1/2,"); an
// empty list is an empty text.
std::string terminated(const std::vector<std::string>& pieces, std::string_view terminator);

// The text with each CR LF line end written as LF, for output to a terminal or a file of the
// system's own line ends.
std::string crlfToLf(std::string_view text);

// A line of a text with its number (from 1, blank lines counted), without its line end (LF or
// CR LF): how the newer languages keep the place of a fault.
struct NumberedLine {
    int number = 0;
    std::string_view text;
};
std::vector<NumberedLine> numberedLines(std::string_view text);

// A word of a line, between blanks and tabs, and the position of its first character (from 1):
// how the languages of tables (transportation tables, dynamic-programming problems) read a line,
// which is ASCII once they have checked it, so a byte is a character.
struct LineWord {
    std::string_view text;
    int column = 0;
};
// The words of [from, to) of the line.
std::vector<LineWord> lineWords(std::string_view line, std::size_t from = 0, std::size_t to = std::string_view::npos);

// A signed decimal as those languages write a number: [+-] digits [. digits] or [+-] . digits.
bool isDecimalNumber(std::string_view word);

// Removes the ordinary blank (U+0020) from both ends; tabs and other white space stay.
std::string trimBlanks(std::string_view text);
// The same trimmed text as a view into `text`.
std::string_view trimBlanksView(std::string_view text);

// True when every byte is below 0x80: such a text is its own code points, one per byte.
bool isAscii(std::string_view text);

// Code points of a UTF-8 text. A byte that does not start a valid UTF-8 sequence becomes
// kInvalidCodePoint, one per byte, so that positions still count one per visible character.
inline constexpr char32_t kInvalidCodePoint = 0xFFFFFFFFu;
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// The text with each byte that starts no valid UTF-8 sequence written as U+FFFD, the
// replacement character: what every writer of a UTF-8 output (text, Markdown) puts where a
// user's text held such a byte. The text itself when it is valid.
std::string validUtf8(std::string_view text);

// Number of code points (characters) of a UTF-8 text, invalid bytes counting one each.
std::size_t characterCount(std::string_view text);

}  // namespace orv
