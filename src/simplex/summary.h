// The summary that a solve reports to the user, shared by the main window and orvessa-cli.
#pragma once

#include <optional>
#include <string>

#include "simplex/lp_danchunxingbiao.h"

namespace orv {

// The summary lines, each ending with CR LF; no summary (nullopt) for a model the checker
// rejected, whose message the user has already seen.
std::optional<std::string> solveSummary(const Class_LP_DanChunXingBiao& pipeline);

}  // namespace orv
