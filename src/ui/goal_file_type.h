// Which entry of the file-type table a model text is saved as.
#pragma once

#include <QString>

namespace orv {

// "目标规划 (*.OP)" is entry 5 of the file types.
inline constexpr int kGoalProgramType = 5;

// The goal-programming type for a goal model's text; `current` for any other text.
int fileTypeFittingText(const QString& text, int current);

// The goal-programming part of 模型写法….
QString goalModelGuideHtml();

}  // namespace orv
