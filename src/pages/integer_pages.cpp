/*
 * Lays out and draws the pages of an integer run, and supplies the words that go with each page.
 * The tree page takes its rectangles from integerTreeBoxes, and both build a box's text with
 * boxLines, so that sizes and contents agree. What a practising student may see is decided through
 * shownOf, which layout and drawing both ask. The other pages print downwards, each paragraph
 * returning the y at which the next one starts. Node ids double as indices into run.nodes and into
 * the boxes throughout.
 */
#include "pages/integer_pages.h"

#include <algorithm>
#include <string>

#include "common/numbers.h"
#include "common/text.h"
#include "integer/integer_explain.h"
#include "pages/enumeration_pages.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using namespace orv::integer;

constexpr double kLineStep = 24.0;
// Applied on all four sides, so a box is 12 wider and 12 higher than its text.
constexpr double kBoxPadding = 6.0;
constexpr double kBoxGap = 16.0;   // between neighbouring boxes of one level
constexpr double kLevelGap = 40.0;  // between a box's bottom and its children's tops
constexpr double kWrapWidth = 760.0;
// A node's row page stays within the viewer's window, as the standard-form page it stands for.
constexpr double kRowPageWidth = 600.0;
// The tree page draws the nodes solved first, up to this many: a larger tree would be a picture
// too wide to read (and to hold); every node keeps its own pages.
constexpr std::size_t kLargestDrawnTree = 63;

// Pairs names with values and stops at the shorter list, so values beyond the model's names are
// left out: names x1, x2 with values 2, 3 give "x1=2，x2=3".
std::string pointText(const IntegerModel& model, const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t p = 0; p < values.size() && p < model.names.size(); ++p) {
        text += (text.empty() ? "" : "，") + model.names[p] + "=" + values[p];
    }
    return text;
}

// Without a list there is no practice and everything is shown. A node past the end of the list
// counts as hidden, so a list shorter than the run reveals nothing by accident. The node must not
// be negative.
NodeShown shownOf(const std::vector<NodeShown>* shown, int node) {
    if (!shown) return NodeShown::Whole;
    return node < static_cast<int>(shown->size()) ? (*shown)[static_cast<std::size_t>(node)] : NodeShown::Hidden;
}

// A box's lines as far as the node is shown: a waiting node its branching row only, a solved one
// its relaxation's optimum too, its fate once named, the variable it branches on last.
std::vector<std::string> boxLines(const IntegerRun& run, const BranchNode& node, NodeShown shown = NodeShown::Whole) {
    // A waiting node is numbered when it is solved: its number, the order in which the method
    // solves it, would tell a student in practice how many nodes the branches before it hold.
    if (shown == NodeShown::Waiting) return {node.parent < 0 ? "松弛问题" : node.branch, "待解"};
    std::vector<std::string> lines{"结点" + integerText(node.id) + (node.parent < 0 ? "（松弛问题）" : "：" + node.branch)};
    // A node without a z has no point to show either, and its box shrinks to the title and the
    // fate.
    if (!node.z.empty()) {
        lines.push_back("z = " + node.z);
        lines.push_back(pointText(run.model, node.values));
    }
    std::string fate = fateWords(node);
    if (node.fate == NodeFate::Branched) {
        // branchVariable counts from 1, so 2 names model.names[1]. Below Whole the variable is
        // still a question for the student and appears as a question mark.
        fate += "：" + (shown == NodeShown::Whole ? run.model.names[static_cast<std::size_t>(node.branchVariable - 1)] : std::string("？"));
    }
    // A solved node whose fate is still to be named shows a placeholder in the fate's place; the
    // line count stays the same, so the box keeps its height when the answer appears.
    lines.push_back(shown == NodeShown::Solved ? std::string("结局：？") : fate);
    return lines;
}

// Returns the y for whatever follows; callers must carry it on, since the number of wrapped lines
// depends on the text.
double printParagraph(DrawingSurface& surface, double y, const std::string& text) {
    return printWrapped(surface, kPageLeft, y, text, kWrapWidth, kLineStep);
}

void box(DrawingSurface& surface, const PageRect& r) {
    surface.line(r.left, r.top, r.right, r.top);
    surface.line(r.right, r.top, r.right, r.bottom);
    surface.line(r.right, r.bottom, r.left, r.bottom);
    surface.line(r.left, r.bottom, r.left, r.top);
}

}  // namespace

// Works in three passes: measure each drawn box, stack the levels by their highest box, then place
// the boxes across in a walk over the tree. The surface is needed only to measure text. The result
// has one entry per node of the run, drawn or not.
std::vector<PageRect> integerTreeBoxes(const IntegerRun& run, const DrawingSurface& surface, const std::vector<NodeShown>* shown) {
    // A parent is always solved before its children, so the first nodes form a tree; in practice
    // the nodes not yet on it take no room, so that the tree's shape tells nothing ahead.
    const std::size_t n = std::min(run.nodes.size(), kLargestDrawnTree);
    // A negative id turns into a huge unsigned number and fails the first test, so shownOf is not
    // asked about it. The bound n also protects the arrays below, which hold n entries.
    const auto drawn = [&](int id) { return static_cast<std::size_t>(id) < n && shownOf(shown, id) != NodeShown::Hidden; };
    // Children that are hidden or beyond the drawing limit are dropped, so a node whose children
    // are all dropped is laid out as a leaf.
    const auto childrenOf = [&](const BranchNode& node) {
        std::vector<int> kept;
        for (const int c : node.children) {
            if (drawn(c)) kept.push_back(c);
        }
        return kept;
    };
    std::vector<double> width(n, 0.0);
    std::vector<double> height(n, 0.0);
    int deepest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!drawn(static_cast<int>(i))) continue;
        const auto lines = boxLines(run, run.nodes[i], shownOf(shown, static_cast<int>(i)));
        for (const auto& line : lines) width[i] = std::max(width[i], surface.textWidth(line));
        width[i] += 2 * kBoxPadding;
        // Four lines give 4 * 24 + 12 = 108; a waiting node's two lines give 60.
        height[i] = static_cast<double>(lines.size()) * kLineStep + 2 * kBoxPadding;
        deepest = std::max(deepest, run.nodes[i].depth);
    }
    // One entry per depth from 0 to the deepest, hence the + 1. With no nodes there is still one
    // level, which keeps the loops below valid.
    std::vector<double> levelHeight(static_cast<std::size_t>(deepest) + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (!drawn(static_cast<int>(i))) continue;
        auto& h = levelHeight[static_cast<std::size_t>(run.nodes[i].depth)];
        h = std::max(h, height[i]);
    }
    std::vector<double> levelTop(levelHeight.size(), kPageTop);
    // Each level starts below the highest box of the level above: if that is 108 high, the next
    // top lies 108 + 40 = 148 further down, even under shorter boxes.
    for (std::size_t d = 1; d < levelTop.size(); ++d) levelTop[d] = levelTop[d - 1] + levelHeight[d - 1] + kLevelGap;

    // Leaves from left to right in tree order; a parent is centred over its children.
    std::vector<double> centre(n, 0.0);
    double nextLeft = kPageLeft;
    // An explicit stack walks the tree in post-order. The flag tells whether the node's children
    // have been placed already. An empty run or a hidden root leaves the stack empty, and no box
    // is placed.
    std::vector<std::pair<int, bool>> stack;
    if (drawn(0)) stack.push_back({0, false});
    while (!stack.empty()) {
        auto [id, done] = stack.back();
        stack.pop_back();
        const BranchNode& node = run.nodes[static_cast<std::size_t>(id)];
        const auto i = static_cast<std::size_t>(id);
        const std::vector<int> children = childrenOf(node);
        // Only leaves use up width. With the margin at L, leaves 100 and 80 wide get centres L +
        // 50 and L + 156, as the second starts at L + 116; their parent's centre is then L + 103.
        if (children.empty()) {
            centre[i] = nextLeft + width[i] / 2;
            nextLeft += width[i] + kBoxGap;
            continue;
        }
        if (done) {
            const double first = centre[static_cast<std::size_t>(children.front())];
            const double last = centre[static_cast<std::size_t>(children.back())];
            centre[i] = (first + last) / 2;
            continue;
        }
        // The node goes back under its children, so it comes up again only after their centres are
        // known. The children are pushed in reverse so that the first one is popped first and
        // stands leftmost.
        stack.push_back({id, true});
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, false});
    }
    // Sized to the whole run, not to n, so that callers can index it by any node's id; nodes that
    // are not drawn keep an empty rectangle.
    std::vector<PageRect> boxes(run.nodes.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!drawn(static_cast<int>(i))) continue;
        const double top = levelTop[static_cast<std::size_t>(run.nodes[i].depth)];
        // A parent wider than its children could reach past the page's left margin: 200 wide over
        // a centre at L + 50 it would start at L - 50. It is moved to L instead and is then no
        // longer exactly centred.
        const double left = std::max(kPageLeft, centre[i] - width[i] / 2);
        boxes[i] = {left, top, left + width[i], top + height[i]};
    }
    return boxes;
}

void drawIntegerTreePage(const IntegerRun& run, int current, DrawingSurface& surface, const std::vector<NodeShown>* shown) {
    surface.setStateLabel(shown ? "分支定界树（练习）" : "分支定界树");
    const std::vector<PageRect> boxes = integerTreeBoxes(run, surface, shown);
    const auto drawn = [&](int id) { return static_cast<std::size_t>(id) < kLargestDrawnTree && shownOf(shown, id) != NodeShown::Hidden; };
    // The optimum is marked once the student has worked the whole tree.
    const bool whole = std::all_of(run.nodes.begin(), run.nodes.end(),
                                   [&](const BranchNode& node) { return shownOf(shown, node.id) == NodeShown::Whole; });
    // The node last viewed is framed, and named, only where the student has reached it.
    const int framed = current >= 0 && drawn(current) && shownOf(shown, current) != NodeShown::Waiting ? current : -1;
    // Connectors come before the boxes, so that the outlines are drawn over their ends.
    surface.setDrawingColor(128, 128, 128);
    for (const BranchNode& node : run.nodes) {
        // The root has no connector. A drawn node's parent has a smaller id, as it was solved
        // earlier, so it falls within the drawing limit too.
        if (node.parent < 0 || !drawn(node.id)) continue;
        const PageRect& child = boxes[static_cast<std::size_t>(node.id)];
        const PageRect& parent = boxes[static_cast<std::size_t>(node.parent)];
        surface.line((parent.left + parent.right) / 2, parent.bottom, (child.left + child.right) / 2, child.top);
    }
    for (const BranchNode& node : run.nodes) {
        if (!drawn(node.id)) continue;
        const PageRect& r = boxes[static_cast<std::size_t>(node.id)];
        const NodeShown state = shownOf(shown, node.id);
        // Grey marks a pruned or infeasible node and would give its fate away, so in practice the
        // colour waits until the fate has been named.
        const bool fateShown = state == NodeShown::Fate || state == NodeShown::Whole;
        const bool best = whole && node.id == run.incumbent;
        if (best) surface.setDrawingColor(220, 0, 0);
        else if (fateShown && (node.fate == NodeFate::Pruned || node.fate == NodeFate::Infeasible)) surface.setDrawingColor(110, 110, 110);
        else surface.setDrawingColor(0, 0, 0);
        // The frame of the current node takes precedence over the optimum's width: a box that is
        // both stays red but is drawn 3 wide.
        surface.setLineStyle(LineStyle::Solid, node.id == framed ? 3.0 : (best ? 2.0 : 1.0));
        box(surface, r);
        // Back to the thin line, so that the thick pen does not carry over into what is drawn
        // next.
        surface.setLineStyle(LineStyle::Solid, 1.0);
        double y = r.top + kBoxPadding;
        // Must use the same state as integerTreeBoxes did, or the lines would no longer fit the
        // measured box.
        for (const auto& line : boxLines(run, node, state)) {
            printAt(surface, r.left + kBoxPadding, y, line);
            y += kLineStep;
        }
    }
    surface.setDrawingColor(0, 0, 0);
    double bottom = kPageTop;
    // Starting from the page's top, empty rectangles cannot pull the legend up; it lands one line
    // below the lowest box.
    for (const auto& r : boxes) bottom = std::max(bottom, r.bottom);
    std::string legend = shown ? (whole ? "练习完成；红框：最优整数解" : "练习：选下一个要解的结点，说出它的结局；分支的结点再说出分支变量")
                               : "红框：最优整数解";
    if (run.nodes.size() > kLargestDrawnTree) {
        legend += "；共" + integerText(static_cast<long long>(run.nodes.size())) + "个结点，这里只画出前" +
                  integerText(static_cast<long long>(kLargestDrawnTree)) + "个，每个结点都有自己的页";
    }
    if (framed >= 0) legend += "；粗框：结点" + integerText(framed);
    printAt(surface, kPageLeft, bottom + kLineStep, legend);
}

// An index outside the run draws nothing and leaves the state label as it was. Otherwise the
// title, the added rows, the result and the narration follow one another down the page.
void drawIntegerNodePage(const IntegerRun& run, int node, DrawingSurface& surface) {
    if (node < 0 || node >= static_cast<int>(run.nodes.size())) return;
    const BranchNode& n = run.nodes[static_cast<std::size_t>(node)];
    surface.setStateLabel("结点" + integerText(node) + "的结果");
    double y = kPageTop;
    printAt(surface, kPageLeft, y, "结点" + integerText(node) + (n.parent < 0 ? "：松弛问题" : "：" + n.branch));
    y += kLineStep * 1.5;
    if (!n.rows.empty()) {
        std::string rows = "本结点增加的约束：";
        for (std::size_t r = 0; r < n.rows.size(); ++r) rows += (r ? "，" : "") + n.rows[r];
        y = printParagraph(surface, y, rows);
    }
    y = printParagraph(surface, y, "结果：" + fateWords(n));
    y += kLineStep / 2;
    printParagraph(surface, y, nodeNarration(run, n));
}

void drawNodeRowPage(const IntegerRun& run, int node, DrawingSurface& surface) {
    if (node < 0 || node >= static_cast<int>(run.nodes.size())) return;
    const BranchNode& n = run.nodes[static_cast<std::size_t>(node)];
    surface.setStateLabel("结点" + integerText(node) + "：加入的约束");
    double y = kPageTop;
    printAt(surface, kPageLeft, y, "结点" + integerText(node) + "：" + n.branch);
    y += kLineStep * 1.5;
    // Wrapped at the narrower row page width, like the paragraphs after it, instead of going
    // through printParagraph.
    y = printWrapped(surface, kPageLeft, y, "加入最优表的一行（写成等式）：" + addedRowText(n.record), kRowPageWidth, kLineStep);
    y += kLineStep / 2;
    for (const auto& words : n.record.changeWords) y = printWrapped(surface, kPageLeft, y, words, kRowPageWidth, kLineStep);
}

// The cut counts from 0 while titles count from 1: index 0 is shown as 割平面1. The page follows the
// derivation from source row to equation, split form, terms and finally the cut over the model's
// variables.
void drawGomoryCutPage(const IntegerRun& run, int cut, DrawingSurface& surface) {
    if (cut < 0 || cut >= static_cast<int>(run.cuts.size())) return;
    const GomoryCut& c = run.cuts[static_cast<std::size_t>(cut)];
    surface.setStateLabel("割平面" + integerText(cut + 1));
    double y = kPageTop;
    printAt(surface, kPageLeft, y, "割平面" + integerText(cut + 1) + "：" + c.text);
    y += kLineStep * 1.5;
    y = printParagraph(surface, y, "来源：第" + integerText(c.fromRow) + "行，基变量X" + integerText(c.basisColumn) + "，b = " +
                                       c.rowB + "，小数部分 " + c.fraction);
    y = printParagraph(surface, y, "这一行的方程：" + c.rowText);
    y = printParagraph(surface, y, "写成整数部分加小数部分：" + c.splitText);
    // Each term takes one unwrapped line, indented by 24, so y moves by a fixed step here.
    for (const auto& term : c.terms) {
        printAt(surface, kPageLeft + 24, y, "X" + integerText(term.column) + "：系数 " + term.entry + "，小数部分 " + term.fraction);
        y += kLineStep;
    }
    if (!c.userText.empty()) y = printParagraph(surface, y, "用原变量表示：" + c.userText);
    y += kLineStep / 2;
    printParagraph(surface, y, cutNarration(run, c));
}

void drawIntegerResultPage(const IntegerRun& run, DrawingSurface& surface) {
    surface.setStateLabel("结果");
    double y = kPageTop;
    for (const auto& line : splitKeepEmpty(integer::readableSummary(run), "\r\n")) {
        // Empty pieces are passed over before y moves, so blank lines in the summary leave no gap
        // on the page.
        if (line.empty()) continue;
        y = printParagraph(surface, y, line);
    }
}

// Chooses the words by page.kind and reads only the index that kind uses: node, cut or tableau.
// Negative node and cut indices are handled here, but the upper ends mostly are not, so the page
// must belong to this same run.
std::string integerPageWords(const integer::IntegerRun& run, const Page& page, const RecordNarration& narrate,
                             const PageSource& source) {
    switch (page.kind) {
        case PageKind::IntegerTree: {
            // While the student works the tree, its fates are the answers.
            if (source.treeShown) {
                return "练习中：树上只有已经解到的结点。选下一个要解的结点，说出它的结局；分支的结点再说出对哪个变量分支。"
                       "点击解过的结点的方框可查看它的单纯形表。";
            }
            std::string words = "分支定界树：每个方框是一个结点（松弛问题加上分支约束），按求解的顺序编号。点击方框可查看该结点的单纯形表。";
            for (const auto& line : integer::treeLines(run)) words += "\n" + line;
            return words;
        }
        case PageKind::IntegerNode:
            return page.node >= 0 ? integer::nodeNarration(run, run.nodes[static_cast<std::size_t>(page.node)]) : std::string();
        case PageKind::GomoryCut:
            return page.cut >= 0 ? integer::cutNarration(run, run.cuts[static_cast<std::size_t>(page.cut)]) : std::string();
        case PageKind::IntegerResult: return integer::readableSummary(run);
        case PageKind::IntegerGraph:
            return run.method == integer::IntegerMethod::Gomory
                       ? "图解法：阴影是松弛问题的可行域，黑点是其中的整数点；虚线是各个割平面，每个割平面切掉松弛问题的最优点而不切掉任何整数点；红点是整数最优解。"
                       : "图解法：阴影是松弛问题的可行域，黑点是其中的整数点；虚线是各结点分支约束的边界，x ≤ ⌊v⌋ 和 x ≥ ⌊v⌋+1 之间的带状区域里没有整数点，被分支去掉；红点是整数最优解。";
        case PageKind::EnumerationOrder:
        case PageKind::EnumerationTable:
        // Without an enumeration in the run there are no words; source.tableShown is passed on so
        // that practice on the table is respected there.
        case PageKind::EnumerationResult: return run.enumeration ? enumerationPageWords(*run.enumeration, page, source.tableShown) : std::string();
        case PageKind::ExactStandardForm:
            // Tested before the general node case, which would otherwise catch it: a node started
            // from its parent's tableau has an added row to describe, not a standard form of its
            // own. A negative node stands for the relaxation itself.
            if (page.node >= 0 && integer::startsFromParent(run, run.nodes[static_cast<std::size_t>(page.node)])) {
                return integer::nodeStartWords(run.nodes[static_cast<std::size_t>(page.node)]);
            }
            if (page.node >= 0) return "结点" + std::to_string(page.node) + "的松弛问题的标准化方程。";
            return "松弛问题（去掉整数要求）的标准化方程。";
        case PageKind::ExactTableau: {
            if (page.cutting) {
                const auto t = static_cast<std::size_t>(page.tableau);
                // The ratio lists run parallel to run.cutting.tableaux. A tableau past their end,
                // or with an empty list, had no dual step and gets the words for an optimal
                // tableau below.
                if (t < run.dualRatios.size() && !run.dualRatios[t].empty()) {
                    const RunTableau& tableau = run.cutting.tableaux[t];
                    std::string words = "对偶单纯形法：b列中最小的负数所在的行出基；这一行系数为负的列中，检验数除以系数的比值最小的列进基。比值：";
                    bool first = true;
                    for (std::size_t j = 0; j < run.dualRatios[t].size(); ++j) {
                        // A dash marks a column without a ratio. The remaining columns are named
                        // by j + 1, as columnName counts from 1.
                        if (run.dualRatios[t][j] == "—") continue;
                        words += (first ? "" : "，") + columnName(run.cutting, static_cast<int>(j) + 1) + " " + run.dualRatios[t][j];
                        first = false;
                    }
                    // An entering column of 0 or less means that no pivot was found, and the words
                    // then say the cut system has no feasible solution.
                    if (tableau.entering > 0) {
                        words += "。" + columnName(run.cutting, tableau.entering) + "进基，" + columnName(run.cutting, tableau.leaving) +
                                 "出基（方括号中是主元）。";
                    } else {
                        words += "。出基行没有负的系数：加上割平面后没有可行解，原问题没有整数解。";
                    }
                    return words;
                }
                return "b列全部非负，检验数都不大于0，表又是最优表。";
            }
            const RunRecord* record = page.node >= 0 ? &run.nodes[static_cast<std::size_t>(page.node)].record : &run.relaxation;
            const auto words = narrate(*record);
            // The narration holds one entry per tableau; if it is shorter than the tableau index,
            // the page simply has no words.
            return page.tableau < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(page.tableau)] : std::string();
        }
        default: return {};
    }
}

}  // namespace orv
