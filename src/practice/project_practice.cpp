/*
 * Steps a student through an already solved project run and compares each answer with the results
 * stored in it, so nothing is computed from the student's own times. The pair question_ and event_
 * says what is asked. A right answer stores its value or mark, pushes a step on history_ and, for
 * a time, calls advance(). Undo pops that step and clears exactly what it had set. Replies that
 * judge nothing, such as unreadable input or a repeated pick, are returned directly and leave the
 * counts alone.
 */
#include "practice/project_practice.h"

#include <algorithm>

#include "common/text.h"
#include "practice/practice.h"
#include "project/project_text.h"

namespace orv::practice {
namespace {

using project::Arc;
using project::Problem;
using project::ProjectRun;
using project::Rational;

// Index cast for the vectors. A negative number would wrap to a huge index, so event_ must not be
// passed here while it is -1.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string tE(const project::Network& network, int event) { return "tE(" + project::eventText(network, event) + ")"; }
std::string tL(const project::Network& network, int event) { return "tL(" + project::eventText(network, event) + ")"; }

// "C(2,4)", "虚工作(3,4)": the arcs a verdict points to, never their times.
std::string arcList(const ProjectRun& run, const std::vector<int>& arcs) {
    std::string out;
    for (const int arc : arcs) {
        const Arc& a = run.network.arcs[at(arc)];
        const std::string name = project::arcName(run, arc);
        // A dummy's name already carries its events, so they are appended to real activities only.
        out += (out.empty() ? "" : "、") + (a.dummy() ? name : name + project::arcEvents(run.network, arc));
    }
    return out;
}

// "（虚工作不占时间）" where a dummy is among the arcs.
std::string dummyNote(const ProjectRun& run, const std::vector<int>& arcs) {
    const bool dummy = std::any_of(arcs.begin(), arcs.end(), [&](int arc) { return run.network.arcs[at(arc)].dummy(); });
    return dummy ? "（虚工作不占时间）" : "";
}

// The scan has no end test: the activity must be one that some arc of the network carries.
int arcOf(const ProjectRun& run, int activity) {
    int arc = 0;
    while (run.network.arcs[at(arc)].activity != activity) ++arc;
    return arc;
}

}  // namespace

// run_ is declared first and so initialised first, which lets the other initialisers read sizes
// through it; run must not be null. The times start as empty optionals, meaning not yet found.
ProjectPractice::ProjectPractice(std::shared_ptr<const ProjectRun> run)
    : run_(std::move(run)),
      early_(at(run_->network.events())),
      late_(at(run_->network.events())),
      picked_(run_->model.activities.size(), false) {}

int ProjectPractice::criticalLeft() const {
    int left = 0;
    // The conditional covers the whole && expression, so an activity adds 1 only when it is
    // critical and still unpicked. times and picked_ share the activity index.
    for (std::size_t a = 0; a < picked_.size(); ++a) left += run_->times[a].critical && !picked_[a] ? 1 : 0;
    return left;
}

// Moves to the next time to ask. Early counts event_ up from 0; with 4 events, stepping past 3
// gives 4 and switches to Late at the end event. Late counts down, and stepping below 0 falls
// through to Critical, where event_ is -1 because no event is asked.
void ProjectPractice::advance() {
    if (question_ == Question::Early) {
        if (++event_ < run_->network.events()) return;
        question_ = Question::Late;
        event_ = run_->network.end();
        return;
    }
    if (question_ == Question::Late && --event_ >= 0) return;
    question_ = Question::Critical;
    event_ = -1;
}

// Clears the hint level so that the next question starts again with the method rather than the
// answer. Right answers are not counted here: their number is the size of history_.
Judgement ProjectPractice::right(std::string text) {
    hintLevel_ = 0;
    return {true, std::move(text)};
}

// Counts the error and leaves the question and the hint level as they are, so a hint asked for
// after a wrong try can still go on to the answer.
Judgement ProjectPractice::wrong(std::string text) {
    ++wrong_;
    return {false, std::move(text)};
}

Judgement ProjectPractice::enter(std::string_view typed) {
    if (question_ == Question::Critical) {
        const std::string name = trimBlanks(typed);
        for (std::size_t a = 0; a < run_->model.activities.size(); ++a) {
            if (run_->model.activities[a].name == name) return pick(static_cast<int>(a));
        }
        // An unknown name is treated as a typing slip and is not counted as wrong.
        return {false, "没有名为“" + name + "”的工作。"};
    }
    if (question_ == Question::Done) return {false, endText()};
    const std::optional<Rational> value = typedNumber(typed);
    if (!value) return {false, "请输入一个数，如 7、7/2 或 3.5。"};
    return enter(*value);
}

Judgement ProjectPractice::enter(const Rational& given) {
    Rational value = given;
    // Reduces the fraction before the judges compare it with ==, so that 14/4 is taken as 7/2.
    value.canonicalize();
    if (question_ == Question::Early) return judgeEarly(value);
    if (question_ == Question::Late) return judgeLate(value);
    return {false, prompt()};
}

Judgement ProjectPractice::judgeEarly(const Rational& value) {
    const project::Network& network = run_->network;
    // A copy, because advance() changes event_ while the reply must still name the event just
    // answered.
    const int j = event_;
    if (j == network.start()) {
        if (sgn(value) != 0) return wrong("不对。开始事件" + project::eventText(network, j) + "是计时的起点，它的最早时间就是起点的时刻。");
        early_[at(j)] = value;
        // The step must be recorded before advance(), which may change question_ as well as
        // event_.
        history_.push_back({question_, j});
        advance();
        return right("对。开始事件的最早时间 " + tE(network, j) + " = 0。");
    }
    const std::vector<int> into = project::arcsInto(network)[at(j)];
    if (value == run_->events[at(j)].early) {
        early_[at(j)] = value;
        history_.push_back({question_, j});
        const std::string formula = project::earlyFormula(*run_, j);
        advance();
        return right("对。" + formula + "。");
    }
    for (const int arc : into) {
        const int tail = network.arcs[at(arc)].tail;
        // The right value has already returned above, so a match here is a candidate that is not
        // the largest. If two arcs give 3+4=7 and 5+4=9, the answer is 9, and typing 7 gets the
        // first arc named as the one followed.
        if (run_->events[at(tail)].early + project::arcDuration(*run_, arc) == value) {
            return wrong("不对。这是经由" + arcList(*run_, {arc}) + "的" + tE(network, tail) + "+t" + project::arcEvents(network, arc) +
                         "，但事件" + project::eventText(network, j) +
                         "要等所有进入它的工作都完成：最早时间取各进入箭线的tE(i)+t(i,j)中最大的一个。");
        }
    }
    return wrong("不对。" + tE(network, j) + "应等于某条进入事件" + project::eventText(network, j) + "的箭线的tE(i)+t(i,j)" +
                 dummyNote(*run_, into) + "；进入它的箭线有：" + arcList(*run_, into) + "。");
}

Judgement ProjectPractice::judgeLate(const Rational& value) {
    const project::Network& network = run_->network;
    const int i = event_;
    // The planned date matters only for the Cpm problem; it chooses the wording for the end event.
    const bool planned = run_->model.problem == Problem::Cpm && run_->model.date;
    if (value == run_->events[at(i)].late) {
        late_[at(i)] = value;
        history_.push_back({question_, i});
        const std::string formula = project::lateFormula(*run_, i);
        advance();
        return right("对。" + formula + "。");
    }
    // Handled before the arc search, since the end event's time comes from the date or its
    // earliest time and not from outgoing arcs.
    if (i == network.end()) {
        return wrong(planned ? "不对。规定了计划工期T时，结束事件的最迟时间取T。"
                             : "不对。没有规定计划工期时，结束事件的最迟时间等于它的最早时间。");
    }
    const std::vector<int> out = project::arcsOutOf(network)[at(i)];
    for (const int arc : out) {
        const int head = network.arcs[at(arc)].head;
        // The mirror of the early check: with 12-3=9 and 10-4=6 the answer is 6, and typing 9
        // names the arc that gave it.
        if (run_->events[at(head)].late - project::arcDuration(*run_, arc) == value) {
            return wrong("不对。这是经由" + arcList(*run_, {arc}) + "的" + tL(network, head) + "-t" + project::arcEvents(network, arc) +
                         "，但从事件" + project::eventText(network, i) +
                         "出发的每项工作都要按时完成：最迟时间取各出发箭线的tL(j)-t(i,j)中最小的一个。");
        }
    }
    // Tested after the arcs, so a value that fits both an arc and the earliest time gets the arc's
    // explanation. Where the two times of the event are equal, the value was accepted above.
    if (value == run_->events[at(i)].early) {
        return wrong("不对。这是事件" + project::eventText(network, i) +
                     "的最早时间；最迟时间从结束事件起逆着箭线推算，取各出发箭线的tL(j)-t(i,j)中最小的一个。");
    }
    return wrong("不对。" + tL(network, i) + "应等于某条从事件" + project::eventText(network, i) + "出发的箭线的tL(j)-t(i,j)" +
                 dummyNote(*run_, out) + "；从它出发的箭线有：" + arcList(*run_, out) + "。");
}

// Expects a valid activity index. A pick made too early, after the end or for the second time is
// refused without counting as wrong.
Judgement ProjectPractice::pick(int activity) {
    if (question_ == Question::Done) return {false, endText()};
    if (question_ != Question::Critical) return {false, "先算出每个事件的最早时间和最迟时间，再选关键工作。"};
    const project::Network& network = run_->network;
    const std::string& name = run_->model.activities[at(activity)].name;
    if (picked_[at(activity)]) return {false, "工作" + name + "已经选过了。"};
    const int arc = arcOf(*run_, activity);
    const Arc& a = network.arcs[at(arc)];
    const project::ActivityTime& t = run_->times[at(activity)];
    // With tL 9, tE 2 and t 4 the text ends in "9-2-4". A wrong pick leaves the subtraction
    // undone; a right one appends the result.
    const std::string d = project::numberText(run_->model.activities[at(activity)].duration);
    // The float from the times the student has found, its value left to the student.
    const std::string floatText = "总时差 " + tL(network, a.head) + "-" + tE(network, a.tail) + "-t = " +
                                  project::numberText(t.lf) + "-" + project::numberText(t.es) + "-" + d;
    // The least total float need not be 0 when a date is planned, so the reasons speak of zero
    // only when it is.
    const bool leastIsZero = sgn(run_->leastFloat) == 0;
    if (!t.critical) {
        return wrong("不对。工作" + name + project::arcEvents(network, arc) + "的" + floatText +
                     (leastIsZero ? " 不为0：它可以推迟而不影响总工期，不是关键工作。" : " 不是最小的总时差：它不是关键工作。"));
    }
    picked_[at(activity)] = true;
    history_.push_back({Question::Critical, activity});
    return right("对。工作" + name + project::arcEvents(network, arc) + "的" + floatText + " = " + project::numberText(t.totalFloat) +
                 (leastIsZero ? "，是关键工作。" : "，是最小的总时差，是关键工作。"));
}

Judgement ProjectPractice::allPicked() {
    if (question_ == Question::Done) return {false, endText()};
    if (question_ != Question::Critical) return {false, "先算出每个事件的最早时间和最迟时间，再选关键工作。"};
    if (criticalLeft() > 0) {
        // Says that some are missing but not how many.
        return wrong("不对。还有关键工作没有选出：关键工作连成从开始事件到结束事件的关键路线，沿着它们找一找。");
    }
    question_ = Question::Done;
    // Finishing is a step of its own, so it counts as a right answer and can be undone without
    // losing a pick. Its -1 is never used as an index.
    history_.push_back({Question::Done, -1});
    return right("对。" + endText());
}

std::string ProjectPractice::endText() const {
    std::string text = "关键工作都已选出；关键路线：";
    for (std::size_t k = 0; k < run_->criticalPaths.size(); ++k) text += (k ? "；" : "") + project::pathText(*run_, run_->criticalPaths[k]);
    // The run may list fewer critical paths than it counted; "等" then marks the list as
    // incomplete.
    if (run_->criticalPathCount > static_cast<unsigned long>(run_->criticalPaths.size())) text += "等";
    return text + "，总" + std::string(run_->pert() ? "期望工期" : "工期") + project::numberText(run_->duration) + "。";
}

// Takes back one right answer. Wrong attempts stay counted, and the hint level restarts even when
// there is nothing to undo.
bool ProjectPractice::undo() {
    hintLevel_ = 0;
    if (history_.empty()) return false;
    // Copied, since pop_back() would leave a reference dangling.
    const Step step = history_.back();
    history_.pop_back();
    question_ = step.question;
    event_ = -1;
    // The comma keeps both actions under the if: the stored time is cleared and its event is asked
    // again.
    if (step.question == Question::Early) early_[at(step.index)].reset(), event_ = step.index;
    if (step.question == Question::Late) late_[at(step.index)].reset(), event_ = step.index;
    if (step.question == Question::Critical) picked_[at(step.index)] = false;
    // A Done step was the reply to the Critical question, so that question returns with all picks
    // kept.
    if (step.question == Question::Done) question_ = Question::Critical;
    return true;
}

std::string ProjectPractice::prompt() const {
    const project::Network& network = run_->network;
    switch (question_) {
        case Question::Early: return "输入事件" + project::eventText(network, event_) + "的最早时间" + tE(network, event_) + "：";
        case Question::Late: return "输入事件" + project::eventText(network, event_) + "的最迟时间" + tL(network, event_) + "：";
        case Question::Critical: return "点击关键工作的箭线（或输入工作名），都选出后按“选完了”。";
        case Question::Done: return "练习已经完成。";
    }
    return {};
}

std::string ProjectPractice::hint() {
    const project::Network& network = run_->network;
    // The first call on a question explains the method, and later calls give the answer until
    // right() or undo() resets the level. Hints do not count as wrong attempts.
    const bool answer = ++hintLevel_ > 1;
    switch (question_) {
        case Question::Early:
            if (answer) return project::earlyFormula(*run_, event_) + "。";
            if (event_ == network.start()) return "开始事件的最早时间取0。";
            return "看进入事件" + project::eventText(network, event_) + "的箭线：" +
                   arcList(*run_, project::arcsInto(network)[at(event_)]) + "；对每一条算tE(i)+t(i,j)，取最大的一个。";
        case Question::Late:
            if (answer) return project::lateFormula(*run_, event_) + "。";
            if (event_ == network.end()) {
                return run_->model.problem == Problem::Cpm && run_->model.date ? "结束事件的最迟时间取计划工期T。"
                                                                                : "结束事件的最迟时间等于它的最早时间。";
            }
            return "看从事件" + project::eventText(network, event_) + "出发的箭线：" +
                   arcList(*run_, project::arcsOutOf(network)[at(event_)]) + "；对每一条算tL(j)-t(i,j)，取最小的一个。";
        case Question::Critical:
            if (answer) {
                // Names the first critical activity still unpicked, in the model's order. Each
                // right pick resets the level, so the next activity again takes two requests.
                for (std::size_t a = 0; a < picked_.size(); ++a) {
                    if (run_->times[a].critical && !picked_[a]) return "工作" + run_->model.activities[a].name + "是关键工作。";
                }
                return "关键工作都已选出，按“选完了”。";
            }
            return sgn(run_->leastFloat) == 0 ? "工作(i,j)的总时差R = tL(j)-tE(i)-t；R为0的工作是关键工作。"
                                              : "工作(i,j)的总时差R = tL(j)-tE(i)-t；规定了计划工期时，R最小的工作是关键工作。";
        case Question::Done: return endText();
    }
    return {};
}

ProjectShown ProjectPractice::shown() const {
    ProjectShown shown;
    shown.early = early_;
    shown.late = late_;
    // Stays true through Critical and Done, and turns false again if undo goes back to an early
    // time.
    shown.lateAsked = question_ != Question::Early;
    shown.picked = picked_;
    shown.asked = event_;
    shown.finished = question_ == Question::Done;
    return shown;
}

}  // namespace orv::practice
