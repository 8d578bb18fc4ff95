// Practice on a network run, one answer at a time, from the first step to the last as the course
// has them done by hand: Dijkstra's next P vertex; 避圈法's and Prim's next edge of the tree, or
// 破圈法's edge to take out of the cycle shown; Floyd's entries of D(k) that get smaller, then the
// step declared done. The page shows the steps done so far (shown()); a right answer reveals its
// step, a wrong one says what is wrong with it and never names the right answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "network/network_run.h"
#include "practice/judgement.h"

namespace orv::practice {

class NetworkPractice {
public:
    enum class Question {
        Vertex,  // Dijkstra: the vertex that becomes P next
        Edge,    // a tree: the next edge taken (避圈法, Prim) or the edge taken out of the cycle (破圈法)
        Entry,   // Floyd: an entry of D(k) that gets smaller, or finishStep once all are found
        Done,    // the run's last step is done
    };

    explicit NetworkPractice(std::shared_ptr<const network::NetworkRun> run);

    const network::NetworkRun& run() const { return *run_; }
    Question question() const;
    bool finished() const { return question() == Question::Done; }
    // "练习：点击下一个得到P标号的顶点。", ...
    std::string prompt() const;

    Judgement chooseVertex(int vertex);
    Judgement chooseEdge(int edge);
    Judgement chooseEntry(int i, int j);
    // Floyd: the student says every entry of D(k) that gets smaller has been found.
    Judgement finishStep();
    // The hint to the question asked: first the rule, then the answer.
    std::string hint();
    // Back to the question before the last right answer; false at the start.
    bool undo();

    // What the page shows: the step done last and the work on the next.
    network::NetworkShown shown() const;
    int rightAnswers() const { return static_cast<int>(history_.size()); }
    int wrongAnswers() const { return wrong_; }
    std::string endText() const;

private:
    struct State {
        int done = 0;  // the steps done (revealed)
        std::vector<std::pair<int, int>> found;
    };
    Judgement right(std::string text);
    Judgement wrong(std::string text);
    void advanceTo(int done);
    Judgement treeEdge(int edge);
    Judgement breakEdge(int edge);
    // The edges taken by the steps done, and the next step that takes one.
    std::vector<int> takenEdges() const;
    int nextTaking() const;
    std::vector<std::pair<int, int>> missingEntries() const;

    std::shared_ptr<const network::NetworkRun> run_;
    State state_;
    std::vector<State> history_;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
