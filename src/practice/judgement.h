// What every practice of the course answers a student with, one answer at a time: whether the
// answer is right and why, in the course's words. The words of a wrong answer say what is wrong
// with it, with the numbers the student already sees or has found, and never what the right
// answer is; the hints, which the student asks for, say that.
//
// The practices, each a session over one solved run that a front end (the step viewer, the web
// page) shows and feeds with the student's answers:
//   BranchBoundPractice  (practice/branch_bound_practice.h)  the tree: the next node, its fate, its variable
//   EnumerationPractice  (practice/enumeration_practice.h)   the table: each row's marks, cell by cell
//   TransportPractice    (practice/transport_practice.h)     a check page: potentials, check numbers, the
//                                                            entering cell, the loop and θ
//   AssignmentPractice   (practice/assignment_practice.h)    the ◎, the covering lines, the adjusted matrix
//   NetworkPractice      (practice/network_practice.h)       Dijkstra's next P vertex, a tree's next edge
//                                                            (or the one out of a cycle), D(k)'s entries
//   ProjectPractice      (practice/project_practice.h)       a network: each tE, each tL, the critical activities
//   PracticeSession      (practice/practice.h)               the simplex method: each pivot
//   DpPractice           (dp/dp_practice.h)                  the stage tables: each row's f and x*, then the
//                                                            forward trace
// Each session has the same shape: prompt() says what is asked now, an answer method per kind of
// answer returns a Judgement (a right answer moves the session on, a wrong one changes nothing
// but the count of wrong answers), hint() gives the rule and then the answer, undo() takes back
// the last right answer, finished() and endText() close it. What a page shows of the run while
// the student works (what is still hidden) is the session's to say; the pages draw it.
#pragma once

#include <string>

namespace orv::practice {

struct Judgement {
    bool right = false;
    std::string text;  // one or two sentences: "对：…" for a right answer, the fault for a wrong one
};

}  // namespace orv::practice
