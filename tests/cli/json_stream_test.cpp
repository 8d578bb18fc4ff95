// JsonStream writes what the two-space dump of the whole tree writes, byte for byte: nested
// objects and lists, empty ones, texts that need escaping, and a tableau's cells.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/json_writing.h"

using namespace orv;
using namespace orv::cli;

namespace {

// Writes `json` through the stream, a member or element at a time, its "cells" lists as cells.
void stream(JsonStream& out, const Json& json) {
    if (json.is_object()) {
        out.beginObject();
        for (const auto& [key, value] : json.items()) {
            out.key(key);
            if (key == "cells") {
                PackedCells cells;
                for (const auto& row : value) {
                    for (const auto& cell : row) {
                        cells.text() += cell.get<std::string>();
                        cells.endCell();
                    }
                    cells.endRow();
                }
                out.cells(cells);
            } else {
                stream(out, value);
            }
        }
        out.end();
    } else if (json.is_array() && !json.empty() && json.front().is_object()) {
        out.beginArray();
        for (const auto& item : json) stream(out, item);
        out.end();
    } else {
        out.value(json);
    }
}

}  // namespace

TEST(JsonStream, WritesWhatTheWholeDumpWrites) {
    const Json cases[] = {
        Json::object(),
        Json{{"a", 1}},
        Json{{"empty list", Json::array()}, {"empty object", Json::object()}, {"null", nullptr}},
        Json{{"texts", {"x1 <= 3", "引号\"和\\反斜杠", "—", "line\nbreak"}}, {"number", 2.5}},
        Json{{"nodes", {Json{{"id", 0}, {"children", {1, 2}}, {"tableaux", {Json{{"pivot", "2,2"}, {"cells", {{"0", "3", "56"}, {"-1/2", "x"}}}}}}},
                        Json{{"id", 1}, {"tableaux", Json::array()}, {"nested", Json{{"k", {{"deep", true}}}}}}}}},
        Json{{"cells", Json::array()}},
        Json{{"cells", {Json::array(), {"1"}}}},
    };
    for (const Json& json : cases) {
        std::ostringstream out;
        JsonStream writer(out);
        stream(writer, json);
        EXPECT_EQ(out.str(), dumped(json) + "\n") << dumped(json);
    }
}
