// The Chinese titles of the shipped example models, as the desktop's 示例模型 menu and the web
// page's list of examples show them.
#pragma once

#include <string>
#include <string_view>

namespace orv::guide {

// "生产计划（单纯形法入门例题）" for "production.lp" (a path may stand before the name); a file this
// version does not know keeps its name.
std::string exampleTitle(std::string_view fileName);

}  // namespace orv::guide
