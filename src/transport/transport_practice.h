// Practice on a transportation run: on a page of check numbers the student names the entering
// cell, then marks the corners of its closed loop; each answer is judged with its reason, read
// from the same steps the pages draw.
#pragma once

#include <string>
#include <vector>

#include "transport/transport_method.h"

namespace orv::transport {

struct PracticeVerdict {
    bool right = false;
    std::string reason;  // one or two sentences in the course's words
};

// True when step `step` is a page of check numbers on which a cell enters next.
bool hasEntering(const TransportRun& run, std::size_t step);

// The student's entering cell on check step `step`. A cell tied with the run's choice is right.
PracticeVerdict judgeEntering(const TransportRun& run, std::size_t step, Cell cell);

// The student's loop for the cell entering after check step `step`: the corners in any order,
// the entering cell among them.
PracticeVerdict judgeLoop(const TransportRun& run, std::size_t step, const std::vector<Cell>& corners);

}  // namespace orv::transport
