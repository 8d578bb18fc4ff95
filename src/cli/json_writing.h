// Writing orvessa-cli's JSON piece by piece, byte for byte as a two-space dump of the whole object
// would: a long run's tables are most of its output, and a JSON tree of them would cost more than
// the run itself.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "simplex/run_record.h"

namespace orv::cli {

using Json = nlohmann::ordered_json;

// The value as the two-space dump writes it, invalid UTF-8 replaced.
std::string dumped(const Json& value);

// True when the text is written in JSON as it stands, between quotes.
bool plainJson(std::string_view text);
// A text as a JSON string, appended.
void appendJsonString(std::string& out, std::string_view text);
// A tableau's cells as the two-space dump writes a list of rows of strings, three levels down,
// after its opening "[".
void appendCellsJson(std::string& text, const PackedCells& cells);

// One member of the top-level object as the two-space dump writes it: the value's own lines
// indented one level deeper.
void writeMember(std::ostream& out, const char* key, const Json& value, bool last = false);
// A list of texts written element by element, never copied into a JSON tree.
void writeTextList(std::ostream& out, const char* key, const std::vector<std::string>& items);

// A list member of the top-level object written element by element, each made by `element` when
// it is written and indented as the two-space dump of the whole object would indent it: a long
// run's steps are most of its output, and a tree of them all would take many times its bytes.
void writeListMember(std::ostream& out, const char* key, std::size_t count, const std::function<Json(std::size_t)>& element,
                     bool last = false);

// The object member by member as its two-space dump, each null member named in `lists` written
// by writeListMember with the count and maker given there instead.
struct ListMember {
    std::string key;
    std::size_t count = 0;
    std::function<Json(std::size_t)> element;
};
void writeObject(std::ostream& out, const Json& object, const std::vector<ListMember>& lists);

// A JSON document written piece by piece, byte for byte as the two-space dump of the whole tree
// would write it: objects and lists opened and closed as the writer goes, each value dumped where
// it stands. Only the value being written is ever held as a tree.
class JsonStream {
public:
    explicit JsonStream(std::ostream& out) : out_(out) {}

    // A member's key, inside an object; the next call writes its value.
    JsonStream& key(std::string_view name);
    JsonStream& value(const Json& value);
    // A member, key and value.
    JsonStream& member(std::string_view name, const Json& v) { return key(name).value(v); }
    JsonStream& beginObject() { return open('{'); }
    JsonStream& beginArray() { return open('['); }
    JsonStream& end();
    // A list of rows of texts (a tableau's cells), as a value.
    JsonStream& cells(const PackedCells& cells);

private:
    struct Level {
        char close = '}';
        bool empty = true;
    };
    JsonStream& open(char bracket);
    // Before a value or key: the comma and the line of a container's next element.
    void next();
    std::string indent(std::size_t depth) const { return std::string(depth * 2, ' '); }

    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
    std::string buffer_;
};

}  // namespace orv::cli
