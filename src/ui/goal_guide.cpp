/*
 * Supplies the help text on writing goal-programming models as one fixed piece of HTML; nothing in
 * it is computed, so a change to the accepted syntax has to be carried over by hand.
 */
#include "ui/goal_guide.h"

namespace orv {

QString goalModelGuideHtml() {
    // Being HTML, the sample model needs its less-than signs escaped.
    return QStringLiteral(
        "<h3>目标规划（*.OP）</h3>"
        "<p>第 1 行的目标函数由优先级项组成时，模型就是目标规划，例如：</p>"
        "<pre>min z = P1d1+ + P2(d2- + d2+) + P3d3-\nwhen\n2x1 + x2 &lt;= 11\nx1 - x2 + d1- - d1+ = 0\n"
        "x1 + 2x2 + d2- - d2+ = 10\n8x1 + 10x2 + d3- - d3+ = 56</pre>"
        "<p><b>目标函数：</b><code>min z =</code> 后面是若干优先级项：<code>Pk</code> 乘一个偏差变量（<code>P1d1+</code>），"
        "或乘括号里的加权和（<code>P3(2d3- + d4+)</code>），权系数也可以写在前面（<code>2P3d3-</code>）。"
        "P1 ≫ P2 ≫ …，优先级从 P1 起连续编号，权系数为正，每个偏差变量只能出现一次。</p>"
        "<p><b>目标约束：</b>含自己的一对偏差变量，写成 <code>+ dk- - dk+</code>，关系为 <code>=</code>；"
        "dk- 是未达到目标的部分，dk+ 是超过的部分。<b>硬约束：</b>不含偏差变量，关系任意。"
        "决策变量 x1 … xn 不小于零，<code>but</code> 部分与线性规划相同。</p>"
        "<p>解算用目标规划单纯形法（精确分数）：检验数每个优先级一行，从最高的优先级起，"
        "在上面各行检验数都为 0 的列中选最小的负检验数进基。出错时提示会指出行和列，光标停在那里。</p>");
}

}  // namespace orv
