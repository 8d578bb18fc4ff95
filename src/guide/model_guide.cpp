/*
 * Builds the guide page as HTML from fixed text, one function per family of models. Each function
 * returns a fragment that closes its own tags, so a fragment can be shown alone or joined to the
 * others in sequence. The front end's choice reaches only the parts whose wording depends on it,
 * and there it selects a sentence or two. No state is kept, and the text is put together anew on
 * each call. The limits, keywords and refused forms are plain prose here, so a change to the rules
 * elsewhere must be copied into these strings by hand.
 */
#include "guide/model_guide.h"

namespace orv::guide {
namespace {

// What to do once the model is written: the desktop's keys and menus, or the web page's.
constexpr std::string_view kDesktopNext =
    "写好后选 <b>解算</b>（F5）求解，再选 <b>过程</b>（F6）逐页查看标准型和每张单纯形表。"
    "<b>帮助 → 示例模型</b> 可以打开随程序提供的例子。";
// Like the desktop's text, this has no paragraph tags of its own: linearModelGuideHtml puts it
// inside the paragraph that ends its part.
constexpr std::string_view kWebNext =
    "写好后选 <b>解算</b>（Ctrl+Enter）求解，下方随即逐页显示标准型和每张单纯形表（← → 翻页）。"
    "<b>示例模型</b> 可以打开随程序提供的例子。";

}  // namespace

// Covers two input forms under two headings: the linear model with its optional sections, then the
// assignment matrix. The paragraph on what to do next comes after both, so it serves both. In the
// samples each \n ends a line of the model, which the pre element shows as it stands, and the
// relations are written &lt;= and &gt;= because a bare < could be read as the start of a tag.
std::string linearModelGuideHtml(Front front) {
    // The compiler joins adjacent literals before any + is applied, so the whole text up to the
    // first + is one literal. The chosen view is turned into a std::string because the + needs a
    // string operand here.
    return
        "<h3>模型写法</h3>"
        "<p>模型是纯文本，一行一项内容，例如生产问题：</p>"
        "<pre>max z = 2x1 + 3x2\nwhen\nx1 + 2x2 &lt;= 8\n4x1 &lt;= 16\n4x2 &lt;= 12</pre>"
        "<p><b>第 1 行：目标函数。</b>以 <code>max</code>（求最大）或 <code>min</code>（求最小）开头，"
        "接着 <code>z =</code>，然后至少两项。每个变量 <code>x1</code> … <code>xn</code> 都要在这里恰好出现一次，"
        "系数可以是 0，如 <code>0x2</code>；变量最多 99 个。</p>"
        "<p><b>第 2 行：</b>单独一个词 <code>when</code>。</p>"
        "<p><b>约束：</b>其后每行一个约束，关系为 <code>&lt;=</code>、<code>&gt;=</code> 或 <code>=</code>，"
        "右边是一个数，如 <code>x1 + 2x2 &lt;= 8</code>。一个约束可以只含部分变量。</p>"
        "<p><b>but 和变量符号（可选）：</b>约束之后可以写一行 <code>but</code>，再每行写一个变量："
        "<code>x2</code> 表示 x2 无约束（可取任意符号），<code>x3 &lt;= 0</code> 表示 x3 不大于零。"
        "没有写到的变量都不小于零。</p>"
        "<pre>min z = 2x1 - x2 + 0.5x3\nwhen\nx1 + x2 + x3 = 10\n-x1 + 2x2 &gt;= 2\nbut\nx2\nx3 &lt;= 0</pre>"
        "<p><b>双下标变量：</b>指派类模型可以按行、列给变量编号：<code>x11</code>、<code>x12</code>、"
        "<code>x21</code>、<code>x22</code>（第一位是行，第二位是列），目标函数要含全部（行数×列数）个变量。</p>"
        "<pre>max z = 4x11 + 2x12 + x21 + 3x22\nwhen\nx11 + x12 &lt;= 1\nx21 + x22 &lt;= 1</pre>"
        "<p><b>整数变量（int 和 bin 段，可选）：</b>在约束和 but 段之后写一行 <code>int</code>，"
        "再每行写一个整数变量；或写一行 <code>bin</code>，再每行写一个 0-1 变量（只取 0 或 1）。"
        "两段可以都写，每个变量只能列一次；0-1 变量不能同时在 but 段中是自由变量或非正变量。"
        "有 int 或 bin 段的模型只要有一个约束就可以（如一行约束的背包问题）。"
        "有 <code>int</code> 段的模型存为整数规划（*.IP），只有 <code>bin</code> 段的存为 0－1 整数规划（*.01）；"
        "去掉这两段就是它的线性松弛问题。</p>"
        "<pre>max z = 40x1 + 90x2\nwhen\n9x1 + 7x2 &lt;= 56\n7x1 + 20x2 &lt;= 70\nint\nx1\nx2</pre>"
        "<p><b>不计较的地方：</b>不分大小写（<code>MAX</code>、<code>When</code> 都可以）；空行被忽略；"
        "项内的空格被忽略（<code>2 x2</code> 即 <code>2x2</code>）。</p>"
        "<p><b>会被拒绝的写法：</b></p>"
        "<ul>"
        "<li>非 ASCII 字符：制表符、全角符号（如全角的 ＝ ＋ 或空格）和汉字；"
        "提示会指出所在的行和列，光标也会停在那里；</li>"
        "<li>目标函数只有一项、缺少某个变量（如 <code>max z = x1 + x3</code>）、变量重复，或编号不从 1（双下标从 11）开始；</li>"
        "<li>约束用了严格的 <code>&lt;</code> 或 <code>&gt;</code>，或右边含有变量（<code>x1 + x2 &lt;= x3</code>）；</li>"
        "<li>符号行写成 <code>x2 &gt;= 0</code>、<code>x2 &lt;= 5</code>、<code>2x2</code> 或 <code>-x2</code>；</li>"
        "<li>少于四个非空行。</li>"
        "</ul>"
        "<h3>指派问题（*.asg）</h3>"
        "<p>第一行只写 <code>min</code>（费用最小）或 <code>max</code>（收益最大），其后每行是矩阵的一行，"
        "数之间用空格或逗号隔开，可以有小数；<code>M</code> 表示这一对不能指派。程序按匈牙利法求解。</p>"
        "<pre>min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6</pre>"
        "<p>行数和列数可以不同：程序添加数全为 0 的虚拟行或虚拟列，使之成为方阵，并加以说明。"
        "求最大时，先用矩阵中最大的数减去每个数，化为求最小。至少要有两行；每行的数要一样多。"
        "<b>过程</b> 逐页显示行变换、列变换、试指派（◎ 与 Ø）、打√画线和调整后的矩阵；"
        "<b>练习模式</b> 中由你自己圈0、画线。</p>"
        "<p>" + std::string(front == Front::Desktop ? kDesktopNext : kWebNext) + "</p>";
}

// Takes no front end, since both show the same words. The sample is balanced, with supplies 7 + 4
// + 9 = 20 and demands 3 + 6 + 5 + 6 = 20, so it needs no dummy origin or destination; a changed
// number must keep the sums equal for that to hold. Its last line has no | because it holds the
// demands.
std::string transportGuideHtml() {
    return
        "<h3>运输问题（表上作业法）</h3>"
        "<p>运输问题写成一张运价表：第一行 <code>min</code>（求最小运费）或 <code>max</code>（求最大利润）；"
        "其后每个产地一行，先写到各销地的单位运价，再写 <code>|</code> 和该产地的产量；最后一行写各销地的销量。</p>"
        "<pre>min\n3 11 3 10 | 7\n1 9 2 8 | 4\n7 4 10 5 | 9\n3 6 5 6</pre>"
        "<p>运价可以是小数或负数；<code>M</code> 标出不能走的路线。总产量和总销量不等时，程序自动增加运价为 0 的"
        "虚设销地（产大于销）或虚设产地（销大于产），并在结果中说明。文件扩展名为 <code>.tp</code>。</p>"
        "<p>在 <b>解算</b> 菜单中选初始方案（西北角法、最小元素法、伏格尔法）和检验数的求法（位势法、闭回路法），"
        "再选 <b>解算</b>；<b>过程</b> 逐页显示运价表、初始方案、每次的检验数、闭回路及其调整量θ，直到最优方案。</p>"
        "<p><b>会被拒绝的写法：</b>产地行没有 <code>|</code> 或有两个 <code>|</code>；各行运价个数不同；"
        "销量个数与运价列数不同；产量或销量为负或写成 M；不是数的字。提示会指出所在的行和列，光标也会停在那里。</p>";
}

// The sample shows each form the text explains: a single deviation (P1d1+), a sum in brackets
// (P2), a hard constraint without deviations (2x1 + x2 <= 11) and three goal rows, each with its
// own pair. It is split over two literals, and the \n that ends the first keeps the second and
// third constraints on separate lines once they are joined.
std::string goalModelGuideHtml() {
    return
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
        "在上面各行检验数都为 0 的列中选最小的负检验数进基。出错时提示会指出行和列，光标停在那里。</p>";
}

// The first sample is chosen well enough to show a dummy activity: F follows D alone while G
// follows D and E, so the two sets of predecessors overlap without being equal. Its longest path
// is A, C, E, G with 3 + 4 + 6 + 3 = 16. In the pert sample, A has te = (2 + 4·4 + 6)/6 = 4 and
// variance ((6 - 2)/6)² = 4/9.
std::string projectGuideHtml() {
    return
        "<h3>网络计划（关键路线法、PERT，*.cpm）</h3>"
        "<p>第一行写 <code>cpm</code>（关键路线法），或 <code>cpm T</code>（T 是计划工期，总时差按它计算）；"
        "三时估计写 <code>pert</code>，或 <code>pert T</code>（求在 T 之前完工的概率）。"
        "其后每行一项工作：工作名（字母开头，后面是字母或数字）、工期、紧前工作（用逗号隔开，没有时写 <code>-</code>）。</p>"
        "<pre>cpm\nA 3 -\nB 2 -\nC 4 A\nD 5 A\nE 6 B, C\nF 4 D\nG 3 D, E</pre>"
        "<p><code>pert</code> 的每项工作写三个时间：最乐观时间 a、最可能时间 m、最悲观时间 b（a ≤ m ≤ b），"
        "期望工期 te = (a+4m+b)/6，方差 σ² = ((b−a)/6)²：</p>"
        "<pre>pert 26\nA 2 4 6 -\nB 3 5 13 -\nC 4 5 6 A</pre>"
        "<p>也可以直接写双代号网络图的箭线：<code>1 -&gt; 2 A 3</code>（箭尾事件、箭头事件、工作名、工期），"
        "虚工作写 <code>2 -&gt; 3 dummy</code>。两种写法不能混用；网络图只能有一个开始事件和一个结束事件。</p>"
        "<p>程序由工作表画出双代号网络图：紧前工作相同的工作从同一事件出发，只在紧前工作集合交叉、"
        "或两项工作的开始事件和结束事件会相同时才加虚工作（虚线）；事件从左到右编号，箭线都从小号指向大号。"
        "<b>过程</b> 逐页显示网络图、事件最早时间（顺推）与最迟时间（逆推）及决定它们的箭线、工作时间参数表"
        "（ES、EF、LS、LF、总时差、单时差）、关键路线（红色）、横道图，PERT 还有三时估计表和完工概率；"
        "<b>练习模式</b> 中由你依次填出各事件的 tE、tL，再选出关键工作。</p>"
        "<p><b>会被拒绝的写法：</b>紧前工作没有定义、工作名重复、紧前关系构成回路（提示会写出回路上的工作）、"
        "工期为负或缺少、a &gt; m 或 m &gt; b、箭线写法中不止一个开始或结束事件、超过 200 项工作。"
        "提示会指出所在的行和列，光标也会停在那里。</p>";
}

// In the route sample the cheaper first arc is not on the best route: A, B1, C1, D costs 5 + 1 + 2
// = 8, while A, B2, C1, D costs 3 + 4 + 2 = 9. The allocate 5 sample gives six returns per
// activity, for 0 to 5 units.
std::string dpGuideHtml(Front front) {
    // The choice near the end also supplies the sentence's closing mark: the desktop's text starts
    // with a semicolon and goes on to the practice mode, the web's is just the full stop. An edit
    // to either branch must keep the sentence whole.
    return
        "<h3>动态规划（*.dp）</h3>"
        "<p>第 1 行写问题的类型，其后各行写数据；不分大小写，空行被忽略。程序用逆序解法求解："
        "从最后一个阶段起每个阶段列一张表（行为状态 s<sub>k</sub>，列为决策 x<sub>k</sub>，"
        "格中为阶段指标加 f<sub>k+1</sub>），求出 f<sub>k</sub>(s<sub>k</sub>) 和最优决策 x<sub>k</sub>*"
        "（并列时写成“1或2”），再由 s<sub>1</sub> 顺序追踪出全部最优策略。</p>"
        "<p><b>最短路线 <code>route</code>：</b>每行一条弧“起点 -&gt; 终点 长度”。网络只能有一个起点和一个终点，"
        "每条弧都要从一个阶段通到下一个阶段（程序按弧读出各点所在的阶段）。求最长路线写 <code>route max</code>。</p>"
        "<pre>route\nA -&gt; B1 5\nA -&gt; B2 3\nB1 -&gt; C1 1\nB2 -&gt; C1 4\nC1 -&gt; D 2</pre>"
        "<p><b>资源分配 <code>allocate N</code>：</b>把 N 个单位全部分给各活动；每个活动一行，"
        "<code>1: 0 3 7 9</code> 是活动1分得 0、1、2、3 个单位时的收益。数少于 N+1 个时，活动最多分得那么多；"
        "各活动合起来分不完 N 个单位时，问题无可行策略。费用最小写 <code>allocate N min</code>。</p>"
        "<pre>allocate 5\n1: 0 3 7 9 12 13\n2: 0 5 10 11 11 11\n3: 0 4 6 11 12 12</pre>"
        "<p><b>背包 <code>knapsack W</code>：</b>W 为背包能装的重量；每种物品一行“重量 价值 [件数]”，"
        "件数是最多可装几件，不写为 1。求价值最大。</p>"
        "<pre>knapsack 10\n3 4 3\n4 5 2\n5 6 2</pre>"
        "<p><b>生产与存储 <code>production</code>：</b><code>demand</code> 写各期需求量（期数由它定），"
        "<code>capacity</code> 每期生产能力（不写为不限），<code>setup</code> 生产准备费（该期生产时才有），"
        "<code>unit</code> 单位生产费，<code>holding</code> 每期末每单位库存的存储费（最后一期也算），"
        "<code>start</code>、<code>end</code> 期初和期末库存（不写为 0）。这些行可写一个数（各期相同）或每期一个数；"
        "库存不能为负，求总费用最小。</p>"
        "<pre>production\ndemand 2 3 2 4\ncapacity 6\nsetup 3\nunit 1\nholding 0.5\nstart 0\nend 0</pre>"
        "<p>状态和决策是整数（单位数、重量、库存）；收益、长度和费用可以是小数，程序按分数精确计算。"
        "规模：至多 20 个阶段；路线每个阶段至多 12 个点；N 至多 30；W 至多 100，每种物品至多 30 件；"
        "各期需求之和加期末库存至多 100，每期生产能力至多 30。出错时提示会指出行和列，光标停在那里。"
        "<b>过程</b> 第一页写出阶段、状态、决策、状态转移和阶段指标，其后每个阶段一页表，最优的格为红色，"
        "最后一页是顺序追踪" + std::string(front == Front::Desktop ? "；<b>练习模式</b> 中由你逐行填 f 和 x*，再顺序追踪。" : "。") + "</p>";
}

// The front end is tested twice, once after the graph problems and once after the flows, because
// each half describes its own practice. In the shortest sample the route v1, v3, v4, v7 has length
// 5 + 1 + 3 = 9, against 2 + 7 + 3 = 12 through v2. The maxflow sample's starting flow obeys the
// conservation rule stated beside it: v1 takes in 3 and sends out 2 + 1, v2 takes in 0 + 2 and
// sends out 2. Changing one of these flows means changing others with it.
std::string networkGuideHtml(Front front) {
    return

        "<h3>图与网络（*.nw）</h3>"
        "<p>第一行写问题，其后每行一条边：<code>v1 - v2 2</code> 是无向的边（两个方向都能走），"
        "<code>v2 -&gt; v4 7</code> 是从 v2 到 v4 的弧，最后的数是长度。</p>"
        "<pre>shortest v1 v7\nv1 - v2 2\nv1 - v3 5\nv2 -&gt; v4 7\nv3 - v4 1\nv4 - v7 3</pre>"
        "<p><b>第一行：</b><code>shortest v1</code> 用 Dijkstra 标号法求从 v1 到各顶点的最短路，"
        "<code>shortest v1 v7</code> 还给出到 v7 的路；<code>allpairs</code> 用 Floyd 算法求各顶点之间的最短路"
        "（可以有负长度的弧，有负回路时会指出）；<code>tree</code> 求最小生成树，在 <b>解算</b> 菜单中选避圈法"
        "（Kruskal）、破圈法或 Prim 法。</p>"
        "<p><b>顶点名</b>以字母开头，后面是字母或数字（<code>v1</code>、<code>vs</code>、<code>A</code>），不分大小写；"
        "顶点按出现的先后编号，一样小的标号、一样长的边按这个顺序或边的书写顺序取舍。长度可以是整数或小数，"
        "按精确分数计算。最多 60 个顶点、400 条边。</p>"
        "<p><b>顶点的位置（可选）：</b><code>at v1 0 0</code> 把 v1 放在坐标 (0, 0)（x 向右，y 向上），"
        "照课本上的图摆放；要么每个顶点都写，要么都不写，不写时程序自己排列。</p>"
        "<p><b>会被拒绝的写法：</b>第一行不是上面的问题；两顶点之间没有 <code>-</code> 或 <code>-&gt;</code>；"
        "缺少长度；自己到自己的边；同一对顶点之间重复的边；Dijkstra 标号法中的负长度；最小生成树中的弧；"
        "第一行的顶点不在任何边上。提示会指出所在的行和列，光标也会停在那里。</p>"
        "<p><b>过程</b> 逐页显示网络图、每一步的图（P 标号涂色、新的 P 标号加框、选入的边标红）"
        "和旁边的标号表、D(k) 与 R(k) 矩阵或选边的表，最后是结果。" +
        std::string(front == Front::Desktop ? "<b>练习模式</b> 中由你逐步点击下一个得到 P 标号的顶点、下一条边或 D(k) 中变小的元素。" : "") +
        "</p>"
        "<p><b>网络流：</b><code>maxflow vs vt</code> 用标号法求从发点 vs 到收点 vt 的最大流和最小截集，"
        "每行一条弧 <code>vs -&gt; v1 8 3</code>：容量 8，初始流量 3（可以不写，不写为 0；给出的初始流量要满足容量限制和"
        "中间顶点的流量守恒）。<code>mincost vs vt 10</code> 用逐次最短路法求流量为 10 的最小费用流（不写流量时求最小费用最大流），"
        "每行 <code>vs -&gt; v1 8 4</code>：容量 8，单位费用 4；费用可以是负数，但不能构成负费用的圈。网络流中只能写弧。</p>"
        "<pre>maxflow vs vt\nvs -&gt; v1 8 3\nvs -&gt; v2 7\nv1 -&gt; v2 5 2\nv1 -&gt; vt 9 1\nv2 -&gt; vt 6 2</pre>"
        "<p>标号法每一轮从发点标 (0, +∞) 开始，先标号的顶点先检查，检查时按顶点出现的先后看相邻顶点；"
        "过程逐轮显示标号、增广链和调整量 θ，最后一轮给出最小截集。最小费用流每一轮显示长度网络 W(f)、"
        "Bellman–Ford 算法的表和最短路。" +
        std::string(front == Front::Desktop ? "<b>练习模式</b> 中由你逐个标号（选 + 或 −，填 δ，点击顶点）并填 θ。" : "") +
        "</p>";
}

// The parts are joined with nothing between them, as each begins with its own heading. The
// paragraph on keys and menus therefore stands after the assignment section, not at the end of the
// page.
std::string modelGuideHtml(Front front) {
    return linearModelGuideHtml(front) + transportGuideHtml() + goalModelGuideHtml() + projectGuideHtml() +
           dpGuideHtml(front) +
           networkGuideHtml(front);
}

}  // namespace orv::guide
