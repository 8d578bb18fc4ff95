/*
 * Turns a finished solve pipeline into a run record and gives readers the cells of each recorded
 * tableau. recordOfPipeline splits the pipeline's delimited texts into columns, rows, tableaux,
 * pivots and values. A tableau's cells come either from a source, addressed by position, or from
 * the cells written into the tableau itself, and the access functions hide which.
 * TableauCellsReader goes through many tableaux and keeps one reader for each source it meets.
 */
#include "simplex/run_record.h"

#include "common/numbers.h"
#include "common/text.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/summary.h"

namespace orv {
namespace {

// These positions mirror the ones the pipeline uses to split the same standard-form string and
// tableau rows, so both sets must change together.
constexpr std::size_t kObjectivePiece = 2;
constexpr std::size_t kFirstConstraintPiece = 3;
constexpr std::size_t kBasisField = 1;

// Every field ends in "," and every row in "/", so each split leaves an empty last piece that is
// dropped: "0,3,5,/0,0,0,/" gives two rows of three cells.
std::vector<std::vector<std::string>> cellsOf(const std::string& table) {
    std::vector<std::vector<std::string>> cells;
    auto rows = splitKeepEmpty(table, "/");
    if (!rows.empty()) rows.pop_back();
    for (const auto& row : rows) {
        auto fields = splitKeepEmpty(row, ",");
        if (!fields.empty()) fields.pop_back();
        cells.push_back(std::move(fields));
    }
    return cells;
}

}  // namespace

// Without a source the handle owns nothing, so it is valid only while this very tableau object
// stays alive and in place; moving or destroying the tableau leaves it dangling.
TableauCells tableauCells(const RunTableau& tableau) {
    if (tableau.source) return TableauCells(tableau.source->cells(tableau.sourcePosition));
    // The tableau's own cells, held by the tableau rather than by the handle.
    return TableauCells(std::shared_ptr<const CellTexts>(std::shared_ptr<const CellTexts>(), &tableau.writtenCells));
}

// Without a source each call packs the cells anew, and the result owns its storage, so it may
// outlive the tableau.
std::shared_ptr<const PackedCells> packedTableauCells(const RunTableau& tableau) {
    if (tableau.source) return tableau.source->packedCells(tableau.sourcePosition);
    return std::make_shared<const PackedCells>(tableau.writtenCells);
}

namespace {

// Reads through the source itself, which serves one reader at a time.
class SharedReader final : public TableauReader {
public:
    explicit SharedReader(const TableauSource& source) : source_(source) {}
    std::shared_ptr<const PackedCells> packedCells(std::size_t position) override { return source_.packedCells(position); }

private:
    const TableauSource& source_;
};

}  // namespace

// The reader refers back to this source, which must outlive it.
std::unique_ptr<TableauReader> TableauSource::reader() const { return std::make_unique<SharedReader>(*this); }

// Readers are found by the source's address and made on first meeting, so a source must stay alive
// as long as this object is used with it.
std::shared_ptr<const PackedCells> TableauCellsReader::operator()(const RunTableau& tableau) {
    if (!tableau.source) return packedTableauCells(tableau);
    for (auto& [source, reader] : readers_) {
        if (source == tableau.source.get()) return reader->packedCells(tableau.sourcePosition);
    }
    readers_.emplace_back(tableau.source.get(), tableau.source->reader());
    return readers_.back().second->packedCells(tableau.sourcePosition);
}

// The number is the column's own position, not a count within its kind: an artificial column 5 is
// "A5".
std::string columnName(const RunRecord& record, int column) {
    return (isArtificial(record, column) ? "A" : "X") + integerText(column);
}

RunRecord recordOfPipeline(const Class_LP_DanChunXingBiao& pipeline) {
    RunRecord record;
    record.method = Method::Hundredths;
    record.checked = pipeline.String_YuanShi();
    record.standardForm = pipeline.String_BiaoZhun();
    record.userVariables = pipeline.Num_x_Old();
    record.signLines = pipeline.Num_x_ZiYou();
    record.constraintLines = pipeline.Num_FangCheng();
    record.error = pipeline.String_Error();
    record.outcome = record.error.find("Error") != std::string::npos ? Outcome::Error : Outcome::Optimal;
    record.pivots = toInt16(leadingNumber(pipeline.LoopTimes()));

    const int m = pipeline.Num_FangCheng();
    const int n = pipeline.Num_x_new();
    const auto pieces = splitKeepEmpty(record.standardForm, "/");
    record.objectiveSense = leadingNumber(record.standardForm) < 0 ? -1 : 1;
    record.columns = n;
    const auto objective = splitKeepEmpty(pieceOrEmpty(pieces, kObjectivePiece), ",");
    for (int j = 0; j < n; ++j) record.columnCosts.emplace_back(pieceOrEmpty(objective, j));
    // A negative count would become a huge size once cast, hence the clamp to 0.
    record.columnKinds.assign(static_cast<std::size_t>(n > 0 ? n : 0), RunRecord::ColumnKind::User);
    for (int i = 0; i < m; ++i) {
        const auto row = splitKeepEmpty(pieceOrEmpty(pieces, kFirstConstraintPiece + static_cast<std::size_t>(i)), ",");
        std::vector<std::string> coefficients;
        for (int j = 0; j < n; ++j) coefficients.emplace_back(pieceOrEmpty(row, j));
        record.matrix.push_back(std::move(coefficients));
        // A constraint piece holds n coefficients, then the relation code, then the right-hand
        // side; a code of -1 gives "<=".
        const double code = leadingNumber(pieceOrEmpty(row, n));
        record.relations.push_back(code < 0 ? "<=" : (code > 0 ? ">=" : "="));
        record.rhs.emplace_back(pieceOrEmpty(row, n + 1));
    }

    const auto tables = pipeline.String_Tables();
    const auto pivots = pipeline.kL();
    // Entry 0 of both lists is an empty placeholder. Pivot t is the one made on tableau t and
    // leads to t + 1, so after two pivots tableaux 1 to 3 exist and the third has no pivot.
    for (std::size_t t = 1; t < tables.size(); ++t) {
        RunTableau tableau;
        tableau.table = tables[t];
        tableau.writtenCells = cellsOf(tables[t]);
        tableau.rows = m;
        tableau.columns = n;
        tableau.costs = record.columnCosts;
        if (t < pivots.size()) {
            tableau.pivot = pivots[t];
            const auto parts = splitKeepEmpty(pivots[t], ",");
            tableau.entering = toInt16(leadingNumber(pieceOrEmpty(parts, 0)));
            const int row = toInt16(leadingNumber(pieceOrEmpty(parts, 1)));
            if (row >= 1 && row <= static_cast<int>(tableau.writtenCells.size())) {
                // The cells are those before the pivot, so the basis field of the pivot row still
                // names the variable about to leave.
                tableau.leaving = toInt16(leadingNumber(
                    pieceOrEmpty(tableau.writtenCells[static_cast<std::size_t>(row - 1)], kBasisField)));
            }
        }
        record.tableaux.push_back(std::move(tableau));
    }
    record.values = splitKeepEmpty(pipeline.String_OldX(), ",");
    if (!record.values.empty()) record.values.pop_back();
    record.z = pipeline.Z_Value();
    record.summary = solveSummary(pipeline).value_or(std::string());
    return record;
}

}  // namespace orv
