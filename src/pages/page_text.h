// What the pages share in placing their texts: the margins every page keeps, a text put at a
// point, and a long text broken into lines that fit a width.
#pragma once

#include <string>
#include <vector>

#include "pages/drawing_surface.h"

namespace orv {

// The left edge of a page's texts and tables, and the top of its content: what a page prints
// above kPageTop is its header (a phase's name, an exported page's title).
inline constexpr double kPageLeft = 50.0;
inline constexpr double kPageTop = 50.0;

// The text's lines without their line ends (LF or CR LF), the empty ones left out: a page's
// notes from the words of its run.
std::vector<std::string> nonEmptyLines(const std::string& text);

// Prints the text with its top-left corner at (x, y).
void printAt(DrawingSurface& surface, double x, double y, const std::string& text);

// Prints the text over whatever was drawn there, on a white ground a pixel wider than it each way
// and `height` tall, and leaves the drawing colour black: an axis's number over the lines that
// cross it.
void printOnWhite(DrawingSurface& surface, double x, double y, const std::string& text, double height);

// The number of an axis ticked every `step`: rounded to the step, "0" for what rounds to nothing,
// at most eight significant digits in the shorter of the plain and the exponent forms.
std::string tickNumberText(double value, double step);

// The text broken into lines no wider than `width` on the surface, at characters: a line takes
// one more character while it still fits, and a character wider than the width stands alone.
std::vector<std::string> wrappedLines(const std::string& text, double width, const DrawingSurface& surface);

// The wrapped text printed from (x, y) down, a line every `lineStep`; gives the y below it.
double printWrapped(DrawingSurface& surface, double x, double y, const std::string& text, double width, double lineStep);

}  // namespace orv
