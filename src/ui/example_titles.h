// The Chinese titles of the shipped example models, as the 示例模型 menu shows them.
#pragma once

#include <QString>

namespace orv {

// "生产计划（max，3个约束）" for "production.lp"; a file this version does not know keeps its name.
QString exampleTitle(const QString& fileName);

}  // namespace orv
