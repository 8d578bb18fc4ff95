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
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "simplex/run_record.h"

namespace orv::exact {

// The texts of a tableau of `rows` constraint rows and `columns` columns, cell by cell:
// `cell(out, i, f)` appends to `out` the text of field f of row i (CB, basic variable, b, then the
// entries), i == rows the Cj-Zj row (whose first three fields are "0").
template <class Cell>
PackedCells tableauTexts(std::size_t rows, std::size_t columns, const Cell& cell) {
    PackedCells cells;
    cells.reserve((rows + 1) * (columns + 3) * 4, (rows + 1) * (columns + 3), rows + 1);
    for (std::size_t i = 0; i <= rows; ++i) {
        for (std::size_t f = 0; f < columns + 3; ++f) {
            if (i == rows && f < 3) cells.text() += '0';
            else cell(cells.text(), i, f);
            cells.endCell();
        }
        cells.endRow();
    }
    return cells;
}

// The same texts for a tableau that the pivot on (row L, column k) made of the tableau whose texts
// are `before`: a row whose entry in column k was 0 keeps its values, and so, in every row but
// L, does a column whose entry in row L was 0; only the others are made anew.
template <class Cell>
PackedCells tableauTextsAfterPivot(const PackedCells& before, std::size_t L, std::size_t k, const Cell& cell) {
    const std::size_t rows = before.rows() - 1;
    PackedCells cells;
    cells.reserve(before.characters() + before.characters() / 4, before.cells(), before.rows());
    for (std::size_t i = 0; i <= rows; ++i) {
        const std::size_t fields = before.rowSize(i);
        const bool rowKept = i != L && i != rows && before.at(i, k + 3) == "0";
        for (std::size_t f = 0; f < fields; ++f) {
            const bool kept = rowKept || (f < 3 ? i == rows : (i != L && before.at(L, f) == "0"));
            if (kept) cells.text() += before.at(i, f);
            else cell(cells.text(), i, f);
            cells.endCell();
        }
        cells.endRow();
    }
    return cells;
}

// `Copy` is what a full copy of a State is kept as: the State itself, or a packed form that is
// cheaper to make and to read back (`freeze` makes one, `thaw` sets a State to it).
template <class State, class Copy = State>
class ReplayedTableaux final : public TableauSource {
public:
    using Pivot = std::function<void(State& state, int row, int column)>;
    // The texts of a state; with `before` and `pivot`, of the state that pivot made of the one
    // whose texts are `before` (see tableauTextsAfterPivot).
    using Texts = std::function<PackedCells(const State& state, const PackedCells* before, std::pair<int, int> pivot)>;
    using Bytes = std::function<std::size_t(const Copy& copy)>;
    using Freeze = std::function<Copy(const State& state)>;
    using Thaw = std::function<void(const Copy& copy, State& state)>;

    // `textBytes`: what the texts made as the run goes may take; `fullBytes`: what the full copies
    // may take together before every other one is let go.
    ReplayedTableaux(Pivot pivot, Texts texts, Bytes bytes, std::size_t textBytes, std::size_t fullBytes, Freeze freeze,
                     Thaw thaw)
        : pivot_(std::move(pivot)), texts_(std::move(texts)), bytes_(std::move(bytes)), freeze_(std::move(freeze)),
          thaw_(std::move(thaw)), textBudget_(textBytes), fullBudget_(fullBytes) {}

    ReplayedTableaux(Pivot pivot, Texts texts, Bytes bytes, std::size_t textBytes, std::size_t fullBytes)
        requires std::is_same_v<State, Copy>
        : ReplayedTableaux(
              std::move(pivot), std::move(texts), std::move(bytes), textBytes, fullBytes,
              [](const State& state) { return state; }, [](const Copy& copy, State& state) { state = copy; }) {}

    std::size_t size() const { return steps_.size(); }

    // A tableau that is no pivot of the one before (a run's start, a new phase, a row dropped):
    // kept in full for as long as the source lives.
    std::size_t addState(const State& state) { return add(Step{}, state, true); }

    // The tableau that the pivot on (row, column) made of the one added last; `after` is it.
    std::size_t addPivot(int row, int column, const State& after) { return add(Step{row, column}, after, false); }

    // Keeps `state`, the tableau at `position`, in full: the run's final tableau, read most.
    void keep(std::size_t position, const State& state) {
        std::lock_guard lock(mutex_);
        Step& step = steps_[position];
        if (step.texts) return;
        if (step.full && !step.required) optionalBytes_ -= step.fullBytes;
        if (!step.full) step.full = std::make_shared<const Copy>(freeze_(state));
        step.required = true;
    }

    std::shared_ptr<const PackedCells> packedCells(std::size_t position) const override {
        std::lock_guard lock(mutex_);
        const Step& step = steps_[position];
        if (step.texts) return step.texts;
        for (auto it = made_.begin(); it != made_.end(); ++it) {
            if (it->first == position) {
                made_.splice(made_.begin(), made_, it);
                return made_.front().second;
            }
        }
        auto texts = made_.empty() ? textsOf(cursor_, position, nullptr, 0)
                                   : textsOf(cursor_, position, made_.front().second.get(), made_.front().first);
        made_.emplace_front(position, texts);
        if (made_.size() > kMadeKept) made_.pop_back();
        return texts;
    }

    std::unique_ptr<TableauReader> reader() const override { return std::make_unique<Reader>(*this); }

private:
    // Where a reader stands: the state it last made, and its position.
    struct Cursor {
        std::optional<State> state;
        std::size_t at = 0;
        bool set = false;
    };

    // A reader with its own cursor, for a finished run: it reads the steps, which no longer
    // change, and shares nothing else.
    class Reader final : public TableauReader {
    public:
        explicit Reader(const ReplayedTableaux& source) : source_(source) {}

        std::shared_ptr<const PackedCells> packedCells(std::size_t position) override {
            const Step& step = source_.steps_[position];
            if (step.texts) return step.texts;
            if (last_ && lastAt_ == position) return last_;
            last_ = source_.textsOf(cursor_, position, last_.get(), lastAt_);
            lastAt_ = position;
            return last_;
        }

    private:
        const ReplayedTableaux& source_;
        Cursor cursor_;
        std::shared_ptr<const PackedCells> last_;
        std::size_t lastAt_ = 0;
    };

    struct Step {
        Step() = default;
        Step(int r, int c) : row(r), column(c), pivot(true) {}
        int row = 0;
        int column = 0;
        bool pivot = false;
        bool required = false;
        std::shared_ptr<const Copy> full;
        std::size_t fullBytes = 0;
        std::shared_ptr<const PackedCells> texts;  // made as the run went
    };

    std::size_t add(Step step, const State& state, bool required) {
        std::lock_guard lock(mutex_);
        const std::size_t position = steps_.size();
        const bool afterTexts = position > 0 && steps_.back().texts;
        if (textBytes_ < textBudget_ && (position == 0 || afterTexts)) {
            // The texts of the tableau before serve the next one's unchanged cells.
            const PackedCells* before = step.pivot && afterTexts ? steps_.back().texts.get() : nullptr;
            step.texts = std::make_shared<const PackedCells>(texts_(state, before, {step.row, step.column}));
            textBytes_ += step.texts->bytes();
            steps_.push_back(std::move(step));
            return position;
        }
        // The first tableau kept as numbers has nothing before it to pivot from.
        step.required = required || position == 0 || afterTexts;
        if (step.required || position % interval_ == 0) {
            step.full = std::make_shared<const Copy>(freeze_(state));
            step.fullBytes = bytes_(*step.full);
            if (!step.required) optionalBytes_ += step.fullBytes;
        }
        steps_.push_back(std::move(step));
        while (optionalBytes_ > fullBudget_ && interval_ < std::numeric_limits<std::size_t>::max() / 4) thin();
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

    // The texts of the tableau at `position`, one kept as numbers, made from the state `cursor`
    // goes on to. A tableau read right after the one before it (the usual way through a run)
    // keeps the texts of what its pivot left alone: that tableau's own kept texts, or
    // `previous`, the texts last made for position `previousAt`.
    std::shared_ptr<const PackedCells> textsOf(Cursor& cursor, std::size_t position, const PackedCells* previous,
                                               std::size_t previousAt) const {
        const Step& step = steps_[position];
        const PackedCells* before = nullptr;
        if (step.pivot && position > 0) {
            if (steps_[position - 1].texts) before = steps_[position - 1].texts.get();
            else if (previous && previousAt + 1 == position) before = previous;
        }
        const State& state = advance(cursor, position);
        return std::make_shared<const PackedCells>(texts_(state, before, {step.row, step.column}));
    }

    // The state at `position`: from the cursor when it stands on the way, else from the nearest
    // full copy before it, pivoting on to it.
    const State& advance(Cursor& cursor, std::size_t position) const {
        std::size_t from = position;
        while (!steps_[from].full) --from;
        if (!cursor.state) cursor.state.emplace();
        if (cursor.at > position || cursor.at < from || !cursor.set) {
            thaw_(*steps_[from].full, *cursor.state);
            cursor.at = from;
            cursor.set = true;
        }
        while (cursor.at < position) {
            ++cursor.at;
            const Step& step = steps_[cursor.at];
            if (step.full) thaw_(*step.full, *cursor.state);
            else pivot_(*cursor.state, step.row, step.column);
        }
        return *cursor.state;
    }

    static constexpr std::size_t kMadeKept = 2;

    Pivot pivot_;
    Texts texts_;
    Bytes bytes_;
    Freeze freeze_;
    Thaw thaw_;
    const std::size_t textBudget_;
    const std::size_t fullBudget_;
    std::size_t textBytes_ = 0;
    std::size_t interval_ = 1;
    std::size_t optionalBytes_ = 0;
    std::vector<Step> steps_;
    mutable std::mutex mutex_;
    mutable Cursor cursor_;
    mutable std::list<std::pair<std::size_t, std::shared_ptr<const PackedCells>>> made_;
};

}  // namespace orv::exact
