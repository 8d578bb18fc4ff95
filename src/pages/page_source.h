// What the pages of a run are drawn from: the run, of any kind, the two-decimal run's own texts,
// and how the viewer shows them (the spacings of 设定, the node the tree marks, what practice
// hides). The texts are views: whoever fills them keeps what they point at alive while the pages
// are listed or drawn.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "integer/implicit_enumeration.h"
#include "integer/integer_run.h"
#include "kinds/run.h"

namespace orv {

struct PageSource {
    // The run. With none, or with a two-decimal run, the pages are drawn from the texts below.
    kinds::Run run;

    // The two-decimal run: the standard-form string, N and M, the iterations made (the page of
    // the last tableau), the tableau strings and the "k,L" pivot entries, each list after an
    // empty element 0.
    std::string_view standardForm;
    int variables = 0;
    int rows = 0;
    int iterations = 0;
    std::span<const std::string> tableaux;
    std::span<const std::string> pivots;

    // The model text a linear run solved, for the page of its dual; may be empty.
    std::string_view modelText;

    // An integer run: the node the tree page marks, -1 none; in practice on the tree, how much
    // of each node is shown (null: all of it); in practice on the enumeration table, how far the
    // student has come (null: the whole table). The pages, their list and their words keep back
    // what practice hides.
    int currentNode = -1;
    const std::vector<integer::NodeShown>* treeShown = nullptr;
    const integer::TableShown* tableShown = nullptr;

    int equationSpacing = 50;  // the standard-form pages' column spacing
    int tableauSpacing = 50;   // the tableau pages' column spacing
};

// The source of the run's pages, the two-decimal texts read from the run itself: the desktop's
// viewer and the web page both start from this one.
PageSource pageSourceOf(const kinds::Run& run, std::string_view modelText = {});

}  // namespace orv
