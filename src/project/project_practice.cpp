/*
 * Leads a student through computing a solved project network by hand, judging each typed or
 * clicked reply against the results already held in run_. The work goes through four stages: early
 * times event by event, late times in the reverse order, the critical activities, then finished.
 * answer() sends the reply to the judge for the current stage; a right one is stored, pushed on
 * history_ and, for event times, followed by advance(). Wrong replies change no state and return
 * only an explanation. undo() takes steps back from history_, while prompt() and hint() word the
 * current stage.
 */
#include "project/project_practice.h"

#include <algorithm>
#include <cctype>

#include "common/text.h"
#include "project/project_text.h"

namespace orv::project {
namespace {

// The index must not be negative: -1 would turn into a huge position. event_ is -1 once the event
// stages are over, so it must not be passed here then.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string tE(const Network& network, int event) { return "tE(" + eventText(network, event) + ")"; }
std::string tL(const Network& network, int event) { return "tL(" + eventText(network, event) + ")"; }

// "C(2,4)", "虚工作(3,4)": the arcs a verdict points to, never their times.
std::string arcList(const ProjectRun& run, const std::vector<int>& arcs) {
    std::string out;
    for (const int arc : arcs) {
        const Arc& a = run.network.arcs[at(arc)];
        out += (out.empty() ? "" : "、") + (a.dummy() ? arcName(run, arc) : arcName(run, arc) + arcEvents(run.network, arc));
    }
    return out;
}

// A number as a student types it: an integer, a decimal or a fraction, with a sign.
std::optional<Rational> typedNumber(const std::string& typed) {
    std::string text;
    // Blanks go wherever they stand, so "7 / 2" reads as 7/2, and "1 2" as 12.
    for (const char c : typed) {
        if (c != ' ' && c != '\t') text += c;
    }
    // Allows one leading sign and one point, and asks for at least one digit: "-.5" and "3." pass,
    // while "", "+", "." and "1.2.3" fail.
    const auto plain = [](const std::string& part) {
        std::size_t i = part.empty() || (part[0] != '-' && part[0] != '+') ? 0 : 1;
        bool digits = false, point = false;
        for (; i < part.size(); ++i) {
            // The cast is needed because isdigit is undefined for negative char values, which the
            // bytes of Chinese text can give.
            if (std::isdigit(static_cast<unsigned char>(part[i]))) digits = true;
            else if (part[i] == '.' && !point) point = true;
            else return false;
        }
        return digits;
    };
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        if (!plain(text)) return std::nullopt;
        return exact::decimalValue(text);
    }
    const std::string top = text.substr(0, slash);
    const std::string bottom = text.substr(slash + 1);
    // Only the top may carry a sign: "-7/2" is read, "7/-2" is not. A second slash ends up in the
    // bottom part, where plain() refuses it.
    if (!plain(top) || !plain(bottom) || bottom.find_first_of("+-") != std::string::npos) return std::nullopt;
    const Rational denominator = exact::decimalValue(bottom);
    // "3/0" counts as no number at all, which also keeps the division below from a zero divisor.
    if (sgn(denominator) == 0) return std::nullopt;
    return Rational(exact::decimalValue(top) / denominator);
}

}  // namespace

// The sizes are read from run_, as the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so run_ has to be declared before the other
// three.
ProjectPractice::ProjectPractice(ProjectRun run)
    : run_(std::move(run)),
      early_(at(run_.network.events())),
      late_(at(run_.network.events())),
      picked_(run_.model.activities.size(), false) {}

// picked_ and run_.times share the activity's index. finish() goes through only when this is zero.
int ProjectPractice::criticalLeft() const {
    int left = 0;
    for (std::size_t a = 0; a < picked_.size(); ++a) left += run_.times[a].critical && !picked_[a] ? 1 : 0;
    return left;
}

// Early counts event_ up through the last event, Late counts down from the end event to 0, and
// Critical sets it to -1. buildNetwork orders events so that an arc's tail comes before its head,
// so a student has the tails' early times before a head is asked, and the heads' late times before
// a tail.
void ProjectPractice::advance() {
    if (stage_ == Stage::Early) {
        if (++event_ < run_.network.events()) return;
        stage_ = Stage::Late;
        event_ = run_.network.end();
        return;
    }
    if (stage_ == Stage::Late) {
        if (--event_ >= 0) return;
        stage_ = Stage::Critical;
    }
    event_ = -1;
}

ProjectPractice::Verdict ProjectPractice::answer(const std::string& typed) {
    // Outside the two event stages the text is taken as an activity's name, so an activity called
    // "7" can still be picked.
    if (stage_ != Stage::Early && stage_ != Stage::Late) return pick(typed);
    const std::optional<Rational> value = typedNumber(typed);
    if (!value) return {false, "请输入一个数，如 7、7/2 或 3.5。"};
    return answer(*value);
}

ProjectPractice::Verdict ProjectPractice::answer(const Rational& given) {
    Rational value = given;
    // Equality of rationals compares numerator and denominator, so 14/4 must become 7/2 before it
    // is judged.
    value.canonicalize();
    if (stage_ == Stage::Early) return judgeEarly(value);
    if (stage_ == Stage::Late) return judgeLate(value);
    return {false, stage_ == Stage::Critical ? "现在要选关键工作：点击网络图中的箭线，或输入工作名。" : "练习已经完成。"};
}

// The checks go from the exact answer to the likely mistakes, and their order matters: the right
// value is itself the sum along some arc, so it must be accepted before the arcs are searched.
ProjectPractice::Verdict ProjectPractice::judgeEarly(const Rational& value) {
    const Network& network = run_.network;
    const int j = event_;
    const std::string name = tE(network, j);
    if (j == network.start()) {
        if (sgn(value) != 0) return {false, "不对。开始事件" + eventText(network, j) + "是计时的起点，它的最早时间就是起点的时刻。"};
        early_[at(j)] = value;
        // The step is recorded before advance(), which may change stage_ and event_. Recorded
        // afterwards, the last early answer would carry the stage Late, and undo() would clear the
        // wrong entry.
        history_.push_back({stage_, j});
        advance();
        return {true, "对。开始事件的最早时间 " + name + " = 0。"};
    }
    const std::vector<int> into = arcsInto(network)[at(j)];
    if (value == run_.events[at(j)].early) {
        early_[at(j)] = value;
        history_.push_back({stage_, j});
        const std::string formula = earlyFormula(run_, j);
        advance();
        return {true, "对。" + formula + "。"};
    }
    // With arcs giving 5 and 8, the answer 8 was accepted above; 5 stops here and the reply names
    // the arc it came from.
    for (const int arc : into) {
        const int tail = network.arcs[at(arc)].tail;
        if (run_.events[at(tail)].early + arcDuration(run_, arc) == value) {
            return {false, "不对。" + numberText(value) + "是经由" + arcList(run_, {arc}) + "的" + tE(network, tail) + "+t" +
                               arcEvents(network, arc) + "，但事件" + eventText(network, j) +
                               "要等所有进入它的工作都完成：最早时间取各进入箭线的tE(i)+t(i,j)中最大的一个。"};
        }
    }
    // A late time given too soon gets a reminder of the direction of the calculation, without
    // being told that it is the late time.
    if (value == run_.events[at(j)].late && j != network.end()) {
        return {false, "不对。最早时间从开始事件起顺着箭线推算，取进入事件" + eventText(network, j) + "的各箭线的tE(i)+t(i,j)中最大的一个。"};
    }
    return {false, "不对。" + name + "应等于某条进入事件" + eventText(network, j) + "的箭线的tE(i)+t(i,j)（虚工作不占时间）；进入它的箭线有：" +
                       arcList(run_, into) + "。"};
}

ProjectPractice::Verdict ProjectPractice::judgeLate(const Rational& value) {
    const Network& network = run_.network;
    const int i = event_;
    const std::string name = tL(network, i);
    // This only chooses the wording; the end event is compared with run_.endLate either way.
    const bool planned = run_.model.problem == Problem::Cpm && run_.model.date;
    if (i == network.end()) {
        if (value != run_.endLate) {
            return {false, planned ? "不对。规定了计划工期T时，结束事件的最迟时间取T。"
                                   : "不对。没有规定计划工期时，结束事件的最迟时间等于它的最早时间。"};
        }
        late_[at(i)] = value;
        history_.push_back({stage_, i});
        const std::string formula = lateFormula(run_, i);
        advance();
        return {true, "对。" + formula + "。"};
    }
    const std::vector<int> out = arcsOutOf(network)[at(i)];
    // As in judgeEarly, the right value comes first, since the minimum is also one arc's
    // difference. With arcs giving 9 and 6, 6 is accepted here and 9 is explained in the loop
    // below.
    if (value == run_.events[at(i)].late) {
        late_[at(i)] = value;
        history_.push_back({stage_, i});
        const std::string formula = lateFormula(run_, i);
        advance();
        return {true, "对。" + formula + "。"};
    }
    for (const int arc : out) {
        const int head = network.arcs[at(arc)].head;
        if (run_.events[at(head)].late - arcDuration(run_, arc) == value) {
            return {false, "不对。" + numberText(value) + "是经由" + arcList(run_, {arc}) + "的" + tL(network, head) + "-t" +
                               arcEvents(network, arc) + "，但从事件" + eventText(network, i) +
                               "出发的每项工作都要按时完成：最迟时间取各出发箭线的tL(j)-t(i,j)中最小的一个。"};
        }
    }
    // Where early and late times agree the answer has already been accepted, so a match here means
    // that the event has slack and the student gave the wrong one of its two times.
    if (value == run_.events[at(i)].early) {
        return {false, "不对。" + numberText(value) + "是事件" + eventText(network, i) +
                           "的最早时间；最迟时间从结束事件起逆着箭线推算，取各出发箭线的tL(j)-t(i,j)中最小的一个。"};
    }
    return {false, "不对。" + name + "应等于某条从事件" + eventText(network, i) + "出发的箭线的tL(j)-t(i,j)（虚工作不占时间）；从它出发的箭线有：" +
                       arcList(run_, out) + "。"};
}

ProjectPractice::Verdict ProjectPractice::pick(const std::string& typed) {
    const std::string name = trimBlanks(typed);
    for (std::size_t a = 0; a < run_.model.activities.size(); ++a) {
        // The stage is checked in the overload, after the name is found. If two activities had the
        // same name, the first would be taken.
        if (run_.model.activities[a].name == name) return pick(static_cast<int>(a));
    }
    if (stage_ != Stage::Critical) return {false, "现在要输入事件的时间。"};
    return {false, "没有名为“" + name + "”的工作。"};
}

// The activity must be a valid index into the model's activities; it is used unchecked once the
// stage fits.
ProjectPractice::Verdict ProjectPractice::pick(int activity) {
    if (stage_ == Stage::Finished) return {false, "练习已经完成。"};
    if (stage_ != Stage::Critical) return {false, "先算出每个事件的最早时间和最迟时间，再选关键工作。"};
    const Network& network = run_.network;
    const std::string& name = run_.model.activities[at(activity)].name;
    if (picked_[at(activity)]) return {false, "工作" + name + "已经选过了。"};
    // Arc numbers are not activity numbers in general, so the arc is searched for. The loop has no
    // bound and relies on every activity having its arc in the network.
    int arc = 0;
    while (network.arcs[at(arc)].activity != activity) ++arc;
    const Arc& a = network.arcs[at(arc)];
    const ActivityTime& t = run_.times[at(activity)];
    const std::string d = numberText(run_.model.activities[at(activity)].duration);
    // Spells out the float with its numbers: a late finish of 12, an early start of 5 and a
    // duration of 4 read as 12-5-4 = 3.
    const std::string floatText = "R = " + tL(network, a.head) + "-" + tE(network, a.tail) + "-t = " + numberText(t.lf) + "-" +
                                  numberText(t.es) + "-" + d + " = " + numberText(t.totalFloat);
    if (!t.critical) {
        // When the least float is not zero, the reply speaks of the smallest float instead of
        // zero.
        return {false, "不对。工作" + name + arcEvents(network, arc) + "的总时差" + floatText +
                           (sgn(run_.leastFloat) == 0 ? "，不为0：它可以推迟而不影响总工期，不是关键工作。"
                                                      : "，不是最小的总时差：它不是关键工作。")};
    }
    picked_[at(activity)] = true;
    // Only right picks are recorded, so undo() never has a wrong one to take back.
    history_.push_back({Stage::Critical, activity});
    return {true, "对。工作" + name + arcEvents(network, arc) + "的总时差" + floatText +
                      (sgn(run_.leastFloat) == 0 ? "，是关键工作。" : "，是最小的总时差，是关键工作。")};
}

ProjectPractice::Verdict ProjectPractice::finish() {
    if (stage_ == Stage::Finished) return {false, "练习已经完成。"};
    if (stage_ != Stage::Critical) return {false, "先算出每个事件的最早时间和最迟时间，再选关键工作。"};
    if (criticalLeft() > 0) {
        return {false, "不对。还有关键工作没有选出：关键工作连成从开始事件到结束事件的关键路线，沿着它们找一找。"};
    }
    // Finishing is not put on history_; undo() recognises it by the stage alone.
    stage_ = Stage::Finished;
    std::string text = "对。关键工作都已选出；关键路线：";
    for (std::size_t k = 0; k < run_.criticalPaths.size(); ++k) text += (k ? "；" : "") + pathText(run_, run_.criticalPaths[k]);
    // The list may hold fewer paths than were counted; with 3 listed out of 5, "等" marks that
    // there are more.
    if (run_.criticalPathCount > static_cast<unsigned long>(run_.criticalPaths.size())) text += "等";
    return {true, text + "，总" + std::string(run_.pert() ? "期望工期" : "工期") + numberText(run_.duration) + "。"};
}

bool ProjectPractice::undo() {
    if (history_.empty()) return false;
    // Leaves the picks and history_ as they are, so the next undo takes back the last pick.
    if (stage_ == Stage::Finished) {
        stage_ = Stage::Critical;
        return true;
    }
    const Step step = history_.back();
    history_.pop_back();
    // The stage comes from the step, so undo crosses stage borders: in Critical with nothing
    // picked, it reopens the last late time answered.
    stage_ = step.stage;
    if (step.stage == Stage::Early) {
        early_[at(step.index)].reset();
        event_ = step.index;
    } else if (step.stage == Stage::Late) {
        late_[at(step.index)].reset();
        event_ = step.index;
    } else {
        picked_[at(step.index)] = false;
        event_ = -1;
    }
    return true;
}

std::string ProjectPractice::prompt() const {
    const Network& network = run_.network;
    switch (stage_) {
        case Stage::Early: return "输入事件" + eventText(network, event_) + "的最早时间" + tE(network, event_) + "：";
        case Stage::Late: return "输入事件" + eventText(network, event_) + "的最迟时间" + tL(network, event_) + "：";
        case Stage::Critical: return "点击关键工作的箭线（或输入工作名），都选出后按“选完了”。";
        case Stage::Finished: return "练习已经完成。";
    }
    return {};
}

// Names the arcs to look at and the rule to apply, but leaves the sums to the student.
std::string ProjectPractice::hint() const {
    const Network& network = run_.network;
    switch (stage_) {
        case Stage::Early:
            if (event_ == network.start()) return "开始事件的最早时间取0。";
            return "看进入事件" + eventText(network, event_) + "的箭线：" + arcList(run_, arcsInto(network)[at(event_)]) +
                   "；对每一条算tE(i)+t(i,j)，取最大的一个。";
        case Stage::Late:
            if (event_ == network.end()) {
                // The condition must stay the same as `planned` in judgeLate, or hint and verdict
                // would give different rules.
                return run_.model.problem == Problem::Cpm && run_.model.date ? "结束事件的最迟时间取计划工期T。"
                                                                              : "结束事件的最迟时间等于它的最早时间。";
            }
            return "看从事件" + eventText(network, event_) + "出发的箭线：" + arcList(run_, arcsOutOf(network)[at(event_)]) +
                   "；对每一条算tL(j)-t(i,j)，取最小的一个。";
        case Stage::Critical:
            return sgn(run_.leastFloat) == 0 ? "工作(i,j)的总时差R = tL(j)-tE(i)-t；R为0的工作是关键工作。"
                                             : "工作(i,j)的总时差R = tL(j)-tE(i)-t；规定了计划工期时，R最小的工作是关键工作。";
        case Stage::Finished: return {};
    }
    return {};
}

}  // namespace orv::project
