#include "cli/parallel_tableaux.h"

#include <algorithm>
#include <vector>

#include "common/parallel.h"

namespace orv::cli {
namespace {

// What the texts waiting to be written and the threads' own tableaux may take together. Each
// thread holds a tableau of numbers about as large as a tableau's text, so a model whose
// tableaux are large gets fewer threads.
constexpr std::size_t kWaitingBytes = 24u << 20;
constexpr std::size_t kLongestStretch = 16;
// A thread is given 64 kB of text or four texts at least: below that, handing the work out costs
// more than it saves.
constexpr std::size_t kBytesPerThread = 64u << 10;
constexpr std::size_t kTextsPerThread = 4;

}  // namespace

bool writeInOrder(std::size_t count, const std::function<std::string(std::size_t k, unsigned slot)>& make,
                  const std::function<void(const std::string&)>& write, const std::function<bool()>& stopped) {
    const unsigned threads = orderedWriterSlots();
    std::size_t written = 0;
    std::size_t bytes = 0;
    while (written < count) {
        if (stopped && stopped()) return false;
        // The first text alone, to learn how large the texts are.
        const std::size_t average = written == 0 ? kWaitingBytes : bytes / written + 1;
        const std::size_t worth = std::max(average * (count - written) / kBytesPerThread, (count - written) / kTextsPerThread);
        const auto working =
            static_cast<unsigned>(std::clamp<std::size_t>(std::min(kWaitingBytes / (2 * average), worth), 1, threads));
        if (working == 1) {
            const std::string one = make(written, 0);
            write(one);
            bytes += one.size();
            ++written;
            continue;
        }
        const std::size_t longest = std::clamp<std::size_t>(kWaitingBytes / (working * average), 1, kLongestStretch);
        const std::size_t batch = std::min(count - written, longest * working);
        const std::size_t stretch = (batch + working - 1) / working;  // the last batch shared out too
        std::vector<std::string> texts(batch);
        inParallel(working, working, [&](std::size_t w) {
            const std::size_t from = std::min(batch, w * stretch);
            const std::size_t to = std::min(batch, from + stretch);
            for (std::size_t i = from; i < to; ++i) texts[i] = make(written + i, static_cast<unsigned>(w));
        });
        for (const std::string& one : texts) {
            write(one);
            bytes += one.size();
        }
        written += batch;
    }
    return true;
}

unsigned orderedWriterSlots() { return availableThreads(); }

bool writeTableauTexts(const RunRecord& record, const TableauText& text, const std::function<void(const std::string&)>& write,
                       const std::function<bool()>& stopped) {
    // One reader a thread for the whole run: each goes forward through the stretches it takes.
    std::vector<TableauCellsReader> readers(orderedWriterSlots());
    const auto make = [&](std::size_t k, unsigned slot) { return text(k, *readers[slot](record.tableaux[k])); };
    return writeInOrder(record.tableaux.size(), make, write, stopped);
}

}  // namespace orv::cli
