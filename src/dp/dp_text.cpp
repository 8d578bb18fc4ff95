/*
 * Turns a dynamic-programming model and its solved run into the Chinese text and tables a reader
 * sees: definitions, data, stage tables, worked sentences, the forward trace and a summary. The
 * functions keep no state and solve nothing; they format what the model and the run hold. Small
 * helpers for symbols, values and states feed the larger builders, so a change in one of them
 * shows in tables and sentences alike, and in the practice's replies too. Functions that follow a
 * step look up its row and cell in the run without a check, so the steps must come from that run's
 * tables.
 */
#include "dp/dp_text.h"

#include <algorithm>

#include "common/numbers.h"
#include "exact/readable.h"

namespace orv::dp {
namespace {

// Used by dpSummary() alone, which ends each of its lines with it. The other texts of several
// lines put "\n" between lines and have none at the end.
constexpr const char* kLineEnd = "\r\n";

// Turns an int index into the unsigned type vectors use. A negative index would become a huge one,
// so callers subtract 1 only from stages counted from 1.
std::size_t at(int i) { return static_cast<std::size_t>(i); }
std::string number(long long n) { return integerText(n); }

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    // The separator goes before each item but the first, so an empty list gives an empty text and
    // a single item stands alone.
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : std::string()) + items[i];
    return out;
}

// A value as the second term of a sum: in brackets when negative.
std::string termText(const Rational& value) {
    const std::string text = valueText(value);
    return sgn(value) < 0 ? "(" + text + ")" : text;
}

// "5 + 9 = 14" in words, "5+9=14" in a table.
std::string sumText(const Rational& a, const Rational& b, const char* plus, const char* equals) {
    // The total is worked out here from the two terms, so the line adds up by itself. With 5 and
    // -2 the table form reads "5+(-2)=3"; only the second term is ever bracketed.
    return valueText(a) + plus + termText(b) + equals + valueText(a + b);
}

bool lastStage(const DpRun& run, int k) { return k == run.stageCount(); }

// A coefficient before a symbol as a formula writes it: "4x2", "x2", "-x2", "(3/2)x2".
std::string timesSymbol(const Rational& c, const std::string& symbol) {
    // Coefficients 1 and -1 are left out of the formula. Zero is not special and would give "0x2",
    // so callers that want the term gone must test for it first, as productionCost() does.
    if (c == 1) return symbol;
    if (c == -1) return "-" + symbol;
    const std::string text = valueText(c);
    return (c.get_den() == 1 ? text : "(" + text + ")") + symbol;
}

bool allSame(const std::vector<Rational>& values) {
    // An empty list counts as all the same, since the comparison with front() is then never run.
    return std::all_of(values.begin(), values.end(), [&](const Rational& v) { return v == values.front(); });
}

bool limitsSame(const DpModel& m) {
    // The limits are compared as optionals: two periods without a limit are the same, while a
    // period with a limit differs from one without.
    return std::all_of(m.limit.begin(), m.limit.end(), [&](const auto& l) { return l == m.limit.front(); });
}

std::string vertexName(const DpModel& m, int v) { return m.vertices[at(v)]; }

// "k = 1, 2, 3" for a few stages, "k = 1, 2, …, 6" for more; backward "k = 6, 5, …, 1".
std::string stageRange(int n) {
    std::vector<std::string> ks;
    for (int k = 1; k <= n; ++k) ks.push_back(number(k));
    // From five stages on the list is shortened: n = 5 leaves out 3 and 4. With four stages the
    // dots would stand for a single number, so all are written.
    if (n > 4) ks = {"1", "2", "…", number(n)};
    return "k = " + joined(ks, ", ");
}

std::string backwardRange(int n) {
    std::vector<std::string> ks;
    for (int k = n; k >= 1; --k) ks.push_back(number(k));
    if (n > 4) ks = {number(n), number(n - 1), "…", "1"};
    return "k = " + joined(ks, ", ");
}

// "最短路长" or "最长路长" on a route; "最大收益" and so on elsewhere.
std::string routeLength(const DpModel& m) { return m.maximise ? "最长路长" : "最短路长"; }

// The production cost of period k (from 1) as a formula of x: "3 + x" or "3 + 2x" ("x" for none).
std::string productionCost(const DpModel& m, int k, const std::string& x) {
    const Rational& setup = m.setup[at(k - 1)];
    const Rational& unit = m.unitCost[at(k - 1)];
    // Zero terms are left out, so no formula reads "0 + 2x". Set-up 0 with unit cost 2 gives "2x",
    // set-up 3 with unit cost 0 gives "3", and both zero give "0". The formula holds for x > 0
    // only, which the callers add in words.
    if (sgn(setup) == 0) return sgn(unit) == 0 ? "0" : timesSymbol(unit, x);
    if (sgn(unit) == 0) return valueText(setup);
    return valueText(setup) + " + " + timesSymbol(unit, x);
}

}  // namespace

std::string problemName(const DpModel& m) {
    switch (m.problem) {
        case Problem::Route: return m.maximise ? "最长路线问题" : "最短路线问题";
        case Problem::Allocate: return "资源分配问题";
        case Problem::Knapsack: return "背包问题";
        case Problem::Production: return "生产与存储问题";
    }
    return {};
}

// These are the words that open a problem's text in the *.dp language, so they must stay spelled
// as that language has them.
std::string problemWord(Problem problem) {
    switch (problem) {
        case Problem::Route: return "route";
        case Problem::Allocate: return "allocate";
        case Problem::Knapsack: return "knapsack";
        case Problem::Production: return "production";
    }
    return {};
}

std::string bestWord(const DpModel& m) { return m.maximise ? "最大" : "最小"; }
std::string optWord(const DpModel& m) { return m.maximise ? "max" : "min"; }

std::string stateText(const DpModel& m, int state) {
    // On a route a state is an index into the vertices and is shown by its name; in the other
    // problems it is an amount and is shown as a number.
    return m.problem == Problem::Route ? vertexName(m, state) : number(state);
}

// A decision reads like a state: on a route it is the index of the next vertex, elsewhere a whole
// number of units, pieces or products.
std::string decisionText(const DpModel& m, int decision) { return stateText(m, decision); }

std::string decisionsText(const DpModel& m, const std::vector<int>& decisions) {
    std::vector<std::string> texts;
    for (const int d : decisions) texts.push_back(decisionText(m, d));
    // Ties are joined with "或", one of the separators the practice splits typed answers on, so an
    // answer shown here can be typed back as it stands.
    return joined(texts, "或");
}

std::string valueText(const Rational& value) { return exact::fractionText(value); }

std::string stateSymbol(int k) { return "s" + number(k); }
std::string decisionSymbol(int k) { return "x" + number(k); }
std::string bestSymbol(int k) { return "f" + number(k); }

std::string cellText(const DpRun& run, int k, const DpCell& cell) {
    // The last stage has no later stages to add, f_{n+1} being 0, so its cells show one value.
    // Earlier stages show the whole sum, such as "5+9=14".
    if (lastStage(run, k)) return valueText(cell.value);
    return sumText(cell.stageReturn, cell.nextBest, "+", "=");
}

std::string cellSumText(const DpRun& run, int k, const DpCell& cell) {
    // The same cell without its result, "5+9" instead of "5+9=14". On the last stage the stage
    // return alone is the sum.
    if (lastStage(run, k)) return valueText(cell.stageReturn);
    return valueText(cell.stageReturn) + "+" + termText(cell.nextBest);
}

std::vector<std::string> definitions(const DpModel& m) {
    const int n = m.stages();
    const std::string n1 = number(n + 1);
    const std::string opt = optWord(m);
    const std::string best = bestWord(m);
    std::vector<std::string> lines;
    // Each problem gives seven lines in the same order: stage, state, decision, transition, stage
    // return, optimal value function and basic equation. Subscripts such as s_k stay general here;
    // stageEquation() puts in the numbers of one stage.
    switch (m.problem) {
        case Problem::Route: {
            const std::string start = vertexName(m, m.start);
            const std::string end = vertexName(m, m.end);
            lines = {
                "阶段：从起点" + start + "到终点" + end + "的路线分为" + number(n) + "个阶段，" + stageRange(n) +
                    "，每个阶段走一段弧。",
                "状态：s_k 是第k阶段开始时所在的点（第k阶段的点），s1 = " + start + "。",
                "决策：x_k 是从 s_k 走到的下一阶段的点，可选的是从 s_k 出发的弧的终点。",
                "状态转移：s_{k+1} = x_k。",
                "阶段指标：v_k(s_k, x_k) = d(s_k, x_k)，即弧 s_k -> x_k 的长度。",
                "最优值函数：f_k(s_k) 是从 s_k 到终点" + end + "的" + routeLength(m) + "，f" + n1 + "(" + end + ") = 0。",
                "基本方程：f_k(s_k) = " + opt + "{ d(s_k, x_k) + f_{k+1}(x_k) }，" + backwardRange(n) + "。",
            };
            break;
        }
        case Problem::Allocate: {
            // Returns are called gains when the problem maximises and costs when it minimises, so
            // the word has to follow the aim.
            const std::string word = m.maximise ? "收益" : "费用";
            lines = {
                "阶段：把" + number(m.units) + "个单位依次分给" + number(n) + "个活动，" + stageRange(n) +
                    "，第k阶段决定分给活动k多少。",
                "状态：s_k 是分给活动k至活动" + number(n) + "的单位数（第k阶段开始时尚未分出的数量），s1 = " +
                    number(m.units) + "。",
                "决策：x_k 是分给活动k的单位数，0 ≤ x_k ≤ s_k，且不超过活动k给出收益的数量。",
                "状态转移：s_{k+1} = s_k - x_k；全部分完，s" + n1 + " = 0。",
                "阶段指标：v_k(s_k, x_k) = g_k(x_k)，即活动k分得 x_k 个单位时的" + word + "。",
                "最优值函数：f_k(s_k) 是把 s_k 个单位分给活动k至活动" + number(n) + "的" + best + word + "，f" + n1 +
                    "(0) = 0。",
                "基本方程：f_k(s_k) = " + opt + "{ g_k(x_k) + f_{k+1}(s_k - x_k) }，" + backwardRange(n) + "。",
            };
            break;
        }
        case Problem::Knapsack:
            // The equation writes max outright, as a knapsack has no other aim in the language.
            // Its end condition holds for any s because capacity may be left over, whereas
            // allocate must end with exactly 0 units.
            lines = {
                "阶段：依次考虑" + number(n) + "种物品，" + stageRange(n) + "，第k阶段决定第k种物品装几件。",
                "状态：s_k 是考虑第k种物品时背包还能装的重量，s1 = " + number(m.capacity) + "。",
                "决策：x_k 是第k种物品装入的件数，0 ≤ x_k ≤ s_k / w_k（取整），且不超过该物品的件数上限。",
                "状态转移：s_{k+1} = s_k - w_k x_k（w_k 是一件第k种物品的重量）。",
                "阶段指标：v_k(s_k, x_k) = c_k x_k（c_k 是一件第k种物品的价值）。",
                "最优值函数：f_k(s_k) 是背包还能装 s_k 时，装第k至第" + number(n) + "种物品的最大价值，f" + n1 +
                    "(s) = 0。",
                "基本方程：f_k(s_k) = max{ c_k x_k + f_{k+1}(s_k - w_k x_k) }，" + backwardRange(n) + "。",
            };
            break;
        case Problem::Production: {
            // When set-up, unit and holding costs are each equal in all periods, the costs can be
            // written as one formula with numbers. If even one of them varies, the text keeps the
            // indexed names K_k, a_k and h_k and points to the data table.
            const bool same = allSame(m.setup) && allSame(m.unitCost) && allSame(m.holding);
            std::string limit = "x_k ≥ 0";
            // Three cases: one common limit is written as a number; limits that differ, or that
            // only some periods have, are described in words; with no limit at all the text stays
            // "x_k ≥ 0". Reading front() needs at least one period.
            if (m.limit.front() && limitsSame(m)) limit = "0 ≤ x_k ≤ " + number(*m.limit.front()) + "（生产能力）";
            else if (m.limit.front() || !limitsSame(m)) limit = "0 ≤ x_k ≤ 第k期的生产能力";
            std::string cost = "c_k(0) = 0，c_k(x) = K_k + a_k x（x > 0，K_k 为生产准备费，a_k 为单位生产费），h_k 为单位存储费，见数据表";
            if (same) {
                cost = "c(0) = 0，c(x) = " + productionCost(m, 1, "x") + "（x > 0，生产准备费加生产费），h = " +
                       valueText(m.holding.front()) + "（单位存储费）";
            }
            const std::string v = same ? "c(x_k) + h s_{k+1}" : "c_k(x_k) + h_k s_{k+1}";
            lines = {
                "阶段：每个时期为一个阶段，" + stageRange(n) + "。",
                "状态：s_k 是第k期开始时的库存量，s1 = " + number(m.startStock) + "（期初库存）。",
                "决策：x_k 是第k期的生产量，" + limit + "，且 s_k + x_k ≥ d_k（库存不能为负，d_k 为第k期的需求量）。",
                "状态转移：s_{k+1} = s_k + x_k - d_k；期末库存 s" + n1 + " = " + number(m.endStock) + "。",
                "阶段指标：v_k(s_k, x_k) = " + v + "，" + cost + "。",
                "最优值函数：f_k(s_k) 是第k期初库存为 s_k 时，第k期至第" + number(n) + "期的最小总费用，f" + n1 + "(" +
                    number(m.endStock) + ") = 0。",
                "基本方程：f_k(s_k) = min{ " + v + " + f_{k+1}(s_{k+1}) }，" + backwardRange(n) + "。",
            };
            break;
        }
    }
    return lines;
}

TextTable dataTable(const DpModel& m) {
    TextTable table;
    const int n = m.stages();
    switch (m.problem) {
        case Problem::Route:
            table.push_back({"阶段", "弧与长度"});
            for (int k = 1; k <= n; ++k) {
                std::vector<std::string> arcs;
                for (const RouteArc& arc : m.arcs) {
                    // Levels count from 0 and stages from 1, so the arcs of stage k are those that
                    // leave level k - 1: stage 1 lists the arcs out of the start.
                    if (m.level[at(arc.from)] == k - 1) arcs.push_back(vertexName(m, arc.from) + "->" + vertexName(m, arc.to) + " " + valueText(arc.length));
                }
                table.push_back({stageTitle(k), joined(arcs, "，")});
            }
            break;
        case Problem::Allocate: {
            std::vector<std::string> head{"活动 \\ x"};
            for (int x = 0; x <= m.units; ++x) head.push_back(number(x));
            table.push_back(head);
            for (int k = 1; k <= n; ++k) {
                std::vector<std::string> row{"g" + number(k) + "(x)"};
                const auto& returns = m.returns[at(k - 1)];
                // An activity may give fewer than N+1 returns. With N = 4 and returns "0 3 7", the
                // columns for 3 and 4 units stay blank, which keeps the row as wide as the
                // heading.
                for (int x = 0; x <= m.units; ++x) row.push_back(x < static_cast<int>(returns.size()) ? valueText(returns[at(x)]) : "");
                table.push_back(row);
            }
            break;
        }
        case Problem::Knapsack:
            table.push_back({"物品k", "重量 w_k", "价值 c_k", "件数上限"});
            for (int k = 1; k <= n; ++k) {
                const KnapsackItem& item = m.items[at(k - 1)];
                table.push_back({number(k), number(item.weight), valueText(item.value), number(item.count)});
            }
            break;
        case Problem::Production: {
            std::vector<std::string> head{"时期k"};
            for (int k = 1; k <= n; ++k) head.push_back(number(k));
            table.push_back(head);
            // `text` is called with the period's index from 0, ready for the model's vectors,
            // while the heading above counts periods from 1.
            const auto addRow = [&](const std::string& label, auto&& text) {
                std::vector<std::string> row{label};
                for (int k = 1; k <= n; ++k) row.push_back(text(at(k - 1)));
                table.push_back(row);
            };
            addRow("需求量 d_k", [&](std::size_t p) { return number(m.demand[p]); });
            addRow("生产能力", [&](std::size_t p) { return m.limit[p] ? number(*m.limit[p]) : std::string("不限"); });
            addRow("生产准备费", [&](std::size_t p) { return valueText(m.setup[p]); });
            addRow("单位生产费", [&](std::size_t p) { return valueText(m.unitCost[p]); });
            addRow("单位存储费", [&](std::size_t p) { return valueText(m.holding[p]); });
            break;
        }
    }
    return table;
}

std::string dataNote(const DpModel& m) {
    // Only production has a stock at each end that the data table does not show; the other
    // problems get an empty note.
    if (m.problem != Problem::Production) return {};
    return "期初库存 s1 = " + number(m.startStock) + "，期末库存 s" + number(m.stages() + 1) + " = " + number(m.endStock) + "。";
}

TextTable stageTable(const DpRun& run, int k) {
    const DpModel& m = run.model;
    const DpStage& stage = run.stage(k);
    TextTable table;
    std::vector<std::string> head{stateSymbol(k) + " \\ " + decisionSymbol(k)};
    for (const int d : stage.decisions) head.push_back(decisionText(m, d));
    head.push_back(bestSymbol(k) + "(" + stateSymbol(k) + ")");
    head.push_back(decisionSymbol(k) + "*");
    table.push_back(head);
    for (const DpRow& row : stage.rows) {
        std::vector<std::string> line{stateText(m, row.state)};
        for (const int d : stage.decisions) {
            // The columns are the decisions of the whole stage, and a row need not allow them all.
            // A missing cell becomes an empty text so that later cells and the two closing columns
            // stay under their headings.
            const DpCell* cell = row.cellOf(d);
            line.push_back(cell ? cellText(run, k, *cell) : std::string());
        }
        line.push_back(valueText(row.best));
        line.push_back(decisionsText(m, row.bestDecisions));
        table.push_back(line);
    }
    return table;
}

TextTable traceTable(const DpRun& run, const std::vector<DpStep>& steps) {
    TextTable table{{"阶段k", "s_k", "x_k*", "s_{k+1}", "阶段指标"}};
    for (const DpStep& step : steps) {
        // Both lookups are dereferenced unchecked, so each step must name a state and a decision
        // found in its stage's table. The steps may stop short of the last stage, and an empty
        // list gives the heading alone.
        const DpCell* cell = run.stage(step.stage).rowOf(step.state)->cellOf(step.decision);
        table.push_back({number(step.stage), stateText(run.model, step.state), decisionText(run.model, step.decision),
                         stateText(run.model, cell->next), valueText(cell->stageReturn)});
    }
    return table;
}

std::string stageEquation(const DpModel& m, int k) {
    const std::string s = stateSymbol(k), x = decisionSymbol(k), f = bestSymbol(k) + "(" + s + ")";
    const std::string next = bestSymbol(k + 1);
    const std::string opt = optWord(m);
    switch (m.problem) {
        case Problem::Route: return f + " = " + opt + "{ d(" + s + ", " + x + ") + " + next + "(" + x + ") }";
        case Problem::Allocate:
            return f + " = " + opt + "{ g" + number(k) + "(" + x + ") + " + next + "(" + s + " - " + x + ") }";
        case Problem::Knapsack: {
            const KnapsackItem& item = m.items[at(k - 1)];
            // With value 5 and weight 2, stage 1 reads "f1(s1) = max{ 5x1 + f2(s1 - 2x1) }". A
            // weight of 1 leaves just "s1 - x1".
            return f + " = max{ " + timesSymbol(item.value, x) + " + " + next + "(" + s + " - " +
                   timesSymbol(item.weight, x) + ") }";
        }
        case Problem::Production: {
            // Despite its name, this holds the symbol of the state after stage k: "s3" when k is
            // 2.
            const std::string s1 = stateSymbol(k + 1);
            const Rational& h = m.holding[at(k - 1)];
            // A zero holding cost drops its term. For k = 2 with holding cost 2, demand 3, set-up
            // 3 and unit cost 1 the text is "f2(s2) = min{ c2(x2) + 2s3 + f3(s3) }，s3 = s2 + x2 -
            // 3，c2(x2) = 3 + x2（x2 > 0）".
            return f + " = min{ c" + number(k) + "(" + x + ") + " + (sgn(h) == 0 ? std::string() : timesSymbol(h, s1) + " + ") +
                   next + "(" + s1 + ") }，" + s1 + " = " + s + " + " + x + " - " + number(m.demand[at(k - 1)]) + "，c" + number(k) + "(" + x +
                   ") = " + productionCost(m, k, x) + "（" + x + " > 0）";
        }
    }
    return {};
}

std::string cellMeaning(const DpModel& m, int k) {
    const std::string s = stateSymbol(k), x = decisionSymbol(k), next = bestSymbol(k + 1);
    const bool last = k == m.stages();
    std::string v;
    std::string f;
    // Route and allocate can name the stage return by the data it is read from, d or g. Knapsack
    // and production work it out from several figures, so it appears as v with the stage's number.
    switch (m.problem) {
        case Problem::Route: v = "d(" + s + "," + x + ")", f = next + "(" + x + ")"; break;
        case Problem::Allocate: v = "g" + number(k) + "(" + x + ")", f = next + "(" + s + "-" + x + ")"; break;
        case Problem::Knapsack: v = "v" + number(k), f = next + "(" + stateSymbol(k + 1) + ")"; break;
        case Problem::Production: v = "v" + number(k), f = next + "(" + stateSymbol(k + 1) + ")"; break;
    }
    const std::string rows = "；各行的" + bestWord(m) + "者为 " + bestSymbol(k) + "(" + s + ")，取到它的决策为 " + x + "*";
    // The last stage's cells hold the stage return alone, as cellText() writes them, so the legend
    // must not promise a second term.
    if (last) return "格中为 " + v + "（" + next + " = 0）" + rows + "。";
    return "格中为 " + v + " + " + f + rows + "。";
}

std::string stageTitle(int k) { return "第" + number(k) + "阶段"; }

std::string rowWords(const DpRun& run, int k, const DpRow& row) {
    const DpModel& m = run.model;
    const std::string s = stateSymbol(k) + " = " + stateText(m, row.state);
    const std::string x = decisionSymbol(k);
    const bool last = lastStage(run, k);
    const auto cellWords = [&](const DpCell& cell) {
        const std::string value = last ? valueText(cell.value) : sumText(cell.stageReturn, cell.nextBest, " + ", " = ");
        return x + " = " + decisionText(m, cell.decision) + " 得 " + value;
    };
    // The tail opens with a comma because it is added to either kind of sentence below.
    const std::string tail = "，" + bestSymbol(k) + "(" + stateText(m, row.state) + ") = " + valueText(row.best) + "，" + x +
                             "* = " + decisionsText(m, row.bestDecisions) + "。";
    // With one cell there is nothing to compare, so the sentence says the decision is forced
    // instead of calling it the largest or smallest.
    if (row.cells.size() == 1) {
        return s + " 时只能取 " + x + " = " + decisionText(m, row.cells.front().decision) + "，得 " +
               (last ? valueText(row.best) : sumText(row.cells.front().stageReturn, row.cells.front().nextBest, " + ", " = ")) + tail;
    }
    std::vector<std::string> bests;
    // Each tied decision gets its own sum. With two ties in a maximising row: "s2 = 3 时，x2 = 1 得 5
    // + 9 = 14，x2 = 2 得 7 + 7 = 14，同为最大，f2(3) = 14，x2* = 1或2。".
    for (const int d : row.bestDecisions) bests.push_back(cellWords(*row.cellOf(d)));
    const std::string word = bestWord(m);
    return s + " 时，" + joined(bests, "，") + (bests.size() > 1 ? "，同为" : " ") + word + tail;
}

std::string stageWords(const DpRun& run, int k) {
    std::string text = stageEquation(run.model, k) + "。";
    // The equation always mentions f_{k+1}, so on the last stage the reader is told that it is 0
    // before the rows leave it out.
    if (lastStage(run, k)) text += "这是最后一个阶段，" + bestSymbol(k + 1) + " = 0。";
    for (const DpRow& row : run.stage(k).rows) text += "\n" + rowWords(run, k, row);
    return text;
}

int stateAfter(const DpRun& run, const DpStep& step) {
    // The next state is read from the cell and not worked out again, so one function serves all
    // four problems. The step has to exist in the run's tables, as neither lookup is checked.
    return run.stage(step.stage).rowOf(step.state)->cellOf(step.decision)->next;
}

std::string policyText(const DpRun& run, const DpPolicy& policy) {
    const DpModel& m = run.model;
    if (m.problem == Problem::Route) {
        std::string text;
        for (const DpStep& step : policy) text += vertexName(m, step.state) + "→";
        // A route has one vertex more than it has steps: three steps name the first three
        // vertices, and the last step's next state gives the fourth, as in "A→B1→C2→D". The policy
        // must therefore not be empty.
        return text + vertexName(m, stateAfter(run, policy.back()));
    }
    std::vector<std::string> names, values;
    for (const DpStep& step : policy) {
        names.push_back(decisionSymbol(step.stage));
        values.push_back(decisionText(m, step.decision));
    }
    // Other problems list the symbols and then the values in the same order, for example "(x1, x2,
    // x3) = (1, 0, 2)".
    return "(" + joined(names, ", ") + ") = (" + joined(values, ", ") + ")";
}

std::string optimumText(const DpRun& run) {
    return bestSymbol(1) + "(" + stateText(run.model, run.firstState) + ") = " + valueText(run.z);
}

std::string infeasibleReason(const DpModel& m) {
    switch (m.problem) {
        case Problem::Route:
        case Problem::Knapsack: return {};
        case Problem::Allocate: {
            int most = 0;
            // The first number of an activity is its return for 0 units, so the most it can take
            // is one less than its count of numbers. Lists of 4 and 5 numbers allow 3 + 4 = 7
            // units, too few for N = 10.
            for (const auto& r : m.returns) most += static_cast<int>(r.size()) - 1;
            if (most >= m.units) return {};
            return "各活动最多能分得的单位数之和是" + number(most) + "，少于要分完的" + number(m.units) + "个单位，没有可行的分配。";
        }
        case Problem::Production: {
            int made = m.startStock;  // the most that can have been on hand
            int wanted = 0;
            const int n = m.stages();
            bool limited = true;
            for (int k = 1; k <= n; ++k) {
                const auto& limit = m.limit[at(k - 1)];
                // Once a period without a limit has passed, `made` no longer bounds what can be on
                // hand, so the shortage test stays off for the rest of the periods.
                limited = limited && limit.has_value();
                if (limit) made += *limit;
                wanted += m.demand[at(k - 1)];
                const int need = wanted + (k == n ? m.endStock : 0);
                // Supply is compared period by period because later capacity cannot meet earlier
                // demand. With no opening stock, capacity 2 a period and demands 1 and 4, period 1
                // passes with 2 against 1 and period 2 fails with 4 against 5. The end stock
                // counts only in the last period.
                if (limited && made < need) {
                    return "期初库存加前" + number(k) + "期的生产能力共" + number(made) + "，少于前" + number(k) + "期" +
                           (k == n ? "的需求量加期末库存" : "的需求量") + number(need) + "，没有可行的生产计划。";
                }
            }
            // Stock leaves only through demand, as production is never negative. An opening stock
            // of 10 with demands 3 and 4 and an end stock of 2 leaves one unit too many, 10
            // against 9.
            if (m.startStock > wanted + m.endStock) {
                return "期初库存" + number(m.startStock) + "多于各期需求量之和加期末库存" + number(wanted + m.endStock) +
                       "，库存降不到期末库存，没有可行的生产计划。";
            }
            return {};
        }
    }
    return {};
}

std::string traceWords(const DpRun& run) {
    const DpModel& m = run.model;
    // This has to come before policies.front() below, which needs at least one policy.
    if (run.outcome == DpOutcome::Infeasible) return "没有满足条件的策略：" + infeasibleReason(m);
    const DpPolicy& first = run.policies.front();
    std::vector<std::string> steps;
    for (const DpStep& step : first) {
        const int next = stateAfter(run, step);
        steps.push_back(decisionSymbol(step.stage) + "* = " + decisionText(m, step.decision) + "，" +
                        stateSymbol(step.stage + 1) + " = " + stateText(m, next));
    }
    std::string text = "由 " + stateSymbol(1) + " = " + stateText(m, run.firstState) + " 起顺序追踪，每一阶段取表中的 x_k*：" +
                       joined(steps, "；") + "。";
    const std::string value = m.problem == Problem::Route ? routeLength(m) : std::string("最优值");
    // policyCount is the full number of optimal policies, while `policies` may hold just the first
    // of them. That is why the choice of wording rests on the count and not on the length of the
    // list.
    if (run.policyCount == 1) {
        text += "\n最优策略 " + policyText(run, first) + "，" + value + " " + optimumText(run) + "。";
        return text;
    }
    text += "\n有的阶段 x_k* 不止一个，分支追踪，共有" + run.policyCount.get_str() + "个最优策略" +
            (run.policies.size() < run.policyCount ? "（列出前" + number(static_cast<long long>(run.policies.size())) + "个）" : "") +
            "，" + value + "都是 " + optimumText(run) + "：";
    // The steps above follow only the first policy, so the list starts with it again as number 1
    // and then gives the other branches.
    for (std::size_t p = 0; p < run.policies.size(); ++p) {
        text += "\n（" + number(static_cast<long long>(p + 1)) + "）" + policyText(run, run.policies[p]);
    }
    return text;
}

std::string problemWords(const DpRun& run) {
    const DpModel& m = run.model;
    std::string text = "这是" + problemName(m) + "，用动态规划的逆序解法求解：先写出阶段、状态、决策、状态转移和阶段指标，" +
                       "再从最后一个阶段起，逐个阶段列表求 f_k(s_k)，最后由 s1 顺序追踪出最优策略。";
    for (const std::string& line : definitions(m)) text += "\n" + line;
    return text;
}

std::string dpSummary(const DpRun& run) {
    const DpModel& m = run.model;
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) { text += label + value + kLineEnd; };
    line("问题性质：", problemName(m) + "，求" + bestWord(m) + "（动态规划，逆序解法）");
    line("阶段数：", number(run.stageCount()));
    // An infeasible run has no value and no policy to print, so the summary ends with the reason
    // before run.policies is touched.
    if (run.outcome == DpOutcome::Infeasible) {
        line("最优值：", "无可行策略");
        line("原因：", infeasibleReason(m));
        return text;
    }
    // Built by hand and not with optimumText(), because here the value also passes through
    // exact::withDecimal().
    line("最优值：", bestSymbol(1) + "(" + stateText(m, run.firstState) + ") = " + exact::withDecimal(valueText(run.z)));
    // A route is counted by 条, a policy by 个.
    const bool route = m.problem == Problem::Route;
    line(route ? "最优路线：" : "最优策略：", policyText(run, run.policies.front()));
    // Starts at 1, as the first policy has its own line above. With a single optimum the loop adds
    // nothing.
    for (std::size_t p = 1; p < run.policies.size(); ++p) line(route ? "另有最优路线：" : "另有最优策略：", policyText(run, run.policies[p]));
    // The total is given only when the list was cut short; otherwise the lines above already show
    // each optimum.
    if (run.policies.size() < run.policyCount) {
        line(route ? "最优路线条数：" : "最优策略个数：", run.policyCount.get_str() + "（列出前" +
                                                             number(static_cast<long long>(run.policies.size())) + (route ? "条）" : "个）"));
    }
    return text;
}

}  // namespace orv::dp
