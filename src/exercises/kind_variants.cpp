/*
 * Judges a solved variant against its template and turns a solved run into the answer and the
 * blank frames of an exercise sheet. Each kind of model has the same four functions: one compares
 * the template's run with the variant's, one tests the run's numbers against the bounds, one fills
 * the answer, and one sizes empty tables from the run. The two checks return a reason in Chinese
 * at the first failure and nullopt when there is none, so the order of their tests decides which
 * reason is given. All of them read finished runs and change none.
 */
#include "exercises/kind_variants.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "assignment/hungarian.h"
#include "dp/dp_method.h"
#include "dp/dp_text.h"
#include "exact/exact_summary.h"
#include "goal/goal_method.h"
#include "integer/implicit_enumeration.h"
#include "integer/integer_run.h"
#include "network/network_run.h"
#include "network/flow_text.h"
#include "network/network_text.h"
#include "project/project_method.h"
#include "project/project_text.h"
#include "simplex/run_record.h"
#include "transport/transport_method.h"
#include "transport/transport_text.h"

namespace orv::exercises {
namespace {

// The limits are inclusive, as they are compared with >: a template of 3 pivots accepts variants
// of 2, 3 or 4. The reason in unlikeLinear spells out its 1 in the text, so the two have to change
// together.
constexpr int kIterationsApart = 1;
constexpr int kNodesApart = 2;
constexpr int kCutsApart = 1;
// Floyd's method: the entries its matrices change, as many as the template's within two.
constexpr long kFloydChangesApart = 2;
// A flow's rounds (augmenting chains, cheapest paths): as many as the template's within one.
constexpr std::size_t kFlowRoundsApart = 1;
// A worksheet gives empty tableaux for the first iterations; a longer run is finished on paper.
constexpr std::size_t kBlankTableaux = 3;

// The shared reason for any difference in the kind of result. Besides a different outcome it
// covers an error or refusal on one side only, goal models with different numbers of goals, and
// shortest-path runs that leave different vertices unreachable.
const std::string kOtherOutcome = "结果与原题不同";

// Stops at the first cell out of bounds and returns the reason for the bounds, not the cell. An
// empty list passes, so callers need no test of their own for a tableau without such a row.
std::optional<std::string> firstBeyond(const std::vector<std::string>& cells, const NiceBounds& bounds) {
    for (const auto& cell : cells) {
        if (beyond(cell, bounds)) return beyondReason(bounds);
    }
    return std::nullopt;
}

// Every number of a tableau that a student writes: CB, b, the entries, the check row, θ and the
// objective's value. The basis column holds the basic variable's number, a name.
std::optional<std::string> tableauBeyond(const RunTableau& tableau, const NiceBounds& bounds) {
    for (const auto& row : tableauCells(tableau)) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c != 1 && beyond(row[c], bounds)) return beyondReason(bounds);
        }
    }
    if (auto found = firstBeyond(tableau.theta, bounds)) return found;
    if (auto found = firstBeyond(tableau.dualTheta, bounds)) return found;
    if (auto found = firstBeyond(tableau.costs, bounds)) return found;
    if (beyond(tableau.objective, bounds)) return beyondReason(bounds);
    return std::nullopt;
}

// The limit goes into the text, so the reason follows the constant: apart(2, "割平面的个数") gives
// "割平面的个数与原题相差超过2个". The first operand has to be a std::string, since two character pointers
// cannot be added.
std::string apart(int n, const char* what) {
    return std::string(what) + "与原题相差超过" + std::to_string(n) + "个";
}

// The outcomes for which the linear, integer and transportation answers give z and the variables'
// values. Under any other outcome those parts of the answer stay empty.
bool optimum(Outcome outcome) { return outcome == Outcome::Optimal || outcome == Outcome::Multiple; }

// The values set the length of the result. A value past the end of the names gets x and its
// one-based place, so names {"a"} with three values give a, x2, x3; names beyond the values are
// dropped.
std::vector<AnswerValue> named(const std::vector<std::string>& names, const std::vector<std::string>& values) {
    std::vector<AnswerValue> out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        out.push_back({i < names.size() ? names[i] : "x" + std::to_string(i + 1), values[i]});
    }
    return out;
}

// The first tableaux of a run as empty frames: as many rows and columns as each.
void addBlankTableaux(const std::vector<const RunTableau*>& tableaux, const std::vector<std::string>& checkLabels,
                      BlankFrames& frames) {
    for (std::size_t t = 0; t < tableaux.size() && t < kBlankTableaux; ++t) {
        // The index is also the number of iterations done: t = 0 is the initial tableau and t = 1
        // is titled "第一次迭代后的单纯形表". A run of five tableaux therefore gets three frames, the last
        // one after the second iteration.
        const std::string title = t == 0 ? "初始单纯形表" : "第" + chineseNumeral(static_cast<int>(t)) + "次迭代后的单纯形表";
        frames.tables.push_back(blankTableau(title, tableaux[t]->rows, tableaux[t]->columns, checkLabels));
    }
}

// The pointers lead into the run's own vector, so they hold only while the run lives and its
// tableaux are not changed. Pointers let addBlankTableaux serve goal models too, whose tableaux
// sit inside a larger record.
std::vector<const RunTableau*> tableauxOf(const RunRecord& run) {
    std::vector<const RunTableau*> tableaux;
    for (const RunTableau& t : run.tableaux) tableaux.push_back(&t);
    return tableaux;
}

// Row and column are expected one-based. The wide form is needed once an index can have two
// digits, as x111 could be row 1, column 11 or row 11, column 1; the narrow form gives x23 and the
// wide one x(2,3).
std::string cellIndexName(const std::string& letter, int row, int column, bool wide) {
    return wide ? letter + "(" + std::to_string(row) + "," + std::to_string(column) + ")"
                : letter + std::to_string(row) + std::to_string(column);
}

}  // namespace

// --- Linear models ----------------------------------------------------------------------------

std::optional<std::string> unlikeLinear(const RunRecord& model, const RunRecord& variant) {
    // Only the presence of an error is compared, not its text: two runs that both failed with
    // different messages count as alike here.
    if (model.outcome != variant.outcome || model.error.empty() != variant.error.empty()) return kOtherOutcome;
    if (std::abs(model.pivots - variant.pivots) > kIterationsApart) return "迭代次数与原题相差超过1次";
    return std::nullopt;
}

// Tests what is written down on the way before the final values and z, so a bad entry in a tableau
// is found even where the optimum itself is within bounds. beyondInteger reuses this for each
// branch node and for Gomory's relaxation.
std::optional<std::string> beyondLinear(const RunRecord& run, const NiceBounds& bounds) {
    for (const RunTableau& tableau : run.tableaux) {
        if (auto found = tableauBeyond(tableau, bounds)) return found;
    }
    if (auto found = firstBeyond(run.values, bounds)) return found;
    if (beyond(run.z, bounds)) return beyondReason(bounds);
    return std::nullopt;
}

CompactAnswer linearAnswer(const RunRecord& run, const std::vector<std::string>& names) {
    CompactAnswer answer;
    answer.outcome = exact::outcomeName(run.outcome);
    answer.outcomeWords = exact::outcomeWords(run);
    if (optimum(run.outcome)) {
        answer.z = run.z;
        answer.values = named(names, run.values);
    }
    std::string pivot = "无";
    for (const RunTableau& t : run.tableaux) {
        // Zero for both columns marks a tableau from which no pivot was made. The loop passes over
        // these and stops at the first real pivot; if there is none, the field reads "无". This is
        // done for every outcome, so an infeasible run still reports its first pivot.
        if (t.entering == 0 && t.leaving == 0) continue;
        pivot = columnName(run, t.entering) + "入基，" + columnName(run, t.leaving) + "出基";
        break;
    }
    // fields and fieldWords are matched by index in answerLine, so each push to one needs a push
    // to the other in the same order. This holds for all the answer functions below.
    answer.fields.push_back({"first_pivot", pivot});
    answer.fieldWords.push_back("首次主元");
    return answer;
}

BlankFrames linearFrames(const RunRecord& run) {
    BlankFrames frames;
    frames.linesTitle = "标准形式";
    // One line more than the model has constraint lines: 3 constraint lines give 4 lines to write
    // on.
    frames.lines = run.constraintLines + 1;
    addBlankTableaux(tableauxOf(run), {"σj"}, frames);
    return frames;
}

// --- Integer models ---------------------------------------------------------------------------

std::optional<std::string> unlikeInteger(const integer::IntegerRun& model, const integer::IntegerRun& variant) {
    if (model.outcome != variant.outcome || model.refusal.empty() != variant.refusal.empty()) return kOtherOutcome;
    // The sizes are unsigned, and 3 - 5 would wrap round to a huge number. As ints the difference
    // is -2, and std::abs then gives the distance in either direction.
    const auto count = [](std::size_t n) { return static_cast<int>(n); };
    // The template's method picks the measure for both runs, so the comparison has meaning only
    // when the variant was solved by the same method. Switching on the template alone relies on
    // this.
    switch (model.method) {
        case integer::IntegerMethod::BranchBound:
            // A template with 7 nodes accepts variants with 5 to 9. Only the number of nodes
            // counts, not the shape of the tree.
            if (std::abs(count(model.nodes.size()) - count(variant.nodes.size())) > kNodesApart) {
                return apart(kNodesApart, "分支定界树的结点数");
            }
            break;
        case integer::IntegerMethod::Gomory:
            if (std::abs(count(model.cuts.size()) - count(variant.cuts.size())) > kCutsApart) {
                return apart(kCutsApart, "割平面的个数");
            }
            break;
        case integer::IntegerMethod::Enumeration:
            // The filter has to change exactly as many times as in the template, without
            // tolerance, but the filter values themselves may differ. If either run has no
            // enumeration record, the comparison is passed over.
            if (model.enumeration && variant.enumeration &&
                model.enumeration->filters.size() != variant.enumeration->filters.size()) {
                return "过滤条件的改变次数与原题不同";
            }
            break;
    }
    return std::nullopt;
}

std::optional<std::string> beyondInteger(const integer::IntegerRun& run, const NiceBounds& bounds) {
    // This loop needs no test of the method, as a run without branch nodes passes straight through
    // it.
    for (const integer::BranchNode& node : run.nodes) {
        if (auto found = beyondLinear(node.record, bounds)) return found;
    }
    if (run.method == integer::IntegerMethod::Gomory) {
        if (auto found = beyondLinear(run.relaxation, bounds)) return found;
        // Only the tableaux of the cutting phase are tested here. The final values and z of the
        // whole run follow below, for every method.
        for (const RunTableau& tableau : run.cutting.tableaux) {
            if (auto found = tableauBeyond(tableau, bounds)) return found;
        }
    }
    if (auto found = firstBeyond(run.values, bounds)) return found;
    if (beyond(run.z, bounds)) return beyondReason(bounds);
    return std::nullopt;
}

CompactAnswer integerAnswer(const integer::IntegerRun& run) {
    CompactAnswer answer;
    answer.outcome = exact::outcomeName(run.outcome);
    answer.outcomeWords = integer::integerOutcomeWords(run);
    if (optimum(run.outcome)) {
        answer.z = run.z;
        answer.values = named(run.model.names, run.values);
    }
    switch (run.method) {
        case integer::IntegerMethod::BranchBound:
            answer.fields.push_back({"nodes", std::to_string(run.nodes.size())});
            answer.fieldWords.push_back("结点数");
            break;
        case integer::IntegerMethod::Gomory:
            answer.fields.push_back({"cuts", std::to_string(run.cuts.size())});
            answer.fieldWords.push_back("割平面数");
            break;
        // Enumeration adds no field of its own, so its answer is the outcome, z and the values.
        case integer::IntegerMethod::Enumeration: break;
    }
    return answer;
}

BlankFrames integerFrames(const integer::IntegerRun& run) {
    BlankFrames frames;
    switch (run.method) {
        case integer::IntegerMethod::BranchBound: {
            BlankTree tree;
            tree.title = "分支定界树";
            // The parents are copied in the order of run.nodes, so box n of the blank tree is node
            // n of the run. Sorting or filtering here would break the parent indices.
            for (const integer::BranchNode& node : run.nodes) tree.parents.push_back(node.parent);
            frames.trees.push_back(std::move(tree));
            break;
        }
        case integer::IntegerMethod::Gomory: {
            frames.linesTitle = "割平面";
            // One line for each cut of the run, and the frames below come from the relaxation's
            // tableaux alone. A run that needed no cut has zero lines, though the heading is still
            // set.
            frames.lines = static_cast<int>(run.cuts.size());
            addBlankTableaux(tableauxOf(run.relaxation), {"σj"}, frames);
            break;
        }
        case integer::IntegerMethod::Enumeration: {
            // Without an enumeration record the number of points is unknown, so the frames stay
            // empty.
            if (!run.enumeration) break;
            BlankTable table;
            table.title = "隐枚举表";
            std::vector<std::string> head{"点"};
            const int rows = run.model.constraints;
            // The constraints are numbered with Chinese numerals because a blank table's labels
            // may hold no digit. Three constraints give a head of six cells: 点, 约束一, 约束二, 约束三, z值
            // and 过滤条件.
            for (int r = 1; r <= rows; ++r) head.push_back("约束" + chineseNumeral(r));
            head.push_back("z值");
            head.push_back("过滤条件");
            table.cells.push_back(head);
            // One row for each point the run examined. emplace_back with a number builds a row of
            // that many empty strings, which keeps it as wide as the head.
            for (std::size_t p = 0; p < run.enumeration->points.size(); ++p) table.cells.emplace_back(head.size());
            frames.tables.push_back(std::move(table));
            break;
        }
    }
    return frames;
}

// --- Goal models ------------------------------------------------------------------------------

std::optional<std::string> unlikeGoal(const goal::GoalRun& model, const goal::GoalRun& variant) {
    // The sizes have to agree before the loops below, which use one index for both runs. The same
    // holds for the achievement lists further down.
    if (model.outcome != variant.outcome || model.goals.size() != variant.goals.size()) return kOtherOutcome;
    for (std::size_t g = 0; g < model.goals.size(); ++g) {
        if (model.goals[g].met != variant.goals[g].met) return "达到的目标与原题不同";
    }
    if (model.achievement.size() != variant.achievement.size()) return "达到的优先级与原题不同";
    for (std::size_t k = 0; k < model.achievement.size(); ++k) {
        // Only whether a priority is fully reached counts, not by how much it is missed:
        // achievements 0, 3 and 0, 5 are alike, while 0, 3 and 2, 3 are not. The test compares
        // text, so it relies on zero being written as exactly "0".
        if ((model.achievement[k] == "0") != (variant.achievement[k] == "0")) return "达到的优先级与原题不同";
    }
    return std::nullopt;
}

// A goal tableau has a check row and a value for each priority level, beyond what tableauBeyond
// reads from the table itself, so these are tested separately. The final values, the deviations
// and the achievement follow after all tableaux.
std::optional<std::string> beyondGoal(const goal::GoalRun& run, const NiceBounds& bounds) {
    for (const goal::GoalTableau& tableau : run.tableaux) {
        if (auto found = tableauBeyond(tableau.table, bounds)) return found;
        for (const auto& checks : tableau.checks) {
            if (auto found = firstBeyond(checks, bounds)) return found;
        }
        if (auto found = firstBeyond(tableau.levelValues, bounds)) return found;
    }
    if (auto found = firstBeyond(run.values, bounds)) return found;
    for (const auto& [name, value] : run.deviations) {
        if (beyond(value, bounds)) return beyondReason(bounds);
    }
    return firstBeyond(run.achievement, bounds);
}

CompactAnswer goalAnswer(const goal::GoalRun& run) {
    CompactAnswer answer;
    answer.outcome = exact::outcomeName(run.outcome);
    // A goal model's result is called a satisfactory solution rather than an optimal one, so these
    // two outcomes get their own words. The rest use the general wording.
    answer.outcomeWords = run.outcome == Outcome::Optimal ? "满意解" : run.outcome == Outcome::Multiple ? "多个满意解"
                                                                                                 : exact::outcomeWords(run.outcome);
    if (!goal::isOptimum(run)) return answer;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < run.values.size(); ++i) names.push_back("x" + std::to_string(i + 1));
    answer.values = named(names, run.values);
    // The deviation variables follow x1, x2 and so on in the same list, under the names the run
    // gives them.
    for (const auto& [name, value] : run.deviations) answer.values.push_back({name, value});
    std::string reached;
    for (std::size_t k = 0; k < run.achievement.size(); ++k) {
        // Gives text such as "P1 = 0，P2 = 3". The std::string around P is what makes the additions
        // work, as the separator before it is a plain character pointer.
        reached += (k ? "，" : "") + std::string("P") + std::to_string(k + 1) + " = " + run.achievement[k];
    }
    answer.fields.push_back({"achievement", reached});
    answer.fieldWords.push_back("各优先级的偏差");
    return answer;
}

BlankFrames goalFrames(const goal::GoalRun& run) {
    BlankFrames frames;
    std::vector<std::string> labels;
    for (std::size_t k = 0; k < run.levelNames.size(); ++k) {
        // A level named P0 stands for the artificial variables and shifts the numbering. With
        // levels P0, P1, P2 the index is already the priority, so index 1 becomes 第一; with P1, P2
        // one is added, so index 0 becomes 第一. The test of the first level's name keeps both cases
        // right.
        labels.push_back(run.levelNames[k] == "P0" ? "σj（人工变量）" : "σj（第" + chineseNumeral(static_cast<int>(k + (run.levelNames.front() == "P0" ? 0 : 1))) + "优先级）");
    }
    std::vector<const RunTableau*> tableaux;
    for (const goal::GoalTableau& t : run.tableaux) tableaux.push_back(&t.table);
    addBlankTableaux(tableaux, labels, frames);
    return frames;
}

// --- Assignment matrices ----------------------------------------------------------------------

namespace {

int adjustments(const assignment::AssignmentRun& run) {
    return static_cast<int>(std::count_if(run.steps.begin(), run.steps.end(),
                                          [](const assignment::AssignmentStep& s) { return s.kind == assignment::StepKind::Adjust; }));
}

}  // namespace

std::optional<std::string> unlikeAssignment(const assignment::AssignmentRun& model, const assignment::AssignmentRun& variant) {
    if (model.outcome != variant.outcome) return kOtherOutcome;
    // Only whether the matrix had to be adjusted counts, not how often: 1 and 4 adjustments are
    // alike, 0 and 1 are not. The reason is worded from the variant's side.
    if ((adjustments(model) > 0) != (adjustments(variant) > 0)) {
        return adjustments(model) > 0 ? "没有调整矩阵的步骤" : "出现了原题没有的调整步骤";
    }
    // A second optimal assignment on one side only would change the answer from unique to
    // multiple, so both runs must agree on having one.
    if (model.otherOptimum.has_value() != variant.otherOptimum.has_value()) {
        return model.otherOptimum ? "最优指派唯一，原题有多个" : "最优指派不唯一";
    }
    return std::nullopt;
}

// Each step's matrix is tested along with the amounts subtracted and the adjustment, since a
// student writes these intermediate numbers too. The total comes last.
std::optional<std::string> beyondAssignment(const assignment::AssignmentRun& run, const NiceBounds& bounds) {
    for (const assignment::AssignmentStep& step : run.steps) {
        for (const auto& row : step.matrix) {
            if (auto found = firstBeyond(row, bounds)) return found;
        }
        if (auto found = firstBeyond(step.subtracted, bounds)) return found;
        if (beyond(step.delta, bounds)) return beyondReason(bounds);
    }
    if (beyond(run.z, bounds)) return beyondReason(bounds);
    return std::nullopt;
}

CompactAnswer assignmentAnswer(const assignment::AssignmentRun& run) {
    CompactAnswer answer;
    const bool optimal = run.outcome == assignment::AssignmentOutcome::Optimal;
    // Assignment runs have an outcome type of their own that does not tell a unique optimum from
    // several. The presence of otherOptimum makes that distinction, and the key uses the same
    // names as the other kinds.
    answer.outcome = !optimal ? "infeasible" : run.otherOptimum ? "multiple" : "optimal";
    answer.outcomeWords = !optimal ? "无可行的指派" : run.otherOptimum ? "最优指派不唯一" : "唯一最优指派";
    if (!optimal) return answer;
    answer.z = run.z;
    const bool wide = run.rows > 9 || run.columns > 9;
    for (int r = 0; r < run.rows; ++r) {
        for (int c = 0; c < run.columns; ++c) {
            // Every cell of the matrix becomes a variable, 1 if it is in the assignment and 0 if
            // not. The cells are stored zero-based, so the search uses r and c as they are and the
            // names add 1.
            const bool chosen = std::find(run.assignment.begin(), run.assignment.end(), assignment::Cell{r, c}) != run.assignment.end();
            answer.values.push_back({cellIndexName("x", r + 1, c + 1, wide), chosen ? "1" : "0"});
        }
    }
    std::string pairs;
    // The same assignment again as pairs for reading: the stored cell (0, 2) becomes "第1行→第3列".
    // The pairs keep the order of run.assignment.
    for (const assignment::Cell& cell : run.assignment) {
        pairs += (pairs.empty() ? "" : "，") + std::string("第") + std::to_string(cell.row + 1) + "行→第" +
                 std::to_string(cell.column + 1) + "列";
    }
    answer.fields.push_back({"assignment", pairs});
    answer.fieldWords.push_back("指派");
    return answer;
}

BlankFrames assignmentFrames(const assignment::AssignmentRun& run) {
    BlankFrames frames;
    for (const char* title : {"行、列归约后的矩阵", "试指派与调整", "最优指派"}) {
        BlankTable table;
        table.title = title;
        // The blank matrices are square with side run.size, while the answer above lists run.rows
        // by run.columns variables. They have no head, so headColumns stays 0.
        table.cells.assign(static_cast<std::size_t>(run.size), std::vector<std::string>(static_cast<std::size_t>(run.size)));
        frames.tables.push_back(std::move(table));
    }
    return frames;
}

// --- Transportation tables --------------------------------------------------------------------

std::optional<std::string> unlikeTransport(const transport::TransportRun& model, const transport::TransportRun& variant) {
    if (model.outcome != variant.outcome) return kOtherOutcome;
    // As with assignments, it matters whether the initial plan needed adjusting, not how many
    // loops it took.
    if ((model.adjustments > 0) != (variant.adjustments > 0)) {
        return model.adjustments > 0 ? "初始方案已是最优，没有闭回路调整" : "出现了原题没有的闭回路调整";
    }
    return std::nullopt;
}

std::optional<std::string> beyondTransport(const transport::TransportRun& run, const NiceBounds& bounds) {
    // A value of this type has two parts, and it passes only if both are within the bounds.
    const auto beyondM = [&](const exact::MValue& v) { return !within(v.a, bounds) || !within(v.b, bounds); };
    for (const transport::TransportStep& step : run.steps) {
        for (const auto& row : step.plan) {
            for (const auto& amount : row) {
                // A cell without a shipment holds no amount, so its presence is tested before it
                // is read. The check numbers below are treated the same way.
                if (amount && !within(*amount, bounds)) return beyondReason(bounds);
            }
        }
        for (const auto* line : {&step.u, &step.v}) {
            if (std::any_of(line->begin(), line->end(), beyondM)) return beyondReason(bounds);
        }
        for (const auto& row : step.checks) {
            for (const auto& check : row) {
                if (check && beyondM(*check)) return beyondReason(bounds);
            }
        }
        if (!within(step.theta, bounds)) return beyondReason(bounds);
    }
    if (!within(run.total, bounds)) return beyondReason(bounds);
    return std::nullopt;
}

CompactAnswer transportAnswer(const transport::TransportRun& run) {
    CompactAnswer answer;
    answer.outcome = exact::outcomeName(run.outcome);
    answer.outcomeWords = exact::outcomeWords(run.outcome);
    // The name of the total is set before the early return, so it is right even when there is no
    // total to show.
    answer.zName = transport::totalWord(run);
    // The test for empty steps protects the call to back() below, which needs at least one step.
    if (!optimum(run.outcome) || run.steps.empty()) return answer;
    answer.z = transport::amountText(run.total);
    const transport::Plan& plan = run.steps.back().plan;
    // The variables cover the model's own sources and destinations, read from the last step's
    // plan. The blank tables below take their size from run.rows and run.cols instead, so the two
    // need not have the same extent.
    const int rows = run.model.sources();
    const int columns = run.model.destinations();
    const bool wide = rows > 9 || columns > 9;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const auto& amount = plan[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A cell without a shipment is written as 0, so every variable appears in the answer.
            answer.values.push_back({cellIndexName("x", r + 1, c + 1, wide), amount ? transport::amountText(*amount) : "0"});
        }
    }
    answer.fields.push_back({"adjustments", std::to_string(run.adjustments)});
    answer.fieldWords.push_back("闭回路调整次数");
    return answer;
}

BlankFrames transportFrames(const transport::TransportRun& run) {
    BlankFrames frames;
    for (const char* title : {"初始调运方案", "检验数", "最优调运方案"}) {
        BlankTable table;
        table.title = title;
        table.headColumns = 1;
        std::vector<std::string> head{"产地＼销地"};
        // The destinations' heads stay empty for the student. With 3 columns the head has 5 cells:
        // the corner label, three empty ones and 产量; the demand row is as wide and has just its
        // first cell labelled.
        for (int c = 0; c < run.cols; ++c) head.emplace_back();
        head.push_back("产量");
        table.cells.push_back(head);
        for (int r = 0; r < run.rows; ++r) table.cells.emplace_back(head.size());
        std::vector<std::string> demand(head.size());
        demand[0] = "销量";
        table.cells.push_back(demand);
        frames.tables.push_back(std::move(table));
    }
    return frames;
}

// --- Project networks -------------------------------------------------------------------------

std::optional<std::string> unlikeProject(const project::ProjectRun& model, const project::ProjectRun& variant) {
    // Both counts have to match exactly. The number of critical paths depends on the durations
    // drawn, so a variant can easily gain or lose one through a tie.
    if (model.criticalPathCount != variant.criticalPathCount) return "关键路线的条数与原题不同";
    if (model.network.dummies() != variant.network.dummies()) return "网络图与原题不同";
    return std::nullopt;
}

std::optional<std::string> beyondProject(const project::ProjectRun& run, const NiceBounds& bounds) {
    for (const project::EventTime& event : run.events) {
        if (!within(event.early, bounds) || !within(event.late, bounds)) return beyondReason(bounds);
    }
    for (const project::ActivityTime& time : run.times) {
        // The loop goes over addresses, so the six numbers are tested in one place without being
        // copied.
        for (const auto* value : {&time.es, &time.ef, &time.ls, &time.lf, &time.totalFloat, &time.freeFloat}) {
            if (!within(*value, bounds)) return beyondReason(bounds);
        }
    }
    for (const auto& variance : run.variances) {
        if (!within(variance, bounds)) return beyondReason(bounds);
    }
    // The total variance is tested for PERT alone. The loop above needs no such condition, since
    // it does nothing when there are no variances.
    if (run.pert() && !within(run.variance, bounds)) return beyondReason(bounds);
    for (const auto& activity : run.model.activities) {
        if (!within(activity.duration, bounds)) return beyondReason(bounds);
    }
    return std::nullopt;
}

CompactAnswer projectAnswer(const project::ProjectRun& run) {
    CompactAnswer answer;
    answer.outcome = "optimal";
    // The count is a GMP integer, hence get_str instead of std::to_string.
    answer.outcomeWords = "关键路线" + run.criticalPathCount.get_str() + "条";
    answer.zName = "总工期";
    answer.z = project::numberText(run.duration);
    for (std::size_t a = 0; a < run.model.activities.size(); ++a) {
        // Activities and times share one index, so run.times needs an entry for each activity in
        // the model's order. The value given under R is the total float.
        answer.values.push_back({"R(" + run.model.activities[a].name + ")", project::numberText(run.times[a].totalFloat)});
    }
    std::string paths;
    for (const auto& path : run.criticalPaths) paths += (paths.empty() ? "" : "；") + project::pathText(run, path);
    answer.fields.push_back({"critical_paths", paths});
    answer.fieldWords.push_back("关键路线");
    // The probability is present only in some runs, so this second field may be absent. A reader
    // of the fields should look for the key and not count on the position.
    if (run.probability) {
        answer.fields.push_back({"probability", project::probabilityText(run.probability->p)});
        answer.fieldWords.push_back("按期完工的概率");
    }
    return answer;
}

BlankFrames projectFrames(const project::ProjectRun& run) {
    BlankFrames frames;
    // The table of expected times and variances belongs to PERT; a project with fixed durations
    // starts with the event table.
    if (run.pert()) {
        BlankTable estimates;
        estimates.title = "期望工期与方差";
        estimates.headColumns = 1;
        estimates.cells.push_back({"工序", "te", "σ²"});
        for (const auto& activity : run.model.activities) estimates.cells.push_back({activity.name, "", ""});
        frames.tables.push_back(std::move(estimates));
    }
    BlankTable events;
    events.title = "事件的最早时间与最迟时间";
    events.cells.push_back({"事件", "tE", "tL"});
    // The event cells stay empty as well, so the student numbers the events; the activity names in
    // the next table are filled in.
    for (int e = 0; e < run.network.events(); ++e) events.cells.emplace_back(3);
    frames.tables.push_back(std::move(events));
    BlankTable times;
    times.title = "工序的时间参数";
    times.headColumns = 1;
    times.cells.push_back({"工序", "ES", "EF", "LS", "LF", "总时差", "自由时差"});
    for (const auto& activity : run.model.activities) {
        std::vector<std::string> row(7);
        row[0] = activity.name;
        times.cells.push_back(row);
    }
    frames.tables.push_back(std::move(times));
    frames.linesTitle = "关键路线";
    frames.lines = 1;
    return frames;
}

// --- Dynamic programming ----------------------------------------------------------------------

std::optional<std::string> unlikeDp(const dp::DpRun& model, const dp::DpRun& variant) {
    if (model.outcome != variant.outcome) return kOtherOutcome;
    // The number of optimal policies has to be the same, not just whether there is more than one:
    // 2 against 3 is rejected.
    if (model.policyCount != variant.policyCount) return "最优策略的个数与原题不同";
    return std::nullopt;
}

std::optional<std::string> beyondDp(const dp::DpRun& run, const NiceBounds& bounds) {
    for (const dp::DpStage& stage : run.stages) {
        for (const dp::DpRow& row : stage.rows) {
            // Both the best value of a state and every cell behind it are tested, so a number that
            // loses the comparison still has to be within bounds.
            if (!within(row.best, bounds)) return beyondReason(bounds);
            for (const dp::DpCell& cell : row.cells) {
                if (!within(cell.stageReturn, bounds) || !within(cell.value, bounds)) return beyondReason(bounds);
            }
        }
    }
    return std::nullopt;
}

CompactAnswer dpAnswer(const dp::DpRun& run) {
    CompactAnswer answer;
    const bool optimal = run.outcome == dp::DpOutcome::Optimal;
    answer.outcome = !optimal ? "infeasible" : run.policyCount > 1 ? "multiple" : "optimal";
    answer.outcomeWords = !optimal ? "无可行策略" : run.policyCount > 1 ? "最优策略不唯一" : "唯一最优策略";
    if (!optimal) return answer;
    answer.zName = "最优值";
    answer.z = dp::valueText(run.z);
    // A route's decisions are left out of the values and appear only in the policy text below. For
    // the other problems the values come from the first policy, while the field lists every policy
    // in run.policies.
    if (run.model.problem != dp::Problem::Route && !run.policies.empty()) {
        for (const dp::DpStep& step : run.policies.front()) {
            answer.values.push_back({"x" + std::to_string(step.stage), std::to_string(step.decision)});
        }
    }
    std::string policies;
    for (const dp::DpPolicy& policy : run.policies) policies += (policies.empty() ? "" : "；") + dp::policyText(run, policy);
    answer.fields.push_back({"policies", policies});
    answer.fieldWords.push_back("最优策略");
    return answer;
}

BlankFrames dpFrames(const dp::DpRun& run) {
    BlankFrames frames;
    // The tables run from the last stage to the first, the order in which a backward recursion is
    // worked. Three stages give 第三阶段, 第二阶段, 第一阶段. Stage k sits at index k - 1.
    for (int k = static_cast<int>(run.stages.size()); k >= 1; --k) {
        const dp::DpStage& stage = run.stages[static_cast<std::size_t>(k - 1)];
        BlankTable table;
        table.title = "第" + chineseNumeral(k) + "阶段";
        table.headColumns = 1;
        std::vector<std::string> head{"状态"};
        // The decisions are left for the student to write, but their number fixes the width: 3
        // decisions give 1 + 3 + 2 = 6 cells.
        for (std::size_t d = 0; d < stage.decisions.size(); ++d) head.emplace_back();
        head.push_back("最优值");
        head.push_back("最优决策");
        table.cells.push_back(head);
        for (std::size_t r = 0; r < stage.rows.size(); ++r) table.cells.emplace_back(head.size());
        frames.tables.push_back(std::move(table));
    }
    frames.linesTitle = "最优策略";
    frames.lines = 1;
    return frames;
}

// --- Networks --------------------------------------------------------------------------------

namespace {

// Whether a shortest-path run has a second path as short to some vertex, or a tie for the next
// P label: either gives the student a choice the template did not.
bool dijkstraChoices(const network::DijkstraResult& result) {
    for (const auto& others : result.otherPredecessors) {
        if (!others.empty()) return true;
    }
    return std::any_of(result.steps.begin(), result.steps.end(), [](const network::DijkstraStep& step) { return !step.tiedWith.empty(); });
}

// Adds up the changed entries over all steps, so an entry that improves twice counts twice, as the
// student has to rewrite it each time.
std::size_t floydChanges(const network::FloydResult& result) {
    std::size_t changes = 0;
    for (const network::FloydStep& step : result.steps) changes += step.changed.size();
    return changes;
}

// An empty distance holds no number and so passes any bounds. The presence test has to come first,
// as the value is read after it.
bool distanceWithin(const network::Distance& value, const NiceBounds& bounds) { return !value || within(*value, bounds); }

// Whether some round's chain goes back along an arc, the step a student most often misses.
template <typename Round>
bool backwardChain(const std::vector<Round>& rounds) {
    // Works for the rounds of both maximum flow and minimum-cost flow, as each has a path with a
    // forward flag for every arc. One false flag in any round is enough.
    return std::any_of(rounds.begin(), rounds.end(), [](const Round& round) {
        return std::find(round.path.forward.begin(), round.path.forward.end(), false) != round.path.forward.end();
    });
}

// Subtracts the smaller from the larger, as unsigned values would wrap round the other way: 3 and
// 5 differ by 2, which is over a limit of 1.
bool apartBeyond(std::size_t a, std::size_t b, std::size_t apart) { return (a > b ? a - b : b - a) > apart; }

bool allWithin(const std::vector<exact::Rational>& values, const NiceBounds& bounds) {
    return std::all_of(values.begin(), values.end(), [&](const exact::Rational& v) { return within(v, bounds); });
}

// Every arc's flow as the answer's values, "f(vs,v1)".
void flowValues(const network::NetworkModel& model, const std::vector<exact::Rational>& flow, CompactAnswer& answer) {
    // The flow is indexed like the model's edges, so it must hold an entry for each of them.
    for (std::size_t e = 0; e < model.edges.size(); ++e) {
        const network::Edge& arc = model.edges[e];
        answer.values.push_back({"f(" + network::vertexName(model, arc.from) + "," + network::vertexName(model, arc.to) + ")",
                                 network::numberText(flow[e])});
    }
}

// One row a step, one column a vertex for its label; the vertices' heads are left for the
// student, as a vertex's name may hold a digit.
BlankTable labelTable(std::size_t vertices, const char* stepHead, const char* lastHead, std::size_t steps) {
    BlankTable labels;
    labels.title = "标号过程";
    labels.headColumns = 1;
    std::vector<std::string> head{stepHead};
    // Grows the head to the step's cell and one empty cell for each vertex before the last head is
    // added: 4 vertices give 6 cells.
    head.resize(vertices + 1);
    head.push_back(lastHead);
    labels.cells.push_back(head);
    for (std::size_t step = 0; step < steps; ++step) labels.cells.emplace_back(head.size());
    return labels;
}

// One empty row an arc under the head 容量 / 流量 and the flow's other columns.
BlankTable arcTable(const network::NetworkModel& model, std::vector<std::string> head) {
    BlankTable arcs;
    arcs.title = "各弧的流量";
    arcs.headColumns = 1;
    // The head is taken by value because it is changed here: 容量 and 流量 become 弧, 容量, 流量, and the
    // rows take their width from the result.
    head.insert(head.begin(), "弧");
    arcs.cells.push_back(head);
    for (std::size_t e = 0; e < model.edges.size(); ++e) arcs.cells.emplace_back(head.size());
    return arcs;
}

}  // namespace

std::optional<std::string> unlikeNetwork(const network::NetworkRun& model, const network::NetworkRun& variant) {
    if (model.outcome != variant.outcome) return kOtherOutcome;
    // Each comparison below runs only if both runs hold that kind of result, so the pairs that do
    // not apply are passed over and no missing result is read.
    if (model.dijkstra && variant.dijkstra) {
        if (dijkstraChoices(*model.dijkstra) != dijkstraChoices(*variant.dijkstra)) return "最短路是否唯一与原题不同";
        if (model.dijkstra->unreachable != variant.dijkstra->unreachable) return kOtherOutcome;
    }
    if (model.floyd && variant.floyd) {
        // The counts are made signed before the subtraction so that the difference may be
        // negative. A template with 5 changed entries accepts 3 to 7.
        const auto apart = static_cast<long>(floydChanges(*model.floyd)) - static_cast<long>(floydChanges(*variant.floyd));
        if (std::labs(apart) > kFloydChangesApart) return "距离矩阵改变的元素个数与原题相差超过" + std::to_string(kFloydChangesApart) + "个";
    }
    // A swap means that another tree is as short, so both runs have to agree on whether the
    // minimum tree is unique.
    if (model.tree && variant.tree && model.tree->swap.has_value() != variant.tree->swap.has_value()) return "最小树是否唯一与原题不同";
    if (model.maxFlow && variant.maxFlow && apartBeyond(model.maxFlow->rounds.size(), variant.maxFlow->rounds.size(), kFlowRoundsApart)) {
        return "标号的轮数与原题相差超过" + std::to_string(kFlowRoundsApart) + "轮";
    }
    if (model.maxFlow && variant.maxFlow && backwardChain(model.maxFlow->rounds) != backwardChain(variant.maxFlow->rounds)) {
        return "增广链是否经过反向弧与原题不同";
    }
    if (model.minCost && variant.minCost && backwardChain(model.minCost->rounds) != backwardChain(variant.minCost->rounds)) {
        return "最小费用路是否经过反向弧与原题不同";
    }
    if (model.minCost && variant.minCost) {
        if (apartBeyond(model.minCost->rounds.size(), variant.minCost->rounds.size(), kFlowRoundsApart)) {
            return "求最小费用路的轮数与原题相差超过" + std::to_string(kFlowRoundsApart) + "轮";
        }
        // Without a required flow value there is nothing to fall short of, and the run counts as
        // reaching it. The lambda reads minCost without a test, so it may be used only inside this
        // block, where both runs have one.
        const auto reaches = [](const network::NetworkRun& run) { return !run.model.flowValue || run.minCost->value == *run.model.flowValue; };
        if (reaches(model) != reaches(variant)) return "能否达到要求的流量与原题不同";
    }
    return std::nullopt;
}

std::optional<std::string> beyondNetwork(const network::NetworkRun& run, const NiceBounds& bounds) {
    // The lengths of the edges are tested for every kind of network problem, before the results of
    // the method that was run.
    for (const network::Edge& edge : run.model.edges) {
        if (!within(edge.length, bounds)) return beyondReason(bounds);
    }
    if (run.dijkstra) {
        for (const network::DijkstraStep& step : run.dijkstra->steps) {
            for (const network::Label& label : step.labels) {
                if (!distanceWithin(label.value, bounds)) return beyondReason(bounds);
            }
        }
    }
    if (run.floyd) {
        for (const network::FloydStep& step : run.floyd->steps) {
            // Every matrix of the run is tested, not just the last, because the student writes
            // each of them out.
            for (const auto& row : step.d) {
                for (const network::Distance& value : row) {
                    if (!distanceWithin(value, bounds)) return beyondReason(bounds);
                }
            }
        }
    }
    if (run.tree && !within(run.tree->total, bounds)) return beyondReason(bounds);
    if (run.maxFlow) {
        const network::MaxFlowResult& flow = *run.maxFlow;
        if (!allWithin(flow.flow, bounds) || !within(flow.value, bounds) || !within(flow.cutCapacity, bounds)) return beyondReason(bounds);
        for (const network::LabellingRound& round : flow.rounds) {
            for (const auto& label : round.labels) {
                // A vertex may have no label in a round, and a label may have no amount. The tests
                // go from the outside in, so nothing empty is read.
                if (label && label->delta && !within(*label->delta, bounds)) return beyondReason(bounds);
            }
        }
    }
    if (run.minCost) {
        const network::MinCostResult& flow = *run.minCost;
        if (!allWithin(flow.flow, bounds) || !within(flow.value, bounds) || !within(flow.cost, bounds)) return beyondReason(bounds);
        for (const network::CheapestRound& round : flow.rounds) {
            if (!within(round.pathCost, bounds) || !within(round.cost, bounds)) return beyondReason(bounds);
            for (const auto& row : round.distances) {
                for (const network::FlowDistance& value : row) {
                    if (!distanceWithin(value, bounds)) return beyondReason(bounds);
                }
            }
        }
        // The second number of an edge is tested for minimum-cost runs only; for the other methods
        // it is left alone.
        for (const network::Edge& arc : run.model.edges) {
            if (!within(arc.second, bounds)) return beyondReason(bounds);
        }
    }
    return std::nullopt;
}

CompactAnswer networkAnswer(const network::NetworkRun& run) {
    CompactAnswer answer;
    const network::NetworkModel& model = run.model;
    const auto name = [&](int v) { return network::vertexName(model, v); };
    if (run.dijkstra) {
        const network::DijkstraResult& result = *run.dijkstra;
        const bool reached = run.outcome == network::NetworkOutcome::Optimal;
        const bool choices = !result.otherPredecessors.empty() && dijkstraChoices(result);
        answer.outcome = !reached ? "infeasible" : choices ? "multiple" : "optimal";
        answer.outcomeWords = !reached ? "终点不可达" : choices ? "最短路不唯一" : "唯一最短路";
        const auto& labels = result.finalLabels();
        // A negative target means that the problem asks for no single end vertex. Then z stays
        // empty and the distances below are the whole result. The label may be read without a test
        // because the run reached its target.
        if (reached && model.target >= 0) {
            answer.zName = "最短路长";
            answer.z = network::numberText(*labels[static_cast<std::size_t>(model.target)].value);
        }
        for (int v = 0; v < model.vertexCount(); ++v) {
            const network::Distance& value = labels[static_cast<std::size_t>(v)].value;
            // The source and the vertices without a distance are left out, so the list can be
            // shorter than the number of vertices.
            if (v != model.source && value) answer.values.push_back({"d(" + name(v) + ")", network::numberText(*value)});
        }
        if (reached && model.target >= 0) {
            answer.fields.push_back({"path", network::pathText(model, network::pathTo(labels, model.target))});
            answer.fieldWords.push_back("最短路");
        }
    } else if (run.floyd) {
        const bool negative = run.outcome == network::NetworkOutcome::NegativeCycle;
        answer.outcome = negative ? "negative_cycle" : "optimal";
        answer.outcomeWords = negative ? "有负回路" : "最短距离矩阵";
        // With a negative cycle there are no shortest distances to give, so the cycle itself is
        // the answer and no values are listed.
        if (negative) {
            answer.fields.push_back({"negative_cycle", network::cycleText(model, run.floyd->negativeCycle)});
            answer.fieldWords.push_back("负回路");
        } else {
            // The last step's matrix holds the final distances, which needs at least one step. The
            // diagonal and the pairs without a path are left out.
            const auto& d = run.floyd->steps.back().d;
            for (int i = 0; i < model.vertexCount(); ++i) {
                for (int j = 0; j < model.vertexCount(); ++j) {
                    const network::Distance& value = d[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
                    if (i != j && value) answer.values.push_back({"d(" + name(i) + "," + name(j) + ")", network::numberText(*value)});
                }
            }
        }
    } else if (run.tree) {
        const network::TreeResult& tree = *run.tree;
        const bool connected = run.outcome == network::NetworkOutcome::Optimal;
        answer.outcome = !connected ? "infeasible" : tree.swap ? "multiple" : "optimal";
        answer.outcomeWords = !connected ? "图不连通" : tree.swap ? "最小树不唯一" : "唯一最小树";
        // A graph that is not connected still gets a total and its edges, but they are named as
        // those of a spanning forest, while the outcome reads infeasible.
        answer.zName = connected ? "最小树的总长" : "最小生成森林的总长";
        answer.z = network::numberText(tree.total);
        std::string edges;
        for (const int e : tree.treeEdges) edges += (edges.empty() ? "" : "，") + network::edgeText(model, e);
        answer.fields.push_back({"edges", edges});
        answer.fieldWords.push_back(connected ? "最小树的边" : "最小生成森林的边");
    } else if (run.maxFlow) {
        answer.outcome = "optimal";
        answer.outcomeWords = "最大流";
        answer.zName = "最大流量";
        answer.z = network::numberText(run.maxFlow->value);
        flowValues(model, run.maxFlow->flow, answer);
        answer.fields.push_back({"cut", network::cutArcsText(run)});
        answer.fieldWords.push_back("最小截集");
    } else if (run.minCost) {
        // Three cases follow from the required flow value: none is given, and the result is the
        // cheapest maximum flow; it is met, and the result is the cheapest flow of that value; or
        // it is not met, and the outcome is infeasible. The cost and the flow found are given in
        // each case.
        const bool reached = !model.flowValue || run.minCost->value == *model.flowValue;
        answer.outcome = reached ? "optimal" : "infeasible";
        answer.outcomeWords = model.flowValue ? (reached ? "最小费用流" : "达不到要求的流量") : "最小费用最大流";
        answer.zName = "最小费用";
        answer.z = network::numberText(run.minCost->cost);
        flowValues(model, run.minCost->flow, answer);
        answer.fields.push_back({"value", network::numberText(run.minCost->value)});
        answer.fieldWords.push_back("流量");
    }
    return answer;
}

BlankFrames networkFrames(const network::NetworkRun& run) {
    BlankFrames frames;
    const auto n = static_cast<std::size_t>(run.model.vertexCount());
    if (run.dijkstra) {
        frames.tables.push_back(labelTable(n, "步骤", "得到P标号的点", run.dijkstra->steps.size()));
        // The line for the path makes sense only with a target; without one the label table is the
        // whole frame.
        if (run.model.target >= 0) {
            frames.linesTitle = "最短路";
            frames.lines = 1;
        }
    } else if (run.floyd) {
        // Step 0 is passed over, as it comes before any vertex has served as an intermediate
        // point. Four steps thus give three blank matrices, each with an empty head row and head
        // column around its n by n entries.
        for (std::size_t k = 1; k < run.floyd->steps.size(); ++k) {
            BlankTable d;
            d.title = "距离矩阵（第" + chineseNumeral(static_cast<int>(k)) + "个点作中间点）";
            d.headColumns = 1;
            for (std::size_t r = 0; r <= n; ++r) d.cells.emplace_back(n + 1);
            frames.tables.push_back(std::move(d));
        }
    } else if (run.tree) {
        BlankTable steps;
        steps.title = "逐步选边";
        steps.headColumns = 1;
        steps.cells.push_back({"步骤", "边", "权", "取或舍"});
        for (std::size_t step = 0; step < run.tree->steps.size(); ++step) steps.cells.emplace_back(4);
        frames.tables.push_back(std::move(steps));
        frames.linesTitle = "最小树的边与总长";
        frames.lines = 1;
    } else if (run.maxFlow) {
        frames.tables.push_back(labelTable(n, "轮次", "增广链与调整量", run.maxFlow->rounds.size()));
        // The two arc tables differ only in their columns: here the capacity and the flow, and for
        // a minimum-cost flow the unit cost between them.
        frames.tables.push_back(arcTable(run.model, {"容量", "流量"}));
        frames.linesTitle = "最小截集";
        frames.lines = 1;
    } else if (run.minCost) {
        BlankTable rounds;
        rounds.title = "逐轮求最小费用路";
        rounds.headColumns = 1;
        rounds.cells.push_back({"轮次", "最小费用路", "调整量", "流量", "费用"});
        for (std::size_t r = 0; r < run.minCost->rounds.size(); ++r) rounds.cells.emplace_back(5);
        frames.tables.push_back(std::move(rounds));
        frames.tables.push_back(arcTable(run.model, {"容量", "单位费用", "流量"}));
    }
    return frames;
}

// --- Names ------------------------------------------------------------------------------------

std::vector<std::string> variableNames(const std::string& text, int count) {
    // Only the first line of the text is searched. If there is no line break, find returns npos
    // and substr takes the whole text.
    const std::size_t end = text.find('\n');
    const std::string first = text.substr(0, end);
    // The number comes first in the pair so that sorting follows it: x10 comes after x2, which
    // sorting the names as text would reverse.
    std::vector<std::pair<long long, std::string>> found;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i] != 'x' && first[i] != 'X') continue;
        std::size_t j = i + 1;
        while (j < first.size() && std::isdigit(static_cast<unsigned char>(first[j]))) ++j;
        // An x without digits is no variable, such as the one that ends "max". More than five
        // digits are passed over too, which also keeps std::stoll far from overflowing.
        if (j == i + 1 || j - i > 6) continue;
        const std::string digits = first.substr(i + 1, j - i - 1);
        found.push_back({std::stoll(digits), "x" + digits});
    }
    // unique removes only equal neighbours, so the sort has to come first. A variable written
    // twice in the line then counts once.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::string> names;
    // The names found are used only if there are exactly as many as the model has variables. For
    // "max z = 2x1 + 3x3" a count of 2 gives x1, x3, while a count of 3 falls back to x1, x2, x3,
    // as a variable may be missing from the first line.
    if (static_cast<int>(found.size()) == count) {
        for (const auto& [index, name] : found) names.push_back(name);
        return names;
    }
    for (int i = 1; i <= count; ++i) names.push_back("x" + std::to_string(i));
    return names;
}

// Gives the usual numerals for 0 to 999. The number must not be negative, as it is used as an
// index into the digits.
std::string chineseNumeral(int n) {
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n < 10) return kDigits[n];
    if (n < 100) {
        const int tens = n / 10;
        const int ones = n % 10;
        // A single ten is written without its 一 and a zero in the ones is dropped: 12 gives 十二, 30
        // gives 三十 and 35 gives 三十五.
        return std::string(tens == 1 ? "" : kDigits[tens]) + "十" + (ones ? kDigits[ones] : "");
    }
    const int rest = n % 100;
    const std::string hundreds = chineseNumeral(n / 100) + "百";
    if (rest == 0) return hundreds;
    // After a hundred a missing ten is written as 零, and a single ten takes the 一 that the short
    // form leaves out: 105 gives 一百零五, 112 gives 一百一十二 and 120 gives 一百二十.
    return hundreds + (rest < 10 ? "零" : rest < 20 ? "一" : "") + chineseNumeral(rest);
}

}  // namespace orv::exercises
