// The words (说明) of a run's pages: what the step viewer's 说明 panel and the web page show beside
// each page, both from here, as drawPage draws the page itself.
#pragma once

#include <string>
#include <vector>

#include "pages/page_list.h"
#include "pages/page_source.h"

namespace orv {

// The page's words, its sentences separated by "\n"; empty where the page has none (a
// standard-form page: the panel says why in a placeholder of its own).
std::string pageWords(const PageSource& source, const Page& page);

// The words of every page of the list, in order.
std::vector<std::string> pageWords(const PageSource& source, const std::vector<Page>& pages);

}  // namespace orv
