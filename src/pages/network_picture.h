// The picture of a graph or network: vertices as circles with their names, edges as lines and
// arcs with arrow heads, each labelled beside itself, the labels placed clear of every line,
// circle and other label. Where the text gives the vertices' places ("at v1 0 0") they stand
// there, scaled to the picture; otherwise the picture lays them out itself, in columns by their
// distance in edges from the source (or the first vertex), the target alone in the last column.
// Every network page draws its picture here, marked as its step wants.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network/network_model.h"
#include "pages/drawing_surface.h"

namespace orv {

struct PictureColor {
    int red = 0, green = 0, blue = 0;
    bool operator==(const PictureColor&) const = default;
};

inline constexpr PictureColor kPictureBlack{0, 0, 0};
inline constexpr PictureColor kPictureRed{200, 0, 0};
inline constexpr PictureColor kPictureBlue{0, 70, 170};
inline constexpr PictureColor kPictureGreen{0, 130, 60};
inline constexpr PictureColor kPictureGrey{150, 150, 150};
// A vertex made permanent, labelled, or on the tree.
inline constexpr PictureColor kPictureFill{204, 224, 255};

// How one vertex is drawn: its circle (filled or not, its ring's colour and width) and a label
// beside it (a Dijkstra label, a flow label), boxed where it is the step's news.
struct PictureVertex {
    bool filled = false;
    PictureColor fill = kPictureFill;
    PictureColor ring = kPictureBlack;
    double ringWidth = 1.0;
    std::string label;
    PictureColor labelColor = kPictureBlack;
    bool boxed = false;
};

// A line of the picture between two vertices: an edge, or an arc from `from` to `to`, with its
// label beside it. Two lines between the same two vertices (opposite arcs) run side by side.
struct PictureLine {
    int from = 0;
    int to = 0;
    bool directed = false;
    std::string text;
    PictureColor color = kPictureBlack;
    PictureColor textColor = kPictureBlack;
    double width = 1.0;
    bool dashed = false;
};

struct NetworkPicture {
    std::vector<PictureVertex> vertices;
    std::vector<PictureLine> lines;
};

// Where the vertices stand, in the picture's own coordinates (its top-left corner at (0, 0)),
// and the picture's size.
struct NetworkLayout {
    std::vector<PagePoint> centres;
    double radius = 14.0;
    double width = 0.0;
    double height = 0.0;
};

NetworkLayout layoutNetwork(const network::NetworkModel& model, const DrawingSurface& surface);

// The network as typed: each edge or arc with its number (a flow arc: its capacity, and its
// second number after a comma).
NetworkPicture plainPicture(const network::NetworkModel& model);

// Draws the picture with its top-left corner at `origin`.
void drawNetworkPicture(DrawingSurface& surface, const NetworkLayout& layout, PagePoint origin,
                        const std::vector<std::string>& names, const NetworkPicture& picture);

// The vertex whose circle holds the point, and the line (into picture.lines) nearest the point
// within a few pixels: for a click on the picture drawn at `origin`.
std::optional<int> vertexAt(const NetworkLayout& layout, PagePoint origin, PagePoint point);
std::optional<int> lineAt(const NetworkLayout& layout, PagePoint origin, const NetworkPicture& picture, PagePoint point);

}  // namespace orv
