#include "exact/exact_simplex.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/auxiliary_run.h"
#include "exact/dual_method.h"
#include "exact/exact_number.h"
#include "exact/final_tableau.h"
#include "exact/optimum_checks.h"
#include "exact/replayed_tableaux.h"
#include "exact/sensitivity.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;
constexpr const char* kNoRatio = "—";
// Models whose tableaux a run could not hold are refused before the run: more cells than the
// largest tableau (artificial columns counted), or entries that may grow past these many digits.
// An entry of the integer tableau is a minor of the scaled rows, so its digits are at most the
// sum of the largest digits of as many rows as the minor is wide.
constexpr std::size_t kMostEntryDigits = 5000;
constexpr double kMostTableauDigits = 1e9;

// The digits an entry of the run's tableau can reach, by the bound above.
std::size_t entryDigitsBound(const ExactStandardForm& form) {
    std::vector<std::size_t> rowDigits;
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        mpz_class scale = form.b[i].get_den();
        for (const auto& v : form.a[i]) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), v.get_den_mpz_t());
        std::size_t digits = 1;
        const auto widen = [&](const Rational& v) {
            if (sgn(v) == 0) return;
            const mpz_class scaled = v.get_num() * (scale / v.get_den());
            digits = std::max(digits, mpz_sizeinbase(scaled.get_mpz_t(), 10));
        };
        for (const auto& v : form.a[i]) widen(v);
        widen(form.b[i]);
        rowDigits.push_back(digits);
    }
    std::sort(rowDigits.rbegin(), rowDigits.rend());
    const std::size_t wide = std::min<std::size_t>(rowDigits.size(), static_cast<std::size_t>(form.firstArtificial));
    std::size_t total = 0;
    for (std::size_t i = 0; i < wide; ++i) total += rowDigits[i];
    return total;
}

// The cells of the standard form the checked model makes, read before any of it is built: a
// column per variable and per free variable's other half, a slack or surplus per row that is no
// equation and an artificial per row that is not "<=" once its right side is non-negative.
bool cellsFit(const std::string& checked) {
    const auto pieces = splitViewsKeepEmpty(checked, "/");
    const auto piece = [&pieces](std::size_t i) { return i < pieces.size() ? pieces[i] : std::string_view(); };
    const int n = toInt16(leadingNumber(piece(2)));
    const int m = toInt16(leadingNumber(piece(3)));
    const int signRows = toInt16(leadingNumber(piece(4)));
    long long columns = n;
    for (int s = 0; s < signRows; ++s) {
        const auto fields = splitViewsKeepEmpty(piece(static_cast<std::size_t>(6 + m + s)), ",");
        if (fields.size() > 1 && fields[1].empty()) ++columns;  // a free variable
    }
    for (int i = 0; i < m; ++i) {
        const auto fields = splitViewsKeepEmpty(piece(static_cast<std::size_t>(6 + i)), ",");
        const std::string_view relation = static_cast<std::size_t>(n) < fields.size() ? fields[static_cast<std::size_t>(n)] : std::string_view();
        const bool negative = static_cast<std::size_t>(n) + 1 < fields.size() && sgn(decimalValue(fields[static_cast<std::size_t>(n) + 1])) < 0;
        const bool less = (relation == "<=") != negative;
        if (relation != "=") ++columns;
        if (relation == "=" || !less) ++columns;
    }
    return static_cast<long long>(m) * columns <= kLargestTableau;
}

bool runFits(const ExactStandardForm& form) {
    const auto rows = static_cast<long long>(form.a.size());
    const auto columns = static_cast<long long>(form.kinds.size());
    const std::size_t digits = entryDigitsBound(form);
    return digits <= kMostEntryDigits &&
           static_cast<double>(rows + 1) * static_cast<double>(columns + 3) * static_cast<double>(digits) <= kMostTableauDigits;
}
constexpr const char* kLineEnd = "\r\n";

ExactStandardForm standardFormOf(const std::string& checked, const std::vector<std::vector<std::string>>& typed) {
    ExactStandardForm form;
    const auto pieces = splitKeepEmpty(checked, "/");
    const int n = toInt16(leadingNumber(pieceOrEmpty(pieces, 2)));
    const int m = toInt16(leadingNumber(pieceOrEmpty(pieces, 3)));
    const int signRows = toInt16(leadingNumber(pieceOrEmpty(pieces, 4)));
    form.sense = pieceOrEmpty(pieces, 0) == "min" ? -1 : 1;

    std::vector<int> kind(static_cast<std::size_t>(n), 0);  // 0 ordinary, 1 free, -1 at most zero
    for (int s = 0; s < signRows; ++s) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, 6 + m + s), ",");
        const int k = toInt16(leadingNumber(pieceOrEmpty(fields, 0)));
        if (k < 1 || k > n) continue;
        const auto relation = pieceOrEmpty(fields, 1);
        kind[static_cast<std::size_t>(k - 1)] = (relation == "<" || relation == "<=") ? -1 : 1;
    }

    const auto typedAt = [&](std::size_t row, int j) -> Rational {
        if (row >= typed.size() || static_cast<std::size_t>(j) >= typed[row].size()) return 0;
        return coefficientValue(typed[row][static_cast<std::size_t>(j)]);
    };

    // User columns: a free variable takes two, its positive part first.
    int columns = 0;
    for (int k = 0; k < n; ++k) {
        VariableMap v;
        v.column = columns;
        v.split = kind[static_cast<std::size_t>(k)] == 1;
        v.negated = kind[static_cast<std::size_t>(k)] == -1;
        columns += v.split ? 2 : 1;
        form.map.push_back(v);
        form.userCosts.push_back(typedAt(0, k));
    }
    const int userColumns = columns;

    std::vector<std::vector<Rational>> userRows(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(pieces, 6 + i), ",");
        std::string relation(pieceOrEmpty(fields, static_cast<std::size_t>(n)));
        Rational rhs = decimalValue(pieceOrEmpty(fields, static_cast<std::size_t>(n) + 1));
        auto& row = userRows[static_cast<std::size_t>(i)];
        row.assign(static_cast<std::size_t>(userColumns), Rational(0));
        for (int k = 0; k < n; ++k) {
            const auto& v = form.map[static_cast<std::size_t>(k)];
            Rational value = typedAt(static_cast<std::size_t>(i) + 1, k);
            if (v.negated) value = -value;
            row[static_cast<std::size_t>(v.column)] = value;
            if (v.split) row[static_cast<std::size_t>(v.column) + 1] = -value;
        }
        int flip = 1;
        if (sgn(rhs) < 0) {
            flip = -1;
            rhs = -rhs;
            for (auto& value : row) value = -value;
            if (relation == "<=") relation = ">=";
            else if (relation == ">=") relation = "<=";
        }
        form.flip.push_back(flip);
        form.relations.push_back(relation);
        form.b.push_back(rhs);
    }

    // Slack and surplus columns in row order, then the artificials in row order.
    int slackColumns = 0;
    int artificialColumns = 0;
    for (const auto& relation : form.relations) {
        if (relation != "=") ++slackColumns;
        if (relation != "<=") ++artificialColumns;
    }
    const int total = userColumns + slackColumns + artificialColumns;
    form.firstArtificial = userColumns + slackColumns;
    form.kinds.assign(static_cast<std::size_t>(total), ColumnKind::User);
    form.partner.assign(static_cast<std::size_t>(total), -1);
    form.c.assign(static_cast<std::size_t>(total), Rational(0));
    for (int k = 0; k < n; ++k) {
        const auto& v = form.map[static_cast<std::size_t>(k)];
        Rational cost = form.userCosts[static_cast<std::size_t>(k)] * form.sense;
        if (v.negated) cost = -cost;
        form.c[static_cast<std::size_t>(v.column)] = cost;
        if (v.split) {
            form.c[static_cast<std::size_t>(v.column) + 1] = -cost;
            form.partner[static_cast<std::size_t>(v.column)] = v.column + 1;
            form.partner[static_cast<std::size_t>(v.column) + 1] = v.column;
        }
    }
    int slack = userColumns;
    int artificial = form.firstArtificial;
    for (int i = 0; i < m; ++i) {
        auto row = std::move(userRows[static_cast<std::size_t>(i)]);
        row.resize(static_cast<std::size_t>(total), Rational(0));
        const std::string& relation = form.relations[static_cast<std::size_t>(i)];
        if (relation == "<=") {
            row[static_cast<std::size_t>(slack)] = 1;
            form.kinds[static_cast<std::size_t>(slack)] = ColumnKind::Slack;
            form.startBasis.push_back(slack++);
        } else {
            if (relation == ">=") {
                row[static_cast<std::size_t>(slack)] = -1;
                form.kinds[static_cast<std::size_t>(slack++)] = ColumnKind::Surplus;
            }
            row[static_cast<std::size_t>(artificial)] = 1;
            form.kinds[static_cast<std::size_t>(artificial)] = ColumnKind::Artificial;
            form.startBasis.push_back(artificial++);
        }
        form.a.push_back(std::move(row));
    }
    return form;
}

// The working tableau of a primal run: the integer tableau n / denominator of the scaled model
// (b's column in nb; see ExactRun's constructor), its basis, the phase's costs and Cj-Zj. The run
// holds one; its record keeps some copies and the pivots between them, and makes a tableau's
// texts from them when they are read.
struct WorkingTableau {
    std::vector<std::vector<mpz_class>> n;  // every column, the artificials kept after phase I
    std::vector<mpz_class> nb;
    mpz_class denominator = 1;
    std::vector<int> basis;
    std::vector<MValue> costs;    // the phase's, one per shown column
    std::vector<MValue> reduced;  // Cj-Zj, one per shown column
    int columns = 0;              // the columns shown
    int phase = 0;
};

// What the full copies of a run's working tableau may take together (see ReplayedTableaux).
constexpr std::size_t kFullCopyBytes = 32u << 20;

constexpr std::size_t kRightSide = static_cast<std::size_t>(-1);

// The user's value of an integer-tableau cell: num / denominator, times the scale of its column
// (none for b, column kRightSide) over that of its row's basic column.
void userValue(Rational& value, const mpz_class& num, const mpz_class& denominator, const std::vector<mpz_class>& scale,
               std::size_t column, std::size_t basic) {
    const mpz_ptr numerator = mpq_numref(value.get_mpq_t());
    const mpz_ptr below = mpq_denref(value.get_mpq_t());
    if (column != kRightSide && scale[column] != 1) {
        mpz_mul(numerator, num.get_mpz_t(), scale[column].get_mpz_t());
    } else {
        mpz_set(numerator, num.get_mpz_t());
    }
    if (scale[basic] != 1) {
        mpz_mul(below, denominator.get_mpz_t(), scale[basic].get_mpz_t());
    } else {
        mpz_set(below, denominator.get_mpz_t());
    }
    mpq_canonicalize(value.get_mpq_t());
}

Rational entryOf(const WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t i, std::size_t j) {
    Rational value;
    userValue(value, t.n[i][j], t.denominator, scale, j, static_cast<std::size_t>(t.basis[i]));
    return value;
}

Rational rightSideOf(const WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t i) {
    Rational value;
    userValue(value, t.nb[i], t.denominator, scale, kRightSide, static_cast<std::size_t>(t.basis[i]));
    return value;
}

// The sign of a user's cell: the scales are positive, the denominator may not be (a pivot on a
// negative entry, driving an artificial out).
int entrySign(const WorkingTableau& t, std::size_t i, std::size_t j) { return sgn(t.n[i][j]) * sgn(t.denominator); }

// The pivot on the integer tableau: every entry is an integer over the one common denominator
// (the basis' determinant, up to sign), and each step's division by the old denominator is
// exact, so no cell needs a gcd until its fraction is read.
void integerPivot(WorkingTableau& t, std::size_t L, std::size_t kk) {
    const mpz_class p = t.n[L][kk];
    const bool divide = t.denominator != 1;
    const auto step = [&](mpz_class& cell, const mpz_class& f, const mpz_class& pivotCell) {
        mpz_mul(cell.get_mpz_t(), cell.get_mpz_t(), p.get_mpz_t());
        mpz_submul(cell.get_mpz_t(), f.get_mpz_t(), pivotCell.get_mpz_t());
        if (divide) mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), t.denominator.get_mpz_t());
    };
    const auto scale = [&](mpz_class& cell) {
        if (sgn(cell) == 0) return;
        mpz_mul(cell.get_mpz_t(), cell.get_mpz_t(), p.get_mpz_t());
        if (divide) mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), t.denominator.get_mpz_t());
    };
    const auto& pivotRow = t.n[L];
    for (std::size_t i = 0; i < t.n.size(); ++i) {
        if (i == L) continue;
        auto& cells = t.n[i];
        if (sgn(cells[kk]) == 0) {
            for (auto& cell : cells) scale(cell);
            scale(t.nb[i]);
            continue;
        }
        const mpz_class f = cells[kk];
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (sgn(pivotRow[j]) != 0) step(cells[j], f, pivotRow[j]);
            else scale(cells[j]);
        }
        step(t.nb[i], f, t.nb[L]);
    }
    t.denominator = p;
}

// The pivot on (row L, column k) of the working tableau: its cells, its basis and its Cj-Zj.
void pivotWorking(WorkingTableau& t, const std::vector<mpz_class>& scale, std::size_t L, std::size_t kk) {
    integerPivot(t, L, kk);
    t.basis[L] = static_cast<int>(kk);
    const MValue d = t.reduced[kk];
    Rational entry;
    Rational product;
    const auto subtract = [&product](Rational& cell, const Rational& factor, const Rational& pivotCell) {
        mpq_mul(product.get_mpq_t(), factor.get_mpq_t(), pivotCell.get_mpq_t());
        mpq_sub(cell.get_mpq_t(), cell.get_mpq_t(), product.get_mpq_t());
    };
    for (std::size_t j = 0; j < static_cast<std::size_t>(t.columns); ++j) {
        if (sgn(t.n[L][j]) == 0) continue;
        userValue(entry, t.n[L][j], t.denominator, scale, j, kk);
        if (sgn(d.a) != 0) subtract(t.reduced[j].a, d.a, entry);
        if (sgn(d.b) != 0) subtract(t.reduced[j].b, d.b, entry);
    }
}

std::string costText(const MValue& value, bool bigM) { return bigM ? mValueText(value) : fractionText(value.a); }

void appendCostText(std::string& out, const MValue& value, bool bigM) {
    if (bigM) appendMValueText(out, value);
    else appendFractionText(out, value.a);
}

// The tableau as a page shows it: each row's CB, basic variable's number, b and entries, then
// the Cj-Zj row; with `before`, made from the texts of the tableau the pivot was made on.
PackedCells workingTexts(const WorkingTableau& t, const std::vector<mpz_class>& scale, bool bigM, const PackedCells* before,
                         std::pair<int, int> pivot) {
    Rational value;
    const std::size_t rows = t.n.size();
    const mpz_srcptr denominator = t.denominator.get_mpz_t();
    std::optional<WordDivisors> divisors;
    if (GMP_NUMB_BITS == 64 && mpz_size(denominator) == 1) divisors.emplace(mpz_getlimbn(denominator, 0));
    if (divisors && !divisors->known()) {
        for (std::size_t i = 0; i < rows; ++i) {
            for (const auto& v : t.n[i]) {
                if (mpz_size(v.get_mpz_t()) == 1) divisors->include(mpz_getlimbn(v.get_mpz_t(), 0));
            }
            if (mpz_size(t.nb[i].get_mpz_t()) == 1) divisors->include(mpz_getlimbn(t.nb[i].get_mpz_t(), 0));
        }
        divisors->settle();
    }
    const WordDivisors* known = divisors && divisors->known() ? &*divisors : nullptr;
    const auto cell = [&](std::string& out, std::size_t i, std::size_t f) {
        if (i == rows) return appendCostText(out, t.reduced[f - 3], bigM);
        const auto basic = static_cast<std::size_t>(t.basis[i]);
        if (f == 0) return appendCostText(out, t.costs[basic], bigM);
        if (f == 1) {
            out += integerText(t.basis[i] + 1);
            return;
        }
        const std::size_t column = f == 2 ? kRightSide : f - 3;
        const mpz_class& num = f == 2 ? t.nb[i] : t.n[i][column];
        const bool unscaled = (column == kRightSide || scale[column] == 1) && scale[basic] == 1;
        if (unscaled && appendSmallFraction(out, num.get_mpz_t(), denominator, known)) return;
        if (sgn(num) == 0) {
            out += '0';
            return;
        }
        userValue(value, num, t.denominator, scale, column, basic);
        appendFractionText(out, value);
    };
    if (before) {
        return tableauTextsAfterPivot(*before, static_cast<std::size_t>(pivot.first), static_cast<std::size_t>(pivot.second), cell);
    }
    return tableauTexts(rows, static_cast<std::size_t>(t.columns), cell);
}

// A full copy of a working tableau as the record keeps it: every number's limbs in one buffer,
// which takes one allocation to make and none to read back into a tableau of the same shape
// (a copy of the tableau itself would allocate for each of its numbers, twice).
struct FrozenWorking {
    std::vector<int> sizes;  // each number's limb count, negative for a negative number
    std::vector<mp_limb_t> limbs;
    std::vector<int> basis;
    std::size_t width = 0;  // the entries of a row, the artificials kept after phase I
    std::size_t costs = 0;
    std::size_t reduced = 0;
    int columns = 0;
    int phase = 0;
    std::size_t numbersPut_ = 0;
    std::size_t limbsPut_ = 0;

    // Puts the numbers in place, once `sizes` and `limbs` have room for all of them.
    void put(mpz_srcptr z) {
        const std::size_t size = mpz_size(z);
        sizes[numbersPut_++] = mpz_sgn(z) < 0 ? -static_cast<int>(size) : static_cast<int>(size);
        std::copy_n(mpz_limbs_read(z), size, limbs.data() + limbsPut_);
        limbsPut_ += size;
    }
    void put(const MValue& v) {
        for (const Rational* q : {&v.a, &v.b}) {
            put(q->get_num_mpz_t());
            put(q->get_den_mpz_t());
        }
    }
};

// Reads the numbers of a FrozenWorking back in the order they were put.
class Thawing {
public:
    explicit Thawing(const FrozenWorking& copy) : copy_(copy) {}
    void take(mpz_ptr z) {
        const int size = copy_.sizes[number_++];
        const auto count = static_cast<std::size_t>(size < 0 ? -size : size);
        mp_limb_t* to = mpz_limbs_write(z, static_cast<mp_size_t>(std::max<std::size_t>(count, 1)));
        std::copy_n(copy_.limbs.begin() + static_cast<std::ptrdiff_t>(limb_), count, to);
        limb_ += count;
        mpz_limbs_finish(z, size);
    }
    void take(MValue& v) {
        for (Rational* q : {&v.a, &v.b}) {
            take(mpq_numref(q->get_mpq_t()));
            take(mpq_denref(q->get_mpq_t()));
        }
    }

private:
    const FrozenWorking& copy_;
    std::size_t number_ = 0;
    std::size_t limb_ = 0;
};

FrozenWorking frozen(const WorkingTableau& t) {
    FrozenWorking copy;
    copy.width = t.n.empty() ? 0 : t.n[0].size();
    copy.columns = t.columns;
    copy.phase = t.phase;
    copy.basis = t.basis;
    copy.costs = t.costs.size();
    copy.reduced = t.reduced.size();
    const std::size_t numbers = 1 + t.n.size() * (copy.width + 1) + (t.costs.size() + t.reduced.size()) * 4;
    std::size_t limbs = mpz_size(t.denominator.get_mpz_t());
    for (std::size_t i = 0; i < t.n.size(); ++i) {
        for (const auto& v : t.n[i]) limbs += mpz_size(v.get_mpz_t());
        limbs += mpz_size(t.nb[i].get_mpz_t());
    }
    const auto mLimbs = [](const MValue& v) {
        return mpz_size(v.a.get_num_mpz_t()) + mpz_size(v.a.get_den_mpz_t()) + mpz_size(v.b.get_num_mpz_t()) +
               mpz_size(v.b.get_den_mpz_t());
    };
    for (const auto& v : t.costs) limbs += mLimbs(v);
    for (const auto& v : t.reduced) limbs += mLimbs(v);
    copy.sizes.resize(numbers);
    copy.limbs.resize(limbs);
    copy.put(t.denominator.get_mpz_t());
    for (std::size_t i = 0; i < t.n.size(); ++i) {
        for (const auto& v : t.n[i]) copy.put(v.get_mpz_t());
        copy.put(t.nb[i].get_mpz_t());
    }
    for (const auto& v : t.costs) copy.put(v);
    for (const auto& v : t.reduced) copy.put(v);
    return copy;
}

void thaw(const FrozenWorking& copy, WorkingTableau& t) {
    const std::size_t rows = copy.basis.size();
    t.n.resize(rows);
    for (auto& row : t.n) row.resize(copy.width);
    t.nb.resize(rows);
    t.basis = copy.basis;
    t.columns = copy.columns;
    t.phase = copy.phase;
    t.costs.resize(copy.costs);
    t.reduced.resize(copy.reduced);
    Thawing from(copy);
    from.take(t.denominator.get_mpz_t());
    for (std::size_t i = 0; i < rows; ++i) {
        for (auto& v : t.n[i]) from.take(v.get_mpz_t());
        from.take(t.nb[i].get_mpz_t());
    }
    for (auto& v : t.costs) from.take(v);
    for (auto& v : t.reduced) from.take(v);
}

std::size_t frozenBytes(const FrozenWorking& copy) {
    return sizeof(FrozenWorking) + copy.sizes.capacity() * sizeof(int) + copy.limbs.capacity() * sizeof(mp_limb_t) +
           copy.basis.capacity() * sizeof(int);
}

using WorkingTableaux = ReplayedTableaux<WorkingTableau, FrozenWorking>;

// The run on one standard form: the working tableau, the user's right sides and the record it
// writes.
class ExactRun {
public:
    // `keep`: whether the record keeps the tableaux themselves, for their texts; an auxiliary
    // run's record only marks its pivots.
    ExactRun(const ExactStandardForm& form, const ExactOptions& options, RunRecord& record, bool keep = true)
        : form_(form), options_(options), record_(record), keep_(keep), b_(form.b), rowOf_(form.a.size()),
          scale_(std::make_shared<std::vector<mpz_class>>()) {
        for (std::size_t i = 0; i < rowOf_.size(); ++i) rowOf_[i] = static_cast<int>(i);
        t_.basis = form.startBasis;
        t_.columns = static_cast<int>(form.kinds.size());
        // The exact divisions of the integer pivot need a tableau of integers on a unit basis. Each
        // row is scaled to integers (by the least common multiple of its denominators; 1 for a row
        // of integers), and each start column by its row's scale, so that it stays a unit column:
        // row i times s_i, start column j divided by c_j. The integer tableau is then that of the
        // scaled model, and a cell of the user's tableau is the scaled one times c_j / c_basic.
        const std::size_t m = form.a.size();
        std::vector<mpz_class>& columnScale = *scale_;
        columnScale.assign(form.kinds.size(), mpz_class(1));
        std::vector<mpz_class> rowScale(m, mpz_class(1));
        for (std::size_t i = 0; i < m; ++i) {
            mpz_class& scale = rowScale[i];
            scale = form.b[i].get_den();
            for (const auto& v : form.a[i]) {
                if (v.get_den() != 1) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), v.get_den_mpz_t());
            }
            columnScale[static_cast<std::size_t>(t_.basis[i])] = scale;
        }
        for (std::size_t i = 0; i < m; ++i) {
            std::vector<mpz_class> row;
            row.reserve(form.a[i].size());
            for (std::size_t j = 0; j < form.a[i].size(); ++j) {
                const Rational& v = form.a[i][j];
                mpz_class cell = v.get_num() * (rowScale[i] / v.get_den());
                if (columnScale[j] != 1) mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), columnScale[j].get_mpz_t());
                row.push_back(std::move(cell));
            }
            t_.n.push_back(std::move(row));
            t_.nb.push_back(form.b[i].get_num() * (rowScale[i] / form.b[i].get_den()));
        }
    }

    bool cancelled() const { return cancelled_; }

    void run() {
        runMethod();
        // The final tableau is the one read most (the result page, the analyses' texts).
        if (store_ && store_->size() > 0 && !record_.tableaux.empty() && record_.tableaux.back().source == store_) {
            store_->keep(store_->size() - 1, t_);
        }
    }

    std::vector<Rational> point() const {
        std::vector<Rational> x(form_.kinds.size(), Rational(0));
        for (std::size_t i = 0; i < t_.basis.size(); ++i) x[static_cast<std::size_t>(t_.basis[i])] = b_[i];
        return x;
    }
    // B⁻¹ of the final tableau, [r][s] over its rows, read from the columns of the starting
    // basis (a unit column each); empty where such a column is no longer B⁻¹'s, after a
    // redundant row was dropped.
    std::vector<std::vector<Rational>> inverse() const {
        if (t_.n.size() != form_.a.size()) return {};
        const std::size_t m = t_.n.size();
        std::vector<std::vector<Rational>> out(m, std::vector<Rational>(m));
        for (std::size_t s = 0; s < m; ++s) {
            const auto j = static_cast<std::size_t>(form_.startBasis[static_cast<std::size_t>(rowOf_[s])]);
            for (std::size_t r = 0; r < m; ++r) out[r][s] = entry(r, j);
        }
        return out;
    }
    // The final entries of each column but the artificials, [j][r].
    std::vector<std::vector<Rational>> columnsOfTableau() const {
        std::vector<std::vector<Rational>> out(form_.kinds.size());
        for (std::size_t j = 0; j < static_cast<std::size_t>(form_.firstArtificial); ++j) {
            out[j].reserve(t_.n.size());
            for (std::size_t r = 0; r < t_.n.size(); ++r) out[j].push_back(entry(r, j));
        }
        return out;
    }
    const std::vector<Rational>& rightSides() const { return b_; }
    const std::vector<int>& basis() const { return t_.basis; }
    const std::vector<int>& rowOf() const { return rowOf_; }
    const std::vector<int>& droppedFormRows() const { return droppedFormRows_; }
    MValue objectiveValue() const { return objective(); }
    // The direction of the unbounded column k from the final point: k grows by 1, each basic
    // variable by minus its entry.
    std::vector<Rational> rayOf(int k) const {
        std::vector<Rational> ray(form_.kinds.size(), Rational(0));
        ray[static_cast<std::size_t>(k)] = 1;
        for (std::size_t i = 0; i < t_.basis.size(); ++i) {
            ray[static_cast<std::size_t>(t_.basis[i])] = -entry(i, static_cast<std::size_t>(k));
        }
        return ray;
    }

private:
    Rational entry(std::size_t i, std::size_t j) const { return entryOf(t_, *scale_, i, j); }
    int sign(std::size_t i, std::size_t j) const { return entrySign(t_, i, j); }
    int sign(int i, int j) const { return entrySign(t_, static_cast<std::size_t>(i), static_cast<std::size_t>(j)); }

    // The costs of the current phase; the reduced costs and the first tableau follow from them.
    void setCosts() {
        const int columns = t_.columns;
        t_.costs.assign(static_cast<std::size_t>(columns), MValue());
        for (int j = 0; j < columns; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            const bool artificial = form_.kinds[jj] == ColumnKind::Artificial;
            if (t_.phase == 1) t_.costs[jj] = MValue(artificial ? Rational(-1) : Rational(0));
            else if (options_.method == Method::BigM && artificial) t_.costs[jj] = MValue(0, -1);
            else t_.costs[jj] = MValue(form_.c[jj]);
        }
        t_.reduced.assign(t_.costs.begin(), t_.costs.end());
        for (std::size_t i = 0; i < t_.n.size(); ++i) {
            const MValue& cb = t_.costs[static_cast<std::size_t>(t_.basis[i])];
            if (cb.isZero()) continue;
            for (int j = 0; j < columns; ++j) {
                const auto jj = static_cast<std::size_t>(j);
                if (sgn(t_.n[i][jj]) == 0) continue;
                const Rational value = entry(i, jj);
                t_.reduced[jj].a -= cb.a * value;
                t_.reduced[jj].b -= cb.b * value;
            }
        }
        seen_.clear();
        seen_.insert(sortedBasis());
        if (record_.tableaux.empty()) snapshot();
    }

    MValue objective() const {
        MValue value;
        for (std::size_t i = 0; i < t_.basis.size(); ++i) {
            const MValue& cb = t_.costs[static_cast<std::size_t>(t_.basis[i])];
            value.a += cb.a * b_[i];
            value.b += cb.b * b_[i];
        }
        return value;
    }

    bool bigM() const { return options_.method == Method::BigM; }
    std::string costText(const MValue& value) const { return exact::costText(value, bigM()); }

    // Records the working tableau: as the pivot that made it from the tableau recorded last, when
    // it is that, else in full.
    void snapshot() {
        const RunTableau* last = nullptr;
        if (afterPivot_ && !record_.tableaux.empty()) {
            last = &record_.tableaux.back();
            if (last->rows != static_cast<int>(t_.n.size()) || last->columns != t_.columns || last->phase != t_.phase) last = nullptr;
        }
        if (!keep_) {
            record_.tableaux.emplace_back();
            afterPivot_ = false;
            return;
        }
        if (!store_) {
            const std::shared_ptr<const std::vector<mpz_class>> scale = scale_;
            const bool bigM = this->bigM();
            store_ = std::make_shared<WorkingTableaux>(
                [scale](WorkingTableau& t, int row, int column) {
                    pivotWorking(t, *scale, static_cast<std::size_t>(row), static_cast<std::size_t>(column));
                },
                [scale, bigM](const WorkingTableau& t, const PackedCells* before, std::pair<int, int> pivot) {
                    return workingTexts(t, *scale, bigM, before, pivot);
                },
                frozenBytes, options_.keptTextBytes, kFullCopyBytes, frozen, thaw);
        }
        RunTableau t;
        t.rows = static_cast<int>(t_.n.size());
        t.columns = t_.columns;
        t.phase = t_.phase;
        if (last) t.costs = last->costs;
        else for (const auto& cost : t_.costs) t.costs.push_back(costText(cost));
        const bool step = last && last->source == store_ && last->sourcePosition + 1 == store_->size();
        t.source = store_;
        t.sourcePosition = step ? store_->addPivot(lastPivot_.first, lastPivot_.second, t_) : store_->addState(t_);
        afterPivot_ = false;
        t.objective = costText(objective());
        record_.tableaux.push_back(std::move(t));
    }

    std::vector<int> sortedBasis() const {
        std::vector<int> sorted = t_.basis;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    bool isBasic(int column) const { return std::find(t_.basis.begin(), t_.basis.end(), column) != t_.basis.end(); }

    bool artificialAboveZero() const {
        for (std::size_t i = 0; i < t_.basis.size(); ++i) {
            if (form_.kinds[static_cast<std::size_t>(t_.basis[i])] == ColumnKind::Artificial && sgn(b_[i]) > 0) return true;
        }
        return false;
    }

    // The entering column under the run's rule, or -1 at an optimum.
    int entering() const {
        int best = -1;
        for (int j = 0; j < t_.columns; ++j) {
            const MValue& d = t_.reduced[static_cast<std::size_t>(j)];
            if (d.sign() <= 0) continue;
            if (options_.bland) return j;
            if (best < 0 || d > t_.reduced[static_cast<std::size_t>(best)]) best = j;
        }
        return best;
    }

    // The pivot row of column k by the ratio test, or -1 when no entry is positive. On the integer
    // tableau b / a is nb / (n c_k) over the common denominator, and two ratios compare by their
    // cross products, the entries being of one sign: no fraction is reduced until the chosen
    // ratio is.
    int leavingRow(int k, Rational* ratio) const {
        const auto kk = static_cast<std::size_t>(k);
        const auto& n = t_.n;
        int best = -1;
        mpz_class left;
        mpz_class right;
        for (std::size_t i = 0; i < n.size(); ++i) {
            if (sign(i, kk) <= 0) continue;
            bool better = best < 0;
            if (!better) {
                const auto b = static_cast<std::size_t>(best);
                mpz_mul(left.get_mpz_t(), t_.nb[i].get_mpz_t(), n[b][kk].get_mpz_t());
                mpz_mul(right.get_mpz_t(), t_.nb[b].get_mpz_t(), n[i][kk].get_mpz_t());
                // n[i][kk] * n[b][kk] > 0, so the cross products keep the order of the ratios.
                const int order = mpz_cmp(left.get_mpz_t(), right.get_mpz_t());
                better = order < 0 || (options_.bland && order == 0 && t_.basis[i] < t_.basis[b]);
            }
            if (better) best = static_cast<int>(i);
        }
        if (ratio && best >= 0) *ratio = ratioOf(static_cast<std::size_t>(best), kk);
        return best;
    }

    // b / a of row i in column k: (nb / c_basic) / (n c_k / c_basic) over the common denominator.
    Rational ratioOf(std::size_t i, std::size_t kk) const {
        Rational ratio;
        mpz_set(mpq_numref(ratio.get_mpq_t()), t_.nb[i].get_mpz_t());
        mpz_mul(mpq_denref(ratio.get_mpq_t()), t_.n[i][kk].get_mpz_t(), (*scale_)[kk].get_mpz_t());
        mpq_canonicalize(ratio.get_mpq_t());
        return ratio;
    }

    std::vector<std::string> thetaTexts(int k) const {
        std::vector<std::string> texts;
        const auto kk = static_cast<std::size_t>(k);
        for (std::size_t i = 0; i < t_.n.size(); ++i) {
            texts.push_back(sign(i, kk) > 0 ? fractionText(ratioOf(i, kk)) : std::string(kNoRatio));
        }
        return texts;
    }

    void pivot(int row, int k) {
        const auto L = static_cast<std::size_t>(row);
        const auto kk = static_cast<std::size_t>(k);
        // Rows whose entry in the entering column is 0 keep their right side.
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < t_.n.size(); ++i) {
            if (i == L || sgn(t_.n[i][kk]) != 0) changed.push_back(i);
        }
        pivotWorking(t_, *scale_, L, kk);
        for (const std::size_t i : changed) b_[i] = rightSideOf(t_, *scale_, i);
        afterPivot_ = true;
        lastPivot_ = {row, k};
    }

    // Marks the pivot on the last tableau, makes it and records the new tableau.
    void pivotAndRecord(int row, int k, const Rational& ratio) {
        RunTableau& t = record_.tableaux.back();
        t.pivot = integerText(k + 1) + "," + integerText(row + 1);
        t.entering = k + 1;
        t.leaving = t_.basis[static_cast<std::size_t>(row)] + 1;
        t.theta = thetaTexts(k);
        t.degenerate = sgn(ratio) == 0;
        pivot(row, k);
        ++record_.pivots;
        snapshot();
    }

    // False when the run must stop here (stopped, limit); true when the tableau is optimal for
    // the current costs. The outcome is set for every stop.
    bool iterate() {
        while (true) {
            using StopCause = RunRecord::StopCause;
            StopCause stop = StopCause::None;
            if (options_.progress && !options_.progress(record_.pivots)) {
                cancelled_ = true;
                stop = StopCause::Cancelled;
            } else if (record_.pivots >= options_.pivotLimit) {
                stop = StopCause::PivotLimit;
                record_.pivotLimit = options_.pivotLimit;
            } else if (options_.deadline && std::chrono::steady_clock::now() >= *options_.deadline) {
                stop = StopCause::TimeLimit;
            }
            if (stop != StopCause::None) {
                record_.outcome = Outcome::Limit;
                record_.stopCause = stop;
                return false;
            }
            int k = entering();
            if (k < 0) return true;
            // Once no Cj-Zj has a positive M part, no pivot can take an artificial further down:
            // one still above zero means no feasible point, whatever else the tableau shows.
            if (options_.method == Method::BigM && t_.phase == 0 && sgn(t_.reduced[static_cast<std::size_t>(k)].b) <= 0 &&
                !positiveMPart() && artificialAboveZero()) {
                record_.outcome = Outcome::Infeasible;
                return false;
            }
            Rational ratio;
            if (const auto chosen = prescribedPivot(-1)) {
                k = chosen->first;
                const int row = chosen->second;
                ratio = ratioOf(static_cast<std::size_t>(row), static_cast<std::size_t>(k));
                pivotAndRecord(row, k, ratio);
                if (!seen_.insert(sortedBasis()).second) {
                    record_.outcome = Outcome::Cycling;
                    return false;
                }
                continue;
            }
            int row = leavingRow(k, &ratio);
            // A ray says "unbounded" only for a feasible point: while an artificial is above
            // zero, a column that still lowers the artificials (a positive M part, which always
            // has a positive entry) goes first.
            if (row < 0 && options_.method == Method::BigM && artificialAboveZero()) {
                k = enteringWithPositiveMPart();
                if (k < 0) {
                    record_.outcome = Outcome::Infeasible;
                    return false;
                }
                row = leavingRow(k, &ratio);
            }
            if (row < 0) {
                RunTableau& t = record_.tableaux.back();
                t.entering = k + 1;
                t.theta = thetaTexts(k);
                record_.outcome = Outcome::Unbounded;
                record_.outcomeColumn = k + 1;
                return false;
            }
            pivotAndRecord(row, k, ratio);
            if (!seen_.insert(sortedBasis()).second) {
                record_.outcome = Outcome::Cycling;
                return false;
            }
        }
    }

    int enteringWithPositiveMPart() const {
        int best = -1;
        for (int j = 0; j < t_.columns; ++j) {
            const MValue& d = t_.reduced[static_cast<std::size_t>(j)];
            if (sgn(d.b) <= 0) continue;
            if (options_.bland) return j;
            if (best < 0 || d > t_.reduced[static_cast<std::size_t>(best)]) best = j;
        }
        return best;
    }

    // The caller's pivot (0-based column, row) for the pivot about to be made, when it has one
    // that fits: a positive entry in a column with a positive Cj-Zj, or with `driveOutRow` >= 0 a
    // non-zero entry of a real column in that row.
    std::optional<std::pair<int, int>> prescribedPivot(int driveOutRow) const {
        const auto& list = options_.prescribedPivots;
        if (record_.pivots >= static_cast<int>(list.size())) return std::nullopt;
        const int k = list[static_cast<std::size_t>(record_.pivots)].first - 1;
        const int row = list[static_cast<std::size_t>(record_.pivots)].second - 1;
        if (k < 0 || k >= t_.columns || row < 0 || row >= static_cast<int>(t_.n.size())) return std::nullopt;
        const int entry = sign(row, k);
        const bool fits = driveOutRow >= 0 ? row == driveOutRow && k < form_.firstArtificial && entry != 0
                                           : entry > 0 && t_.reduced[static_cast<std::size_t>(k)].sign() > 0;
        if (!fits) {
            return std::nullopt;
        }
        return std::make_pair(k, row);
    }

    bool positiveMPart() const {
        for (int j = 0; j < t_.columns; ++j) {
            if (sgn(t_.reduced[static_cast<std::size_t>(j)].b) > 0) return true;
        }
        return false;
    }

    // After phase I: an artificial still basic (at zero) leaves by a pivot on a non-zero entry of
    // a real column in its row; a row with none is a redundant equation and is dropped.
    bool driveOutArtificials() {
        for (std::size_t i = 0; i < t_.basis.size();) {
            if (form_.kinds[static_cast<std::size_t>(t_.basis[i])] != ColumnKind::Artificial) {
                ++i;
                continue;
            }
            int column = -1;
            for (int j = 0; j < form_.firstArtificial; ++j) {
                if (sgn(t_.n[i][static_cast<std::size_t>(j)]) != 0) {
                    column = j;
                    break;
                }
            }
            if (const auto chosen = prescribedPivot(static_cast<int>(i)); chosen && column >= 0) column = chosen->first;
            if (column >= 0) {
                pivotAndRecord(static_cast<int>(i), column, Rational(0));
                ++i;
            } else {
                record_.tableaux.back().droppedRow = static_cast<int>(i) + 1;
                // The row that is redundant is the one whose artificial stands here, wherever
                // phase I has moved that artificial: this tableau row is the only one that still
                // holds its line, so the other rows hold without it.
                const auto start = std::find(form_.startBasis.begin(), form_.startBasis.end(), t_.basis[i]);
                const int formRow = static_cast<int>(start - form_.startBasis.begin());
                droppedFormRows_.push_back(formRow);
                rowOf_.erase(std::find(rowOf_.begin(), rowOf_.end(), formRow));
                const auto at = static_cast<std::ptrdiff_t>(i);
                t_.n.erase(t_.n.begin() + at);
                t_.nb.erase(t_.nb.begin() + at);
                t_.basis.erase(t_.basis.begin() + at);
                b_.erase(b_.begin() + at);
                snapshot();
            }
        }
        return true;
    }

    // At an optimum: a zero Cj-Zj of a non-basic real column that could enter and move the point
    // means other optima too. A split variable's other half always shows a zero beside its
    // basic partner, and an artificial is no column of the model; neither counts.
    void classifyOptimum() {
        record_.outcome = Outcome::Optimal;
        for (int j = 0; j < t_.columns; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            if (!t_.reduced[jj].isZero() || isBasic(j) || form_.kinds[jj] == ColumnKind::Artificial) continue;
            if (form_.partner[jj] >= 0 && isBasic(form_.partner[jj])) continue;
            Rational ratio;
            const int row = leavingRow(j, &ratio);
            if (row >= 0 && sgn(ratio) == 0) {
                if (record_.degenerateZeroColumn == 0) record_.degenerateZeroColumn = j + 1;
                continue;
            }
            record_.outcome = Outcome::Multiple;
            record_.outcomeColumn = j + 1;
            RunTableau& t = record_.tableaux.back();
            t.theta = thetaTexts(j);
            return;
        }
    }

    void runMethod() {
        const bool hasArtificials = form_.firstArtificial < t_.columns;
        if (options_.method == Method::TwoPhase && hasArtificials) {
            t_.phase = 1;
            setCosts();
            if (!iterate()) return;
            // Phase I is at its optimum: below zero means no point meets every row.
            if (sgn(objective().a) < 0) {
                record_.outcome = Outcome::Infeasible;
                return;
            }
            if (!driveOutArtificials()) return;
            record_.tableaux.back().endsPhase = true;
            t_.phase = 2;
            // The integer tableau keeps the artificial columns, out of sight: they hold the
            // columns of B⁻¹ that the sensitivity analysis needs from the final tableau.
            t_.columns = form_.firstArtificial;
            setCosts();
            snapshot();
        } else {
            setCosts();
        }
        if (!iterate()) return;
        if (options_.method == Method::BigM && artificialAboveZero()) {
            record_.outcome = Outcome::Infeasible;
            return;
        }
        classifyOptimum();
    }

    const ExactStandardForm& form_;
    const ExactOptions& options_;
    RunRecord& record_;
    const bool keep_;
    WorkingTableau t_;
    std::vector<Rational> b_;  // the user's right sides of the working tableau
    std::vector<int> rowOf_;  // the form's row each tableau row stands for
    std::vector<int> droppedFormRows_;  // the form's rows dropped as redundant
    std::set<std::vector<int>> seen_;
    bool cancelled_ = false;
    // c_j: the scale of each start column, 1 elsewhere (see the constructor); shared with the
    // record, which makes texts of the tableaux it keeps.
    std::shared_ptr<std::vector<mpz_class>> scale_;
    std::shared_ptr<WorkingTableaux> store_;
    bool afterPivot_ = false;  // a pivot was made since the last snapshot
    std::pair<int, int> lastPivot_;
};

}  // namespace

FormRun runForm(const ExactStandardForm& form, const ExactOptions& options) {
    RunRecord scratch;
    scratch.method = options.method;
    ExactRun run(form, options, scratch, false);
    run.run();
    FormRun out;
    out.outcome = scratch.outcome;
    out.basis = run.basis();
    out.droppedRows = run.droppedFormRows();
    out.x = run.point();
    out.objective = run.objectiveValue().a;
    if (scratch.outcome == Outcome::Unbounded) out.ray = run.rayOf(scratch.outcomeColumn - 1);
    return out;
}

std::string stopCauseText(const RunRecord& record) {
    switch (record.stopCause) {
        case RunRecord::StopCause::PivotLimit: return "换基次数达到上限" + integerText(record.pivotLimit) + "次";
        case RunRecord::StopCause::TimeLimit: return "计算时间达到上限";
        case RunRecord::StopCause::Cancelled: return "计算被中途取消";
        case RunRecord::StopCause::None: break;
    }
    return "迭代次数或计算时间达到上限";
}

std::string outcomeWords(Outcome outcome) {
    switch (outcome) {
        case Outcome::Optimal: return "唯一最优解";
        case Outcome::Multiple: return "无穷多最优解";
        case Outcome::Unbounded: return "无界解";
        case Outcome::Infeasible: return "无可行解";
        case Outcome::Cycling: return "出现循环";
        case Outcome::Limit: return "达到迭代次数上限";
        case Outcome::Error: return "没找到最优解";
    }
    return {};
}

std::string outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Optimal: return "optimal";
        case Outcome::Multiple: return "multiple";
        case Outcome::Unbounded: return "unbounded";
        case Outcome::Infeasible: return "infeasible";
        case Outcome::Cycling: return "cycling";
        case Outcome::Limit: return "limit";
        case Outcome::Error: return "error";
    }
    return {};
}

std::string exactSummary(const RunRecord& record) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label;
        text += value;
        text += kLineEnd;
    };
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    line("问题性质：", record.checked.substr(0, 3));
    line("变量个数：", integerText(record.userVariables));
    line("无约束变量个数：", integerText(record.signLines));
    line("约束方程个数：", integerText(record.constraintLines));
    line("迭代次数： ", integerText(record.pivots));
    line("变量值：  ", optimum ? terminated(record.values, ",") : std::string());
    line("目标函数值：", optimum                             ? record.z
                         : record.outcome == Outcome::Error ? outcomeWords(record.outcome)
                                                            : outcomeWords(record.outcome) + "，没找到最优解");

    std::string why;
    const std::string column = record.outcomeColumn > 0 ? columnName(record, record.outcomeColumn) : std::string();
    switch (record.outcome) {
        case Outcome::Optimal:
            if (record.degenerateZeroColumn > 0) {
                why = "（非基变量" + columnName(record, record.degenerateZeroColumn) +
                      "的检验数为0，但它进基的换基是退化的，解不变）";
            }
            break;
        case Outcome::Multiple:
            if (!record.otherOptimum.empty()) {
                why = std::string("（") +
                      (record.degenerateZeroColumn > 0 ? "非基变量" + columnName(record, record.degenerateZeroColumn) +
                                                             "的检验数为0，它进基的换基虽是退化的，但"
                                                       : "") +
                      "最优解不唯一，另一个最优解：" + terminated(record.otherOptimum, ",") + "）";
                break;
            }
            why = "（非基变量" + column + "的检验数为0，它进基可以得到另一个最优解）";
            break;
        case Outcome::Unbounded:
            why = "（" + column + "的检验数大于0，但它所在列没有正的系数，目标函数可以无限增大）";
            break;
        case Outcome::Infeasible:
            why = record.method == Method::TwoPhase ? "（第一阶段的最优值小于0，人工变量不能全部为0）"
                  : record.method == Method::Dual   ? dualInfeasibleWords(record)
                                                    : "（检验数中已没有正的M项，但仍有人工变量大于0）";
            break;
        case Outcome::Cycling:
            why = "（基重复出现，单纯形法陷入循环；使用Bland规则可以避免循环）";
            break;
        case Outcome::Limit:
            why = "（" + stopCauseText(record) + "，计算停止）";
            break;
        case Outcome::Error:
            if (!record.error.empty()) why = "（" + record.error + "）";
            break;
    }
    line("解的情况：", outcomeWords(record.outcome) + why);
    return text;
}

ExactContinuation continueExactSimplex(const ExactStandardForm& tableau, const ExactOptions& options, RunRecord& record) {
    ExactOptions primal = options;  // one phase, no artificial: the rule and the limits as given
    primal.method = Method::TwoPhase;
    primal.prescribedPivots.clear();
    ExactRun run(tableau, primal, record);
    run.run();
    return {run.basis(), run.rightSides(), run.cancelled()};
}

ExactResult solveExact(const std::string& modelText, MessageSink& sink, const ExactOptions& options) {
    ExactResult result;
    RunRecord& record = result.record;
    record.method = options.method;
    record.bland = options.bland;

    Class_LP_Check checker(sink);
    checker.setString_in(modelText);
    checker.check();
    if (checker.String_out().empty()) {
        result.rejected = true;
        result.failure = checker.failure();
        return result;
    }
    record.checked = checker.String_out();
    const bool cellsInBounds = cellsFit(record.checked);
    if (cellsInBounds) result.form = standardFormOf(record.checked, checker.typedCoefficients());
    const ExactStandardForm& form = result.form;
    if (!cellsInBounds || !runFits(form)) {
        showTooLarge(sink);
        record.checked.clear();
        result.form = ExactStandardForm();
        result.rejected = true;
        result.failure = CheckFailure{CheckMessage::TooLarge, 0, 0};
        return result;
    }

    const auto header = splitKeepEmpty(record.checked, "/");
    record.userVariables = toInt16(leadingNumber(pieceOrEmpty(header, 2)));
    record.constraintLines = toInt16(leadingNumber(pieceOrEmpty(header, 3)));
    record.signLines = toInt16(leadingNumber(pieceOrEmpty(header, 4)));
    record.objectiveSense = form.sense;
    record.columns = static_cast<int>(form.kinds.size());
    record.columnKinds = form.kinds;
    for (std::size_t j = 0; j < form.kinds.size(); ++j) {
        const bool artificial = form.kinds[j] == ColumnKind::Artificial;
        record.columnCosts.push_back(artificial ? (options.method == Method::BigM ? std::string("-M") : std::string("0"))
                                                : fractionText(form.c[j]));
    }
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        std::vector<std::string> row;
        for (const auto& value : form.a[i]) row.push_back(fractionText(value));
        record.matrix.push_back(std::move(row));
        record.rhs.push_back(fractionText(form.b[i]));
    }
    record.relations = form.relations;
    if (options.method == Method::Dual) {
        solveByDualSimplex(result, options);
        record.summary = exactSummary(record);
        return result;
    }

    ExactRun run(form, options, record);
    run.run();
    result.cancelled = run.cancelled();
    result.finalBasis = run.basis();
    result.finalRows = run.rowOf();

    if (record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple) {
        // The user's variables of a standard-form point, substitutions undone.
        const auto userValues = [&form](const std::vector<Rational>& x, Rational* z) {
            std::vector<std::string> texts;
            for (std::size_t k = 0; k < form.map.size(); ++k) {
                const auto& v = form.map[k];
                const auto column = static_cast<std::size_t>(v.column);
                Rational value = v.split ? Rational(x[column] - x[column + 1]) : x[column];
                if (v.negated) value = -value;
                if (z) *z += form.userCosts[k] * value;
                texts.push_back(fractionText(value));
            }
            return texts;
        };
        Rational z = 0;
        record.values = userValues(run.point(), &z);
        record.z = fractionText(z);
        // A Big-M run may end with an artificial basic at zero: its plain Cj-Zj are no prices of
        // the model, so the analysis reads an optimal basis of the model's own columns instead.
        std::vector<std::string> artificialsLeft;
        for (const int j : result.finalBasis) {
            if (form.kinds[static_cast<std::size_t>(j)] == ColumnKind::Artificial) artificialsLeft.push_back(columnName(record, j + 1));
        }
        const bool moved = !artificialsLeft.empty() && moveToRealBasis(result, options);
        if (!moved) {
            result.finalInverse = run.inverse();
            if (!result.finalInverse.empty()) {
                result.finalColumns = run.columnsOfTableau();
                result.finalB = run.rightSides();
            }
        }
        const FinalTableau tableau = finalTableau(result);
        if (record.outcome == Outcome::Optimal) {
            int column = -1;
            const auto other = otherOptimum(result, tableau, options, column);
            if (!other.empty()) {
                record.outcome = Outcome::Multiple;
                const bool shown = column >= 0 && std::find(run.basis().begin(), run.basis().end(), column) == run.basis().end();
                record.outcomeColumn = shown ? column + 1 : 0;
                record.otherOptimum = userValues(other, nullptr);
            }
        }
        // The shadow prices are the sensitivity report's rates: one computation from B⁻¹.
        addSensitivity(result, tableau);
        for (const auto& row : record.rowSensitivity) record.duals.push_back(row.rate);
        if (moved) {
            std::string names;
            for (const auto& name : artificialsLeft) names += (names.empty() ? "" : "、") + name;
            record.sensitivityNote = "最终表中人工变量" + names +
                                     "仍是基变量（值为0），它的检验数不是影子价格：下面的影子价格和范围取自把它换出后的最优基（解不变）。";
        }
        if (severalPriceSets(result, tableau, options)) {
            record.sensitivityNote += std::string(result.finalRows.size() < form.a.size()
                                                      ? "有多余的方程，"
                                                      : "这个最优解是退化的，") +
                                      "影子价格不止一组：下面是最终基给出的一组，其他各组的目标函数值相同。";
        }
    }
    record.summary = exactSummary(record);
    return result;
}

}  // namespace orv::exact
