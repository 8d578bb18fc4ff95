// 模型写法: how a model of each kind is written, as HTML, for the student who faces an empty
// editor. The desktop's 帮助 → 模型写法… and the web page's 模型写法 show the same page; only the
// last paragraph of the linear part, which names the keys and menus, is each front end's own.
#pragma once

#include <string>
#include <string_view>

namespace orv::guide {

enum class Front { Desktop, Web };

// The linear model (with its int and bin sections and the assignment matrix), then the
// transportation table, the goal model, the project network, the dynamic-programming problems
// and the network.
std::string modelGuideHtml(Front front);

std::string linearModelGuideHtml(Front front);
std::string transportGuideHtml();
std::string goalModelGuideHtml();
std::string projectGuideHtml();
std::string dpGuideHtml(Front front);
// The web page has no practice yet: its network part leaves 练习模式 out.
std::string networkGuideHtml(Front front);

}  // namespace orv::guide
