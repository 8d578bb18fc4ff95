// The words of a dynamic-programming run: the names of its states and decisions, its numbers as
// text, the definitions its tables use, the narration of each stage row by row, the forward
// trace and the summary. Pages, orvessa-cli, handouts and practice all take their texts here.
#pragma once

#include <string>
#include <vector>

#include "dp/dp_method.h"

namespace orv::dp {

// "最短路线问题", "最长路线问题", "资源分配问题", "背包问题", "生产与存储问题".
std::string problemName(const DpModel& model);
// "route", "allocate", "knapsack", "production": the problem as the language and the JSON name it.
std::string problemWord(Problem problem);
// "最大" or "最小"; "max" or "min".
std::string bestWord(const DpModel& model);
std::string optWord(const DpModel& model);

// A state or a decision as the tables write it: a route's vertex name, else the amount.
std::string stateText(const DpModel& model, int state);
std::string decisionText(const DpModel& model, int decision);
// Every decision that reaches the best, as a table's x_k* column writes ties: "1或2".
std::string decisionsText(const DpModel& model, const std::vector<int>& decisions);
// Exact numbers: "7/2", "-3".
std::string valueText(const Rational& value);

// "s3", "x3", "f3": the symbols of stage k.
std::string stateSymbol(int k);
std::string decisionSymbol(int k);
std::string bestSymbol(int k);

// A cell as its table writes it: "5+9=14", a negative part in brackets ("5+(-3)=2"); on the last
// stage, where f_{n+1} = 0, the stage's return alone.
std::string cellText(const DpRun& run, int k, const DpCell& cell);
// The same cell without its sum, as practice shows it before the row is answered: "5+9".
std::string cellSumText(const DpRun& run, int k, const DpCell& cell);

// The definitions the tables use, in the textbook's words, with the problem's own data: one line
// a term (阶段, 状态, 决策, 状态转移, 阶段指标, 最优值函数, 基本方程), as "阶段：……".
std::vector<std::string> definitions(const DpModel& model);

// The problem's data as a table of texts, its first row the headings: a route's arcs stage by
// stage, each activity's returns for 0..N units, the kinds of item, the periods; and the line
// under it (the production problem's stocks at either end; empty for the others).
using TextTable = std::vector<std::vector<std::string>>;
TextTable dataTable(const DpModel& model);
std::string dataNote(const DpModel& model);

// Stage k's table: the heading row (s_k \ x_k, the decisions, f_k(s_k), x_k*), then a row a
// state, its cells as cellText writes them and empty where a decision is not allowed.
TextTable stageTable(const DpRun& run, int k);

// Steps of a policy traced stage by stage: the heading row (阶段k, s_k, x_k*, s_{k+1}, 阶段指标),
// then a row a step.
TextTable traceTable(const DpRun& run, const std::vector<DpStep>& steps);

// The stage's equation: "f3(s3) = max{ g3(x3) + f4(s3 - x3) }".
std::string stageEquation(const DpModel& model, int k);
// What a cell of stage k holds and what a row gives: "格中为 d(s3,x3) + f4(x3)；各行的最小者为 f3(s3)，……".
std::string cellMeaning(const DpModel& model, int k);
// "第3阶段".
std::string stageTitle(int k);

// A row told with its numbers: "s3 = 4 时，x3 = 2 得 5 + 9 = 14 最大，f3(4) = 14，x3* = 2。"
std::string rowWords(const DpRun& run, int k, const DpRow& row);
// Every row of stage k, one a line, after the stage's equation.
std::string stageWords(const DpRun& run, int k);

// A policy: a route's vertices "A→B1→C2→G", else "(x1, x2, x3) = (1, 2, 2)".
std::string policyText(const DpRun& run, const DpPolicy& policy);
// The state a policy's step leads to: s_{k+1}.
int stateAfter(const DpRun& run, const DpStep& step);
// "f1(A) = 18": the optimal value with its state.
std::string optimumText(const DpRun& run);

// The forward trace from s_1 told stage by stage for the first optimal policy, then every
// optimal policy; or why there is none. One sentence a line.
std::string traceWords(const DpRun& run);
// Why no policy meets the end condition, in one sentence; empty when one does.
std::string infeasibleReason(const DpModel& model);

// The first page's words: the problem, how it is cut into stages, and how the tables are made.
std::string problemWords(const DpRun& run);

// The summary box, lines ending with CR LF.
std::string dpSummary(const DpRun& run);

}  // namespace orv::dp
