// Writing orvessa-cli's JSON piece by piece, byte for byte as a two-space dump of the whole object
// would: a long run's tables are most of its output, and a JSON tree of them would cost more than
// the run itself.
#pragma once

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

}  // namespace orv::cli
