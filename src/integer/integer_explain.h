// The integer runs in words: what each branch-and-bound node did and why it ended as it did,
// and how each Gomory cut is read off its tableau row.
#pragma once

#include <string>

#include "integer/integer_run.h"

namespace orv::integer {

// "结点3：在结点1的基础上增加约束x1 >= 6。……" One paragraph per node.
std::string nodeNarration(const IntegerRun& run, const BranchNode& node);

// The row a node solved from its parent's tableau added, as an equation with its slack:
// "X1 + X9 = 3"; and how it was written into the parent's optimal tableau.
std::string addedRowText(const RunRecord& record);
std::string nodeStartWords(const BranchNode& node);

// The derivation of a cut: the row, the fractional parts, the cut and its slack.
std::string cutNarration(const IntegerRun& run, const GomoryCut& cut);

// The tree as an indented list, one line per node: id, branch row, z, values, fate.
std::vector<std::string> treeLines(const IntegerRun& run);

}  // namespace orv::integer
