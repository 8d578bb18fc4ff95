#include "integer/gomory.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_number.h"
#include "exact/dual_simplex.h"
#include "exact/exact_simplex.h"
#include "exact/exact_summary.h"
#include "integer/record_memory.h"
#include "model/lp_check.h"

namespace orv::integer {
namespace {

using exact::Rational;
using ColumnKind = RunRecord::ColumnKind;

// Rounds towards minus infinity, not towards zero, so the result lies in [0, 1) for negative
// numbers too: -1/4 has floor -1 and gives 3/4. The cut is valid only with parts that are not
// negative.
Rational fractionalPart(const Rational& v) {
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return v - Rational(floor);
}

// Relies on the fraction being in lowest terms with a positive denominator, the form GMP's
// rational arithmetic keeps.
bool isWhole(const Rational& v) { return v.get_den() == 1; }

// "2X1 - 1/2X3": the non-zero terms, the first one's sign in front; "0" when none.
std::string linearText(const std::vector<Rational>& coefficients, const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
        const Rational& a = coefficients[j];
        if (sgn(a) == 0) continue;
        const Rational magnitude = abs(a);
        const std::string number = magnitude == 1 ? std::string() : exact::fractionText(magnitude);
        if (text.empty()) text = (sgn(a) < 0 ? "-" : "") + number + names[j];
        else text += (sgn(a) < 0 ? " - " : " + ") + number + names[j];
    }
    return text.empty() ? "0" : text;
}

// The columns' values as affine functions of the user's variables, where they are known: a
// user column is its variable (or its negative), a slack or surplus is its row's right side less
// the row, a cut's slack is its cut. A half of a split free variable has none.
struct Affine {
    bool known = false;
    std::vector<Rational> x;  // per user variable
    Rational constant;
};

// The cut over the user's variables with integer coefficients, "x1 + x2 <= 2", or empty when a
// column of the cut has no such form.
std::string userCutText(const std::vector<Affine>& affine, const std::vector<Rational>& f, const Rational& f0,
                        const std::vector<std::string>& names, GomoryCut& cut) {
    // Starts from the cut f·x >= f0 over the tableau's columns and replaces each column by its
    // affine form: the variable parts add up in g, and the constants move to the right side, which
    // is why they are subtracted from h.
    std::vector<Rational> g(names.size(), Rational(0));
    Rational h = f0;
    for (std::size_t j = 0; j < f.size(); ++j) {
        if (sgn(f[j]) == 0) continue;
        if (!affine[j].known) return {};
        for (std::size_t k = 0; k < g.size(); ++k) g[k] += f[j] * affine[j].x[k];
        h -= f[j] * affine[j].constant;
    }
    // With no user variable left there is nothing to draw or write. This returns before the cut's
    // userCoefficients and userRight are set.
    if (std::all_of(g.begin(), g.end(), [](const Rational& v) { return sgn(v) == 0; })) return {};
    // Whole coefficients without a common factor: the same half-plane, as a textbook writes it.
    mpz_class denominators = 1;
    // Multiplying by the least common denominator, then dividing by the common factor of g, keeps
    // the half-plane since both are positive. For g = (-2/3, -4/3) and h = -2 the denominator 3
    // gives (-2, -4) and -6, the factor 2 gives (-1, -2) and -3, and the text becomes "x1 + 2x2 <=
    // 3". The factor is taken from g alone, so h can end as a fraction.
    for (const auto& v : g) mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), v.get_den_mpz_t());
    mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), h.get_den_mpz_t());
    mpz_class common = 0;
    for (auto& v : g) {
        v *= Rational(denominators);
        mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), v.get_num_mpz_t());
    }
    h *= Rational(denominators);
    if (sgn(common) != 0 && common != 1) {
        for (auto& v : g) v /= Rational(common);
        h /= Rational(common);
    }
    // Stored before any sign change, so these two fields hold the \">=\" form even when the text
    // is written with \"<=\".
    cut.userCoefficients = g;
    cut.userRight = h;
    // Turned round only when no coefficient is positive; a cut with mixed signs stays a \">=\"
    // one.
    const bool flip = std::none_of(g.begin(), g.end(), [](const Rational& v) { return sgn(v) > 0; });
    if (flip) {
        for (auto& v : g) v = -v;
        h = -h;
    }
    return linearText(g, names) + (flip ? " <= " : " >= ") + exact::fractionText(h);
}

// Gives one entry per column before the artificial ones, indexed like the tableau's columns. Both
// halves of a split variable stay unknown, because the user's variable fixes only their
// difference, not each half.
std::vector<Affine> affineColumns(const exact::ExactStandardForm& form, const IntegerModel& model) {
    const auto columns = static_cast<std::size_t>(form.firstArtificial);
    const std::size_t n = form.map.size();
    std::vector<Affine> out(columns);
    for (std::size_t k = 0; k < n; ++k) {
        const auto& v = form.map[k];
        if (v.split) continue;
        Affine& a = out[static_cast<std::size_t>(v.column)];
        a.known = true;
        a.x.assign(n, Rational(0));
        a.x[k] = v.negated ? -1 : 1;
    }
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        for (std::size_t j = 0; j < columns; ++j) {
            const ColumnKind kind = form.kinds[j];
            if ((kind != ColumnKind::Slack && kind != ColumnKind::Surplus) || sgn(form.a[i][j]) == 0) continue;
            // row · x + sign · s = b, so s = (b - row · x) / sign.
            const Rational sign = form.a[i][j];
            // For x1 + x2 + s = 4 the sign is 1 and s = 4 - x1 - x2; for the surplus in x1 - s = 1
            // the sign is -1 and s = x1 - 1. A split variable needs no special case here: the
            // coefficient of its first half is that of the variable itself.
            Affine& a = out[j];
            a.known = true;
            a.x.assign(n, Rational(0));
            for (std::size_t k = 0; k < n; ++k) {
                const auto& v = form.map[k];
                Rational g = form.a[i][static_cast<std::size_t>(v.column)];
                if (v.negated) g = -g;
                a.x[k] = -g / sign;
            }
            a.constant = form.b[i] / sign;
        }
    }
    (void)model;
    return out;
}

// The cutting phase's tableaux after its first: each made from the one before by a cut's row or a
// dual simplex pivot, and remade when read from the relaxation's optimum, the cuts and the pivots
// (the tableau grows by a row and a column a cut: texts of every one would grow with the square
// of the cuts). The tableau read last is kept, so that reading forward costs one step a tableau.
class CutTableaux final : public TableauSource {
public:
    struct Step {
        std::vector<Rational> cut;  // a cut's coefficients, ">=" `right`; empty for a pivot
        Rational right;
        int row = 0;
        int column = 0;
    };

    CutTableaux(exact::ExactTableau start, std::vector<Step> steps) : start_(std::move(start)), steps_(std::move(steps)) {}

    std::shared_ptr<const PackedCells> packedCells(std::size_t position) const override {
        std::lock_guard lock(mutex_);
        if (!read_ || position < at_) {
            read_.emplace(start_);
            at_ = 0;
        }
        for (; at_ < position; ++at_) {
            const Step& step = steps_[at_];
            if (step.cut.empty()) exact::pivotTableau(*read_, step.row, step.column);
            else exact::addConstraintRow(*read_, step.cut, ">=", step.right);
        }
        return std::make_shared<const PackedCells>(exact::tableauCellTexts(*read_));
    }

private:
    const exact::ExactTableau start_;
    const std::vector<Step> steps_;  // steps_[t] makes tableau t + 1
    mutable std::mutex mutex_;
    mutable std::optional<exact::ExactTableau> read_;
    mutable std::size_t at_ = 0;
};

}  // namespace

std::string gomoryRefusal(const IntegerModel& model) {
    const std::string tail = "割平面法只用于纯整数规划，而且约束的系数和右边都要是整数，可以改用分支定界法。";
    for (std::size_t p = 0; p < model.kinds.size(); ++p) {
        if (model.kinds[p] == VariableKind::Continuous) return "变量" + model.names[p] + "不是整数变量：" + tail;
    }
    SilentMessageSink silent;
    Class_LP_Check checker(silent);
    checker.setLeastLines(kLeastRelaxationLines);
    checker.setString_in(model.relaxationText);
    checker.check();
    const auto& typed = checker.typedCoefficients();
    const auto records = splitKeepEmpty(checker.String_out(), "/");
    for (int i = 1; i <= model.constraints; ++i) {
        bool whole = static_cast<std::size_t>(i) < typed.size();
        if (whole) {
            for (const auto& text : typed[static_cast<std::size_t>(i)]) whole = whole && isWhole(exact::coefficientValue(text));
            const auto fields = splitKeepEmpty(pieceOrEmpty(records, static_cast<std::size_t>(5 + i)), ",");
            whole = whole && isWhole(exact::decimalValue(pieceOrEmpty(fields, static_cast<std::size_t>(model.variables) + 1)));
        }
        if (!whole) return "第" + integerText(i) + "个约束的系数或右边不是整数：" + tail;
    }
    return {};
}

IntegerRun gomoryCuts(const IntegerModel& model, const GomoryOptions& options) {
    IntegerRun run;
    run.method = IntegerMethod::Gomory;
    run.lpMethod = options.lpMethod;
    run.model = model;
    run.cutLimit = options.cutLimit;
    run.refusal = gomoryRefusal(model);
    if (!run.refusal.empty()) {
        run.outcome = Outcome::Error;
        run.summary = integerSummary(run);
        return run;
    }

    exact::ExactOptions lp;
    lp.method = options.lpMethod;
    lp.bland = options.bland;
    lp.deadline = options.deadline;
    SilentMessageSink silent;
    const std::string text = model.textWithRows({});
    exact::ExactResult root = exact::solveExact(text, silent, lp);
    if (root.record.outcome == Outcome::Cycling) {
        lp.bland = true;
        root = exact::solveExact(text, silent, lp);
    }
    const auto finish = [&run](Outcome outcome) {
        run.outcome = outcome;
        run.summary = integerSummary(run);
        return run;
    };
    // What stopped a dual simplex run or the relaxation, named as the run's stop.
    const auto stopOf = [&run](const RunRecord& record, const std::string& whose) {
        switch (record.stopCause) {
            case RunRecord::StopCause::TimeLimit: run.stop = IntegerStop::TimeLimit; return;
            case RunRecord::StopCause::Cancelled: run.stop = IntegerStop::Cancelled; return;
            case RunRecord::StopCause::PivotLimit: run.stop = IntegerStop::Relaxation; run.stopDetail = whose + exact::stopCauseText(record); return;
            case RunRecord::StopCause::None: break;
        }
        run.stop = IntegerStop::Relaxation;
        run.stopDetail = whose + "没有求出结果";
    };
    run.relaxation = root.record;
    switch (root.record.outcome) {
        case Outcome::Infeasible:
            run.relaxationInfeasible = true;
            return finish(Outcome::Infeasible);
        case Outcome::Unbounded: return finish(Outcome::Unbounded);
        case Outcome::Optimal:
        case Outcome::Multiple: break;
        default:
            stopOf(root.record, "松弛问题");
            return finish(Outcome::Limit);
    }

    const auto hasArtificial = [](const exact::ExactResult& r) {
        return std::any_of(r.finalBasis.begin(), r.finalBasis.end(),
                           [&r](int column) { return column >= r.form.firstArtificial; });
    };
    if (hasArtificial(root)) {
        // A Big-M optimum can keep an artificial in its basis at zero; the two-phase method never
        // ends phase II with one.
        lp.method = Method::TwoPhase;
        run.lpMethod = Method::TwoPhase;
        root = exact::solveExact(text, silent, lp);
        run.relaxation = root.record;
        if (hasArtificial(root)) {
            run.stop = IntegerStop::Relaxation;
            run.stopDetail = "松弛问题的最优基中还有人工变量";
            return finish(Outcome::Limit);
        }
    }
    exact::ExactTableau tableau = exact::tableauOfResult(root);
    const auto& form = root.form;
    std::vector<Affine> affine = affineColumns(form, model);

    RunRecord& cutting = run.cutting;
    cutting.method = run.lpMethod;
    cutting.checked = root.record.checked;
    cutting.userVariables = root.record.userVariables;
    cutting.signLines = root.record.signLines;
    cutting.constraintLines = root.record.constraintLines;
    cutting.objectiveSense = root.record.objectiveSense;
    const auto kept = static_cast<std::size_t>(form.firstArtificial);
    cutting.columnKinds.assign(form.kinds.begin(), form.kinds.begin() + static_cast<std::ptrdiff_t>(kept));
    for (std::size_t r = 0; r < form.a.size(); ++r) {
        std::vector<std::string> row;
        for (std::size_t j = 0; j < kept; ++j) row.push_back(exact::fractionText(form.a[r][j]));
        cutting.matrix.push_back(std::move(row));
        cutting.rhs.push_back(exact::fractionText(form.b[r]));
        cutting.relations.push_back("=");
    }
    exact::recordTableau(tableau, cutting);
    const exact::ExactTableau relaxationOptimum = tableau;
    std::vector<std::pair<std::vector<Rational>, Rational>> cutRows;  // for remaking the tableaux

    exact::DualSimplexOptions dual;
    dual.bland = options.bland;
    dual.pivotLimit = options.pivotLimit;
    dual.deadline = options.deadline;
    dual.keepTableaux = false;  // remade when read (CutTableaux)
    Outcome outcome = Outcome::Optimal;
    // The record's texts (each tableau's ratios are kept twice: in the record and the run's list
    // of them) and the working tableau, for the memory bound.
    std::size_t recordBytes = 0;
    std::size_t counted = 0;
    while (true) {
        for (; counted < cutting.tableaux.size(); ++counted) recordBytes += 2 * shownTableauBytes(cutting.tableaux[counted]);
        // The row whose b has the largest fractional part; ties go to the first.
        int row = -1;
        Rational best = 0;
        for (std::size_t i = 0; i < tableau.b.size(); ++i) {
            const Rational f = fractionalPart(tableau.b[i]);
            if (f > best) {
                best = f;
                row = static_cast<int>(i);
            }
        }
        if (row < 0) break;
        if (static_cast<int>(run.cuts.size()) >= options.cutLimit) run.stop = IntegerStop::CutLimit;
        // The counts leave out what the allocator keeps around each piece, about as much again.
        else if (2 * (recordBytes + 2 * exact::tableauBytes(tableau)) > options.memoryBound) run.stop = IntegerStop::MemoryBound;
        else if (options.progress && !options.progress(static_cast<int>(run.cuts.size()))) run.stop = IntegerStop::Cancelled;
        else if (options.deadline && std::chrono::steady_clock::now() >= *options.deadline) run.stop = IntegerStop::TimeLimit;
        if (run.stop != IntegerStop::None) {
            outcome = Outcome::Limit;
            break;
        }
        const auto r = static_cast<std::size_t>(row);
        const int newColumn = tableau.columns();
        GomoryCut cut;
        cut.fromRow = row + 1;
        cut.basisColumn = tableau.basis[r] + 1;
        cut.rowB = exact::fractionText(tableau.b[r]);
        cut.fraction = exact::fractionText(best);
        std::vector<Rational> f(static_cast<std::size_t>(newColumn), Rational(0));
        std::vector<std::string> names;
        for (int j = 0; j < newColumn; ++j) {
            names.push_back("X" + integerText(j + 1));
            if (tableau.isBasic(j)) continue;
            const auto jj = static_cast<std::size_t>(j);
            f[jj] = fractionalPart(tableau.a[r][jj]);
            if (sgn(f[jj]) != 0) cut.terms.push_back({j + 1, exact::fractionText(tableau.a[r][jj]), exact::fractionText(f[jj])});
        }
        cut.text = linearText(f, names) + " >= " + cut.fraction;
        cut.rowText = linearText(tableau.a[r], names) + " = " + cut.rowB;
        {
            std::string split;
            for (int j = 0; j < newColumn; ++j) {
                const Rational& a = tableau.a[r][static_cast<std::size_t>(j)];
                if (sgn(a) == 0) continue;
                const Rational part = fractionalPart(a);
                std::string termText = sgn(part) == 0 ? (a == 1 ? std::string() : exact::fractionText(a))
                                                      : "(" + exact::fractionText(a - part) + " + " + exact::fractionText(part) + ")";
                if (!split.empty()) split += " + ";
                split += termText + names[static_cast<std::size_t>(j)];
            }
            cut.splitText = split + " = " + exact::fractionText(tableau.b[r] - best) + " + " + cut.fraction;
        }
        cut.userText = userCutText(affine, f, best, model.names, cut);
        cut.slackColumn = newColumn + 1;

        // The cut as a ">=" row: entered as -f·x + s = -f0, its new slack basic.
        exact::addConstraintRow(tableau, f, ">=", best);
        cutRows.emplace_back(f, best);
        Affine slack;
        slack.known = true;
        slack.x.assign(model.names.size(), Rational(0));
        slack.constant = -best;
        for (int j = 0; j < newColumn; ++j) {
            const Rational& fj = f[static_cast<std::size_t>(j)];
            if (sgn(fj) == 0) continue;
            const Affine& a = affine[static_cast<std::size_t>(j)];
            if (!a.known) {
                slack.known = false;
                break;
            }
            for (std::size_t k = 0; k < slack.x.size(); ++k) slack.x[k] += fj * a.x[k];
            slack.constant += fj * a.constant;
        }
        affine.push_back(std::move(slack));
        cutting.columnKinds.push_back(ColumnKind::Slack);
        std::vector<std::string> rowText;
        for (const auto& v : tableau.a.back()) rowText.push_back(exact::fractionText(v));
        recordBytes += textsBytes(rowText);
        cutting.matrix.push_back(std::move(rowText));
        cutting.rhs.push_back(exact::fractionText(tableau.b.back()));
        cutting.relations.push_back("=");
        cut.tableau = static_cast<int>(cutting.tableaux.size());
        run.cuts.push_back(std::move(cut));

        // The dual simplex: the most negative b leaves (ties: the first row); of its negative
        // entries, the column with the smallest Cj-Zj / entry enters (ties: the first column).
        dual.pivotLimit = options.pivotLimit - cutting.pivots;
        const Outcome step = exact::continueDualSimplex(tableau, cutting, dual);
        if (step == Outcome::Infeasible) {
            outcome = Outcome::Infeasible;
            break;
        }
        if (step != Outcome::Optimal && step != Outcome::Multiple) {
            if (step == Outcome::Cycling) {
                run.stop = IntegerStop::Relaxation;
                run.stopDetail = "加入割平面" + integerText(static_cast<long long>(run.cuts.size())) + "后对偶单纯形法出现循环";
            } else {
                if (cutting.stopCause == RunRecord::StopCause::PivotLimit) cutting.pivotLimit = options.pivotLimit;
                stopOf(cutting, "加入割平面后的对偶单纯形法");
            }
            outcome = Outcome::Limit;
            break;
        }
    }

    // Tableau t + 1 is made of tableau t by the next cut, where a cut's tableau stands, else by
    // tableau t's pivot.
    std::vector<CutTableaux::Step> steps;
    std::size_t nextCut = 0;
    for (std::size_t t = 1; t < cutting.tableaux.size(); ++t) {
        CutTableaux::Step step;
        if (nextCut < run.cuts.size() && static_cast<std::size_t>(run.cuts[nextCut].tableau) == t) {
            step.cut = cutRows[nextCut].first;
            step.right = cutRows[nextCut].second;
            ++nextCut;
        } else {
            const std::string& pivot = cutting.tableaux[t - 1].pivot;
            const auto comma = pivot.find(',');
            step.column = std::stoi(pivot.substr(0, comma)) - 1;
            step.row = std::stoi(pivot.substr(comma + 1)) - 1;
        }
        steps.push_back(std::move(step));
    }
    const auto source = std::make_shared<const CutTableaux>(relaxationOptimum, std::move(steps));
    for (std::size_t t = 1; t < cutting.tableaux.size(); ++t) {
        cutting.tableaux[t].source = source;
        cutting.tableaux[t].sourcePosition = t;
    }

    run.dualRatios.assign(cutting.tableaux.size(), {});
    for (std::size_t t = 0; t < cutting.tableaux.size(); ++t) run.dualRatios[t] = cutting.tableaux[t].dualTheta;
    cutting.columns = tableau.columns();
    for (const auto& cost : tableau.c) cutting.columnCosts.push_back(exact::fractionText(cost));
    for (auto& row : cutting.matrix) row.resize(static_cast<std::size_t>(cutting.columns), "0");
    cutting.outcome = outcome;
    if (outcome == Outcome::Optimal) {
        exact::setSolutionOf(form, tableau, cutting);
        run.values = cutting.values;
        run.z = cutting.z;
    }
    return finish(outcome);
}

}  // namespace orv::integer
