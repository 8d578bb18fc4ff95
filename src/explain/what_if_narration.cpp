/*
 * Puts the words about the update ahead of the first page narrate() gives for the new record, or
 * returns the stated problem as the only page.
 */
#include "explain/what_if_narration.h"

#include "common/text.h"
#include "explain/narration.h"

namespace orv::explain {

std::vector<std::string> narrateWhatIf(const dual::WhatIfResult& result) {
    if (!result.problem.empty()) return {result.problem + "。"};
    std::vector<std::string> pages = narrate(result.record);
    if (pages.empty()) return pages;
    std::vector<std::string> first = result.update;
    if (!pages[0].empty()) first.push_back(pages[0]);
    pages[0] = join(first, "\n");
    return pages;
}

}  // namespace orv::explain
