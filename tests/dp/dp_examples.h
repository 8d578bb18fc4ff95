// The textbook examples of the four problem types, worked by hand in the tests: the shipped
// examples' texts.
#pragma once

namespace orv::dp::test {

// The classic staged network from A to G: shortest route A→B1→C2→D1→E2→F2→G of length 18.
inline constexpr const char* kRoute =
    "route\nA -> B1 5\nA -> B2 3\nB1 -> C1 1\nB1 -> C2 3\nB1 -> C3 6\nB2 -> C2 8\nB2 -> C3 7\nB2 -> C4 6\n"
    "C1 -> D1 6\nC1 -> D2 8\nC2 -> D1 3\nC2 -> D2 5\nC3 -> D2 3\nC3 -> D3 3\nC4 -> D2 8\nC4 -> D3 4\n"
    "D1 -> E1 2\nD1 -> E2 2\nD2 -> E2 1\nD2 -> E3 2\nD3 -> E2 3\nD3 -> E3 3\n"
    "E1 -> F1 3\nE1 -> F2 5\nE2 -> F1 5\nE2 -> F2 2\nE3 -> F1 6\nE3 -> F2 6\nF1 -> G 4\nF2 -> G 3\n";

// Five machines shared among three factories: the most profit, 21, by (0, 2, 3) or (2, 2, 1).
inline constexpr const char* kAllocate = "allocate 5\n1: 0 3 7 9 12 13\n2: 0 5 10 11 11 11\n3: 0 4 6 11 12 12\n";

// A knapsack of 10 with three kinds of item: the most value, 13, taking two of the first and one
// of the second.
inline constexpr const char* kKnapsack = "knapsack 10\n3 4 3\n4 5 2\n5 6 2\n";

// Four periods of demand 2, 3, 2, 4: the least cost, 20.5, producing 5, 0, 6, 0.
inline constexpr const char* kProduction =
    "production\ndemand 2 3 2 4\ncapacity 6\nsetup 3\nunit 1\nholding 0.5\nstart 0\nend 0\n";

}  // namespace orv::dp::test
