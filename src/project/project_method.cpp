#include "project/project_method.h"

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

// The critical paths: every way from start to end along critical arcs, the first kListedPaths
// of them by the arcs' order out of each event, and how many there are.
void findCriticalPaths(ProjectRun& run, const std::vector<std::vector<int>>& outOf) {
    const Network& network = run.network;
    std::vector<mpz_class> ways(at(network.events()), 0);
    ways[at(network.end())] = 1;
    for (int i = network.events() - 2; i >= 0; --i) {
        for (const int arc : outOf[at(i)]) {
            if (run.criticalArcs[at(arc)]) ways[at(i)] += ways[at(network.arcs[at(arc)].head)];
        }
    }
    run.criticalPathCount = ways[at(network.start())];
    // Depth first; each entry an event and the next of its arcs to try.
    std::vector<std::pair<int, std::size_t>> stack{{network.start(), 0}};
    std::vector<int> arcs;
    while (!stack.empty() && static_cast<int>(run.criticalPaths.size()) < kListedPaths) {
        auto& [event, next] = stack.back();
        if (event == network.end()) {
            std::vector<int> path;
            for (const int arc : arcs) {
                if (!network.arcs[at(arc)].dummy()) path.push_back(network.arcs[at(arc)].activity);
            }
            run.criticalPaths.push_back(std::move(path));
            stack.pop_back();
            if (!arcs.empty()) arcs.pop_back();
            continue;
        }
        const auto& out = outOf[at(event)];
        while (next < out.size() && (!run.criticalArcs[at(out[next])] || sgn(ways[at(network.arcs[at(out[next])].head)]) == 0)) ++next;
        if (next == out.size()) {
            stack.pop_back();
            if (!arcs.empty()) arcs.pop_back();
            continue;
        }
        const int arc = out[next++];
        arcs.push_back(arc);
        stack.emplace_back(network.arcs[at(arc)].head, 0);
    }
}

// The critical path of the largest variance: the first met among equals, as the paths are listed.
void largestVariancePath(ProjectRun& run, const std::vector<std::vector<int>>& outOf) {
    const Network& network = run.network;
    const auto arcVariance = [&](int arc) {
        const Arc& a = network.arcs[at(arc)];
        return a.dummy() ? Rational(0) : run.variances[at(a.activity)];
    };
    std::vector<std::optional<Rational>> most(at(network.events()));
    std::vector<int> choice(at(network.events()), -1);
    std::vector<int> ties(at(network.events()), 0);  // ways of the largest variance
    most[at(network.end())] = Rational(0);
    ties[at(network.end())] = 1;
    for (int i = network.events() - 2; i >= 0; --i) {
        for (const int arc : outOf[at(i)]) {
            const int head = network.arcs[at(arc)].head;
            if (!run.criticalArcs[at(arc)] || !most[at(head)]) continue;
            const Rational through = arcVariance(arc) + *most[at(head)];
            if (!most[at(i)] || through > *most[at(i)]) {
                most[at(i)] = through;
                choice[at(i)] = arc;
                ties[at(i)] = 0;
            }
            if (through == *most[at(i)]) ties[at(i)] = std::min(2, ties[at(i)] + ties[at(head)]);
        }
    }
    run.variance = most[at(network.start())].value_or(Rational(0));
    run.tiedVariance = ties[at(network.start())] > 1;
    for (int event = network.start(); event != network.end(); event = network.arcs[at(choice[at(event)])].head) {
        const Arc& arc = network.arcs[at(choice[at(event)])];
        if (!arc.dummy()) run.variancePath.push_back(arc.activity);
    }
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
