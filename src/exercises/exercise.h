// What an exercise sheet holds of one variant besides its text: the compact answer that a key
// prints on one line (and a spreadsheet or a learning platform reads), and the blank tables a
// student fills in. Both are made from a variant's run by its kind and read by every writer.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orv::exercises {

struct AnswerValue {
    std::string name;   // "x1", "z", "A1→B2"
    std::string value;  // exact: "7/2", "36"
};

struct CompactAnswer {
    std::string outcome;       // as the run's JSON names it: "optimal", "multiple", "infeasible", ...
    std::string outcomeWords;  // "唯一最优解"
    std::string zName = "z";   // what z is called: "z", "总运费", "总利润"
    std::string z;             // exact; empty when the run has no optimum
    std::vector<AnswerValue> values;  // each variable's value, exact
    // The kind's own results beside z and the values, each a key and its text: the first pivot,
    // the node count, the priorities reached, each row's assigned column.
    std::vector<std::pair<std::string, std::string>> fields;
    // The same fields named for people: "首次主元".
    std::vector<std::string> fieldWords;
};

// The answer on one line: "唯一最优解；z = 36；x1 = 2，x2 = 6；首次主元：X2 入基、X5 出基".
std::string answerLine(const CompactAnswer& answer);

// A table to fill in: label cells (CB, 基, b, θ, 产地, 销量 ...) where the frame has them, every
// other cell empty. Labels hold no digit, so that an empty table is a table without numbers.
struct BlankTable {
    std::string title;
    std::vector<std::vector<std::string>> cells;  // rows of cells; the first row is the head
    std::size_t headColumns = 0;                   // the label columns at the left
};

// A tree of empty node boxes: each node's parent (-1 for the root), in the order solved.
struct BlankTree {
    std::string title;
    std::vector<int> parents;
};

struct BlankFrames {
    // Empty lines to write the standard form on, with their heading; none when the kind has none.
    std::string linesTitle;
    int lines = 0;
    std::vector<BlankTable> tables;
    std::vector<BlankTree> trees;
};

// The tables of a tree's nodes as lines of a table, for a writer that cannot draw the tree: one
// empty row a node under the head 分支条件 / 松弛问题的解 / z / 结论.
BlankTable nodeTable(const BlankTree& tree);

// An empty simplex tableau of `rows` constraint rows and `columns` variable columns, its frame
// CB, 基, b, the columns, θ and the check rows labelled `checkLabels` (σj; one per priority of a
// goal model).
BlankTable blankTableau(const std::string& title, int rows, int columns, const std::vector<std::string>& checkLabels,
                        bool theta = true);

}  // namespace orv::exercises
