// A page away from the viewer (a PDF or printed sheet, a PNG) has no strip to show its title in,
// so the title heads the page in its top margin. Some pages print a text of their own there (a
// two-phase tableau names its phase); the title then joins that text on the same line, after it,
// instead of being printed over it.
#pragma once

#include <string>

#include "pages/drawing_surface.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "pages/page_text.h"

namespace orv {

// The top of the title when the page prints nothing in its top margin.
inline constexpr double kHeadingTop = 15.0;
inline constexpr double kHeadingLeft = kPageLeft;

// Draws the page as drawPage does, then its title (the text it gave the state label) at the head
// of the page. Returns the title.
std::string drawHeadedPage(const PageSource& source, const Page& page, DrawingSurface& surface);

}  // namespace orv
