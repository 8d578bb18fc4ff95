// The table method of the transportation problem in exact numbers: an initial plan by the
// north-west corner, least-cost or Vogel's method, check numbers by potentials or by closed loops,
// and the adjustment along the entering cell's closed loop, every step kept as data that the
// pages, the narration, orvessa-cli and practice read.
#pragma once

#include <optional>
#include <vector>

#include "exact/exact_number.h"
#include "simplex/run_record.h"
#include "transport/transport_model.h"

namespace orv::transport {

using exact::MValue;

enum class StartMethod { NorthWest, LeastCost, Vogel };
enum class CheckMethod { Potentials, Loops };

struct TransportOptions {
    StartMethod start = StartMethod::Vogel;
    CheckMethod check = CheckMethod::Potentials;
    // Degenerate adjustments can in principle go round in a circle; a run this long has.
    int adjustmentLimit = 1000;
};

// A cell of the balanced table, 0-based.
struct Cell {
    int row = 0;
    int col = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A plan: the amount of each basic cell; nullopt at the non-basic cells. A basic cell may hold 0
// (a degenerate plan keeps m + n - 1 basic cells).
using Plan = std::vector<std::vector<std::optional<Rational>>>;

// One fill of the initial plan, in the order made.
struct Allocation {
    Cell cell;
    Rational amount;
    // Vogel's method: the penalties of the rows and columns still open at that moment (nullopt
    // for a line already crossed out or with only one open cell), and the line chosen.
    std::vector<std::optional<MValue>> rowPenalties;
    std::vector<std::optional<MValue>> colPenalties;
    bool byRow = false;  // the chosen line is a row (else a column)
    int line = -1;       // its number, 0-based; -1 when no penalty decided (least cost, north-west)
    bool crossedRow = false;  // the fill crossed out its row (else its column)
};

struct TransportStep {
    enum class Kind { Start, Check, Loop, Done };
    Kind kind = Kind::Start;
    Plan plan;
    std::vector<Allocation> allocations;  // Start: how the plan was filled
    // Check and Done: the potentials (empty when the check numbers come from closed loops), and
    // the check number of every non-basic cell (nullopt at the basic cells). By closed loops, each
    // cell's loop is closedLoop(plan, cell), made when a reader needs it: kept for every cell of
    // every step, the loops would be most of a large table's record.
    std::vector<MValue> u;
    std::vector<MValue> v;
    std::vector<std::vector<std::optional<MValue>>> checks;
    // Loop: the entering cell's closed loop, the entering cell first and the signs alternating
    // + - + - ...; the amount moved (the smallest amount at the "-" corners) and the cell that
    // leaves the basis.
    std::vector<Cell> loop;
    Rational theta;
    Cell leaving;
};

struct TransportRun {
    TransportModel model;  // as typed
    TransportOptions options;
    // The balanced table the method works on: the typed one, and a dummy destination (a last
    // column) or a dummy source (a last row) with zero costs when supply and demand differ.
    int rows = 0;
    int cols = 0;
    bool dummyRow = false;
    bool dummyCol = false;
    Rational totalSupply;
    Rational totalDemand;
    std::vector<std::vector<MValue>> cost;  // a forbidden route costs M (min) or -M (max)
    std::vector<Rational> supply;
    std::vector<Rational> demand;

    std::vector<TransportStep> steps;
    int adjustments = 0;  // closed-loop adjustments made
    Outcome outcome = Outcome::Optimal;
    Rational total;       // the total of the final plan, its user routes only
    // Optimal with a zero check number at a non-basic cell whose loop moves a positive amount:
    // another optimal plan exists; that cell. Such zeros whose loop moves nothing do not give
    // another plan and are listed apart.
    std::optional<Cell> alternative;
    std::vector<Cell> degenerateZeros;
    // Optimal with zero check numbers whose loops each move nothing, while the optimal face still
    // holds another plan (several of those cells raised together): that plan, its positive
    // amounts only. The outcome is then Multiple.
    std::optional<Plan> otherPlan;
    bool isDummy(const Cell& c) const { return (dummyRow && c.row == rows - 1) || (dummyCol && c.col == cols - 1); }
    bool isForbidden(const Cell& c) const { return cost[c.row][c.col].b != 0; }
};

TransportRun solveTransport(const TransportModel& model, const TransportOptions& options = {});

// What a page of check numbers shows while a student practises on it (see
// practice/transport_practice.h): the potentials and check numbers found so far, whether the
// entering cell has been named, and the cells the student has marked (the entering cell and the
// loop's corners so far).
struct CheckShown {
    std::vector<bool> u;                   // per row
    std::vector<bool> v;                   // per column
    std::vector<std::vector<bool>> checks;  // per cell
    bool entering = false;
    std::vector<Cell> marked;
};

// The closed loop through `cell` and basic cells of the plan, `cell` first, its first step along
// the cell's row; empty when the cell is basic.
std::vector<Cell> closedLoop(const Plan& plan, Cell cell);

// The closed loops of many cells of one plan, its basis read once.
class PlanLoops {
public:
    explicit PlanLoops(const Plan& plan);
    std::vector<Cell> of(Cell cell) const;  // as closedLoop(plan, cell)

private:
    const Plan& plan_;
    std::vector<std::vector<int>> tree_;
};

// The basic cells of a plan.
int basicCount(const Plan& plan);

// The start methods' and check methods' names in the course's words: "伏格尔法", "位势法", ...
const char* startMethodWords(StartMethod method);
const char* checkMethodWords(CheckMethod method);

}  // namespace orv::transport
