// orvessa-cli's part of a flow network's output: the JSON of a maximum flow or a minimum-cost flow.
#pragma once

#include <nlohmann/json.hpp>

#include "network/network_run.h"

namespace orv::cli {

// Adds the flow problem's fields to the run's JSON: the value (and cost), every arc's flow, the
// cut, and each round's labels or cheapest path.
void flowJson(const network::NetworkRun& run, nlohmann::ordered_json& json);

}  // namespace orv::cli
