// Practice on a dynamic-programming run, as a student works the backward method by hand: the
// stage tables from stage n down to stage 1, row by row, first f_k(s_k) and then x_k* (every
// decision that reaches it, ties written "1或2"); then the forward trace from s_1, one decision a
// stage (on a route: the next vertex). It has the shape of every practice of the course
// (practice/judgement.h): one answer at a time, each judged with its reason; a wrong one changes
// nothing but the count of wrong answers, a right one moves on, and undo takes back the last right
// one. A judgement never names an answer the student has not given; hint() gives the rule first,
// and the answer only when asked again. What the pages may show follows from how far the student
// has come.
//
// The calls, for any front end:
//   DpPractice practice(run);                 // a run with an optimum (see available)
//   practice.question();                      // what is asked now, and of which row
//   practice.prompt();                        // the same in words
//   practice.answer("14");                    // a Judgement; right ones move on
//   practice.hint();                          // the rule, then the answer
//   practice.undo();                          // back one right answer
//   practice.rowShown(k, r), bestShown(k, r)  // what a stage table may show
//   practice.trace()                          // the student's forward trace so far
//   practice.finished(), endText()            // the end, in words
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dp/dp_method.h"
#include "practice/judgement.h"

namespace orv::dp {

class DpPractice {
public:
    enum class Ask {
        Best,       // f_k(s_k) of a row
        Decisions,  // x_k* of a row, every one that reaches f_k(s_k)
        Trace,      // the decision of stage k on the forward trace
        Done,       // the trace has reached the last stage
    };

    struct Question {
        Ask ask = Ask::Done;
        int stage = 0;        // k
        std::size_t row = 0;  // the row of stage k's table (Best, Decisions)
        int state = 0;        // s_k
    };

    using Verdict = practice::Judgement;

    // True when the run can be practised: it has an optimum (an infeasible run has no tables).
    static bool available(const DpRun& run) { return run.outcome == DpOutcome::Optimal; }

    // `run` must be available and outlive the practice.
    explicit DpPractice(const DpRun& run);

    const DpRun& run() const { return run_; }
    Question question() const;
    // "第3阶段，s3 = 4 这一行：f3(4) = ？".
    std::string prompt() const;
    // Judges the typed answer to the question (a number for f, decisions for x_k*, one decision
    // on the trace; see the words below) and moves on when it is right.
    Verdict answer(std::string_view typed);
    // Takes back the last right answer; false when there is none.
    bool undo();
    // What to think of for the question asked now; asked again for the same question, its answer.
    std::string hint();
    bool finished() const { return question().ask == Ask::Done; }
    // Once finished: how many answers were given and how many were wrong, the optimal policy the
    // student traced and the optimal value.
    std::string endText() const;
    // How many right answers stand, and how many wrong ones were given (a text that is no number
    // or names no decision is told so but not counted).
    std::size_t answered() const { return tableAnswers_ + trace_.size(); }
    int wrongAnswers() const { return wrong_; }

    // The stage being worked on: n down to 1 while the tables are made, 0 once on the trace.
    int currentStage() const;
    // Whether row `row` of stage k may show its sums, its red best cells and x_k* (it is done),
    // and whether it may show f_k(s_k).
    bool rowShown(int k, std::size_t row) const;
    bool bestShown(int k, std::size_t row) const;
    // The student's forward trace so far: a step a stage answered, in order.
    const std::vector<DpStep>& trace() const { return trace_; }

private:
    // The table's questions in order: for k = n..1, each row's Best then Decisions.
    struct TableQuestion {
        int stage;
        std::size_t row;
        Ask ask;
    };
    Verdict judge(std::string_view typed);
    // Whether the typed text reads as an answer of the kind asked (a number, decisions).
    bool readable(std::string_view typed) const;
    Verdict judgeBest(const DpStage& stage, const DpRow& row, std::string_view typed) const;
    Verdict judgeDecisions(const DpStage& stage, const DpRow& row, std::string_view typed) const;
    Verdict judgeTrace(int k, int state, std::string_view typed, int& decision) const;
    // Where stage k's questions begin among the table's.
    std::size_t firstOf(int k) const;
    // The decisions a text names ("1或2", "B1, B2"); false with the word it cannot read.
    bool readDecisions(std::string_view typed, std::vector<int>& decisions, std::string& unread) const;

    const DpRun& run_;
    std::vector<TableQuestion> table_;
    std::size_t tableAnswers_ = 0;
    std::vector<DpStep> trace_;
    int wrong_ = 0;
    // How many hints the question asked now has had; the question is the count of right answers.
    int hints_ = 0;
    std::size_t hintedAt_ = 0;
};

}  // namespace orv::dp
