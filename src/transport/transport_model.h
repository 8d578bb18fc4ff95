// The transportation table as the user types it: a line "min" or "max", one line per source with
// its unit costs, a "|" and its supply, and a last line with the demands. "M" marks a route that
// may not be used. Numbers are read exactly as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"

namespace orv::transport {

using exact::Rational;

// The most sources and the most destinations a table may have: far beyond any table drawn by
// hand. Every step keeps its whole plan and check numbers, so the record grows with the table's
// cells times its steps: a 40 x 40 table from the north-west corner takes a few hundred steps and
// about 200 MB, while 99 x 99 would take gigabytes.
inline constexpr int kMostLines = 40;

struct TransportModel {
    bool maximize = false;  // a profit table: the method looks for the largest total
    // costs[i][j] of source i to destination j, 0-based; forbidden routes hold 0 there.
    std::vector<std::vector<Rational>> costs;
    std::vector<std::vector<bool>> forbidden;
    std::vector<Rational> supply;
    std::vector<Rational> demand;
    int sources() const { return static_cast<int>(supply.size()); }
    int destinations() const { return static_cast<int>(demand.size()); }
};

// Which rule a table text broke.
enum class FaultId {
    Empty,           // nothing but blanks
    IllegalCharacter,// a control character or a character outside ASCII
    TooFew,          // fewer than three non-empty lines: direction, one source, the demands
    Direction,       // the first non-empty line is neither "min" nor "max"
    NoBar,           // a source line without "|"
    TwoBars,         // a source line with a second "|"
    NoCosts,         // nothing before a source line's "|"
    NoSupply,        // nothing after a source line's "|"
    TwoSupplies,     // more than one number after a source line's "|"
    BadNumber,       // a word that is neither a number nor "M"
    MNotAllowed,     // "M" as a supply or demand
    Negative,        // a negative supply or demand
    RowLength,       // a source line with another number of costs than the first one
    BarInDemand,     // a "|" in the demand line
    DemandCount,     // not as many demands as each source has costs
    TooLarge,        // more than kMostLines sources or destinations
};

// The first broken rule, with the raw line (blank lines counted) and the character position in
// that line (from 1) where the cursor belongs; 0 where the message names no place.
struct TransportFault {
    FaultId id = FaultId::Empty;
    int line = 0;
    int column = 0;
    std::string message;  // the text of the message box
};

struct TransportParse {
    std::optional<TransportModel> model;
    std::optional<TransportFault> fault;
};

// The title of a fault's message box, the one the model checker's boxes carry.
inline constexpr const char* kFaultTitle = "KAVEL";

TransportParse parseTransport(const std::string& text);

// True when the text is a transportation table rather than a linear model: a line after the
// first non-empty one holds a "|", the first non-empty line holds no "=" (a linear model's
// objective always does, so a stray "|" there is left to the linear checker), and no later line
// is the word when (a linear model's, whatever "|" it holds).
bool isTransportText(const std::string& text);

}  // namespace orv::transport
