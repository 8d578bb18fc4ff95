// Flow practice worked through: the labels in the method's order with their reasons, θ, the end
// of a run, undo and the hints.
#include <gtest/gtest.h>

#include <memory>

#include "../network/network_fixture.h"
#include "practice/flow_practice.h"

namespace orv::practice {
namespace {

using network::Rational;
using network::test::vertex;
using Question = FlowPractice::Question;

// The practice shares ownership of the run through this pointer, so a test can keep reading the
// same model and rounds that the practice judges by.
std::shared_ptr<const network::NetworkRun> runOf(const std::string& text) {
    return std::make_shared<const network::NetworkRun>(network::test::runOf(text));
}

// The first number of an arc is its capacity and the second the flow already on it, so vs to v1
// can still take 8-3 = 5 and vs to v2 can take 7-0 = 7.
const std::string kLabelling = "maxflow vs vt\nvs -> v1 8 3\nvs -> v2 7 0\nv1 -> v2 5 2\nv1 -> vt 9 1\nv2 -> vt 6 2\n";

TEST(FlowPractice, LabelsInTheMethodsOrderEachWrongAnswerWithItsReason) {
    const auto run = runOf(kLabelling);
    const network::NetworkModel& m = run->model;
    FlowPractice p(run);
    const int v1 = vertex(m, "v1"), v2 = vertex(m, "v2"), vt = vertex(m, "vt"), vs = vertex(m, "vs");
    EXPECT_EQ(p.question(), Question::Label);
    struct Wrong {
        const char* what;
        int vertex;
        bool forward;
        int delta;
        const char* reason;
    };
    // The label due is v1 with (+vs, 5), and each row breaks one part of it. The 8 in the last row
    // is the capacity of (vs,v1) with its flow of 3 not taken off. One practice serves all five
    // rows because a wrong answer leaves the same label due.
    const Wrong wrongs[] = {
        {"the source again", vs, true, 5, "vs已经有标号了"},
        {"not reachable yet", vt, true, 5, "vt现在还不能标号"},
        {"reachable, but v1 comes first", v2, true, 7, "v2可以标号，但按规则还有顶点要先标"},
        {"the wrong sign", v1, false, 5, "符号不对"},
        {"the wrong delta", v1, true, 8, "δ不对"},
    };
    for (const Wrong& w : wrongs) {
        const Judgement j = p.label(w.vertex, w.forward, w.delta);
        EXPECT_FALSE(j.right) << w.what;
        EXPECT_NE(j.text.find(w.reason), std::string::npos) << w.what << ": " << j.text;
    }
    EXPECT_EQ(p.wrongAnswers(), 5);
    EXPECT_EQ(p.label(v1, true, 5).text, "对：v1得到标号(+vs, 5)。选+或−，填δ，再点击下一个得到标号的顶点。");
    EXPECT_TRUE(p.label(v2, true, 7).right);
    EXPECT_FALSE(p.theta(5).right);  // vt not labelled yet
    EXPECT_TRUE(p.label(vt, true, 5).right);
    EXPECT_EQ(p.question(), Question::Theta);
    // vt has its label from v1, with min(5, 9-1) = 5, so θ is 5. The 7 is the δ of v2, which is
    // not on that path.
    EXPECT_FALSE(p.theta(7).right);
    EXPECT_TRUE(p.theta(5).right);
    // Round 2 shows the flow after θ; (vs,v1) is full, so v2 comes first and labels v1 backwards.
    EXPECT_EQ(p.shown().flowRound, 1);
    // The source's own label is counted, so a round starts at 1 before anything is answered.
    EXPECT_EQ(p.shown().flowLabels, 1);
    EXPECT_TRUE(p.label(v2, true, 7).right);
    // v1 is reached against the arc v1 -> v2, which carries a flow of 2: δ = min(7, 2) = 2 is
    // right here and only the sign is wrong.
    EXPECT_NE(p.label(v1, true, 2).text.find("符号不对"), std::string::npos);
    EXPECT_TRUE(p.label(v1, false, 2).right);
    // Undo takes back the last right answer only.
    EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.shown().flowLabels, 2);
    EXPECT_EQ(p.hint().find("先标号的顶点先检查"), 0u);
    EXPECT_EQ(p.hint(), "下一个是v1，标号(−v2, 2)。");
}

TEST(FlowPractice, EachRunWorkedToItsEnd) {
    for (const std::string text : {kLabelling, std::string("mincost s t\ns -> a 2 -3\na -> t 1 1\ns -> t 2 0\n"),
                                   std::string("mincost s t 2\ns -> a 2 1\na -> t 2 1\n")}) {
        const auto run = runOf(text);
        FlowPractice p(run);
        int answers = 0;
        // The bound of 100 ends the loop if the practice never finishes; the check on finished()
        // then fails instead of the test hanging.
        while (!p.finished() && answers < 100) {
            ++answers;
            const auto round = static_cast<std::size_t>(*p.shown().flowRound);
            switch (p.question()) {
                case Question::Label: {
                    const auto& r = run->maxFlow->rounds[round];
                    // The count of labels shown includes the source, so used as an index it gives
                    // the next vertex to be labelled.
                    const int v = r.labelled[static_cast<std::size_t>(p.shown().flowLabels)];
                    ASSERT_TRUE(p.label(v, r.labels[static_cast<std::size_t>(v)]->forward, *r.labels[static_cast<std::size_t>(v)]->delta).right);
                    break;
                }
                case Question::Theta:
                    ASSERT_TRUE(p.theta(run->maxFlow ? run->maxFlow->rounds[round].path.theta : run->minCost->rounds[round].path.theta).right);
                    break;
                case Question::NoPath: ASSERT_TRUE(p.noPath().right); break;
                case Question::Done: break;
            }
        }
        EXPECT_TRUE(p.finished()) << text;
        EXPECT_EQ(p.wrongAnswers(), 0);
        EXPECT_EQ(p.endText(), "练习完成：回答了" + std::to_string(answers) + "次，答错0次。向后翻页看结果。");
    }
    // A flow value reached in the last round with a path ends on θ; a value of 0 has nothing to do.
    EXPECT_TRUE(FlowPractice(runOf("mincost s t 0\ns -> t 1 1\n")).finished());
}

}  // namespace
}  // namespace orv::practice
