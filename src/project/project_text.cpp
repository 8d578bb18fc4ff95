/*
 * Turns a finished project run into Chinese text without changing it: small helpers make labels
 * and numbers, the two formula builders and the path lister use them, and the functions with
 * "Words" in their names assemble whole pages. Final times, floats, variances and critical marks
 * are read from the run; what is worked out here is the candidates inside each max or min, the
 * walks through dummy arcs, and Φ at a rounded z. Events, arcs and activities are passed as
 * indices into the run's vectors, and an event's printed number is looked up separately. Page text
 * is gathered as a list of sentences and joined with line feeds, while the summary ends its lines
 * with CR LF.
 */
#include "project/project_text.h"

#include <cmath>

#include "common/text.h"

namespace orv::project {
namespace {

// The index is converted without a bounds check, so -1 would become a huge subscript. Callers must
// pass indices that exist in the run.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Both labels take an event's index and print its number, so an event at index 3 numbered 40 gives
// "tE(40)".
std::string tE(const Network& network, int event) { return "tE(" + eventText(network, event) + ")"; }
std::string tL(const Network& network, int event) { return "tL(" + eventText(network, event) + ")"; }
// "t(2,4)": an arc's duration by its events.
std::string tOf(const Network& network, int arc) { return "t" + arcEvents(network, arc); }

// The activities (or dummies) of the arcs, "工作C" or "虚工作(3,4)", joined by "、".
std::string arcsText(const ProjectRun& run, const std::vector<int>& arcs) {
    std::string out;
    for (const int arc : arcs) {
        // A dummy's name already starts with 虚工作, so the prefix 工作 is put before real activities
        // only.
        const Arc& a = run.network.arcs[at(arc)];
        out += (out.empty() ? "" : "、") + (a.dummy() ? arcName(run, arc) : "工作" + arcName(run, arc));
    }
    return out;
}

// The activities whose arcs end at the event, through dummies back to their activities.
std::vector<int> activitiesEndingAt(const ProjectRun& run, int event) {
    // Walks backwards from the event. A real arc contributes its activity and ends that branch; a
    // dummy takes no time, so the walk goes on from its tail. If C ends at event 4, B ends at
    // event 3 and a dummy runs from 3 to 4, event 4 yields B and C.
    std::vector<int> found;
    std::vector<int> stack{event};
    std::vector<bool> seen(at(run.network.events()), false);
    while (!stack.empty()) {
        const int e = stack.back();
        stack.pop_back();
        for (const Arc& arc : run.network.arcs) {
            if (arc.head != e) continue;
            if (!arc.dummy()) {
                if (std::find(found.begin(), found.end(), arc.activity) == found.end()) found.push_back(arc.activity);
            } else if (!seen[at(arc.tail)]) {
                seen[at(arc.tail)] = true;
                stack.push_back(arc.tail);
            }
        }
    }
    // The stack finds activities in an order that depends on the dummies; sorting by index gives
    // the reader a stable order.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<int> activitiesStartingAt(const ProjectRun& run, int event) {
    // Looks at arcs leaving the event directly and does not follow dummies, unlike the search for
    // ending activities. What starts beyond a dummy is told by that dummy's own sentence in
    // networkWords.
    std::vector<int> found;
    for (const Arc& arc : run.network.arcs) {
        if (arc.tail == event && !arc.dummy()) found.push_back(arc.activity);
    }
    return found;
}

std::string lineEnded(const std::string& label, const std::string& value) { return label + "：" + value + "\r\n"; }

// In PERT the durations are expected values, so the wording of the total changes with them.
std::string timeWord(const ProjectRun& run) { return run.pert() ? "期望工期" : "工期"; }

}  // namespace

std::string numberText(const Rational& value) { return exact::fractionText(value); }

std::string probabilityText(double p) { return fixedText(p, 4); }

std::string sigmaText(const ProjectRun& run) {
    const mpz_class& num = run.variance.get_num();
    const mpz_class& den = run.variance.get_den();
    // The root is rational when numerator and denominator are both squares, which holds as a test
    // because the fraction is in lowest terms: 25/9 gives "5/3", whereas an unreduced 50/18 would
    // be missed. A variance of 14/9 fails on 14 and falls through to "≈1.2472". Zero counts as a
    // square and gives "0". Callers look for the leading "≈" to choose between "=" and a root
    // sign, so it must stay the first character.
    if (mpz_perfect_square_p(num.get_mpz_t()) && mpz_perfect_square_p(den.get_mpz_t())) {
        return numberText(Rational(sqrt(num), sqrt(den)));
    }
    return "≈" + fixedText(run.sigma, 4);
}

// The parameter is a position in the network, not the number printed; the two can differ, above
// all when events were typed with their own numbers.
std::string eventText(const Network& network, int event) { return std::to_string(network.numbers[at(event)]); }

std::string arcEvents(const Network& network, int arc) {
    const Arc& a = network.arcs[at(arc)];
    return "(" + eventText(network, a.tail) + "," + eventText(network, a.head) + ")";
}

std::string arcName(const ProjectRun& run, int arc) {
    const Arc& a = run.network.arcs[at(arc)];
    return a.dummy() ? "虚工作" + arcEvents(run.network, arc) : run.model.activities[at(a.activity)].name;
}

std::string namesText(const ProjectRun& run, const std::vector<int>& activities) {
    std::string out;
    for (const int a : activities) out += (out.empty() ? "" : "、") + run.model.activities[at(a)].name;
    return out;
}

std::string pathText(const ProjectRun& run, const std::vector<int>& path) {
    std::string out;
    for (const int a : path) out += (out.empty() ? "" : "→") + run.model.activities[at(a)].name;
    return out;
}

std::string predecessorsText(const ProjectRun& run, int activity) {
    const auto& list = run.network.predecessors[at(activity)];
    if (list.empty()) return "-";
    std::string out;
    for (const int a : list) out += (out.empty() ? "" : ", ") + run.model.activities[at(a)].name;
    return out;
}

std::string methodWords(const ProjectRun& run) { return run.pert() ? "计划评审技术（PERT）" : "关键路线法（CPM）"; }

std::string earlyFormula(const ProjectRun& run, int event) {
    const Network& network = run.network;
    // The start event has no arc to take a maximum over, so its time is stated outright.
    if (event == network.start()) return tE(network, event) + " = 0";
    const std::vector<int> into = arcsInto(network)[at(event)];
    // Three parallel lists hold one entry per entering arc: symbols, substituted numbers and sums.
    // Tails at times 3 and 5 with durations 4 and 3 give max{3+4, 5+3} = max{7, 8} = 8. The last
    // number comes from the run and not from the list, so it agrees with the pages.
    std::vector<std::string> names, values, sums;
    for (const int arc : into) {
        const int tail = network.arcs[at(arc)].tail;
        names.push_back(tE(network, tail) + "+" + tOf(network, arc));
        values.push_back(numberText(run.events[at(tail)].early) + "+" + numberText(arcDuration(run, arc)));
        sums.push_back(numberText(run.events[at(tail)].early + arcDuration(run, arc)));
    }
    const std::string result = numberText(run.events[at(event)].early);
    // With one entering arc there is nothing to compare, so the max and the repeated sum are
    // dropped: "tE(2) = tE(1)+t(1,2) = 0+4 = 4".
    if (into.size() == 1) return tE(network, event) + " = " + names[0] + " = " + values[0] + " = " + result;
    return tE(network, event) + " = max{" + join(names, ", ") + "} = max{" + join(values, ", ") + "} = max{" + join(sums, ", ") +
           "} = " + result;
}

std::string lateFormula(const ProjectRun& run, int event) {
    const Network& network = run.network;
    if (event == network.end()) {
        // The backward pass starts from the planned date T when a CPM run has one, and otherwise
        // from the end event's own earliest time. A PERT date is used for the probability and is
        // not shown as a latest time here.
        if (run.model.problem == Problem::Cpm && run.model.date) return tL(network, event) + " = T = " + numberText(run.endLate);
        return tL(network, event) + " = " + tE(network, event) + " = " + numberText(run.endLate);
    }
    const std::vector<int> out = arcsOutOf(network)[at(event)];
    // Mirrors the forward formula over the arcs leaving the event. Heads at latest times 8 and 10
    // with durations 4 and 7 give min{8-4, 10-7} = min{4, 3} = 3.
    std::vector<std::string> names, values, differences;
    for (const int arc : out) {
        const int head = network.arcs[at(arc)].head;
        names.push_back(tL(network, head) + "-" + tOf(network, arc));
        values.push_back(numberText(run.events[at(head)].late) + "-" + numberText(arcDuration(run, arc)));
        differences.push_back(numberText(run.events[at(head)].late - arcDuration(run, arc)));
    }
    const std::string result = numberText(run.events[at(event)].late);
    if (out.size() == 1) return tL(network, event) + " = " + names[0] + " = " + values[0] + " = " + result;
    return tL(network, event) + " = min{" + join(names, ", ") + "} = min{" + join(values, ", ") + "} = min{" +
           join(differences, ", ") + "} = " + result;
}

std::vector<std::string> criticalPathLines(const ProjectRun& run) {
    std::vector<std::string> lines;
    // The number of paths is a GMP integer and may exceed the number of paths stored. The cast
    // picks a type GMP's C++ class can compare with, which size_t is not on every platform.
    const auto listed = static_cast<unsigned long>(run.criticalPaths.size());
    if (run.criticalPathCount > listed) {
        lines.push_back("共有" + run.criticalPathCount.get_str() + "条关键路线，下面列出前" + std::to_string(listed) + "条：");
    } else if (listed > 1) {
        lines.push_back("共有" + std::to_string(listed) + "条关键路线：");
    }
    for (std::size_t k = 0; k < run.criticalPaths.size(); ++k) {
        // Numbers appear when more than one path is listed; a single listed path carries the label
        // 关键路线 instead.
        lines.push_back((listed > 1 ? "(" + std::to_string(k + 1) + ") " : std::string("关键路线：")) + pathText(run, run.criticalPaths[k]));
    }
    return lines;
}

std::string projectSummary(const ProjectRun& run) {
    const Network& network = run.network;
    std::vector<int> critical;
    for (std::size_t a = 0; a < run.times.size(); ++a) {
        if (run.times[a].critical) critical.push_back(static_cast<int>(a));
    }
    std::string out = lineEnded("网络计划", methodWords(run));
    out += lineEnded("工作", std::to_string(run.model.activities.size()) + "项，虚工作" + std::to_string(network.dummies()) +
                               "项，事件" + std::to_string(network.events()) + "个");
    out += lineEnded(run.pert() ? "期望总工期" : "总工期", numberText(run.duration));
    // With a planned date the latest times are counted back from T, so critical activities need
    // not have zero float. With T=20 and a total duration of 18 their float is 2, and the summary
    // has to say so.
    if (run.model.problem == Problem::Cpm && run.model.date) {
        out += lineEnded("计划工期T", numberText(*run.model.date) + "，关键工作的总时差为" + numberText(run.leastFloat));
    }
    out += lineEnded("关键工作", namesText(run, critical));
    // A few paths are all named; more are counted.
    constexpr unsigned long kNamedInSummary = 3;
    // Up to three paths are written out in full. Beyond that the exact count is given with the
    // first stored path as a sample, which needs the stored list to be non-empty.
    if (run.criticalPathCount <= kNamedInSummary) {
        std::string paths;
        for (const auto& path : run.criticalPaths) paths += (paths.empty() ? "" : "；") + pathText(run, path);
        out += lineEnded("关键路线", paths);
    } else {
        out += lineEnded("关键路线", run.criticalPathCount.get_str() + "条，" + pathText(run, run.criticalPaths.front()) + "等");
    }
    if (run.pert()) {
        out += lineEnded("总工期的方差", numberText(run.variance) + "，标准差σ" +
                                            (sigmaText(run).starts_with("≈") ? sigmaText(run) : "=" + sigmaText(run)));
        if (run.probability) {
            // z is absent when there is no spread to divide by; the probability then stands alone,
            // without Φ.
            out += lineEnded("在T=" + numberText(run.probability->date) + "前完工的概率",
                             run.probability->z ? "Φ(" + fixedText(*run.probability->z, 4) + ")=" + probabilityText(run.probability->p)
                                                : probabilityText(run.probability->p));
        }
    }
    return out;
}

std::string networkWords(const ProjectRun& run) {
    const Network& network = run.network;
    const auto& activities = run.model.activities;
    std::vector<std::string> lines;
    // The opening depends on how the problem was given. Typed arcs need a count and any
    // renumbering; a table needs the reasoning from predecessors to events. The sentences on
    // dummies further down serve both.
    if (run.model.form == Form::Arcs) {
        lines.push_back("网络图按所给的箭线画出：" + std::to_string(activities.size()) + "项工作，" +
                        std::to_string(network.dummies()) + "项虚工作（虚线），" + std::to_string(network.events()) + "个事件。");
        if (network.renumbered) {
            std::string moves;
            for (int e = 0; e < network.events(); ++e) {
                // Lists just the events whose number changed, as old→new pairs, so the student can
                // match the drawing to what was typed.
                if (network.typed[at(e)] != network.numbers[at(e)]) {
                    moves += (moves.empty() ? "" : "，") + std::to_string(network.typed[at(e)]) + "→" + eventText(network, e);
                }
            }
            lines.push_back("所给的事件编号不是每条箭线都从小号指向大号，已重新编号（原编号→新编号）：" + moves + "。");
        }
    } else {
        lines.push_back("由工作表画双代号网络图：" + std::to_string(activities.size()) + "项工作，" +
                        std::to_string(network.dummies()) + "项虚工作（虚线），" + std::to_string(network.events()) + "个事件。");
        for (const auto& [activity, implied] : run.network.implied) {
            lines.push_back("工作" + activities[at(activity)].name + "的紧前工作" + activities[at(implied)].name +
                            "已由它的其他紧前工作隐含（" + activities[at(implied)].name + "在它们之前完成），不必再连。");
        }
        lines.push_back("没有紧前工作的" + namesText(run, activitiesStartingAt(run, network.start())) + "从开始事件" +
                        eventText(network, network.start()) + "出发；不是任何工作的紧前工作的" +
                        namesText(run, activitiesEndingAt(run, network.end())) + "指向结束事件" +
                        eventText(network, network.end()) + "。");
        // Start and end were described just above, so the loop covers the events between them.
        // This relies on the start being at index 0 and the end at the last index.
        for (int e = 1; e < network.end(); ++e) {
            const std::vector<int> starting = activitiesStartingAt(run, e);
            // An event that only dummies leave has no activity to announce; the dummy sentences
            // below explain it.
            if (starting.empty()) continue;
            lines.push_back("事件" + eventText(network, e) + "：" + namesText(run, activitiesEndingAt(run, e)) + "都完成后，" +
                            namesText(run, starting) + "才能开始。");
        }
    }
    for (std::size_t k = 0; k < network.arcs.size(); ++k) {
        const Arc& arc = network.arcs[k];
        if (!arc.dummy()) continue;
        const std::string name = arcName(run, static_cast<int>(k));
        const std::vector<int> before = activitiesEndingAt(run, arc.tail);
        std::vector<int> after;
        // The activities it lets start: those at its head, and those behind further dummies.
        std::vector<int> stack{arc.head};
        // Follows dummies forward until real activities are met. No visited marks are kept: the
        // arcs form no cycle, so the walk ends, and an event reached along two dummy routes merely
        // adds its activities twice.
        while (!stack.empty()) {
            const int e = stack.back();
            stack.pop_back();
            for (const Arc& next : network.arcs) {
                if (next.tail != e) continue;
                if (!next.dummy()) after.push_back(next.activity);
                else stack.push_back(next.head);
            }
        }
        // Equal entries must be adjacent for unique to drop them, so the sort has to come first.
        std::sort(after.begin(), after.end());
        after.erase(std::unique(after.begin(), after.end()), after.end());
        // When no activity lies beyond the dummy, its branch leads just to the end event, so the
        // sentence says the project finishes and does not name an empty list.
        const std::string carries = name + "表示" + namesText(run, before) + "完成后" + (after.empty() ? "工程才结束" : namesText(run, after) + "才能开始");
        // The reasons run parallel to the arcs and share the index k. A typed dummy gets no
        // explanation because the network was given with it; the other two cases say why one had
        // to be added.
        switch (network.reasons[k]) {
            case DummyReason::Typed: lines.push_back(carries + "。"); break;
            case DummyReason::Shared:
                lines.push_back(carries + "：这些工作的紧前工作不全相同，不能共用一个开始事件，紧前关系由虚工作传递（虚工作不占时间）。");
                break;
            case DummyReason::Parallel:
                lines.push_back(carries + "：若不加虚工作，会有两项工作的开始事件和结束事件都相同；加上它，每项工作对应唯一的一对事件。");
                break;
        }
    }
    // Left out when typed arcs were renumbered, since that sentence has already spoken of arcs
    // running from small numbers to large.
    if (run.model.form == Form::Table || !network.renumbered) {
        lines.push_back("事件从左到右编号，每条箭线都从小号事件指向大号事件。");
    }
    return join(lines, "\n");
}

std::string forwardWords(const ProjectRun& run) {
    const Network& network = run.network;
    std::vector<std::string> lines{"事件的最早时间从开始事件起顺着箭线推算：tE(j)取进入事件j的各箭线的tE(i)+t(i,j)中最大的一个。"};
    for (int e = 0; e < network.events(); ++e) {
        std::string line = earlyFormula(run, e);
        // The start event's time is fixed rather than chosen among arcs, so no deciding arc is
        // named. For other events the arcs recorded by the run are named, and there can be several
        // when sums tie.
        if (e != network.start()) line += "，由" + arcsText(run, run.events[at(e)].earlyArcs) + "决定";
        lines.push_back(line + "。");
    }
    lines.push_back("总" + timeWord(run) + " TE = " + tE(network, network.end()) + " = " + numberText(run.duration) + "。");
    return join(lines, "\n");
}

std::string backwardWords(const ProjectRun& run) {
    const Network& network = run.network;
    std::vector<std::string> lines{"事件的最迟时间从结束事件起逆着箭线推算：tL(i)取从事件i出发的各箭线的tL(j)-t(i,j)中最小的一个。"};
    // Goes from the end event down to index 0, the order in which the times can be worked by hand:
    // each minimum needs the latest times of the heads first. The counter is signed, so the test
    // against zero can end the loop.
    for (int e = network.end(); e >= 0; --e) {
        std::string line = lateFormula(run, e);
        if (e == network.end() && run.model.problem == Problem::Cpm && run.model.date) line += "（计划工期）";
        if (e != network.end()) line += "，由" + arcsText(run, run.events[at(e)].lateArcs) + "决定";
        lines.push_back(line + "。");
    }
    return join(lines, "\n");
}

std::string tableWords(const ProjectRun& run) {
    const Network& network = run.network;
    std::vector<std::string> lines{
        "工作(i,j)的时间参数：ES = tE(i)，EF = ES+t，LF = tL(j)，LS = LF-t；总时差 R = LS-ES，单时差 r = tE(j)-EF。"};
    for (std::size_t k = 0; k < network.arcs.size(); ++k) {
        const Arc& arc = network.arcs[k];
        // Dummies have no entry in the activity times, so they must be skipped before the lookup
        // by activity.
        if (arc.dummy()) continue;
        // The values come from the run, and the line shows how they connect. With ES 3, t 4, LF 10
        // and the head event's tE 9: EF = 7, LS = 6, R = 6-3 = 3 and r = 9-7 = 2.
        const ActivityTime& t = run.times[at(arc.activity)];
        const std::string d = numberText(run.model.activities[at(arc.activity)].duration);
        lines.push_back("工作" + arcName(run, static_cast<int>(k)) + arcEvents(network, static_cast<int>(k)) + "，t=" + d +
                        "：ES = " + tE(network, arc.tail) + " = " + numberText(t.es) + "，EF = " + numberText(t.es) + "+" + d + " = " +
                        numberText(t.ef) + "，LF = " + tL(network, arc.head) + " = " + numberText(t.lf) + "，LS = " +
                        numberText(t.lf) + "-" + d + " = " + numberText(t.ls) + "，R = " + numberText(t.ls) + "-" +
                        numberText(t.es) + " = " + numberText(t.totalFloat) + "，r = " + numberText(run.events[at(arc.head)].early) +
                        "-" + numberText(t.ef) + " = " + numberText(t.freeFloat) + (t.critical ? "，关键工作。" : "。"));
    }
    return join(lines, "\n");
}

std::string criticalWords(const ProjectRun& run) {
    std::vector<int> critical;
    for (std::size_t a = 0; a < run.times.size(); ++a) {
        if (run.times[a].critical) critical.push_back(static_cast<int>(a));
    }
    std::vector<std::string> lines;
    // Zero float marks critical activities when the end's latest time equals its earliest. With a
    // planned date the mark is the least float, which may be positive or negative, so the sentence
    // states that value.
    if (sgn(run.leastFloat) == 0) {
        lines.push_back("总时差为0的工作是关键工作：" + namesText(run, critical) + "。");
    } else {
        lines.push_back("计划工期T=" + numberText(run.endLate) + "，各工作的总时差都按它计算；总时差最小（为" + numberText(run.leastFloat) +
                        "）的工作是关键工作：" + namesText(run, critical) + "。");
    }
    lines.push_back("由关键工作组成、从开始事件到结束事件的路线是关键路线，它的长度等于总" + timeWord(run) + numberText(run.duration) +
                    "；网络图中关键路线用红色粗线画出。");
    for (const std::string& line : criticalPathLines(run)) lines.push_back(line);
    lines.push_back("关键工作拖延多少，总工期就推迟多少；要缩短总工期，须缩短关键工作。");
    return join(lines, "\n");
}

std::string ganttWords(const ProjectRun& run) {
    std::vector<std::string> lines{
        "横道图每项工作一行，按最早时间安排：粗线从最早开始时间ES画到最早完成时间EF；其后的细线画到最迟完成时间LF，长度是总时差R，"
        "工作在细线范围内推迟不影响总工期；细线上的短竖线标出单时差r，推迟不超过r不影响紧后工作的最早开始。关键工作用红色画出。"};
    std::string slack;
    for (std::size_t a = 0; a < run.times.size(); ++a) {
        const ActivityTime& t = run.times[a];
        // Critical activities are left out here; if there are no others, the list stays empty and
        // the closing sentence is dropped.
        if (t.critical) continue;
        slack += (slack.empty() ? "" : "，") + run.model.activities[a].name + "：R=" + numberText(t.totalFloat) + "，r=" +
                 numberText(t.freeFloat);
    }
    if (!slack.empty()) lines.push_back("非关键工作的机动时间：" + slack + "。");
    return join(lines, "\n");
}

std::string estimateWords(const ProjectRun& run) {
    std::vector<std::string> lines{
        "三时估计法：每项工作的期望工期 te = (a+4m+b)/6，方差 σ² = ((b-a)/6)²；以te作为工期画网络图、计算时间参数。"};
    for (std::size_t a = 0; a < run.model.activities.size(); ++a) {
        const Activity& activity = run.model.activities[a];
        // Dereferenced without a test, so each activity must carry its three estimates; call this
        // for PERT runs only.
        const Estimate& e = *activity.estimate;
        // The activity's duration already holds te. With a=2, m=4, b=12: te = (2+16+12)/6 = 5 and
        // σ² = (10/6)² = 25/9.
        lines.push_back("工作" + activity.name + "：te = (" + numberText(e.a) + "+4×" + numberText(e.m) + "+" + numberText(e.b) +
                        ")/6 = " + numberText(activity.duration) + "，σ² = ((" + numberText(e.b) + "-" + numberText(e.a) +
                        ")/6)² = " + numberText(run.variances[a]) + "。");
    }
    return join(lines, "\n");
}

std::string probabilityWords(const ProjectRun& run) {
    std::vector<std::string> lines;
    lines.push_back("总工期近似服从正态分布：均值是期望总工期 TE = " + numberText(run.duration) + "，方差是关键路线上各工作方差之和。");
    // Tied critical paths share a length but can differ in variance, so the text says which one σ
    // comes from, and says separately when the largest variance is itself tied.
    if (run.criticalPathCount > 1) {
        lines.push_back(run.tiedVariance ? "有多条关键路线，方差之和最大的不止一条，取其中第一条：" + pathText(run, run.variancePath) + "。"
                                         : "有多条关键路线，取方差之和最大的一条：" + pathText(run, run.variancePath) + "。");
    } else {
        lines.push_back("关键路线：" + pathText(run, run.variancePath) + "。");
    }
    std::vector<std::string> terms;
    for (const int a : run.variancePath) terms.push_back(numberText(run.variances[at(a)]));
    // A path without activities has no terms, and "0" keeps the equation readable. An inexact σ is
    // shown as a root with its decimal, "√(14/9)≈1.2472"; an exact one stands alone as "5/3".
    lines.push_back("σ² = " + (terms.empty() ? std::string("0") : join(terms, "+")) + " = " + numberText(run.variance) + "，σ = " +
                    (sigmaText(run).starts_with("≈") ? "√(" + numberText(run.variance) + ")" + sigmaText(run) : sigmaText(run)) + "。");
    // Without a date there is no z to compute, so the page ends after σ with a sentence on how to
    // give one.
    if (!run.probability) {
        lines.push_back("第1行没有给出时间T（写作 pert T），不计算完工概率。");
        return join(lines, "\n");
    }
    const Probability& p = *run.probability;
    const std::string t = numberText(p.date);
    // With σ = 0 the formula for z would divide by zero. The duration is then certain, and the
    // stored probability is printed without z.
    if (!p.z) {
        lines.push_back("σ = 0：总工期确定为" + numberText(run.duration) + "，在T=" + t + "前完工的概率为" + probabilityText(p.p) + "。");
        return join(lines, "\n");
    }
    const std::string z = fixedText(*p.z, 4);
    // For T=20, TE=18 and σ≈1.2472, z = 2/1.2472 ≈ 1.6036 and P ≈ 0.9456. z and P are taken from
    // the run, not recomputed from the rounded σ in the text.
    lines.push_back("在T=" + t + "前完工的概率：z = (T-TE)/σ = (" + t + "-" + numberText(run.duration) + ")/" + fixedText(run.sigma, 4) +
                    " = " + z + "，P = Φ(" + z + ") = " + probabilityText(p.p) + "。");
    // The table a student looks z up in has two decimals.
    const double rounded = std::round(*p.z * 100.0) / 100.0;
    // Φ is evaluated again at the rounded z so that the student's table lookup matches: 1.6036
    // becomes 1.60 and gives 0.9452, slightly off the 0.9456 above.
    lines.push_back("查标准正态分布表时取 z≈" + fixedText(rounded, 2) + "，Φ(" + fixedText(rounded, 2) + ") = " +
                    probabilityText(normalDistribution(rounded)) + "。");
    return join(lines, "\n");
}

}  // namespace orv::project
