#include "exact/optimum_checks.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "exact/auxiliary_run.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;

// The auxiliary runs have no use for a user's deadline past the main run's or for its
// prescribed pivots, and Bland's rule keeps them finite on the degenerate faces they work on.
ExactOptions auxiliaryOptions(const ExactOptions& options) {
    ExactOptions aux;
    aux.method = Method::TwoPhase;
    aux.bland = true;
    aux.deadline = options.deadline;
    aux.pivotLimit = 1'000'000;
    return aux;
}

// max c·x subject to rows·x <= b (b >= 0), x >= 0, from the slack basis.
FormRun maximiseBelow(const std::vector<std::vector<Rational>>& rows, const std::vector<Rational>& b,
                      const std::vector<Rational>& costs, const ExactOptions& options) {
    ExactStandardForm form;
    const std::size_t n = costs.size();
    const std::size_t m = rows.size();
    form.kinds.assign(n, ColumnKind::User);
    form.kinds.resize(n + m, ColumnKind::Slack);
    form.partner.assign(n + m, -1);
    form.c = costs;
    form.c.resize(n + m, Rational(0));
    form.b = b;
    for (std::size_t r = 0; r < m; ++r) {
        std::vector<Rational> row = rows[r];
        row.resize(n + m, Rational(0));
        row[n + r] = 1;
        form.a.push_back(std::move(row));
        form.relations.push_back("<=");
        form.flip.push_back(1);
        form.startBasis.push_back(static_cast<int>(n + r));
    }
    form.firstArtificial = static_cast<int>(n + m);
    return runForm(form, auxiliaryOptions(options));
}

bool isBasicIn(const std::vector<int>& basis, std::size_t j) {
    return std::find(basis.begin(), basis.end(), static_cast<int>(j)) != basis.end();
}

}  // namespace

bool moveToRealBasis(ExactResult& result, const ExactOptions& options) {
    const ExactStandardForm& form = result.form;
    const std::vector<int>& basis = result.finalBasis;
    const auto real = static_cast<std::size_t>(form.firstArtificial);
    const std::size_t m = basis.size();
    if (std::none_of(basis.begin(), basis.end(), [&](int j) { return static_cast<std::size_t>(j) >= real; })) return false;

    // The final tableau over the model's own columns, with a fresh artificial for each row whose
    // basic variable is an artificial (at zero, since the run ended at a feasible optimum).
    const FinalTableau t = finalTableau(result);
    ExactStandardForm aux;
    aux.kinds.assign(form.kinds.begin(), form.kinds.begin() + static_cast<std::ptrdiff_t>(real));
    aux.partner.assign(form.partner.begin(), form.partner.begin() + static_cast<std::ptrdiff_t>(real));
    aux.c.assign(form.c.begin(), form.c.begin() + static_cast<std::ptrdiff_t>(real));
    aux.b = t.b;
    aux.firstArtificial = static_cast<int>(real);
    std::size_t artificials = 0;
    for (std::size_t r = 0; r < m; ++r) {
        if (static_cast<std::size_t>(basis[r]) >= real) ++artificials;
    }
    std::size_t next = real;
    for (std::size_t r = 0; r < m; ++r) {
        std::vector<Rational> row(real + artificials);
        for (std::size_t j = 0; j < real; ++j) row[j] = t.column[j][r];
        if (static_cast<std::size_t>(basis[r]) >= real) {
            row[next] = 1;
            aux.kinds.push_back(ColumnKind::Artificial);
            aux.partner.push_back(-1);
            aux.c.emplace_back(0);
            aux.startBasis.push_back(static_cast<int>(next++));
        } else {
            aux.startBasis.push_back(basis[r]);
        }
        aux.a.push_back(std::move(row));
        aux.relations.push_back("=");
        aux.flip.push_back(1);
    }
    const FormRun run = runForm(aux, auxiliaryOptions(options));
    if (run.outcome != Outcome::Optimal && run.outcome != Outcome::Multiple) return false;

    // A dropped auxiliary row is a final row whose artificial stood there; the form's row of that
    // artificial is the redundant one.
    std::vector<int> rows = result.finalRows;
    for (const int dropped : run.droppedRows) {
        const int artificial = basis[static_cast<std::size_t>(dropped)];
        const auto start = std::find(form.startBasis.begin(), form.startBasis.end(), artificial);
        const int formRow = static_cast<int>(start - form.startBasis.begin());
        rows.erase(std::remove(rows.begin(), rows.end(), formRow), rows.end());
    }
    result.finalBasis = run.basis;
    result.finalRows = rows;
    result.finalInverse.clear();
    result.finalColumns.clear();
    result.finalB.clear();
    return true;
}

std::vector<Rational> otherPointOfFace(const OptimalFace& face, const ExactOptions& options, int& column) {
    const std::vector<int>& basis = face.basis;
    const std::vector<std::size_t> moving(face.moving.begin(), face.moving.end());
    const std::size_t m = basis.size();
    const std::size_t columns = face.partner.size();
    column = -1;
    if (moving.empty()) return {};
    std::vector<std::vector<Rational>> rows(m, std::vector<Rational>(moving.size()));
    for (std::size_t r = 0; r < m; ++r) {
        for (std::size_t q = 0; q < moving.size(); ++q) rows[r][q] = face.entries[q][r];
    }
    // One search raises the columns that have no partner: any of them above 0 is another point. A
    // free variable moves only by the difference of its halves (raising both together, or one
    // half with the other basic, changes nothing), and may have to go up while another goes down,
    // so each pair whose difference the moving columns can change is raised and lowered by
    // searches of its own.
    std::vector<std::vector<Rational>> objectives;
    std::vector<Rational> plain(moving.size(), Rational(0));
    bool anyPlain = false;
    for (std::size_t q = 0; q < moving.size(); ++q) {
        if (face.partner[moving[q]] < 0) {
            plain[q] = 1;
            anyPlain = true;
        }
    }
    if (anyPlain) objectives.push_back(plain);
    // How column c changes as moving column q rises: 1 for itself, minus its entry for a basic c.
    const auto rate = [&](std::size_t c, std::size_t q) -> Rational {
        if (moving[q] == c) return 1;
        for (std::size_t r = 0; r < m; ++r) {
            if (static_cast<std::size_t>(basis[r]) == c) return -face.entries[q][r];
        }
        return 0;
    };
    for (std::size_t c = 0; c < columns; ++c) {
        const int partner = face.partner[c];
        if (partner < static_cast<int>(c)) continue;  // each pair once, from its first column
        std::vector<Rational> up(moving.size());
        bool moves = false;
        for (std::size_t q = 0; q < moving.size(); ++q) {
            up[q] = rate(c, q) - rate(static_cast<std::size_t>(partner), q);
            moves = moves || sgn(up[q]) != 0;
        }
        if (!moves) continue;
        std::vector<Rational> down(moving.size());
        for (std::size_t q = 0; q < moving.size(); ++q) down[q] = -up[q];
        objectives.push_back(std::move(up));
        objectives.push_back(std::move(down));
    }
    for (const auto& objective : objectives) {
        const FormRun run = maximiseBelow(rows, face.b, objective, options);
        std::vector<Rational> raised(moving.size());
        if (run.outcome == Outcome::Unbounded) {
            for (std::size_t q = 0; q < moving.size(); ++q) raised[q] = run.x[q] + run.ray[q];
        } else if ((run.outcome == Outcome::Optimal || run.outcome == Outcome::Multiple) && sgn(run.objective) > 0) {
            for (std::size_t q = 0; q < moving.size(); ++q) raised[q] = run.x[q];
        } else {
            continue;
        }
        // Both columns of a pair raised by the same amount leave the point where it is: keep only
        // their difference.
        for (std::size_t q = 0; q < moving.size(); ++q) {
            const int partner = face.partner[moving[q]];
            if (partner < static_cast<int>(moving[q])) continue;
            const auto other = std::find(moving.begin(), moving.end(), static_cast<std::size_t>(partner));
            if (other == moving.end()) continue;
            Rational& second = raised[static_cast<std::size_t>(other - moving.begin())];
            const Rational common = std::min(raised[q], second);
            raised[q] -= common;
            second -= common;
        }
        std::vector<Rational> x(columns, Rational(0));
        column = -1;
        for (std::size_t q = 0; q < moving.size(); ++q) {
            x[moving[q]] = raised[q];
            if (column < 0 && sgn(raised[q]) > 0) column = static_cast<int>(moving[q]);
        }
        for (std::size_t r = 0; r < m; ++r) {
            Rational value = face.b[r];
            for (std::size_t q = 0; q < moving.size(); ++q) value -= face.entries[q][r] * raised[q];
            x[static_cast<std::size_t>(basis[r])] = value;
        }
        return x;
    }
    return {};
}

OptimalFace faceOfTableau(const ExactTableau& t) {
    OptimalFace face;
    face.basis = t.basis;
    face.b = t.b;
    face.partner = t.partner;
    face.partner.resize(static_cast<std::size_t>(t.columns()), -1);
    for (int j = 0; j < t.columns(); ++j) {
        const auto jj = static_cast<std::size_t>(j);
        if (sgn(t.reduced[jj]) != 0 || t.isBasic(j)) continue;
        if (jj < t.kinds.size() && t.kinds[jj] == ColumnKind::Artificial) continue;
        face.moving.push_back(j);
        std::vector<Rational> entries;
        for (const auto& row : t.a) entries.push_back(row[jj]);
        face.entries.push_back(std::move(entries));
    }
    return face;
}

std::vector<Rational> otherOptimum(const ExactResult& result, const FinalTableau& t, const ExactOptions& options,
                                   int& column) {
    const ExactStandardForm& form = result.form;
    // The columns that can move along the optimal face: the non-basic ones with a zero Cj-Zj.
    OptimalFace face;
    face.basis = result.finalBasis;
    face.b = t.b;
    face.partner = form.partner;
    for (std::size_t j = 0; j < static_cast<std::size_t>(form.firstArtificial); ++j) {
        if (sgn(t.reduced[j]) != 0 || isBasicIn(face.basis, j)) continue;
        face.moving.push_back(static_cast<int>(j));
        face.entries.push_back(t.column[j]);
    }
    return otherPointOfFace(face, options, column);
}

std::vector<std::string> userValueTexts(const std::vector<VariableMap>& map, const std::vector<Rational>& costs,
                                        const std::vector<Rational>& x, Rational* z) {
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < map.size(); ++k) {
        const VariableMap& v = map[k];
        const auto column = static_cast<std::size_t>(v.column);
        Rational value = v.split ? Rational(x[column] - x[column + 1]) : x[column];
        if (v.negated) value = -value;
        if (z) *z += costs[k] * value;
        texts.push_back(fractionText(value));
    }
    return texts;
}

void decideUniqueness(ExactResult& result, const FinalTableau& tableau, const std::vector<int>& shownBasis,
                      const ExactOptions& options) {
    RunRecord& record = result.record;
    if (record.outcome != Outcome::Optimal) return;
    int column = -1;
    const auto other = otherOptimum(result, tableau, options, column);
    if (other.empty()) return;
    record.outcome = Outcome::Multiple;
    const bool shown = column >= 0 && !isBasicIn(shownBasis, static_cast<std::size_t>(column));
    record.outcomeColumn = shown ? column + 1 : 0;
    record.otherOptimum = userValueTexts(result.form.map, result.form.userCosts, other);
}

bool severalPriceSets(const ExactResult& result, const FinalTableau& t, const ExactOptions& options) {
    const ExactStandardForm& form = result.form;
    const std::vector<int>& basis = result.finalBasis;
    // A dropped equation is a combination of equations kept: its price can move against theirs.
    if (result.finalRows.size() < form.a.size()) return true;
    // The prices may move by w = Σ t_r (row r of B⁻¹) over the basic rows at zero, t_r >= 0,
    // while every column with a zero Cj-Zj keeps it at most zero: Σ t_r ā_rj >= 0.
    std::vector<std::size_t> degenerate;
    for (std::size_t r = 0; r < basis.size(); ++r) {
        if (sgn(t.b[r]) == 0) degenerate.push_back(r);
    }
    if (degenerate.empty()) return false;
    std::vector<std::vector<Rational>> rows;
    for (std::size_t j = 0; j < static_cast<std::size_t>(form.firstArtificial); ++j) {
        if (sgn(t.reduced[j]) != 0 || isBasicIn(basis, j)) continue;
        std::vector<Rational> row;
        for (const std::size_t r : degenerate) row.push_back(-t.column[j][r]);
        rows.push_back(std::move(row));
    }
    std::vector<Rational> b(rows.size(), Rational(0));
    rows.emplace_back(degenerate.size(), Rational(1));  // Σ t_r <= 1 keeps the run finite
    b.emplace_back(1);
    const FormRun run = maximiseBelow(rows, b, std::vector<Rational>(degenerate.size(), Rational(1)), options);
    return (run.outcome == Outcome::Optimal || run.outcome == Outcome::Multiple) && sgn(run.objective) > 0;
}

}  // namespace orv::exact
