#include "project/project_method.h"

#include <algorithm>
#include <cmath>

namespace orv::project {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The forward pass: tE(start) = 0, tE(j) = the largest tE(i) + t(i, j) over the arcs into j.
void forwardPass(ProjectRun& run, const std::vector<std::vector<int>>& into) {
    for (int j = 0; j < run.network.events(); ++j) {
        EventTime& event = run.events[at(j)];
        bool first = true;
        for (const int arc : into[at(j)]) {
            const Rational reached = run.events[at(run.network.arcs[at(arc)].tail)].early + arcDuration(run, arc);
            if (first || reached > event.early) {
                event.early = reached;
                event.earlyArcs.clear();
                first = false;
            }
            if (reached == event.early) event.earlyArcs.push_back(arc);
        }
    }
}

// The backward pass: tL(end) = tE(end), or T; tL(i) = the smallest tL(j) - t(i, j) over the arcs
// out of i.
void backwardPass(ProjectRun& run, const std::vector<std::vector<int>>& outOf) {
    run.events[at(run.network.end())].late = run.endLate;
    for (int i = run.network.events() - 2; i >= 0; --i) {
        EventTime& event = run.events[at(i)];
        bool first = true;
        for (const int arc : outOf[at(i)]) {
            const Rational allowed = run.events[at(run.network.arcs[at(arc)].head)].late - arcDuration(run, arc);
            if (first || allowed < event.late) {
                event.late = allowed;
                event.lateArcs.clear();
                first = false;
            }
            if (allowed == event.late) event.lateArcs.push_back(arc);
        }
    }
}

// The critical activities as a graph of their own: each leads to the critical activities that
// start where it ends, or behind critical dummies from there. Its ways from the activities that
// begin at the start event to those that reach the end event are the critical paths, each
// sequence of activities once, however many ways of dummies lead between two of them.
struct CriticalChains {
    std::vector<int> first;               // activities that begin a path, in the order met
    std::vector<std::vector<int>> next;   // by activity
    std::vector<bool> last;               // by activity: its end reaches the end event
};

CriticalChains criticalChains(const ProjectRun& run, const std::vector<std::vector<int>>& outOf) {
    const Network& network = run.network;
    CriticalChains chains;
    chains.next.resize(run.model.activities.size());
    chains.last.assign(run.model.activities.size(), false);
    // The critical activities that leave the event or an event behind critical dummies from it;
    // whether the end event is among those events.
    const auto leaving = [&](int event, bool& reachesEnd) {
        std::vector<int> found;
        std::vector<bool> seen(at(network.events()), false);
        std::vector<int> stack{event};
        seen[at(event)] = true;
        while (!stack.empty()) {
            const int e = stack.back();
            stack.pop_back();
            reachesEnd = reachesEnd || e == network.end();
            for (const int arc : outOf[at(e)]) {
                const Arc& a = network.arcs[at(arc)];
                if (!run.criticalArcs[at(arc)]) continue;
                if (!a.dummy()) {
                    if (std::find(found.begin(), found.end(), a.activity) == found.end()) found.push_back(a.activity);
                } else if (!seen[at(a.head)]) {
                    seen[at(a.head)] = true;
                    stack.push_back(a.head);
                }
            }
        }
        return found;
    };
    bool unused = false;
    chains.first = leaving(network.start(), unused);
    for (const Arc& arc : network.arcs) {
        if (arc.dummy() || !run.times[at(arc.activity)].critical) continue;
        bool reachesEnd = false;
        chains.next[at(arc.activity)] = leaving(arc.head, reachesEnd);
        chains.last[at(arc.activity)] = reachesEnd;
    }
    return chains;
}

// Every critical path counted, and the first kListedPaths of them listed in the order met.
void findCriticalPaths(ProjectRun& run, const std::vector<std::vector<int>>& outOf) {
    const CriticalChains chains = criticalChains(run, outOf);
    std::vector<mpz_class> ways(run.times.size(), 0);
    // Each activity's ways once, after those of the activities it leads to.
    const auto count = [&](auto&& self, int a, std::vector<int>& state) -> mpz_class {
        if (state[at(a)] == 2) return ways[at(a)];
        state[at(a)] = 1;
        mpz_class total = chains.last[at(a)] ? 1 : 0;
        for (const int b : chains.next[at(a)]) total += self(self, b, state);
        ways[at(a)] = total;
        state[at(a)] = 2;
        return total;
    };
    std::vector<int> state(run.times.size(), 0);
    run.criticalPathCount = 0;
    for (const int a : chains.first) run.criticalPathCount += count(count, a, state);
    // Depth first, each entry an activity and the next of its followers to try.
    std::vector<int> path;
    std::vector<std::pair<int, std::size_t>> stack;
    for (const int a : chains.first) {
        if (static_cast<int>(run.criticalPaths.size()) >= kListedPaths) break;
        stack.assign(1, {a, 0});
        path.assign(1, a);
        while (!stack.empty() && static_cast<int>(run.criticalPaths.size()) < kListedPaths) {
            auto& [activity, next] = stack.back();
            if (next == 0 && chains.last[at(activity)]) run.criticalPaths.push_back(path);
            const auto& followers = chains.next[at(activity)];
            while (next < followers.size() && sgn(ways[at(followers[next])]) == 0) ++next;
            if (next == followers.size()) {
                stack.pop_back();
                path.pop_back();
                continue;
            }
            const int b = followers[next++];
            stack.emplace_back(b, 0);
            path.push_back(b);
        }
    }
}

// The critical path of the largest variance: the first met among equals, as the paths are
// listed; whether another has the same.
void largestVariancePath(ProjectRun& run, const std::vector<std::vector<int>>& outOf) {
    const CriticalChains chains = criticalChains(run, outOf);
    struct Best {
        std::optional<Rational> variance;  // of the most varied way on from the activity, itself included
        int next = -1;                     // the follower it goes on to; -1: it ends there
        int ties = 0;                      // such ways, 2 for two or more
        bool done = false;
    };
    std::vector<Best> best(run.times.size());
    const auto most = [&](auto&& self, int a) -> const Best& {
        Best& b = best[at(a)];
        if (b.done) return b;
        b.done = true;
        std::optional<Rational> after;
        if (chains.last[at(a)]) after = Rational(0), b.ties = 1;
        for (const int f : chains.next[at(a)]) {
            const Best& on = self(self, f);
            if (!on.variance) continue;
            if (!after || *on.variance > *after) {
                after = *on.variance;
                b.next = f;
                b.ties = 0;
            }
            if (*on.variance == *after) b.ties = std::min(2, b.ties + on.ties);
        }
        if (after) b.variance = run.variances[at(a)] + *after;
        return b;
    };
    std::optional<Rational> top;
    int first = -1;
    int ties = 0;
    for (const int a : chains.first) {
        const Best& b = most(most, a);
        if (!b.variance) continue;
        if (!top || *b.variance > *top) top = b.variance, first = a, ties = 0;
        if (*b.variance == *top) ties = std::min(2, ties + b.ties);
    }
    run.variance = top.value_or(Rational(0));
    run.tiedVariance = ties > 1;
    for (int a = first; a >= 0; a = best[at(a)].next) run.variancePath.push_back(a);
}

}  // namespace

double normalDistribution(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

Rational arcDuration(const ProjectRun& run, int arc) {
    const Arc& a = run.network.arcs[at(arc)];
    return a.dummy() ? Rational(0) : run.model.activities[at(a.activity)].duration;
}

ProjectRun solveProject(const ProjectModel& model) {
    ProjectRun run;
    run.model = model;
    run.network = buildNetwork(model);
    const Network& network = run.network;
    const auto into = arcsInto(network);
    const auto outOf = arcsOutOf(network);
    run.events.assign(at(network.events()), {});
    forwardPass(run, into);
    run.duration = run.events[at(network.end())].early;
    run.endLate = model.problem == Problem::Cpm && model.date ? *model.date : run.duration;
    run.leastFloat = run.endLate - run.duration;
    backwardPass(run, outOf);

    run.times.assign(model.activities.size(), {});
    for (const Arc& arc : network.arcs) {
        if (arc.dummy()) continue;
        ActivityTime& time = run.times[at(arc.activity)];
        const Rational& t = model.activities[at(arc.activity)].duration;
        time.es = run.events[at(arc.tail)].early;
        time.ef = time.es + t;
        time.lf = run.events[at(arc.head)].late;
        time.ls = time.lf - t;
        time.totalFloat = time.ls - time.es;
        time.freeFloat = run.events[at(arc.head)].early - time.ef;
        time.critical = time.totalFloat == run.leastFloat;
    }
    for (std::size_t k = 0; k < network.arcs.size(); ++k) {
        const Arc& arc = network.arcs[k];
        run.criticalArcs.push_back(run.events[at(arc.head)].late - arcDuration(run, static_cast<int>(k)) -
                                       run.events[at(arc.tail)].early ==
                                   run.leastFloat);
    }
    findCriticalPaths(run, outOf);

    if (run.pert()) {
        for (const Activity& activity : model.activities) {
            const Rational spread = (activity.estimate->b - activity.estimate->a) / 6;
            run.variances.push_back(spread * spread);
        }
        largestVariancePath(run, outOf);
        run.sigma = std::sqrt(run.variance.get_d());
        if (model.date) {
            Probability probability;
            probability.date = *model.date;
            if (run.sigma > 0) {
                probability.z = Rational(*model.date - run.duration).get_d() / run.sigma;
                probability.p = normalDistribution(*probability.z);
            } else {
                probability.p = *model.date >= run.duration ? 1.0 : 0.0;
            }
            run.probability = probability;
        }
    }
    return run;
}

}  // namespace orv::project
