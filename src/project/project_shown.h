// What a project network's page shows while a student works it out: the practice session says it,
// the network page draws it. Kept beside the run so that the pages need not know the practice.
#pragma once

#include <optional>
#include <vector>

#include "project/project_method.h"

namespace orv::project {

// The times found (none where not yet), whether the latest times are asked for yet (their
// triangles drawn), the activities picked as critical, the event asked about (-1 while picking),
// and whether the practice is done.
struct ProjectShown {
    std::vector<std::optional<Rational>> early;
    std::vector<std::optional<Rational>> late;
    bool lateAsked = false;
    std::vector<bool> picked;  // by activity
    int asked = -1;
    bool finished = false;
};

}  // namespace orv::project
