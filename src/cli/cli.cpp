// orvessa-cli's dispatch: the file read, the model's kind asked of the table of model kinds, the
// options that do not apply to it refused, the text checked and solved by its kind, and the run
// handed to its kind's writer.
#include "cli/cli.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "assignment/hungarian.h"
#include "cli/assignment_output.h"
#include "cli/check_pivots.h"
#include "cli/dp_output.h"
#include "cli/dual_output.h"
#include "cli/enumeration_output.h"
#include "cli/exact_streaming.h"
#include "cli/exercises_output.h"
#include "cli/goal_output.h"
#include "cli/graph_output.h"
#include "cli/integer_output.h"
#include "cli/messages_json.h"
#include "cli/model_input.h"
#include "cli/network_output.h"
#include "cli/options.h"
#include "cli/project_output.h"
#include "cli/run_limits.h"
#include "cli/transport_output.h"
#include "cli/two_decimal_output.h"
#include "common/message_sink.h"
#include "common/text.h"
#include "dual/what_if.h"
#include "dp/dp_method.h"
#include "goal/goal_method.h"
#include "integer/implicit_enumeration.h"
#include "integer/integer_run.h"
#include "project/project_method.h"
#include "kinds/model_kinds.h"
#include "network/network_run.h"
#include "simplex/run_record.h"
#include "transport/transport_method.h"

namespace orv::cli {

bool checkedOutput(std::ostream& out, std::ostream& err) {
    // Flushed first, since a buffered write may fail only when its bytes are handed to the system;
    // testing the stream earlier could miss a full disk.
    out.flush();
    if (out) return true;
    // Copied before anything goes to `err`, as that write may change errno itself. Zero means no
    // reason was left, and the general wording is used.
    const int error = errno;
    err << "orvessa-cli: cannot write the output: " << (error != 0 ? std::strerror(error) : "write error") << '\n';
    return false;
}

namespace {

// The file's name, for a handout's title; empty for standard input.
std::string fileName(const Options& options) {
    // Directories are cut off: "models/a.txt" gives "a.txt".
    return options.path == "-" ? std::string() : std::filesystem::path(options.path).filename().string();
}

// The modes that replace the solve of a linear model (the table refuses them for the others).
std::optional<int> instead(const Options& options, const std::string& text, std::ostream& out, std::ostream& err) {
    // Tested before the dual is printed, because printDualModel takes a bool for JSON or text:
    // "latex" would otherwise come out as plain text.
    if (options.dual && options.format != "text" && options.format != "json") {
        err << "orvessa-cli: --dual prints the dual model as text or JSON, not " << options.format << '\n';
        return kUsageOrFile;
    }
    if (options.dual) return printDualModel(text, options.format == "json", out);
    // No value tells the caller that no such mode was asked for and the ordinary solve goes on.
    if (!options.checkPivots) return std::nullopt;
    if (options.format != "text" && options.format != "json") {
        err << "orvessa-cli: --check-pivots prints text or JSON, not " << options.format << '\n';
        return kUsageOrFile;
    }
    // The choice below turns each word other than "bigm" and "twophase" into Hundredths, so
    // without this refusal "dual" would be graded as the hundredths method.
    if (options.method == "dual") {
        err << "orvessa-cli: --check-pivots grades the primal methods (hundredths, bigm, twophase), not dual\n";
        return kUsageOrFile;
    }
    const Method method = options.method == "bigm"       ? Method::BigM
                          : options.method == "twophase" ? Method::TwoPhase
                                                         : Method::Hundredths;
    return checkPivots(*options.checkPivots, method, options.bland, options.format == "json", text, out, err,
                       deadlineAfter(options.timeLimit));
}

// A change that cannot be read for the model (its form, or a line or variable the model lacks) is
// a usage error, told before anything is solved; a rejected model is told by its checker as always.
std::optional<std::string> whatIfRefusal(const Options& options, const std::string& text) {
    if (!options.whatIf) return std::nullopt;
    std::string error;
    bool modelRejected = false;
    // A rejected model counts as no refusal here even though the change could not be read, so that
    // the later steps get to report the model's own messages. The error text is used just when the
    // model stands and the change does not.
    if (dual::parseChange(*options.whatIf, text, error, &modelRejected) || modelRejected) return std::nullopt;
    return "--what-if \"" + validUtf8(*options.whatIf) + "\" is no change of this model: " + error;
}

// Hands the solved text to its kind's writer; the exit status.
int write(const Options& options, const std::string& text, const kinds::Solved& solved,
          const std::vector<RecordedMessage>& messages, const Deadline& deadline, const GraphWriter& writer,
          std::ostream& out, std::ostream& err) {
    const bool accepted = !solved.rejected();
    // A text without a recorded fault gets a default place, so the writers below can take a plain
    // value.
    const kinds::FaultPlace fault = solved.checked.fault.value_or(kinds::FaultPlace{});
    // The writer's call is the argument, so it has finished before the output is flushed and
    // tested. A failed write then replaces whatever status the writer gave, since a result that
    // was lost must not be reported as an optimum.
    const auto checked = [&](int status) { return checkedOutput(out, err) ? status : kUsageOrFile; };
    using kinds::Overloaded;
    // Picks the writer by the type of run that the solve left behind. No run at all gives
    // kRejected with nothing written. Several kinds are handed over as a bare pointer, which may
    // be null for a rejected text; writeDp, for one, takes null as exactly that.
    return kinds::visit(solved.run, Overloaded{
        [](std::monostate) { return static_cast<int>(kRejected); },
        [&](const kinds::HundredthsRun& run) {
            return writeHundredths(options, text, run, messages, writer, out, err);
        },
        [&](const kinds::ExactRunPtr& run) {
            return checked(writeExact(options, text, run, !accepted, messages, deadline, writer, out, err));
        },
        [&](const kinds::IntegerRunPtr& run) {
            const IntegerCliOptions integerOptions{options.format, options.explain, options.path};
            if (run->method != integer::IntegerMethod::Enumeration) {
                return checked(writeInteger(integerOptions, text, *run, accepted, messages, out));
            }
            // The writer takes a table by reference, so a run that holds none is given an empty
            // one; `accepted` tells it whether the model stood.
            const integer::EnumerationRun table = run->enumeration ? *run->enumeration : integer::EnumerationRun{};
            return checked(writeEnumeration(integerOptions, text, table, accepted, messages, deadline, out, err));
        },
        [&](const kinds::GoalRunPtr& run) {
            GoalOutputOptions goalOptions;
            goalOptions.graph = options.graphGiven;
            goalOptions.format = options.format;
            goalOptions.explain = options.explain;
            goalOptions.title = fileName(options);
            // The result is written before the picture is attempted. If writeGraph returns a
            // status, that one replaces the writer's; without one, the writer's status stands.
            const int status = writeGoal(text, run.get(), messages, fault, goalOptions, out);
            if (const auto failed = writeGraph(options, writer, text, solved.run, err)) return checked(*failed);
            return checked(status);
        },
        [&](const kinds::AssignmentRunPtr& run) {
            return checked(writeAssignment(text, run.get(), messages, options.format, options.explain, options.path, out));
        },
        [&](const kinds::TransportRunPtr& run) {
            const TransportCliOptions transportOptions{options.format, options.explain, fileName(options)};
            return checked(writeTransport(transportOptions, text, run.get(), messages, fault, out));
        },
        [&](const kinds::ProjectRunPtr& run) {
            const ProjectCliOptions projectOptions{options.format, options.explain, fileName(options)};
            return checked(writeProject(projectOptions, text, run.get(), messages, fault, out));
        },
        [&](const kinds::DpRunPtr& run) {
            const DpCliOptions dpOptions{options.format, options.explain, fileName(options)};
            return checked(writeDp(dpOptions, text, run.get(), messages, out));
        },
        [&](const kinds::NetworkRunPtr& run) {
            const NetworkCliOptions networkOptions{options.format, options.explain, fileName(options)};
            return checked(writeNetwork(networkOptions, text, run.get(), messages, fault, out));
        },
    });
}

// --exercises: the variants of the model, written as the sheet asked for; the status 0 when every
// variant asked was found, 1 for a rejected model, 3 when the search gave up early (the variants
// found are still written).
int writeVariants(const Options& options, const std::string& text, std::ostream& out, std::ostream& err) {
    // Carries the count, the seed, the limits on denominators and numerators and the solver
    // choices, so the search needs nothing else from the command line.
    kinds::VariantRequest request;
    request.count = options.exercises;
    request.seed = options.seed;
    request.bounds = {options.maxDenominator, options.maxNumerator};
    request.choices = choicesOf(options);
    const kinds::Variants variants = kinds::makeVariants(text, request);
    // A model together with a failure text means that the search fell short. The reason goes to
    // `err`, apart from the variants on `out`, and the function goes on to write those.
    if (variants.model && !variants.failure.empty()) err << "orvessa-cli: " << variants.failure << '\n';
    if (!variants.model) {
        // The model's own check tells what is wrong, as a solve would.
        RecordingMessageSink sink;
        // The variant search was given no sink, so the check is run again here just to collect the
        // messages.
        kinds::kindOf(text).check(text, sink);
        for (const auto& message : sink.messages) err << "orvessa-cli: " << message.title << "：" << message.text << '\n';
        err << "orvessa-cli: " << variants.failure << '\n';
        return kRejected;
    }
    // Cleared after the search and right before writing, so that a reason reported by
    // checkedOutput comes from this output and not from earlier work.
    errno = 0;
    writeExercises(variants, {options.format, options.key, fileName(options), options.seed}, out);
    if (!checkedOutput(out, err)) return kUsageOrFile;
    // Asked after the output was checked: a lost sheet gives kUsageOrFile even when the search
    // also fell short.
    return variants.failure.empty() ? kOptimum : kRunError;
}

// Takes one file from its bytes to the exit status. The steps are ordered so that a refusal costs
// no solve: reading, the options the kind does not take, an unreadable change, the modes that
// replace the solve, the exercises, and last the solve itself. Each earlier step may return and
// end the run.
int solveAndPrint(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
                  const GraphWriter& writeGraphFile) {
    std::string bytes;
    std::string reason;
    if (!readAll(options.path, in, bytes, reason)) {
        err << "orvessa-cli: cannot read " << options.path << ": " << reason << '\n';
        return kUsageOrFile;
    }
    // Verbatim text is moved out of the buffer unchanged; otherwise the model text is made from
    // the bytes, and both exist for a moment.
    std::string text = options.verbatim ? std::move(bytes) : modelTextFromFile(bytes);
    // Lets go of the file's bytes before the solve, so that a large file is not held twice while
    // the run needs memory.
    bytes = std::string();
    // Reading may have left a value in errno. It is cleared here, ahead of the first write to
    // `out`, as checkedOutput expects.
    errno = 0;
    const kinds::Kind& kind = kinds::kindOf(text);
    if (const auto refusal = kinds::refusedOption(kind, options.given, choicesOf(options), text)) {
        err << "orvessa-cli: " << *refusal << '\n';
        return kUsageOrFile;
    }
    if (const auto refusal = whatIfRefusal(options, text)) {
        err << "orvessa-cli: " << *refusal << '\n';
        return kUsageOrFile;
    }
    // The status of a replacing mode holds only if its output arrived; a failed write turns it
    // into kUsageOrFile.
    if (const auto status = instead(options, text, out, err)) return checkedOutput(out, err) ? *status : kUsageOrFile;
    // writeVariants tests its own output, so its status is returned as it is.
    if (options.exercisesGiven) return writeVariants(options, text, out, err);

    kinds::SolveRequest request;
    request.choices = choicesOf(options);
    // Fixed once, just before the solve. The same deadline goes on to the writer, so solving and
    // writing share one limit and the writer does not start a fresh one.
    request.deadline = deadlineAfter(options.timeLimit);
    request.keptTextBytes = kKeptTextBytes;
    RecordingMessageSink sink;
    request.sink = &sink;
    const kinds::Solved solved = kinds::solveText(text, request, sink);
    // A model the checker rejects is reported as always; an accepted one that has no picture is
    // refused before any result is printed.
    if (options.graphGiven && !solved.rejected()) {
        if (const auto refusal = graphRefusal(solved.run, text)) {
            err << "orvessa-cli: " << *refusal << '\n';
            return kUsageOrFile;
        }
    }
    // The place of the fault that the check recorded, if there is one, is put into the messages
    // before they are written.
    const kinds::FaultPlace place = solved.checked.fault.value_or(kinds::FaultPlace{});
    return write(options, text, solved, placedMessages(sink.messages, place.line, place.column), request.deadline,
                 writeGraphFile, out, err);
}

}  // namespace

// Rebuilds an Options from the solved text's choices, so that write serves this caller and the
// command line alike. The text is not solved again. The deadline and the picture writer are passed
// empty: writing has no time limit here, and no picture can be drawn.
int writeSolved(const std::string& text, const kinds::Solved& solved, const kinds::SolveChoices& choices,
                const std::vector<RecordedMessage>& messages, const std::string& format, const std::string& fileName,
                std::ostream& out, std::ostream& err) {
    Options options;
    options.format = format;
    // "-" is the path that fileName reads as standard input, so an empty name leads to an empty
    // title.
    options.path = fileName.empty() ? "-" : fileName;
    // The choices as the command line would have given them (see choicesOf).
    const auto word = [&choices](std::string_view key, const std::string& otherwise) {
        // An empty word means that the choice was not made, and the default from Options stays in
        // force.
        return choices.word(key).empty() ? otherwise : choices.word(key);
    };
    options.method = word("method", options.method);
    options.bland = choices.on("bland");
    options.bestBound = choices.on("bestBound");
    options.relaxation = word("relaxation", options.relaxation);
    options.start = word("start", options.start);
    options.check = word("check", options.check);
    // The solve happened in the caller, which may have left errno set.
    errno = 0;
    return write(options, text, solved, messages, Deadline{}, GraphWriter{}, out, err);
}

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const GraphWriter& writeGraphFile) {
    Options options;
    // A status here means that the arguments alone settled the run, and no file is opened.
    if (const auto status = parseOptions(args, options, out, err)) return *status;
    // An empty std::function tests as false. Asking now refuses the option before the model is
    // read.
    if (options.graphGiven && !writeGraphFile) {
        err << "orvessa-cli: --graph needs the build with the desktop libraries (Qt), which draw the picture\n";
        return kUsageOrFile;
    }
    try {
        // Running out of memory anywhere in reading, solving or writing ends up in the handler
        // below, with a message and a status instead of a terminated program. Part of the output
        // may already have been written by then. Other exceptions pass through to the caller.
        return solveAndPrint(options, in, out, err, writeGraphFile);
    } catch (const std::bad_alloc&) {
        err << "orvessa-cli: out of memory\n";
        return kUsageOrFile;
    }
}

}  // namespace orv::cli
