// The project-planning language (网络计划, *.cpm). Line 1 names the problem: `cpm`, `cpm T` (a
// planned completion time T, against which the total floats are taken), `pert` or `pert T` (T the
// date whose completion probability is asked). Then the activities, in one of two forms that a
// file may not mix:
//   the activity table   A 3 -          name, duration (pert: a m b), immediate predecessors or -
//                        D 5 B, C
//   the arcs             1 -> 2 A 3     tail event, head event, name, duration (pert: a m b)
//                        2 -> 3 dummy   a dummy arc
// Names are a letter then letters or digits; numbers are read exactly as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"

namespace orv::project {

using exact::Rational;

// The most activities a model may have: several times any network drawn by hand, and a run of
// this size is made in milliseconds. The arc form may add as many dummy arcs again.
inline constexpr int kMostActivities = 200;
inline constexpr int kMostDummies = 200;
// The largest event number of the arc form: five digits fit beside the event's circle.
inline constexpr int kLargestEventNumber = 99999;

enum class Problem { Cpm, Pert };
enum class Form { Table, Arcs };

// PERT's three estimates of an activity's duration.
struct Estimate {
    Rational a;  // optimistic
    Rational m;  // most likely
    Rational b;  // pessimistic
};

struct Activity {
    std::string name;
    int line = 0;        // the raw line it was written on, from 1
    // CPM: the duration as typed; PERT: the expected duration te = (a + 4m + b) / 6.
    Rational duration;
    std::optional<Estimate> estimate;  // PERT only
    // The table form: the immediate predecessors as typed (indices into the activities, in the
    // order written). The arc form leaves this empty; the network tells the predecessors.
    std::vector<int> predecessors;
    // The arc form: the tail and head events as typed.
    int tail = 0;
    int head = 0;
};

// The arc form's dummy arc, as typed.
struct TypedDummy {
    int tail = 0;
    int head = 0;
    int line = 0;
};

struct ProjectModel {
    Problem problem = Problem::Cpm;
    // CPM: the planned completion time; PERT: the date whose completion probability is asked.
    std::optional<Rational> date;
    Form form = Form::Table;
    std::vector<Activity> activities;  // in the order written
    std::vector<TypedDummy> dummies;   // the arc form's
};

// The first broken rule: the raw line (blank lines counted) and the character of that line
// (from 1) where the cursor belongs, 0 where the message names no place, and the message.
struct ProjectFault {
    int line = 0;
    int column = 0;
    std::string message;
};

struct ProjectParse {
    std::optional<ProjectModel> model;
    std::optional<ProjectFault> fault;
};

// The title of a fault's message box, the one the model checker's boxes carry.
inline constexpr const char* kFaultTitle = "KAVEL";

// True when the text is written in this language: its first non-blank line starts with the word
// cpm or pert (in any case). A first line of one other word (not min, max or when) over a line
// that starts like an activity ("A 3") or an arc ("1 ->") is taken too, so that a misspelt first
// line is named by this checker. No linear, goal, integer, assignment or transportation text
// starts so.
bool isProjectText(const std::string& text);

ProjectParse parseProject(const std::string& text);

}  // namespace orv::project
