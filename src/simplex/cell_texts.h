// The cell texts of a tableau, row by row: each constraint row CB, basis variable's number, b,
// a1..aN; the Cj-Zj row last (0, 0, 0, d1..dN). The exact methods' fractions hold "/", so the
// cells are kept apart rather than in one delimited text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

using CellTexts = std::vector<std::vector<std::string>>;

// The same texts packed into one buffer: most cells are a digit or two, and a string of their
// own would take many times their length. A writer that goes through millions of cells reads
// them as views and allocates nothing per cell.
class PackedCells {
public:
    PackedCells() = default;

    explicit PackedCells(const CellTexts& cells) {
        std::size_t length = 0;
        std::size_t count = 0;
        for (const auto& row : cells) {
            count += row.size();
            for (const auto& text : row) length += text.size();
        }
        reserve(length, count, cells.size());
        for (const auto& row : cells) {
            for (const auto& text : row) add(text);
            endRow();
        }
    }

    // Building, cell after cell: a cell's characters are appended to text() and closed by
    // endCell(), or given whole to add(); endRow() closes a row.
    std::string& text() { return chars_; }
    void endCell() { ends_.push_back(static_cast<std::uint32_t>(chars_.size())); }
    void add(std::string_view text) {
        chars_ += text;
        endCell();
    }
    void endRow() { rowEnds_.push_back(static_cast<std::uint32_t>(ends_.size())); }
    void reserve(std::size_t characters, std::size_t cells, std::size_t rows) {
        chars_.reserve(characters);
        ends_.reserve(cells);
        rowEnds_.reserve(rows);
    }

    std::size_t rows() const { return rowEnds_.size(); }
    std::size_t rowSize(std::size_t row) const { return rowEnds_[row] - firstOf(row); }
    std::size_t characters() const { return chars_.size(); }
    std::string_view allCharacters() const { return chars_; }
    std::size_t cells() const { return ends_.size(); }
    std::string_view at(std::size_t row, std::size_t field) const { return cell(firstOf(row) + field); }

    CellTexts unpacked() const {
        CellTexts cells(rowEnds_.size());
        for (std::size_t r = 0; r < rowEnds_.size(); ++r) {
            auto& row = cells[r];
            row.reserve(rowSize(r));
            for (std::size_t n = firstOf(r); n < rowEnds_[r]; ++n) row.emplace_back(cell(n));
        }
        return cells;
    }

    std::size_t bytes() const {
        return sizeof(*this) + chars_.capacity() + (ends_.capacity() + rowEnds_.capacity()) * sizeof(std::uint32_t);
    }

private:
    std::size_t firstOf(std::size_t row) const { return row == 0 ? 0 : rowEnds_[row - 1]; }
    std::string_view cell(std::size_t n) const {
        const std::size_t from = n == 0 ? 0 : ends_[n - 1];
        return std::string_view(chars_).substr(from, ends_[n] - from);
    }

    std::string chars_;
    // Where each cell's text ends, row after row, and how many cells the rows up to each hold: a
    // tableau's texts stay far below 4 GB (its entries' digits are bounded before the run).
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint32_t> rowEnds_;
};

}  // namespace orv
