/*
 * Writes a compact answer as one line of text and builds the empty grids that a student fills in.
 * The line takes in only the parts the answer holds, so a run without an optimum gives just its
 * outcome and its fields. Each grid is rectangular, with text in its label cells alone.
 */
#include "exercises/exercise.h"

namespace orv::exercises {

std::string answerLine(const CompactAnswer& answer) {
    std::string line = answer.outcomeWords;
    if (!answer.z.empty()) line += "；" + answer.zName + " = " + answer.z;
    if (!answer.values.empty()) {
        line += "；";
        for (std::size_t i = 0; i < answer.values.size(); ++i) {
            line += (i ? "，" : "") + answer.values[i].name + " = " + answer.values[i].value;
        }
    }
    for (std::size_t i = 0; i < answer.fields.size(); ++i) {
        // A field without a word of its own falls back to its key, so a short fieldWords list is
        // no error.
        const std::string& words = i < answer.fieldWords.size() ? answer.fieldWords[i] : answer.fields[i].first;
        line += "；" + words + "：" + answer.fields[i].second;
    }
    return line;
}

BlankTable nodeTable(const BlankTree& tree) {
    BlankTable table;
    table.title = tree.title;
    table.cells.push_back({"分支条件", "松弛问题的解", "z", "结论"});
    for (std::size_t n = 0; n < tree.parents.size(); ++n) table.cells.push_back(std::vector<std::string>(4));
    return table;
}

BlankTable blankTableau(const std::string& title, int rows, int columns, const std::vector<std::string>& checkLabels,
                        bool theta) {
    BlankTable table;
    table.title = title;
    table.headColumns = 3;
    std::vector<std::string> costs{"", "Cj", ""};
    std::vector<std::string> head{"CB", "基", "b"};
    for (int j = 0; j < columns; ++j) {
        costs.emplace_back();
        head.emplace_back();
    }
    if (theta) {
        costs.emplace_back();
        head.emplace_back("θ");
    }
    table.cells.push_back(costs);
    table.cells.push_back(head);
    // Both head rows grow together, so one width serves all rows: 4 columns with θ give 3 + 4 + 1
    // = 8 cells.
    const std::size_t width = head.size();
    for (int r = 0; r < rows; ++r) table.cells.emplace_back(width);
    for (const std::string& label : checkLabels) {
        std::vector<std::string> row(width);
        row[1] = label;
        table.cells.push_back(row);
    }
    return table;
}

}  // namespace orv::exercises
