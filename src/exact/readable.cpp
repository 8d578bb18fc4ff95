/*
 * Rewrites the Chinese texts of a run record by matching fixed labels, endings and punctuation, so
 * a change of wording where those texts are built must be repeated here. The summary is rebuilt
 * line by line, with values and objective taken from the record's fields, and every number passes
 * through one helper that adds the decimal. The source sentences are cut from the clauses that the
 * sensitivity analysis writes. No state is kept between calls.
 */
#include "exact/readable.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/exact_number.h"

namespace orv::exact {
namespace {

const std::string kLineEnd = "\r\n";
// Must equal the start of the summary line exactly, both trailing spaces included; otherwise the
// line is copied through unnamed.
const std::string kValuesLabel = "变量值：  ";
const std::string kObjectiveLabel = "目标函数值：";
const std::string kMethodLabel = "计算方法：";

// Decimal text with kDecimalDigits significant digits, without an exponent for everyday sizes.
std::string decimalText(double v) {
    char text[64];
    const double magnitude = std::abs(v);
    // With 5 digits %g turns to an exponent from 1e5 on, so 123456.7 would read 1.2346e+05; here
    // it becomes 123457.
    if (magnitude >= 1e5 && magnitude < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", std::round(v));
    } else {
        std::snprintf(text, sizeof text, "%.*g", kDecimalDigits, v);
    }
    return text;
}

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The size test comes first: for a shorter text the unsigned subtraction would wrap and compare
// would throw.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string withDecimal(const std::string& exact) {
    const std::optional<Rational> value = fractionOf(exact);
    // Text that gives no fraction must return before the value is dereferenced.
    if (!value || value->get_den() == 1) return exact;
    return exact + " ≈ " + decimalText(value->get_d());
}

std::string methodWords(const RunRecord& record) {
    std::string words = record.method == Method::BigM ? "大M法（精确分数）"
                        : record.method == Method::Dual ? "对偶单纯形法（精确分数）"
                                                        : "两阶段法（精确分数）";
    // After a change the run goes on from the final tableau: the dual or the plain simplex method.
    if (!record.change.empty()) {
        // Replaces the words chosen above, so a changed model never reads as Big-M or two-phase.
        words = (record.changeTitle.empty() ? std::string("参数变化") : record.changeTitle) + "“" + record.change + "”后再优化，" +
                (record.method == Method::Dual ? std::string("对偶单纯形法（精确分数）") : std::string("单纯形法（精确分数）"));
    }
    if (record.bland) words += "，Bland规则（防止循环）";
    return words;
}

std::string userVariableName(const RunRecord& record, int position) {
    const std::vector<std::string> header = splitKeepEmpty(record.checked, "/");
    if (pieceOrEmpty(header, 1) == "11") return "第" + integerText(position) + "个变量";
    return "x" + integerText(position);
}

std::string namedValues(const RunRecord& record) {
    std::string text;
    for (std::size_t k = 0; k < record.values.size(); ++k) {
        if (k > 0) text += "，";
        text += userVariableName(record, static_cast<int>(k) + 1) + " = " + withDecimal(record.values[k]);
    }
    return text;
}

std::string readableSummary(const RunRecord& record) {
    if (record.summary.empty()) return {};
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    std::string text;
    for (const std::string& line : splitKeepEmpty(record.summary, kLineEnd)) {
        // The piece after a final CR LF is empty; skipping it keeps a blank line from appearing
        // before the method.
        if (line.empty()) continue;
        if (optimum && startsWith(line, kValuesLabel)) {
            text += kValuesLabel + namedValues(record) + kLineEnd;
        } else if (optimum && startsWith(line, kObjectiveLabel)) {
            text += kObjectiveLabel + record.checked.substr(0, 3) + " z = " + withDecimal(record.z) + kLineEnd;
        } else {
            text += line + kLineEnd;
        }
    }
    return text + kMethodLabel + methodWords(record) + kLineEnd;
}

std::string rangeText(const SensitivityItem& item) {
    // A missing end means unbounded: low 4/3 without a high gives "[4/3 ≈ 1.3333, +∞)".
    return (item.low ? "[" + withDecimal(*item.low) : std::string("(-∞")) + ", " +
           (item.high ? withDecimal(*item.high) + "]" : std::string("+∞)"));
}

// The sources name cells of the final tableau in a clause ("最终表X3列（第1行的松弛变量）的检验数，
// 与b列和X3列"); the sentences say what is taken from them. A clause after "；" is a sentence of
// its own.
std::string rowSourceSentence(const SensitivityItem& item) {
    const std::vector<std::string> clauses = splitKeepEmpty(item.source, "；");
    std::string text;
    for (std::size_t c = 0; c < clauses.size(); ++c) {
        const std::string& clause = clauses[c];
        if (clause.empty()) continue;
        // The comma is part of the separator: "最终基的逆矩阵B⁻¹第1列与b列" has none, so it stays whole and
        // serves both price and range.
        const std::string both = "，与";
        const std::size_t at = clause.find(both);
        // A redundant row's clause starts with "第" and is already a sentence, as is whatever
        // follows "；".
        if (c > 0 || startsWith(clause, "第")) {
            text += clause + "。";
        } else if (at != std::string::npos) {
            text += "影子价格取自" + clause.substr(0, at) + "；右端值范围由" + clause.substr(at + both.size()) + "的值算出。";
        } else {
            text += "影子价格和右端值范围由" + clause + "的值算出。";
        }
    }
    return text;
}

std::string variableSourceSentence(const SensitivityItem& item) {
    const std::string colon = "：";
    // The last colon counts, because a free or negated variable's prefix ends in one too.
    const std::size_t at = item.source.rfind(colon);
    if (at == std::string::npos) return item.source + "。";
    const std::string head = item.source.substr(0, at + colon.size());
    const std::string tail = item.source.substr(at + colon.size());
    // A tail such as "最终表X2列的检验数" names cells and needs a verb; one saying the cost may change
    // freely ends otherwise and stays as written.
    if (endsWith(tail, "的值") || endsWith(tail, "的检验数")) return head + "价值系数范围由" + tail + "算出。";
    return item.source + "。";
}

}  // namespace orv::exact
