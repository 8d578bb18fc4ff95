/*
 * Works the dual simplex routines directly on an ExactTableau, which is either filled in by hand
 * or rebuilt from a solved two-phase run. A hand-made tableau needs its rows, costs and basis
 * first and setReducedCosts after them; continueDualSimplex then pivots and writes the steps into
 * a RunRecord. The tests compare recorded cells, ratios and pivots as exact text. They also cover
 * the main use of the method: adding a constraint to a finished optimum and going on from there.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/dual_simplex.h"
#include "exact/exact_simplex.h"

namespace {

using orv::Method;
using orv::Outcome;
using orv::RunRecord;
using orv::exact::ExactTableau;
using orv::exact::Rational;
using Cells = std::vector<std::vector<std::string>>;
using Texts = std::vector<std::string>;

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Supplies a finished run to rebuild a tableau from. Multiple counts as solved as well, because
// its final basis is optimal even though other optimal points exist.
orv::exact::ExactResult solved(const std::string& text) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = Method::TwoPhase;
    auto result = orv::exact::solveExact(text, sink, options);
    EXPECT_TRUE(result.record.outcome == Outcome::Optimal || result.record.outcome == Outcome::Multiple) << text;
    return result;
}

std::vector<Rational> row(std::initializer_list<int> values) {
    std::vector<Rational> out;
    for (int v : values) out.emplace_back(v);
    return out;
}

// min w = 2x1 + 3x2 + 4x3, x1 + 2x2 + x3 >= 3, 2x1 - x2 + 3x3 >= 4, as the dual simplex method
// starts it: both rows times -1 with their slacks as the basis, the maximised costs -2, -3, -4.
ExactTableau textbookStart() {
    ExactTableau t;
    t.a = {row({-1, -2, -1, 1, 0}), row({-2, 1, -3, 0, 1})};
    t.b = row({-3, -4});
    t.c = row({-2, -3, -4, 0, 0});
    // Basis entries count columns from 0, so 3 and 4 are X4 and X5, which the recorded tableaux
    // print as 4 and 5.
    t.basis = {3, 4};
    t.kinds.assign(5, RunRecord::ColumnKind::User);
    // Has to follow the costs and the basis, from which Cj-Zj is worked out. Both slacks cost 0,
    // so the result equals the costs, -2, -3, -4, 0, 0; none is positive, and the start is dual
    // feasible.
    orv::exact::setReducedCosts(t);
    return t;
}

TEST(DualSimplex, TextbookExampleEveryTableauAndThetaRow) {
    ExactTableau t = textbookStart();
    RunRecord record;
    EXPECT_EQ(orv::exact::continueDualSimplex(t, record, {}), Outcome::Optimal);
    ASSERT_EQ(record.tableaux.size(), 3u);
    EXPECT_EQ(record.pivots, 2);

    const auto& first = record.tableaux[0];
    // A row holds the basic variable's cost, its number, b, and then the column entries. The last
    // row has three zeros in front of the Cj-Zj.
    EXPECT_EQ(tableauCells(first).rows(), (Cells{{"0", "4", "-3", "-1", "-2", "-1", "1", "0"},
                                  {"0", "5", "-4", "-2", "1", "-3", "0", "1"},
                                  {"0", "0", "0", "-2", "-3", "-4", "0", "0"}}));
    EXPECT_EQ(first.dualRow, 2);  // the most negative b
    // Only negative entries of the leaving row get a ratio of Cj-Zj to entry: -2/-2 = 1 for X1 and
    // -4/-3 = 4/3 for X3. The smallest picks X1; a larger one would make some Cj-Zj positive.
    EXPECT_EQ(first.dualTheta, (Texts{"1", "—", "4/3", "—", "—"}));
    EXPECT_EQ(first.pivot, "1,2");
    EXPECT_EQ(first.entering, 1);
    EXPECT_EQ(first.leaving, 5);

    const auto& second = record.tableaux[1];
    EXPECT_EQ(tableauCells(second).rows(), (Cells{{"0", "4", "-1", "0", "-5/2", "1/2", "1", "-1/2"},
                                   {"-2", "1", "2", "1", "-1/2", "3/2", "0", "-1/2"},
                                   {"0", "0", "0", "0", "-4", "-1", "0", "-1"}}));
    // Now row 1 leaves with b = -1, and the ratios are -4/(-5/2) = 8/5 and -1/(-1/2) = 2, so X2
    // enters.
    EXPECT_EQ(second.dualTheta, (Texts{"—", "8/5", "—", "—", "2"}));
    EXPECT_EQ(second.pivot, "2,1");
    // The objective is that of the maximised form, hence negative: X1 = 2 at cost -2 gives -4.
    EXPECT_EQ(second.objective, "-4");

    const auto& last = record.tableaux[2];
    EXPECT_EQ(tableauCells(last).rows(), (Cells{{"-3", "2", "2/5", "0", "1", "-1/5", "-2/5", "1/5"},
                                 {"-2", "1", "11/5", "1", "0", "7/5", "-1/5", "-2/5"},
                                 {"0", "0", "0", "0", "0", "-9/5", "-8/5", "-1/5"}}));
    EXPECT_EQ(last.objective, "-28/5");
    // No b is negative any more, so the final tableau names no pivot, leaving row or ratios.
    EXPECT_TRUE(last.pivot.empty());
    EXPECT_EQ(last.dualRow, 0);
    EXPECT_TRUE(last.dualTheta.empty());
}

TEST(DualSimplex, LeavingRowRules) {
    // Row 1 (basic X4) has b = -4, row 2 (basic X3) b = -1: the most negative b leaves, or under
    // Bland's rule the row whose basic variable has the smaller number.
    ExactTableau t;
    t.a = {row({-1, -2, 0, 1}), row({-1, -1, 1, 0})};
    t.b = row({-4, -1});
    t.c = row({-1, -1, 0, 0});
    // The basis is out of order on purpose: with X3 in row 1 and X4 in row 2, the most negative b
    // and the smallest basic number would not fall in different rows.
    t.basis = {3, 2};
    orv::exact::setReducedCosts(t);
    // By default row 1 leaves with ratios 1 and 1/2, so X2 enters. Under Bland's rule row 2 leaves
    // with ratios 1 and 1, and the tie goes to X1.
    const struct {
        bool bland;
        int row;
        const char* pivot;
    } cases[] = {{false, 1, "2,1"}, {true, 2, "1,2"}};
    for (const auto& c : cases) {
        ExactTableau copy = t;
        RunRecord record;
        orv::exact::DualSimplexOptions options;
        options.bland = c.bland;
        EXPECT_EQ(orv::exact::continueDualSimplex(copy, record, options), Outcome::Optimal);
        EXPECT_EQ(record.tableaux[0].dualRow, c.row) << "bland " << c.bland;
        EXPECT_EQ(record.tableaux[0].pivot, c.pivot) << "bland " << c.bland;
    }
}

TEST(DualSimplex, RefusesAStartThatIsNotDualFeasible) {
    ExactTableau t = textbookStart();
    t.c[0] = 1;  // maximising +x1: Cj-Zj of x1 is 1
    // The stored Cj-Zj still belong to the old cost until they are worked out again.
    orv::exact::setReducedCosts(t);
    RunRecord record;
    EXPECT_FALSE(orv::exact::isDualFeasible(t));
    EXPECT_EQ(orv::exact::continueDualSimplex(t, record, {}), Outcome::Error);
    // The refusal comes before anything is recorded, whereas a solveExact run refused for the same
    // reason still shows its starting tableau.
    EXPECT_TRUE(record.tableaux.empty());
}

const std::string kProduction =
    modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"});

TEST(DualSimplex, TableauOfResultIsTheRunsFinalTableau) {
    const std::string models[] = {
        kProduction,
        modelText({"min z = 2x1 + 3x2", "when", "x1 + x2 >= 4", "x1 + 3x2 >= 6"}),
        modelText({"max z = x1 + 2x2 + x3", "when", "x1 + x2 + x3 = 6", "x1 - x2 <= 2", "x2 + x3 <= 5", "x2 <= 3", "but", "x3"}),
    };
    for (const auto& text : models) {
        const auto result = solved(text);
        RunRecord rebuilt;
        // Recording the rebuilt tableau turns it into the same printed cells as the run's own, so
        // the two can be compared entry by entry.
        orv::exact::recordTableau(orv::exact::tableauOfResult(result), rebuilt);
        EXPECT_EQ(tableauCells(rebuilt.tableaux[0]).rows(), tableauCells(result.record.tableaux.back()).rows()) << text;
        EXPECT_EQ(rebuilt.tableaux[0].costs, result.record.tableaux.back().costs) << text;
    }
}

TEST(DualSimplex, AddedRowsFromAnOptimum) {
    // x1 + x2 <= 5 cuts off the optimum (4, 2); the new optimum is (2, 3) with z = 13. x1 + x2 >= 10
    // leaves no feasible point. x1 + x2 = 5 gives two rows and the same optimum as "<=".
    struct Case {
        const char* relation;
        int rhs;
        Outcome outcome;
        int rows;
        const char* objective;
    } cases[] = {
        {"<=", 5, Outcome::Optimal, 4, "13"},
        {">=", 10, Outcome::Infeasible, 4, ""},
        {"=", 5, Outcome::Optimal, 5, "13"},
        {"<=", 7, Outcome::Optimal, 4, "14"},  // already met: no pivot
    };
    const auto result = solved(kProduction);
    for (const auto& c : cases) {
        // Rebuilt for each case, so that a row added for one cannot reach the next.
        ExactTableau t = orv::exact::tableauOfResult(result);
        orv::exact::addConstraintRow(t, row({1, 1}), c.relation, Rational(c.rhs));
        EXPECT_EQ(t.rows(), c.rows) << c.relation << c.rhs;
        // A new row with its own slack leaves the existing Cj-Zj as they were and gives the slack
        // 0, so an optimal tableau stays dual feasible. Only b may turn negative, which is what
        // the dual method repairs.
        EXPECT_TRUE(orv::exact::isDualFeasible(t));
        RunRecord record;
        EXPECT_EQ(orv::exact::continueDualSimplex(t, record, {}), c.outcome) << c.relation << c.rhs;
        if (c.outcome == Outcome::Optimal) {
            EXPECT_EQ(record.tableaux.back().objective, c.objective) << c.relation << c.rhs;
        } else {
            // An infeasible end still names the row that could not be met, but there is no entry
            // to pivot on.
            EXPECT_GT(record.tableaux.back().dualRow, 0);
            EXPECT_TRUE(record.tableaux.back().pivot.empty());
        }
    }
    // The first case's start: the new row in the current basis, its slack X6 basic, b = 5 - 6.
    ExactTableau t = orv::exact::tableauOfResult(result);
    orv::exact::addConstraintRow(t, row({1, 1}), "<=", Rational(5));
    RunRecord record;
    orv::exact::recordTableau(t, record);
    EXPECT_EQ(tableauCells(record.tableaux[0]).rows().back(), (Texts{"0", "0", "0", "0", "0", "-3/2", "-1/8", "0", "0"}));
    // In the current basis x1 = 4 - x4/4 and x2 = 2 - x3/2 + x4/8, so x1 + x2 + x6 = 5 turns into
    // -x3/2 - x4/8 + x6 = -1. The ratios are 3 and 1; X4 enters, and z falls from 14 to 13.
    EXPECT_EQ(tableauCells(record.tableaux[0]).rows()[3], (Texts{"0", "6", "-1", "0", "0", "-1/2", "-1/8", "0", "1"}));
}

}  // namespace
