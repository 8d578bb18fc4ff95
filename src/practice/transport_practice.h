// Practice on a page of check numbers of a transportation run, one answer at a time, as the table
// is worked by hand: the potentials u and v from the basic cells (u1 = 0; by potentials only),
// the check number of every non-basic cell, then the entering cell (or that the plan is optimal),
// the corners of its closed loop and θ. The page shows each number once the student has found
// it; a wrong answer is told how the number is found, never the number.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/judgement.h"
#include "transport/transport_method.h"

namespace orv::practice {

// A number as the student types it for a table that may hold M: a number as typedNumber reads it,
// M with a coefficient, or a sum of the two ("3", "-1/2", "M", "-2M", "M-3", "4+1/2M").
std::optional<exact::MValue> typedMValue(std::string_view text);

class TransportPractice {
public:
    enum class Question {
        Potential,  // the potential askedLine() of the rows (u) or the columns (v)
        Check,      // the check number of askedCell()
        Entering,   // the cell that enters, or that there is none
        Corner,     // a corner of the entering cell's loop, not yet marked
        Theta,      // θ, the amount moved along the loop
        Done,
    };

    // `step` is a step of check numbers of `run`.
    TransportPractice(std::shared_ptr<const transport::TransportRun> run, std::size_t step);

    const transport::TransportRun& run() const { return *run_; }
    std::size_t step() const { return step_; }
    Question question() const;
    // The line whose potential is asked: true and the row for u, false and the column for v.
    std::pair<bool, int> askedLine() const;
    transport::Cell askedCell() const;
    bool finished() const { return question() == Question::Done; }
    // "求位势：v3 = ?", "求检验数：σ13 = ?", "点击进基的格；检验数都不能使目标改进时按“方案已最优”。", ...
    std::string prompt() const;

    // A number typed for a potential, a check number or θ.
    Judgement enter(std::string_view typed);
    // The entering cell, or none: the plan is optimal.
    Judgement chooseEntering(std::optional<transport::Cell> cell);
    Judgement markCorner(transport::Cell cell);
    // The hint to the question asked: first how it is found, then the answer.
    std::string hint();
    // Back to the question before the last right answer; false at the start.
    bool undo();

    // What the page shows.
    transport::CheckShown shown() const;
    int rightAnswers() const { return static_cast<int>(done_.size()); }
    int wrongAnswers() const { return wrong_; }
    std::string endText() const;

private:
    struct Unknown {
        bool row = true;  // u of a row, else v of a column
        int index = 0;
    };
    const transport::TransportStep& check() const { return run_->steps[step_]; }
    bool hasEntering() const;
    const std::vector<transport::Cell>& loop() const { return run_->steps[step_ + 1].loop; }
    std::size_t fixedQuestions() const { return potentials_.size() + cells_.size(); }
    std::vector<transport::Cell> markedCorners() const;
    Judgement right(std::string text);
    Judgement wrong(std::string text);
    std::string potentialName(const Unknown& unknown) const;

    std::shared_ptr<const transport::TransportRun> run_;
    std::size_t step_ = 0;
    std::vector<Unknown> potentials_;      // in the order the basic cells give them
    std::vector<transport::Cell> cells_;   // the non-basic cells, by rows
    // The right answers in order: one for each fixed question, the entering cell's (none: the plan
    // is optimal), each corner marked, θ.
    struct Answered {
        std::optional<transport::Cell> cell;  // the entering cell's answer and each corner's
    };
    std::vector<Answered> done_;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
