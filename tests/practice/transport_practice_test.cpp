// Practice on a page of check numbers: the potentials and check numbers one at a time, the
// entering cell (a tie accepted), the loop's corners, θ; a page whose plan is optimal; numbers
// with M; undo.
#include <gtest/gtest.h>

#include <memory>

#include "../transport/transport_grid.h"
#include "practice/transport_practice.h"

using namespace orv;
using namespace orv::transport;
using namespace orv::practice;

namespace {

using Question = TransportPractice::Question;

// Each row holds the unit costs and, after the bar, the supply; the last line holds the demands.
// Supply 7+4+9 and demand 3+6+5+6 are both 20.
const char* const kExample = "min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n";

std::shared_ptr<const TransportRun> runOf(const std::string& text, TransportOptions options) {
    return std::make_shared<const TransportRun>(solveTransport(transport_test::modelOf(text), options));
}

// Answers what is asked, right, from the run's own step.
Judgement answerRight(TransportPractice& p) {
    // The practice stands on a check step, which holds the potentials and check numbers. The loop
    // and θ belong to the step after it, so the later questions read step() + 1.
    const TransportStep& check = p.run().steps[p.step()];
    switch (p.question()) {
        case Question::Potential: {
            const auto [row, index] = p.askedLine();
            return p.enter(mText(row ? check.u[static_cast<std::size_t>(index)] : check.v[static_cast<std::size_t>(index)]));
        }
        case Question::Check: {
            const Cell c = p.askedCell();
            return p.enter(mText(*check.checks[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)]));
        }
        case Question::Entering:
            // A check step is followed by a loop step only if a cell enters, and that cell is the
            // first corner of the loop. Otherwise the right answer is that no cell enters.
            if (p.step() + 1 < p.run().steps.size() && p.run().steps[p.step() + 1].kind == TransportStep::Kind::Loop) {
                return p.chooseEntering(p.run().steps[p.step() + 1].loop.front());
            }
            return p.chooseEntering(std::nullopt);
        case Question::Corner: {
            const auto shown = p.shown();
            for (const Cell& c : p.run().steps[p.step() + 1].loop) {
                // The marked cells include the entering cell, so the first corner not among them
                // is one the practice still waits for.
                if (std::find(shown.marked.begin(), shown.marked.end(), c) == shown.marked.end()) return p.markCorner(c);
            }
            return {};
        }
        case Question::Theta: return p.enter(amountText(p.run().steps[p.step() + 1].theta));
        case Question::Done: break;
    }
    return {};
}

}  // namespace

TEST(TransportPractice, TypedNumbers) {
    // An MValue(a, b) stands for a + bM, so "M-3" is (-3, 1) in whichever order the parts are
    // typed. A fraction may stand before M, as in "4+1/2M", but "M/2" is not read.
    const struct {
        const char* text;
        std::optional<exact::MValue> value;
    } cases[] = {
        {"3", exact::MValue(3)},          {"-1/2", exact::MValue(Rational(-1, 2))}, {" M ", exact::MValue(0, 1)},
        {"-2M", exact::MValue(0, -2)},    {"M-3", exact::MValue(-3, 1)},           {"4+1/2M", exact::MValue(4, Rational(1, 2))},
        {"-M+2.5", exact::MValue(Rational(5, 2), -1)}, {"", std::nullopt},          {"3x", std::nullopt},
        {"M/2", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = typedMValue(c.text);
        EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text;
        if (value && c.value) EXPECT_TRUE(*value == *c.value) << c.text;
    }
}

// The whole page from the north-west corner's second check: six potentials, six check numbers,
// the entering cell, five corners and θ.
TEST(TransportPractice, EveryAnswerOfAPageInTurn) {
    TransportPractice p(runOf(kExample, {StartMethod::NorthWest}), 5);
    EXPECT_EQ(p.prompt(), "求位势：v1 = ?");
    const auto first = p.shown();
    // u1 = 0 is given, which leaves 3+4-1 = 6 potentials to ask, the first of them v1.
    EXPECT_TRUE(first.u[0]);
    EXPECT_FALSE(first.v[0]);
    int answers = 0;
    while (!p.finished()) {
        const Judgement j = answerRight(p);
        ASSERT_TRUE(j.right) << p.prompt() << " " << j.text;
        ++answers;
    }
    // Of the 12 cells 6 are basic, which leaves 6 check numbers. With 6 potentials, the entering
    // cell, 5 corners and θ that makes 19.
    EXPECT_EQ(answers, 6 + 6 + 1 + 5 + 1);
    EXPECT_EQ(p.endText(), "这一页练习完成：回答了19次，答错0次。向后翻页看闭回路调整。");
    const auto shown = p.shown();
    EXPECT_TRUE(shown.entering);
    // The entering cell is marked along with the five corners that were answered.
    EXPECT_EQ(shown.marked.size(), 6u);
    while (p.undo()) --answers;
    // Each undo takes back exactly one right answer, so the count must come back to 0.
    EXPECT_EQ(answers, 0);
}

TEST(TransportPractice, EnteringCellJudgedWithItsReason) {
    const auto run = runOf(kExample, {StartMethod::NorthWest});
    // On this page the check numbers include σ14 = 10-(0+12) = -2, σ24 = 8-(-1+12) = -3 and σ31 =
    // 7-(-7+3) = 11, so only (A2,B4) is right.
    const struct {
        std::optional<Cell> cell;
        bool right;
        const char* text;
    } cases[] = {
        {Cell{1, 3}, true, "对：σ24=-3是最小的负检验数，(A2,B4)进基。逐个点击进基格(A2,B4)的闭回路的其他顶点。"},
        {Cell{0, 3}, false, "σ14=-2是负数，但不是最小的。"},
        {Cell{2, 0}, false, "σ31=11不是负数，它进基不会降低总运费。"},
        {Cell{0, 0}, false, "(A1,B1)是基格（有调运量），基格的检验数为0，不能进基。"},
        {std::nullopt, false, "还有负的检验数：方案还不是最优。"},
    };
    // A new practice for each case, because the right answer would move on to the corners.
    for (const auto& c : cases) {
        TransportPractice p(run, 5);
        while (p.question() != Question::Entering) ASSERT_TRUE(answerRight(p).right);
        const Judgement j = p.chooseEntering(c.cell);
        EXPECT_EQ(j.right, c.right) << c.text;
        EXPECT_EQ(j.text, c.text);
    }
    // The optimal plan's page: the right answer is that there is none.
    TransportPractice last(run, run->steps.size() - 2);
    while (last.question() != Question::Entering) ASSERT_TRUE(answerRight(last).right);
    EXPECT_EQ(last.chooseEntering(Cell{0, 1}).text, "σ12=2不是负数，它进基不会降低总运费。");
    EXPECT_EQ(last.chooseEntering(std::nullopt).text, "对：检验数都≥0，方案已经最优。");
    EXPECT_TRUE(last.finished());
}

TEST(TransportPractice, TiedEnteringCellIsRight) {
    // North-west start: σ13 and σ21 are both -1; the run takes (A1,B3), the first by rows.
    TransportPractice p(runOf("min\r\n3 0 2 | 4\r\n4 2 5 | 1\r\n3 1 1", {StartMethod::NorthWest}), 1);
    while (p.question() != Question::Entering) ASSERT_TRUE(answerRight(p).right);
    // The plan has u2 = 2, v1 = 3 and v3 = 3, so σ13 = 2-3 = -1 and σ21 = 4-(2+3) = -1. The
    // student's tied cell counts as right, but the practice goes on with the run's own cell.
    const Judgement j = p.chooseEntering(Cell{1, 0});
    EXPECT_TRUE(j.right);
    // The next prompt follows the verdict in the same text, so only the part before it is
    // compared.
    EXPECT_EQ(j.text.substr(0, j.text.find("逐个")), "对：σ21=-1与σ13=-1并列最小，选哪一个都可以；本题按行的顺序取(A1,B3)进基。");
}

TEST(TransportPractice, WrongNumbersAndCornersSayHowTheyAreFound) {
    TransportPractice p(runOf(kExample, {StartMethod::NorthWest}), 5);
    EXPECT_EQ(p.enter("9").text, "v1不对：在B1列中找一个行位势已知的基格，由 u + v = 运价 求出v1。");
    EXPECT_FALSE(p.enter("x").right);
    EXPECT_EQ(p.wrongAnswers(), 1);  // what is not a number is not counted
    EXPECT_EQ(p.hint(), "u1 = 0；每个基格上 ui + vj = cij，由已知的位势逐个求出其余的位势。");
    EXPECT_EQ(p.hint(), "v1 = 3。");
    while (p.question() != Question::Check) ASSERT_TRUE(answerRight(p).right);
    // The first three cells of row A1 are basic, so σ14 is the first check number asked; it is
    // 10-(0+12) = -2.
    EXPECT_EQ(p.enter("0").text, "σ14不对：σ14 = c14 − (u1 + v4)。");
    while (p.question() != Question::Corner) ASSERT_TRUE(answerRight(p).right);
    // The loop of (A2,B4): (A2,B3) (A1,B3) (A1,B2) (A3,B2) (A3,B4).
    EXPECT_EQ(p.markCorner({1, 0}).text, "(A2,B1)不是基格：除进基格外，闭回路的顶点都是基格。");
    // (A1,B1) is the only basic cell in its column, so a loop could not turn there.
    EXPECT_EQ(p.markCorner({0, 0}).text, "(A1,B1)不在这条闭回路上：闭回路从进基格出发，只在基格处转弯，每行、每列上恰好有两个顶点。");
    EXPECT_EQ(p.markCorner({1, 3}).text, "(A2,B4)是进基格，已经是闭回路的第一个顶点。");
    // Corners are accepted in any order. The sign comes from the place in the loop: counted from
    // the entering cell, (A1,B2) is the fourth corner, and the signs alternate from plus.
    EXPECT_EQ(p.markCorner({0, 1}).text, "对：(A1,B2)是闭回路的顶点，标“−”。逐个点击进基格(A2,B4)的闭回路的其他顶点。");
    EXPECT_EQ(p.markCorner({0, 1}).text, "(A1,B2)已经标过了。");
    while (p.question() != Question::Theta) ASSERT_TRUE(answerRight(p).right);
    // The minus corners carry 4 at (A2,B3), 3 at (A1,B2) and 6 at (A3,B4). The 4 typed here is one
    // of them but not the least.
    EXPECT_EQ(p.enter("4").text, "θ不对：θ是闭回路上“−”号顶点的调运量中最小的一个。");
    EXPECT_EQ(p.enter("3").text, "对：θ = 3，(A1,B2)出基。向后翻页看调整后的方案。");
}

// By closed loops there are no potentials; a table with a forbidden route has check numbers with M.
TEST(TransportPractice, LoopsAndForbiddenRoutes) {
    TransportPractice loops(runOf(kExample, {StartMethod::NorthWest, CheckMethod::Loops}), 1);
    EXPECT_EQ(loops.question(), Question::Check);
    // Both calls are wrong answers to the same question and return the same text, so it does not
    // matter which of them runs first.
    EXPECT_EQ(loops.enter("100").text.substr(0, loops.enter("100").text.find("：")), "σ13不对");
    const auto withM = runOf("min\r\n3 M 3 | 7\r\n1 9 2 | 4\r\n4 6 5", {StartMethod::NorthWest});
    std::size_t step = 0;
    while (withM->steps[step].kind != TransportStep::Kind::Check) ++step;
    TransportPractice p(withM, step);
    bool sawM = false;
    while (!p.finished()) {
        if (p.question() == Question::Check) {
            const Cell c = p.askedCell();
            // b is the coefficient of M. Without this flag the test would also pass on a page
            // where no check number held M.
            sawM = sawM || withM->steps[step].checks[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)]->b != 0;
        }
        ASSERT_TRUE(answerRight(p).right) << p.prompt();
    }
    EXPECT_TRUE(sawM);
}
