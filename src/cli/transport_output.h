// orvessa-cli's output of a transportation table: text for people, JSON for tools, LaTeX and
// Markdown handouts, each read from the run's steps.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"
#include "transport/transport_method.h"

namespace orv::cli {

struct TransportCliOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    std::string title;            // the handout's title: the file's name, may be empty
};

// Writes the table's run, or for a rejected table (`run` null) its one message and the fault's
// place; the exit status: 0 at an optimum, 1 for a table the parser rejected, 3 for a run that
// found none.
int writeTransport(const TransportCliOptions& options, const std::string& text, const transport::TransportRun* run,
                   const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& fault, std::ostream& out);

// One step of a run as the aligned table the text output prints: the destinations across, the
// sources down with their supplies, the demands below; the potentials beside and under it on a
// check by potentials. A basic cell shows its amount ("[5]" on a check step, where the other
// cells show their check numbers); on a loop step each corner carries its sign.
std::string transportStepText(const transport::TransportRun& run, std::size_t step);

// The cells of one step as the JSON, the handouts and the text share them, rows by columns.
std::vector<std::vector<std::string>> transportStepCells(const transport::TransportRun& run, std::size_t step);

}  // namespace orv::cli
