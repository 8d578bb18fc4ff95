/*
 * Declares the orvessa-cli options with CLI11, parses the arguments into an Options and refuses
 * combinations that one run cannot honour. CLI11 checks each value by itself during the parse; the
 * rules between options are tested by hand afterwards, because they depend on which options were
 * given. The parse writes through references into the caller's Options, so an option left out
 * keeps the value that was there before. Once parseOptions has returned nothing, choicesOf can
 * turn the same Options into the named choices that the solving side reads.
 */
#include "cli/options.h"

#include <ostream>

#include <CLI/CLI.hpp>

#include "cli/cli.h"
#include "cli/run_limits.h"
#include "common/text.h"
#include "integer/branch_bound.h"
#include "integer/gomory.h"
#include "kinds/variants.h"

namespace orv::cli {

// Returns nothing when the caller should go on, and otherwise the exit status to end with, the
// help or the error having been written already. The model has not been read at this point, so
// whether an option suits its kind is not decided here.
std::optional<int> parseOptions(const std::vector<std::string>& args, Options& options, std::ostream& out,
                                std::ostream& err) {
    CLI::App app("Solves the model in FILE (\"-\" reads standard input): a linear or integer model, an assignment matrix,\n"
                 "a transportation table, a goal model, a dynamic-programming problem, a network (paths and trees) or a\n"
                 "project network, told apart by the text itself.",
                 "orvessa-cli");
    // csv and moodle pass this check in every case, since it sees one value only; the test after
    // the parse refuses them without --exercises.
    auto* format = app.add_option("--format", options.format,
                                  "text for people (the default), json for tools, latex or markdown for handouts; with --exercises "
                                  "also csv (the answers) or moodle (cloze questions in Moodle XML)")
                       ->check(CLI::IsMember({"text", "json", "latex", "markdown", "csv", "moodle"}));
    // Giving both is refused even when they agree, as in --json --format json.
    app.add_flag("--json", options.json, "the same as --format json")->excludes(format);
    app.add_flag("--verbatim", options.verbatim,
                 "take the file's bytes as the model text exactly as they stand: its lines end at CR LF, so a lone CR or LF "
                 "is an illegal character");
    // The accepted words come from methodWords, so a new method is admitted through that list,
    // while this help text has to be extended by hand.
    app.add_option("--method", options.method,
                   "hundredths (the two-decimal method, default), bigm (Big-M), twophase (two-phase) or dual (the dual simplex method), the last three in exact fractions; "
                   "for an integer model branchbound (default) or gomory; for a 0-1 model also enumeration (implicit enumeration); "
                   "for a network's spanning tree kruskal (default), breakcycle or prim")
        ->check(CLI::IsMember(kinds::methodWords()));
    app.add_flag("--best-bound", options.bestBound, "branch and bound: the waiting node with the best bound next, not depth-first");
    app.add_option("--relaxation", options.relaxation, "integer models: twophase (default) or bigm for every relaxation")
        ->check(CLI::IsMember({"twophase", "bigm"}));
    app.add_option("--node-start", options.nodeStart,
                   "branch and bound: parent (default; each node adds its bound to its parent's optimal tableau and goes on by the "
                   "dual simplex method) or fresh (each node's relaxation solved anew)")
        ->check(CLI::IsMember({"parent", "fresh"}));
    // The help and the range check read the same constants and so cannot drift apart. Both ends of
    // the range are allowed.
    app.add_option("--node-limit", options.nodeLimit,
                   "branch and bound: stop after N nodes (default " + std::to_string(integer::kDefaultNodeLimit) + ", at most " +
                       std::to_string(integer::kGreatestNodeLimit) + ")")
        ->type_name("N")
        ->check(CLI::Range(1, integer::kGreatestNodeLimit));
    app.add_option("--cut-limit", options.cutLimit,
                   "cutting planes: stop after N cuts (default " + std::to_string(integer::kDefaultCutLimit) + ", at most " +
                       std::to_string(integer::kGreatestCutLimit) + ")")
        ->type_name("N")
        ->check(CLI::Range(1, integer::kGreatestCutLimit));
    app.add_flag("--bland", options.bland, "exact methods: Bland's rule, which never cycles");
    app.add_flag("--explain", options.explain, "explain every tableau in words (and, for an exact optimum, its sensitivity)");
    // Has no check of its own here; the value is tested after the parse by validTimeLimit, which
    // allows a message that quotes what was typed.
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
    auto* exercises = app.add_option("--exercises", options.exercises,
                                     "write N variants of the model as a worksheet with blank tables (their numbers nice, their "
                                     "runs like the model's) instead of solving it")
                          ->type_name("N")
                          ->check(CLI::Range(1, kinds::kMostVariants));
    auto* seed = app.add_option("--seed", options.seed, "exercises: the seed the variants are drawn from (default 1)")->type_name("S");
    auto* key = app.add_flag("--key", options.key, "exercises: the answer key (each compact answer, then the worked run)");
    auto* denominator = app.add_option("--max-denominator", options.maxDenominator,
                                       "exercises: the largest denominator of a number in the tables (default 12)")
                            ->check(CLI::Range(1, 1000000));
    auto* numerator = app.add_option("--max-numerator", options.maxNumerator,
                                     "exercises: the largest numerator of a number in the tables (default 999)")
                          ->check(CLI::Range(1, 1000000000));
    app.add_option("FILE", options.path, "the model file, or \"-\" for standard input")->required();
    // Every option's help line ends with the kinds it applies to, from the table that refuses it.
    for (CLI::Option* option : app.get_options()) {
        const std::string name = option->get_name();
        // The positional FILE has no dashes and --help belongs to no kind, so both keep their
        // text. The loop must run after the last option is added, or that option would lack its
        // note, and before the parse, whose handlers print the help.
        if (name.rfind("--", 0) == 0 && name != "--help") option->description(option->get_description() + " " + kinds::kindsNote(name));
    }
    app.footer("every kind reads its file one way: at most 16 MiB, 32 767 lines and 32 767 characters a line; a line ends\n"
               "at CR LF, CR or LF (with --verbatim at CR LF only); two options that one run cannot both honour are refused\n"
               "exit status: 0 optimum, 1 model rejected, 2 usage or file error, 3 run ended with an error;\n"
               "with --check-pivots: 0 every pivot right, 4 a pivot wrong");
    // CLI11 consumes its arguments from the back.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp is itself a ParseError, so its handler has to stand first. In the other order
    // --help would be reported on err as a usage error instead of being written to out with status
    // 0.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return kOptimum;
    } catch (const CLI::ParseError& e) {
        err << "orvessa-cli: " << e.what() << '\n' << app.help();
        return kUsageOrFile;
    }
    // From here on only format needs testing. The exclusion declared above ensures that this
    // overwrites no --format the user gave.
    if (options.json) options.format = "json";
    options.exercisesGiven = exercises->count() > 0;
    // Refused here, before anything is solved or printed.
    const auto usage = [&err](const std::string& text) {
        // Returns the status as an optional, so that a refusal can be reported and returned in one
        // statement.
        err << "orvessa-cli: " << text << '\n';
        return std::optional<int>(kUsageOrFile);
    };
    // The value is tested only when the option was given, so the default does not have to pass.
    // The message quotes the argument as typed, and validUtf8 is applied because an argument can
    // hold arbitrary bytes.
    if (timeLimit->count() > 0 && !validTimeLimit(options.timeLimit)) {
        return usage("--time-limit wants a number of seconds above 0, not \"" + validUtf8(timeLimit->results().front()) + "\"");
    }
    // Kept apart from the name itself: --graph with an empty name still counts as given, and the
    // next line can then refuse it instead of treating it as left out.
    options.graphGiven = graph->count() > 0;
    if (options.graphGiven && options.graph.empty()) return usage("--graph wants the name of the SVG file to write");
    if (options.graphGiven && options.checkPivots) return usage("--graph draws a solved run's picture; --check-pivots solves nothing to draw");
    for (const CLI::Option* option : app.get_options()) {
        // Records the long names, such as "--method", in the form that refusedOption takes for its
        // list of given options. FILE is left out because it has no dashes, and --json is listed
        // under its own name although it has been turned into a format.
        if (option->count() > 0 && option->get_name().rfind("--", 0) == 0) options.given.push_back(option->get_name());
    }
    if (!options.exercisesGiven) {
        // These options would have no effect without --exercises, so they are refused and not
        // ignored. The order of this list decides which is named: with both --key and --seed
        // given, the message names --seed.
        for (const CLI::Option* option : {seed, key, denominator, numerator}) {
            if (option->count() > 0) return usage(option->get_name() + " is for --exercises N");
        }
        if (options.format == "csv" || options.format == "moodle") return usage("--format " + options.format + " is for --exercises N");
    } else {
        // Each name must be that of an option declared above, since get_option throws for an
        // unknown one, and this code stands outside the try block.
        for (const char* other : {"--dual", "--check-pivots", "--what-if", "--graph", "--explain"}) {
            if (app.get_option(other)->count() > 0) {
                return usage(std::string("--exercises writes variants of the model, not its own run: it does not go with ") + other);
            }
        }
        // The key exists in the three readable formats only. That leaves json, csv and moodle to
        // be refused, which hold the answers anyway.
        if (options.key && options.format != "text" && options.format != "latex" && options.format != "markdown") {
            return usage("--key writes the answer key as text, latex or markdown; --format " + options.format + " holds the answers already");
        }
    }
    // Looks at the method's value and not at whether --method was given, so hundredths is refused
    // however it came to be set. Re-optimising starts from an exact final tableau, which the
    // two-decimal method does not provide.
    if (options.whatIf && (options.method == "hundredths" || options.format == "latex" || options.format == "markdown")) {
        err << "orvessa-cli: --what-if re-optimises an exact run as text or JSON: add --method twophase, bigm or dual\n";
        return kUsageOrFile;
    }
    return std::nullopt;
}

// Passes on only what steers the solving. The time limit, the graph, the what-if change and the
// exercise settings are not among the choices, and a caller has to take them from Options.
kinds::SolveChoices choicesOf(const Options& options) {
    kinds::SolveChoices choices;
    choices.set("method", options.method);
    // set is called whether the flag is on or off, with kOn or an empty text, so both states are
    // passed on explicitly.
    choices.set("bland", options.bland ? kinds::SolveChoices::kOn : "");
    choices.set("bestBound", options.bestBound ? kinds::SolveChoices::kOn : "");
    choices.set("relaxation", options.relaxation);
    choices.set("nodeStart", options.nodeStart);
    // A limit of 0 or less is left unset. The parser accepts values from 1 upwards, so no limit a
    // user can give is lost here: --node-limit 500 is passed on as "500".
    if (options.nodeLimit > 0) choices.set("nodeLimit", std::to_string(options.nodeLimit));
    if (options.cutLimit > 0) choices.set("cutLimit", std::to_string(options.cutLimit));
    choices.set("start", options.start);
    choices.set("check", options.check);
    return choices;
}

}  // namespace orv::cli
