/*
 * Questions a student on a finished maximum-flow or minimum-cost-flow run and judges the answers
 * against its recorded rounds. The state is a round, the number of labels given in it and a done
 * flag; question() derives what is asked from these and the run, so the question is never stored.
 * A right answer calls advance(), which saves the old state before setting the new one, and then
 * right(), which adds the next prompt. undo() restores the last saved state, and the number of
 * saved states is also the count of right answers.
 */
#include "practice/flow_practice.h"

#include "network/flow_text.h"
#include "network/network_text.h"

namespace orv::practice {
namespace {

using namespace orv::network;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

FlowPractice::FlowPractice(std::shared_ptr<const NetworkRun> run) : run_(std::move(run)) {
    // A flow value of 0 has no round at all.
    state_.done = run_->stepCount() == 0;
}

// Reads run_->maxFlow, so it may be called only for a maximum-flow run.
const LabellingRound& FlowPractice::labelling() const { return run_->maxFlow->rounds[at(state_.round)]; }

bool FlowPractice::lastRound() const { return state_.round + 1 == run_->stepCount(); }

FlowPractice::Question FlowPractice::question() const {
    if (state_.done) return Question::Done;
    // In a minimum-cost run each round asks for θ, except a last round whose path is empty. A run
    // that stops because the required flow is reached ends with a θ instead.
    if (run_->minCost) return lastRound() && run_->minCost->rounds.back().path.empty() ? Question::NoPath : Question::Theta;
    const LabellingRound& round = labelling();
    // The source counts as labelled from the start. If a round labels 4 vertices, labels goes from
    // 1 to 4 over three questions, and then the path decides between θ and no path.
    if (state_.labels < static_cast<int>(round.labelled.size())) return Question::Label;
    return round.path.empty() ? Question::NoPath : Question::Theta;
}

std::string FlowPractice::prompt() const {
    const NetworkModel& model = run_->model;
    const std::string t = vertexName(model, model.target);
    switch (question()) {
        case Question::Label: return "选+或−，填δ，再点击下一个得到标号的顶点。";
        case Question::Theta:
            return run_->maxFlow ? t + "得到了标号：填调整量θ，按“θ”。" : "W(f)中的最短路已经标红：填这条路上的调整量θ，按“θ”。";
        case Question::NoPath:
            return run_->maxFlow ? "如果再没有顶点能标号，按“得不到标号”；否则继续标号。"
                                 : "W(f)中到" + t + "的最短路长是+∞：按“没有路了”。";
        case Question::Done: break;
    }
    return endText();
}

std::string FlowPractice::endText() const {
    const std::string counts = "回答了" + std::to_string(rightAnswers() + wrong_) + "次，答错" + std::to_string(wrong_) + "次。";
    return "练习完成：" + counts + "向后翻页看结果。";
}

// Must follow advance(), because the prompt added here is the one for the new state.
Judgement FlowPractice::right(std::string text) {
    hintLevel_ = 0;
    if (!finished()) text += prompt();
    return {true, "对：" + std::move(text)};
}

Judgement FlowPractice::wrong(std::string text) {
    ++wrong_;
    return {false, std::move(text)};
}

// Each right answer adds exactly one entry to history_. A second call for one answer would distort
// the count and make undo() stop halfway.
void FlowPractice::advance(State next) {
    history_.push_back(state_);
    state_ = next;
}

bool FlowPractice::undo() {
    // Wrong answers are not in the history, so undoing leaves their count alone.
    if (history_.empty()) return false;
    state_ = history_.back();
    history_.pop_back();
    hintLevel_ = 0;
    return true;
}

bool FlowPractice::labellable(int vertex) const {
    const NetworkModel& model = run_->model;
    const LabellingRound& round = labelling();
    // The flow at the start of this round, which stays the same while its labels are given.
    const std::vector<Rational> flow = flowBefore(*run_->maxFlow, at(state_.round));
    for (int k = 0; k < state_.labels; ++k) {
        const int i = round.labelled[at(k)];
        for (std::size_t e = 0; e < model.edges.size(); ++e) {
            const Edge& arc = model.edges[e];
            // arc.length serves as the capacity here. An arc with f=5 and c=5 gives no forward
            // label, while one with f=2 leading from the vertex to a labelled one gives a backward
            // label.
            if (arc.from == i && arc.to == vertex && flow[e] < arc.length) return true;
            if (arc.to == i && arc.from == vertex && sgn(flow[e]) > 0) return true;
        }
    }
    return false;
}

// Checks the vertex first, then the sign, then δ, so the student hears of the first thing that is
// wrong. The vertex itself can fail in three ways: it has a label, it cannot get one yet, or
// another comes before it.
Judgement FlowPractice::label(int vertex, bool forward, const Rational& delta) {
    if (question() != Question::Label && question() != Question::NoPath) return wrong("现在不是标号的时候。");
    const NetworkModel& model = run_->model;
    const LabellingRound& round = labelling();
    const std::string name = vertexName(model, vertex);
    for (int k = 0; k < state_.labels; ++k) {
        if (round.labelled[at(k)] == vertex) return wrong(name + "已经有标号了，一轮中每个顶点只标一次。");
    }
    if (!labellable(vertex)) {
        return wrong(name + "现在还不能标号：已标号的顶点没有f<c的弧指向它，它也没有f>0的弧指向已标号的顶点。");
    }
    // The question is tested first because with no path left all the labels are given, and
    // state_.labels would index past the end of labelled.
    if (question() == Question::NoPath || round.labelled[at(state_.labels)] != vertex) {
        return wrong(name + "可以标号，但按规则还有顶点要先标：先标号的顶点先检查，检查时按顶点出现的先后看它的相邻顶点。");
    }
    // Refers into the run and not into the state, so it can still be used for the text after
    // advance().
    const FlowLabel& label = *round.labels[at(vertex)];
    if (forward != label.forward) {
        return wrong("符号不对：沿弧的方向（弧从正在检查的顶点指向" + name + "，f<c）标+，逆着弧的方向（f>0）标−；先用流出的弧。");
    }
    if (delta != *label.delta) {
        return wrong("δ不对：δ取这条弧可调的量（前向弧c−f，后向弧f）与正在检查的顶点的δ中较小的。");
    }
    advance({state_.round, state_.labels + 1, false});
    return right(name + "得到标号" + flowLabelText(model, label) + "。");
}

Judgement FlowPractice::theta(const Rational& value) {
    if (question() != Question::Theta) {
        return wrong(question() == Question::Label ? "收点还没有得到标号，还不能定θ。" : "这一轮没有可以调整的路。");
    }
    const FlowPath& path = run_->maxFlow ? labelling().path : run_->minCost->rounds[at(state_.round)].path;
    if (value != path.theta) {
        return wrong(run_->maxFlow ? "θ不对：θ就是收点标号中的δ。"
                                   : run_->model.flowValue ? "θ不对：θ是路上各弧可调的量（原方向的弧c−f，反向弧f）中最小的，也不能超过离要求的流量还差的量。"
                                                           : "θ不对：θ是路上各弧可调的量（原方向的弧c−f，反向弧f）中最小的。");
    }
    // Has to be read before advance(), since lastRound() looks at the current round.
    const bool last = lastRound();
    // The next round starts again with only the source labelled. After the last round the index
    // stays put and done is set: of 3 rounds, the last leaves round at 2 and not 3.
    advance({state_.round + (last ? 0 : 1), 1, last});
    return right("θ=" + numberText(path.theta) + "，沿路调整流量" + (last ? "；流量达到要求，计算结束。" : "，进入下一轮。"));
}

Judgement FlowPractice::noPath() {
    if (question() == Question::NoPath) {
        // Round and labels are kept, so only the done flag separates this state from the one
        // before it.
        advance({state_.round, state_.labels, true});
        return right(run_->maxFlow ? "收点得不到标号：当前的流就是最大流，已标号的顶点给出最小截集。"
                                   : "W(f)中没有路，不能再增加流量：当前的流就是所求的流。");
    }
    if (question() == Question::Label) return wrong("还有顶点能标号：检查完所有已标号的顶点之前，不能下结论。");
    return wrong(run_->maxFlow ? "收点已经得到标号了，有增广链。" : "W(f)中有从发点到收点的路。");
}

std::string FlowPractice::hint() {
    const NetworkModel& model = run_->model;
    // Level 0 gives the rule and later levels the answer. The level goes back to 0 after a right
    // answer or an undo, but not after a wrong answer.
    const int level = hintLevel_++;
    switch (question()) {
        case Question::Label: {
            if (level == 0) return "先标号的顶点先检查；检查vi时按顶点出现的先后看它的相邻顶点：弧(vi,vj)上f<c标(+vi, δ)，弧(vj,vi)上f>0标(−vi, δ)。";
            // The index is valid because Label is asked only while fewer labels are given than the
            // round has.
            const int v = labelling().labelled[at(state_.labels)];
            return "下一个是" + vertexName(model, v) + "，标号" + flowLabelText(model, *labelling().labels[at(v)]) + "。";
        }
        case Question::Theta: {
            const FlowPath& path = run_->maxFlow ? labelling().path : run_->minCost->rounds[at(state_.round)].path;
            if (level == 0) return run_->maxFlow ? "θ是收点的δ。" : "θ取路上各弧可调的量中最小的（有要求的流量时，也不超过还差的量）。";
            return "θ=" + numberText(path.theta) + "。";
        }
        case Question::NoPath:
            return run_->maxFlow ? "已标号的顶点都检查过了，没有能再标号的顶点：按“得不到标号”。" : "d(" + vertexName(model, model.target) + ")=+∞：按“没有路了”。";
        case Question::Done: break;
    }
    return endText();
}

NetworkShown FlowPractice::shown() const {
    NetworkShown shown;
    shown.step = state_.round;
    // Once finished only the step is passed on; the round and its label count keep their default
    // values.
    if (finished()) return shown;
    shown.flowRound = state_.round;
    shown.flowLabels = state_.labels;
    return shown;
}

}  // namespace orv::practice
