/*
 * Writes one implicit-enumeration run in the format the options name, and turns the result into an
 * exit status. Control enters at writeEnumeration, which goes to writeJson, to writeText, or to
 * handoutOf followed by writeHandout. The JSON and text writers build each row from the run as
 * they write it and read the clock between blocks of rows; the handout is assembled whole first. A
 * writer that runs out of time returns false, and the caller then returns outputTimeUp's status
 * instead of the run's own.
 */
#include "cli/enumeration_output.h"

#include <filesystem>
#include <functional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/exact_streaming.h"
#include "cli/handout_formats.h"
#include "cli/messages_json.h"
#include "cli/run_limits.h"
#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "cli/terminal_width.h"
#include "integer/enumeration_explain.h"
#include "integer/implicit_enumeration.h"

namespace orv::cli {
namespace {

using Json = nlohmann::ordered_json;
using namespace orv::integer;
using exact::fractionText;

// Rows written between two reads of the clock: a table of 2^20 rows takes seconds to write.
constexpr std::size_t kRowsBetweenClockReads = 4096;

// The stop is tested before the refusal because a stopped run keeps its words in `refusal` too
// (runJson writes them as "stop_words"); in the other order it would be called "refused".
std::string outcomeName(const EnumerationRun& run) {
    if (run.stop != IntegerStop::None) return "limit";
    if (!run.refusal.empty()) return "refused";
    return run.outcome == Outcome::Optimal ? "optimal" : "infeasible";
}

// Variables are numbered from 1, so the value of variable p lands at array index p - 1.
Json bitsJson(std::uint32_t mask, int variables) {
    Json bits = Json::array();
    for (int p = 1; p <= variables; ++p) bits.push_back(bitOf(mask, p));
    return bits;
}

// Builds every key except "points", which writeJson adds. A refused or stopped run returns
// halfway, so its object has no "order", "first_point", "filters" or narration keys.
Json runJson(const EnumerationRun& run, bool explain) {
    Json json;
    json["kind"] = "integer";
    json["method"] = enumerationName();
    json["outcome"] = outcomeName(run);
    if (run.stop != IntegerStop::None) {
        json["stop"] = run.stop == IntegerStop::Cancelled ? "cancelled" : "time_limit";
        json["stop_words"] = run.refusal;
    } else if (!run.refusal.empty()) {
        json["refusal"] = run.refusal;
    }
    const bool optimum = run.refusal.empty() && run.outcome == Outcome::Optimal;
    const int n = run.model.variables;
    json["z_exact"] = optimum ? Json(fractionText(run.z)) : Json(nullptr);
    // An Optimal outcome must come with at least one mask in `optima`, since front() is taken
    // without a test.
    json["values_exact"] = optimum ? pointValues(run.optima.front(), n) : std::vector<std::string>();
    Json optima = Json::array();
    for (const auto mask : run.optima) optima.push_back(pointValues(mask, n));
    json["optima"] = optima;
    json["variables"] = run.model.names;
    json["summary"] = run.summary;
    if (!run.refusal.empty()) return json;

    Json order = Json::array();
    // `order` holds variable numbers from 1 while `names` is indexed from 0: number 3 reads
    // names[2].
    for (const int p : run.order) order.push_back(run.model.names[static_cast<std::size_t>(p - 1)]);
    json["order"] = order;
    json["first_point"] = run.first.found ? bitsJson(*run.first.found, n) : Json(nullptr);
    Json filters = Json::array();
    for (const auto& f : run.filters) filters.push_back(fractionText(f));
    json["filters"] = filters;
    if (explain) {
        json["explain_order"] = orderNarration(run);
        json["explain_first_point"] = firstPointNarration(run);
    }
    if (explain) json["explain_result"] = resultNarration(run);
    return json;
}

Json pointJson(const EnumerationRun& run, std::size_t k, bool explain) {
    const EnumeratedPoint& p = run.points[k];
    Json item;
    item["x"] = bitsJson(p.mask, run.model.variables);
    item["z_exact"] = fractionText(run.data.z(p.mask));
    // `filter` is an index into run.filters; a negative one means the point has no filter value
    // and becomes null.
    item["filter_exact"] = p.filter < 0 ? Json(nullptr) : Json(fractionText(run.filters[static_cast<std::size_t>(p.filter)]));
    Json checks = Json::array();
    // An empty check text becomes null instead of being dropped, so the later entries keep their
    // positions in the list.
    for (const auto& c : pointChecks(p, run.data.constraints())) checks.push_back(c.empty() ? Json(nullptr) : Json(c));
    item["checks"] = checks;
    item["better"] = p.better;
    if (explain) item["explain"] = pointNarration(run, k);
    return item;
}

// With the replace handler, bytes that are not valid UTF-8 come out as the replacement character;
// the library's default would throw in the middle of the output. The indent of 2 must match the
// spaces writeJson adds by hand.
std::string dumped(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }

// The object with its "points" last, written a point at a time: a table of 2^20 rows would
// otherwise be held whole as a JSON tree, many times the size of its text.
// False when `deadline` passed before every point was written: the object then ends with the
// points written so far and "stopped".
bool writeJson(Json json, const EnumerationRun* run, bool explain, std::ostream& out, const Deadline& deadline) {
    // "points" is written by hand below, so one already in the object would appear twice.
    json.erase("points");
    std::string head = dumped(json);
    // The object is reopened by cutting its closing brace, which is the last one in the dump, and
    // then the white space before it. A dump of one key "a" with value 1 is left ending in `"a":
    // 1`, ready for a comma and the next key.
    head.erase(head.rfind('}'));
    while (!head.empty() && (head.back() == '\n' || head.back() == ' ')) head.pop_back();
    // An empty object dumps as "{}" and is left as "{", after which a comma would be invalid JSON.
    out << head << (json.empty() ? "\n" : ",\n") << "  \"points\": [";
    const std::size_t count = run ? run->points.size() : 0;
    for (std::size_t k = 0; k < count; ++k) {
        // The clock is also read at k = 0, so a deadline that has already passed yields an empty
        // list plus the "stopped" key.
        if (k % kRowsBetweenClockReads == 0 && passed(deadline)) {
            // What was written stays a document a tool can read: the list closed, the stop said.
            out << (k ? "\n  ]" : "]") << ",\n  \"stopped\": \"time_limit\"\n}\n";
            return false;
        }
        std::string item = dumped(pointJson(*run, k, explain));
        std::string indented = "    ";
        // The point was dumped as if it stood at the left margin; four spaces after each line feed
        // move it to its depth in the list. Line feeds inside JSON strings are escaped by the
        // dump, so no value is changed.
        for (const char c : item) {
            indented += c;
            if (c == '\n') indented += "    ";
        }
        // The separator goes before each point rather than after it, so the list can be closed at
        // any point, also by the time limit, without a trailing comma.
        out << (k ? ",\n" : "\n") << indented;
    }
    out << (count ? "\n  ]\n}\n" : "]\n}\n");
    return true;
}

// The table's rows as text, the columns padded to their widest cell: the rows are made twice,
// once for the widths and once to be written, so that a table of 2^20 rows is never held whole.
// False when `deadline` passed before every line was written.
bool forEachTableLine(const EnumerationRun& run, const std::function<void(std::size_t row, const std::string& line)>& write,
                      const Deadline& deadline) {
    // Row 0 is the heading and row r is point r - 1, hence the one extra row in the count below.
    const auto rowAt = [&run](std::size_t r) { return r == 0 ? tableHeading(run) : tableRow(run, r - 1); };
    const std::size_t rows = run.points.size() + 1;
    std::vector<std::size_t> widths;
    // First pass, widths only. Both passes must get the same cells: the padding below is an
    // unsigned subtraction, and a cell wider than its recorded width would wrap to a huge count.
    for (std::size_t r = 0; r < rows; ++r) {
        if (r % kRowsBetweenClockReads == 0 && passed(deadline)) return false;
        const auto row = rowAt(r);
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    for (std::size_t r = 0; r < rows; ++r) {
        if (r % kRowsBetweenClockReads == 0 && passed(deadline)) return false;
        const auto row = rowAt(r);
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // Columns are parted by two spaces beyond the widest cell: with a width of 5 and a
            // cell of width 3, four spaces follow. The last cell is left unpadded.
            if (c + 1 < row.size()) line += std::string(widths[c] - displayWidth(row[c]) + 2, ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        write(r, line);
    }
    return true;
}

// False when `deadline` passed before the table was written.
bool writeText(const EnumerationRun& run, bool explain, std::ostream& out, const Deadline& deadline) {
    // Written before the refusal test, so a refused run still shows its summary.
    out << crlfToLf(readableSummary(run));
    // True means only that nothing was cut short by the deadline; writeEnumeration derives the
    // exit status from the refusal itself.
    if (!run.refusal.empty()) return true;
    out << "\n变量的次序\n" << orderNarration(run) << '\n';
    out << "\n第一个可行点\n" << firstPointNarration(run) << '\n';
    out << "\n隐枚举表\n";
    const bool whole = forEachTableLine(run, [&](std::size_t row, const std::string& line) {
        out << line << '\n';
        if (explain && row > 0) out << "  " << pointNarration(run, row - 1) << '\n';
    }, deadline);
    if (!whole) return false;
    out << "\n结果\n" << resultNarration(run) << '\n';
    return true;
}

// The LaTeX handout's fonts have no circled digits and no "≥", "≤": they are written as "(1)",
// ">=" and "<=" there.
std::string forLatex(std::string text) {
    const auto replaceAll = [&text](const std::string& from, const std::string& to) {
        // The search resumes behind the inserted text, so a replacement that contained `from`
        // could not loop forever.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    };
    replaceAll("≥", ">=");
    replaceAll("≤", "<=");
    constexpr int kCircledDigits = 20;
    for (int line = 1; line <= kCircledDigits; ++line) replaceAll(circled(line), "(" + integerText(line) + ")");
    return text;
}

// Gathers the whole handout in memory. A rejected model or a refused run still gets its heading,
// model, messages and summary, but no parts.
Handout handoutOf(const EnumerationRun& run, const std::vector<RecordedMessage>& messages, const IntegerCliOptions& options,
                  const std::string& text, bool accepted) {
    Handout handout;
    handout.heading = enumerationWords() + "解题步骤";
    if (options.path != "-") handout.title = std::filesystem::path(options.path).filename().string();
    handout.model = text;
    for (const auto& m : messages) handout.messages.push_back(m.title + "：" + m.text);
    handout.accepted = accepted;
    handout.record.summary = readableSummary(run);
    if (!accepted || !run.refusal.empty()) return handout;
    handout.parts.push_back({"变量的次序", {orderNarration(run)}, nullptr});
    handout.parts.push_back({"第一个可行点", {firstPointNarration(run)}, nullptr});
    // A handout's lines are set in a proportional font, where padding cannot align the columns:
    // the cells are parted by bars instead, an empty cell kept as a wide blank.
    const auto barred = [](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) line += (c ? " ｜ " : "") + (cells[c].empty() ? std::string("　") : cells[c]);
        return line;
    };
    std::vector<std::string> table;
    for (std::size_t k = 0; k < run.points.size(); ++k) {
        table.push_back(barred(tableRow(run, k)));
        if (options.explain) table.push_back(pointNarration(run, k));
    }
    handout.parts.push_back({"隐枚举表：" + barred(tableHeading(run)), table, nullptr});
    handout.parts.push_back({"结论", {resultNarration(run)}, nullptr});
    // Done after the last part is added, so that the headings and lines of all parts are
    // rewritten, the narrations included.
    if (options.format == "latex") {
        for (auto& part : handout.parts) {
            part.heading = forLatex(part.heading);
            for (auto& line : part.lines) line = forLatex(line);
        }
    }
    return handout;
}

}  // namespace

int writeEnumeration(const IntegerCliOptions& options, const std::string& text, const EnumerationRun& run, bool accepted,
                     const std::vector<RecordedMessage>& messages, const Deadline& deadline, std::ostream& out,
                     std::ostream& err) {
    if (options.format == "json") {
        Json json;
        // The object keeps insertion order, so setting the messages first puts them ahead of the
        // run's keys.
        json["messages"] = messagesJson(messages);
        if (accepted) {
            json.update(runJson(run, options.explain));
        } else {
            // A rejected model has no run to describe, so these keys are filled with null or empty
            // lists and `run` is not read.
            json["kind"] = "integer";
            json["method"] = enumerationName();
            json["outcome"] = nullptr;
            json["z_exact"] = nullptr;
            json["values_exact"] = Json::array();
            json["optima"] = Json::array();
        }
        // A null run makes writeJson write an empty "points" list, so the key is present for
        // rejected and refused models as well.
        if (!writeJson(std::move(json), accepted && run.refusal.empty() ? &run : nullptr, options.explain, out, deadline))
            return outputTimeUp(err);
    } else if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = handoutOf(run, messages, options, text, accepted);
        writeHandout(handout, options.format, out);
    } else {
        for (const auto& m : messages) out << m.title << "：" << m.text << '\n';
        if (accepted && !writeText(run, options.explain, out, deadline)) return outputTimeUp(err);
    }
    // Acceptance is decided first because the run of a rejected model carries no result. An
    // infeasible run and a refused one then share kRunError.
    if (!accepted) return kRejected;
    return run.refusal.empty() && run.outcome == Outcome::Optimal ? kOptimum : kRunError;
}

}  // namespace orv::cli
