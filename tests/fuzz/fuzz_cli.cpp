// orvessa-cli fed bytes as it meets them: the first bytes choose the options of a run (the kind
// of model is told by the text itself, as always), the rest is the model file on standard input.
// Beside what the sanitizers find, a run fails when its exit status is none of the five, when its
// JSON does not parse, when it writes a byte that is no UTF-8, or when a second run of the same
// input writes other bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "common/text.h"

namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
    bool operator==(const Outcome&) const = default;
};

Outcome runOnce(const std::vector<std::string>& args, const std::string& model) {
    std::istringstream in(model);
    std::ostringstream out;
    std::ostringstream err;
    // A picture writer that draws nothing: the geometry behind --graph is still worked out.
    const auto writer = [](const std::string&, const orv::RunRecord&, const std::string&, std::string&) { return true; };
    const int status = orv::cli::run(args, in, out, err, writer);
    return {status, out.str(), err.str()};
}

template <std::size_t N>
const char* pick(const char* const (&words)[N], unsigned choice) {
    return words[choice % N];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const unsigned a = data[0];
    const unsigned b = data[1];
    const unsigned c = data[2];
    const unsigned d = data[3];
    std::string rest(reinterpret_cast<const char*>(data + 4), size - 4);

    static const char* const kFormats[] = {"text", "json", "markdown", "latex"};
    static const char* const kMethods[] = {"", "hundredths", "bigm", "twophase", "dual", "branchbound",
                                           "gomory", "enumeration", "kruskal", "breakcycle", "prim"};
    static const char* const kStarts[] = {"", "northwest", "leastcost", "vogel"};
    static const char* const kChecks[] = {"", "potentials", "loops", ""};
    static const char* const kRelaxations[] = {"", "twophase", "bigm", ""};
    const std::string format = pick(kFormats, a);
    std::vector<std::string> args{"--format", format};
    if (a & 0x04) args.push_back("--explain");
    if (a & 0x08) args.push_back("--verbatim");
    if (a & 0x10) args.push_back("--bland");
    if (a & 0x20) args.push_back("--best-bound");
    if (a & 0x40) args.push_back("--dual");
    if (a & 0x80) args.insert(args.end(), {"--graph", "fuzz.svg"});
    if (const std::string method = pick(kMethods, b); !method.empty()) args.insert(args.end(), {"--method", method});
    if (const std::string start = pick(kStarts, b >> 3); !start.empty()) args.insert(args.end(), {"--start", start});
    if (const std::string check = pick(kChecks, b >> 5); !check.empty()) args.insert(args.end(), {"--check", check});
    if (const std::string relaxation = pick(kRelaxations, c); !relaxation.empty()) args.insert(args.end(), {"--relaxation", relaxation});
    // A long exact run of a small model is no finding: most runs get a limit, and every run of an
    // integer model (a tree of thousands of nodes is no fault either).
    const bool integer = rest.find("int") != std::string::npos || rest.find("bin") != std::string::npos;
    const bool limited = (c & 0x0c) != 0 || integer;
    if (limited) args.insert(args.end(), {"--time-limit", "0.5"});
    if (c & 0x10) args.insert(args.end(), {"--check-pivots", (c & 0x20) ? "1,1;2,2;1,2" : "2,1"});
    // The change of --what-if: the bytes up to the first NUL.
    if (d & 0x01) {
        const std::size_t end = rest.find('\0');
        args.insert(args.end(), {"--what-if", rest.substr(0, end)});
        rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    }
    args.push_back("-");

    const Outcome first = runOnce(args, rest);
    if (first.status < 0 || first.status > 4) std::abort();
    if (orv::validUtf8(first.out) != first.out) std::abort();
    // Reading back a document of many megabytes takes the instrumented parser longer than the run.
    constexpr std::size_t kLongestReadBack = std::size_t(2) << 20;
    if (format == "json" && !first.out.empty() && first.out.size() < kLongestReadBack && !nlohmann::json::accept(first.out)) {
        std::abort();
    }
    // Every run is the same run: no state is kept from one to the next, no thread changes a byte
    // (where the clock may stop a run, two runs may stop in different places).
    if ((d & 0x02) && !limited) {
        if (!(runOnce(args, rest) == first)) std::abort();
    }
    return 0;
}
