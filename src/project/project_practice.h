// Practice on a project network, as the textbook has the student work it: type the earliest time
// tE of every event in the order of their numbers, then the latest time tL of every event from the
// end event back, then pick the critical activities one by one and say when they are all picked
// (how many there are is not told). Every answer is judged with its
// reason, read from the same run the pages draw; a verdict names no number the student has not
// yet given (a wrong tE is told which arcs enter the event, never their largest sum). Undo takes
// back the last answer that was right. The front ends (the step viewer's panel, the web page)
// show what the class says and draw the network with `shownEarly`, `shownLate` and `picked`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/project_method.h"

namespace orv::project {

class ProjectPractice {
public:
    enum class Stage {
        Early,     // typing tE of event `event()`
        Late,      // typing tL of event `event()`
        Critical,  // picking the critical activities
        Finished,  // every critical activity picked, and the student said so
    };

    struct Verdict {
        bool right = false;
        std::string text;
    };

    explicit ProjectPractice(ProjectRun run);

    Stage stage() const { return stage_; }
    // The event asked about while typing times; -1 while picking.
    int event() const { return event_; }
    const ProjectRun& run() const { return run_; }

    // What the student has found so far: the times given right, by event, and the activities
    // picked (all of them critical).
    const std::vector<std::optional<Rational>>& shownEarly() const { return early_; }
    const std::vector<std::optional<Rational>>& shownLate() const { return late_; }
    const std::vector<bool>& picked() const { return picked_; }

    // The time of event(), as typed: "7", "7/2", "3.5" (blanks ignored). Anything else is no
    // number and is not judged.
    Verdict answer(const std::string& typed);
    Verdict answer(const Rational& value);
    // An activity picked as critical, by index or by name as typed.
    Verdict pick(int activity);
    Verdict pick(const std::string& name);
    // The student has picked every critical activity, or says so: right when none is left.
    Verdict finish();

    // Takes back the last right answer; false when there is none.
    bool undo();
    bool canUndo() const { return !history_.empty(); }

    // What to do now: the question being asked, in one sentence.
    std::string prompt() const;
    // How to find the answer, without giving it.
    std::string hint() const;

private:
    struct Step {
        Stage stage;
        int index;  // the event timed or the activity picked
    };

    Verdict judgeEarly(const Rational& value);
    Verdict judgeLate(const Rational& value);
    void advance();
    int criticalLeft() const;

    ProjectRun run_;
    Stage stage_ = Stage::Early;
    int event_ = 0;
    std::vector<std::optional<Rational>> early_;
    std::vector<std::optional<Rational>> late_;
    std::vector<bool> picked_;
    std::vector<Step> history_;
};

}  // namespace orv::project
