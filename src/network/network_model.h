// A network as the user types it (图与网络, *.nw): line 1 names the problem ("shortest v1 v7",
// "allpairs", "tree", "maxflow vs vt", "mincost vs vt 10"), then one edge a line ("v1 - v2 2", an
// edge both ways; "v2 -> v4 7", an arc), and optional placement lines ("at v1 0 0"). ASCII only,
// case does not matter, blank lines are ignored; numbers are read exactly as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/exact_number.h"

namespace orv::network {

using exact::Rational;

// The most vertices and edges a network may have: more than any figure drawn by hand, and few
// enough that every step of every method keeps all its labels and its picture stays readable.
inline constexpr int kMostVertices = 60;
inline constexpr int kMostEdges = 400;

enum class Problem {
    Shortest,  // Dijkstra's labelling from a source (to every vertex, the path to a target shown)
    AllPairs,  // Floyd's matrices
    Tree,      // a minimum spanning tree
    MaxFlow,   // the maximum flow by labelling, with the minimum cut
    MinCost,   // the minimum-cost flow by successive cheapest paths
};

// One line of the network: an edge a - b (both ways) or an arc a -> b, with its number.
struct Edge {
    int from = 0;  // vertices, by their number (from 0, in order of first appearance)
    int to = 0;
    bool directed = false;  // an arc from -> to; else an edge, both ways
    Rational length;        // its length; in a flow problem its capacity
    // A flow problem's second number: the arc's initial flow (maxflow, 0 when not written) or
    // its unit cost (mincost).
    Rational second;
    int line = 0;  // the raw line it was written on (from 1)
};

// A vertex's place as the textbook's figure has it: x to the right, y upwards, in any unit.
struct Placement {
    Rational x;
    Rational y;
};

struct NetworkModel {
    Problem problem = Problem::Shortest;
    std::vector<std::string> vertices;  // the names as first written, in order of first appearance
    std::vector<Edge> edges;            // in the order written
    int source = -1;                    // shortest, maxflow, mincost: FROM or S
    int target = -1;                    // shortest FROM TO, maxflow, mincost: TO or T; -1 none
    std::optional<Rational> flowValue;  // mincost S T F: the flow's value F
    // Every vertex's place, where the text gives them (all or none); empty otherwise.
    std::vector<Placement> placements;
    int vertexCount() const { return static_cast<int>(vertices.size()); }
    bool flowProblem() const { return problem == Problem::MaxFlow || problem == Problem::MinCost; }
};

// Which rule a network text broke. Each message names its raw line and column.
enum class FaultId {
    Empty,              // nothing but blanks
    IllegalCharacter,   // a control character or a character outside ASCII
    UnknownProblem,     // line 1 names no problem
    ProblemArguments,   // line 1 has too few or too many vertex names or numbers for its problem
    BadName,            // a word where a vertex name belongs that is not one (a letter, then letters or digits)
    NoMark,             // an edge line without "-" or "->" after its first vertex
    MissingNumber,      // an edge line without its number (a flow arc without its capacity)
    MissingCost,        // a min-cost arc without its cost
    BadNumber,          // a word where a number belongs that is not one
    ExtraWord,          // a word after the end of a line
    SelfLoop,           // an edge from a vertex to itself
    RepeatedEdge,       // a second edge between the same pair (the same arc twice, or an edge beside an arc)
    NegativeLength,     // a negative length in a shortest-path problem (Dijkstra)
    ArcInTree,          // an arc in a spanning-tree problem
    EdgeInFlow,         // an edge (not an arc) in a flow problem
    UnknownVertex,      // a vertex of line 1 or of a placement line that no edge has
    SameEnds,           // a problem's source and target are the same vertex
    TooManyVertices,    // more than kMostVertices vertices
    TooManyEdges,       // more than kMostEdges edges
    NoEdges,            // no edge line at all
    RepeatedPlacement,  // a second placement line for a vertex
    SamePlace,          // two vertices placed at the same point
    MissingPlacement,   // some vertices placed and this one not
    NegativeCapacity,   // a negative capacity
    NegativeFlow,       // a negative initial flow
    FlowAboveCapacity,  // an initial flow above its arc's capacity
    Conservation,       // an initial flow whose inflow and outflow differ at a vertex other than S and T
    NegativeCycle,      // a min-cost network with a cycle of negative cost
    NegativeValue,      // a negative flow value F
};

struct NetworkFault {
    FaultId id = FaultId::Empty;
    int line = 0;    // raw line (blank lines counted), from 1; 0 where the message names none
    int column = 0;  // character position in that line, from 1
    std::string message;
};

struct NetworkParse {
    std::optional<NetworkModel> model;
    std::optional<NetworkFault> fault;
};

// The title of a fault's message box, the one the model checker's boxes carry.
inline constexpr const char* kFaultTitle = "KAVEL";

NetworkParse parseNetwork(const std::string& text);

// True when the text is a network: its first non-blank line starts with the word of a network
// problem (shortest, allpairs, tree, maxflow, mincost, in any case), or, for the longer words,
// with a word one slip of the keyboard away from one. No other kind's first line starts so.
bool isNetworkText(const std::string& text);

// The word line 1 starts with for the problem ("shortest").
const char* problemWord(Problem problem);

}  // namespace orv::network
