// What the pages of a run are drawn from: the record of an exact run, or the two-decimal run's own
// texts, and the two spacings of 设定. A view: it holds no text of its own, so whoever fills it
// keeps the run alive while its pages are listed or drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "simplex/run_record.h"

namespace orv::transport {
struct TransportRun;
}

namespace orv {

namespace integer {
struct IntegerRun;
}
namespace goal {
struct GoalRun;
}
namespace assignment {
struct AssignmentRun;
}

struct PageSource {
    // A goal-programming run; when set, the pages are its own and the members below are unused.
    const goal::GoalRun* goal = nullptr;

    // The run's record. An exact method's pages are drawn from it alone; a two-decimal run's
    // pages are drawn from the texts below, as its run wrote them.
    const RunRecord* record = nullptr;
    // A transportation table's run: its cost table and steps are the pages, and the members
    // below are not read.
    const transport::TransportRun* transport = nullptr;

    // The two-decimal run: the standard-form string, N and M, the iterations made (the page of
    // the last tableau), the tableau strings and the "k,L" pivot entries, each list after an
    // empty element 0.
    std::string_view standardForm;
    int variables = 0;
    int rows = 0;
    int iterations = 0;
    std::span<const std::string> tableaux;
    std::span<const std::string> pivots;

    // An integer run (branch and bound or cuts): its pages are listed and drawn from it, each
    // node's and the relaxation's own pages from their records. `currentNode` is the node the
    // tree page marks, -1 none.
    const integer::IntegerRun* integerRun = nullptr;
    int currentNode = -1;
    // Practice on the tree: the nodes whose fate the student has named right; null shows them all.
    const std::vector<bool>* revealedNodes = nullptr;
    // The model text the run solved, for the page of its dual; may be empty.
    std::string_view modelText;
    // Practice on the enumeration table: the row whose marks are hidden, -1 none.
    int hiddenEnumerationRow = -1;
    // An assignment model's run, whose pages are its matrices; the members above are then unused.
    const assignment::AssignmentRun* assignment = nullptr;

    int equationSpacing = 50;  // the standard-form pages' column spacing
    int tableauSpacing = 50;   // the tableau pages' column spacing
};

}  // namespace orv
