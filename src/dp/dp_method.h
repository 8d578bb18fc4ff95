// The backward method (逆序解法) of dynamic programming, its record a table per stage:
//
//   f_{n+1}(s_{n+1}) = 0 where s_{n+1} meets the end condition;
//   f_k(s_k) = opt over the allowed x_k of v_k(s_k, x_k) + f_{k+1}(s_{k+1}),  k = n, ..., 1,
//
// then the forward trace from s_1 along every best decision: every optimal policy.
//
// A stage's rows are the states a policy can be in at that stage and still meet the end
// condition, in rising order (a route's vertices in the order the text names them); a row's cells
// are its allowed decisions that lead to such a state. So every row has a cell, and a problem whose
// first state has none is infeasible. States and decisions are whole numbers: a route's are
// vertex indices, the others' the amounts themselves. The record holds numbers only; the words of
// dp_text.h read it.
#pragma once

#include <vector>

#include <gmpxx.h>

#include "dp/dp_model.h"

namespace orv::dp {

// The most optimal policies a run lists; past this it counts the rest (a route of equal arcs can
// have millions).
inline constexpr std::size_t kMostPolicies = 100;

struct DpCell {
    int decision = 0;
    int next = 0;           // s_{k+1}
    Rational stageReturn;   // v_k(s_k, x_k)
    Rational nextBest;      // f_{k+1}(s_{k+1}), 0 at the last stage
    Rational value;         // their sum
};

struct DpRow {
    int state = 0;
    std::vector<DpCell> cells;        // by rising decision
    Rational best;                    // f_k(s_k)
    std::vector<int> bestDecisions;   // every x_k that reaches it, rising
    const DpCell* cellOf(int decision) const;
    bool isBest(int decision) const;
};

struct DpStage {
    int k = 0;                     // from 1
    std::vector<int> decisions;    // the table's columns: every decision of a row, rising
    std::vector<DpRow> rows;
    const DpRow* rowOf(int state) const;
};

// One stage of a policy: the state it is in and the decision taken there.
struct DpStep {
    int stage = 0;
    int state = 0;
    int decision = 0;
};
using DpPolicy = std::vector<DpStep>;

enum class DpOutcome { Optimal, Infeasible };

struct DpRun {
    DpModel model;
    DpOutcome outcome = DpOutcome::Optimal;
    int firstState = 0;         // s_1
    Rational z;                 // f_1(s_1) at an optimum
    // stages[k - 1] is stage k; the method computes them from n down to 1. Empty when infeasible.
    std::vector<DpStage> stages;
    // The optimal policies in the order of their decisions, at most kMostPolicies of them, and how
    // many there are in all.
    std::vector<DpPolicy> policies;
    mpz_class policyCount = 0;
    int stageCount() const { return model.stages(); }
    const DpStage& stage(int k) const { return stages[static_cast<std::size_t>(k - 1)]; }
};

DpRun solveDp(const DpModel& model);

}  // namespace orv::dp
