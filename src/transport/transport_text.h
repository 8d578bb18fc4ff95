// The words of a transportation run: its summary, the narration of each step, the names of its
// lines and cells, and its numbers as text. Every reader (pages, orvessa-cli, handouts, practice)
// takes its texts from here.
#pragma once

#include <string>
#include <vector>

#include "transport/transport_method.h"

namespace orv::transport {

// "A1".."Am" for the sources, "B1".."Bn" for the destinations, the dummy line included.
std::string sourceName(int row);
std::string destinationName(int col);
// "(A1,B3)".
std::string cellName(const Cell& cell);
// "σ13", or "σ(10,3)" where an index has two digits.
std::string checkName(const Cell& cell);

// Numbers of the run as text: fractions, and a + bM for the M routes' check numbers.
std::string amountText(const Rational& value);
std::string mText(const MValue& value);
// A cost as the table shows it: the number, "M" for a forbidden route of a minimum, "-M" of a
// maximum.
std::string costText(const TransportRun& run, int row, int col);

// "运费" for a minimum, "利润" for a maximum.
std::string totalWord(const TransportRun& run);

// What the balancing did, in one sentence; empty for a balanced table.
std::string balanceSentence(const TransportRun& run);

// The summary box: one labelled line each, ending with CR LF.
std::string transportSummary(const TransportRun& run);

// One narration per step of the run, its sentences separated by "\n".
std::vector<std::string> narrateTransport(const TransportRun& run);
// The narration of one step, made alone: a large table's narrations together would take more
// room than its whole run.
std::string narrateTransportStep(const TransportRun& run, std::size_t step);

// The step's title on its page and in the text output: "初始方案（伏格尔法）", "检验数（位势法）",
// "闭回路调整 1", "最优方案".
std::string stepTitle(const TransportRun& run, std::size_t step);

// The sign of each corner of a loop: "+" at the entering cell and every second corner, "-" at
// the others.
inline const char* cornerSign(std::size_t corner) { return corner % 2 == 0 ? "+" : "-"; }

}  // namespace orv::transport
