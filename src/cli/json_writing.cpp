#include "cli/json_writing.h"

#include <algorithm>

namespace orv::cli {

std::string dumped(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

// A text as a JSON string. Tableau strings hold only digits and signs, which the dump writes as
// they stand, so they are quoted directly; anything else goes through the dump's escaping.
// True when the text is written in JSON as it stands, between quotes.
bool plainJson(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; });
}

void appendJsonString(std::string& out, std::string_view text) {
    if (plainJson(text)) {
        out += '"';
        out += text;
        out += '"';
    } else {
        out += dumped(Json(std::string(text)));
    }
}

// A tableau's cells as the two-space dump writes a list of rows of strings, three levels down,
// after its opening "[". The cells of a long run are most of the output: when none of a
// tableau's characters needs escaping (the exact methods' never do), each cell is copied
// straight into place.
void appendCellsJson(std::string& text, const PackedCells& cells) {
    const std::string_view all = cells.allCharacters();
    if (!plainJson(all)) {
        for (std::size_t r = 0; r < cells.rows(); ++r) {
            text += r == 0 ? "\n      [" : ",\n      [";
            const std::size_t fields = cells.rowSize(r);
            for (std::size_t c = 0; c < fields; ++c) {
                text += c == 0 ? "\n        " : ",\n        ";
                appendJsonString(text, cells.at(r, c));
            }
            text += fields == 0 ? "]" : "\n      ]";
        }
        text += cells.rows() == 0 ? "]" : "\n    ]";
        return;
    }
    constexpr std::string_view kFirstCell = "\n        \"";
    constexpr std::string_view kNextCell = "\",\n        \"";
    const std::size_t start = text.size();
    // Each cell takes its text and at most 12 bytes around it, each row at most 16.
    text.resize(start + all.size() + cells.cells() * 12 + cells.rows() * 16 + 8);
    char* at = text.data() + start;
    const auto put = [&at](std::string_view piece) { at = std::copy(piece.begin(), piece.end(), at); };
    for (std::size_t r = 0; r < cells.rows(); ++r) {
        put(r == 0 ? "\n      [" : ",\n      [");
        const std::size_t fields = cells.rowSize(r);
        for (std::size_t c = 0; c < fields; ++c) {
            put(c == 0 ? kFirstCell : kNextCell);
            put(cells.at(r, c));
        }
        put(fields == 0 ? "]" : "\"\n      ]");
    }
    put(cells.rows() == 0 ? "]" : "\n    ]");
    text.resize(static_cast<std::size_t>(at - text.data()));
}

// One member of the top-level object as the two-space dump writes it: the value's own lines
// indented one level deeper. Dumped strings hold no raw line feed, so every "\n" is a line end.
void writeMember(std::ostream& out, const char* key, const Json& value, bool last) {
    std::string text = dumped(value);
    std::string indented;
    indented.reserve(text.size() + 16);
    for (const char c : text) {
        indented += c;
        if (c == '\n') indented += "  ";
    }
    out << "  " << dumped(Json(key)) << ": " << indented << (last ? "\n" : ",\n");
}

// A list of texts written element by element, so that the tableau list is never copied into a
// JSON tree and then into one more text of the whole output.
void writeTextList(std::ostream& out, const char* key, const std::vector<std::string>& items) {
    out << "  " << dumped(Json(key)) << ": ";
    if (items.empty()) {
        out << "[],\n";
        return;
    }
    out << "[\n";
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        line = "    ";
        appendJsonString(line, items[i]);
        line += i + 1 < items.size() ? ",\n" : "\n";
        out << line;
    }
    out << "  ],\n";
}

void writeListMember(std::ostream& out, const char* key, std::size_t count, const std::function<Json(std::size_t)>& element,
                     bool last) {
    out << "  " << dumped(Json(key)) << ": [";
    std::string text;
    for (std::size_t n = 0; n < count && out; ++n) {
        text = n == 0 ? "\n    " : ",\n    ";
        for (const char c : dumped(element(n))) {
            text += c;
            if (c == '\n') text += "    ";
        }
        out << text;
    }
    out << (count == 0 ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

void writeObject(std::ostream& out, const Json& object, const std::vector<ListMember>& lists) {
    out << "{\n";
    std::size_t left = object.size();
    for (const auto& member : object.items()) {
        const bool last = --left == 0;
        const std::string& key = member.key();
        const auto list = std::find_if(lists.begin(), lists.end(), [&key](const ListMember& m) { return m.key == key; });
        if (member.value().is_null() && list != lists.end()) {
            writeListMember(out, key.c_str(), list->count, list->element, last);
        } else {
            writeMember(out, key.c_str(), member.value(), last);
        }
    }
    out << "}\n";
}

void JsonStream::next() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    out_ << (level.empty ? "\n" : ",\n") << indent(levels_.size());
    level.empty = false;
}

JsonStream& JsonStream::key(std::string_view name) {
    next();
    out_ << dumped(Json(std::string(name))) << ": ";
    afterKey_ = true;
    return *this;
}

JsonStream& JsonStream::value(const Json& value) {
    next();
    const std::string text = dumped(value);
    const std::string lead = indent(levels_.size());
    // Dumped strings hold no raw line feed, so every "\n" is a line end of the value's own.
    buffer_.clear();
    buffer_.reserve(text.size() + 64);
    for (const char c : text) {
        buffer_ += c;
        if (c == '\n') buffer_ += lead;
    }
    out_ << buffer_;
    return *this;
}

JsonStream& JsonStream::open(char bracket) {
    next();
    out_ << bracket;
    levels_.push_back({bracket == '{' ? '}' : ']', true});
    return *this;
}

JsonStream& JsonStream::end() {
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.empty) out_ << '\n' << indent(levels_.size());
    out_ << level.close;
    if (levels_.empty()) out_ << '\n';
    return *this;
}

JsonStream& JsonStream::cells(const PackedCells& cells) {
    next();
    if (cells.rows() == 0) {
        out_ << "[]";
        return *this;
    }
    const std::string rowLead = "\n" + indent(levels_.size() + 1);
    const std::string cellLead = "\n" + indent(levels_.size() + 2);
    buffer_.clear();
    buffer_ += '[';
    for (std::size_t r = 0; r < cells.rows(); ++r) {
        if (r > 0) buffer_ += ',';
        buffer_ += rowLead;
        const std::size_t fields = cells.rowSize(r);
        if (fields == 0) {
            buffer_ += "[]";
            continue;
        }
        buffer_ += '[';
        for (std::size_t c = 0; c < fields; ++c) {
            if (c > 0) buffer_ += ',';
            buffer_ += cellLead;
            appendJsonString(buffer_, cells.at(r, c));
        }
        buffer_ += rowLead;
        buffer_ += ']';
    }
    buffer_ += "\n" + indent(levels_.size());
    buffer_ += ']';
    out_ << buffer_;
    return *this;
}

}  // namespace orv::cli
