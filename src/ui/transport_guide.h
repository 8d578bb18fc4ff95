// The section of 模型写法… on transportation tables.
#pragma once

#include <QString>

namespace orv {

QString transportGuideHtml();

}  // namespace orv
