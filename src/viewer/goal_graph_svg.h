// The graphical method of a goal-programming model as one SVG: its steps one below the other,
// the hard lines first and then each priority, drawn by the same code as the viewer's pages.
#pragma once

#include <string>

namespace orv {

// The picture of the goal model in `modelText` (two decision variables). False, with the reason,
// when the model cannot be drawn or the file cannot be written. Needs a running Qt application.
bool writeGoalGraphSvg(const std::string& modelText, const std::string& path, std::string& error);

}  // namespace orv
