// Practice on a project network, one answer at a time, as the textbook has the student work it:
// the earliest time tE of every event in the order of their numbers, then the latest time tL of
// every event from the end event back, then the critical activities one by one, and that they are
// all picked (how many there are is not told). The network page shows each time once the student
// has found it; a wrong answer is told which arcs to look at and how the time is found, never the
// time, nor a number the page does not show.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/judgement.h"
#include "project/project_method.h"
#include "project/project_shown.h"

namespace orv::practice {

using project::ProjectShown;

class ProjectPractice {
public:
    enum class Question {
        Early,     // tE of askedEvent()
        Late,      // tL of askedEvent()
        Critical,  // a critical activity not yet picked, or that all are
        Done,
    };

    explicit ProjectPractice(std::shared_ptr<const project::ProjectRun> run);

    const project::ProjectRun& run() const { return *run_; }
    Question question() const { return question_; }
    // The event whose time is asked; -1 while the critical activities are picked.
    int askedEvent() const { return event_; }
    bool finished() const { return question_ == Question::Done; }
    // "输入事件4的最早时间tE(4)：", "点击关键工作的箭线（或输入工作名），都选出后按“选完了”。"
    std::string prompt() const;

    // A time typed for the event asked ("7", "7/2", "3.5"; anything else is no number and is not
    // judged); while the critical activities are asked, the name of one.
    Judgement enter(std::string_view typed);
    Judgement enter(const project::Rational& value);
    // An activity picked as critical (an index of the model's activities).
    Judgement pick(int activity);
    // The student says every critical activity is picked.
    Judgement allPicked();
    // The hint to the question asked: first how it is found, then, asked again, the answer.
    std::string hint();
    // Back to the question before the last right answer; false at the start.
    bool undo();

    ProjectShown shown() const;
    int rightAnswers() const { return static_cast<int>(history_.size()); }
    int wrongAnswers() const { return wrong_; }
    // The critical paths and the duration, once every critical activity is picked.
    std::string endText() const;

private:
    struct Step {
        Question question;
        int index;  // the event timed or the activity picked
    };

    Judgement judgeEarly(const project::Rational& value);
    Judgement judgeLate(const project::Rational& value);
    Judgement right(std::string text);
    Judgement wrong(std::string text);
    void advance();
    int criticalLeft() const;

    std::shared_ptr<const project::ProjectRun> run_;
    Question question_ = Question::Early;
    int event_ = 0;
    std::vector<std::optional<project::Rational>> early_;
    std::vector<std::optional<project::Rational>> late_;
    std::vector<bool> picked_;
    std::vector<Step> history_;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
