#include "standard/lp_biaozhunhua.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"

namespace orv {
namespace {

// Where the parts of a checked model string stand once it is split at "/".
constexpr std::size_t kSensePiece = 0;
constexpr std::size_t kVariableCountPiece = 2;
constexpr std::size_t kConstraintCountPiece = 3;
constexpr std::size_t kSignRowCountPiece = 4;
constexpr std::size_t kObjectivePiece = 5;

// Relation codes as the standard form keeps them in each row.
constexpr float kCodeLessEqual = -1.0f;
constexpr float kCodeEqual = 0.0f;
constexpr float kCodeGreaterEqual = 1.0f;

constexpr float kSlackCoefficient = 1.0f;
constexpr float kSurplusCoefficient = -1.0f;

enum class SignKind { Ordinary, NonPositive, Free };

// A piece or field that the string does not have reads as empty, so that a malformed string
// gives zeros instead of reading past the end.
float cellValue(std::string_view field) {
    if (field == "<=") return kCodeLessEqual;
    if (field == "=") return kCodeEqual;
    if (field == ">=") return kCodeGreaterEqual;
    if (field.empty()) return 0.0f;
    return toSingle(leadingNumber(field));
}

// A count read from the header; a negative count means nothing to read.
int headerCount(std::string_view text) { return std::max<int>(0, toInt16(leadingNumber(text))); }

// Negation that leaves a zero an ordinary zero, so that no "-0" can reach the text.
float negated(float value) { return value == 0.0f ? 0.0f : -value; }

}  // namespace

void Class_LP_BiaoZhunHua::Standard() {
    // Pieces and fields are only read, so they stay views into stringIn_.
    const std::vector<std::string_view> pieces = splitViewsKeepEmpty(stringIn_, "/");

    // Counts beyond what the string holds are cut down to it: rows it does not have would only be
    // rows of zeros, and a table sized by a wild count could exhaust memory.
    const int piecesAfterHeader =
        std::max<int>(0, static_cast<int>(pieces.size()) - static_cast<int>(kObjectivePiece) - 1);
    const int rowCount =
        std::min(headerCount(pieceOrEmpty(pieces, kConstraintCountPiece)), piecesAfterHeader);
    const int signRowCount =
        std::min(headerCount(pieceOrEmpty(pieces, kSignRowCountPiece)), piecesAfterHeader - rowCount);

    std::vector<std::vector<std::string_view>> rowFields;
    rowFields.reserve(static_cast<std::size_t>(rowCount) + 1);
    std::size_t widestRow = 0;
    for (int r = 0; r <= rowCount; ++r) {
        rowFields.push_back(splitViewsKeepEmpty(pieceOrEmpty(pieces, kObjectivePiece + r), ","));
        widestRow = std::max(widestRow, rowFields.back().size());
    }
    const int variableCount = std::min(headerCount(pieceOrEmpty(pieces, kVariableCountPiece)),
                                       static_cast<int>(widestRow));

    numXOld_ = static_cast<std::int16_t>(variableCount);
    numFangCheng_ = static_cast<std::int16_t>(rowCount);
    numXZiYou_ = static_cast<std::int16_t>(signRowCount);

    // table[r][c]: row 0 is the objective, rows 1..M the constraints; columns 0..n-1 the model
    // variables, then the relation code and the right-hand side.
    const std::size_t n = static_cast<std::size_t>(variableCount);
    const std::size_t codeColumn = n;
    const std::size_t rhsColumn = n + 1;
    std::vector<std::vector<float>> table(rowFields.size(), std::vector<float>(n + 2, 0.0f));
    for (std::size_t r = 0; r < rowFields.size(); ++r) {
        for (std::size_t c = 0; c < n + 2; ++c) table[r][c] = cellValue(pieceOrEmpty(rowFields[r], c));
    }

    std::vector<SignKind> kinds(n, SignKind::Ordinary);
    for (int s = 0; s < signRowCount; ++s) {
        const auto fields =
            splitViewsKeepEmpty(pieceOrEmpty(pieces, kObjectivePiece + 1 + rowCount + s), ",");
        const double variable = roundHalfEven(leadingNumber(pieceOrEmpty(fields, 0)));
        if (!(variable >= 1.0 && variable <= static_cast<double>(n))) continue;  // not a variable
        const std::string_view relation = pieceOrEmpty(fields, 1);
        kinds[static_cast<std::size_t>(variable) - 1] =
            relation == "<" || relation == "<=" ? SignKind::NonPositive : SignKind::Free;
    }

    // The standard form always maximises; a minimisation is carried as its negation.
    const bool minimise = pieceOrEmpty(pieces, kSensePiece) == "min";
    if (minimise) {
        for (float& cell : table[0]) cell = negated(cell);
    }
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (table[r][rhsColumn] < 0.0f) {
            for (float& cell : table[r]) cell = negated(cell);
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (kinds[k] != SignKind::NonPositive) continue;
        for (auto& row : table) row[k] = negated(row[k]);
    }

    // Column order of the result: each model variable (a free one as its positive part followed
    // by its negative part), then one slack or surplus column per "<=" or ">=" row in row order.
    std::vector<std::int16_t> pairFirst(n), pairSecond(n);
    std::size_t columns = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const auto first = static_cast<std::int16_t>(columns + 1);
        const bool free = kinds[k] == SignKind::Free;
        columns += free ? 2 : 1;
        pairFirst[k] = first;
        pairSecond[k] = free ? static_cast<std::int16_t>(first + 1) : first;
        if (kinds[k] == SignKind::NonPositive) {
            pairFirst[k] = static_cast<std::int16_t>(-first);
            pairSecond[k] = static_cast<std::int16_t>(-first);
        }
    }
    std::vector<std::size_t> extraColumnRow;  // constraint row of each slack or surplus column
    for (std::size_t r = 1; r < table.size(); ++r) {
        if (table[r][codeColumn] != kCodeEqual) extraColumnRow.push_back(r);
    }
    const std::size_t total = columns + extraColumnRow.size();
    numXNew_ = toInt16(static_cast<double>(total));

    stringOut_.clear();
    stringOut_.reserve(table.size() * (total + 2) * 3 + n * 8 + 16);
    stringOut_ += minimise ? "-1/" : "1/";
    stringOut_ += integerText(static_cast<long long>(total));
    stringOut_ += '/';
    // Each row is written into a buffer with room for its longest possible text and appended
    // whole: a large model has tens of thousands of cells, and one append per cell would dominate.
    std::string rowText((total + 2) * (kNumberTextCapacity + 1), '\0');
    for (std::size_t r = 0; r < table.size(); ++r) {
        const auto& row = table[r];
        char* at = rowText.data();
        const auto cell = [&at](float value, char separator) {
            at = writeCompactNumberText(at, value);
            *at++ = separator;
        };
        for (std::size_t k = 0; k < n; ++k) {
            cell(row[k], ',');
            if (kinds[k] == SignKind::Free) cell(negated(row[k]), ',');
        }
        for (const std::size_t owner : extraColumnRow) {
            float value = 0.0f;
            if (owner == r) {
                value = row[codeColumn] < 0.0f ? kSlackCoefficient : kSurplusCoefficient;
            }
            cell(value, ',');
        }
        cell(row[codeColumn], ',');
        cell(row[rhsColumn], '/');
        stringOut_.append(rowText.data(), at);
    }
    for (std::size_t k = 0; k < n; ++k) {
        stringOut_ += integerText(pairFirst[k]);
        stringOut_ += ',';
        stringOut_ += integerText(pairSecond[k]);
        stringOut_ += '/';
    }
}

}  // namespace orv
