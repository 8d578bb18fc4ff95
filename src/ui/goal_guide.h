// The goal-programming part of 帮助 → 模型写法….
#pragma once

#include <QString>

namespace orv {

QString goalModelGuideHtml();

}  // namespace orv
