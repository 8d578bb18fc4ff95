// Practice verdicts never name an answer: three runs of every kind that has practice are worked
// to the end, and at every question every wrong answer (every other cell, line, node, fate,
// variable or mark; for a number, the numbers of the page and the right one's neighbours) is
// tried first. Its verdict must be wrong, leave the question as it was, name none of the right
// answers (the right cell, line, node, fate, variable or mark), and hold no number that the page
// the student sees does not show, nor the model: a hidden number in a verdict is an answer given
// away.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../assignment/run_of.h"
#include "../pages/recording_surface.h"
#include "../network/network_fixture.h"
#include "../transport/transport_grid.h"
#include "assignment/assignment_narration.h"
#include "exact/exact_simplex.h"
#include "integer/branch_bound.h"
#include "integer/implicit_enumeration.h"
#include "pages/assignment_pages.h"
#include "pages/enumeration_pages.h"
#include "pages/integer_pages.h"
#include "pages/network_pages.h"
#include "pages/project_pages.h"
#include "pages/transport_pages.h"
#include "practice/assignment_practice.h"
#include "practice/branch_bound_practice.h"
#include "practice/enumeration_practice.h"
#include "practice/flow_practice.h"
#include "network/flow_text.h"
#include "network/network_text.h"
#include "practice/network_practice.h"
#include "practice/practice.h"
#include "practice/project_practice.h"
#include "project/project_text.h"
#include "practice/transport_practice.h"
#include "simplex/lp_danchunxingbiao.h"

using namespace orv;
using orv::test::RecordingSurface;

namespace {

// The numbers a text states: digits, with a decimal point or a fraction bar, that do not belong
// to a name ("x12", "σ13", "(A2,B3)", "第3行", "结点4", "u2"). Signs are left off: a page may
// write a minus its own way.
std::set<std::string> numbersIn(const std::string& text) {
    // A decimal or a fraction is matched whole, so "7/2" is one number and not a 7 and a 2. The
    // pattern is static so that it is built only once for the many texts searched.
    static const std::regex number(R"((\d+(?:\.\d+)?(?:/\d+)?))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        const std::string before = text.substr(0, at);
        // σ, θ and the Chinese characters take several bytes in UTF-8, so they are compared as the
        // tail of the text before the number and not as a single char.
        const auto endsWith = [&before](const std::string& tail) {
            return before.size() >= tail.size() && before.compare(before.size() - tail.size(), tail.size(), tail) == 0;
        };
        const char last = before.empty() ? ' ' : before.back();
        // In "3x1" the 3 is kept and the 1 is dropped as part of the name. The cast matters: a
        // byte of a Chinese character can be negative as a plain char, and isalpha is undefined
        // for that. In "θ=5" the 5 is kept, since it follows the equals sign and not θ itself.
        if (std::isalpha(static_cast<unsigned char>(last)) || last == '.' || last == '/' || endsWith("σ") || endsWith("第") ||
            endsWith("点") || endsWith("θ")) {
            continue;
        }
        found.insert(it->str());
    }
    return found;
}

// The problem's own text counts as seen, because the student knows the model even where the page
// does not repeat it. Numbers are kept as text, so 5/2 and 2.5 are two different entries: a
// verdict has to write a number in the form the page or the model uses.
std::set<std::string> numbersShown(const RecordingSurface& page, const std::string& model) {
    std::set<std::string> shown = numbersIn(model);
    for (const auto& t : page.texts) {
        for (const std::string& n : numbersIn(t.text)) shown.insert(n);
    }
    return shown;
}

// Whether `name` stands in the text as a whole name, not as the start of a longer one ("x1" in
// "x12", "结点1" in "结点10").
bool names(const std::string& text, const std::string& name) {
    // A hit inside a longer name does not end the search: in "x12, x1" the first hit for "x1" is
    // followed by a 2, and the second one counts. Only the character after the name is looked at.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if (end >= text.size() || !std::isdigit(static_cast<unsigned char>(text[end]))) return true;
    }
    return false;
}

// One wrong answer's verdict, held against what the student sees and the answers.
void expectHidesTheAnswer(const practice::Judgement& judgement, const std::string& promptBefore, const std::string& promptAfter,
                          const std::set<std::string>& visible, const std::vector<std::string>& answers) {
    // The trace adds the question and the verdict to each failure below, which is needed because
    // one test sends hundreds of verdicts through here.
    SCOPED_TRACE(promptBefore + " → " + judgement.text);
    EXPECT_FALSE(judgement.right);
    EXPECT_EQ(promptAfter, promptBefore);
    // Names and numbers are checked apart: this loop catches an answer that is named, such as a
    // cell or a vertex, while the next one catches a value that the student could not have read
    // anywhere.
    for (const std::string& answer : answers) EXPECT_FALSE(names(judgement.text, answer)) << "names " << answer;
    for (const std::string& n : numbersIn(judgement.text)) EXPECT_TRUE(visible.count(n)) << "a number the page does not show: " << n;
}

// Each line is closed with a carriage return and a line feed, the last one too, like the models
// written out by hand in the other tests.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

// A model that fails its check is reported with its text, and an empty model is returned so that
// the empty optional is never dereferenced. ADD_FAILURE is used because the ASSERT macros need a
// function that returns void.
integer::IntegerModel integerModelOf(const std::string& text) {
    SilentMessageSink sink;
    auto checked = integer::checkIntegerModel(text, sink);
    if (!checked.model) ADD_FAILURE() << text;
    return checked.model ? *checked.model : integer::IntegerModel{};
}

// Numbers typed for a number asked: the page's own, the right one's neighbours, 0.
std::vector<std::string> wrongNumbers(const std::set<std::string>& visible, const exact::Rational& right) {
    // The right value can be among these, either because the page shows it elsewhere or because
    // its neighbour is itself: for 0 the list adds 1, -1, 0 and 0. Callers therefore compare
    // values and leave the right one out. For 5 the list adds 6, 4, -5 and 0; the negative one
    // stands for a slip in the sign, as the numbers read from a page carry none.
    std::vector<std::string> typed(visible.begin(), visible.end());
    for (const exact::Rational& near : {exact::Rational(right + 1), exact::Rational(right - 1), exact::Rational(-right), exact::Rational(0)}) {
        typed.push_back(exact::fractionText(near));
    }
    return typed;
}

}  // namespace

// The simplex method: every cell of every tableau of a two-decimal, a Big-M and a two-phase run
// (one that drives an artificial out), each cell proposed as the pivot.
TEST(PracticeHidesTheAnswer, LinearPivots) {
    SilentMessageSink sink;
    // Solves a model with exact numbers by the given method and keeps only the record of its
    // tableaux, which is all that judging a pivot needs.
    const auto exactRun = [&](const std::string& text, Method method) {
        exact::ExactOptions options;
        options.method = method;
        return exact::solveExact(text, sink, options).record;
    };
    Class_LP_DanChunXingBiao pipeline(sink);
    pipeline.setString_in(lines({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"}));
    pipeline.Solve();
    // The three solvers leave records of one type, so the same loops below can judge pivots on
    // each of them.
    const RunRecord runs[] = {
        recordOfPipeline(pipeline),
        exactRun(lines({"min z = 2x1 + 3x2 + x3", "when", "x1 + x2 + x3 >= 4", "x1 + 3x2 >= 6", "x2 + x3 <= 5"}), Method::BigM),
        exactRun(lines({"max z = x1 + x2", "when", "-x1 - x2 = 0", "x1 <= 3", "x1 + 2x2 <= 8"}), Method::TwoPhase),
    };
    int tried = 0;
    for (const RunRecord& record : runs) {
        // The last tableau is left out because no pivot follows it. Written as t + 1 < size, the
        // test also holds for an empty record, where size - 1 would wrap round.
        for (std::size_t t = 0; t + 1 < record.tableaux.size(); ++t) {
            for (int column = 1; column <= record.tableaux[t].columns; ++column) {
                for (int row = 1; row <= record.tableaux[t].rows; ++row) {
                    const practice::Verdict verdict = practice::judgePivot(record, t, column, row);
                    // Columns count from 1, so an expected column of 0 means that there is no
                    // pivot to give away. An accepted pivot has no wrong verdict to look at.
                    if (verdict.accepted() || verdict.expectedColumn == 0) continue;
                    ++tried;
                    SCOPED_TRACE(verdict.withoutAnswer);
                    // When the student has proposed the right column and only the row is wrong,
                    // the verdict may name that column, since it is the student's own. The row
                    // below is treated the same way.
                    if (column != verdict.expectedColumn) {
                        EXPECT_FALSE(names(verdict.withoutAnswer, columnName(record, verdict.expectedColumn)));
                    }
                    if (row != verdict.expectedRow) {
                        EXPECT_FALSE(names(verdict.withoutAnswer, "第" + std::to_string(verdict.expectedRow) + "行"));
                    }
                }
            }
        }
    }
    // A floor on the number of tries, here and at the end of the other tests: if the loops were
    // skipped, or the runs shrank to nothing, every check inside them would pass unseen.
    EXPECT_GT(tried, 100);
}

// The nodes a text names ("结点4") that are still waiting or not yet on the tree: a node's number
// is the order it is solved in, so a number named early tells how big the branches before it are.
std::vector<int> unreachedNodesNamed(const std::string& text, const std::vector<integer::NodeShown>& shown) {
    static const std::regex node("结点(\\d+)");
    std::vector<int> named;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), node); it != std::sregex_iterator(); ++it) {
        // Group 1 holds the digits alone, without the word before them.
        const auto id = static_cast<std::size_t>(std::stoi((*it)[1].str()));
        // A number beyond the nodes the practice knows is reported too, and testing it first keeps
        // the lookup in range. With node 2 waiting, a text that names it gives {2}; once the node
        // is solved the same text gives an empty list.
        if (id >= shown.size() || shown[id] == integer::NodeShown::Hidden || shown[id] == integer::NodeShown::Waiting) {
            named.push_back(static_cast<int>(id));
        }
    }
    return named;
}

// Branch and bound, depth-first and best-bound on the textbook tree and on a mixed model with
// ">=" rows: at every question every other node, fate and variable. Neither the page nor any
// verdict, right or wrong, names a node by a number before it is solved.
TEST(PracticeHidesTheAnswer, BranchAndBound) {
    using Question = practice::BranchBoundPractice::Question;
    const std::string textbook = lines({"max z = 40x1 + 90x2", "when", "9x1 + 7x2 <= 56", "7x1 + 20x2 <= 70", "int", "x1", "x2"});
    const std::string mixed = lines({"min z = 4x1 + 5x2 + 3x3", "when", "x1 + x2 + x3 >= 3.5", "2x1 + x2 >= 2.5", "x2 + 2x3 <= 6",
                                     "x1 - x3 <= 2.5", "int", "x1", "x2", "x3"});
    struct Case {
        std::string text;
        bool bestBound;
    };
    int tried = 0;
    // The textbook model is worked under both search orders, which can solve and number its nodes
    // differently. The mixed model is worked depth-first only.
    for (const Case& c : {Case{textbook, false}, Case{textbook, true}, Case{mixed, false}}) {
        integer::BranchBoundOptions options;
        options.bestBound = c.bestBound;
        const auto run = std::make_shared<const integer::IntegerRun>(integer::branchAndBound(integerModelOf(c.text), options));
        practice::BranchBoundPractice p(run);
        while (!p.finished()) {
            // What is shown is read again for each question and handed to the drawing, so the page
            // holds just what the student has uncovered so far.
            const std::vector<integer::NodeShown> shown = p.shown();
            RecordingSurface page;
            drawIntegerTreePage(*run, -1, page, &shown);
            const std::set<std::string> visible = numbersShown(page, c.text);
            const std::string prompt = p.prompt();
            // The page is held to the same rule as the verdicts, since a node number printed on
            // the tree would undo all the care taken in the texts.
            for (const auto& t : page.texts) EXPECT_TRUE(unreachedNodesNamed(t.text, shown).empty()) << t.text;
            // Passes a judgement through after checking the nodes it names. It asks the practice
            // for its state again instead of using the copy taken before the answer, because a
            // right answer may bring a node onto the tree, and from then on its number may be
            // named.
            const auto named = [&](const practice::Judgement& judgement) {
                EXPECT_TRUE(unreachedNodesNamed(judgement.text, p.shown()).empty()) << judgement.text;
                return judgement;
            };
            const auto node = [&](int id) -> const integer::BranchNode& { return run->nodes[static_cast<std::size_t>(id)]; };
            if (p.question() == Question::NextNode) {
                // Nodes are numbered in the order they are solved, so the first one not yet shown
                // whole is the one to pick. With nodes 0 and 1 whole and node 2 waiting, next is
                // 2. The search needs no bound because this question is asked only while a node is
                // left.
                int next = 0;
                while (shown[static_cast<std::size_t>(next)] == integer::NodeShown::Whole) ++next;
                // Every other id of the finished run is tried: nodes already solved, nodes
                // waiting, and nodes that are not on the tree yet.
                for (int id = 0; id < static_cast<int>(run->nodes.size()); ++id) {
                    if (id == next) continue;
                    expectHidesTheAnswer(named(p.pickNode(id)), prompt, p.prompt(), visible, {"结点" + std::to_string(next)});
                    ++tried;
                }
                // Hints come in two levels, the rule and then the answer. Even the second must
                // point at the node without giving its number.
                for (int level = 1; level <= 2; ++level) EXPECT_TRUE(unreachedNodesNamed(p.hint(), shown).empty());
                // The right answer comes last and moves the practice on. The assertion also guards
                // the loop: if the answer were refused the question would stay the same and the
                // loop would not end, so the test stops here.
                ASSERT_TRUE(named(p.pickNode(next)).right);
            } else if (p.question() == Question::Fate) {
                const integer::NodeFate right = node(p.askedNode()).fate;
                // The student chooses from a fixed list of fates, so the whole list is tried apart
                // from the node's own. What must stay hidden is the caption of the right one.
                for (const integer::NodeFate fate : practice::kNodeFates) {
                    if (fate == right) continue;
                    expectHidesTheAnswer(named(p.nameFate(fate)), prompt, p.prompt(), visible, {practice::fateCaption(right)});
                    ++tried;
                }
                ASSERT_TRUE(named(p.nameFate(right)).right);
            } else {
                const int right = node(p.askedNode()).branchVariable;
                // Variables are counted from 1 while their names are stored from 0, hence the
                // right - 1 where the answer's name is looked up.
                for (int position = 1; position <= run->model.variables; ++position) {
                    if (position == right) continue;
                    expectHidesTheAnswer(named(p.nameVariable(position)), prompt, p.prompt(), visible,
                                         {run->model.names[static_cast<std::size_t>(right - 1)]});
                    ++tried;
                }
                ASSERT_TRUE(named(p.nameVariable(right)).right);
            }
        }
    }
    EXPECT_GT(tried, 100);
}

// Implicit enumeration: every cell of every row of three tables, the other mark first.
TEST(PracticeHidesTheAnswer, EnumerationMarks) {
    // The models differ in more than size: the second has five variables and so 32 rows, which
    // tests the choice of table page, and the third is a minimum whose first rows have no filter
    // to be compared with.
    const std::string tables[] = {
        lines({"max z = 3x1 - 2x2 + 5x3", "when", "x1 + 2x2 - x3 <= 2", "x1 + 4x2 + x3 <= 4", "x1 + x2 <= 3", "4x2 + x3 <= 6",
               "bin", "x1", "x2", "x3"}),
        lines({"max z = 5x1 + 3x2 + 2x3 + 7x4 + 4x5", "when", "2x1 + 8x2 + 4x3 + 2x4 + 5x5 <= 10", "bin", "x1", "x2", "x3", "x4", "x5"}),
        // No filter until a row meets both ">=" rows.
        lines({"min z = 3x1 + 2x2 + 4x3", "when", "x1 + x2 + x3 >= 2", "x1 + x3 >= 1", "bin", "x1", "x2", "x3"}),
    };
    int tried = 0;
    for (const std::string& text : tables) {
        const auto run = std::make_shared<const integer::EnumerationRun>(integer::implicitEnumeration(integerModelOf(text)));
        practice::EnumerationPractice p(run);
        while (!p.finished()) {
            const integer::TableShown shown = p.shown();
            RecordingSurface page;
            // A long table is spread over several pages, and the verdict has to be held against
            // the one with the current row. With 16 rows to a page, row 20 would be on table page
            // 1.
            const int table = static_cast<int>(p.row() / static_cast<std::size_t>(enumerationRowsPerPage(*run)));
            drawEnumerationPage(*run, Page{PageKind::EnumerationTable, table}, page, &shown);
            const integer::EnumeratedPoint& point = run->points[p.row()];
            // failedAt is the cell that gets the cross, or negative when the row passes
            // throughout. With failedAt 2, cells 0 and 1 take a tick and cell 2 a cross, and the
            // row ends there.
            const bool passes = point.failedAt < 0 || p.cell() < point.failedAt;
            const std::string prompt = p.prompt();
            // With only two marks, telling the student that one is wrong already settles the
            // other. What is checked is that the verdict does not spell out the right mark and
            // brings in no number from outside the page.
            expectHidesTheAnswer(p.mark(!passes), prompt, p.prompt(), numbersShown(page, text), {passes ? "√" : "×"});
            ++tried;
            ASSERT_TRUE(p.mark(passes).right);
        }
    }
    EXPECT_GT(tried, 40);
}

// The table method: every check page of three runs (north-west by potentials, a profit table with
// a forbidden route by closed loops, an unbalanced table by Vogel's method), every question.
TEST(PracticeHidesTheAnswer, TransportCheckPages) {
    using Question = practice::TransportPractice::Question;
    using transport::Cell;
    struct Case {
        std::string text;
        transport::TransportOptions options;
    };
    // The options reach different questions: by potentials the u and v are asked before the check
    // numbers, while by closed loops there are none. The second table has an M, so its check
    // numbers may hold M as well.
    const Case cases[] = {
        {"min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n", {transport::StartMethod::NorthWest}},
        {"max\r\n8 M 6 | 30\r\n5 7 4.5 | 25\r\n20 15 10\r\n", {transport::StartMethod::LeastCost, transport::CheckMethod::Loops}},
        {"min\r\n4 8 8 | 56\r\n16 24 16 | 82\r\n8 16 24 | 77\r\n72 102 31\r\n", {transport::StartMethod::Vogel}},
    };
    int tried = 0;
    for (const Case& c : cases) {
        const auto run = std::make_shared<const transport::TransportRun>(solveTransport(transport_test::modelOf(c.text), c.options));
        // Each check step of the run gets a practice of its own, so the later plans are tested as
        // well as the first, down to the optimal one, where no cell enters.
        for (std::size_t step = 0; step < run->steps.size(); ++step) {
            if (run->steps[step].kind != transport::TransportStep::Kind::Check) continue;
            practice::TransportPractice p(run, step);
            const transport::TransportStep& check = run->steps[step];
            // A check followed by a loop step means that the plan can still be improved. It
            // decides which answer is right at the entering question: a cell, or none.
            const bool entering = step + 1 < run->steps.size() && run->steps[step + 1].kind == transport::TransportStep::Kind::Loop;
            while (!p.finished()) {
                const transport::CheckShown shown = p.shown();
                RecordingSurface page;
                drawTransportPage(*run, static_cast<int>(step), page, &shown);
                const std::set<std::string> visible = numbersShown(page, c.text);
                const std::string prompt = p.prompt();
                // Tries the wrong numbers for a value of the form a + bM and then gives the right
                // one. The neighbours are built from the part without M, so for an answer that
                // holds M they are all wrong for lack of it.
                const auto tryNumbers = [&](const exact::MValue& right) {
                    for (const std::string& typed : wrongNumbers(visible, right.a)) {
                        const auto value = practice::typedMValue(typed);
                        // Compared by value and not by text, so that 6/2 is left out when 3 is
                        // right.
                        if (value && *value == right) continue;
                        expectHidesTheAnswer(p.enter(typed), prompt, p.prompt(), visible, {});
                        ++tried;
                    }
                    ASSERT_TRUE(p.enter(transport::mText(right)).right);
                };
                switch (p.question()) {
                    case Question::Potential: {
                        // The line asked for is a pair: whether it is a row, and its index. A row
                        // takes its number from u and a column from v.
                        const auto [row, index] = p.askedLine();
                        tryNumbers(row ? check.u[static_cast<std::size_t>(index)] : check.v[static_cast<std::size_t>(index)]);
                        break;
                    }
                    case Question::Check: {
                        const Cell cell = p.askedCell();
                        tryNumbers(*check.checks[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)]);
                        break;
                    }
                    case Question::Theta: tryNumbers(exact::MValue(run->steps[step + 1].theta)); break;
                    case Question::Entering: {
                        const std::optional<Cell> right = entering ? std::optional<Cell>(run->steps[step + 1].loop.front()) : std::nullopt;
                        std::vector<std::string> answers;
                        // The entering cell can be given away in two ways, by its place such as
                        // (A2,B4) or by its check number's name such as σ24, so both are
                        // forbidden.
                        if (right) answers = {transport::cellName(*right), transport::checkName(*right)};
                        for (int i = 0; i < run->rows; ++i) {
                            for (int j = 0; j < run->cols; ++j) {
                                const Cell cell{i, j};
                                if (right && cell == *right) continue;
                                const practice::Judgement judgement = p.chooseEntering(cell);
                                if (judgement.right) {  // a tie: accepted as the run's own
                                    // The accepted tie has moved the practice on to the corners.
                                    // Undo brings the entering question back, so the remaining
                                    // cells are still judged on it.
                                    ASSERT_TRUE(p.undo());
                                    continue;
                                }
                                expectHidesTheAnswer(judgement, prompt, p.prompt(), visible, answers);
                                ++tried;
                            }
                        }
                        // Saying that no cell enters is a wrong answer only when one does. On the
                        // optimal plan's page it is the right one and is given just below.
                        if (right) expectHidesTheAnswer(p.chooseEntering(std::nullopt), prompt, p.prompt(), visible, answers);
                        ASSERT_TRUE(p.chooseEntering(right).right);
                        break;
                    }
                    case Question::Corner: {
                        const std::vector<Cell>& loop = run->steps[step + 1].loop;
                        std::vector<std::string> unmarked;
                        for (const Cell& corner : loop) {
                            // Corners already marked stand on the page and may be named; only
                            // those still to be found count as answers.
                            if (std::find(shown.marked.begin(), shown.marked.end(), corner) == shown.marked.end()) {
                                unmarked.push_back(transport::cellName(corner));
                            }
                        }
                        for (int i = 0; i < run->rows; ++i) {
                            for (int j = 0; j < run->cols; ++j) {
                                const Cell cell{i, j};
                                // Cells on the loop are not tried as wrong answers, as each of
                                // them is either a right corner or one already marked.
                                if (std::find(loop.begin(), loop.end(), cell) != loop.end()) continue;
                                expectHidesTheAnswer(p.markCorner(cell), prompt, p.prompt(), visible, unmarked);
                                ++tried;
                            }
                        }
                        // Just one corner is marked before the loop breaks. The page is then drawn
                        // again, and all the cells off the loop are tried once more with one
                        // answer fewer to hide.
                        for (const Cell& corner : loop) {
                            if (std::find(shown.marked.begin(), shown.marked.end(), corner) != shown.marked.end()) continue;
                            ASSERT_TRUE(p.markCorner(corner).right);
                            break;
                        }
                        break;
                    }
                    case Question::Done: break;
                }
            }
        }
    }
    EXPECT_GT(tried, 300);
}

// The Hungarian method: the textbook's 5 x 5, a profit matrix with forbidden pairs and a square
// matrix of many ties, worked to the end: every other zero or cell, every other line, the
// adjusted matrix's numbers.
TEST(PracticeHidesTheAnswer, AssignmentSteps) {
    using Stage = practice::AssignmentPractice::Stage;
    using assignment::Cell;
    const std::string matrices[] = {
        assignment::kTextbook,
        "max\n12 M 9 7\n10 8 M 11\n9 12 10 6\n",
        "min\n1 1 2 3\n1 1 3 2\n2 3 1 1\n3 2 1 1\n",
    };
    int tried = 0;
    for (const std::string& text : matrices) {
        practice::AssignmentPractice p(assignment::runOf(text));
        while (!p.finished()) {
            const assignment::AssignmentRun& run = p.run();
            RecordingSurface page;
            // The drawing takes the steps the practice has reached by now, so the page grows with
            // the answers and is built again for each question.
            drawAssignmentPage(run, run.steps.size(), page);
            const std::set<std::string> visible = numbersShown(page, text);
            const std::string prompt = p.prompt();
            const int n = run.size;
            const auto cellName = [&](const Cell& c) { return assignment::rowName(run, c.row) + assignment::columnName(run, c.column); };
            if (p.stage() == Stage::Circle) {
                // The zeros that may be circled now are the answers; every other cell is tried.
                std::vector<Cell> rightCells;
                std::vector<std::string> answers;
                for (int r = 0; r < n; ++r) {
                    for (int c = 0; c < n; ++c) {
                        // Several zeros may be right at once, so the practice itself is asked
                        // which ones are. Each cell is tried on a copy, because a right answer
                        // given to p would change the matrix for the cells after it.
                        practice::AssignmentPractice probe = p;
                        if (probe.circle({r, c}).right) {
                            rightCells.push_back({r, c});
                            answers.push_back(cellName({r, c}));
                        }
                    }
                }
                // An empty list would mean that the practice waits for an answer that no cell can
                // give, and front() below would have nothing to return.
                ASSERT_FALSE(rightCells.empty()) << prompt;
                for (int r = 0; r < n; ++r) {
                    for (int c = 0; c < n; ++c) {
                        if (std::find(rightCells.begin(), rightCells.end(), Cell{r, c}) != rightCells.end()) continue;
                        // This goes to p itself, not to a copy: all the wrong cells are judged in
                        // a row by the same practice, as they would be for a student who keeps
                        // missing.
                        const practice::Judgement judgement = p.circle({r, c});
                        std::vector<std::string> others;
                        for (const std::string& a : answers) {
                            if (a != cellName({r, c})) others.push_back(a);
                        }
                        expectHidesTheAnswer(judgement, prompt, p.prompt(), visible, others);
                        ++tried;
                    }
                }
                ASSERT_TRUE(p.circle(rightCells.front()).right);
            } else if (p.stage() == Stage::DrawLines) {
                // A line is held as a pair: true for a row or false for a column, and its index.
                // As with the zeros, copies of the practice are asked which lines would be
                // accepted now.
                std::vector<std::pair<bool, int>> rightLines;
                std::vector<std::string> answers;
                for (const bool row : {true, false}) {
                    for (int k = 0; k < n; ++k) {
                        practice::AssignmentPractice probe = p;
                        if (!probe.drawLine(row, k).right) continue;
                        rightLines.push_back({row, k});
                        answers.push_back(row ? assignment::rowName(run, k) : assignment::columnName(run, k));
                    }
                }
                ASSERT_FALSE(rightLines.empty()) << prompt;
                for (const bool row : {true, false}) {
                    for (int k = 0; k < n; ++k) {
                        if (std::find(rightLines.begin(), rightLines.end(), std::pair{row, k}) != rightLines.end()) continue;
                        // Lines already drawn stand in the last step of the run, rows and columns
                        // in separate lists. They are neither right answers nor hidden ones, so
                        // they are left out of the tries.
                        const bool drawn = row ? std::find(run.steps.back().lineRows.begin(), run.steps.back().lineRows.end(), k) !=
                                                     run.steps.back().lineRows.end()
                                               : std::find(run.steps.back().lineColumns.begin(), run.steps.back().lineColumns.end(), k) !=
                                                     run.steps.back().lineColumns.end();
                        if (drawn) continue;
                        expectHidesTheAnswer(p.drawLine(row, k), prompt, p.prompt(), visible, answers);
                        ++tried;
                    }
                }
                ASSERT_TRUE(p.drawLine(rightLines.front().first, rightLines.front().second).right);
            } else {
                // The number asked, read from the hint's answer: "δ = 1。" or "…调整后是4。".
                practice::AssignmentPractice probe = p;
                // The first hint gives only the rule and its text is dropped; the second one ends
                // with the number. The copy keeps these hints from being used up on p.
                probe.hint();
                const std::string hint = probe.hint();
                // The number is cut out from the back: start moves left from the last full stop
                // while it meets digits, a bar or a minus sign. The bytes of a Chinese character
                // are none of these, so the walk stops right after the word before the number.
                const std::size_t end = hint.rfind("。");
                std::size_t start = end;
                while (start > 0 && std::string("0123456789/-").find(hint[start - 1]) != std::string::npos) --start;
                const std::string right = hint.substr(start, end - start);
                const exact::Rational value = *practice::typedNumber(right);
                for (const std::string& typed : wrongNumbers(visible, value)) {
                    if (*practice::typedNumber(typed) == value) continue;
                    expectHidesTheAnswer(p.enter(typed), prompt, p.prompt(), visible, {});
                    ++tried;
                }
                ASSERT_TRUE(p.enter(right).right) << hint;
            }
        }
    }
    EXPECT_GT(tried, 300);
}

// Networks: Dijkstra, Floyd and each tree method on three networks each, at every question every
// vertex, every edge or every entry of D(k) that is not a right answer.
TEST(PracticeHidesTheAnswer, NetworkSteps) {
    using network::TreeMethod;
    using Question = practice::NetworkPractice::Question;
    struct Case {
        std::string text;
        TreeMethod method = TreeMethod::Kruskal;
    };
    // In the second network no arc leads into v4, so it cannot be reached from vs. In the last one
    // a, b, c form a circuit of length 1-3+1 = -1, so Floyd's method meets a negative circuit.
    std::vector<Case> cases{{network::test::kDijkstraExample},
                            {"shortest vs vt\nvs -> v1 4\nvs -> v2 1\nv2 -> v1 2\nv1 -> v3 1\nv2 -> v3 5\nv3 -> vt 3\nv4 -> vt 2\n"},
                            {"shortest a\na - c 1\na - b 1\nb - c 1\nc - d 2\n"},
                            {network::test::kFloydExample},
                            {"allpairs\nv1 - v2 3\nv1 - v3 8\nv2 - v3 2\nv2 - v4 5\nv3 - v4 1\n"},
                            {"allpairs\na -> b 1\nb -> c -3\nc -> a 1\nc -> d 2\n"}};
    // The same three trees go through every method. The third falls into two parts, a, b, c and d,
    // e, f, with no edge between them, so no method can join all of its vertices.
    for (const TreeMethod method : {TreeMethod::Kruskal, TreeMethod::BreakCycle, TreeMethod::Prim}) {
        cases.push_back({network::test::kTreeExample, method});
        cases.push_back({"tree\nA - B 4\nA - C 3\nB - C 2\nB - D 4\nC - D 5\nC - E 6\nD - E 3\nD - F 2\nE - F 3\n", method});
        cases.push_back({"tree\na - b 1\nb - c 1\na - c 2\nd - e 1\ne - f 3\nd - f 2\n", method});
    }
    int tried = 0;
    for (const Case& c : cases) {
        const auto run = std::make_shared<const network::NetworkRun>(network::test::runOf(c.text, c.method));
        const network::NetworkModel& model = run->model;
        practice::NetworkPractice p(run);
        while (!p.finished()) {
            const network::NetworkShown shown = p.shown();
            RecordingSurface page;
            drawNetworkPage(*run, shown.step, page, &shown);
            const std::set<std::string> visible = numbersShown(page, c.text);
            const std::string prompt = p.prompt();
            const auto wrongOne = [&](const practice::Judgement& judgement, const std::vector<std::string>& answers) {
                ++tried;
                expectHidesTheAnswer(judgement, prompt, p.prompt(), visible, answers);
            };
            if (p.question() == Question::Vertex) {
                // The step shown is the last one answered, starting at 0 for the source, so the
                // vertex asked for is the permanent one of the next step.
                const int right = run->dijkstra->steps[static_cast<std::size_t>(shown.step + 1)].permanent;
                for (int v = 0; v < model.vertexCount(); ++v) {
                    if (v != right) wrongOne(p.chooseVertex(v), {network::vertexName(model, right)});
                }
                ASSERT_TRUE(p.chooseVertex(right).right);
            } else if (p.question() == Question::Edge) {
                int step = shown.step + 1;
                while (c.method == TreeMethod::Kruskal && !run->tree->steps[static_cast<std::size_t>(step)].taken) ++step;
                const int right = run->tree->steps[static_cast<std::size_t>(step)].edge;
                for (int e = 0; e < static_cast<int>(model.edges.size()); ++e) {
                    if (e != right) wrongOne(p.chooseEdge(e), {network::edgeText(model, right)});
                }
                ASSERT_TRUE(p.chooseEdge(right).right);
            } else {
                // The step shown counts from 1 for D(1), and it is used here as the index without
                // any shift.
                const network::FloydStep& step = run->floyd->steps[static_cast<std::size_t>(*shown.floydStep)];
                std::vector<std::string> answers;
                for (const auto& [i, j] : step.changed) {
                    answers.push_back("d(" + network::vertexName(model, i) + "," + network::vertexName(model, j) + ")");
                }
                for (int i = 0; i < model.vertexCount(); ++i) {
                    for (int j = 0; j < model.vertexCount(); ++j) {
                        if (std::find(step.changed.begin(), step.changed.end(), std::pair{i, j}) == step.changed.end()) {
                            wrongOne(p.chooseEntry(i, j), answers);
                        }
                    }
                }
                // Closing the step is wrong only while entries are left to find. If D(k) changes
                // nothing, it is the right answer at once and is given below.
                if (!step.changed.empty()) wrongOne(p.finishStep(), answers);
                // All the entries are found in one go, without drawing the page again between
                // them, so the wrong entries are tried only once for each step.
                for (const auto& [i, j] : step.changed) ASSERT_TRUE(p.chooseEntry(i, j).right);
                ASSERT_TRUE(p.finishStep().right);
            }
        }
    }
    EXPECT_GT(tried, 500);
}

// Flows: the labelling method and successive cheapest paths, at every question every other vertex
// with either sign, the right vertex with the wrong sign or δ, every wrong θ, and the wrong time to
// say that no path is left.
TEST(PracticeHidesTheAnswer, FlowRounds) {
    using Question = practice::FlowPractice::Question;
    // For the cheapest flows the first number of an arc is its capacity and the second its cost.
    // The arcs into vt can carry 9+4 = 13, so the 10 asked for in the last case is less than they
    // allow.
    const std::string arcs = "vs -> v1 8 4\nvs -> v2 7 1\nv2 -> v1 5 2\nv1 -> vt 9 2\nv2 -> v3 10 3\nv1 -> v3 2 6\nv3 -> vt 4 2\n";
    const std::vector<std::string> cases{"maxflow vs vt\nvs -> v1 8 3\nvs -> v2 7 0\nv1 -> v2 5 2\nv1 -> vt 9 1\nv2 -> vt 6 2\n",
                                         "maxflow vs vt\nvs -> v1 6\nvs -> v2 4\nv1 -> v3 5\nv1 -> v4 3\nv2 -> v3 3\nv3 -> vt 6\nv4 -> vt 5\n",
                                         "mincost vs vt\n" + arcs, "mincost vs vt 10\n" + arcs};
    int tried = 0;
    for (const std::string& text : cases) {
        const auto run = std::make_shared<const network::NetworkRun>(network::test::runOf(text));
        const network::NetworkModel& model = run->model;
        practice::FlowPractice p(run);
        while (!p.finished()) {
            const network::NetworkShown shown = p.shown();
            RecordingSurface page;
            drawNetworkPage(*run, shown.step, page, &shown);
            const std::set<std::string> visible = numbersShown(page, text);
            const std::string prompt = p.prompt();
            const auto wrongOne = [&](const practice::Judgement& judgement, const std::vector<std::string>& answers) {
                ++tried;
                expectHidesTheAnswer(judgement, prompt, p.prompt(), visible, answers);
            };
            // The round is read before any answer is given, since the right θ ends it and the
            // practice moves to the next.
            const auto round = static_cast<std::size_t>(*shown.flowRound);
            if (p.question() == Question::Label) {
                const network::LabellingRound& r = run->maxFlow->rounds[round];
                const int right = r.labelled[static_cast<std::size_t>(shown.flowLabels)];
                const network::FlowLabel& label = *r.labels[static_cast<std::size_t>(right)];
                // The whole label, sign, vertex and δ together, is what must not be written out,
                // as in (+vs, 5).
                const std::string answer = network::flowLabelText(model, label);
                for (int v = 0; v < model.vertexCount(); ++v) {
                    for (const bool forward : {true, false}) {
                        // The other vertices are offered with the right δ, so that neither that
                        // number nor the sign can earn a better verdict. The one due next must not
                        // be named in reply.
                        if (v != right) wrongOne(p.label(v, forward, *label.delta), {network::vertexName(model, right), answer});
                    }
                }
                // From here on the student has found the vertex, so the verdict may name it; only
                // its full label remains hidden.
                wrongOne(p.label(right, !label.forward, *label.delta), {answer});
                for (const std::string& typed : wrongNumbers(visible, *label.delta)) {
                    const exact::Rational delta = *practice::typedNumber(typed);
                    if (delta != *label.delta) wrongOne(p.label(right, label.forward, delta), {answer});
                }
                // An answer of another kind is wrong too while a label is due, even when its
                // number happens to equal the δ asked for.
                wrongOne(p.theta(*label.delta), {answer});
                wrongOne(p.noPath(), {answer});
                ASSERT_TRUE(p.label(right, label.forward, *label.delta).right);
            } else if (p.question() == Question::Theta) {
                // A run holds either a labelling or a cheapest path result, and both keep the path
                // of a round in the same form.
                const network::FlowPath& path = run->maxFlow ? run->maxFlow->rounds[round].path : run->minCost->rounds[round].path;
                for (const std::string& typed : wrongNumbers(visible, path.theta)) {
                    const exact::Rational theta = *practice::typedNumber(typed);
                    // The bare number may stand on the page already, for instance as the δ in the
                    // label of the sink, so what is forbidden is the statement that θ equals it.
                    if (theta != path.theta) wrongOne(p.theta(theta), {"θ=" + network::numberText(path.theta)});
                }
                wrongOne(p.noPath(), {});
                ASSERT_TRUE(p.theta(path.theta).right);
            } else {
                // Labels are tried only for a maximum flow, where they are part of the method; for
                // a cheapest flow the condition ends the loop at once.
                for (int v = 0; v < model.vertexCount() && run->maxFlow; ++v) wrongOne(p.label(v, true, 1), {});
                wrongOne(p.theta(1), {});
                ASSERT_TRUE(p.noPath().right);
            }
        }
    }
    EXPECT_GT(tried, 200);
}

// A project network: the textbook's nine activities with a parallel pair, a planned time shorter
// than the duration, and a PERT table; every time tried against the network page, every
// activity picked, and 选完了 said before the last critical one.
TEST(PracticeHidesTheAnswer, ProjectNetworks) {
    using Question = practice::ProjectPractice::Question;
    // The second project takes 3+4+6 = 13 along A, B, E against the 9 planned, so the least float
    // is 9-13 = -4 and the critical activities have a negative one. In the third, C lasts
    // (2+4*3+5)/6 = 19/6, so fractions are asked for too.
    const std::string texts[] = {
        lines({"cpm", "A 3 -", "B 2 -", "C 4 A", "D 5 A", "E 6 B, C", "F 4 D", "G 3 D, E", "H 2 F, G", "I 2 F, G"}),
        lines({"cpm 9", "A 3 -", "B 4 A", "C 2 A", "D 5 B, C", "E 6 B"}),
        lines({"pert", "A 2 3 4 -", "B 1 2 9 A", "C 2 3 5 A", "D 1 2 3 B, C"}),
    };
    int tried = 0;
    for (const std::string& text : texts) {
        const project::ProjectParse parse = project::parseProject(text);
        ASSERT_TRUE(parse.model);
        const auto run = std::make_shared<const project::ProjectRun>(project::solveProject(*parse.model));
        practice::ProjectPractice p(run);
        while (!p.finished()) {
            const practice::ProjectShown shown = p.shown();
            RecordingSurface page;
            drawNetwork(*run, practiceNetworkMarks(*run, shown), page);
            // The page with the durations PERT's table shows, which the student reads from it.
            std::string model = text;
            // The blank before each duration is needed: numbersIn drops digits that follow a
            // letter, so a duration set straight after a name would be lost.
            for (const project::Activity& a : run->model.activities) model += " " + project::numberText(a.duration);
            const std::set<std::string> visible = numbersShown(page, model);
            const std::string prompt = p.prompt();
            if (p.question() == Question::Critical) {
                std::vector<std::string> answers;
                for (std::size_t a = 0; a < run->times.size(); ++a) {
                    // As a verdict would name it: "工作E", not the E of "tE(3)".
                    if (run->times[a].critical && !shown.picked[a]) answers.push_back("工作" + run->model.activities[a].name);
                }
                for (std::size_t a = 0; a < run->times.size(); ++a) {
                    if (run->times[a].critical || shown.picked[a]) continue;
                    expectHidesTheAnswer(p.pick(static_cast<int>(a)), prompt, p.prompt(), visible, answers);
                    ++tried;
                }
                // Saying that all are picked is wrong as long as a critical activity is left. The
                // first one left is then picked, and the next turn of the loop tries the wrong
                // activities again against the new page.
                if (!answers.empty()) {
                    expectHidesTheAnswer(p.allPicked(), prompt, p.prompt(), visible, answers);
                    // The answers carry the word for activity before the name, so each name gets
                    // the same word before it is compared. The position found is the index that
                    // pick expects.
                    const auto next = std::find_if(run->model.activities.begin(), run->model.activities.end(),
                                                   [&](const project::Activity& a) { return "工作" + a.name == answers.front(); });
                    ASSERT_TRUE(p.pick(static_cast<int>(next - run->model.activities.begin())).right);
                } else {
                    ASSERT_TRUE(p.allPicked().right);
                }
                continue;
            }
            const project::EventTime& time = run->events[static_cast<std::size_t>(p.askedEvent())];
            // The same event is asked about twice, once for its earliest time and once for its
            // latest, and the question tells which one is right now.
            const project::Rational right = p.question() == Question::Early ? time.early : time.late;
            for (const std::string& typed : wrongNumbers(visible, right)) {
                // Everything in the list is written as a plain number, so typedNumber can be
                // dereferenced at once. The right time may stand on the page as the time of
                // another event or as a duration, and is then left out here.
                if (*practice::typedNumber(typed) == right) continue;
                expectHidesTheAnswer(p.enter(typed), prompt, p.prompt(), visible, {});
                ++tried;
            }
            ASSERT_TRUE(p.enter(right).right);
        }
    }
    EXPECT_GT(tried, 300);
}
