// orvessa-cli's output of a linear model by an exact method: the text and the JSON, whose tables
// (most of a long run's output) are written straight from the run's packed cells, several
// tableaux at a time, within the time limit; the handouts; a re-optimisation after a change.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/options.h"
#include "cli/run_limits.h"
#include "common/message_sink.h"
#include "kinds/run.h"

namespace orv::cli {

// The tableau texts an exact run keeps as it goes for orvessa-cli: none, since the writers make
// every tableau's texts once, several tableaux at a time on threads of their own, and texts made
// as the run goes would only be made there one after another.
inline constexpr std::size_t kKeptTextBytes = 0;

// "orvessa-cli: --time-limit: ..." on `err`; the status of a run whose output the limit cut short.
int outputTimeUp(std::ostream& err);

// Writes the exact run (a rejected model's record among them) in the format of the options, its
// re-optimisation for --what-if and its picture for --graph; the exit status: 0 at an optimum, 1
// for a rejected model, 3 otherwise (--what-if: the changed model's), 2 when the picture could
// not be written.
int writeExact(const Options& options, const std::string& text, const kinds::ExactRunPtr& run, bool rejected,
               const std::vector<RecordedMessage>& messages, const Deadline& deadline, const GraphWriter& writer,
               std::ostream& out, std::ostream& err);

}  // namespace orv::cli
