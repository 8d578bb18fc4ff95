// The tableaux of an exact run: the texts of the first ones, made as the run goes and packed,
// while they are few enough; after them, the tableaux kept as what they are rather than as texts, some in
// full (the working state of the run at that point), the others as the pivot that made each from
// the one before. A tableau's texts are made when it is read, by pivoting on from the nearest full
// one; the reader that goes forward a tableau at a time (the CLI's writers, the narration, the
// viewer's next page) costs one pivot a tableau. The full copies are thinned out as they grow, so
// that a long run on a large model stays within a fixed memory however many tableaux it makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "simplex/run_record.h"

namespace orv::exact {

// The texts of a tableau of `rows` constraint rows and `columns` columns, cell by cell:
// `cell(i, f)` is field f of row i (CB, basic variable, b, then the entries), i == rows the Cj-Zj
// row (whose first three fields are "0").
template <class Cell>
CellTexts tableauTexts(std::size_t rows, std::size_t columns, const Cell& cell) {
    CellTexts cells(rows + 1);
    for (std::size_t i = 0; i <= rows; ++i) {
        auto& row = cells[i];
        row.reserve(columns + 3);
        for (std::size_t f = 0; f < columns + 3; ++f) row.push_back(i == rows && f < 3 ? std::string("0") : cell(i, f));
    }
    return cells;
}

// The same texts for a tableau that the pivot on (row L, column k) made of the tableau whose texts
// are `before`: a row whose entry in column k was 0 keeps its values, and so, in every row but
// L, does a column whose entry in row L was 0; only the others are made anew.
template <class Cell>
CellTexts tableauTextsAfterPivot(const CellTexts& before, std::size_t L, std::size_t k, const Cell& cell) {
    const std::size_t rows = before.size() - 1;
    const std::vector<std::string>& pivotRow = before[L];
    CellTexts cells(rows + 1);
    for (std::size_t i = 0; i <= rows; ++i) {
        const std::vector<std::string>& was = before[i];
        auto& row = cells[i];
        if (i != L && i != rows && was[k + 3] == "0") {
            row = was;
            continue;
        }
        row.reserve(was.size());
        for (std::size_t f = 0; f < was.size(); ++f) {
            const bool kept = f < 3 ? i == rows : (i != L && pivotRow[f] == "0");
            row.push_back(kept ? was[f] : cell(i, f));
        }
    }
    return cells;
}

// A tableau's texts packed into one buffer: most cells are a digit or two, and a string of
// their own would take many times their length.
class PackedTexts {
public:
    explicit PackedTexts(const CellTexts& cells) {
        std::size_t length = 0;
        std::size_t count = 0;
        for (const auto& row : cells) {
            count += row.size();
            for (const auto& text : row) length += text.size();
        }
        chars_.reserve(length);
        ends_.reserve(count);
        rowEnds_.reserve(cells.size());
        for (const auto& row : cells) {
            for (const auto& text : row) {
                chars_ += text;
                ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
            }
            rowEnds_.push_back(static_cast<std::uint32_t>(ends_.size()));
        }
    }

    CellTexts unpacked() const {
        CellTexts cells(rowEnds_.size());
        std::size_t cell = 0;
        std::size_t from = 0;
        for (std::size_t r = 0; r < rowEnds_.size(); ++r) {
            auto& row = cells[r];
            row.reserve(rowEnds_[r] - cell);
            for (; cell < rowEnds_[r]; ++cell) {
                row.emplace_back(chars_, from, ends_[cell] - from);
                from = ends_[cell];
            }
        }
        return cells;
    }

    std::size_t bytes() const {
        return sizeof(*this) + chars_.capacity() + (ends_.capacity() + rowEnds_.capacity()) * sizeof(std::uint32_t);
    }

private:
    std::string chars_;
    // Where each cell's text ends, row after row, and how many cells the rows up to each hold: a
    // tableau's texts stay far below 4 GB (its entries' digits are bounded before the run).
    std::vector<std::uint32_t> ends_;
    std::vector<std::uint32_t> rowEnds_;
};

template <class State>
class ReplayedTableaux final : public TableauSource {
public:
    using Pivot = std::function<void(State& state, int row, int column)>;
    // The texts of a state; with `before` and `pivot`, of the state that pivot made of the one
    // whose texts are `before` (see tableauTextsAfterPivot).
    using Texts = std::function<CellTexts(const State& state, const CellTexts* before, std::pair<int, int> pivot)>;
    using Bytes = std::function<std::size_t(const State& state)>;

    // `textBytes`: what the texts made as the run goes may take; `fullBytes`: what the full copies
    // may take together before every other one is let go.
    ReplayedTableaux(Pivot pivot, Texts texts, Bytes bytes, std::size_t textBytes, std::size_t fullBytes)
        : pivot_(std::move(pivot)), texts_(std::move(texts)), bytes_(std::move(bytes)), textBudget_(textBytes),
          fullBudget_(fullBytes) {}

    std::size_t size() const { return steps_.size(); }

    // A tableau that is no pivot of the one before (a run's start, a new phase, a row dropped):
    // kept in full for as long as the source lives.
    std::size_t addState(const State& state) { return add(Step{}, state, true); }

    // The tableau that the pivot on (row, column) made of the one added last; `after` is it.
    std::size_t addPivot(int row, int column, const State& after) { return add(Step{row, column}, after, false); }

    // Keeps `state`, the tableau at `position`, in full: the run's final tableau, read most.
    void keep(std::size_t position, const State& state) {
        std::lock_guard lock(mutex_);
        if (position + 1 == steps_.size()) lastTexts_.reset();  // the run is over
        Step& step = steps_[position];
        if (step.texts) return;
        if (step.full && !step.required) optionalBytes_ -= step.fullBytes;
        if (!step.full) step.full = std::make_shared<const State>(state);
        step.required = true;
    }

    std::shared_ptr<const CellTexts> cells(std::size_t position) const override {
        std::lock_guard lock(mutex_);
        for (auto it = made_.begin(); it != made_.end(); ++it) {
            if (it->first == position) {
                made_.splice(made_.begin(), made_, it);
                return made_.front().second;
            }
        }
        const Step& step = steps_[position];
        std::shared_ptr<const CellTexts> texts;
        if (step.texts) {
            texts = std::make_shared<const CellTexts>(step.texts->unpacked());
        } else {
            // A tableau read right after the one before it (the usual way through a run) keeps
            // the texts of what its pivot left alone.
            std::shared_ptr<const CellTexts> before;
            if (step.pivot && !made_.empty() && made_.front().first + 1 == position) before = made_.front().second;
            const State& state = stateAt(position);
            texts = std::make_shared<const CellTexts>(texts_(state, before.get(), {step.row, step.column}));
        }
        made_.emplace_front(position, texts);
        if (made_.size() > kMadeKept) made_.pop_back();
        return texts;
    }

private:
    struct Step {
        Step() = default;
        Step(int r, int c) : row(r), column(c), pivot(true) {}
        int row = 0;
        int column = 0;
        bool pivot = false;
        bool required = false;
        std::shared_ptr<const State> full;
        std::size_t fullBytes = 0;
        std::shared_ptr<const PackedTexts> texts;  // made as the run went
    };

    std::size_t add(Step step, const State& state, bool required) {
        std::lock_guard lock(mutex_);
        const std::size_t position = steps_.size();
        const bool afterTexts = position > 0 && steps_.back().texts;
        if (textBytes_ < textBudget_ && (position == 0 || afterTexts)) {
            // The texts of the tableau before, unpacked, serve the next one's unchanged cells.
            const CellTexts* before = step.pivot && afterTexts && lastTexts_ ? &*lastTexts_ : nullptr;
            CellTexts texts = texts_(state, before, {step.row, step.column});
            step.texts = std::make_shared<const PackedTexts>(texts);
            textBytes_ += step.texts->bytes();
            lastTexts_ = std::move(texts);
            steps_.push_back(std::move(step));
            return position;
        }
        lastTexts_.reset();
        // The first tableau kept as numbers has nothing before it to pivot from.
        step.required = required || position == 0 || afterTexts;
        if (step.required || position % interval_ == 0) {
            step.full = std::make_shared<const State>(state);
            step.fullBytes = bytes_(state);
            if (!step.required) optionalBytes_ += step.fullBytes;
        }
        steps_.push_back(std::move(step));
        while (optionalBytes_ > fullBudget_ && interval_ < (std::size_t(1) << 40)) thin();
        return position;
    }

    // Lets go every other full copy that the run could do without.
    void thin() {
        interval_ *= 2;
        for (std::size_t p = 0; p < steps_.size(); ++p) {
            Step& step = steps_[p];
            if (step.full && !step.required && p % interval_ != 0) {
                step.full.reset();
                optionalBytes_ -= step.fullBytes;
            }
        }
    }

    // The state at `position`: from the cursor when it stands on the way, else from the nearest
    // full copy before it, pivoting on to it.
    const State& stateAt(std::size_t position) const {
        std::size_t from = position;
        while (!steps_[from].full) --from;
        if (!cursor_ || cursorAt_ > position || cursorAt_ < from) {
            cursor_.emplace(*steps_[from].full);
            cursorAt_ = from;
        }
        while (cursorAt_ < position) {
            ++cursorAt_;
            const Step& step = steps_[cursorAt_];
            if (step.full) cursor_.emplace(*step.full);
            else pivot_(*cursor_, step.row, step.column);
        }
        return *cursor_;
    }

    static constexpr std::size_t kMadeKept = 2;

    Pivot pivot_;
    Texts texts_;
    Bytes bytes_;
    const std::size_t textBudget_;
    const std::size_t fullBudget_;
    std::size_t textBytes_ = 0;
    std::size_t interval_ = 1;
    std::size_t optionalBytes_ = 0;
    std::vector<Step> steps_;
    std::optional<CellTexts> lastTexts_;  // the texts of the last tableau added, while the run goes
    mutable std::mutex mutex_;
    mutable std::optional<State> cursor_;
    mutable std::size_t cursorAt_ = 0;
    mutable std::list<std::pair<std::size_t, std::shared_ptr<const CellTexts>>> made_;
};

}  // namespace orv::exact
