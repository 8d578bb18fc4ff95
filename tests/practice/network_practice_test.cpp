// Practice on the worked network examples: each answer judged with its reason, the right ones
// revealing their step, hints, and undo.
#include <gtest/gtest.h>

#include <memory>

#include "../network/network_fixture.h"
#include "network/network_text.h"
#include "practice/network_practice.h"

namespace orv::network {
namespace {

using practice::NetworkPractice;
using test::vertex;

// The method matters only for a tree problem; the shortest path and Floyd tests leave it at its
// default.
std::shared_ptr<const NetworkRun> shared(const std::string& text, TreeMethod method = TreeMethod::Kruskal) {
    return std::make_shared<const NetworkRun>(test::runOf(text, method));
}

struct Answer {
    const char* what;
    bool right;
    std::string text;
};

TEST(NetworkPractice, DijkstraTheNextPermanentVertex) {
    const auto run = shared(test::kDijkstraExample);
    NetworkPractice practice(run);
    EXPECT_EQ(practice.question(), NetworkPractice::Question::Vertex);
    EXPECT_EQ(practice.shown().step, 0);  // the source's P = 0 is given
    // The right answer stands last because it moves the practice on to the next vertex. The three
    // wrong ones before it are all judged at the same step, with only v1 permanent.
    for (const Answer& a : std::vector<Answer>{
             {"v1", false, "v1已经是P标号了，P标号不再改变。"},
             {"v5", false, "T(v5)还是+∞：还没有从P标号的顶点通向它的边，它不能先得到P标号。"},
             {"v3", false, "T(v3)=5，不是最小的T标号。"},
             {"v2", true, "对：T(v2)=2是最小的T标号，v2得到P标号P(v2)=2。点击下一个得到P标号的顶点。"},
         }) {
        const practice::Judgement judgement = practice.chooseVertex(vertex(run->model, a.what));
        EXPECT_EQ(judgement.right, a.right) << a.what;
        EXPECT_EQ(judgement.text, a.text) << a.what;
    }
    EXPECT_EQ(practice.shown().step, 1);
    EXPECT_EQ(practice.wrongAnswers(), 3);
    EXPECT_EQ(practice.hint(), "在所有T标号中找最小的；一样小时取出现在前的顶点。");
    EXPECT_EQ(practice.hint(), "下一个得到P标号的是v4。");
    // The two hints in between are not steps of their own: one undo takes back v2. The second undo
    // fails because the source's label was given and not answered.
    EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.shown().step, 0);
    EXPECT_FALSE(practice.undo());
}

TEST(NetworkPractice, ATiedVertexLaterInOrderIsNotYetTheOne) {
    const auto run = shared("shortest a\na - c 1\na - b 1\n");
    NetworkPractice practice(run);
    // Vertices are ordered by first appearance in the text, here a, c, b. Both c and b have T = 1,
    // so c is due first although b comes first in the alphabet.
    const practice::Judgement tied = practice.chooseVertex(vertex(run->model, "b"));
    EXPECT_FALSE(tied.right);
    EXPECT_EQ(tied.text, "T(b)=1也是最小的，但有出现在它前面的顶点一样小；一样小时，先取出现在前的顶点。");
    EXPECT_TRUE(practice.chooseVertex(vertex(run->model, "c")).right);
    EXPECT_TRUE(practice.chooseVertex(vertex(run->model, "b")).right);
    EXPECT_TRUE(practice.finished());
    EXPECT_EQ(practice.endText(), "练习完成：回答了3次，答错1次。向后翻页看结果。");
}

TEST(NetworkPractice, TreeVerdictsGiveTheirReasons) {
    const auto kruskalRun = shared(test::kTreeExample);
    NetworkPractice kruskal(kruskalRun);
    // Unlike Dijkstra's method, nothing is given at the start, so the step shown is -1 until the
    // first edge is taken.
    EXPECT_EQ(kruskal.shown().step, -1);
    EXPECT_EQ(kruskal.chooseEdge(2).text, "边[v1,v4]（长5）能加，但还有更短的能加的边。");
    // These four edges join v1, v3, v6 and v4 in one part by way of 1, 7 and 8. That is why edge
    // 2, [v1,v4], could still be added before them but closes a circuit after them.
    for (const int e : {1, 8, 4, 7}) ASSERT_TRUE(kruskal.chooseEdge(e).right);
    EXPECT_EQ(kruskal.chooseEdge(1).text, "边[v1,v3]（长1）已经在树上了。");
    EXPECT_EQ(kruskal.chooseEdge(2).text, "边[v1,v4]（长5）与已选的边构成圈v1→v3→v6→v4→v1，不能选。");
    EXPECT_EQ(kruskal.chooseEdge(3).text, "对：边[v2,v3]（长5）是能加的边中最短的，树已经完成。");
    // Steps count from 0 and include rejections: four edges taken are steps 0 to 3, the rejected
    // [v1,v4] is step 4 and [v2,v3] is step 5. Wrong choices by the student add no step.
    EXPECT_EQ(kruskal.shown().step, 5);  // the rejection of [v1,v4] shown with it
    EXPECT_TRUE(kruskal.finished());

    const auto tieRun = shared("tree\na - b 1\nb - c 2\na - c 2\n");
    NetworkPractice tie(tieRun);
    ASSERT_TRUE(tie.chooseEdge(0).right);
    // After a-b either edge of length 2 would complete the tree. Edge 1, b-c, is written before
    // edge 2, so only edge 1 is accepted.
    EXPECT_EQ(tie.chooseEdge(2).text, "边[a,c]（长2）与另一条能加的边一样短；一样长时按书写的先后，先选写在前面的。");

    const auto breakRun = shared(test::kTreeExample, TreeMethod::BreakCycle);
    NetworkPractice breaking(breakRun);
    // The circuit is given as edge numbers. Edge 7 below is not among them, edge 1 is but is not
    // the longest, and edge 0 is the one to remove.
    EXPECT_EQ(breaking.shown().pendingCycle, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(breaking.chooseEdge(7).text, "边[v3,v6]（长4）不在这个圈上：去掉的边要从圈上选。");
    EXPECT_EQ(breaking.chooseEdge(1).text, "边[v1,v3]（长1）不是圈上最长的边。");
    ASSERT_TRUE(breaking.chooseEdge(0).right);
    EXPECT_EQ(breaking.chooseEdge(2).text, "边[v1,v4]（长5）与圈上另一条边一样长；一样长时去掉书写在后面的。");
    EXPECT_EQ(breaking.hint(), "去掉圈上最长的边；一样长的去掉书写在后面的。");
    EXPECT_EQ(breaking.hint(), "要去掉的是边[v3,v4]（长5）。");

    const auto primRun = shared(test::kTreeExample, TreeMethod::Prim);
    NetworkPractice prim(primRun);
    EXPECT_EQ(prim.chooseEdge(8).text, "边[v4,v6]（长2）的两端都不在树上：Prim法每次只加一端在树上的边。");
    ASSERT_TRUE(prim.chooseEdge(1).right);
    ASSERT_TRUE(prim.chooseEdge(7).right);
    ASSERT_TRUE(prim.chooseEdge(8).right);
    // Edges 1, 7 and 8 brought in v3, v6 and v4 one after another, so both ends of [v1,v4] are now
    // inside.
    EXPECT_EQ(prim.chooseEdge(2).text, "边[v1,v4]（长5）的两端都已在树上，加上它就构成圈。");
}

TEST(NetworkPractice, FloydTheEntriesThatGetSmallerThenTheStepDone) {
    const auto run = shared(test::kFloydExample);
    NetworkPractice practice(run);
    EXPECT_EQ(practice.question(), NetworkPractice::Question::Entry);
    EXPECT_EQ(practice.shown().floydStep, 1);
    EXPECT_EQ(practice.chooseEntry(0, 1).text, "d(v1,v2)在v1的行或列上：经过v1本身，这一行和这一列不会变。");
    EXPECT_EQ(practice.chooseEntry(2, 3).text, "d(v1,v4)=+∞：经过v1走不通，d(v3,v4)不变。");
    EXPECT_EQ(practice.chooseEntry(2, 1).text,
              "对：d(v3,v1)+d(v1,v2)=5+4=9，小于d(v3,v2)=+∞，d(v3,v2)改为9，r也改为v1。在D(1)中逐个点击经过v1会变小的元素；找完了按“本步完成”。");
    EXPECT_EQ(practice.chooseEntry(2, 1).text, "d(v3,v2)已经找到了。");
    EXPECT_EQ(practice.finishStep().text, "还有会变小的元素没有找到。");
    // The first hint only states the rule, so its text is dropped; the next call names the entries
    // still to be found.
    practice.hint();
    EXPECT_EQ(practice.hint(), "还没找到的有：d(v4,v2)、d(v4,v3)。");
    ASSERT_TRUE(practice.chooseEntry(3, 1).right);
    ASSERT_TRUE(practice.chooseEntry(3, 2).right);
    EXPECT_EQ(practice.shown().found.size(), 3u);
    EXPECT_TRUE(practice.finishStep().right);
    EXPECT_EQ(practice.shown().floydStep, 2);
    // The sum is the student's to work out: only the entries of D(1) are named.
    EXPECT_EQ(practice.chooseEntry(2, 2).text, "d(v3,v2)+d(v2,v3)=9-2，不小于d(v3,v3)=0，d(v3,v3)不变。");
    // Closing a step counts as one answer. Taking it back reopens D(1) with all three entries
    // still found, and the next undo removes the last of them. The wrong choice just before left
    // nothing to undo.
    EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.shown().floydStep, 1);
    EXPECT_EQ(practice.shown().found.size(), 3u);
    EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.shown().found.size(), 2u);
}

}  // namespace
}  // namespace orv::network
