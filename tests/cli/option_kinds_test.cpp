// Every option is either honoured or refused up front for each model kind, never silently ignored.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace {

// Ties a model kind to the letter by which the option table names it, with one model that solves
// and one that is rejected.
struct Kind {
    char letter;
    const char* name;
    std::string text;  // a model the kind's detector accepts
    std::string bad;   // one of the kind that its checker rejects
};

// The order matters: the test of option pairs takes the linear model from index 0 and the integer
// one from index 1. Each bad text keeps its kind's shape and breaks one thing, such as a missing
// right-hand side, a row one cost short, or a deviation variable d5- that no constraint has.
const std::vector<Kind> kKinds{
    {'L', "linear", "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n",
     "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= \r\n"},
    {'I', "integer", "max z = x1 + x2\r\nwhen\r\n-x1 + x2 <= 1\r\n3x1 + x2 <= 4\r\nint\r\nx1\r\nx2\r\n",
     "max z = x1 + x2\r\nwhen\r\n-x1 + x2 <= 1\r\nint\r\nx5\r\n"},
    {'A', "assignment", "min\r\n4 8 7\r\n7 9 17\r\n6 9 12\r\n", "min\r\n4 8 7\r\n7 9\r\n6 9 12\r\n"},
    {'T', "transport", "min\r\n3 11 | 7\r\n1 9 | 4\r\n5 6\r\n", "min\r\n3 11 | 7\r\n1 x | 4\r\n5 6\r\n"},
    {'G', "goal", "min z = P1d1+ + P2d2-\r\nwhen\r\nx1 + x2 + d1- - d1+ = 4\r\nx1 + d2- - d2+ = 3\r\n",
     "min z = P1d1+ + P2d5-\r\nwhen\r\nx1 + x2 + d1- - d1+ = 4\r\n"},
};

struct Result {
    int status;
    std::string err;
};

// Runs the program in process on string streams and returns only the status and the error text,
// since refusals are read from there. The arguments are a copy, so the final "-", which makes the
// model come from `in`, does not reach the caller's table.
Result runOn(const std::string& text, std::vector<std::string> args) {
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    args.push_back("-");
    // A writer that draws nothing, so that --graph gets as far as the kind check.
    const auto writer = [](const std::string&, const orv::RunRecord&, const std::string&, std::string&) { return true; };
    const int status = orv::cli::run(args, in, out, err, writer);
    return {status, err.str()};
}

// Runs each of the 16 option lists on each of the five kinds, 80 runs in all, and expects either
// no refusal or a refusal with the usage status. A new kind needs an entry in kKinds and its
// letter in every row that applies to it.
TEST(CliOptionKinds, EachOptionIsRefusedForTheKindsItDoesNotApplyTo) {
    struct Case {
        std::vector<std::string> args;
        std::string kinds;  // letters of the kinds that take the option
    };
    // Some options need a companion to be tested fairly. --time-limit and --what-if come with
    // twophase because a linear model's default method would get in the way. On a kind that takes
    // neither option, a refusal of either one satisfies the check.
    const std::vector<Case> cases{
        {{"--method", "twophase"}, "LI"},
        {{"--method", "gomory"}, "I"},
        {{"--method", "dual"}, "L"},
        {{"--bland"}, "IG"},  // not with the two-decimal method, a linear model's default
        {{"--method", "twophase", "--bland"}, "LI"},
        {{"--check-pivots", "1,1"}, "L"},
        {{"--graph", "picture.svg"}, "LG"},
        {{"--start", "northwest"}, "T"},
        {{"--check", "loops"}, "T"},
        {{"--best-bound"}, "I"},
        {{"--relaxation", "bigm"}, "I"},
        {{"--method", "twophase", "--time-limit", "5"}, "LI"},
        {{"--method", "twophase", "--what-if", "b1=3"}, "L"},
        {{"--dual"}, "L"},
        {{"--explain"}, "LIATG"},
        {{"--format", "markdown"}, "LIATG"},
    };
    for (const auto& c : cases) {
        for (const auto& kind : kKinds) {
            const Result r = runOn(kind.text, c.args);
            // The letter decides: "LI" contains 'I', so the integer model must take the option,
            // while 'T' is not found and the transportation model must refuse it.
            const bool applies = c.kinds.find(kind.letter) != std::string::npos;
            const std::string label = c.args.front() + " " + c.args.back() + " on a " + kind.name + " model";
            if (applies) {
                // Refusals start with the program's name and the option, so this prefix tells them
                // from other messages. The status is not compared here, only the absence of a
                // refusal.
                EXPECT_EQ(r.err.find("orvessa-cli: --"), std::string::npos) << label << ": " << r.err;
            } else {
                EXPECT_EQ(r.status, orv::cli::kUsageOrFile) << label;
                EXPECT_NE(r.err.find("orvessa-cli: --"), std::string::npos) << label << ": " << r.err;
            }
        }
    }
}

// The same status is expected with and without --json, so a script can rely on it in either form.
// The good model of each kind is run as well, to show that the rejection comes from the fault and
// not from the kind.
TEST(CliOptionKinds, ARejectedModelExitsAlikeForEveryKind) {
    for (const auto& kind : kKinds) {
        EXPECT_EQ(runOn(kind.bad, {}).status, orv::cli::kRejected) << kind.name;
        EXPECT_EQ(runOn(kind.bad, {"--json"}).status, orv::cli::kRejected) << kind.name;
        EXPECT_EQ(runOn(kind.text, {}).status, orv::cli::kOptimum) << kind.name;
    }
}

// A pair of options that one run cannot both honour is refused before anything is solved, with a
// line naming both; the pairs beside them that do go together are honoured.
TEST(CliOptionKinds, PairsThatCannotBothBeHonouredAreRefused) {
    const std::string& linear = kKinds[0].text;
    // Has a bin section, which no model in kKinds has. The enumeration rows use it so that a
    // refusal is about the pair of options and not about a model the method cannot take.
    const std::string binary = "max z = 3x1 + 2x2\r\nwhen\r\nx1 + x2 <= 1\r\nbin\r\nx1\r\nx2\r\n";
    const std::string& integer = kKinds[1].text;
    // The model is held by reference, so the strings named in the rows must outlive the table; all
    // three are set up before it.
    const struct {
        const std::string& model;
        std::vector<std::string> args;
        // The text after the program's name. The order of the options in it is fixed by the
        // program: --graph before --dual on the command line still gives "--dual does not go with
        // --graph".
        const char* refusal;  // nullptr: honoured
    } cases[] = {
        {linear, {"--graph", "g.svg", "--method", "twophase", "--what-if", "b1=3"}, "--graph does not go with --what-if"},
        {linear, {"--graph", "g.svg", "--dual"}, "--dual does not go with --graph"},
        {linear, {"--dual", "--method", "bigm"}, "--dual does not go with --method"},
        {linear, {"--dual", "--explain"}, "--dual does not go with --explain"},
        {linear, {"--dual", "--format", "latex"}, "--dual prints the dual model as text or JSON, not latex"},
        {linear, {"--dual", "--json"}, nullptr},
        {linear, {"--check-pivots", "1,1", "--explain"}, "--check-pivots does not go with --explain"},
        {linear, {"--check-pivots", "1,1", "--method", "bigm", "--what-if", "b1=2"}, "--check-pivots does not go with --what-if"},
        {linear, {"--time-limit", "5"}, "--time-limit does not go with --method hundredths"},
        {linear, {"--time-limit", "5", "--check-pivots", "2,1"}, nullptr},
        {linear, {"--time-limit", "5", "--method", "dual"}, nullptr},
        {binary, {"--method", "enumeration", "--best-bound"}, "--best-bound does not go with --method enumeration"},
        {binary, {"--method", "enumeration", "--relaxation", "bigm"}, "--relaxation does not go with --method enumeration"},
        {binary, {"--method", "enumeration", "--bland"}, "--bland does not go with --method enumeration"},
        {binary, {"--method", "enumeration", "--time-limit", "5", "--explain"}, nullptr},
        {integer, {"--method", "gomory", "--best-bound"}, "--best-bound does not go with --method gomory"},
        {integer, {"--method", "gomory", "--relaxation", "bigm", "--bland"}, nullptr},
        {integer, {"--method", "bigm", "--relaxation", "twophase"}, "--relaxation twophase does not go with --method bigm"},
        {integer, {"--method", "twophase", "--relaxation", "bigm"}, "--relaxation bigm does not go with --method twophase"},
        {integer, {"--method", "bigm", "--relaxation", "bigm", "--best-bound"}, nullptr},
        {integer, {"--method", "gomory", "--node-limit", "5"}, "--node-limit does not go with --method gomory"},
        {integer, {"--method", "gomory", "--node-start", "fresh"}, "--node-start does not go with --method gomory"},
        {binary, {"--method", "enumeration", "--node-limit", "5"}, "--node-limit does not go with --method enumeration"},
        {binary, {"--method", "enumeration", "--node-start", "parent"}, "--node-start does not go with --method enumeration"},
        {integer, {"--cut-limit", "5"}, "--cut-limit is for --method gomory alone"},
        {integer, {"--method", "bigm", "--cut-limit", "5"}, "--cut-limit is for --method gomory alone"},
        {binary, {"--method", "enumeration", "--cut-limit", "5"}, "--cut-limit is for --method gomory alone"},
        {integer, {"--method", "gomory", "--cut-limit", "5", "--relaxation", "bigm"}, nullptr},
        {integer, {"--method", "twophase", "--node-limit", "5", "--node-start", "fresh", "--best-bound"}, nullptr},
    };
    // A refused pair must give the usage status and the exact wording. An honoured one must leave
    // standard error empty, which is stricter than the kind test, where only a refusal counts as
    // failure.
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.args) label += a + " ";
        const Result r = runOn(c.model, c.args);
        if (c.refusal) {
            EXPECT_EQ(r.status, orv::cli::kUsageOrFile) << label;
            EXPECT_NE(r.err.find(std::string("orvessa-cli: ") + c.refusal), std::string::npos) << label << ": " << r.err;
        } else {
            EXPECT_EQ(r.err, "") << label;
        }
    }
}

TEST(CliOptionKinds, HelpSaysWhichKindsEachOptionAppliesTo) {
    // The input stays empty, as --help must succeed without reading a model, and no graph writer
    // is passed.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(orv::cli::run({"--help"}, in, out, err), orv::cli::kOptimum);
    const std::string help = out.str();
    for (const char* note : {"[kinds: all]", "[kinds: linear]", "[kinds: linear, integer]", "[kinds: integer]",
                             "[kinds: transportation]", "[kinds: linear, integer, goal]", "[kinds: linear, goal]"}) {
        EXPECT_NE(help.find(note), std::string::npos) << note;
    }
    // One note for every option but --help.
    std::size_t notes = 0;
    // Counts each note once: the search resumes one character after the last match, so it moves
    // forward and ends at npos.
    for (std::size_t at = help.find("[kinds: "); at != std::string::npos; at = help.find("[kinds: ", at + 1)) ++notes;
    std::size_t options = 0;
    std::istringstream lines(help);
    for (std::string l; std::getline(lines, l);) {
        // Only a line that begins with two spaces and two hyphens counts as an option;
        // continuation lines and headings do not.
        if (l.rfind("  --", 0) == 0) ++options;
    }
    // An option added without its note makes the two counts differ. One added with its note still
    // needs the total of 23 below raised.
    EXPECT_EQ(notes, options);
    EXPECT_EQ(options, 23u);
}

}  // namespace
