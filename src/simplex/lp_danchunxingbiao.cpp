#include "simplex/lp_danchunxingbiao.h"

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "common/numbers.h"
#include "common/text.h"
#include "simplex/lp_diedai.h"
#include "standard/lp_biaozhunhua.h"

namespace orv {
namespace {

// Where the parts of a standard-form string stand once it is split at "/".
constexpr std::size_t kObjectivePiece = 2;
constexpr std::size_t kFirstConstraintPiece = 3;
// Where the parts of a tableau row stand once it is split at ",".
constexpr std::size_t kBasisField = 1;
constexpr std::size_t kValueField = 2;

// The relation code of a "<=" row, whose slack column is a true starting basis column.
constexpr double kSlackRowCode = -1.0;

}  // namespace

Class_LP_DanChunXingBiao::Class_LP_DanChunXingBiao(MessageSink& sink) : sink_(sink) {}

std::string Class_LP_DanChunXingBiao::LoopTimes() const { return integerText(loopTimes_); }

void Class_LP_DanChunXingBiao::Solve() {
    std::string checked;
    {
        Class_LP_Check checker(sink_);
        checker.setString_in(stringIn_);
        checker.check();
        checked = checker.String_out();
        checkFailure_ = checker.failure();
    }
    if (checked.empty()) {
        stringError_ = "无解";
        return;
    }

    {
        Class_LP_BiaoZhunHua standardizer;
        standardizer.setString_in(checked);
        standardizer.Standard();
        stringYuanShi_ = checked;
        numXOld_ = standardizer.Num_x_Old();
        numXNew_ = standardizer.Num_x_new();
        numFangCheng_ = standardizer.Num_FangCheng();
        numXZiYou_ = standardizer.Num_x_ZiYou();
        stringBiaoZhun_ = standardizer.String_out();
    }
    const std::size_t n = static_cast<std::size_t>(numXNew_ > 0 ? numXNew_ : 0);
    const std::size_t m = static_cast<std::size_t>(numFangCheng_ > 0 ? numFangCheng_ : 0);
    const auto pieces = splitKeepEmpty(stringBiaoZhun_, "/");
    const auto objective = splitKeepEmpty(pieceOrEmpty(pieces, kObjectivePiece), ",");
    std::vector<std::vector<std::string>> constraintRows;
    constraintRows.reserve(m);
    for (std::size_t i = 0; i < m; ++i) {
        constraintRows.push_back(splitKeepEmpty(pieceOrEmpty(pieces, kFirstConstraintPiece + i), ","));
    }

    // The last M columns are the slack columns of the rows only when every row is a "<=" row.
    startsFromSlackBasis_ = true;
    for (const auto& row : constraintRows) {
        if (leadingNumber(pieceOrEmpty(row, n)) != kSlackRowCode) startsFromSlackBasis_ = false;
    }

    // With more rows than columns the last M columns do not exist, so there is no basis to
    // start from at all.
    if (m > n) {
        stringError_ = "Error/NoBasis";
        return;
    }

    std::string result;
    std::string iterationError;
    {
        std::vector<std::string> fields;
        fields.reserve(n);
        for (std::size_t j = 0; j < n; ++j) {
            fields.push_back(numberText(leadingNumber(pieceOrEmpty(objective, j))));
        }
        const std::string cj = join(fields, ",");

        fields.assign(m, "0");
        const std::string cb = join(fields, ",");

        fields.clear();
        for (std::size_t i = 0; i < m; ++i) {
            fields.push_back(integerText(static_cast<long long>(n - m + i + 1)));
        }
        const std::string ji = join(fields, ",");

        fields.clear();
        fields.reserve(m * n);
        for (const auto& row : constraintRows) {
            for (std::size_t j = 0; j < n; ++j) fields.emplace_back(pieceOrEmpty(row, j));
        }
        const std::string aij = join(fields, ",");

        fields.clear();
        for (const auto& row : constraintRows) fields.push_back(row.back());
        const std::string b = join(fields, ",");

        Class_Lp_DanChunXingBiao_DieDai iteration;
        iteration.setCj(cj);
        iteration.setCb(cb);
        iteration.setJi(ji);
        iteration.setAij(aij);
        iteration.setB(b);
        iteration.setM(numFangCheng_);
        iteration.setN(numXNew_);
        iteration.setPrescribedPivots(prescribed_);
        iteration.Solve();
        result = iteration.Result();
        loopTimes_ = iteration.LoopTimes();
        tables_ = iteration.takeResult_GuoCheng();
        pivots_ = iteration.takekL();
        iterationError = iteration.String_Error();
    }
    if (iterationError.find("Error") != std::string::npos) {
        stringError_ = iterationError;
        return;
    }

    // Values of the standard-form variables: the basis variables carry their b, the rest are 0.
    // x[0] stays 0 so that a map entry of 0 reads as nothing.
    std::vector<float> x(n + 1, 0.0f);
    const auto resultRows = splitKeepEmpty(result, "/");
    for (std::size_t i = 0; i < m; ++i) {
        const auto fields = splitKeepEmpty(pieceOrEmpty(resultRows, i), ",");
        const double variable = roundHalfEven(leadingNumber(pieceOrEmpty(fields, kBasisField)));
        if (variable >= 0.0 && variable <= static_cast<double>(n)) {
            x[static_cast<std::size_t>(variable)] = toSingle(leadingNumber(pieceOrEmpty(fields, kValueField)));
        }
    }

    // The objective in double precision from the single-precision values, so that it shows
    // exactly what those values are worth; the leading 1 or -1 undoes a minimisation's negation.
    double z = 0.0;
    for (std::size_t j = 1; j <= n; ++j) {
        z += leadingNumber(pieceOrEmpty(objective, j - 1)) * static_cast<double>(x[j]);
    }
    z *= leadingNumber(stringBiaoZhun_);
    zValue_ = numberText(z);

    // The variable map closes the string: variable K stands just before the final empty piece.
    const auto valueOf = [&](int column) {
        const auto index = static_cast<std::size_t>(std::abs(column));
        return index <= n ? x[index] : 0.0f;
    };
    const std::size_t userVariables = static_cast<std::size_t>(numXOld_ > 0 ? numXOld_ : 0);
    std::vector<float> values(userVariables, 0.0f);
    const std::size_t lastPiece = pieces.size() - 1;
    for (std::size_t k = userVariables; k >= 1; --k) {
        const std::size_t back = userVariables - k + 1;
        if (back > lastPiece) break;
        const auto pair = splitKeepEmpty(pieces[lastPiece - back], ",");
        const int a = toInt16(leadingNumber(pieceOrEmpty(pair, 0)));
        const int b = toInt16(leadingNumber(pieceOrEmpty(pair, 1)));
        if (a < 0) {
            values[k - 1] = -valueOf(a);  // a non-positive variable, carried as its negation
        } else if (a > 0 && a == b) {
            values[k - 1] = valueOf(a);
        } else {
            values[k - 1] = valueOf(a) - valueOf(b);  // a free variable's two parts
        }
    }
    for (const float value : values) {
        stringOldX_ += numberText(value);
        stringOldX_ += ',';
    }
}

}  // namespace orv
