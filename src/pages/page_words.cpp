/*
 * Turns a page of a run into its explanatory text by visiting the kind of run in the source and
 * passing the page to that kind's own words. Hundredths and exact linear runs share one path,
 * which picks a single entry out of the whole run's narration. That narration stays in static
 * state behind a mutex, so asking page by page does not narrate the run again each time. A null
 * run, or a page its kind has no words for, gives an empty string.
 */
#include "pages/page_words.h"

#include <memory>
#include <mutex>

#include "assignment/assignment_narration.h"
#include "pages/dp_pages.h"
#include "explain/dual_narration.h"
#include "explain/narration.h"
#include "explain/sensitivity_words.h"
#include "pages/goal_pages.h"
#include "pages/integer_pages.h"
#include "pages/network_pages.h"
#include "pages/project_pages.h"
#include "pages/transport_pages.h"

namespace orv {
namespace {

// A long run's narration costs as much as the run: it is made once for the record told last,
// which is the one whose pages the viewer turns.
std::vector<std::string> narrationOf(const std::shared_ptr<const RunRecord>& record) {
    static std::mutex guard;
    // Weak, so the cache does not keep a closed run alive. An expired pointer locks to null, so a
    // new record that reuses the old address is not taken for the one told.
    static std::weak_ptr<const RunRecord> told;
    static std::vector<std::string> words;
    const std::lock_guard<std::mutex> lock(guard);
    if (told.lock() != record) {
        // The words are assigned before the record is noted: if narrate throws, the cache still
        // pairs the old record with its old words.
        words = explain::narrate(*record);
        told = record;
    }
    // The copy is made while the lock is still held, so another thread can replace the cached
    // words without touching the caller's.
    return words;
}

std::string linearWords(const PageSource& source, const std::shared_ptr<const RunRecord>& record, const Page& page) {
    if (!record) return {};
    if (isTableauPage(page.kind)) {
        const std::vector<std::string> told = narrationOf(record);
        // Tableau numbers index the narration from 0; a number below 0 or past its end gives no
        // words.
        return page.tableau >= 0 && page.tableau < static_cast<int>(told.size()) ? told[static_cast<std::size_t>(page.tableau)]
                                                                                  : std::string();
    }
    if (page.kind == PageKind::DualProblem) return explain::dualProblemWords(std::string(source.modelText), record.get());
    if (page.kind == PageKind::ExactResult) {
        // The result page prefers the sensitivity words; a record with neither row nor variable
        // ranges falls back on the last entry of the narration.
        if (!record->rowSensitivity.empty() || !record->variableSensitivity.empty()) return explain::sensitivityWords(*record);
        const std::vector<std::string> told = narrationOf(record);
        return told.empty() ? std::string() : told.back();
    }
    return {};
}

}  // namespace

std::string pageWords(const PageSource& source, const Page& page) {
    using kinds::Overloaded;
    return kinds::visit(source.run, Overloaded{
        [](std::monostate) { return std::string(); },
        [&](const kinds::HundredthsRun& run) { return linearWords(source, run.record, page); },
        [&](const kinds::ExactRunPtr& run) { return linearWords(source, run, page); },
        [&](const kinds::IntegerRunPtr& run) {
            return run ? integerPageWords(*run, page, explain::narrate, source) : std::string();
        },
        [&](const kinds::GoalRunPtr& run) {
            if (!run) return std::string();
            switch (page.kind) {
                case PageKind::GoalStandardForm: return goalFormWords(*run);
                case PageKind::GoalTableau: return goalTableauWords(*run, page.tableau);
                case PageKind::GoalResult: return goalResultWords(*run);
                case PageKind::GoalGraph: return goalGraphWords(*run, page.tableau);
                default: return std::string();
            }
        },
        [&](const kinds::AssignmentRunPtr& run) {
            if (!run || page.kind != PageKind::AssignmentMatrix) return std::string();
            // Unlike the linear narration this one is not cached: each matrix page narrates the
            // assignment anew and keeps one entry.
            const std::vector<std::string> told = assignment::narrateAssignment(*run);
            return page.tableau >= 0 && page.tableau < static_cast<int>(told.size()) ? told[static_cast<std::size_t>(page.tableau)]
                                                                                      : std::string();
        },
        // A table's pages are numbered as the viewer numbers them: the costs -1, the steps from 0.
        [&](const kinds::TransportRunPtr& run) { return run ? transportNarration(*run, page.tableau) : std::string(); },
        [&](const kinds::ProjectRunPtr& run) {
            const std::optional<ProjectPage> shown = projectPageOf(page.kind);
            return run && shown ? projectPageWords(*run, *shown) : std::string();
        },
        [&](const kinds::DpRunPtr& run) { return run ? dpPageWords(*run, page) : std::string(); },
        [&](const kinds::NetworkRunPtr& run) {
            if (!run) return std::string();
            // The result page takes its words by the run's step count, not by its own tableau
            // number.
            return networkPageWords(*run, page.kind == PageKind::NetworkResult ? run->stepCount() : page.tableau);
        },
    });
}

std::vector<std::string> pageWords(const PageSource& source, const std::vector<Page>& pages) {
    std::vector<std::string> words;
    words.reserve(pages.size());
    for (const Page& page : pages) words.push_back(pageWords(source, page));
    return words;
}

}  // namespace orv
