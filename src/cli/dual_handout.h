// The 对偶问题 section of an exact run's handout: the same texts as the step viewer's page of
// that name (the model and its dual, the correspondence table, and at an optimum the dual values
// with complementary slackness), set in LaTeX or Markdown.
#pragma once

#include <string>

#include "cli/handout_formats.h"

namespace orv::cli {

// Empty when the handout has no such section: a rejected model, the two-decimal method, a run
// after a change, a run of several parts, or a text that is not a linear model.
std::string latexDualSection(const Handout& handout);
std::string markdownDualSection(const Handout& handout);

}  // namespace orv::cli
