// What the page "对偶问题" shows for a model: the model and its dual side by side, the
// correspondence table for this model, and at an exact optimum the dual solution read off the
// final tableau with complementary slackness line by line. Texts only; the page lays them out.
#pragma once

#include <string>
#include <vector>

#include "dual/dual_model.h"
#include "simplex/run_record.h"

namespace orv::dual {

struct DualPageContent {
    bool valid = false;                // the model text is a model
    std::vector<std::string> primal;   // "max z = 2x1 + 3x2", the lines, the signs
    std::vector<std::string> dual;     // the same with y and w
    std::vector<Correspondence> table;
    // At an exact optimum: one line per dual variable saying where it stands in the final
    // tableau, the dual objective (strong duality), and the complementary slackness lines.
    std::vector<std::string> solution;
    std::string objective;
    std::vector<SlacknessLine> slackness;
    std::string note;  // why there is no dual solution on the page; empty when there is one
};

// `record` is the last run on the model (any method), or null.
DualPageContent dualPageContent(const std::string& modelText, const RunRecord* record);

}  // namespace orv::dual
