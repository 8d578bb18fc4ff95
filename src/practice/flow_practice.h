// Practice on a flow network, one answer at a time, as the course has it done by hand.
//   Maximum flow: each round the student labels the vertices in the method's order (the vertex,
//   + or −, and δ; its predecessor is the vertex being checked), names θ once T is labelled, and
//   in the last round says that T cannot be labelled.
//   Minimum-cost flow: each round's page shows W(f), Bellman–Ford's table and the cheapest path;
//   the student names θ, and in the last round says that no path is left.
// The page shows what has been answered (shown()); a wrong answer says what is wrong with it and
// never names the right answer; hint() gives the rule and then the answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/network_run.h"
#include "practice/judgement.h"

namespace orv::practice {

class FlowPractice {
public:
    enum class Question {
        Label,   // maximum flow: the next vertex's label
        Theta,   // θ of the round's path
        NoPath,  // the last round: T cannot be labelled, or W(f) has no path to T
        Done,
    };

    explicit FlowPractice(std::shared_ptr<const network::NetworkRun> run);

    const network::NetworkRun& run() const { return *run_; }
    Question question() const;
    bool finished() const { return question() == Question::Done; }
    std::string prompt() const;

    Judgement label(int vertex, bool forward, const network::Rational& delta);
    Judgement theta(const network::Rational& value);
    // The student says no more can be done in this round: T is not labelled, W(f) has no path.
    Judgement noPath();
    std::string hint();
    bool undo();

    // The round worked on (the page shown) and its labels given so far.
    network::NetworkShown shown() const;
    int rightAnswers() const { return static_cast<int>(history_.size()); }
    int wrongAnswers() const { return wrong_; }
    std::string endText() const;

private:
    struct State {
        int round = 0;
        int labels = 1;  // labels given in the round, the source's (0, +∞) among them
        bool done = false;
    };
    Judgement right(std::string text);
    Judgement wrong(std::string text);
    void advance(State next);
    const network::LabellingRound& labelling() const;
    bool lastRound() const;
    // The label `vertex` could get now from the vertices labelled so far (checked in order), if any.
    bool labellable(int vertex) const;

    std::shared_ptr<const network::NetworkRun> run_;
    State state_;
    std::vector<State> history_;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
