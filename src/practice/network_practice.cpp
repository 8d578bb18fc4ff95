/*
 * Judges a student's answers over a network run that is already solved, and takes the right answer
 * from the run's stored steps. state_.done counts the revealed steps, so steps[done] is the one
 * being asked about, and question() derives the kind of question from that count and the kind of
 * run. An answer that does not fit the open question is refused and counted as wrong. A right
 * answer saves state_ in history_ before changing it, and undo() pops it again; a wrong one only
 * raises wrong_.
 */
#include "practice/network_practice.h"

#include <algorithm>

#include "network/network_text.h"

namespace orv::practice {
namespace {

using namespace orv::network;

// A negative index would turn into a huge position, so an index must be known to be at least 0
// before it comes here.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool contains(const std::vector<int>& list, int x) { return std::find(list.begin(), list.end(), x) != list.end(); }

std::string edgeWords(const NetworkModel& model, int edge) {
    return "边" + edgeText(model, edge) + "（长" + numberText(model.edges[at(edge)].length) + "）";
}

std::string entryName(const NetworkModel& model, int i, int j) {
    return "d(" + vertexName(model, i) + "," + vertexName(model, j) + ")";
}

}  // namespace

// A run without steps leaves done at 0, which equals stepCount(), so the session is finished at
// once. Otherwise Dijkstra and Floyd start at 1, and the methods that judge them may read
// steps[done - 1] without a test.
NetworkPractice::NetworkPractice(std::shared_ptr<const NetworkRun> run) : run_(std::move(run)) {
    // Dijkstra's first step (the source's P = 0) and Floyd's D(0) are given, not worked out.
    if (run_->dijkstra || run_->floyd) state_.done = std::min(1, run_->stepCount());
    // Flows are practised by their own session; here they have nothing to answer.
    if (run_->model.flowProblem()) state_.done = run_->stepCount();
}

// Done is tested first, so any other result also guarantees that steps[done] exists. The judging
// methods rely on that.
NetworkPractice::Question NetworkPractice::question() const {
    if (state_.done >= run_->stepCount()) return Question::Done;
    if (run_->dijkstra) return Question::Vertex;
    if (run_->floyd) return Question::Entry;
    // 避圈法 stops at the tree's last edge, so a step ahead is always one to answer.
    return Question::Edge;
}

NetworkShown NetworkPractice::shown() const {
    NetworkShown shown;
    // This is the index of the last revealed step, so it is -1 while a tree has no step done.
    shown.step = state_.done - 1;
    if (finished()) return shown;
    if (run_->floyd) {
        shown.floydStep = state_.done;
        shown.found = state_.found;
    }
    // The cycle belongs to the step still being asked, but the student must see it to answer. The
    // early return above keeps steps[done] in range.
    if (run_->tree && run_->tree->method == TreeMethod::BreakCycle) shown.pendingCycle = run_->tree->steps[at(state_.done)].cycleEdges;
    return shown;
}

std::string NetworkPractice::prompt() const {
    const NetworkModel& model = run_->model;
    switch (question()) {
        case Question::Vertex: return "点击下一个得到P标号的顶点。";
        case Question::Entry:
            // For Floyd, done is also the k of D(k), because steps[0] is D(0). Vertices are
            // indexed from 0, hence done - 1: with done = 1 the student works on D(1) by way of
            // vertex 0.
            return "在D(" + std::to_string(state_.done) + ")中逐个点击经过" + vertexName(model, state_.done - 1) +
                   "会变小的元素；找完了按“本步完成”。";
        case Question::Edge:
            switch (run_->tree->method) {
                case TreeMethod::Kruskal: return "点击下一条选入树中的边（构成圈的边不用点）。";
                case TreeMethod::BreakCycle: return "图中蓝色的是一个圈，点击要去掉的边。";
                case TreeMethod::Prim: {
                    const int part = run_->tree->steps[at(state_.done)].newPart;
                    if (part >= 0) {
                        return "树已经连不到别的顶点，图不连通；从" + vertexName(model, part) + "开始另一部分，点击下一条加入的边。";
                    }
                    return "点击下一条加到树上的边。";
                }
            }
            break;
        case Question::Done: break;
    }
    return endText();
}

// Right answers are counted by the size of history_, so an undone answer drops out of the total
// while wrong ones stay. Seven right and two wrong read as nine answers, two of them wrong.
std::string NetworkPractice::endText() const {
    const std::string counts = "回答了" + std::to_string(rightAnswers() + wrong_) + "次，答错" + std::to_string(wrong_) + "次。";
    return "练习完成：" + counts + "向后翻页看结果。";
}

// Call this only after the state has moved on: finished() and prompt() must speak of the next
// question, not of the one just answered. The hint level starts over for that question.
Judgement NetworkPractice::right(std::string text) {
    hintLevel_ = 0;
    if (!finished()) text += prompt();
    return {true, "对：" + std::move(text)};
}

// The hint level is left alone, so a student who has already had the rule gets the answer at the
// next hint.
Judgement NetworkPractice::wrong(std::string text) {
    ++wrong_;
    return {false, std::move(text)};
}

// The whole state is saved before the change. The found entries belong to the D(k) being closed,
// so they are cleared, and undoing the step brings them back.
void NetworkPractice::advanceTo(int done) {
    history_.push_back(state_);
    state_.done = done;
    state_.found.clear();
}

bool NetworkPractice::undo() {
    if (history_.empty()) return false;
    state_ = history_.back();
    history_.pop_back();
    hintLevel_ = 0;
    return true;
}

// The answer is judged on the labels of the step before, as they stood before the new P label was
// given. The vertex must be a valid index of the model.
Judgement NetworkPractice::chooseVertex(int vertex) {
    if (question() != Question::Vertex) return wrong("现在不是选顶点的时候。");
    const NetworkModel& model = run_->model;
    const std::vector<Label>& labels = run_->dijkstra->steps[at(state_.done - 1)].labels;
    const Label& label = labels[at(vertex)];
    const std::string name = vertexName(model, vertex);
    const std::string t = "T(" + name + ")";
    if (label.permanent) return wrong(name + "已经是P标号了，P标号不再改变。");
    if (!label.value) return wrong(t + "还是+∞：还没有从P标号的顶点通向它的边，它不能先得到P标号。");
    const int chosen = run_->dijkstra->steps[at(state_.done)].permanent;
    // This relies on the vertex that becomes permanent in step done having a finite T label one
    // step earlier.
    const Rational& smallest = *labels[at(chosen)].value;
    if (*label.value > smallest) return wrong(t + "=" + numberText(*label.value) + "，不是最小的T标号。");
    // Only an equally small label gets this far. With T labels 3, 5 and 3, the 5 is refused above
    // and the 3 that the run did not take is refused here.
    if (vertex != chosen) {
        return wrong(t + "=" + numberText(*label.value) + "也是最小的，但有出现在它前面的顶点一样小；一样小时，先取出现在前的顶点。");
    }
    advanceTo(state_.done + 1);
    return right(t + "=" + numberText(smallest) + "是最小的T标号，" + name + "得到P标号P(" + name + ")=" + numberText(smallest) + "。");
}

std::vector<int> NetworkPractice::takenEdges() const {
    std::vector<int> taken;
    for (int k = 0; k < state_.done; ++k) {
        const TreeStep& s = run_->tree->steps[at(k)];
        if (s.taken) taken.push_back(s.edge);
    }
    return taken;
}

// Returns stepCount() when no later step takes an edge, so the result must be compared with it
// before it is used as an index.
int NetworkPractice::nextTaking() const {
    int next = state_.done;
    while (next < run_->stepCount() && !run_->tree->steps[at(next)].taken) ++next;
    return next;
}

Judgement NetworkPractice::treeEdge(int edge) {
    const NetworkModel& model = run_->model;
    const TreeResult& tree = *run_->tree;
    const std::vector<int> taken = takenEdges();
    const std::string words = edgeWords(model, edge);
    if (contains(taken, edge)) return wrong(words + "已经在树上了。");
    // 避圈法's rejections before the next edge taken are passed over: they are no answers.
    const int next = nextTaking();
    if (next >= run_->stepCount()) return wrong("树已经完成，不再选边。");
    const int rightEdge = tree.steps[at(next)].edge;
    const Edge& e = model.edges[at(edge)];
    if (tree.method == TreeMethod::Prim) {
        // On the tree: the first vertex, the start of every part begun so far, every end of a tree edge.
        std::vector<bool> inTree(model.vertices.size(), false);
        inTree[0] = true;
        // The loop includes step next itself: if that step begins a new part, its starting vertex
        // already counts as on the tree for the edge being judged.
        for (int k = 0; k <= next; ++k) {
            if (tree.steps[at(k)].newPart >= 0) inTree[at(tree.steps[at(k)].newPart)] = true;
        }
        for (const int t : taken) inTree[at(model.edges[at(t)].from)] = inTree[at(model.edges[at(t)].to)] = true;
        if (inTree[at(e.from)] && inTree[at(e.to)]) return wrong(words + "的两端都已在树上，加上它就构成圈。");
        if (!inTree[at(e.from)] && !inTree[at(e.to)]) return wrong(words + "的两端都不在树上：Prim法每次只加一端在树上的边。");
    } else {
        // A path between the edge's two ends along the edges already taken would be closed to a
        // cycle by this edge. An empty path means that the ends are still apart.
        const ForestPath path = forestPath(model, taken, e.from, e.to);
        if (!path.vertices.empty()) return wrong(words + "与已选的边构成圈" + cycleText(model, path.vertices) + "，不能选。");
    }
    if (edge == rightEdge) {
        // Rejections passed over are revealed together with the edge. With done = 2, step 2 a
        // rejection and step 3 taking the edge, done becomes 4, and one undo() goes back to 2.
        advanceTo(next + 1);
        return right(words + "是能加的边中最短的" + (finished() || nextTaking() >= run_->stepCount() ? "，树已经完成。" : "。"));
    }
    // The edge could be added here but is not the run's choice. If it is not longer than that
    // choice, it must be equally long, which leaves only the order of writing to explain.
    if (e.length > model.edges[at(rightEdge)].length) return wrong(words + "能加，但还有更短的能加的边。");
    return wrong(words + "与另一条能加的边一样短；一样长时按书写的先后，先选写在前面的。");
}

Judgement NetworkPractice::breakEdge(int edge) {
    const NetworkModel& model = run_->model;
    const TreeStep& step = run_->tree->steps[at(state_.done)];
    const std::string words = edgeWords(model, edge);
    if (!contains(step.cycleEdges, edge)) return wrong(words + "不在这个圈上：去掉的边要从圈上选。");
    // On a cycle with lengths 4, 7 and 7 the 4 is refused here, and the 7 that the run did not
    // take is refused by the next test as a tie.
    if (model.edges[at(edge)].length < model.edges[at(step.edge)].length) return wrong(words + "不是圈上最长的边。");
    if (edge != step.edge) return wrong(words + "与圈上另一条边一样长；一样长时去掉书写在后面的。");
    advanceTo(state_.done + 1);
    return right(words + "是圈上最长的边，去掉它。");
}

Judgement NetworkPractice::chooseEdge(int edge) {
    if (question() != Question::Edge) return wrong("现在不是选边的时候。");
    return run_->tree->method == TreeMethod::BreakCycle ? breakEdge(edge) : treeEdge(edge);
}

Judgement NetworkPractice::chooseEntry(int i, int j) {
    if (question() != Question::Entry) return wrong("现在不是选D(k)中元素的时候。");
    const NetworkModel& model = run_->model;
    const FloydStep& before = run_->floyd->steps[at(state_.done - 1)];
    const FloydStep& step = run_->floyd->steps[at(state_.done)];
    const int k = step.k - 1;
    const std::string via = vertexName(model, k);
    const std::string d = entryName(model, i, j);
    // With d(k,k) = 0, going by way of k gives d(k,j) = 0 + d(k,j), the same value, so this row
    // and column cannot get smaller.
    if (i == k || j == k) return wrong(d + "在" + via + "的行或列上：经过" + via + "本身，这一行和这一列不会变。");
    if (std::find(state_.found.begin(), state_.found.end(), std::pair{i, j}) != state_.found.end()) return wrong(d + "已经找到了。");
    const Distance& ik = before.d[at(i)][at(k)];
    const Distance& kj = before.d[at(k)][at(j)];
    const std::string ikName = entryName(model, i, k), kjName = entryName(model, k, j);
    if (!ik || !kj) return wrong((ik ? kjName : ikName) + "=+∞：经过" + via + "走不通，" + d + "不变。");
    // A negative second number brings its own minus sign, so 5 and -2 are written as 5-2, and 5
    // and 2 as 5+2.
    const std::string sum = ikName + "+" + kjName + "=" + numberText(*ik) + (sgn(*kj) < 0 ? "" : "+") + numberText(*kj);
    const bool changes = std::find(step.changed.begin(), step.changed.end(), std::pair{i, j}) != step.changed.end();
    // The sum itself stays the student's to work out: the verdict names only the numbers of D(k-1).
    if (!changes) return wrong(sum + "，不小于" + d + "=" + distanceText(before.d[at(i)][at(j)]) + "，" + d + "不变。");
    // The state is saved by hand here, because advanceTo() would close the step and clear the
    // entries found so far. Each entry can thus be undone singly.
    history_.push_back(state_);
    state_.found.emplace_back(i, j);
    return right(sum + "=" + numberText(*ik + *kj) + "，小于" + d + "=" + distanceText(before.d[at(i)][at(j)]) + "，" + d + "改为" +
                 numberText(*ik + *kj) + "，r也改为" + vertexName(model, step.r[at(i)][at(j)]) + "。");
}

// The list is also empty when D(k) changes nothing, and then finishStep() is right at once. It
// needs a Floyd run with a step still open.
std::vector<std::pair<int, int>> NetworkPractice::missingEntries() const {
    std::vector<std::pair<int, int>> missing;
    for (const auto& entry : run_->floyd->steps[at(state_.done)].changed) {
        if (std::find(state_.found.begin(), state_.found.end(), entry) == state_.found.end()) missing.push_back(entry);
    }
    return missing;
}

Judgement NetworkPractice::finishStep() {
    if (question() != Question::Entry) return wrong("现在没有要完成的D(k)。");
    if (!missingEntries().empty()) return wrong("还有会变小的元素没有找到。");
    const FloydStep& step = run_->floyd->steps[at(state_.done)];
    // This must be worked out before advanceTo() changes done. With 4 steps and a negative cycle
    // on record, closing step 3 is what ends the calculation.
    const bool stops = !run_->floyd->negativeCycle.empty() && state_.done + 1 == run_->stepCount();
    advanceTo(state_.done + 1);
    if (stops) return right("对角线上出现了负数：有负回路，计算到此停止。");
    return right(step.changed.empty() ? "经过这个顶点没有哪条路变短。" : "这一步变小的元素都找到了。");
}

std::string NetworkPractice::hint() {
    if (finished()) return endText();
    // The first call raises the level to 1 and gives the rule; the second and later ones give the
    // answer, until right() or undo() sets the level back to 0.
    const bool answer = ++hintLevel_ > 1;
    const NetworkModel& model = run_->model;
    switch (question()) {
        case Question::Vertex: {
            if (!answer) return "在所有T标号中找最小的；一样小时取出现在前的顶点。";
            const int v = run_->dijkstra->steps[at(state_.done)].permanent;
            return "下一个得到P标号的是" + vertexName(model, v) + "。";
        }
        case Question::Entry: {
            const std::string via = vertexName(model, state_.done - 1);
            if (!answer) return "对每个不在" + via + "的行和列上的元素，看d(i," + via + ")+d(" + via + ",j)是否小于d(i,j)：小于的才变。";
            const auto missing = missingEntries();
            if (missing.empty()) return "变小的元素都找到了，按“本步完成”。";
            std::string names;
            for (const auto& [i, j] : missing) names += (names.empty() ? "" : "、") + entryName(model, i, j);
            return "还没找到的有：" + names + "。";
        }
        case Question::Edge: {
            const TreeResult& tree = *run_->tree;
            if (!answer) {
                switch (tree.method) {
                    case TreeMethod::Kruskal: return "在还没选的边中，找不与已选的边构成圈的最短的边；一样长的按书写的先后。";
                    case TreeMethod::BreakCycle: return "去掉圈上最长的边；一样长的去掉书写在后面的。";
                    case TreeMethod::Prim: return "在一端在树上、一端不在树上的边中找最短的；一样长的按书写的先后。";
                }
            }
            // When cycles are broken, each step is a question of its own. The other methods skip
            // rejections, so that the edge named is the one treeEdge() accepts.
            const int step = tree.method == TreeMethod::BreakCycle ? state_.done : nextTaking();
            return (tree.method == TreeMethod::BreakCycle ? "要去掉的是" : "下一条是") + edgeWords(model, tree.steps[at(step)].edge) + "。";
        }
        case Question::Done: break;
    }
    return endText();
}

}  // namespace orv::practice
