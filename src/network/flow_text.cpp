/*
 * Turns a flow run into Chinese sentences, titles, summary lines and marked tables, reading the
 * run without changing it. Where maximum flow and minimum cost differ, the exported functions test
 * run.maxFlow first and treat the other case as minimum cost. A round's starting flow comes from
 * flowBefore, and for minimum cost lengthNetwork then derives the W(f) arcs from that flow, so
 * words and tables of one round show the same numbers. Round arguments count from 0, while the
 * titles count from 1. Sentences and table cells are built from the same small helpers for labels,
 * paths and cuts.
 */
#include "network/flow_text.h"

#include <algorithm>

#include "network/network_text.h"

namespace orv::network {
namespace {

// Vertex, arc and round numbers are ints here. A negative one, such as the source label's from,
// would become a huge index, so callers rule it out first.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The separator goes in front of an item once the text is no longer empty, so {"a", "b"} gives
// "a，b" and an empty list gives an empty string. Empty items at the front therefore leave no
// separator behind them.
std::string listed(const std::vector<std::string>& items, const char* separator = "，") {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

// Names come out in the order of the vertex list, which is not sorted here.
std::string namesOf(const NetworkModel& model, const std::vector<int>& vertices, const char* separator = ", ") {
    std::vector<std::string> names;
    for (const int v : vertices) names.push_back(vertexName(model, v));
    return listed(names, separator);
}

// An absent delta stands for an unlimited amount, as at the source, and not for a missing value.
std::string deltaText(const std::optional<Rational>& delta) { return delta ? numberText(*delta) : "+∞"; }

// What an arc of a path can still be changed by: c − f forwards, f backwards.
Rational room(const NetworkModel& model, const std::vector<Rational>& flow, int arc, bool forward) {
    // With c=5 and f=2 a forward arc has room 3, and a backward arc has room 2, since at most the
    // present flow can be taken back.
    return forward ? model.edges[at(arc)].length - flow[at(arc)] : flow[at(arc)];
}

// --- Maximum flow ---------------------------------------------------------------------------

// "v2得到标号(+v1, min{3, 5}=3)：弧(v1,v2)上f=2<c=5"
std::string labelSentence(const NetworkModel& model, const std::vector<Rational>& flow, const LabellingRound& round, int v) {
    // Needs a labelled vertex other than the source: the label is dereferenced, and its from and
    // arc are used as indices, which the source's label cannot supply because its from is
    // negative.
    const FlowLabel& label = *round.labels[at(v)];
    const Edge& arc = model.edges[at(label.arc)];
    const Rational r = room(model, flow, label.arc, label.forward);
    // The amount is the smaller of the arc's room and the predecessor's delta. When the
    // predecessor's delta is unlimited there is nothing to compare, so only the number is written:
    // room 3 after 5 reads "min{3, 5}=3", while room 3 straight from the source reads "3".
    const std::optional<Rational>& before = round.labels[at(label.from)]->delta;
    const std::string amount = before ? "min{" + numberText(r) + ", " + numberText(*before) + "}=" + numberText(*label.delta)
                                      : numberText(*label.delta);
    const std::string sign = label.forward ? "+" : "−";
    // The reason shows the inequality that allowed the label: f<c for a forward arc, f>0 for a
    // backward one, where the arc runs into the vertex that gave the label.
    std::string why = label.forward ? "弧" + edgeText(model, label.arc) + "上f=" + numberText(flow[at(label.arc)]) + "<c=" + numberText(arc.length)
                                    : "弧" + edgeText(model, label.arc) + "流入" + vertexName(model, label.from) + "，f=" +
                                          numberText(flow[at(label.arc)]) + ">0";
    return vertexName(model, v) + "得到标号(" + sign + vertexName(model, label.from) + ", " + amount + ")（" + why + "）";
}

// Tells one labelling round in the order it happened: the source's label, each checked vertex,
// then either the augmenting path or the minimum cut. Each sentence becomes a line of its own.
std::string maxFlowRoundWords(const NetworkRun& run, int index) {
    const NetworkModel& model = run.model;
    const MaxFlowResult& result = *run.maxFlow;
    const LabellingRound& round = result.rounds[at(index)];
    // The flow as it stood when the round began. The labels were judged against it, so the final
    // flow would give wrong values of f in the sentences.
    const std::vector<Rational> flow = flowBefore(result, at(index));
    std::vector<std::string> sentences;
    sentences.push_back(std::string(index == 0 ? "" : "去掉上一轮的标号，重新标号。") + "发点" + vertexName(model, model.source) +
                        "标号(0, +∞)。");
    // Each checked vertex with the labels it gave, in the order given.
    std::size_t given = 1;
    // The counter given starts at 1 to pass over the source, and runs on across the checked
    // vertices. This relies on round.labelled being grouped by the vertex that gave the label, in
    // the same order as round.checked; a label out of that order would stop the inner loop and be
    // left out of the text.
    for (const int i : round.checked) {
        std::vector<std::string> labels;
        while (given < round.labelled.size() && round.labels[at(round.labelled[given])]->from == i) {
            labels.push_back(labelSentence(model, flow, round, round.labelled[given]));
            ++given;
        }
        sentences.push_back("检查" + vertexName(model, i) + "：" +
                            (labels.empty() ? std::string("没有能标号的相邻顶点。") : listed(labels, "；") + "。"));
    }
    // A path means the target was labelled and the flow grows by theta. An empty path marks the
    // closing round, the one place where the cut is told.
    if (!round.path.empty()) {
        const FlowPath& path = round.path;
        // The value before the adjustment, so that the sentence can show the step: value 7 with
        // theta 3 reads from 7 to 10.
        const Rational value = flowValue(model, flow);
        sentences.push_back(vertexName(model, model.target) + "得到标号，沿标号倒推得增广链" + pathText(model, path.vertices) + "（" +
                            arcsOfPathText(model, path) + "）。");
        sentences.push_back("θ=δ(" + vertexName(model, model.target) + ")=" + numberText(path.theta) + "：前向弧的流量加" +
                            numberText(path.theta) + "，后向弧的流量减" + numberText(path.theta) + "，流量值由" + numberText(value) +
                            "增加到" + numberText(value + path.theta) + "。");
    } else {
        sentences.push_back("已标号的顶点都检查过了，" + vertexName(model, model.target) + "得不到标号：没有增广链，当前的流就是最大流，流量值" +
                            numberText(result.value) + "。");
        sentences.push_back("标号的顶点组成" + sourceSideText(run) + "，截集(S, V−S)的弧是" + cutArcsText(run) + "，容量" + cutSumText(run) +
                            "，等于最大流量：这就是最小截集。");
    }
    return listed(sentences, "\n");
}

// --- Minimum-cost flow --------------------------------------------------------------------------

std::string minCostRoundWords(const NetworkRun& run, int index) {
    const NetworkModel& model = run.model;
    const MinCostResult& result = *run.minCost;
    const CheapestRound& round = result.rounds[at(index)];
    const std::vector<Rational> flow = flowBefore(model, result, at(index));
    const std::vector<LengthArc> w = lengthNetwork(model, flow);
    std::size_t negative = 0, reversed = 0;
    // Adds the two conditions as 0 or 1, counting negative lengths and reversed arcs in one pass.
    // An arc can count in both.
    for (const LengthArc& arc : w) negative += sgn(arc.length) < 0, reversed += !arc.forward;
    std::vector<std::string> sentences;
    sentences.push_back(std::string(index == 0 ? "从零流开始。" : "") + "作长度网络W(f" + std::to_string(index) + ")：" +
                        std::to_string(w.size()) + "条弧，其中反向弧" + std::to_string(reversed) + "条" +
                        (negative ? "，负长度的弧" + std::to_string(negative) + "条" : std::string()) + "。");
    // The closing phrase compares the last column with the one before it, so it needs at least
    // two: 4 columns read "d(4)=d(3)". With a single column there is no earlier one to name.
    const std::size_t columns = round.distances.size();
    sentences.push_back("用Bellman–Ford算法求" + vertexName(model, model.source) + "到各顶点的最短路：d(1)是" +
                        vertexName(model, model.source) + "直接到各顶点的弧长，" +
                        (columns > 1 ? "算到d(" + std::to_string(columns) + ")=d(" + std::to_string(columns - 1) + ")为止。"
                                     : std::string("已经不能再变小。")));
    if (round.path.empty()) {
        sentences.push_back("d(" + vertexName(model, model.target) + ")=+∞：W(f)中没有从" + vertexName(model, model.source) + "到" +
                            vertexName(model, model.target) + "的路，不能再增加流量。");
        // The run stopped short of the demanded value, so model.flowValue must be set whenever
        // aboveMaximum is, as it is dereferenced here.
        if (result.aboveMaximum) {
            sentences.push_back("最大流量只有" + numberText(result.value) + "，达不到要求的" + numberText(*model.flowValue) +
                                "；得到的是费用最小的最大流，费用" + numberText(result.cost) + "。");
        } else {
            sentences.push_back("当前的流就是最小费用最大流：流量" + numberText(result.value) + "，费用" + numberText(result.cost) + "。");
        }
        return listed(sentences, "\n");
    }
    const FlowPath& path = round.path;
    sentences.push_back("d(" + vertexName(model, model.target) + ")=" + numberText(round.pathCost) + "，沿各顶点最后变小时的来处倒推，最短路是" +
                        pathText(model, path.vertices) + "（" + arcsOfPathText(model, path) + "）。");
    std::vector<std::string> rooms;
    // path.arcs holds numbers of model arcs, not of W(f) arcs, so each room can be read from the
    // round's starting flow and the direction kept in path.forward.
    for (std::size_t k = 0; k < path.arcs.size(); ++k) rooms.push_back(numberText(room(model, flow, path.arcs[k], path.forward[k])));
    // Each round stores the value reached after it, so the value before this one is the previous
    // round's, or 0 in the first round, which starts from the zero flow.
    const Rational before = index == 0 ? Rational(0) : result.rounds[at(index - 1)].value;
    // The flow still wanted joins the minimum as its last term, to keep theta from overshooting
    // the demand: rooms 5 and 4, with 10 wanted and 7 sent, give min{5, 4, 3}=3.
    if (model.flowValue) rooms.push_back(numberText(*model.flowValue - before));
    sentences.push_back("θ=min{" + listed(rooms, ", ") + "}=" + numberText(path.theta) +
                        (model.flowValue ? "（最后一项是离要求的流量还差的量）" : "") + "：沿原方向的弧流量加" + numberText(path.theta) +
                        "，反向弧对应的弧流量减" + numberText(path.theta) + "。");
    // The added cost is theta times the path's length, so theta 3 on a path of length 4 adds 12.
    // round.cost is the running total and not this round's share.
    sentences.push_back("流量由" + numberText(before) + "增加到" + numberText(round.value) + "，费用增加" + numberText(path.theta) + "×" +
                        numberText(round.pathCost) + "=" + numberText(path.theta * round.pathCost) + "，共" + numberText(round.cost) + "。");
    // A run that meets its demand ends in a round that still has a path, so the ending is told
    // here and not in the branch for an empty path.
    if (model.flowValue && round.value == *model.flowValue) sentences.push_back("流量达到要求的" + numberText(*model.flowValue) + "，计算结束。");
    return listed(sentences, "\n");
}

// Pairs arcs and flows by position, so flow needs an entry for every arc of the model.
std::string flowListText(const NetworkModel& model, const std::vector<Rational>& flow) {
    std::vector<std::string> arcs;
    for (std::size_t e = 0; e < model.edges.size(); ++e) arcs.push_back(edgeText(model, static_cast<int>(e)) + " " + numberText(flow[e]));
    return listed(arcs);
}

}  // namespace

// A negative from marks the source, which no vertex labelled. It must be tested before vertexName
// is given that number.
std::string flowLabelText(const NetworkModel& model, const FlowLabel& label) {
    if (label.from < 0) return "(0, +∞)";
    return std::string("(") + (label.forward ? "+" : "−") + vertexName(model, label.from) + ", " + deltaText(label.delta) + ")";
}

std::string pairText(const Rational& first, const Rational& second) { return "(" + numberText(first) + ", " + numberText(second) + ")"; }

// Sorts the arcs by direction, keeping path order within each group. An empty group is said in
// words, so a path without backward arcs ends in "，没有后向弧" and not in a bare heading.
std::string arcsOfPathText(const NetworkModel& model, const FlowPath& path) {
    std::vector<std::string> forward, backward;
    for (std::size_t k = 0; k < path.arcs.size(); ++k) (path.forward[k] ? forward : backward).push_back(edgeText(model, path.arcs[k]));
    std::string text = "前向弧" + listed(forward, "、");
    if (forward.empty()) text = "没有前向弧";
    text += backward.empty() ? std::string("，没有后向弧") : "；后向弧" + listed(backward, "、");
    return text;
}

// This and the two cut functions below dereference run.maxFlow, so they are for maximum-flow runs
// only.
std::string sourceSideText(const NetworkRun& run) { return "S={" + namesOf(run.model, run.maxFlow->sourceSide) + "}"; }

std::string cutArcsText(const NetworkRun& run) {
    std::vector<std::string> arcs;
    for (const int e : run.maxFlow->cutArcs) arcs.push_back(edgeText(run.model, e));
    return arcs.empty() ? std::string("（没有弧）") : listed(arcs, "、");
}

// The sum is spelled out only for two or more arcs, as in "9+6=15". One arc, or none, shows just
// the capacity, since "9=9" would tell nothing. The total is the stored cutCapacity and is not
// added up here.
std::string cutSumText(const NetworkRun& run) {
    std::vector<std::string> parts;
    for (const int e : run.maxFlow->cutArcs) parts.push_back(numberText(run.model.edges[at(e)].length));
    if (parts.size() <= 1) return numberText(run.maxFlow->cutCapacity);
    return listed(parts, "+") + "=" + numberText(run.maxFlow->cutCapacity);
}

std::string flowGraphWords(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    const std::string s = vertexName(model, model.source), t = vertexName(model, model.target);
    if (run.maxFlow) {
        const Rational& initial = run.maxFlow->initialValue;
        bool given = false;
        // In a maximum-flow model an arc's second number is its starting flow; in a minimum-cost
        // model it is the unit cost. The arcs are tested and not the initial value, because a flow
        // running round a cycle has value 0 and is still not the zero flow.
        for (const Edge& e : model.edges) given = given || sgn(e.second) != 0;
        return "用标号法求从发点" + s + "到收点" + t + "的最大流，弧旁写(容量c, 流量f)，从" +
               (given ? "给定的可行流（流量值" + numberText(initial) + "）" : std::string("零流")) + "开始。\n" +
               "标号：发点标(0, +∞)；先标号的顶点先检查，检查vi时按顶点出现的先后看它的相邻顶点：弧(vi,vj)上f<c时vj标(+vi, δ)，"
               "弧(vj,vi)上f>0时vj标(−vi, δ)，δ取这条弧可调的量（c−f或f）与vi的δ中较小的。\n" +
               "收点得到标号就沿标号倒推出增广链，前向弧加θ、后向弧减θ（θ是收点的δ），再重新标号；收点得不到标号时，已标号的顶点集S与其余顶点给出最小截集。";
    }
    const std::string goal = model.flowValue ? "流量为" + numberText(*model.flowValue) + "的费用最小的流" : std::string("费用最小的最大流");
    return "用逐次最短路法求从发点" + s + "到收点" + t + "的" + goal + "，弧旁写(容量, 单位费用)。\n" +
           "从零流开始，每一轮作长度网络W(f)：f<c的弧保留，长度为它的费用；f>0的弧添一条反向弧，长度为费用的相反数。\n" +
           "W(f)中有负长度的弧，用Bellman–Ford算法求" + s + "到" + t + "的最短路：d(1)是" + s +
           "直接到各顶点的弧长，d(t)(vj)=min{d(t−1)(vi)+wij}，直到相邻两列相同；一样短时保留先找到的来处。\n" +
           "沿最短路调整θ（路上可调的最小量" + (model.flowValue ? std::string("，不超过还差的流量") : "") + "），直到" +
           (model.flowValue ? std::string("流量达到要求，或") : "") + "W(f)中没有从" + s + "到" + t + "的路。";
}

// Without a maximum-flow result the run must hold a minimum-cost one, which minCostRoundWords
// dereferences.
std::string flowRoundWords(const NetworkRun& run, int round) {
    return run.maxFlow ? maxFlowRoundWords(run, round) : minCostRoundWords(run, round);
}

std::string flowResultWords(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    if (run.maxFlow) {
        const MaxFlowResult& r = *run.maxFlow;
        return "最大流量是" + numberText(r.value) + "。各弧的流量：" + flowListText(model, r.flow) + "。\n最小截集：" + sourceSideText(run) +
               "，截集的弧" + cutArcsText(run) + "，容量" + cutSumText(run) + "，与最大流量相等。";
    }
    const MinCostResult& r = *run.minCost;
    // aboveMaximum is tested first because a demanded value is set in that case too, and the
    // second choice would then claim that the demand was met.
    std::string text = r.aboveMaximum ? "要求的流量" + numberText(*model.flowValue) + "超过了最大流量" + numberText(r.value) +
                                            "，只能送出" + numberText(r.value) + "：这是费用最小的最大流。"
                       : model.flowValue ? "流量为" + numberText(r.value) + "的最小费用流"
                                         : "最小费用最大流：流量" + numberText(r.value);
    // The text for an unreachable demand already ends its sentence, so the cost starts a new one
    // there; the other two texts are continued after a comma.
    if (!r.aboveMaximum) text += "，费用" + numberText(r.cost) + "。";
    else text += "费用" + numberText(r.cost) + "。";
    return text + "\n各弧的流量：" + flowListText(model, r.flow) + "。";
}

std::string flowRoundTitle(const NetworkRun& run, int round) {
    const NetworkModel& model = run.model;
    // The page number is one more than the index of the flow: round 0 is titled "第1轮" but works on
    // W(f0), as in the narration.
    const std::string head = "第" + std::to_string(round + 1) + "轮";
    if (run.maxFlow) {
        const FlowPath& path = run.maxFlow->rounds[at(round)].path;
        if (path.empty()) return head + "标号：" + vertexName(model, model.target) + "得不到标号，得到最小截集";
        return head + "标号：增广链" + pathText(model, path.vertices) + "，θ=" + numberText(path.theta);
    }
    const CheapestRound& r = run.minCost->rounds[at(round)];
    if (r.path.empty()) return head + "：W(f" + std::to_string(round) + ")中没有到" + vertexName(model, model.target) + "的路";
    return head + "：W(f" + std::to_string(round) + ")中的最短路" + pathText(model, r.path.vertices) + "，长" + numberText(r.pathCost) +
           "，θ=" + numberText(r.path.theta);
}

std::string flowShortRoundTitle(int round) { return "第" + std::to_string(round + 1) + "轮"; }

std::vector<std::pair<std::string, std::string>> flowSummaryLines(const NetworkRun& run) {
    const NetworkModel& model = run.model;
    // The spaces pad short labels to the width of the longer ones: three wide characters and four
    // blanks take ten columns, the same as the five wide characters of "最大流量：".
    std::vector<std::pair<std::string, std::string>> lines{{"发点：    ", vertexName(model, model.source)},
                                                           {"收点：    ", vertexName(model, model.target)}};
    if (run.maxFlow) {
        const MaxFlowResult& r = *run.maxFlow;
        // Tests the value, unlike flowGraphWords, which tests the arcs, so a given flow of value 0
        // gets no line here.
        if (sgn(r.initialValue) != 0) lines.emplace_back("初始流量：", numberText(r.initialValue));
        lines.emplace_back("最大流量：", numberText(r.value));
        lines.emplace_back("最小截集：", sourceSideText(run) + "，弧" + cutArcsText(run));
        lines.emplace_back("截集容量：", cutSumText(run));
        return lines;
    }
    const MinCostResult& r = *run.minCost;
    lines.emplace_back("要求流量：", model.flowValue ? numberText(*model.flowValue) : std::string("最大流"));
    lines.emplace_back("流量：    ", numberText(r.value) + (r.aboveMaximum ? "（最大流量，达不到要求）" : ""));
    lines.emplace_back("最小费用：", numberText(r.cost));
    return lines;
}

}  // namespace orv::network

namespace orv::network {
namespace {

std::size_t index(int i) { return static_cast<std::size_t>(i); }

// Keeps cells and marked the same shape: missing marks are filled with false and surplus ones
// dropped, so a reader can use one pair of indices for both.
void addRow(FlowTable& table, std::vector<std::string> cells, std::vector<bool> marks = {}) {
    marks.resize(cells.size(), false);
    table.cells.push_back(std::move(cells));
    table.marked.push_back(std::move(marks));
}

// True for either direction of travel, since a backward arc's flow changes as well.
bool onPath(const FlowPath& path, int arc) { return std::find(path.arcs.begin(), path.arcs.end(), arc) != path.arcs.end(); }

// Every arc with its capacity (and cost), its flow at the round's start and, where the round
// sends θ, its flow after, the changed ones marked.
FlowTable arcFlowTable(const NetworkRun& run, const std::vector<Rational>& flow, const FlowPath& path,
                       const std::vector<int>& cut = {}) {
    const NetworkModel& model = run.model;
    // Optional columns depend on the run, the path and the cut. The header and the rows below must
    // test the same conditions in the same order, or cells would end up under the wrong heading.
    const bool costs = run.minCost.has_value();
    FlowTable table;
    std::vector<std::string> head{"弧", "容量"};
    if (costs) head.push_back("费用");
    head.push_back("流量");
    if (!path.empty()) head.push_back("调整后");
    if (!cut.empty()) head.push_back("截集");
    addRow(table, head);
    std::vector<Rational> after = flow;
    // With theta 3, a forward arc goes from 2 to 5 and a backward arc from 4 to 1. Arcs off the
    // path keep their flow, and with an empty path the copy is not shown.
    for (std::size_t k = 0; k < path.arcs.size(); ++k) after[index(path.arcs[k])] += path.forward[k] ? path.theta : -path.theta;
    for (int e = 0; e < static_cast<int>(model.edges.size()); ++e) {
        const Edge& arc = model.edges[index(e)];
        std::vector<std::string> row{edgeText(model, e), numberText(arc.length)};
        if (costs) row.push_back(numberText(arc.second));
        row.push_back(numberText(flow[index(e)]));
        // Covers the fixed cells, none of them marked. Each optional cell then adds its own mark,
        // so the two lists stay in step.
        std::vector<bool> marks(row.size(), false);
        if (!path.empty()) {
            row.push_back(numberText(after[index(e)]));
            marks.push_back(onPath(path, e));
        }
        if (!cut.empty()) {
            const bool in = std::find(cut.begin(), cut.end(), e) != cut.end();
            row.push_back(in ? "是" : "");
            marks.push_back(in);
        }
        addRow(table, row, marks);
    }
    return table;
}

// Gives two tables: the labels, laid out with one column per vertex, and the arcs with their flow.
std::vector<FlowTable> labellingTables(const NetworkRun& run, int round) {
    const NetworkModel& model = run.model;
    const LabellingRound& r = run.maxFlow->rounds[index(round)];
    FlowTable labels;
    std::vector<std::string> names{"顶点"}, texts{"标号"};
    std::vector<bool> marks{false};
    for (int v = 0; v < model.vertexCount(); ++v) {
        names.push_back(vertexName(model, v));
        // An unlabelled vertex keeps an empty cell, so that the labels stay below their names.
        texts.push_back(r.labels[index(v)] ? flowLabelText(model, *r.labels[index(v)]) : std::string());
        // The target's label is marked because it decides the round: with it there is a path to
        // adjust, without it the flow is maximal and no cell is marked.
        marks.push_back(v == model.target && r.labels[index(v)].has_value());
    }
    addRow(labels, names);
    addRow(labels, texts, marks);
    const std::vector<Rational> flow = flowBefore(*run.maxFlow, index(round));
    const bool last = r.path.empty();
    // The cut is passed only for the closing round, which has no path, so the adjusted flow and
    // the cut do not share a table.
    return {labels, arcFlowTable(run, flow, r.path, last ? run.maxFlow->cutArcs : std::vector<int>())};
}

std::vector<FlowTable> cheapestTables(const NetworkRun& run, int round) {
    const NetworkModel& model = run.model;
    const CheapestRound& r = run.minCost->rounds[index(round)];
    const std::vector<Rational> flow = flowBefore(model, *run.minCost, index(round));
    // r.through holds positions in this list, so it has to be built from the same starting flow as
    // the round's own; any other flow could shift the arcs and mark the wrong ones.
    const std::vector<LengthArc> w = lengthNetwork(model, flow);
    FlowTable lengths;
    addRow(lengths, {"W(f" + std::to_string(round) + ")的弧", "长度"});
    std::vector<int> pathArcs;  // into w
    // Walks back from the target, through[v] being the W(f) arc by which v was last reached. If
    // the target was reached by arc 4 from v2 and v2 by arc 1 from the source, the result is 4, 1.
    // The reversed order does no harm, as only membership is asked below. Without a path the
    // target has no such arc, so the loop must not start.
    for (int v = model.target; !r.path.empty() && v != model.source; v = w[index(r.through[index(v)])].from) {
        pathArcs.push_back(r.through[index(v)]);
    }
    for (std::size_t a = 0; a < w.size(); ++a) {
        const bool marked = std::find(pathArcs.begin(), pathArcs.end(), static_cast<int>(a)) != pathArcs.end();
        addRow(lengths, {"(" + vertexName(model, w[a].from) + "," + vertexName(model, w[a].to) + ")", numberText(w[a].length)},
               {false, marked});
    }
    FlowTable table;
    std::vector<std::string> head{"顶点"};
    for (std::size_t t = 0; t < r.distances.size(); ++t) head.push_back("d(" + std::to_string(t + 1) + ")");
    addRow(table, head);
    for (int v = 0; v < model.vertexCount(); ++v) {
        std::vector<std::string> row{vertexName(model, v)};
        // An absent distance means that the vertex has not been reached in that column.
        for (const auto& column : r.distances) row.push_back(column[index(v)] ? numberText(*column[index(v)]) : "+∞");
        std::vector<bool> marks(row.size(), false);
        // Marks the last column, the final distances, for the vertices on the path. The row holds
        // at least the vertex name, so back() has an element to refer to.
        marks.back() = std::find(r.path.vertices.begin(), r.path.vertices.end(), v) != r.path.vertices.end();
        addRow(table, row, marks);
    }
    std::vector<FlowTable> tables{lengths, table};
    // The closing round changes no flow, so it has only the first two tables.
    if (!r.path.empty()) tables.push_back(arcFlowTable(run, flow, r.path));
    return tables;
}

}  // namespace

// A run with neither result gives an empty list and not a failed access, unlike the word functions
// for a round.
std::vector<FlowTable> flowRoundTables(const NetworkRun& run, int round) {
    if (run.maxFlow) return labellingTables(run, round);
    if (run.minCost) return cheapestTables(run, round);
    return {};
}

// One of the two results must be present. The empty path leaves out the adjusted column, and a cut
// without arcs leaves out the cut column.
FlowTable flowResultTable(const NetworkRun& run) {
    const std::vector<Rational>& flow = run.maxFlow ? run.maxFlow->flow : run.minCost->flow;
    return arcFlowTable(run, flow, FlowPath{}, run.maxFlow ? run.maxFlow->cutArcs : std::vector<int>());
}

}  // namespace orv::network
