/*
 * Composes the pages of a solved network run on a drawing surface: the network itself, one page a
 * step, and the result. drawNetworkPage picks the page from its number; builders turn the stored
 * steps into a picture with its marks and into grids of cells, and drawComposed lays these out
 * with title and notes. Nothing is computed anew for the algorithms: the builders read the run's
 * results, and for practice a NetworkShown limits what is revealed. Colour is the surface's
 * lasting state, so drawing code sets it before use. floydCells repeats the layout of the drawn
 * matrix, and the two must stay in step.
 */
#include "pages/network_pages.h"

#include <algorithm>

#include "network/flow_text.h"
#include "network/network_text.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using namespace orv::network;

// With kPictureTop this is the picture's origin, which networkPictureOrigin() hands to callers;
// the title and the notes start at the same left edge.
constexpr double kLeft = 24;
constexpr double kTitleTop = 14;
constexpr double kPictureTop = 40;
constexpr double kTableGap = 20;
// The top of the first table. drawComposed and floydCells both start from it, so that a point on
// the page is matched to the entry drawn there.
constexpr double kTableTop = 52;
constexpr double kRowHeight = 24;
constexpr double kCellPad = 7;
constexpr double kLineStep = 21;
constexpr double kNotesWidth = 760;
// The edges of the tree found so far, and the step's own edge.
constexpr double kTreeWidth = 2.5;
constexpr double kStepWidth = 3.0;

// The index must not be negative: -1 would turn into the largest size_t. Page -1 and the "none"
// values of -1 therefore have to be dealt with before this is called.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

void color(DrawingSurface& s, PictureColor c) { s.setDrawingColor(c.red, c.green, c.blue); }

// --- Tables ----------------------------------------------------------------------------------

struct GridCell {
    std::string text;
    PictureColor color = kPictureBlack;
    // Frames the text itself, not the whole cell; drawGrid ignores it when the text is empty.
    bool boxed = false;
};
using Grid = std::vector<std::vector<GridCell>>;

// The edges of a grid's columns and rows as drawGrid lays it out at (x, y).
struct GridPlace {
    // Edges, not cells: column k lies between columns[k] and columns[k + 1], so there is one edge
    // more than there are columns. Rows are kept the same way.
    std::vector<double> columns;
    std::vector<double> rows;
};

// Measures without drawing, so that drawGrid and floydCells get the same edges. A column takes its
// widest text plus padding on both sides, but at least `narrowest`: a text 40 wide gives 40 + 14 =
// 54, one 10 wide gives 24 and is raised to 30.
GridPlace placeGrid(const Grid& grid, double x, double y, const DrawingSurface& s, double narrowest = 30.0) {
    std::size_t width = 0;
    // Rows may differ in length; the longest one sets the number of columns, so that widths[c]
    // below is in range for each row.
    for (const auto& row : grid) width = std::max(width, row.size());
    std::vector<double> widths(width, 0.0);
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], s.textWidth(row[c].text) + 2 * kCellPad);
    }
    GridPlace place;
    place.columns.push_back(x);
    for (const double w : widths) place.columns.push_back(place.columns.back() + std::max(w, narrowest));
    place.rows.push_back(y);
    for (std::size_t r = 0; r < grid.size(); ++r) place.rows.push_back(place.rows.back() + kRowHeight);
    return place;
}

// A table ruled on every cell, its first row and column the headings; gives its bottom.
double drawGrid(DrawingSurface& s, const Grid& grid, double x, double y, double narrowest = 30.0) {
    // A grid without rows takes no room and draws no rules.
    if (grid.empty()) return y;
    const GridPlace place = placeGrid(grid, x, y, s, narrowest);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const GridCell& cell = grid[r][c];
            if (cell.text.empty()) continue;
            const double w = s.textWidth(cell.text);
            // Centres the text between the column's edges: in a column from 100 to 154 a text 40
            // wide starts at 100 + (54 - 40) / 2 = 107.
            const double left = place.columns[c] + (place.columns[c + 1] - place.columns[c] - w) / 2;
            const double top = place.rows[r] + (kRowHeight - 16) / 2;
            color(s, cell.color);
            printAt(s, left, top, cell.text);
            if (cell.boxed) {
                // The frame reaches 3 past the text at each side and from 3 to 21 below the row's
                // top edge, which keeps it inside the padding of 7 and the row height of 24, clear
                // of the rules.
                s.line(left - 3, top - 1, left + w + 3, top - 1);
                s.line(left + w + 3, top - 1, left + w + 3, top + 17);
                s.line(left + w + 3, top + 17, left - 3, top + 17);
                s.line(left - 3, top + 17, left - 3, top - 1);
            }
        }
    }
    // The last printed cell may have left red or blue on the surface; the rules must not take that
    // colour.
    color(s, kPictureBlack);
    const double right = place.columns.back(), bottom = place.rows.back();
    // The rules run over the full width and height, so a row with fewer cells still gets its empty
    // ones ruled.
    for (const double row : place.rows) s.line(x, row, right, row);
    for (const double column : place.columns) s.line(column, y, column, bottom);
    return bottom;
}

// Each note starts at the y that the one before it gave back after wrapping, and the last y is
// handed on.
double drawNotes(DrawingSurface& s, double y, const std::vector<std::string>& notes) {
    for (const std::string& note : notes) y = printWrapped(s, kLeft, y, note, kNotesWidth, kLineStep);
    return y;
}

// --- Dijkstra --------------------------------------------------------------------------------

// The edge or arc an edge of the model has between two vertices, as a line of the picture.
int lineBetween(const NetworkModel& model, int a, int b) {
    // An undirected edge matches either way round, a directed one only from a to b. Where several
    // match, the first in the model's order is given. The index serves for picture.lines too,
    // which the callers take to be in the order of model.edges.
    for (std::size_t e = 0; e < model.edges.size(); ++e) {
        const Edge& edge = model.edges[e];
        if ((edge.from == a && edge.to == b) || (!edge.directed && edge.from == b && edge.to == a)) return static_cast<int>(e);
    }
    // No such edge. The callers index with the result unchecked, so they may only ask for pairs
    // that a label or a path joins by an edge.
    return -1;
}

NetworkPicture dijkstraPicture(const NetworkRun& run, int step) {
    const NetworkModel& model = run.model;
    NetworkPicture picture = plainPicture(model);
    // One step holds the labels of all vertices, so the picture is built from it alone, without
    // going through the earlier steps.
    const DijkstraStep& s = run.dijkstra->steps[at(step)];
    for (int v = 0; v < model.vertexCount(); ++v) {
        const Label& label = s.labels[at(v)];
        PictureVertex& look = picture.vertices[at(v)];
        if (label.permanent) {
            look.filled = true;
            // A vertex without a predecessor, such as the start of the paths, has no tree edge to
            // mark.
            if (label.from >= 0) {
                PictureLine& line = picture.lines[at(lineBetween(model, label.from, v))];
                line.width = v == s.permanent ? kStepWidth : kTreeWidth;
                line.color = v == s.permanent ? kPictureRed : kPictureGreen;
            }
        }
        // A vertex not reached yet has no value and stays without a label, rather than showing an
        // infinite one.
        if (!label.value) continue;
        look.label = labelText(model, label);
        look.labelColor = label.permanent ? kPictureBlack : kPictureBlue;
        if (v == s.permanent) {
            look.labelColor = kPictureRed;
            look.boxed = true;
            look.ring = kPictureRed;
            look.ringWidth = 2;
        }
    }
    return picture;
}

// One row a step, one column a vertex: a vertex's T label while it is temporary, its P label
// boxed in the row it becomes permanent, nothing after.
Grid dijkstraTable(const NetworkRun& run, int step) {
    const NetworkModel& model = run.model;
    Grid grid;
    std::vector<GridCell> head{{"步骤"}, {"P标号"}};
    for (const std::string& name : model.vertices) head.push_back({name});
    grid.push_back(head);
    for (int k = 0; k <= step; ++k) {
        const DijkstraStep& s = run.dijkstra->steps[at(k)];
        std::vector<GridCell> row{{std::to_string(k + 1)}, {vertexName(model, s.permanent)}};
        for (int v = 0; v < model.vertexCount(); ++v) {
            const Label& label = s.labels[at(v)];
            // Permanent since an earlier row: its cell stays blank. A vertex fixed in step 3 has
            // its temporary label in rows 1 and 2, the boxed one in row 3 and nothing from row 4
            // on.
            const bool earlier = label.permanent && v != s.permanent;
            if (earlier) row.push_back({});
            else if (v == s.permanent) row.push_back({distanceText(label.value), k == step ? kPictureRed : kPictureBlack, true});
            else row.push_back({distanceText(label.value), kPictureBlack});
        }
        grid.push_back(row);
    }
    return grid;
}

// --- Floyd -----------------------------------------------------------------------------------

struct FloydShown {
    // Points into the run's steps, so the run must outlive this value. The matrices are copies,
    // because practice overwrites single entries in them.
    const FloydStep* step;
    std::vector<std::vector<Distance>> d;
    std::vector<std::vector<int>> r;
    std::vector<std::pair<int, int>> changed;
};

// The matrices a Floyd page shows: a step's own, or in practice the step before with the entries
// found so far changed.
FloydShown floydShown(const NetworkRun& run, int page, const NetworkShown* practice) {
    const auto& steps = run.floyd->steps;
    // In practice `page` is not used. The step practised must be at least 1, as the step before it
    // is read: step 0 has none.
    if (practice && practice->floydStep) {
        const FloydStep& target = steps[at(*practice->floydStep)];
        const FloydStep& before = steps[at(*practice->floydStep - 1)];
        // The step is the target although the entries come from the one before, so headings and
        // marked vertex belong to the step being worked out. With step 2 and (0, 2) found, the
        // page is headed D(2) and shows D(1) with only that entry taken from D(2), in red.
        FloydShown shown{&target, before.d, before.r, practice->found};
        for (const auto& [i, j] : practice->found) {
            shown.d[at(i)][at(j)] = target.d[at(i)][at(j)];
            shown.r[at(i)][at(j)] = target.r[at(i)][at(j)];
        }
        return shown;
    }
    const FloydStep& step = steps[at(page)];
    return {&step, step.d, step.r, step.changed};
}

// Every column of Floyd's matrices as wide as the widest entry of any step, so that the entries
// stand in the same places on every page.
double floydColumnWidth(const NetworkRun& run, const DrawingSurface& s) {
    double widest = 0;
    // The names count as well: they head the columns and are also the entries of R.
    for (const std::string& name : run.model.vertices) widest = std::max(widest, s.textWidth(name));
    // An entry has the text of D(0) or of the step that last changed it.
    for (const auto& row : run.floyd->steps.front().d) {
        for (const Distance& d : row) widest = std::max(widest, s.textWidth(distanceText(d)));
    }
    for (const FloydStep& step : run.floyd->steps) {
        for (const auto& [i, j] : step.changed) widest = std::max(widest, s.textWidth(distanceText(step.d[at(i)][at(j)])));
    }
    // The corner heading with the greatest step number. Padding is added below as placeGrid does
    // it, so that its minimum width, not a single text, decides the columns.
    widest = std::max(widest, s.textWidth("D(" + std::to_string(run.model.vertexCount()) + ")"));
    return widest + 2 * kCellPad;
}

Grid floydGrid(const NetworkRun& run, const FloydShown& shown, bool distances) {
    const NetworkModel& model = run.model;
    const int k = shown.step->k;
    Grid grid;
    std::vector<GridCell> head{{distances ? "D(" + std::to_string(k) + ")" : "R(" + std::to_string(k) + ")"}};
    // Column j is vertex j + 1 of the method's count, hence k - 1. At step 0 this is -1 and no
    // heading turns blue.
    for (int j = 0; j < model.vertexCount(); ++j) head.push_back({vertexName(model, j), j == k - 1 ? kPictureBlue : kPictureBlack});
    grid.push_back(head);
    for (int i = 0; i < model.vertexCount(); ++i) {
        std::vector<GridCell> row{{vertexName(model, i), i == k - 1 ? kPictureBlue : kPictureBlack}};
        for (int j = 0; j < model.vertexCount(); ++j) {
            const bool changed = std::find(shown.changed.begin(), shown.changed.end(), std::pair{i, j}) != shown.changed.end();
            // A negative next vertex means that no path is known; the entry of R is left blank.
            const int next = shown.r[at(i)][at(j)];
            GridCell cell{distances ? distanceText(shown.d[at(i)][at(j)]) : (next >= 0 ? vertexName(model, next) : std::string())};
            if (changed) cell.color = kPictureRed;
            // A negative distance from a vertex to itself shows a negative cycle. The diagonal
            // entry is read without a check, so it must hold a value. Both assignments after the
            // condition belong to it, joined by the comma.
            if (distances && i == j && sgn(*shown.d[at(i)][at(j)]) < 0) cell.boxed = true, cell.color = kPictureRed;
            row.push_back(cell);
        }
        grid.push_back(row);
    }
    return grid;
}

NetworkPicture floydPicture(const NetworkRun& run, const FloydShown& shown) {
    NetworkPicture picture = plainPicture(run.model);
    const int k = shown.step->k;
    // Step k lets paths pass through the first k vertices. For k = 3 vertex 2, the new one, is
    // filled and ringed, and vertices 0 and 1 are only filled; for k = 0 nothing is marked.
    if (k > 0) {
        PictureVertex& via = picture.vertices[at(k - 1)];
        via.filled = true;
        via.ring = kPictureBlue;
        via.ringWidth = 2;
    }
    for (int v = 0; v < k - 1; ++v) picture.vertices[at(v)].filled = true;
    return picture;
}

// --- Spanning trees --------------------------------------------------------------------------

NetworkPicture treePicture(const NetworkRun& run, int step, const NetworkShown* shown) {
    const NetworkModel& model = run.model;
    const TreeResult& tree = *run.tree;
    NetworkPicture picture = plainPicture(model);
    // `step` may be -1, before the first step: the loops over the steps then do not run and the
    // network stays nearly plain. The marks are laid on in order, and later ones replace earlier
    // ones on the same line.
    if (tree.method == TreeMethod::BreakCycle) {
        for (int k = 0; k <= step; ++k) {
            PictureLine& deleted = picture.lines[at(tree.steps[at(k)].edge)];
            deleted.dashed = true;
            deleted.color = k == step ? kPictureRed : kPictureGrey;
            deleted.textColor = deleted.color;
            deleted.width = k == step ? 2 : 1;
        }
        // In practice the cycle is not given away here; what the student has marked comes from
        // pendingCycle below.
        if (step >= 0 && !shown) {
            for (const int e : tree.steps[at(step)].cycleEdges) {
                // The deleted edge is on the cycle too, and must keep the red it was just given.
                if (e == tree.steps[at(step)].edge) continue;
                picture.lines[at(e)].color = kPictureBlue;
                picture.lines[at(e)].width = kTreeWidth;
            }
        }
        // After the last deletion what remains is the tree, and its green replaces the blue of the
        // last cycle. This also holds for step -1 when there are no steps at all (-1 + 1 = 0): the
        // network was a tree from the start.
        if (step + 1 == static_cast<int>(tree.steps.size())) {
            for (const int e : tree.treeEdges) picture.lines[at(e)].color = kPictureGreen, picture.lines[at(e)].width = kTreeWidth;
        }
        // Comes last, so that the cycle being marked in practice shows over the other colours.
        for (const int e : shown ? shown->pendingCycle : std::vector<int>()) {
            picture.lines[at(e)].color = kPictureBlue;
            picture.lines[at(e)].width = kTreeWidth;
        }
        return picture;
    }
    // Replays the decisions up to this step: earlier ones in green or grey, this step's in red. A
    // refused edge keeps its width and is dashed, and it does not fill its ends.
    for (int k = 0; k <= step; ++k) {
        const TreeStep& s = tree.steps[at(k)];
        PictureLine& line = picture.lines[at(s.edge)];
        if (s.taken) {
            line.color = k == step ? kPictureRed : kPictureGreen;
            line.width = k == step ? kStepWidth : kTreeWidth;
            picture.vertices[at(model.edges[at(s.edge)].from)].filled = true;
            picture.vertices[at(model.edges[at(s.edge)].to)].filled = true;
        } else {
            line.dashed = true;
            line.color = k == step ? kPictureRed : kPictureGrey;
            line.textColor = line.color;
        }
    }
    // Prim grows its tree from the first vertex, which counts as in the tree before an edge is
    // chosen.
    if (tree.method == TreeMethod::Prim && step < 0 && !model.vertices.empty()) picture.vertices[0].filled = true;
    return picture;
}

Grid treeTable(const NetworkRun& run, int step) {
    const NetworkModel& model = run.model;
    const TreeResult& tree = *run.tree;
    Grid grid;
    const bool breaking = tree.method == TreeMethod::BreakCycle;
    grid.push_back(breaking ? std::vector<GridCell>{{"步骤"}, {"圈"}, {"去掉的边"}, {"长度"}}
                            : std::vector<GridCell>{{"步骤"}, {"边"}, {"长度"}, {"结果"}});
    // For step -1 only the headings remain: the empty table of a practice not yet begun.
    for (int k = 0; k <= step; ++k) {
        const TreeStep& s = tree.steps[at(k)];
        const PictureColor c = k == step ? kPictureRed : kPictureBlack;
        const std::string length = numberText(model.edges[at(s.edge)].length);
        if (breaking) {
            grid.push_back({{std::to_string(k + 1)}, {cycleText(model, s.cycle)}, {edgeText(model, s.edge), c}, {length, c}});
        } else {
            const std::string result = s.taken ? std::string("选入") : "舍去（圈" + cycleText(model, s.cycle) + "）";
            grid.push_back({{std::to_string(k + 1)}, {edgeText(model, s.edge), c}, {length}, {result, c}});
        }
    }
    return grid;
}

// Filled with braces in member order; a list that stops after the tables leaves evenColumns false.
struct StepParts {
    NetworkPicture picture;
    std::vector<Grid> tables;
    bool evenColumns = false;  // Floyd's matrices: every column as wide as the widest entry
};

// --- Flows -----------------------------------------------------------------------------------

// A table of the flow's words as a page draws it: its marked cells red and boxed.
Grid gridOf(const FlowTable& table) {
    Grid grid;
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        std::vector<GridCell> row;
        for (std::size_t c = 0; c < table.cells[r].size(); ++c) {
            // The marks must have the same shape as the cells, since both are read with the same
            // indices.
            const bool marked = table.marked[r][c];
            row.push_back({table.cells[r][c], marked ? kPictureRed : kPictureBlack, marked});
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

// Every arc with its "(c,f)".
NetworkPicture flowPicture(const NetworkRun& run, const std::vector<Rational>& flow) {
    // The flow needs one value for each edge, in the model's order. A flow problem keeps an arc's
    // capacity in `length`: capacity 5 with flow 3 gives "(5,3)".
    NetworkPicture picture = plainPicture(run.model);
    for (std::size_t e = 0; e < run.model.edges.size(); ++e) {
        picture.lines[e].text = "(" + numberText(run.model.edges[e].length) + "," + numberText(flow[e]) + ")";
    }
    return picture;
}

// The cut belongs to the whole run, not to a round. It is therefore drawn only for a round that
// found no path and for the result.
void markCut(const NetworkRun& run, NetworkPicture& picture) {
    for (const int v : run.maxFlow->sourceSide) picture.vertices[at(v)].filled = true;
    for (const int e : run.maxFlow->cutArcs) {
        PictureLine& line = picture.lines[at(e)];
        line.dashed = true;
        line.color = line.textColor = kPictureRed;
        line.width = kTreeWidth;
    }
}

// Appends the change to the text already on the arc, so flowPicture must have written it first.
// With θ = 2, "(5,3)" becomes "(5,3)+2" on an arc passed forwards and "(5,3)−2" on one passed
// backwards. path.forward runs parallel to path.arcs.
void markPath(NetworkPicture& picture, const FlowPath& path) {
    const std::string theta = numberText(path.theta);
    for (std::size_t k = 0; k < path.arcs.size(); ++k) {
        PictureLine& line = picture.lines[at(path.arcs[k])];
        line.color = line.textColor = kPictureRed;
        line.width = kStepWidth;
        line.text += (path.forward[k] ? "+" : "−") + theta;
    }
}

NetworkPicture labellingPicture(const NetworkRun& run, int round) {
    const NetworkModel& model = run.model;
    const LabellingRound& r = run.maxFlow->rounds[at(round)];
    // The flow as it stood before this round's change: the ±θ on the arcs is to be applied to it.
    NetworkPicture picture = flowPicture(run, flowBefore(*run.maxFlow, at(round)));
    for (int v = 0; v < model.vertexCount(); ++v) {
        if (!r.labels[at(v)]) continue;
        PictureVertex& look = picture.vertices[at(v)];
        look.filled = true;
        look.label = flowLabelText(model, *r.labels[at(v)]);
        look.labelColor = kPictureBlue;
        // The sink is picked out only once it has a label. The whole comma chain hangs on the
        // condition.
        if (v == model.target) look.labelColor = kPictureRed, look.boxed = true, look.ring = kPictureRed, look.ringWidth = 2;
    }
    // Without a path to the sink the labelled vertices are one side of the minimum cut, so the cut
    // is shown instead.
    if (r.path.empty()) markCut(run, picture);
    else markPath(picture, r.path);
    return picture;
}

// W(f) on the network's places: an arc a line, two arcs of the same way between two vertices (an
// arc beside a reversed opposite one) one line with both lengths; beside each vertex its distance.
NetworkPicture cheapestPicture(const NetworkRun& run, int round) {
    const NetworkModel& model = run.model;
    const CheapestRound& r = run.minCost->rounds[at(round)];
    // These arcs are not the model's edges, so the picture's lines are made here and not by
    // plainPicture. The list must come from this same flow, because r.through holds indices into
    // it.
    const std::vector<LengthArc> w = lengthNetwork(model, flowBefore(model, *run.minCost, at(round)));
    NetworkPicture picture;
    picture.vertices.resize(model.vertices.size());
    // From an arc of w to its line in the picture; several arcs may share one line, so the two
    // indices drift apart.
    std::vector<int> lineOf(w.size(), -1);
    for (std::size_t a = 0; a < w.size(); ++a) {
        // Looks for a line with the same direction. A second arc from u to v adds its length to
        // the first one's text after a comma, while an arc from v to u gets a line of its own.
        for (std::size_t l = 0; l < picture.lines.size() && lineOf[a] < 0; ++l) {
            if (picture.lines[l].from == w[a].from && picture.lines[l].to == w[a].to) lineOf[a] = static_cast<int>(l);
        }
        if (lineOf[a] >= 0) {
            picture.lines[at(lineOf[a])].text += "," + numberText(w[a].length);
            continue;
        }
        lineOf[a] = static_cast<int>(picture.lines.size());
        picture.lines.push_back({w[a].from, w[a].to, true, numberText(w[a].length)});
        // The colour comes from the arc that opened the line; one merged into it later adds only
        // its length.
        if (!w[a].forward) picture.lines.back().color = picture.lines.back().textColor = kPictureBlue;
    }
    for (int v = 0; v < model.vertexCount(); ++v) {
        // The last iteration's distances, which are the final ones; an empty value means the
        // vertex cannot be reached.
        const FlowDistance& d = r.distances.back()[at(v)];
        PictureVertex& look = picture.vertices[at(v)];
        // "d=4", so that a distance is not read as the length of an arc beside it.
        look.label = "d=" + (d ? numberText(*d) : std::string("+∞"));
        look.labelColor = kPictureGreen;
        look.filled = d.has_value();
    }
    // Walks back from the target by the arc that reached each vertex. The walk ends only at the
    // source, so it is made only when a path exists. Red comes after the blue of the reversed arcs
    // and replaces it.
    if (!r.path.empty()) {
        std::vector<int> lines;
        for (int v = model.target; v != model.source; v = w[at(r.through[at(v)])].from) lines.push_back(lineOf[at(r.through[at(v)])]);
        std::reverse(lines.begin(), lines.end());
        for (const int l : lines) {
            picture.lines[at(l)].color = picture.lines[at(l)].textColor = kPictureRed;
            picture.lines[at(l)].width = kStepWidth;
        }
    }
    PictureVertex& target = picture.vertices[at(model.target)];
    target.labelColor = kPictureRed, target.boxed = true, target.ring = kPictureRed, target.ringWidth = 2;
    return picture;
}

// Expects a maximum flow or a minimum cost flow in the run; for the latter the first table must be
// the list of W(f)'s arcs, which is dropped.
StepParts flowParts(const NetworkRun& run, int round) {
    std::vector<Grid> tables;
    for (const FlowTable& table : flowRoundTables(run, round)) tables.push_back(gridOf(table));
    if (run.maxFlow) return {labellingPicture(run, round), tables};
    // W(f)'s arcs stand in the picture; the page keeps Bellman–Ford's table and the flow.
    tables.erase(tables.begin());
    return {cheapestPicture(run, round), tables};
}

// A round while a student practises it: the labels given so far, no path and no θ (maximum
// flow); W(f), its path and Bellman–Ford's table, but not the flow the path's θ gives.
StepParts flowPracticeParts(const NetworkRun& run, const NetworkShown& shown) {
    const int round = *shown.flowRound;
    // Table 0 holds the labels of a maximum flow; for minimum cost table 0 lists W(f), already in
    // the picture, so Bellman–Ford's table 1 is taken.
    Grid table = gridOf(flowRoundTables(run, round)[run.maxFlow ? 0 : 1]);
    if (run.minCost) return {cheapestPicture(run, round), {table}};
    const LabellingRound& r = run.maxFlow->rounds[at(round)];
    NetworkPicture picture = flowPicture(run, flowBefore(*run.maxFlow, at(round)));
    // The labels are revealed in the order the method gave them. flowLabels must not exceed the
    // number of vertices labelled in this round, here and in the search below.
    for (int k = 0; k < shown.flowLabels; ++k) {
        const int v = r.labelled[at(k)];
        picture.vertices[at(v)].filled = true;
        picture.vertices[at(v)].label = flowLabelText(run.model, *r.labels[at(v)]);
        picture.vertices[at(v)].labelColor = kPictureBlue;
    }
    // The labels table's second row: a vertex's label once it is given.
    for (int v = 0; v < run.model.vertexCount(); ++v) {
        // The first column holds the headings, so vertex v stands in column v + 1.
        GridCell& cell = table[1][at(v) + 1];
        const auto given = std::find(r.labelled.begin(), r.labelled.begin() + shown.flowLabels, v);
        if (given == r.labelled.begin() + shown.flowLabels) cell.text.clear();
        // Takes back the red and the box that gridOf put on marked cells: they would show how the
        // round ends.
        cell.color = kPictureBlack;
        cell.boxed = false;
    }
    return {picture, {table}};
}

std::string flowPracticeTitle(const NetworkRun& run, int round) {
    const std::string head = "第" + std::to_string(round + 1) + "轮";
    if (run.maxFlow) return head + "标号";
    const CheapestRound& r = run.minCost->rounds[at(round)];
    // With no path there is no change of flow to hold back, so the ordinary title will do.
    if (r.path.empty()) return flowRoundTitle(run, round);
    return head + "：W(f" + std::to_string(round) + ")中的最短路" + pathText(run.model, r.path.vertices) + "，长" + numberText(r.pathCost);
}

std::vector<std::string> flowNotes(const NetworkRun& run, int round) {
    if (run.maxFlow) {
        if (run.maxFlow->rounds[at(round)].path.empty()) {
            return {"弧旁是(容量,流量)，顶点旁是标号，涂色的顶点已标号，组成S；红色虚线是最小截集(S, V−S)的弧（V是全部顶点）。"};
        }
        return {"弧旁是(容量,流量)，顶点旁是标号，涂色的顶点已标号；红线是增广链，+θ、−θ是这条弧流量的调整。"};
    }
    // The first note must stay the one about the picture: practice shows it alone, because the
    // second speaks of the flow after the change.
    return {"图是长度网络W(f" + std::to_string(round) + ")：弧旁是长度，蓝色的是反向弧（长度是费用的相反数）；顶点旁的d是Bellman–Ford算出的最短路长，红线是最短路。",
            "右边是Bellman–Ford的表，一列一次迭代；下面是各弧的流量和这一轮调整后的流量。"};
}

NetworkPicture flowResultPicture(const NetworkRun& run) {
    if (run.maxFlow) {
        NetworkPicture picture = flowPicture(run, run.maxFlow->flow);
        markCut(run, picture);
        return picture;
    }
    NetworkPicture picture = plainPicture(run.model);
    for (std::size_t e = 0; e < run.model.edges.size(); ++e) {
        PictureLine& line = picture.lines[e];
        const Rational& f = run.minCost->flow[e];
        line.text = numberText(f);
        // An arc in use turns green and wide but keeps its text colour; an arc without flow goes
        // grey, text included.
        if (sgn(f) > 0) line.color = kPictureGreen, line.width = kTreeWidth;
        else line.color = line.textColor = kPictureGrey;
    }
    return picture;
}

// --- Pages -----------------------------------------------------------------------------------

StepParts stepParts(const NetworkRun& run, int step, const NetworkShown* shown) {
    // The first result that fits decides, and a tree is what is left, so the run must hold one of
    // them. Only the tree's builders take step -1.
    if (run.dijkstra) return {dijkstraPicture(run, step), {dijkstraTable(run, step)}};
    if (run.model.flowProblem()) return flowParts(run, step);
    if (run.floyd) {
        const FloydShown matrices = floydShown(run, step, shown);
        return {floydPicture(run, matrices), {floydGrid(run, matrices, true), floydGrid(run, matrices, false)}, true};
    }
    return {treePicture(run, step, shown), {treeTable(run, step)}};
}

// The picture at the left, the tables right of it one under another, the notes under both.
void drawComposed(DrawingSurface& s, const NetworkRun& run, const std::string& title, const NetworkPicture& picture,
                  const std::vector<Grid>& tables, const std::vector<std::string>& notes, bool evenColumns = false) {
    color(s, kPictureBlack);
    printAt(s, kLeft, kTitleTop, title);
    // The layout depends on the model and the surface alone, not on the step, so the picture and
    // the tables beside it keep their places from page to page.
    const NetworkLayout layout = layoutNetwork(run.model, s);
    drawNetworkPicture(s, layout, networkPictureOrigin(), run.model.vertices, picture);
    double y = kTableTop;
    const double narrowest = evenColumns ? floydColumnWidth(run, s) : 30.0;
    // Each table begins kTableGap below the one before, and y is left that far below the last.
    for (const Grid& table : tables) y = drawGrid(s, table, kLeft + layout.width + kTableGap, y, narrowest) + kTableGap;
    // The notes go below whichever reaches lower. A picture 300 high ends at 340 and a table of 4
    // rows at 52 + 96 = 148, plus the gap 168, so the notes start at 344; with 14 rows the table
    // side gives 408 and they start at 412.
    y = std::max(y, kPictureTop + layout.height) + 4;
    drawNotes(s, y, notes);
}

std::vector<std::string> stepNotes(const NetworkRun& run, int step, const NetworkShown* shown) {
    if (run.dijkstra) {
        return {"顶点旁是标号（最短路长, 来处）：涂色的是P标号，蓝字是T标号；红框是这一步新得到的P标号，绿线是已经找到的最短路。"};
    }
    if (run.floyd) {
        std::vector<std::string> notes{"红字是这一步变小的元素；蓝色的是这一步允许经过的顶点。R中r(i,j)是从i到j的路上i的下一个顶点。"};
        // The cycle is announced only on the last step, where the calculation stopped, and not in
        // practice, where it would tell the outcome.
        if (!shown && !run.floyd->negativeCycle.empty() && step + 1 == run.stepCount()) {
            notes.push_back("对角线出现负数：有负回路" + cycleText(run.model, run.floyd->negativeCycle) + "，计算停止。");
        }
        return notes;
    }
    if (run.model.flowProblem()) return flowNotes(run, step);
    switch (run.tree->method) {
        case TreeMethod::Kruskal: return {"绿线是已选入的边，红线是这一步的边，虚线是舍去的边。"};
        case TreeMethod::BreakCycle: return {"蓝线是这一步的圈，红色虚线是从圈中去掉的最长边，灰色虚线是以前去掉的边。"};
        case TreeMethod::Prim: return {"涂色的顶点已在树上；绿线是树的边，红线是这一步加入的边。"};
    }
    return {};
}

void drawGraphPage(const NetworkRun& run, DrawingSurface& s) {
    s.setStateLabel("网络图");
    drawComposed(s, run, "网络图：" + problemName(run), plainPicture(run.model), {}, nonEmptyLines(graphWords(run)));
}

void drawResultPage(const NetworkRun& run, DrawingSurface& s) {
    s.setStateLabel("结果");
    NetworkPicture picture = plainPicture(run.model);
    std::vector<Grid> tables;
    if (run.dijkstra) {
        const auto& labels = run.dijkstra->finalLabels();
        for (int v = 0; v < run.model.vertexCount(); ++v) {
            if (labels[at(v)].permanent) picture.vertices[at(v)].filled = true;
            if (labels[at(v)].value) picture.vertices[at(v)].label = labelText(run.model, labels[at(v)]);
            if (labels[at(v)].from >= 0) {
                PictureLine& line = picture.lines[at(lineBetween(run.model, labels[at(v)].from, v))];
                line.color = kPictureGreen;
                line.width = kTreeWidth;
            }
        }
        // A negative target means none was set. The red path is laid over the green tree
        // afterwards, so its edges show red; an unreachable target gives an empty path and marks
        // nothing.
        if (run.model.target >= 0) {
            const std::vector<int> path = pathTo(labels, run.model.target);
            for (std::size_t k = 1; k < path.size(); ++k) {
                PictureLine& line = picture.lines[at(lineBetween(run.model, path[k - 1], path[k]))];
                line.color = kPictureRed;
                line.width = kStepWidth;
            }
        }
        Grid grid{{{"顶点"}, {"最短路长"}, {"最短路"}}};
        for (int v = 0; v < run.model.vertexCount(); ++v) {
            const std::vector<int> path = pathTo(labels, v);
            grid.push_back({{vertexName(run.model, v)}, {distanceText(labels[at(v)].value)}, {path.empty() ? "到不了" : pathText(run.model, path)}});
        }
        tables.push_back(grid);
    } else if (run.floyd) {
        // The last step's matrices are the result; passing no practice state makes floydShown take
        // them whole.
        const FloydShown matrices = floydShown(run, run.stepCount() - 1, nullptr);
        picture = floydPicture(run, matrices);
        tables = {floydGrid(run, matrices, true), floydGrid(run, matrices, false)};
    } else if (run.model.flowProblem()) {
        picture = flowResultPicture(run);
        tables.push_back(gridOf(flowResultTable(run)));
    } else if (run.tree) {
        for (const int e : run.tree->treeEdges) {
            picture.lines[at(e)].color = kPictureGreen;
            picture.lines[at(e)].width = kStepWidth;
        }
        // Edges outside the tree stay visible, dashed and grey, so the tree can be seen within the
        // whole network.
        for (std::size_t e = 0; e < run.model.edges.size(); ++e) {
            if (std::find(run.tree->treeEdges.begin(), run.tree->treeEdges.end(), static_cast<int>(e)) == run.tree->treeEdges.end()) {
                picture.lines[e].dashed = true;
                picture.lines[e].color = kPictureGrey;
                picture.lines[e].textColor = kPictureGrey;
            }
        }
    }
    // Floyd's final matrices get the same even columns as its steps, so the entries do not move
    // when the last page is turned.
    drawComposed(s, run, "结果：" + problemName(run), picture, tables, nonEmptyLines(resultWords(run)), run.floyd.has_value());
}

}  // namespace

PagePoint networkPictureOrigin() { return {kLeft, kPictureTop}; }


NetworkLayout networkLayout(const NetworkRun& run, const DrawingSurface& surface) { return layoutNetwork(run.model, surface); }

// Pages are numbered from the steps: below 0 the network, 0 to stepCount() - 1 the steps, from
// stepCount() on the result. With 4 steps, page 3 is the last step and page 4 the result.
std::string networkPageTitle(const NetworkRun& run, int page) {
    if (page < 0) return "网络图";
    if (page >= run.stepCount()) return "结果";
    return shortStepTitle(run, page);
}

std::string networkPageWords(const NetworkRun& run, int page) {
    if (page < 0) return graphWords(run);
    if (page >= run.stepCount()) return resultWords(run);
    // The narration is made for the whole run and one entry taken, so it must hold an entry for
    // each step.
    return narrateNetwork(run)[at(page)];
}

void drawNetworkPage(const NetworkRun& run, int page, DrawingSurface& surface, const NetworkShown* shown) {
    const bool step = page >= 0 && page < run.stepCount();
    // A tree practised before its first step shows the network with the steps' empty table.
    const bool before = shown && page < 0 && run.tree;
    if (!step && !before) {
        if (page < 0) drawGraphPage(run, surface);
        else drawResultPage(run, surface);
        return;
    }
    // A practised round is chosen by flowRound and not by `page`, and it is handled before a
    // practised Floyd step.
    if (shown && shown->flowRound) {
        const int round = *shown->flowRound;
        surface.setStateLabel(shortStepTitle(run, round));
        const StepParts parts = flowPracticeParts(run, *shown);
        // The usual note for maximum flow explains the augmenting path and θ, which practice does
        // not draw, so it has a note of its own.
        const std::string note = run.maxFlow ? "弧旁是(容量,流量)，顶点旁是已经给出的标号，涂色的顶点已标号。" : flowNotes(run, round).front();
        drawComposed(surface, run, flowPracticeTitle(run, round), parts.picture, parts.tables, {note});
        return;
    }
    // Step k of Floyd newly allows the vertex with index k - 1: D(2) names vertex 1. The number
    // must be at least 1.
    const std::optional<int> floyd = shown ? shown->floydStep : std::nullopt;
    const std::string title = before ? std::string("练习：") + problemName(run)
                              : floyd ? "D(" + std::to_string(*floyd) + ")与R(" + std::to_string(*floyd) + ")：允许经过" +
                                            vertexName(run.model, *floyd - 1)
                                      : stepTitle(run, page);
    surface.setStateLabel(before ? std::string("练习") : floyd ? "D(" + std::to_string(*floyd) + ")" : shortStepTitle(run, page));
    const StepParts parts = stepParts(run, page, shown);
    drawComposed(surface, run, title, parts.picture, parts.tables, stepNotes(run, page, shown), parts.evenColumns);
}

// Gives (row, column), so y decides the first number and x the second. Fewer than two edges either
// way enclose no cell.
std::optional<std::pair<int, int>> MatrixCells::entryAt(PagePoint point) const {
    if (columns.size() < 2 || rows.size() < 2) return std::nullopt;
    const auto index = [](const std::vector<double>& edges, double v) -> int {
        for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
            // A shared edge belongs to the cell after it: with edges 76, 100 and 124 the value 100
            // falls in cell 1, while 124 is outside.
            if (v >= edges[k] && v < edges[k + 1]) return static_cast<int>(k);
        }
        return -1;
    };
    const int j = index(columns, point.x), i = index(rows, point.y);
    if (i < 0 || j < 0) return std::nullopt;
    return std::pair{i, j};
}

MatrixCells floydCells(const NetworkRun& run, const DrawingSurface& surface) {
    // Without Floyd's matrices there are no edges, and entryAt then finds no entry.
    if (!run.floyd) return {};
    const NetworkLayout layout = layoutNetwork(run.model, surface);
    // Step 0 can stand for every page: the even columns and the fixed row height put the entries
    // of D in the same places at each step.
    const FloydShown matrices = floydShown(run, 0, nullptr);
    // Position and column width must be those drawComposed uses for its first table, or points
    // would be matched to the wrong entries. Only D is covered, not R below it.
    const GridPlace place =
        placeGrid(floydGrid(run, matrices, true), kLeft + layout.width + kTableGap, kTableTop, surface, floydColumnWidth(run, surface));
    // Without the headings' row and column: the entries only.
    return {std::vector<double>(place.columns.begin() + 1, place.columns.end()),
            std::vector<double>(place.rows.begin() + 1, place.rows.end())};
}

}  // namespace orv
