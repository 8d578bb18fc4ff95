#include "exact/exact_standard_form.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_number.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;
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
}  // namespace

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
}  // namespace orv::exact
