// A cycle of negative cost among the arcs of a min-cost network that can carry flow: with one,
// the cheapest paths of the successive-paths method are not defined, so the checker names it.
#pragma once

#include <vector>

#include "network/network_model.h"

namespace orv::network {

// The arcs (numbers into model.edges) of a cycle whose costs add up below zero, in the order the
// cycle runs, among the arcs of positive capacity; empty when there is none.
std::vector<int> negativeCostCycle(const NetworkModel& model);

}  // namespace orv::network
