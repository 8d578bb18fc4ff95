/*
 * Puts a solved network into Chinese words: step titles and explanations, a closing result, an
 * introduction to the method and a plain-text summary. The functions that take a run branch on its
 * problem or on which optional record is set, and pass flow problems on to separate flow
 * functions. The Dijkstra and Floyd step writers read a step together with the one before it,
 * because their sentences show a value before and after a change. Small formatters for numbers,
 * names, edges and paths sit underneath and keep the spelling the same throughout.
 */
#include "network/network_text.h"

#include <algorithm>

#include "network/flow_text.h"

namespace orv::network {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kNoVertex = "—";

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string listed(const std::vector<std::string>& items, const char* separator = "，") {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

std::string namesOf(const NetworkModel& model, const std::vector<int>& vertices) {
    std::vector<std::string> names;
    for (const int v : vertices) names.push_back(vertexName(model, v));
    return listed(names, "、");
}

const Edge& edgeOf(const NetworkModel& model, int edge) { return model.edges[at(edge)]; }

// "T(v3) = min{5, 2+2} = 4"
std::string minimumText(const std::string& name, const Distance& before, const Rational& from, const Rational& length,
                        const Rational& result) {
    // A negative length brings its own minus sign, so no plus is written before it: 3 and 2 give
    // "3+2", 3 and -1 give "3-1".
    std::string plus = numberText(from) + (sgn(length) < 0 ? "" : "+") + numberText(length);
    return name + "=min{" + distanceText(before) + "，" + plus + "}=" + numberText(result);
}

// --- Dijkstra --------------------------------------------------------------------------------

std::string pName(const NetworkModel& model, int v) { return "P(" + vertexName(model, v) + ")"; }
std::string tName(const NetworkModel& model, int v) { return "T(" + vertexName(model, v) + ")"; }

// Says which vertex becomes permanent and why, then which T labels change through it, and on the
// last step how the method ended. *p.value is read without a test, so the step's permanent vertex
// must have a finite label.
std::string dijkstraStepWords(const NetworkRun& run, std::size_t index) {
    const NetworkModel& model = run.model;
    const DijkstraResult& result = *run.dijkstra;
    const DijkstraStep& step = result.steps[index];
    const Label& p = step.labels[at(step.permanent)];
    const auto& lengths = directLengths(model);
    // One side of the conditional is a new vector, so the reference holds a temporary and keeps it
    // alive: a copy of the previous labels or, for step 0, default ones, one for each vertex.
    const std::vector<Label>& before = index == 0 ? std::vector<Label>(model.vertices.size()) : result.steps[index - 1].labels;
    std::vector<std::string> sentences;
    if (index == 0) {
        sentences.push_back("起点" + vertexName(model, step.permanent) + "得到P标号：" + pName(model, step.permanent) +
                            "=0；其余顶点的T标号都是+∞。");
    } else {
        std::string chosen = "T标号中最小的是" + tName(model, step.permanent) + "=" + numberText(*p.value) + "，" +
                             vertexName(model, step.permanent) + "得到P标号" + pName(model, step.permanent) + "=" +
                             numberText(*p.value) + "，它来自" + vertexName(model, p.from) + "。";
        // A tie for this step's choice is recorded on the step before, whose labels the choice was
        // made from.
        const DijkstraStep& previous = result.steps[index - 1];
        if (!previous.tiedWith.empty()) {
            std::vector<std::string> others;
            for (const int v : previous.tiedWith) others.push_back(tName(model, v));
            chosen += listed(others) + "与它一样小，按顶点出现的先后，先取" + vertexName(model, step.permanent) + "。";
        }
        sentences.push_back(chosen);
    }
    std::vector<std::string> updates;
    for (int v = 0; v < model.vertexCount(); ++v) {
        const Distance& l = lengths[at(step.permanent)][at(v)];
        // Leaves out vertices without a direct length from the new permanent one, those permanent
        // before this step, and the vertex itself. The rest get min{T, P+l}, finite because P and
        // l are, so *after.value can be read below.
        if (!l || before[at(v)].permanent || v == step.permanent) continue;
        const Label& after = step.labels[at(v)];
        std::string text = minimumText(tName(model, v), before[at(v)].value, *p.value, *l, *after.value);
        const bool lowered = std::find(step.lowered.begin(), step.lowered.end(), v) != step.lowered.end();
        // An equally short route keeps the old value and the old predecessor: with T=4 from v2 and
        // 1+3 through v3, the text says the label stays and still names v2.
        const bool tie = std::any_of(step.ties.begin(), step.ties.end(), [v](const auto& t) { return t.first == v; });
        if (lowered) text += "，来自" + vertexName(model, step.permanent);
        else if (tie) text += "，不变（经过" + vertexName(model, step.permanent) + "的路一样短，保留原来的" + vertexName(model, after.from) + "）";
        else text += "，不变";
        updates.push_back(text);
    }
    if (updates.empty()) {
        sentences.push_back("从" + vertexName(model, step.permanent) + "出发没有通向T标号顶点的边，没有T标号要修改。");
    } else {
        sentences.push_back("修改从" + vertexName(model, step.permanent) + "出发能到的T标号：" + listed(updates, "；") + "。");
    }
    if (index + 1 == result.steps.size()) {
        if (result.unreachable.empty()) {
            sentences.push_back("所有顶点都已得到P标号，计算结束。");
        } else {
            sentences.push_back("剩下的" + namesOf(model, result.unreachable) + "的T标号仍是+∞：从" +
                                vertexName(model, model.source) + "到不了它们，计算结束。");
        }
    }
    return listed(sentences, "\n");
}

// --- Floyd -----------------------------------------------------------------------------------

std::string dName(const NetworkModel& model, int i, int j) {
    return "d(" + vertexName(model, i) + "," + vertexName(model, j) + ")";
}

// Rebuilds the sum behind each changed entry from the previous step's matrix. With d(i,j)=9,
// d(i,k)=2 and d(k,j)=3 there, it writes min{9，2+3}=5.
std::string floydStepWords(const NetworkRun& run, std::size_t index) {
    const NetworkModel& model = run.model;
    const FloydResult& result = *run.floyd;
    const FloydStep& step = result.steps[index];
    // D(0) has no step before it, so it must return before steps[index - 1] is read.
    if (step.k == 0) {
        return "D(0)是各顶点之间直接相连的边（弧）的长度，对角线为0，没有直接相连的为+∞；"
               "R(0)中r(i,j)=j，表示从i出发的下一个顶点（没有路时空着）。";
    }
    const FloydStep& before = result.steps[index - 1];
    // step.k counts from 1 and vertices from 0: D(1) allows vertex 0, D(2) adds vertex 1.
    const int k = step.k - 1;
    const std::string via = vertexName(model, k);
    std::vector<std::string> sentences{"D(" + std::to_string(step.k) + ")：允许经过" + via + "，d(i,j)=min{d(i,j)，d(i," + via +
                                       ")+d(" + via + ",j)}。"};
    if (step.changed.empty()) {
        sentences.push_back("经过" + via + "没有哪条路变短，D(" + std::to_string(step.k) + ")与D(" + std::to_string(step.k - 1) +
                            ")相同。");
    } else {
        std::vector<std::string> changes;
        for (const auto& [i, j] : step.changed) {
            // An entry changes only through a detour by k, so both of its parts were finite in D(k
            // - 1) and can be dereferenced. The old d(i,j) may still be +∞ and is therefore passed
            // on as a Distance.
            const Rational& ik = *before.d[at(i)][at(k)];
            const Rational& kj = *before.d[at(k)][at(j)];
            changes.push_back(minimumText(dName(model, i, j), before.d[at(i)][at(j)], ik, kj, *step.d[at(i)][at(j)]) + "，r=" +
                              vertexName(model, step.r[at(i)][at(j)]));
        }
        sentences.push_back("变小的元素：" + listed(changes, "；") + "（R中对应的元素改为r(i," + via + ")）。");
    }
    if (index + 1 == result.steps.size()) {
        if (!result.negativeCycle.empty()) {
            const int v = result.negativeCycle.front();
            sentences.push_back(dName(model, v, v) + "=" + numberText(*step.d[at(v)][at(v)]) + "<0：有负回路" +
                                cycleText(model, result.negativeCycle) + "，沿它绕行路长可以无限变小，最短路不存在，计算到此停止。");
        } else {
            sentences.push_back("D(" + std::to_string(step.k) + ")就是各顶点之间的最短路长；从R中逐个读出下一个顶点，就得到最短路。");
        }
    }
    return listed(sentences, "\n");
}

// --- Spanning trees --------------------------------------------------------------------------

std::string lengthOf(const NetworkModel& model, int edge) { return numberText(edgeOf(model, edge).length); }

// A step is about one edge, but its meaning depends on the method: Kruskal takes or drops
// step.edge, the cycle-breaking method removes it, Prim adds it. The last step also gets a closing
// sentence on the tree, or on the forest if the graph is not connected.
std::string treeStepWords(const NetworkRun& run, std::size_t index) {
    const NetworkModel& model = run.model;
    const TreeResult& tree = *run.tree;
    const TreeStep& step = tree.steps[index];
    const std::string edge = "边" + edgeText(model, step.edge) + "（长" + lengthOf(model, step.edge) + "）";
    std::vector<std::string> sentences;
    switch (tree.method) {
        case TreeMethod::Kruskal:
            if (step.taken) {
                sentences.push_back(edge + "是剩下的边中最短的，加入后不构成圈，选入。");
            } else {
                sentences.push_back(edge + "是剩下的边中最短的，但它与已选的边构成圈" + cycleText(model, step.cycle) + "，舍去。");
            }
            break;
        case TreeMethod::BreakCycle: {
            // Two edges matter here: the last of cycleEdges is the one whose arrival closed the
            // cycle, step.edge the one removed. They can be the same edge, when the newcomer is
            // the longest on the cycle.
            const int added = step.cycleEdges.back();
            sentences.push_back("边" + edgeText(model, added) + "与前面留下的边构成圈" + cycleText(model, step.cycle) + "。");
            sentences.push_back("圈上最长的是" + edge + "，去掉它，圈就破了。");
            break;
        }
        case TreeMethod::Prim: {
            // A newPart of 0 or above means no edge leaves the part grown so far. Its sentence
            // goes first because step.edge is then the first edge of the new part.
            if (step.newPart >= 0) {
                sentences.push_back("已经连到树上的顶点再也没有边通向别的顶点，但" + vertexName(model, step.newPart) +
                                    "还不在树上：图不连通，从" + vertexName(model, step.newPart) + "开始另一部分。");
            }
            sentences.push_back("一端在树上、一端不在树上的边中，最短的是" + edge + "，把它连同它的另一端加到树上。");
            break;
        }
    }
    if (index + 1 == tree.steps.size()) {
        sentences.push_back(tree.connected() ? "最小生成树已经得到，共" + std::to_string(tree.treeEdges.size()) + "条边，总长" +
                                                   numberText(tree.total) + "。"
                                             : "图不连通，得到的是由" + std::to_string(tree.parts.size()) +
                                                   "部分组成的最小生成森林，总长" + numberText(tree.total) + "。");
    }
    return listed(sentences, "\n");
}

// The order of the pair counts: first is the edge that comes in, second the equally long tree edge
// that goes out. Without a pair the minimum tree is unique. Both callers ask this only for a
// connected graph; a forest gets partsSentence.
std::string swapSentence(const NetworkRun& run) {
    const TreeResult& tree = *run.tree;
    if (!tree.swap) return "没有总长相同的另一棵树：这棵最小生成树是唯一的。";
    return "用边" + edgeText(run.model, tree.swap->first) + "换下等长的边" + edgeText(run.model, tree.swap->second) +
           "，可以得到总长相同的另一棵树。";
}

std::string partsSentence(const NetworkRun& run) {
    std::vector<std::string> parts;
    for (const auto& part : run.tree->parts) parts.push_back("{" + namesOf(run.model, part) + "}");
    return "图不连通，分为" + std::to_string(parts.size()) + "部分：" + listed(parts) + "，没有生成树，只有生成森林。";
}

std::string treeEdgesText(const NetworkRun& run) {
    std::vector<std::string> edges;
    for (const int e : run.tree->treeEdges) edges.push_back(edgeText(run.model, e) + " " + lengthOf(run.model, e));
    return listed(edges);
}

}  // namespace

std::string numberText(const Rational& value) { return exact::fractionText(value); }

// An absent value means an infinite distance, not zero, so a Distance has to be tested before it
// is dereferenced.
std::string distanceText(const Distance& value) { return value ? numberText(*value) : "+∞"; }

// Returns a reference into the model, good only while that model lives and its vertices stay
// unchanged. The number must be a real vertex: the cast in at() would turn -1 into a huge index.
const std::string& vertexName(const NetworkModel& model, int vertex) { return model.vertices[at(vertex)]; }

// Round brackets mark an arc, where the order of the ends counts, and square ones an edge that
// runs both ways: (v1,v2) against [v1,v2].
std::string edgeText(const NetworkModel& model, int edge) {
    const Edge& e = edgeOf(model, edge);
    const std::string inside = vertexName(model, e.from) + "," + vertexName(model, e.to);
    return e.directed ? "(" + inside + ")" : "[" + inside + "]";
}

std::string pathText(const NetworkModel& model, const std::vector<int>& path) {
    std::vector<std::string> names;
    for (const int v : path) names.push_back(vertexName(model, v));
    return listed(names, "→");
}

std::string cycleText(const NetworkModel& model, const std::vector<int>& cycle) {
    // front() needs a vertex, so an empty cycle returns at once. The list does not repeat its
    // start, which is added here: v1, v2, v3 becomes v1→v2→v3→v1.
    if (cycle.empty()) return {};
    std::vector<int> closed = cycle;
    closed.push_back(cycle.front());
    return pathText(model, closed);
}

// A negative from means the label has no predecessor, and a dash takes the place of the name: a
// label with neither value nor predecessor reads "(+∞, —)".
std::string labelText(const NetworkModel& model, const Label& label) {
    return "(" + distanceText(label.value) + ", " + (label.from >= 0 ? vertexName(model, label.from) : std::string(kNoVertex)) + ")";
}

const char* treeMethodWords(TreeMethod method) {
    switch (method) {
        case TreeMethod::Kruskal: return "避圈法（Kruskal）";
        case TreeMethod::BreakCycle: return "破圈法";
        case TreeMethod::Prim: return "Prim法";
    }
    return "";
}

const char* treeMethodShortWords(TreeMethod method) {
    switch (method) {
        case TreeMethod::Kruskal: return "避圈法";
        case TreeMethod::BreakCycle: return "破圈法";
        case TreeMethod::Prim: return "Prim法";
    }
    return "";
}

std::string problemName(const NetworkRun& run) {
    switch (run.model.problem) {
        case Problem::Shortest: return "最短路（Dijkstra标号法）";
        case Problem::AllPairs: return "各顶点间的最短路（Floyd算法）";
        case Problem::Tree: return std::string("最小生成树（") + treeMethodShortWords(run.options.treeMethod) + "）";
        case Problem::MaxFlow: return "最大流（标号法）";
        // The name depends on whether a flow value was given, not on its amount: F = 0 still
        // counts as given. Without one, the flow sought is the cheapest among the maximum flows.
        case Problem::MinCost: return run.model.flowValue ? "最小费用流（逐次最短路法）" : "最小费用最大流（逐次最短路法）";
    }
    return {};
}

// Gives a line for each vertex but the source, in the model's order, unreachable ones included.
// pathTo is called only once the label is known to have a value, so a path is read back only where
// one exists.
std::vector<std::string> distanceLines(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    const DijkstraResult& result = *run.dijkstra;
    std::vector<std::string> lines;
    for (int v = 0; v < model.vertexCount(); ++v) {
        if (v == model.source) continue;
        const Label& label = result.finalLabels()[at(v)];
        if (!label.value) {
            lines.push_back(vertexName(model, v) + "：+∞，从" + vertexName(model, model.source) + "到不了");
            continue;
        }
        std::string line = vertexName(model, v) + "：" + numberText(*label.value) + "，" + pathText(model, pathTo(result.finalLabels(), v));
        if (!result.otherPredecessors[at(v)].empty()) {
            line += "（也可以经" + namesOf(model, result.otherPredecessors[at(v)]) + "到达，另有同样短的路）";
        }
        lines.push_back(line);
    }
    return lines;
}

std::string networkSummary(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    std::string text;
    // Labels are padded by hand to ten columns, a full-width character counting as two: "起点："
    // fills 6 and takes four spaces, "问题性质：" fills 10 and takes none. A new label must follow this
    // for the values to line up.
    const auto line = [&text](const std::string& label, const std::string& value) { text += label + value + kLineEnd; };
    const auto arcs = std::count_if(model.edges.begin(), model.edges.end(), [](const Edge& e) { return e.directed; });
    line("问题性质：", problemName(run));
    line("顶点个数：", std::to_string(model.vertexCount()));
    // count_if returns a signed count, so it is cast before the unsigned subtraction, which cannot
    // wrap because the arcs are part of the total: 7 lines with 3 arcs leave 4 edges.
    const auto edges = model.edges.size() - static_cast<std::size_t>(arcs);
    if (arcs == 0) line("边的条数：", std::to_string(edges));
    else if (edges == 0) line("弧的条数：", std::to_string(arcs));
    else line("边和弧：  ", "边" + std::to_string(edges) + "条，弧" + std::to_string(arcs) + "条");
    line("计算步数：", std::to_string(run.stepCount()));
    if (run.dijkstra) {
        line("起点：    ", vertexName(model, model.source));
        if (model.target >= 0) {
            const Label& label = run.dijkstra->finalLabels()[at(model.target)];
            line("终点：    ", vertexName(model, model.target));
            line("最短路长：", label.value ? numberText(*label.value) : "+∞（到不了）");
            line("最短路：  ", label.value ? pathText(model, pathTo(run.dijkstra->finalLabels(), model.target)) : std::string("无"));
        } else {
            for (const std::string& distance : distanceLines(run)) line("最短路：  ", distance);
        }
        if (!run.dijkstra->unreachable.empty()) line("到不了：  ", namesOf(model, run.dijkstra->unreachable));
    } else if (run.floyd) {
        if (run.floyd->negativeCycle.empty()) {
            line("结果：    ", "D(" + std::to_string(model.vertexCount()) + ")为各顶点之间的最短路长");
        } else {
            line("负回路：  ", cycleText(model, run.floyd->negativeCycle));
            // Floyd's method can stop before the last vertex, so the matrix is named by the last
            // recorded step and not by the vertex count used above.
            line("结果：    ", "有负回路，最短路不存在，计算停在D(" + std::to_string(run.floyd->steps.back().k) + ")");
        }
    } else if (run.tree) {
        line(run.tree->connected() ? "生成树：  " : "生成森林：", treeEdgesText(run));
        line("总长：    ", numberText(run.tree->total));
        line("解的情况：", run.tree->connected() ? swapSentence(run) : partsSentence(run));
    } else if (model.flowProblem()) {
        for (const auto& [label, value] : flowSummaryLines(run)) line(label, value);
    }
    return text;
}

// For the path and tree problems this reads only the model and the options, no result. It also
// states the tie rules that the step sentences rely on, so the two have to change together.
std::string graphWords(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    switch (model.problem) {
        case Problem::Shortest:
            return "用Dijkstra标号法求从" + vertexName(model, model.source) + "出发的最短路" +
                   (model.target >= 0 ? "（到" + vertexName(model, model.target) + "的路在结果中给出）" : std::string()) +
                   "。\n每一步把T标号最小的顶点改为P标号，再修改从它出发能到的T标号：T=min{T，P+l}。"
                   "最小的T标号有几个时，先取出现在前的顶点；一样短的路保留先找到的来处，另一条记下。";
        case Problem::AllPairs:
            return "用Floyd算法求各顶点之间的最短路：从D(0)起，D(k)允许经过前k个顶点，d(i,j)=min{d(i,j)，d(i,k)+d(k,j)}；"
                   "变小的元素标红，R(k)记下路上的下一个顶点。\n边可以是负长度的弧；对角线出现负数就有负回路，计算停止。";
        case Problem::Tree:
            switch (run.options.treeMethod) {
                case TreeMethod::Kruskal:
                    return "避圈法：把边按长度从小到大排好（一样长的按书写的先后），依次选入不构成圈的边，构成圈的舍去，"
                           "直到选够n−1条边。";
                case TreeMethod::BreakCycle:
                    return "破圈法：在图中找一个圈，去掉圈上最长的边（一样长的去掉书写在后的），直到没有圈。"
                           "这里按书写的顺序逐条放入边，每出现一个圈就把它破掉。";
                case TreeMethod::Prim:
                    return "Prim法：从第一个顶点" + vertexName(model, 0) +
                           "开始，每次在一端在树上、一端不在树上的边中选最短的（一样长的按书写的先后），把它的另一端加到树上。";
            }
            break;
        case Problem::MaxFlow:
        case Problem::MinCost: return flowGraphWords(run);
    }
    return {};
}

// Entry s belongs to step s, counted as stepCount() counts them. With no record set that count is
// 0, so the last branch runs only for a flow record.
std::vector<std::string> narrateNetwork(const NetworkRun& run) {
    std::vector<std::string> words;
    for (int s = 0; s < run.stepCount(); ++s) {
        const auto index = static_cast<std::size_t>(s);
        if (run.dijkstra) words.push_back(dijkstraStepWords(run, index));
        else if (run.floyd) words.push_back(floydStepWords(run, index));
        else if (run.tree) words.push_back(treeStepWords(run, index));
        else words.push_back(flowRoundWords(run, s));
    }
    return words;
}

std::string resultWords(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    if (run.dijkstra) {
        std::string text = "各顶点的P标号就是从" + vertexName(model, model.source) + "出发的最短路长，沿标号中的来处倒推就得到最短路：\n" +
                           listed(distanceLines(run), "\n");
        // In a Dijkstra run solveNetwork sets Infeasible only when a target was given and its
        // label has no value, so model.target is a real vertex here.
        if (run.outcome == NetworkOutcome::Infeasible) {
            text += "\n从" + vertexName(model, model.source) + "到" + vertexName(model, model.target) + "没有路。";
        }
        return text;
    }
    if (run.floyd) {
        if (!run.floyd->negativeCycle.empty()) {
            return "有负回路" + cycleText(model, run.floyd->negativeCycle) + "：沿它绕行，路长可以无限变小，最短路不存在。";
        }
        return "D(" + std::to_string(model.vertexCount()) + ")中的d(i,j)就是从i到j的最短路长（+∞表示没有路），"
               "从R中读出最短路：从i出发，下一个顶点是r(i,j)，再看r(r(i,j),j)，直到j。";
    }
    if (run.tree) {
        std::string text = std::string(run.tree->connected() ? "最小生成树" : "最小生成森林") + "：" + treeEdgesText(run) + "，总长" +
                           numberText(run.tree->total) + "。\n";
        return text + (run.tree->connected() ? swapSentence(run) : partsSentence(run));
    }
    if (model.flowProblem()) return flowResultWords(run);
    return {};
}

// step counts from 0 and the path and tree titles from 1, so step 0 reads "第1步"; Floyd's titles
// use k, which itself starts at 0. The step is not checked: it must lie from 0 to stepCount() - 1.
std::string stepTitle(const NetworkRun& run, int step) {
    const NetworkModel& model = run.model;
    const auto index = static_cast<std::size_t>(step);
    if (run.dijkstra) {
        const int v = run.dijkstra->steps[index].permanent;
        return "第" + std::to_string(step + 1) + "步：" + vertexName(model, v) + "得到P标号";
    }
    if (run.floyd) {
        const int k = run.floyd->steps[index].k;
        // Vertex k - 1 is the one newly allowed. D(0) allows none, so it is answered first and
        // vertexName is not asked for -1.
        return k == 0 ? std::string("D(0)与R(0)") : "D(" + std::to_string(k) + ")与R(" + std::to_string(k) + ")：允许经过" + vertexName(model, k - 1);
    }
    if (run.tree) {
        const TreeStep& s = run.tree->steps[index];
        // The cycle-breaking method is tested ahead of taken because its step.edge is the edge
        // removed; taken decides the word for the other two methods.
        const std::string what = run.tree->method == TreeMethod::BreakCycle ? "去掉" : (s.taken ? "选入" : "舍去");
        return "第" + std::to_string(step + 1) + "步：" + what + "边" + edgeText(model, s.edge);
    }
    if (model.flowProblem()) return flowRoundTitle(run, step);
    return {};
}

// Floyd's steps go by their own k, so the first reads "D(0)", while Dijkstra and tree steps are
// numbered from 1.
std::string shortStepTitle(const NetworkRun& run, int step) {
    if (run.floyd) return "D(" + std::to_string(run.floyd->steps[static_cast<std::size_t>(step)].k) + ")";
    if (run.model.flowProblem()) return flowShortRoundTitle(step);
    return "步骤 " + std::to_string(step + 1);
}

}  // namespace orv::network
