// The record of an integer-programming run, whichever method made it: branch and bound's tree of
// nodes, each with the exact run of its relaxation, or the cutting-plane method's cuts and the
// tableaux of the dual simplex steps after each cut.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"
#include "integer/integer_model.h"
#include "simplex/run_record.h"

namespace orv::integer {

enum class IntegerMethod { BranchBound, Gomory, Enumeration };

struct EnumerationRun;  // implicit enumeration of a 0-1 model; see integer/implicit_enumeration.h

// Where a branch-and-bound node's relaxation starts: from its parent's optimal tableau with the
// node's bound added as a row, by the dual simplex method, as textbooks also show it; or anew from
// the model with all the node's bounds, by the relaxation's own method.
enum class NodeStart { Parent, Fresh };

// What stopped a run that ended with the outcome Limit, so that every text names the real cause.
enum class IntegerStop {
    None,
    NodeLimit,    // branch and bound: `nodeLimit` nodes were solved
    CutLimit,     // cuts: `cutLimit` cuts were made
    TimeLimit,
    Cancelled,
    MemoryBound,  // the record reached the memory the run may take
    Relaxation,   // a relaxation stopped on its own (its pivot limit); `stopDetail` says which
};

// How a branch-and-bound node ended.
enum class NodeFate {
    Branched,    // its relaxation had a fractional integer variable: two children
    Integer,     // its relaxation's optimum is an integer point
    Pruned,      // its relaxation cannot beat the incumbent
    Infeasible,  // its relaxation has no point
    Unbounded,   // its relaxation is unbounded: the run draws no conclusion
};

// How much of a node the tree page shows while a student practises on the tree (the practice
// says it; see practice/branch_bound_practice.h): nothing yet; its branching row only (created by
// its parent's branching, still to be solved); its relaxation's optimum too; its fate too (but,
// for a branched node, not yet the variable); all of it.
enum class NodeShown { Hidden, Waiting, Solved, Fate, Whole };

struct BranchNode {
    int id = 0;           // from 0, in the order the nodes were solved
    int parent = -1;      // -1 for the root
    std::string branch;   // the row this node added to its parent's, "x1 <= 3"; empty for the root
    // The branching rows of the node: from the root down, a newer bound on a variable replacing
    // an older one of the same kind ("x1 <= 3" replaces "x1 <= 5").
    std::vector<std::string> rows;
    int depth = 0;
    RunRecord record;     // the exact run of the node's relaxation
    // The linear model the node solved anew: the relaxation with its rows; empty for a node solved
    // from its parent's tableau.
    std::string modelText;
    // The relaxation's optimum (in the user's sense), empty when it has none.
    std::string z;
    std::vector<std::string> values;
    NodeFate fate = NodeFate::Infeasible;
    bool newIncumbent = false;   // an integer node that became the best point so far
    std::string incumbentBefore;  // the incumbent's z when the node was judged; empty none
    int branchVariable = 0;      // the position branched on, 0 when the node did not branch
    std::string branchValue;     // its fractional value
    std::vector<int> children;   // ids, the "<=" child first
    // False for a node pruned before it was solved: its parent's bound, `parentBound`, already
    // could not beat the incumbent `incumbentBefore`. Its record is empty.
    bool solved = true;
    std::string parentBound;
};

// One Gomory cut: the row of the optimal tableau it came from and the cut itself.
struct GomoryCut {
    int fromRow = 0;            // 1-based row of the tableau it was read from
    int basisColumn = 0;        // that row's basic column, 1-based
    std::string rowB;           // that row's b
    std::string fraction;       // the fractional part of b
    // The row's entries and their fractional parts, for each non-basic column with a
    // non-zero fractional part: column (1-based), entry, fractional part.
    struct Term {
        int column = 0;
        std::string entry;
        std::string fraction;
    };
    std::vector<Term> terms;
    std::string rowText;      // the row as an equation: "X2 + 3/4X3 + 1/4X4 = 7/4"
    // The same split into whole and fractional parts: "X2 + (0 + 3/4)X3 + (0 + 1/4)X4 = 1 + 3/4"
    std::string splitText;
    std::string text;         // the cut over the tableau's columns: "1/3X3 + 2/3X4 >= 2/3"
    std::string userText;     // the same over the user's variables, slacks substituted
    // Its coefficients and right side there (">=" form), empty when it has no such form.
    std::vector<exact::Rational> userCoefficients;
    exact::Rational userRight;
    int slackColumn = 0;      // the new slack's column, 1-based
    int tableau = 0;          // the tableau (of the cut record) the cut row was added to
};

struct IntegerRun {
    IntegerMethod method = IntegerMethod::BranchBound;
    Method lpMethod = Method::TwoPhase;  // how each relaxation was solved
    bool bestBound = false;
    IntegerModel model;

    // optimal, infeasible (no integer point, or no point at all), unbounded (relaxation), limit
    Outcome outcome = Outcome::Optimal;
    bool relaxationInfeasible = false;  // the root relaxation already had no point
    std::string z;
    std::vector<std::string> values;

    // Branch and bound.
    std::vector<BranchNode> nodes;
    int incumbent = -1;  // the node of the optimum
    int nodeLimit = 0;
    NodeStart nodeStart = NodeStart::Fresh;

    // Gomory: the root relaxation's run, then one record of the cutting phase: its first tableau
    // is the relaxation's optimal tableau, each cut adds a row and a column.
    RunRecord relaxation;
    RunRecord cutting;
    std::vector<GomoryCut> cuts;
    // Per tableau of `cutting`: the dual simplex's ratio Cj-Zj / entry of each column in the
    // leaving row ("—" where the entry is not negative); empty where no such step was made.
    std::vector<std::vector<std::string>> dualRatios;
    std::string refusal;  // why the method does not apply to the model; empty when it ran
    int cutLimit = 0;

    IntegerStop stop = IntegerStop::None;  // with the outcome Limit
    std::string stopDetail;

    // Implicit enumeration: the table of 0-1 points.
    std::shared_ptr<const EnumerationRun> enumeration;

    std::string summary;  // each line ending with CR LF
};

// "branchbound" / "gomory" / "enumeration"; "分支定界法" / "割平面法" / "隐枚举法".
std::string methodName(IntegerMethod method);
std::string methodWords(IntegerMethod method);
// "branched", "integer", "pruned", "infeasible", "unbounded"; and in words.
std::string fateName(NodeFate fate);
std::string fateWords(const BranchNode& node);
// True for a node solved from its parent's optimal tableau: its record starts with that tableau
// and the node's row, and its standard form is that row alone.
inline bool startsFromParent(const IntegerRun& run, const BranchNode& node) {
    return run.nodeStart == NodeStart::Parent && node.parent >= 0 && node.solved;
}

// "parent" / "fresh".
std::string nodeStartName(NodeStart start);
// What stopped the run, in words ("达到结点个数上限（2000个）"); empty when nothing did.
std::string stopWords(const IntegerRun& run);
// The outcome in words: "整数最优解", "无整数可行解", ...
std::string integerOutcomeWords(const IntegerRun& run);

// The summary of the run: the exact methods' lines for the model, then the method, the node or
// cut count, the values, z and the outcome.
std::string integerSummary(const IntegerRun& run);

// The summary as a person reads it, for the summary box, the result page and the handouts: each
// value named ("x1 = 4，x3 = 7/2 ≈ 3.5") and z written with its kind ("max z = 340"), as an exact
// linear run's summary reads. The run's own `summary` stays as it is: tools read it.
std::string readableSummary(const IntegerRun& run);
// The same for any summary of the model's runs, given the optimum's values and z; a summary
// without an optimum (no values) as it is.
std::string readableSummary(const std::string& summary, const IntegerModel& model, const std::vector<std::string>& values,
                            const std::string& z);

}  // namespace orv::integer
