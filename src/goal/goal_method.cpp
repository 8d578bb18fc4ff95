/*
 * Solves a goal programming model by the simplex method in exact fractions and puts the result
 * into words. solveGoal has the model turned into rows, columns and one cost row per priority,
 * then a Run pivots on its own copy of them until no level can improve or a stop applies. Both
 * stages write into the same GoalRun: names, kinds and cost texts must be there before the first
 * tableau is recorded, and the summary comes last because it reads all the other fields. Column
 * numbers are 0-based inside and 1-based in the GoalRun, where 0 means none.
 */
#include "goal/goal_method.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "exact/optimum_checks.h"
#include "exact/readable.h"

namespace orv::goal {
namespace {

using ColumnKind = RunRecord::ColumnKind;
using exact::fractionText;
// Stands in the ratio list for a row whose entry in the entering column is not positive.
constexpr const char* kNoRatio = "—";
// goalSummary ends its lines with this and readableGoalSummary splits at it, so the two must
// agree.
constexpr const char* kLineEnd = "\r\n";

// Which user variable a column stands for, and how.
struct ColumnOrigin {
    int variable = -1;  // 0-based x, or -1 for a slack, deviation or artificial column
    int factor = 1;     // x = +column or -column (the second half of a free x, or an x at most zero)
    Deviation deviation{};  // for a deviation column (goal > 0)
};

// The starting tableau. Each b is at least zero, and column startBasis[i] has a 1 in row i and 0
// in the other rows, so the start basis is feasible and needs no elimination before the first
// pivot.
struct Form {
    std::vector<std::vector<Rational>> a;
    std::vector<Rational> b;
    std::vector<std::vector<Rational>> cost;  // [level][column]
    std::vector<ColumnOrigin> origin;
    std::vector<int> startBasis;
    int levelOffset = 0;  // 1 when level 0 is the artificials' P0
};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The bytes of tableau texts a run records before it stops with the outcome limit, so that a
// large model's run stays within a bounded memory: many times a classroom model's whole run.
constexpr std::size_t kRecordedByteBudget = std::size_t(256) << 20;

// The run's tableaux as packed texts, one buffer each: kept as a string a cell, a long run's
// tableaux would take many times their characters.
class PackedTableaux final : public TableauSource {
public:
    std::shared_ptr<const PackedCells> packedCells(std::size_t position) const override { return tableaux_[position]; }
    // The returned position is the one packedCells() expects. Tableaux are only appended, so a
    // position handed out stays valid.
    std::size_t add(PackedCells cells) {
        tableaux_.push_back(std::make_shared<const PackedCells>(std::move(cells)));
        return tableaux_.size() - 1;
    }

private:
    std::vector<std::shared_ptr<const PackedCells>> tableaux_;
};

// Builds the columns in a fixed order: decision columns, then each row's slack, surplus or
// deviation pair, then the artificials. Names, kinds and origins are pushed side by side, so index
// j means the same column in all of them; a column added to one list must be added to the others.
Form standardForm(const GoalModel& model, GoalRun& run) {
    Form form;
    const int n = model.variables;
    // Decision columns.
    for (int k = 0; k < n; ++k) {
        const std::string name = "x" + integerText(k + 1);
        const Sign sign = model.signs[at(k)];
        // A free x is written as x' - x'', both at least zero: x = -3 is x' = 0 and x'' = 3.
        if (sign == Sign::Free) {
            run.columnNames.push_back(name + "'");
            run.columnNames.push_back(name + "''");
            form.origin.push_back({k, 1, {}});
            form.origin.push_back({k, -1, {}});
        } else {
            // For x at most zero the column holds -x, so x = -5 is stored as 5 and the factor -1
            // turns it back.
            run.columnNames.push_back(sign == Sign::AtMostZero ? name + "'" : name);
            form.origin.push_back({k, sign == Sign::AtMostZero ? -1 : 1, {}});
        }
    }
    const int decisionColumns = static_cast<int>(form.origin.size());
    run.columnKinds.assign(form.origin.size(), ColumnKind::User);

    // Each row: its decision part, then a slack or surplus (hard) or the pair d-, d+ (goal), in row
    // order; the artificials of the hard rows that need one come last.
    struct RowPlan {
        std::vector<Rational> x;
        Rational b;
        std::string relation;
        int flip = 1;
        int own = -1;        // slack, surplus or d- column
        int artificial = -1;
    };
    std::vector<RowPlan> plans;
    int slacks = 0;
    for (const ModelRow& row : model.rows) {
        RowPlan plan;
        // A negative right side would make the start basis infeasible, so the row is multiplied by
        // -1 and an inequality turns round: x1 - x2 <= -2 becomes -x1 + x2 >= 2. A right side of
        // zero is left alone.
        plan.flip = sgn(row.rhs) < 0 ? -1 : 1;
        plan.b = row.rhs * plan.flip;
        plan.relation = row.relation;
        if (plan.flip < 0 && row.relation != "=") plan.relation = row.relation == "<=" ? ">=" : "<=";
        for (int c = 0; c < decisionColumns; ++c) {
            const ColumnOrigin& o = form.origin[at(c)];
            plan.x.push_back(row.x[at(o.variable)] * o.factor * plan.flip);
        }
        // Taken before the row's columns are pushed, so it is the index of the first of them. A
        // hard "=" row pushes none, and its value is then not read.
        plan.own = static_cast<int>(form.origin.size());
        if (row.goal > 0) {
            run.columnNames.push_back(deviationName({row.goal, '-'}));
            run.columnNames.push_back(deviationName({row.goal, '+'}));
            // d- goes directly before d+; the coefficients and the start basis below find d+ at
            // own + 1.
            form.origin.push_back({-1, 1, {row.goal, '-'}});
            form.origin.push_back({-1, 1, {row.goal, '+'}});
            run.columnKinds.push_back(ColumnKind::User);
            run.columnKinds.push_back(ColumnKind::User);
        } else if (plan.relation != "=") {
            run.columnNames.push_back("s" + integerText(++slacks));
            form.origin.push_back({});
            run.columnKinds.push_back(plan.relation == "<=" ? ColumnKind::Slack : ColumnKind::Surplus);
        }
        plans.push_back(std::move(plan));
    }
    // Runs after all the rows are planned, so the artificials are the last columns. A hard ">=" or
    // "=" row has no column with coefficient +1 to start from; a "<=" row starts from its slack
    // and a goal row from one of its deviations.
    int artificials = 0;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (model.rows[i].goal == 0 && plans[i].relation != "<=") {
            plans[i].artificial = static_cast<int>(form.origin.size());
            run.columnNames.push_back("a" + integerText(++artificials));
            form.origin.push_back({});
            run.columnKinds.push_back(ColumnKind::Artificial);
        }
    }
    // The width is final only now, which is why the coefficient rows are filled in a second pass
    // over the plans.
    const std::size_t columns = form.origin.size();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const RowPlan& plan = plans[i];
        std::vector<Rational> row = plan.x;
        row.resize(columns, Rational(0));
        if (model.rows[i].goal > 0) {
            // The flip reaches the deviations too, and the one left with +1 starts in the basis.
            // For x1 + d1- - d1+ = -4 the row becomes -x1 - d1- + d1+ = 4, so d1+ starts at 4
            // while d1- keeps its meaning.
            row[at(plan.own)] = plan.flip;
            row[at(plan.own) + 1] = -plan.flip;
            form.startBasis.push_back(plan.flip > 0 ? plan.own : plan.own + 1);
        } else {
            if (plan.relation == "<=") {
                row[at(plan.own)] = 1;
                form.startBasis.push_back(plan.own);
            } else {
                // The surplus enters with -1, so it cannot start in the basis; the artificial
                // does.
                if (plan.relation == ">=") row[at(plan.own)] = -1;
                row[at(plan.artificial)] = 1;
                form.startBasis.push_back(plan.artificial);
            }
        }
        form.a.push_back(std::move(row));
        form.b.push_back(plan.b);
        run.relations.push_back(model.rows[i].goal > 0 ? "=" : plan.relation);
    }

    // With artificials present each priority moves down one row: P1 is cost row 1 and row 0 is P0.
    // Without them P1 is row 0.
    form.levelOffset = artificials > 0 ? 1 : 0;
    const int levels = model.levels + form.levelOffset;
    form.cost.assign(at(levels), std::vector<Rational>(columns, Rational(0)));
    if (artificials > 0) run.levelNames.push_back(kArtificialLevel);
    for (int k = 1; k <= model.levels; ++k) run.levelNames.push_back("P" + integerText(k));
    for (std::size_t j = 0; j < columns; ++j) {
        if (run.columnKinds[j] == ColumnKind::Artificial) form.cost[0][j] = 1;
    }
    // Weights are added, so two terms on the same deviation at the same level count together.
    for (const PriorityTerm& t : model.terms) {
        for (std::size_t j = 0; j < columns; ++j) {
            if (form.origin[j].deviation == t.deviation) form.cost[at(t.level - 1 + form.levelOffset)][j] += t.weight;
        }
    }
    // Joins the non-zero levels of a column, highest first: weight 1 at P1 and 2 at P3 give
    // "P1+2P3". A column without any cost reads "0".
    for (std::size_t j = 0; j < columns; ++j) {
        std::string text;
        for (int l = 0; l < levels; ++l) {
            if (sgn(form.cost[at(l)][j]) == 0) continue;
            if (!text.empty()) text += "+";
            text += priorityText(form.cost[at(l)][j], run.levelNames[at(l)]);
        }
        run.columnCosts.push_back(text.empty() ? "0" : text);
    }
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        std::vector<std::string> texts;
        for (const auto& v : form.a[i]) texts.push_back(fractionText(v));
        run.matrix.push_back(std::move(texts));
        run.rhs.push_back(fractionText(form.b[i]));
    }
    return form;
}

// Carries the tableau through the pivots. Between pivots each basic column is a unit column, b_ is
// never negative, and checks_ holds Cj-Zj for the current basis at every level.
class Run {
public:
    // The level and column counts must be set before recomputeChecks(), which sizes and fills the
    // check rows by them.
    Run(const Form& form, const GoalOptions& options, GoalRun& run)
        : form_(form), options_(options), run_(run), a_(form.a), b_(form.b), basis_(form.startBasis) {
        levels_ = static_cast<int>(form.cost.size());
        columns_ = static_cast<int>(form.origin.size());
        recomputeChecks();
    }

    // Repeats choose, record, pivot, snapshot. What a page says about its pivot is written into
    // the tableau it starts from, so the last tableau gets no entering column here.
    void go() {
        seen_.insert(sorted(basis_));
        snapshot();
        while (true) {
            // Tested before the search for an entering column: a run that has used up its pivots
            // ends as Limit without asking whether its last tableau is already optimal.
            if (run_.pivots >= options_.pivotLimit) {
                run_.outcome = Outcome::Limit;
                return;
            }
            int level = -1;
            const int k = entering(level);
            if (k < 0) break;
            // The reference is good only until snapshot() appends to the same vector, so
            // everything about this step is stored through it first.
            GoalTableau& t = run_.tableaux.back();
            t.level = level;
            t.table.entering = k + 1;
            t.table.theta = thetaTexts(k);
            const int row = leavingRow(k);
            if (row < 0) {
                run_.outcome = Outcome::Unbounded;
                run_.outcomeColumn = k + 1;
                return;
            }
            // Column first, then row, both from 1: column 2 entering in the first row is "2,1".
            t.table.pivot = integerText(k + 1) + "," + integerText(row + 1);
            // The leaving column and the zero test on b_ must be read before pivot(), which
            // overwrites both.
            t.table.leaving = basis_[at(row)] + 1;
            t.table.degenerate = sgn(b_[at(row)]) == 0;
            pivot(row, k);
            ++run_.pivots;
            snapshot();
            // Checked after the snapshot, so the tableau that crosses the budget is still kept.
            if (recorded_ > kRecordedByteBudget) {
                run_.outcome = Outcome::Limit;
                run_.recordFull = true;
                return;
            }
            // Bases are compared as sorted sets of columns, so the same columns in another row
            // order count as a repeat. The tableau of the repeated basis has been recorded by
            // then.
            if (!seen_.insert(sorted(basis_)).second) {
                run_.outcome = Outcome::Cycling;
                return;
            }
        }
        // No level can improve any more, so P0 is at its minimum; a positive value proves that no
        // point meets all the hard lines.
        if (form_.levelOffset > 0 && sgn(levelValue(0)) > 0) {
            run_.outcome = Outcome::Infeasible;
            return;
        }
        classify();
    }

    // Values of all the columns at the current basis, the non-basic ones zero. These are standard
    // form columns; solveGoal turns them back into x and deviations.
    std::vector<Rational> point() const {
        std::vector<Rational> x(at(columns_), Rational(0));
        for (std::size_t i = 0; i < basis_.size(); ++i) x[at(basis_[i])] = b_[i];
        return x;
    }

    // Recomputed from the costs and b_ each time, as pivot() carries the check rows but no
    // objective values. Level l counts P0 when there is one.
    Rational levelValue(int l) const {
        Rational value = 0;
        for (std::size_t i = 0; i < basis_.size(); ++i) value += form_.cost[at(l)][at(basis_[i])] * b_[i];
        return value;
    }

private:
    static std::vector<int> sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    bool isBasic(int j) const { return std::find(basis_.begin(), basis_.end(), j) != basis_.end(); }
    bool artificial(int j) const { return run_.columnKinds[at(j)] == ColumnKind::Artificial; }

    // Needed once, for the start basis; pivot() keeps the rows up to date afterwards. If d1- is
    // basic with weight 1 at P1 and x1 has coefficient 2 in its row, the P1 check number of x1 is
    // 0 - 1*2 = -2: each unit of x1 lowers P1 by 2.
    void recomputeChecks() {
        checks_.assign(at(levels_), std::vector<Rational>(at(columns_), Rational(0)));
        for (int l = 0; l < levels_; ++l) {
            for (int j = 0; j < columns_; ++j) {
                Rational z = 0;
                for (std::size_t i = 0; i < basis_.size(); ++i) z += form_.cost[at(l)][at(basis_[i])] * a_[i][at(j)];
                checks_[at(l)][at(j)] = form_.cost[at(l)][at(j)] - z;
            }
        }
    }

    // The level of the first non-zero check number of column j, or -1 when all are zero.
    int leadingLevel(int j) const {
        for (int l = 0; l < levels_; ++l) {
            if (sgn(checks_[at(l)][at(j)]) != 0) return l;
        }
        return -1;
    }

    // The highest level with a column whose check number there is negative while every higher
    // one is zero: entering it lowers that level and leaves the higher ones as they are. An
    // artificial that has left never comes back.
    int entering(int& level) const {
        for (int l = 0; l < levels_; ++l) {
            int best = -1;
            for (int j = 0; j < columns_; ++j) {
                // Only columns whose first non-zero check number is at this level count. Check
                // numbers (0, -3) make a candidate at the second level; (2, -5) make none, since
                // that column would worsen the first.
                if (isBasic(j) || artificial(j) || leadingLevel(j) != l || sgn(checks_[at(l)][at(j)]) >= 0) continue;
                if (options_.bland) {
                    best = j;
                    break;
                }
                // The most negative check number wins, and the strict comparison keeps the
                // leftmost column on a tie.
                if (best < 0 || checks_[at(l)][at(j)] < checks_[at(l)][at(best)]) best = j;
            }
            if (best >= 0) {
                level = l;
                return best;
            }
        }
        return -1;
    }

    // Ratio test: the smallest b / entry over positive entries keeps every b at least zero after
    // the pivot. With b = (4, 3) and entries (2, 1) the ratios are 2 and 3, so the first row
    // leaves. Returns -1 when no entry is positive, which means the column can grow without limit.
    int leavingRow(int k) const {
        int best = -1;
        Rational bestRatio;
        for (std::size_t i = 0; i < a_.size(); ++i) {
            if (sgn(a_[i][at(k)]) <= 0) continue;
            Rational r = b_[i] / a_[i][at(k)];
            // On equal ratios the upper row stays chosen, except under Bland's rule, which takes
            // the row whose basic column has the lowest number.
            if (best < 0 || r < bestRatio ||
                (options_.bland && r == bestRatio && basis_[i] < basis_[at(best)])) {
                best = static_cast<int>(i);
                bestRatio = r;
            }
        }
        return best;
    }

    // Uses the same test for a positive entry as leavingRow(), so the ratios shown are the ones
    // compared there.
    std::vector<std::string> thetaTexts(int k) const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < a_.size(); ++i) {
            texts.push_back(sgn(a_[i][at(k)]) > 0 ? fractionText(b_[i] / a_[i][at(k)]) : std::string(kNoRatio));
        }
        return texts;
    }

    // The pivot entry must be non-zero; leavingRow() only offers positive ones.
    void pivot(int row, int k) {
        const std::size_t L = at(row);
        // A copy, because dividing the row turns the pivot entry itself into 1 partway through.
        const Rational p = a_[L][at(k)];
        for (auto& v : a_[L]) v /= p;
        b_[L] /= p;
        for (std::size_t i = 0; i < a_.size(); ++i) {
            if (i == L || sgn(a_[i][at(k)]) == 0) continue;
            // Copied for the same reason: the loop below sets this entry to zero, and b_[i] still
            // needs the old value.
            const Rational f = a_[i][at(k)];
            for (std::size_t j = 0; j < a_[i].size(); ++j) {
                if (sgn(a_[L][j]) != 0) a_[i][j] -= f * a_[L][j];
            }
            b_[i] -= f * b_[L];
        }
        // The check rows are eliminated like further constraint rows, with the pivot row already
        // divided. Levels above the chosen one have 0 in the entering column and are skipped, so a
        // lower priority's step cannot disturb them.
        for (int l = 0; l < levels_; ++l) {
            const Rational f = checks_[at(l)][at(k)];
            if (sgn(f) == 0) continue;
            for (int j = 0; j < columns_; ++j) checks_[at(l)][at(j)] -= f * a_[L][at(j)];
        }
        basis_[L] = k;
    }

    void snapshot() {
        GoalTableau t;
        t.table.rows = static_cast<int>(a_.size());
        t.table.columns = columns_;
        t.table.costs = run_.columnCosts;
        PackedCells cells;
        for (std::size_t i = 0; i < a_.size(); ++i) {
            cells.add(run_.columnCosts[at(basis_[i])]);
            cells.add(integerText(basis_[i] + 1));
            cells.add(fractionText(b_[i]));
            for (const auto& v : a_[i]) cells.add(fractionText(v));
            cells.endRow();
        }
        // A packed cell takes its characters and four bytes; a check number's text about as much.
        recorded_ += cells.characters() + 4 * cells.cells() + 16 * at(levels_ * columns_);
        t.table.source = tableaux_;
        t.table.sourcePosition = tableaux_->add(std::move(cells));
        for (int l = 0; l < levels_; ++l) {
            std::vector<std::string> row;
            for (const auto& v : checks_[at(l)]) row.push_back(fractionText(v));
            t.checks.push_back(std::move(row));
            t.levelValues.push_back(fractionText(levelValue(l)));
        }
        run_.tableaux.push_back(std::move(t));
    }

    // At the end: a non-basic column whose check numbers are all zero and whose pivot would move
    // the point reaches the same achievement elsewhere. The point is the decision variables: a
    // deviation may grow together with its partner while x stays. When no such column's own pivot
    // moves x, the face of the last level's achievement (every column with a non-zero check
    // number held at 0) decides.
    void classify() {
        // Optimal stands unless another point with the same achievement turns up below.
        run_.outcome = Outcome::Optimal;
        exact::OptimalFace face;
        face.basis = basis_;
        face.b = b_;
        for (int j = 0; j < columns_; ++j) face.partner.push_back(partnerOf(j));
        for (int j = 0; j < columns_; ++j) {
            // A non-basic column with a non-zero check number would change some level's
            // achievement if raised, so it is left out of the face. Artificials are left out as
            // well, since they must stay at zero.
            if (isBasic(j) || artificial(j) || leadingLevel(j) >= 0) continue;
            face.moving.push_back(j);
            std::vector<Rational> entries;
            for (const auto& row : a_) entries.push_back(row[at(j)]);
            face.entries.push_back(std::move(entries));
            // The column still stays in face.moving: useless alone, it may matter together with
            // others.
            if (!movesDecisions(j)) {
                if (form_.origin[at(j)].deviation.goal > 0 && run_.idleZeroColumn == 0) run_.idleZeroColumn = j + 1;
                continue;
            }
            const int row = leavingRow(j);
            // The smallest ratio is 0, so this pivot changes the basis but not the point. No
            // leaving row at all (row < 0) is different: the column can grow freely, which does
            // give other solutions.
            if (row >= 0 && sgn(b_[at(row)]) == 0) {
                if (run_.degenerateZeroColumn == 0) run_.degenerateZeroColumn = j + 1;
                continue;
            }
            run_.outcome = Outcome::Multiple;
            run_.outcomeColumn = j + 1;
            // The last tableau has no entering column, but its page can show the ratios of the
            // pivot that leads to the other solution.
            run_.tableaux.back().table.theta = thetaTexts(j);
            return;
        }
        int column = -1;
        // Reached only when no single column settled it. An empty answer leaves the outcome
        // Optimal.
        const std::vector<Rational> other = exact::otherPointOfFace(face, exact::ExactOptions{}, column);
        if (other.empty()) return;
        run_.outcome = Outcome::Multiple;
        // Stays 0 when there is no non-basic column to name; goalSummary then has to rely on
        // otherValues.
        run_.outcomeColumn = column >= 0 && !isBasic(column) ? column + 1 : 0;
        std::vector<Rational> x(at(run_.model.variables), Rational(0));
        // Adds the columns back into x with their signs, so the two halves of a free variable
        // merge into one value.
        for (int c = 0; c < columns_; ++c) {
            const ColumnOrigin& o = form_.origin[at(c)];
            if (o.variable >= 0) x[at(o.variable)] += other[at(c)] * o.factor;
        }
        for (const auto& v : x) run_.otherValues.push_back(fractionText(v));
    }

    // The column that is column j's negative: the other half of a free variable, the other
    // deviation of a goal line; -1 for none.
    int partnerOf(int j) const {
        const ColumnOrigin& o = form_.origin[at(j)];
        for (int c = 0; c < columns_; ++c) {
            if (c == j) continue;
            const ColumnOrigin& other = form_.origin[at(c)];
            if (o.variable >= 0 && other.variable == o.variable) return c;
            // The test for a goal above zero matters: slacks and artificials all carry goal 0 and
            // would otherwise pass for partners.
            if (o.deviation.goal > 0 && other.deviation.goal == o.deviation.goal) return c;
        }
        return -1;
    }

    // Whether raising column j, the basic columns following, changes a decision variable.
    bool movesDecisions(int j) const {
        std::vector<Rational> rate(at(run_.model.variables), Rational(0));
        if (form_.origin[at(j)].variable >= 0) rate[at(form_.origin[at(j)].variable)] += form_.origin[at(j)].factor;
        for (std::size_t r = 0; r < basis_.size(); ++r) {
            const ColumnOrigin& o = form_.origin[at(basis_[r])];
            if (o.variable >= 0) rate[at(o.variable)] -= a_[r][at(j)] * o.factor;
        }
        return std::any_of(rate.begin(), rate.end(), [](const Rational& v) { return sgn(v) != 0; });
    }

    // The form and the options are held by reference and must outlive the Run; the rows, right
    // sides and basis below are copies that the pivots change.
    const Form& form_;
    const GoalOptions& options_;
    GoalRun& run_;
    std::vector<std::vector<Rational>> a_;
    std::vector<Rational> b_;
    std::vector<int> basis_;
    std::vector<std::vector<Rational>> checks_;
    std::set<std::vector<int>> seen_;
    int levels_ = 0;
    int columns_ = 0;
    // Shared with the recorded tableaux, which live on in the GoalRun after this Run has ended.
    std::shared_ptr<PackedTableaux> tableaux_ = std::make_shared<PackedTableaux>();
    std::size_t recorded_ = 0;
};

}  // namespace

// A zero weight is not treated specially; standardForm skips such levels and writes "0" itself.
std::string priorityText(const Rational& weight, const std::string& level) {
    if (weight == 1) return level;
    if (weight.get_den() == 1) return fractionText(weight) + level;
    return "(" + fractionText(weight) + ")" + level;
}

// The model is stored in the run first because the Run reads its variable count from there. A run
// that ends without an optimum returns early, with its tableaux and summary but no values.
GoalRun solveGoal(const GoalModel& model, const GoalOptions& options) {
    GoalRun run;
    run.model = model;
    run.bland = options.bland;
    const Form form = standardForm(model, run);
    Run method(form, options, run);
    method.go();
    if (!isOptimum(run)) {
        run.summary = goalSummary(run);
        return run;
    }
    const std::vector<Rational> point = method.point();
    std::vector<Rational> x(at(model.variables), Rational(0));
    std::vector<std::pair<Deviation, Rational>> deviations;
    for (std::size_t j = 0; j < form.origin.size(); ++j) {
        const ColumnOrigin& o = form.origin[j];
        // Both halves of a free variable add into the same x: x' = 0 and x'' = 3 give -3.
        if (o.variable >= 0) x[at(o.variable)] += point[j] * o.factor;
        if (o.deviation.goal > 0) deviations.emplace_back(o.deviation, point[j]);
    }
    for (const auto& v : x) run.values.push_back(fractionText(v));
    for (const auto& [d, v] : deviations) run.deviations.emplace_back(deviationName(d), fractionText(v));
    // The offset steps over P0, so the achievement starts at P1 whether or not there were
    // artificials.
    for (int l = 0; l < model.levels; ++l) run.achievement.push_back(fractionText(method.levelValue(l + form.levelOffset)));
    for (const ModelRow& row : model.rows) {
        if (row.goal == 0) continue;
        GoalStatus status;
        status.goal = row.goal;
        status.met = true;
        // Only deviations named in the objective decide: if d1- is penalised and zero, goal 1 is
        // met even with d1+ = 3. A goal without a penalised deviation keeps met = true, so
        // penalised has to be read first.
        for (const PriorityTerm& t : model.terms) {
            if (t.deviation.goal != row.goal) continue;
            status.penalised = true;
            for (const auto& [d, v] : deviations) {
                if (d == t.deviation && sgn(v) != 0) status.met = false;
            }
        }
        run.goals.push_back(status);
    }
    run.summary = goalSummary(run);
    return run;
}

// Needs idleZeroColumn above 0. The partner's name is the same name with its last character, the
// sign, exchanged: "d1+" gives "d1-".
std::string idleWords(const GoalRun& run) {
    const std::string& name = run.columnNames[at(run.idleZeroColumn - 1)];
    std::string partner = name;
    partner.back() = partner.back() == '+' ? '-' : '+';
    return "非基变量" + name + "的检验数全为0，但增大它只让" + partner + "同样增大，决策变量x不变，满意解仍是唯一的";
}

// Rewrites only the two lines that list values and copies the others. Those lines are recognised
// by their labels, which must match goalSummary's to the last space.
std::string readableGoalSummary(const GoalRun& run) {
    if (!isOptimum(run)) return run.summary;
    const std::string valuesLabel = "变量值：  ";
    const std::string deviationsLabel = "偏差变量：";
    std::string values;
    for (std::size_t k = 0; k < run.values.size(); ++k) {
        values += (k > 0 ? "，x" : "x") + integerText(static_cast<long long>(k) + 1) + " = " + exact::withDecimal(run.values[k]);
    }
    std::string deviations;
    for (const auto& [name, value] : run.deviations) {
        deviations += (deviations.empty() ? "" : "，") + name + " = " + exact::withDecimal(value);
    }
    std::string text;
    for (const std::string& line : splitKeepEmpty(run.summary, kLineEnd)) {
        // The text ends with a line end, so splitting leaves an empty last piece that would
        // otherwise become a blank line.
        if (line.empty()) continue;
        if (line.rfind(valuesLabel, 0) == 0) {
            text += valuesLabel + values;
        } else if (line.rfind(deviationsLabel, 0) == 0) {
            text += deviationsLabel + deviations;
        } else {
            text += line;
        }
        text += kLineEnd;
    }
    return text;
}

// Works from the run's fields alone, so they must be filled before the call. Without an optimum
// the value lines stay, with nothing after their labels, and the achievement line says that no
// solution was found.
std::string goalSummary(const GoalRun& run) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label + value + kLineEnd;
    };
    int goalLines = 0;
    for (const auto& row : run.model.rows) goalLines += row.goal > 0 ? 1 : 0;
    const bool optimum = isOptimum(run);
    line("问题性质：", "目标规划");
    line("变量个数：", integerText(run.model.variables));
    line("目标约束个数：", integerText(goalLines));
    line("硬约束个数：", integerText(static_cast<int>(run.model.rows.size()) - goalLines));
    line("优先级个数：", integerText(run.model.levels));
    line("迭代次数： ", integerText(run.pivots));
    line("变量值：  ", terminated(run.values, ","));
    std::string deviations;
    for (const auto& [name, value] : run.deviations) deviations += name + "=" + value + ",";
    line("偏差变量：", deviations);
    std::string achievement;
    for (std::size_t l = 0; l < run.achievement.size(); ++l) {
        if (l > 0) achievement += "，";
        achievement += "P" + integerText(static_cast<long long>(l) + 1) + "：" + run.achievement[l];
    }
    line("各优先级达成值：", optimum ? achievement : exact::outcomeWords(run.outcome) + "，没找到满意解");
    if (optimum) {
        std::string met;
        std::string missed;
        for (const GoalStatus& g : run.goals) {
            if (!g.penalised) continue;
            // Picks the list by reference, so the separator and the goal's number go to the right
            // one.
            std::string& list = g.met ? met : missed;
            if (!list.empty()) list += "、";
            list += "第" + integerText(g.goal) + "个目标";
        }
        line("达成的目标：", met.empty() ? "无" : met);
        line("未达成的目标：", missed.empty() ? "无" : missed);
    }
    std::string why;
    // Takes a 1-based column; 0 would index before the first name, so callers make sure there is a
    // column.
    const auto name = [&run](int column) { return run.columnNames[at(column - 1)]; };
    switch (run.outcome) {
        case Outcome::Optimal:
            why = "（满意解";
            if (run.degenerateZeroColumn > 0) {
                why += "；非基变量" + name(run.degenerateZeroColumn) + "的检验数全为0，但它进基的换基是退化的，解不变";
            }
            if (run.idleZeroColumn > 0) why += "；" + idleWords(run);
            why += "）";
            break;
        case Outcome::Multiple:
            // Must be tried before the sentence that names outcomeColumn, which may be 0 when the
            // other point came from the face.
            if (!run.otherValues.empty()) {
                why = std::string("（") +
                      (run.degenerateZeroColumn > 0
                           ? "非基变量" + name(run.degenerateZeroColumn) + "的检验数全为0，它进基的换基虽是退化的，但"
                           : "") +
                      "满意解不唯一，达成情况相同的另一个满意解：" + terminated(run.otherValues, ",") + "）";
                break;
            }
            why = "（非基变量" + name(run.outcomeColumn) + "的各级检验数全为0，它进基可以得到达成情况相同的另一个满意解）";
            break;
        case Outcome::Unbounded:
            why = "（" + name(run.outcomeColumn) + "能改进一个优先级，但它所在列没有正的系数）";
            break;
        case Outcome::Infeasible:
            why = "（P0行的达成值大于0：硬约束互相矛盾，人工变量不能全部为0）";
            break;
        case Outcome::Cycling:
            why = "（基重复出现，单纯形法陷入循环；使用Bland规则可以避免循环）";
            break;
        case Outcome::Limit:
            why = run.recordFull ? "（记下的单纯形表已达上限，计算停止）" : "（迭代次数达到上限，计算停止）";
            break;
        case Outcome::Error:
            break;
    }
    line("解的情况：", exact::outcomeWords(run.outcome) + why);
    return text;
}

}  // namespace orv::goal
