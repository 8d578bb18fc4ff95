// The texts of a finished run's tableaux, one per tableau and written in order, made on several
// threads at once: making a long exact run's cell texts is most of its output's cost, and each
// tableau's texts depend on nothing but the record.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "simplex/run_record.h"

namespace orv::cli {

// How many threads writeInOrder() may make texts on at once: the slots a caller keeps state for.
unsigned orderedWriterSlots();

// Makes make(k, slot) for every k below `count` and hands each to `write` in order, several at
// a time on threads of their own; `slot` (below orderedWriterSlots()) names the thread, for what
// a thread keeps of its own, and each thread is given stretches of consecutive k. The texts
// waiting to be written stay within a few tens of megabytes. False, with the texts after the
// last one written left out, once `stopped` says so.
bool writeInOrder(std::size_t count, const std::function<std::string(std::size_t k, unsigned slot)>& make,
                  const std::function<void(const std::string&)>& write, const std::function<bool()>& stopped);

// What a tableau is written as, from its packed cells.
using TableauText = std::function<std::string(std::size_t index, const PackedCells& cells)>;

// Makes text(k, cells of tableau k) for every tableau of `record` and hands each to `write` in
// order. Each thread takes a stretch of consecutive tableaux, which it reads forward as one
// reader would; the texts waiting to be written stay within a few tens of megabytes. False,
// with the tableaux after the last one written left out, once `stopped` says so.
bool writeTableauTexts(const RunRecord& record, const TableauText& text, const std::function<void(const std::string&)>& write,
                       const std::function<bool()>& stopped);

}  // namespace orv::cli
