// The project-planning method as a student works it: the activity-on-arrow network (双代号网络图)
// drawn from the table with its dummy arcs, the events' earliest and latest times each with the
// arcs that decided it, the activity table (ES, EF, LS, LF, total and free float), every critical
// path, and for PERT the expected durations, variances and the probability of finishing by a date.
// The run holds numbers only; its pages, words, practice and orvessa-cli's writers read them.
//
// The network from a table is built by one rule (the README and the manual say it in words):
//   1. a predecessor that another predecessor of the same activity already implies is left out;
//   2. activities with the same predecessors start at one event, those without any at the start
//      event, and those that precede nothing end at the end event;
//   3. where a set of predecessors holds a smaller set of another activity's predecessors, the
//      smaller set's event is joined to the larger one's by a dummy; every other predecessor of
//      the set ends there by a dummy of its own;
//   4. then every dummy that is the only arc out of its tail or into its head is drawn away by
//      making its two events one, unless two arcs would then join the same two events; a dummy
//      beside another way between its events is dropped, and so is, the last made first, any
//      dummy without which every precedence of the table still holds (and 4 is tried again).
// So a dummy stays only where predecessor sets overlap (an activity precedes activities that
// start at different events) or where two activities would share both events.
#pragma once

#include <optional>
#include <vector>

#include <gmpxx.h>

#include "project/project_model.h"

namespace orv::project {

// An arc of the network: an activity or a dummy. Events are indexed from 0 in the order of their
// numbers, so that every arc goes from a smaller index to a larger one.
struct Arc {
    int tail = 0;
    int head = 0;
    int activity = -1;  // index into the model's activities; -1 for a dummy
    bool dummy() const { return activity < 0; }
};

enum class DummyReason {
    Shared,    // its tail's activities also precede others that start elsewhere: the precedence goes alone
    Parallel,  // without it two activities would share both their events
    Typed,     // drawn by the user in the arc form
};

// Where an event, or a bend of a long arc, stands in the picture: its column (the most arcs on a
// way from the start event) and its place in the column, from the top.
struct Place {
    int column = 0;
    int row = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct Network {
    // Each event's number as shown: 1, 2, ... by columns and rows; the arc form keeps the typed
    // numbers where every arc already goes from a smaller to a larger one.
    std::vector<int> numbers;
    // The arc form: the number typed for each event, and whether the events were renumbered.
    std::vector<int> typed;
    bool renumbered = false;
    // The activities in the order written, then the dummies in the order made (or typed).
    std::vector<Arc> arcs;
    std::vector<DummyReason> reasons;  // by arc; read for the dummies
    // By activity: its immediate predecessors (from a table, as written less those implied; from
    // arcs, as the network tells them), in the order of the activities.
    std::vector<std::vector<int>> predecessors;
    // From a table: (activity, predecessor) pairs left out because another predecessor implies them.
    std::vector<std::pair<int, int>> implied;
    // The picture's plan: each event's place, the columns' heights, and the bends of each arc
    // that spans more than one column (one place in each column between its ends).
    std::vector<Place> places;
    std::vector<int> columnRows;
    std::vector<std::vector<Place>> bends;

    int events() const { return static_cast<int>(numbers.size()); }
    int start() const { return 0; }
    int end() const { return events() - 1; }
    int dummies() const;
};

// The network of a checked model: from the table by the rule above, or from the arcs as typed.
Network buildNetwork(const ProjectModel& model);

struct EventTime {
    Rational early;             // tE
    Rational late;              // tL
    std::vector<int> earlyArcs;  // the arcs into it that give tE (none at the start event)
    std::vector<int> lateArcs;   // the arcs out of it that give tL (none at the end event)
};

struct ActivityTime {
    Rational es, ef, ls, lf;
    Rational totalFloat;  // R = LS - ES
    Rational freeFloat;   // r = tE(j) - EF
    bool critical = false;
};

// The most critical paths a run lists; they are all counted.
inline constexpr int kListedPaths = 50;

struct Probability {
    Rational date;            // T
    std::optional<double> z;  // (T - TE) / σ; none when σ = 0
    double p = 0.0;           // Φ(z), unrounded
};

struct ProjectRun {
    ProjectModel model;
    Network network;
    std::vector<EventTime> events;    // by event index
    std::vector<ActivityTime> times;  // by activity
    Rational duration;                // tE of the end event: the project's shortest duration
    Rational endLate;                 // tL of the end event: the duration, or the planned time T (cpm T)
    Rational leastFloat;              // the critical activities' total float: endLate - duration
    std::vector<bool> criticalArcs;   // by arc, dummies too: on a longest way from start to end
    std::vector<std::vector<int>> criticalPaths;  // activities in order, kListedPaths at most
    mpz_class criticalPathCount;
    // PERT: each activity's variance, the critical path whose variance is the project's (the
    // largest; the first listed among equals) and that variance; whether another critical path
    // has the same; σ; and, with a date T, the probability of finishing by it.
    std::vector<Rational> variances;
    std::vector<int> variancePath;
    Rational variance;
    bool tiedVariance = false;
    double sigma = 0.0;
    std::optional<Probability> probability;

    bool pert() const { return model.problem == Problem::Pert; }
};

ProjectRun solveProject(const ProjectModel& model);

// Φ, the standard normal distribution function.
double normalDistribution(double z);

// The arcs into and out of each event, by arc index in order.
std::vector<std::vector<int>> arcsInto(const Network& network);
std::vector<std::vector<int>> arcsOutOf(const Network& network);

// An arc's duration: its activity's, 0 for a dummy.
Rational arcDuration(const ProjectRun& run, int arc);

}  // namespace orv::project
