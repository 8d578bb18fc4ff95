#include "cli/cli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/goal_output.h"
#include "cli/handout_formats.h"
#include "cli/messages_json.h"
#include "assignment/assignment_model.h"
#include "cli/assignment_output.h"
#include "common/message_sink.h"
#include "common/numbers.h"
#include "common/text.h"
#include "cli/check_pivots.h"
#include "cli/dual_output.h"
#include "cli/exact_output.h"
#include "cli/enumeration_output.h"
#include "cli/integer_output.h"
#include "cli/parallel_tableaux.h"
#include "cli/run_limits.h"
#include "cli/terminal_width.h"
#include "cli/transport_output.h"
#include "exact/exact_simplex.h"
#include "goal/goal_model.h"
#include "explain/narration.h"
#include "graph/graph.h"
#include "integer/integer_model.h"
#include "kinds/model_kinds.h"
#include "model/lp_check.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/summary.h"
#include "transport/transport_model.h"

namespace orv::cli {
namespace {


std::string field(const std::vector<std::string>& fields, std::size_t index) {
    return std::string(pieceOrEmpty(fields, index));
}

constexpr std::size_t kReadChunk = 1 << 16;

std::string tooLargeReason() {
    return "larger than " + std::to_string(kLargestModelFile) + " bytes, more than any model text can be";
}

// Reads a descriptor to its end, but never more than one byte past the largest model file, so
// that an endless or huge input costs bounded memory. A failed read is an error with its reason.
bool readDescriptor(int fd, std::string& bytes, std::string& reason) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = std::strerror(EISDIR);
        return false;
    }
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > kLargestModelFile) {
        reason = tooLargeReason();
        return false;
    }
    bytes.clear();
    if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[kReadChunk];
    while (true) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            reason = std::strerror(errno);
            return false;
        }
        if (got == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > kLargestModelFile) {
            reason = tooLargeReason();
            return false;
        }
    }
}

// A stream other than the process's standard input (a test's), read with the same bound.
bool readStream(std::istream& in, std::string& bytes, std::string& reason) {
    bytes.clear();
    char chunk[kReadChunk];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kLargestModelFile) {
            reason = tooLargeReason();
            return false;
        }
    }
    if (in.bad()) {
        reason = "read error";
        return false;
    }
    return true;
}

// Standard input itself is read through its descriptor, so that a closed one or a folder given
// as standard input is reported with the system's reason instead of reading as no data.
bool readAll(const std::string& path, std::istream& in, std::string& bytes, std::string& reason) {
    if (path == "-") return &in == &std::cin ? readDescriptor(STDIN_FILENO, bytes, reason) : readStream(in, bytes, reason);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const bool ok = readDescriptor(fd, bytes, reason);
    ::close(fd);
    return ok;
}

struct Options {
    std::string format = "text";  // text, json, latex or markdown
    bool json = false;            // the older spelling of --format json
    bool verbatim = false;
    std::string method = "hundredths";
    bool bland = false;
    bool explain = false;
    double timeLimit = 0.0;  // seconds; 0 = none
    std::optional<std::string> checkPivots;  // "c,r;c,r;...": grade these pivots instead of solving
    std::string graph;       // the SVG file of the graphical method
    bool graphGiven = false; // --graph was given (an empty name is refused, not ignored)
    bool dual = false;       // print the dual model instead of solving
    std::optional<std::string> whatIf;  // a change to re-optimise after the solve
    std::string start = "vogel";       // a transportation table's initial plan
    std::string check = "potentials";  // and its check numbers
    std::string path;
    bool bestBound = false;              // integer models: best-bound instead of depth-first
    std::string relaxation = "twophase";  // integer models: how each relaxation is solved
    std::vector<std::string> given;       // the options on the command line, as "--method"
};

// Reads the command line into `options`; a status to exit with when the run must not go on (help
// shown, or a usage error reported on `err`).
std::optional<int> parseOptions(const std::vector<std::string>& args, Options& options, std::ostream& out,
                                std::ostream& err) {
    CLI::App app("Solves the model in FILE (\"-\" reads standard input): a linear or integer model, an assignment matrix,\n"
                 "a transportation table or a goal model, told apart by the text itself.",
                 "orvessa-cli");
    auto* format = app.add_option("--format", options.format,
                                  "text for people (the default), json for tools, latex or markdown for handouts")
                       ->check(CLI::IsMember({"text", "json", "latex", "markdown"}));
    app.add_flag("--json", options.json, "the same as --format json")->excludes(format);
    app.add_flag("--verbatim", options.verbatim, "take the file's bytes as the model text exactly as they stand");
    app.add_option("--method", options.method,
                   "hundredths (the two-decimal method, default), bigm (Big-M), twophase (two-phase) or dual (the dual simplex method), the last three in exact fractions; "
                   "for an integer model branchbound (default) or gomory; for a 0-1 model also enumeration (implicit enumeration)")
        ->check(CLI::IsMember(kinds::methodWords()));
    app.add_flag("--best-bound", options.bestBound, "branch and bound: the waiting node with the best bound next, not depth-first");
    app.add_option("--relaxation", options.relaxation, "integer models: twophase (default) or bigm for every relaxation")
        ->check(CLI::IsMember({"twophase", "bigm"}));
    app.add_flag("--bland", options.bland, "exact methods: Bland's rule, which never cycles");
    app.add_flag("--explain", options.explain, "explain every tableau in words (and, for an exact optimum, its sensitivity)");
    auto* timeLimit = app.add_option("--time-limit", options.timeLimit,
                                     "exact methods: end a run still going after SECONDS with the outcome limit");
    app.add_option("--check-pivots", options.checkPivots,
                   "grade the pivots \"c,r;c,r;...\" (1-based variable column, 1-based row) against the method, one after another");
    auto* graph = app.add_option("--graph", options.graph, "two-variable models: write the graphical method's picture to this SVG file")
                      ->type_name("FILE.svg");
    app.add_flag("--dual", options.dual, "print the dual model in the model language instead of solving");
    app.add_option("--what-if", options.whatIf,
                   "exact methods: after the solve, change b2=10, c1=3, \"row: x1 + x2 <= 5\" or \"var: 4, 1, 2\" (cost, then "
                   "column) and re-optimise from the final tableau")
        ->type_name("CHANGE");
    app.add_option("--start", options.start, "transportation tables: the initial plan by northwest, leastcost or vogel (default)")
        ->check(CLI::IsMember({"northwest", "leastcost", "vogel"}));
    app.add_option("--check", options.check, "transportation tables: check numbers by potentials (default) or loops")
        ->check(CLI::IsMember({"potentials", "loops"}));
    app.add_option("FILE", options.path, "the model file, or \"-\" for standard input")->required();
    // Every option's help line ends with the kinds it applies to, from the table that refuses it.
    for (CLI::Option* option : app.get_options()) {
        const std::string name = option->get_name();
        if (name.rfind("--", 0) == 0 && name != "--help") option->description(option->get_description() + " " + kinds::kindsNote(name));
    }
    app.footer("exit status: 0 optimum, 1 model rejected, 2 usage or file error, 3 run ended with an error;\n"
               "with --check-pivots: 0 every pivot right, 4 a pivot wrong");
    // CLI11 consumes its arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kOptimum;
    } catch (const CLI::ParseError& e) {
        err << "orvessa-cli: " << e.what() << '\n' << app.help();
        return kUsageOrFile;
    }
    if (options.json) options.format = "json";
    // Refused here, before anything is solved or printed.
    const auto usage = [&err](const std::string& text) {
        err << "orvessa-cli: " << text << '\n';
        return std::optional<int>(kUsageOrFile);
    };
    if (timeLimit->count() > 0 && !validTimeLimit(options.timeLimit)) {
        return usage("--time-limit wants a number of seconds above 0, not \"" + timeLimit->results().front() + "\"");
    }
    options.graphGiven = graph->count() > 0;
    if (options.graphGiven && options.graph.empty()) return usage("--graph wants the name of the SVG file to write");
    if (options.graphGiven && options.checkPivots) return usage("--graph draws a solved run's picture; --check-pivots solves nothing to draw");
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 0 && option->get_name().rfind("--", 0) == 0) options.given.push_back(option->get_name());
    }
    if (options.whatIf && (options.method == "hundredths" || options.format == "latex" || options.format == "markdown")) {
        err << "orvessa-cli: --what-if re-optimises an exact run as text or JSON: add --method twophase, bigm or dual\n";
        return kUsageOrFile;
    }
    return std::nullopt;
}

int exitStatusOf(const Class_LP_DanChunXingBiao& pipeline) {
    if (pipeline.String_YuanShi().empty()) return kRejected;
    if (pipeline.String_Error().find("Error") != std::string::npos) return kRunError;
    return kOptimum;
}

using Json = nlohmann::ordered_json;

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
void writeMember(std::ostream& out, const char* key, const Json& value, bool last = false) {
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

// The same object, key for key and byte for byte, as a two-space dump of the whole record would
// give.
Json pointJson(const graph::Point& p) { return Json::array({exact::fractionText(p.x), exact::fractionText(p.y)}); }

Json pointsJson(const std::vector<graph::Point>& points) {
    Json list = Json::array();
    for (const auto& p : points) list.push_back(pointJson(p));
    return list;
}

const char* optimumName(graph::OptimumKind kind) {
    switch (kind) {
        case graph::OptimumKind::None: return "none";
        case graph::OptimumKind::Unbounded: return "unbounded";
        case graph::OptimumKind::Vertex: return "vertex";
        case graph::OptimumKind::Edge: return "edge";
        case graph::OptimumKind::Ray: return "ray";
        case graph::OptimumKind::Line: return "line";
        case graph::OptimumKind::Everywhere: return "everywhere";
    }
    return "";
}

// The geometry behind the picture, in exact fractions, for tools that check it; nothing for a
// model that is not two-variable.
std::optional<Json> graphJson(const Options& options, const std::string& text, const RunRecord& record) {
    if (!options.graphGiven || record.checked.empty()) return std::nullopt;
    const auto model = graph::graphModelOf(text);
    if (!model) return std::nullopt;
    const auto region = graph::feasibleRegion(*model);
    const auto optimum = graph::optimumOf(*model, region);
    Json json;
    json["region"] = region.kind == graph::RegionKind::Empty     ? "empty"
                     : region.kind == graph::RegionKind::Bounded ? "bounded"
                                                                 : "unbounded";
    json["vertices"] = pointsJson(region.vertices);
    json["rays"] = pointsJson(region.rays);
    Json best;
    best["kind"] = optimumName(optimum.kind);
    best["points"] = pointsJson(optimum.points);
    if (optimum.kind == graph::OptimumKind::Ray || optimum.kind == graph::OptimumKind::Line) {
        best["direction"] = pointJson(optimum.direction);
    }
    best["z"] = optimum.points.empty() ? Json(nullptr) : Json(exact::fractionText(optimum.value));
    json["optimum"] = best;
    json["points"] = pointsJson(graph::tableauPoints(record));
    return json;
}

// --graph: the picture of a two-variable model; a status to exit with when it cannot be made.
std::optional<int> writeGraph(const Options& options, const GraphWriter& writer, const std::string& text,
                              const RunRecord& record, std::ostream& err) {
    if (!options.graphGiven || record.checked.empty()) return std::nullopt;
    if (!graph::graphModelOf(text)) {
        err << "orvessa-cli: --graph: the model does not have exactly two variables\n";
        return kUsageOrFile;
    }
    std::string reason;
    if (!writer(text, record, options.graph, reason)) {
        err << "orvessa-cli: cannot write " << options.graph << ": " << reason << '\n';
        return kUsageOrFile;
    }
    return std::nullopt;
}

void printJson(const Class_LP_DanChunXingBiao& pipeline, const std::vector<RecordedMessage>& messages,
               const std::optional<std::string>& summary, bool withExplanation, const std::optional<Json>& graphData,
               std::ostream& out) {
    out << "{\n";
    writeMember(out, "messages", messagesJson(messages));
    writeMember(out, "checked", pipeline.String_YuanShi());
    writeMember(out, "standard", pipeline.String_BiaoZhun());
    writeMember(out, "counts",
                Json{{"Num_x_Old", pipeline.Num_x_Old()},
                     {"Num_x_new", pipeline.Num_x_new()},
                     {"Num_FangCheng", pipeline.Num_FangCheng()},
                     {"Num_x_ZiYou", pipeline.Num_x_ZiYou()}});
    writeMember(out, "loop_times", pipeline.LoopTimes());
    writeTextList(out, "tables", pipeline.String_Tables());
    writeTextList(out, "pivots", pipeline.kL());
    writeMember(out, "values", pipeline.String_OldX());
    writeMember(out, "z", pipeline.Z_Value());
    writeMember(out, "error", pipeline.String_Error());
    writeMember(out, "slack_start", pipeline.StartsFromSlackBasis());
    writeMember(out, "summary", summary ? Json(*summary) : Json(nullptr), !withExplanation && !graphData);
    if (withExplanation) writeMember(out, "explain", explain::narrate(recordOfPipeline(pipeline)), !graphData);
    if (graphData) writeMember(out, "graph", *graphData, true);
    out << "}\n";
}

// Columns of a text with only ASCII characters, the case for every tableau value.
std::size_t cellWidth(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return displayWidth(text);
    }
    return text.size();
}

// Writes the tableau pages of one run. The cost and heading rows are the same on every page, so
// they are read once; a page's fields are views into its tableau string, measured once each, and
// the page is laid out into one reused buffer. A run writes tens of thousands of fields a page.
class TableauPrinter {
public:
    TableauPrinter(const std::string& standardForm, int rows, int columns)
        : rows_(rows > 0 ? static_cast<std::size_t>(rows) : 0),
          columns_(columns > 0 ? static_cast<std::size_t>(columns) : 0),
          width_(columns_ + 3) {
        const auto pieces = splitViewsKeepEmpty(standardForm, "/");
        const auto costs = splitViewsKeepEmpty(pieces.size() > 2 ? pieces[2] : std::string_view(), ",");
        costRow_ = {"", "Cj->", ""};
        heading_ = {"CB", "基", "b"};
        for (std::size_t j = 1; j <= columns_; ++j) {
            costRow_.emplace_back(j - 1 < costs.size() ? costs[j - 1] : std::string_view());
            heading_.push_back("X" + integerText(static_cast<long long>(j)));
        }
    }

    void render(const std::string& tableau, const std::string& pivot, std::string& out) {
        std::size_t pivotColumn = 0;
        std::size_t pivotRow = 0;
        if (!pivot.empty()) {
            const auto parts = splitKeepEmpty(pivot, ",");
            const int k = toInt16(leadingNumber(field(parts, 0)));
            const int l = toInt16(leadingNumber(field(parts, 1)));
            pivotColumn = k > 0 ? static_cast<std::size_t>(k) : 0;
            pivotRow = l > 0 ? static_cast<std::size_t>(l) : 0;
        }

        // Cells of the constraint rows and the Cj-Zj row, row after row, as views; the basis
        // labels and the bracketed pivot are the only texts made.
        cells_.assign((rows_ + 1) * width_, std::string_view());
        labels_.resize(rows_);
        std::size_t start = 0;
        for (std::size_t i = 1; i <= rows_ + 1; ++i) {
            std::string_view row;
            if (start <= tableau.size()) {
                const std::size_t end = tableau.find('/', start);
                row = std::string_view(tableau).substr(start, end == std::string::npos ? std::string::npos : end - start);
                start = end == std::string::npos ? tableau.size() + 1 : end + 1;
            }
            std::string_view* const cells = &cells_[(i - 1) * width_];
            std::size_t f = 0;
            std::string_view basis;
            for (std::size_t at = 0; at <= row.size() && f < width_; ++f) {
                const std::size_t comma = row.find(',', at);
                const std::string_view value = row.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
                if (i <= rows_ && f == 1) basis = value;
                else if (f != 1) cells[f] = value;
                if (comma == std::string_view::npos) {
                    ++f;
                    break;
                }
                at = comma + 1;
            }
            if (i <= rows_) {
                labels_[i - 1] = "X";
                labels_[i - 1] += basis;
                cells[1] = labels_[i - 1];
            } else {
                cells[0] = "";
                cells[1] = "Cj-Zj";
                cells[2] = "";
            }
        }
        if (pivotRow >= 1 && pivotRow <= rows_ && pivotColumn >= 1 && pivotColumn <= columns_) {
            std::string_view& cell = cells_[(pivotRow - 1) * width_ + pivotColumn + 2];
            bracketed_ = "[" + std::string(cell) + "]";
            cell = bracketed_;
        }

        widths_.assign(width_, 0);
        cellWidths_.resize(cells_.size());
        const auto measure = [this](const std::vector<std::string>& row) {
            for (std::size_t c = 0; c < row.size(); ++c) widths_[c] = std::max(widths_[c], cellWidth(row[c]));
        };
        measure(costRow_);
        measure(heading_);
        for (std::size_t n = 0; n < cells_.size(); ++n) {
            const std::size_t w = cellWidth(cells_[n]);
            cellWidths_[n] = w;
            std::size_t& widest = widths_[n % width_];
            widest = std::max(widest, w);
        }
        std::size_t total = 0;
        for (std::size_t c = 0; c < width_; ++c) total += widths_[c] + separator(c).size();

        // Every line is `total` columns; a cell never has fewer columns than half its bytes, so
        // twice the columns is room for any line. The page is written through a pointer into it.
        const std::size_t lines = rows_ + 8;
        out.resize(2 * (total + 1) * lines);
        char* at = out.data();
        const auto rule = [&] {
            at = std::fill_n(at, total, '-');
            *at++ = '\n';
        };
        const auto put = [&](std::size_t c, std::string_view text, std::size_t width) {
            const std::string_view gap = separator(c);
            at = std::copy(gap.begin(), gap.end(), at);
            at = std::fill_n(at, widths_[c] - width, ' ');
            at = std::copy(text.begin(), text.end(), at);
        };
        const auto headRow = [&](const std::vector<std::string>& row) {
            for (std::size_t c = 0; c < row.size(); ++c) put(c, row[c], cellWidth(row[c]));
            *at++ = '\n';
        };
        const auto tableRow = [&](std::size_t r) {
            for (std::size_t c = 0; c < width_; ++c) put(c, cells_[r * width_ + c], cellWidths_[r * width_ + c]);
            *at++ = '\n';
        };
        rule();
        headRow(costRow_);
        rule();
        headRow(heading_);
        rule();
        for (std::size_t r = 0; r < rows_; ++r) tableRow(r);
        rule();
        tableRow(rows_);
        rule();
        out.resize(static_cast<std::size_t>(at - out.data()));
    }

private:
    static std::string_view separator(std::size_t column) { return column == 3 ? " | " : (column == 0 ? "" : "  "); }

    std::size_t rows_;
    std::size_t columns_;
    std::size_t width_;
    std::vector<std::string> costRow_;
    std::vector<std::string> heading_;
    std::vector<std::string_view> cells_;
    std::vector<std::string> labels_;
    std::string bracketed_;
    std::vector<std::size_t> widths_;
    std::vector<std::size_t> cellWidths_;
};

void printText(const Class_LP_DanChunXingBiao& pipeline, const std::vector<RecordedMessage>& messages,
               const std::optional<std::string>& summary, bool withExplanation, std::ostream& out) {
    for (const auto& m : messages) out << m.title << "：" << m.text << '\n';
    if (!summary) return;
    out << crlfToLf(*summary);

    const int rows = pipeline.Num_FangCheng();
    const int columns = pipeline.Num_x_new();
    out << "\n标准化方程\n" << standardFormText(pipeline.String_BiaoZhun(), rows, columns);

    const auto& tables = pipeline.String_Tables();
    const auto& pivots = pipeline.kL();
    const std::string noPivot;
    // A printer and a page buffer a thread: each keeps its buffers from page to page.
    std::vector<TableauPrinter> printers(orderedWriterSlots(), TableauPrinter(pipeline.String_BiaoZhun(), rows, columns));
    std::vector<std::string> tableTexts(orderedWriterSlots());
    const auto narration = withExplanation ? explain::narrate(recordOfPipeline(pipeline)) : std::vector<std::string>();
    const auto page = [&](std::size_t p, unsigned slot) {
        std::string& table = tableTexts[slot];
        printers[slot].render(tables[p + 1], p + 1 < pivots.size() ? pivots[p + 1] : noPivot, table);
        std::string text = "\n单纯形表：" + integerText(static_cast<long long>(p)) + '\n';
        text.reserve(text.size() + table.size() + 1);
        text += table;
        if (p < narration.size()) text += explanationText(narration[p]);
        return text;
    };
    // A failed write ends the pages: nothing more can reach the reader.
    writeInOrder(tables.empty() ? 0 : tables.size() - 1, page, [&out](const std::string& text) {
        if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }, [&out] { return !out; });
}

Handout handoutOf(RunRecord record, bool accepted, const std::vector<RecordedMessage>& messages,
                  const std::string& path, const std::string& model) {
    Handout handout;
    if (path != "-") handout.title = std::filesystem::path(path).filename().string();
    handout.model = model;
    for (const auto& m : messages) handout.messages.push_back(m.title + "：" + m.text);
    handout.record = std::move(record);
    handout.accepted = accepted;
    return handout;
}

}  // namespace

std::string modelTextFromFile(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16 + 2);
    std::size_t i = 0;
    std::size_t lineStart = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text.append(bytes.substr(lineStart, i - lineStart));
            text += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            ++i;
            lineStart = i;
        } else {
            ++i;
        }
    }
    if (lineStart < bytes.size()) {
        text.append(bytes.substr(lineStart));
        text += "\r\n";
    }
    return text;
}

std::string standardFormText(const std::string& standardForm, int rows, int columns) {
    const auto pieces = splitKeepEmpty(standardForm, "/");
    std::string out;
    for (int r = 0; r <= rows; ++r) {
        const auto fields = splitKeepEmpty(field(pieces, static_cast<std::size_t>(r) + 2), ",");
        std::string line;
        for (int j = 1; j <= columns; ++j) {
            const double v = leadingNumber(field(fields, static_cast<std::size_t>(j) - 1));
            if (v == 0.0) continue;
            const std::string name = "X" + integerText(j);
            const double magnitude = v < 0 ? -v : v;
            const std::string coefficient = magnitude == 1.0 ? std::string() : numberText(magnitude);
            if (line.empty()) line = (v < 0 ? "-" : "") + coefficient + name;
            else line += (v < 0 ? " - " : " + ") + coefficient + name;
        }
        if (line.empty()) line = "0";
        if (r == 0) {
            out += "Max Z = " + line + '\n';
        } else {
            out += line + " = " + field(fields, static_cast<std::size_t>(columns) + 1) + '\n';
        }
    }
    return out;
}

std::string tableauText(const std::string& standardForm, const std::string& tableau,
                        const std::string& pivot, int rows, int columns) {
    TableauPrinter printer(standardForm, rows, columns);
    std::string out;
    printer.render(tableau, pivot, out);
    return out;
}

// An exact run's JSON object, member by member as a two-space dump of the whole object would
// write it, but with the tables written from the record's cells: a large run holds millions of
// them, and a JSON tree of them would cost more than the run itself.
// False when `deadline` passed before the tables were all written.
bool writeObject(const Json& json, const RunRecord& record, bool rejected, std::ostream& out, const Deadline& deadline) {
    out << "{\n";
    std::size_t left = json.size();
    for (const auto& [key, value] : json.items()) {
        const bool last = --left == 0;
        if (key == "tableaux" && value.is_null()) {
            // Each element as the dump of the whole list would indent it, two levels down.
            out << "  \"tableaux\": [";
            const auto element = [&record](std::size_t n, unsigned) {
                std::string text = n == 0 ? "\n    " : ",\n    ";
                for (const char c : dumped(runTableauJson(record, record.tableaux[n]))) {
                    text += c;
                    if (c == '\n') text += "    ";
                }
                return text;
            };
            writeInOrder(record.tableaux.size(), element, [&out](const std::string& text) { out << text; }, {});
            out << (record.tableaux.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
            continue;
        }
        if (key != "tables") {
            writeMember(out, key.c_str(), value, last);
            continue;
        }
        out << "  \"tables\": [";
        if (!rejected) {
            // An empty first element stands before the tableaux, as in the two-decimal run's list.
            if (!record.tableaux.empty()) out << "\n    []";
            const auto cellsJson = [](std::size_t, const PackedCells& cells) {
                std::string text = ",\n    [";
                appendCellsJson(text, cells);
                return text;
            };
            if (!writeTableauTexts(record, cellsJson, [&out](const std::string& text) { out << text; },
                                   [&deadline] { return passed(deadline); })) {
                return false;
            }
            out << "\n  ";
        }
        out << (last ? "]\n" : "],\n");
    }
    out << "}\n";
    return true;
}

int outputTimeUp(std::ostream& err) {
    err << "orvessa-cli: --time-limit: the limit was reached while the result was being written\n";
    return kRunError;
}

int runExact(const Options& options, const std::string& text, std::ostream& out, std::ostream& err,
             const GraphWriter& writer) {
    exact::ExactOptions exactOptions;
    exactOptions.method = options.method == "bigm" ? Method::BigM : options.method == "dual" ? Method::Dual : Method::TwoPhase;
    exactOptions.bland = options.bland;
    exactOptions.deadline = deadlineAfter(options.timeLimit);
    // The writers below make every tableau's texts once, several tableaux at a time on threads of
    // their own: texts made as the run goes would only be made there one after another.
    exactOptions.keptTextBytes = 0;
    RecordingMessageSink sink;
    const exact::ExactResult result = exact::solveExact(text, sink, exactOptions);
    const RunRecord& record = result.record;
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    const std::optional<dual::WhatIfResult> whatIf =
        options.whatIf && !result.rejected ? std::optional(dual::whatIf(text, *options.whatIf, exactOptions)) : std::nullopt;

    if (options.format == "latex" || options.format == "markdown") {
        const Handout handout = handoutOf(record, !result.rejected, sink.messages, options.path, text);
        out << (options.format == "latex" ? latexHandout(handout) : markdownHandout(handout));
    } else if (options.format == "json") {
        nlohmann::ordered_json json;
        json["messages"] = messagesJson(sink.messages);
        json["checked"] = record.checked;
        json["standard"] = nullptr;
        json["counts"] = {{"Num_x_Old", record.userVariables},
                          {"Num_x_new", record.columns},
                          {"Num_FangCheng", record.constraintLines},
                          {"Num_x_ZiYou", record.signLines}};
        json["loop_times"] = integerText(record.pivots);
        nlohmann::ordered_json pivots = nlohmann::ordered_json::array();
        if (!result.rejected) {
            if (record.pivots > 0) pivots.push_back("");
            for (const auto& t : record.tableaux) {
                if (!t.pivot.empty()) pivots.push_back(t.pivot);
            }
        }
        json["tables"] = nullptr;  // written straight from the record: an exact run's largest part
        json["pivots"] = pivots;
        json["values"] = terminated(record.values, ",");
        json["z"] = optimum ? record.z : std::string();
        json["error"] = record.error;
        json["slack_start"] = !result.rejected;
        json["summary"] = result.rejected ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(record.summary);
        if (!result.rejected) addExactJson(record, json);
        if (!result.rejected && options.explain) json["explain"] = explain::narrate(record);
        if (const auto graphData = graphJson(options, text, record)) json["graph"] = *graphData;
        if (whatIf) json["what_if"] = whatIfJson(*whatIf);
        if (!writeObject(json, record, result.rejected, out, exactOptions.deadline)) return outputTimeUp(err);
    } else {
        for (const auto& m : sink.messages) out << m.title << "：" << m.text << '\n';
        if (!result.rejected) {
            out << crlfToLf(record.summary);
            if (!writeRunTableaux(record, options.explain, out, [&] { return passed(exactOptions.deadline); })) {
                return outputTimeUp(err);
            }
            if (options.explain && !record.rowSensitivity.empty()) out << '\n' << sensitivityText(record);
            if (whatIf) out << whatIfText(*whatIf, options.explain);
        }
    }
    if (result.rejected) return kRejected;
    if (whatIf) return whatIfStatus(*whatIf);
    if (const auto status = writeGraph(options, writer, text, record, err)) return *status;
    return optimum ? kOptimum : kRunError;
}

namespace {

// A result that did not reach its reader is no result: a full disk, a closed pipe. Callers clear
// errno before writing, so that the reason is the failed write's.
bool checkedOutput(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return true;
    const int error = errno;
    err << "orvessa-cli: cannot write the output: " << (error != 0 ? std::strerror(error) : "write error") << '\n';
    return false;
}

// A goal-programming model runs by its own method, always in exact fractions.
int runGoalModel(const Options& options, const std::string& text, std::ostream& out, std::ostream& err,
                 const GraphWriter& writer) {
    if (!options.graph.empty()) {
        const goal::GoalParse parse = goal::parseGoalModel(text);
        if (parse.model && parse.model->variables != 2) {
            err << "orvessa-cli: --graph: the model does not have exactly two decision variables\n";
            return kUsageOrFile;
        }
    }
    GoalOutputOptions goalOptions;
    goalOptions.graph = !options.graph.empty();
    goalOptions.format = options.format;
    goalOptions.explain = options.explain;
    goalOptions.bland = options.bland;
    if (options.path != "-") goalOptions.title = std::filesystem::path(options.path).filename().string();
    const int status = runGoal(text, goalOptions, out);
    if (options.graph.empty() || status == kRejected) return status;
    std::string reason;
    if (!writer(text, RunRecord{}, options.graph, reason)) {
        err << "orvessa-cli: cannot write " << options.graph << ": " << reason << '\n';
        return kUsageOrFile;
    }
    return status;
}

// The command line's choices for the solve, by the keys of the kinds' choices.
kinds::SolveChoices choicesOf(const Options& options) {
    kinds::SolveChoices choices;
    choices.set("method", options.method);
    choices.set("bland", options.bland ? kinds::SolveChoices::kOn : "");
    choices.set("bestBound", options.bestBound ? kinds::SolveChoices::kOn : "");
    choices.set("relaxation", options.relaxation);
    choices.set("start", options.start);
    choices.set("check", options.check);
    return choices;
}

int solveAndPrint(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
                  const GraphWriter& writeGraphFile) {
    std::string bytes;
    std::string reason;
    if (!readAll(options.path, in, bytes, reason)) {
        err << "orvessa-cli: cannot read " << options.path << ": " << reason << '\n';
        return kUsageOrFile;
    }
    std::string text = options.verbatim ? std::move(bytes) : modelTextFromFile(bytes);
    bytes = std::string();
    errno = 0;
    const kinds::Kind& kind = kinds::kindOf(text);
    if (const auto refusal = kinds::refusedOption(kind, options.given, choicesOf(options))) {
        err << "orvessa-cli: " << *refusal << '\n';
        return kUsageOrFile;
    }
    if (kind.id == kinds::KindId::Integer) {
        IntegerCliOptions integerOptions;
        integerOptions.format = options.format;
        integerOptions.method = options.method == "gomory" ? "gomory" : "branchbound";
        integerOptions.relaxation = options.method == "bigm" ? "bigm" : options.relaxation;
        integerOptions.bestBound = options.bestBound;
        integerOptions.bland = options.bland;
        integerOptions.explain = options.explain;
        integerOptions.timeLimit = options.timeLimit;
        integerOptions.path = options.path;
        const int status =
            options.method == "enumeration" ? runEnumeration(integerOptions, text, out, err) : runInteger(integerOptions, text, out);
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }
    if (kind.id == kinds::KindId::Goal) {
        const int status = runGoalModel(options, text, out, err, writeGraphFile);
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }
    if (kind.id == kinds::KindId::Transport) {
        TransportCliOptions transportOptions{options.format, options.explain, options.start, options.check,
                                             options.path == "-" ? std::string() : std::filesystem::path(options.path).filename().string()};
        const int status = runTransport(transportOptions, text, out);
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }
    if (kind.id == kinds::KindId::Assignment) {
        const int status = runAssignment(text, options.format, options.explain, options.path, out);
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }
    if (options.dual) {
        const int status = printDualModel(text, options.format == "json", out);
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }
    if (options.graphGiven && !graph::graphModelOf(text)) {
        // A model the checker rejects is reported as always; an accepted one that has no picture
        // is refused before any result is printed.
        SilentMessageSink silent;
        Class_LP_Check checker(silent);
        checker.setString_in(text);
        checker.check();
        if (!checker.String_out().empty()) {
            err << "orvessa-cli: --graph: the model does not have exactly two variables\n";
            return kUsageOrFile;
        }
    }
    if (options.checkPivots) {
        if (options.format != "text" && options.format != "json") {
            err << "orvessa-cli: --check-pivots prints text or JSON, not " << options.format << '\n';
            return kUsageOrFile;
        }
        if (options.method == "dual") {
            err << "orvessa-cli: --check-pivots grades the primal methods (hundredths, bigm, twophase), not dual\n";
            return kUsageOrFile;
        }
        const Method method = options.method == "bigm" ? Method::BigM
                              : options.method == "twophase" ? Method::TwoPhase
                                                             : Method::Hundredths;
        const int status = checkPivots(*options.checkPivots, method, options.bland, options.format == "json", text, out,
                                       err, deadlineAfter(options.timeLimit));
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }
    if (options.method != "hundredths") {
        const int status = runExact(options, text, out, err, writeGraphFile);
        return checkedOutput(out, err) ? status : kUsageOrFile;
    }

    RecordingMessageSink sink;
    Class_LP_DanChunXingBiao pipeline(sink);
    pipeline.setString_in(text);  // the handouts quote the model text too
    pipeline.Solve();
    const auto summary = solveSummary(pipeline);

    const RunRecord graphRecord = options.graphGiven ? recordOfPipeline(pipeline) : RunRecord{};
    if (options.format == "json") {
        printJson(pipeline, sink.messages, summary, options.explain, graphJson(options, text, graphRecord), out);
    } else if (options.format == "latex" || options.format == "markdown") {
        RunRecord record = recordOfPipeline(pipeline);
        if (summary) record.summary = *summary;
        const Handout handout = handoutOf(std::move(record), summary.has_value(), sink.messages, options.path, text);
        out << (options.format == "latex" ? latexHandout(handout) : markdownHandout(handout));
    } else {
        printText(pipeline, sink.messages, summary, options.explain, out);
    }
    if (!checkedOutput(out, err)) return kUsageOrFile;
    if (const auto status = writeGraph(options, writeGraphFile, text, graphRecord, err)) return *status;
    return exitStatusOf(pipeline);
}

}  // namespace

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const GraphWriter& writeGraphFile) {
    Options options;
    if (const auto status = parseOptions(args, options, out, err)) return *status;
    if (options.graphGiven && !writeGraphFile) {
        err << "orvessa-cli: --graph needs the build with the desktop libraries (Qt), which draw the picture\n";
        return kUsageOrFile;
    }
    try {
        return solveAndPrint(options, in, out, err, writeGraphFile);
    } catch (const std::bad_alloc&) {
        err << "orvessa-cli: out of memory\n";
        return kUsageOrFile;
    }
}

}  // namespace orv::cli
