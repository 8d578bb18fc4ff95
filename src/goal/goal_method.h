// The simplex method of goal programming in exact fractions: one tableau whose check block holds
// one Cj-Zj row per priority, the entering column taken at the highest priority that can still
// improve without harming a higher one, the usual ratio test, and the run recorded tableau by
// tableau for the pages, the narration, orvessa-cli and practice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "goal/goal_model.h"
#include "simplex/run_record.h"

namespace orv::goal {

// Hard lines that are not "<=" rows start from artificial columns. Their sum is minimised at a
// level above P1, shown as P0: a run that ends with it above zero has no point meeting every
// hard line.
inline constexpr const char* kArtificialLevel = "P0";

struct GoalOptions {
    bool bland = false;      // lowest column among the chosen level's improving ones, lowest basis on ties
    int pivotLimit = 5000;   // far above any classroom model
};

// One tableau of the run. `table` holds the constraint rows as the linear runs do (CB, basis
// column's number, b, a1..aN) but no Cj-Zj row: the check block stands apart, one row per level.
struct GoalTableau {
    RunTableau table;
    std::vector<std::vector<std::string>> checks;  // [level][column]
    std::vector<std::string> levelValues;          // each level's objective part at this tableau
    int level = -1;                                // the level whose row chose the entering column
};

struct GoalStatus {
    int goal = 0;           // k of the goal line
    bool penalised = false; // the objective holds one of its deviation variables
    bool met = false;       // every penalised deviation is zero
};

struct GoalRun {
    GoalModel model;
    bool bland = false;
    // The standard form: the columns with their names ("x1", "s1", "d1-", "a1"), kinds and cost
    // texts ("P1", "2P3", "0"), and the rows after a negative right side was made positive.
    std::vector<std::string> columnNames;
    std::vector<RunRecord::ColumnKind> columnKinds;  // deviation columns count as User
    std::vector<std::string> columnCosts;
    std::vector<std::string> levelNames;             // "P0" (when artificials), "P1", ..., "PK"
    std::vector<std::vector<std::string>> matrix;
    std::vector<std::string> rhs;
    std::vector<std::string> relations;

    std::vector<GoalTableau> tableaux;  // tableau 0 is the start
    int pivots = 0;
    Outcome outcome = Outcome::Optimal;
    bool recordFull = false;  // Limit: the tableaux recorded reached the run's budget of bytes
    int outcomeColumn = 0;         // 1-based column that shows other solutions or a ray, 0 none
    int degenerateZeroColumn = 0;  // a zero check column whose pivot would not move the point
    // A zero check column that moves no decision variable: a goal line's deviation whose
    // partner is basic (raising it raises the partner as much) or a half of a free variable
    // beside its basic half. Only the deviations are named.
    int idleZeroColumn = 0;
    // Multiple, found over the face of the last level's achievement although no zero check
    // column's own pivot moves the point: the decision variables of another satisfying solution.
    std::vector<std::string> otherValues;

    // At the end (an optimum; for an infeasible run the texts are empty):
    std::vector<std::string> values;                              // x1..xn
    std::vector<std::pair<std::string, std::string>> deviations;  // "d1-" -> value, goal lines in order
    std::vector<std::string> achievement;                         // P1..PK
    std::vector<GoalStatus> goals;                                // goal lines in order
    std::string summary;                                          // lines ending with CR LF
};

// Runs the method on a model read by `parseGoalModel`.
GoalRun solveGoal(const GoalModel& model, const GoalOptions& options = {});

// Why run.idleZeroColumn, a deviation whose check numbers are all zero, gives no other solution.
std::string idleWords(const GoalRun& run);

// The summary's lines (each ends with CR LF), as tools read it: values and deviations listed
// with a comma after each ("2,4,", "d1-=2,d1+=0,").
std::string goalSummary(const GoalRun& run);

// The summary as a person reads it, for the summary box, the text output and the handouts: each
// value and deviation named ("x1 = 2，x2 = 4", "d1- = 2，d1+ = 0"), as an exact linear run's
// summary reads. A run without a satisfactory solution keeps its summary as it is.
std::string readableGoalSummary(const GoalRun& run);

// True when the run reached the levels' best achievement.
inline bool isOptimum(const GoalRun& run) {
    return run.outcome == Outcome::Optimal || run.outcome == Outcome::Multiple;
}

// "P1", "2P3", "(1/2)P2", "P0", "0": a column's cost in priority factors.
std::string priorityText(const Rational& weight, const std::string& level);

}  // namespace orv::goal
