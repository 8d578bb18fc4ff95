/*
 * Cuts, joins and trims texts byte by byte and converts between UTF-8 and code points. Both
 * splitters run through one walker that hands each piece to a callback, so the copying split and
 * the viewing split cannot disagree, and line numbering builds on the viewing one. Decoding and
 * character counting share one decoder that takes at least one byte per step, so their loops end
 * on every input. Nothing is kept between calls.
 */
#include "common/text.h"

#include <algorithm>

namespace orv {
namespace {

// Calls emit(piece) for every piece between delimiters, in order, empty pieces included.
template <typename Emit>
void forEachPiece(std::string_view text, std::string_view delimiter, Emit emit) {
    // An empty delimiter would be found at every start without moving it on, and the search loop
    // below would never end, so the whole text is one piece.
    if (delimiter.empty()) {
        emit(text);
        return;
    }
    if (delimiter.size() == 1) {
        // Fields between single-character delimiters are mostly a few characters long, too short
        // for a library search per field to pay off.
        const char mark = delimiter[0];
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == mark) {
                emit(text.substr(start, i - start));
                start = i + 1;
            }
        }
        // After a closing delimiter start equals text.size(), where substr still gives an empty
        // view: "a,b," yields "a", "b" and "".
        emit(text.substr(start));
        return;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(delimiter, start);
        if (at == std::string_view::npos) {
            emit(text.substr(start));
            return;
        }
        emit(text.substr(start, at - start));
        // The search resumes behind the delimiter, so matches never overlap: "aaa" cut at "aa"
        // gives "" and "a".
        start = at + delimiter.size();
    }
}

// Decodes the code point starting at text[i] (i < text.size()) and returns how many bytes it
// took: 1 for ASCII and for a byte that does not start a valid sequence (then kInvalidCodePoint).
std::size_t decodeAt(std::string_view text, std::size_t i, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The high bits of the lead byte fix the length, and minimum is the smallest code point that
    // needs that many bytes. A stray continuation byte, or a lead from 0xF8 up, matches no case
    // and leaves length at 0, which marks it invalid.
    if ((lead & 0xE0) == 0xC0) {
        length = 2; cp = lead & 0x1F; minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3; cp = lead & 0x0F; minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4; cp = lead & 0x07; minimum = 0x10000;
    }
    // The length is held against the end of the text before a continuation byte is read, so a
    // sequence cut off at the end is invalid and not read past.
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, then 0x82, then 0x20AC.
        if ((next & 0xC0) != 0x80) valid = false;
        else cp = (cp << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below 0x80), surrogates and values past the
    // Unicode range.
    if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    if (!valid) {
        out = kInvalidCodePoint;
        // One byte is taken even if the lead announced more, so the next byte gets its own try as
        // a start: E2 41 gives an invalid mark and then "A".
        return 1;
    }
    out = cp;
    return length;
}

// How many pieces a split gives, when that is cheap to know: one more than the delimiters.
// Reserving that many spares the vector its regrowth on rows of a hundred fields.
std::size_t expectedPieces(std::string_view text, std::string_view delimiter) {
    // The result only sizes a reservation; with a longer delimiter the vector simply grows as
    // pieces arrive.
    if (delimiter.size() != 1) return 1;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), delimiter[0])) + 1;
}

}  // namespace

std::vector<std::string> splitKeepEmpty(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    pieces.reserve(expectedPieces(text, delimiter));
    forEachPiece(text, delimiter, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::vector<std::string_view> splitViewsKeepEmpty(std::string_view text, std::string_view delimiter) {
    std::vector<std::string_view> pieces;
    pieces.reserve(expectedPieces(text, delimiter));
    forEachPiece(text, delimiter, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

std::string crlfToLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped. A lone CR stays, and CR CR LF becomes CR LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

std::string terminated(const std::vector<std::string>& pieces, std::string_view terminator) {
    std::string out;
    for (const auto& piece : pieces) {
        out += piece;
        out += terminator;
    }
    return out;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

std::vector<LineWord> lineWords(std::string_view line, std::size_t from, std::size_t to) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Clamping makes the default npos mean the end of the line. A from at or past to gives no
    // words.
    to = std::min(to, line.size());
    std::vector<LineWord> words;
    std::size_t i = from;
    while (i < to) {
        while (i < to && blank(line[i])) ++i;
        if (i >= to) break;
        const std::size_t begin = i;
        while (i < to && !blank(line[i])) ++i;
        // The column counts from the start of the line, not from `from`: "max x1" read from 3
        // gives "x1" at column 5. A word that crosses `to` is cut there.
        words.push_back({line.substr(begin, i - begin), static_cast<int>(begin) + 1});
    }
    return words;
}

std::vector<NumberedLine> numberedLines(std::string_view text) {
    std::vector<NumberedLine> lines;
    int number = 1;
    for (std::string_view line : splitViewsKeepEmpty(text, "\n")) {
        // The cut is at LF alone, so a CR LF line still carries its CR here; one CR at most is
        // removed. A text ending in LF gets an empty last line with its own number.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back({number++, line});
    }
    return lines;
}

bool isDecimalNumber(std::string_view word) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    bool digits = false;
    for (; i < word.size() && digit(word[i]); ++i) digits = true;
    if (i < word.size() && word[i] == '.') {
        for (++i; i < word.size() && digit(word[i]); ++i) digits = true;
    }
    // One flag serves both sides of the point, so "5." and ".5" pass while "", "+" and "." fail.
    // "1e5" fails because reading stops at the "e".
    return digits && i == word.size();
}

std::string trimBlanks(std::string_view text) { return std::string(trimBlanksView(text)); }

std::string_view trimBlanksView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // With nothing but blanks, first is npos and the substr below would throw.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so this room is enough.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        i += decodeAt(text, i, cp);
        out.push_back(cp);
    }
    return out;
}

std::string validUtf8(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    std::u32string codePoints = decodeUtf8(text);
    for (char32_t& c : codePoints) {
        if (c == kInvalidCodePoint) c = 0xFFFD;
    }
    return encodeUtf8(codePoints);
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // These values have no UTF-8 form. A byte that decodeUtf8 marked invalid therefore comes
        // out as three bytes, and the text can grow.
        if (cp == kInvalidCodePoint || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += "\xEF\xBF\xBD";  // U+FFFD, the replacement character
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // The lead byte takes the bits left over from the six-bit groups: U+00E9 gives C3
            // (0xC0 | 3) and A9 (0x80 | 0x29).
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    std::size_t i = 0;
    // Steps exactly as decodeUtf8 does, so the count equals the length of its result without
    // building it.
    while (i < text.size()) {
        char32_t ignored = 0;
        i += decodeAt(text, i, ignored);
        ++count;
    }
    return count;
}

}  // namespace orv
