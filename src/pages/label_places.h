// Keeping a picture's labels clear: every line, arrow head and point drawn and every text already
// placed is noted, and a label is put where its box meets none of them, so that no line runs
// through a label and no label hides another. The graphical method's picture and the network
// pictures place their labels this way; both draw their lines first and their labels last.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "pages/drawing_surface.h"

namespace orv {

// What a line of the surface's font takes, near enough, for a label's box.
inline constexpr double kLabelTextHeight = 16.0;
// Room kept between a label and what it must not touch.
inline constexpr double kLabelClearance = 2.0;
// How many places the crowded labels of one picture may try, all together, when every place
// offered meets something: a few such labels are searched round to the end, but a picture where
// nearly every place is taken (a network of hundreds of edges) is not searched round every label.
inline constexpr int kLabelSearchPlaces = 20000;

// Passes everything on to the picture's surface and notes what a label must keep clear of. What
// was drawn before it watches (a grid) is no obstacle: a label may stand on it.
class LabelObstacles final : public ForwardingSurface {
public:
    // `searchPlaces`: the picture's budget of places for its crowded labels, again after clear().
    explicit LabelObstacles(DrawingSurface& target, int searchPlaces = kLabelSearchPlaces)
        : ForwardingSurface(target), searchBudget_(searchPlaces), searchPlaces_(searchPlaces) {}

    void clear() override;
    void lineRelative(double dx, double dy) override;
    void line(double x1, double y1, double x2, double y2) override;
    void setLineStyle(LineStyle style, double width) override;
    void fillPolygon(const std::vector<PagePoint>& corners) override;

    // How many things the text's box at (x, y) would meet; how many a box would (a framed label);
    // counted up to `atMost`, which is enough to compare two places.
    int conflicts(double x, double y, const std::string& text, int atMost = std::numeric_limits<int>::max()) const;
    int conflicts(const PageRect& box, int atMost = std::numeric_limits<int>::max()) const;
    // A box that labels keep clear of, though nothing is drawn there (yet).
    void keepClear(const PageRect& box);
    // Takes one place from the picture's search budget; false once it is spent.
    bool takeSearchPlace();

private:
    void noteText(const std::string& text) override;
    void addBox(const PageRect& box);
    // Files obstacle `index` under every cell of the grid that its box, widened by `pad`, reaches.
    void file(int index, PageRect reach, double pad);
    // Files segment `index` from p to q under the cells that it, widened by `pad`, reaches.
    void fileSegment(int index, PagePoint p, PagePoint q, double pad);

    struct Segment {
        PagePoint p, q;
        double halfWidth;
    };
    std::vector<Segment> segments_;
    std::vector<PageRect> boxes_;
    double width_ = 1.0;
    int searchBudget_;
    int searchPlaces_;
    // A coarse grid over the page: each cell lists the obstacles that reach into it (segments by
    // their index, boxes after them by -1 - index), so that a label is checked only against what
    // is near it; a network of thousands of arcs is labelled in a blink.
    std::unordered_map<std::int64_t, std::vector<int>> cells_;
    mutable std::vector<unsigned> seen_;
    mutable unsigned query_ = 0;
};

// Prints the text at the first of the places (tops-left of its box) inside `within` where it
// meets nothing; where every place meets something, at the one that meets least. Gives the box
// it was printed in (empty when there were no places).
PageRect placeLabel(LabelObstacles& surface, const std::vector<PagePoint>& places, const std::string& text,
                    const PageRect& within);

// Places round a point for a label `width` wide, nearest first: above right, above left, below
// right, below left, right, left, and then a little further out.
std::vector<PagePoint> placesAround(PagePoint at, double width, double gap);

}  // namespace orv
