// The language of dynamic-programming problems (*.dp). Line 1 names the problem, the lines after
// it give its data; ASCII, case does not matter, blank lines are skipped:
//
//   route [max|min]            arcs "A -> B1 2" of a staged network from one start to one end
//   allocate N [max|min]       lines "1: 0 3 7 9": activity 1's return for 0, 1, 2, ... units
//   knapsack W [max]           lines "weight value [count]", one a kind of item
//   production [min]           lines "demand 2 3 2 4", "capacity 6", "setup 3", "unit 1",
//                              "holding 0.5", "start 0", "end 0"
//
// The numbers are read exactly as typed. Amounts that become states or decisions (units, weights,
// capacities, demands, stocks) are whole numbers; returns, lengths and costs may be decimals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"

namespace orv::dp {

using exact::Rational;

enum class Problem {
    Route,       // 最短（最长）路线问题
    Allocate,    // 资源分配问题
    Knapsack,    // 背包问题
    Production,  // 生产与存储问题
};

// The bounds of a problem worked stage by stage. Each stage table has a row a state and a column a
// decision; past these a table no longer fits a page a student could read.
inline constexpr int kMostStages = 20;            // arcs on a route, activities, kinds of item, periods
inline constexpr int kMostVerticesInStage = 12;   // a route's states (and decisions) in one stage
inline constexpr int kMostUnits = 30;             // allocate N: N+1 states and decisions
inline constexpr int kMostCapacity = 100;         // knapsack W: W+1 states
inline constexpr int kMostTaken = 30;             // a kind of item taken at most this often
inline constexpr int kMostStock = 100;            // production: demands and the end stock together
inline constexpr int kMostProduced = 30;          // production: what one period can make
inline constexpr int kLongestName = 8;            // a route's vertex name

struct RouteArc {
    int from = 0;  // vertex index
    int to = 0;
    Rational length;
    int line = 0;  // the raw line it was written on
};

struct KnapsackItem {
    int weight = 1;
    Rational value;
    int count = 1;  // how many of it may be taken
};

struct DpModel {
    Problem problem = Problem::Route;
    bool maximise = false;

    // route: the vertices in the order the text first names them, each one's stage from 0 (the
    // start) to the number of stages (the end), and the arcs in the order written.
    std::vector<std::string> vertices;
    std::vector<int> level;
    std::vector<RouteArc> arcs;
    int start = 0;
    int end = 0;

    // allocate: N and each activity's return for 0, 1, ... units (fewer than N+1 numbers limit it).
    int units = 0;
    std::vector<std::vector<Rational>> returns;

    // knapsack: W and the kinds of item.
    int capacity = 0;
    std::vector<KnapsackItem> items;

    // production: each period's demand, production limit (nullopt: none), set-up cost, unit cost
    // and holding cost per unit left at its end; the stock before the first period and the one
    // wanted after the last.
    std::vector<int> demand;
    std::vector<std::optional<int>> limit;
    std::vector<Rational> setup;
    std::vector<Rational> unitCost;
    std::vector<Rational> holding;
    int startStock = 0;
    int endStock = 0;

    // n: the number of stages.
    int stages() const;
};

// Where the text breaks the language and why: the raw line (blank lines counted) and the character
// in it, both from 1; column 0 names the line as a whole, line 0 the text as a whole.
struct DpFault {
    int line = 0;
    int column = 0;
    std::string message;  // the box's text, with its place in front: "第3行第7列：……！"
};

struct DpParse {
    std::optional<DpModel> model;
    std::optional<DpFault> fault;
};

// The title of the box that shows a fault, the model checker's own.
inline constexpr const char* kFaultTitle = "KAVEL";

DpParse parseDp(const std::string& text);

// True when the first word of the text's first non-blank line is route, allocate, knapsack or
// production (in any case): no other language starts a text with one of them. A text so marked
// with a fault further on is still this kind's, for its checker to name the fault.
bool isDpText(const std::string& text);

}  // namespace orv::dp
