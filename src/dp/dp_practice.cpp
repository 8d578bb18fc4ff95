/*
 * Runs a student's practice on a solved dynamic-programming run: asks for table entries, judges
 * what is typed and replies in Chinese. The constructor lays out the table questions. After that
 * the count of right table answers and the list of trace steps hold the progress, and they decide
 * what is asked, what a table may show and what undo takes back. A typed text goes from answer()
 * to judge(), which hands it to the judge for that kind of question and moves the progress on when
 * it is right. Right values are read from the run's own rows and cells and are not solved again
 * here.
 */
#include "dp/dp_practice.h"

#include <algorithm>
#include <cctype>

#include "common/numbers.h"
#include "dp/dp_text.h"
#include "practice/practice.h"

namespace orv::dp {
namespace {

std::string number(long long n) { return integerText(n); }

std::string lowered(std::string_view text) {
    std::string out(text);
    // The cast is needed because std::tolower is undefined for negative values other than EOF, and
    // bytes of non-ASCII text are negative where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The words of a list of decisions: parted by blanks, commas, "、" or "或".
std::vector<std::string> wordsOf(std::string_view typed) {
    std::string text(typed);
    // These separators take more than one byte each, so they are replaced whole before the split
    // below, which works byte by byte. "1或2" becomes "1 2" and gives the words 1 and 2.
    for (const std::string_view separator : {"或", "，", "、", "；"}) {
        for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at)) {
            text.replace(at, separator.size(), " ");
        }
    }
    std::vector<std::string> words;
    std::string word;
    // The added space flushes the last word; without it "B1,B2" would give only B1. Empty words
    // are dropped, so a run of separators counts as one.
    for (const char c : text + " ") {
        if (c == ' ' || c == '\t' || c == ',' || c == ';') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

std::string cellValueWords(const DpRun& run, int k, const DpCell& cell) {
    return decisionSymbol(k) + " = " + decisionText(run.model, cell.decision) + " 一格";
}

}  // namespace

DpPractice::DpPractice(const DpRun& run) : run_(run) {
    // Stages go down from n because f_k is built on f_{k+1}. Each row adds exactly two
    // neighbouring questions, Best then Decisions, and rowShown() and bestShown() rely on that
    // count and order. A run without stages gets no table questions.
    for (int k = run.stageCount(); k >= 1 && !run.stages.empty(); --k) {
        for (std::size_t r = 0; r < run.stage(k).rows.size(); ++r) {
            table_.push_back({k, r, Ask::Best});
            table_.push_back({k, r, Ask::Decisions});
        }
    }
}

DpPractice::Question DpPractice::question() const {
    if (!available(run_)) return {};
    if (tableAnswers_ < table_.size()) {
        const TableQuestion& q = table_[tableAnswers_];
        return {q.ask, q.stage, q.row, run_.stage(q.stage).rows[q.row].state};
    }
    // The trace holds one step a stage from stage 1, so two steps made mean stage 3 is next. Its
    // state is where the last step led, or the run's first state when there is no step yet.
    const int k = static_cast<int>(trace_.size()) + 1;
    if (k > run_.stageCount()) return {};
    const int state = trace_.empty() ? run_.firstState : stateAfter(run_, trace_.back());
    return {Ask::Trace, k, 0, state};
}

int DpPractice::currentStage() const { return tableAnswers_ < table_.size() ? table_[tableAnswers_].stage : 0; }

bool DpPractice::rowShown(int k, std::size_t row) const {
    const int current = currentStage();
    if (current == 0 || k > current) return true;
    if (k < current) return false;
    // Row r of the current stage is done after 2r + 2 of the stage's answers, so row 1 needs four.
    // The unsigned subtraction cannot wrap, because the current question lies at or after the
    // first one of its own stage.
    return 2 * row + 2 <= tableAnswers_ - firstOf(k);
}

bool DpPractice::bestShown(int k, std::size_t row) const {
    const int current = currentStage();
    if (current == 0 || k > current) return true;
    if (k < current) return false;
    // One answer fewer than rowShown() needs: f_k(s_k) may show while the row's decisions are
    // still being asked. For row 1 that is three answers in the stage.
    return 2 * row + 1 <= tableAnswers_ - firstOf(k);
}

std::string DpPractice::prompt() const {
    const Question q = question();
    const DpModel& m = run_.model;
    const std::string s = stateSymbol(q.stage) + " = " + stateText(m, q.state);
    switch (q.ask) {
        case Ask::Best:
            return stageTitle(q.stage) + "，" + s + " 这一行：" + bestSymbol(q.stage) + "(" + stateText(m, q.state) + ") = ？";
        case Ask::Decisions:
            return stageTitle(q.stage) + "，" + s + " 这一行：" + decisionSymbol(q.stage) + "* = ？（并列的都写上，如“1或2”）";
        case Ask::Trace:
            return "顺序追踪，" + s + "：" + decisionSymbol(q.stage) + " = ？" +
                   (m.problem == Problem::Route ? "（在图上点下一个点，或写它的名字）" : "");
        case Ask::Done: break;
    }
    return "练习已完成：" + optimumText(run_) + "。";
}

DpPractice::Verdict DpPractice::answer(std::string_view typed) {
    // A wrong answer leaves the question in place, so readable() below tests the text against the
    // same question that was judged. After a right one the question has moved on, and the check of
    // verdict.right keeps readable() from being asked.
    Verdict verdict = judge(typed);
    // What cannot be read as an answer is told so but not counted against the student.
    if (!verdict.right && readable(typed)) ++wrong_;
    return verdict;
}

bool DpPractice::readable(std::string_view typed) const {
    const Question q = question();
    if (q.ask == Ask::Done) return false;
    if (q.ask == Ask::Best) return practice::typedNumber(typed).has_value();
    std::vector<int> decisions;
    std::string unread;
    return readDecisions(typed, decisions, unread);
}

DpPractice::Verdict DpPractice::judge(std::string_view typed) {
    const Question q = question();
    switch (q.ask) {
        case Ask::Best:
        case Ask::Decisions: {
            const DpStage& stage = run_.stage(q.stage);
            const DpRow& row = stage.rows[q.row];
            Verdict verdict = q.ask == Ask::Best ? judgeBest(stage, row, typed) : judgeDecisions(stage, row, typed);
            if (verdict.right) ++tableAnswers_;
            // Only the answer that completes the last table gets this addition, which gives the
            // state the trace starts from.
            if (verdict.right && tableAnswers_ == table_.size()) {
                verdict.text += "各阶段的表都已做完，" + optimumText(run_) + "。再由 " + stateSymbol(1) + " = " +
                                  stateText(run_.model, run_.firstState) + " 起顺序追踪最优策略。";
            }
            return verdict;
        }
        case Ask::Trace: {
            int decision = 0;
            Verdict verdict = judgeTrace(q.stage, q.state, typed, decision);
            if (!verdict.right) return verdict;
            // The step has to be stored first: stateAfter() below reads it from the back of the
            // trace, and finished() counts it.
            trace_.push_back({q.stage, q.state, decision});
            const int next = stateAfter(run_, trace_.back());
            verdict.text += stateSymbol(q.stage + 1) + " = " + stateText(run_.model, next) + "。";
            if (finished()) verdict.text += "追踪完毕。";
            return verdict;
        }
        case Ask::Done: break;
    }
    return {false, "练习已经完成。"};
}

bool DpPractice::undo() {
    // Trace steps come after the whole of the tables, so they are taken back first. The count of
    // wrong answers is left as it is.
    if (!trace_.empty()) {
        trace_.pop_back();
        return true;
    }
    if (tableAnswers_ == 0) return false;
    --tableAnswers_;
    return true;
}

std::string DpPractice::hint() {
    const Question q = question();
    const DpModel& m = run_.model;
    const std::string best = bestWord(m);
    // The number of right answers stands for the question. When it differs from the one at the
    // last hint, counting restarts, so the first call gives the rule and the second the answer.
    if (hintedAt_ != answered()) hints_ = 0;
    hintedAt_ = answered();
    if (++hints_ > 1 && q.ask != Ask::Done) {
        // A trace question carries only a state, its row index staying 0, so its row is looked up
        // by state. Table questions index the row directly.
        const DpRow& row = q.ask == Ask::Trace ? *run_.stage(q.stage).rowOf(q.state) : run_.stage(q.stage).rows[q.row];
        const std::string f = bestSymbol(q.stage) + "(" + stateText(m, q.state) + ") = " + valueText(row.best);
        switch (q.ask) {
            case Ask::Best: return "答案：" + f + "。";
            case Ask::Decisions: return "答案：" + decisionSymbol(q.stage) + "* = " + decisionsText(m, row.bestDecisions) + "。";
            case Ask::Trace:
                return "答案：" + decisionSymbol(q.stage) + " = " + decisionsText(m, row.bestDecisions) +
                       (row.bestDecisions.size() > 1 ? "（任取其一）。" : "。");
            case Ask::Done: break;
        }
    }
    switch (q.ask) {
        case Ask::Best:
            if (q.stage == run_.stageCount()) {
                return "这是最后一个阶段，" + bestSymbol(q.stage + 1) + " = 0：每格就是阶段指标，取这一行中" + best + "的。";
            }
            return "先算出这一行每格的和（阶段指标加 " + bestSymbol(q.stage + 1) + "），再取其中" + best + "的。";
        case Ask::Decisions:
            return "找出这一行中值等于 " + bestSymbol(q.stage) + "(" + stateText(m, q.state) + ") 的格，它们所在的列就是 " +
                   decisionSymbol(q.stage) + "*。";
        case Ask::Trace:
            return "看第" + number(q.stage) + "阶段表中 " + stateSymbol(q.stage) + " = " + stateText(m, q.state) + " 那一行的 " +
                   decisionSymbol(q.stage) + "*。";
        case Ask::Done: break;
    }
    return {};
}

std::string DpPractice::endText() const {
    if (!finished()) return {};
    // Answers given are the right ones still standing plus the wrong ones: 20 and 3 make 23. A
    // right answer taken back and given again therefore counts once.
    return "练习完成：回答了" + number(static_cast<long long>(answered()) + wrong_) + "次，答错" + number(wrong_) + "次。最优策略 " +
           policyText(run_, trace_) + "，" + optimumText(run_) + "。";
}

std::size_t DpPractice::firstOf(int k) const {
    std::size_t first = 0;
    while (first < table_.size() && table_[first].stage != k) ++first;
    return first;
}

DpPractice::Verdict DpPractice::judgeBest(const DpStage& stage, const DpRow& row, std::string_view typed) const {
    const int k = stage.k;
    const std::string f = bestSymbol(k) + "(" + stateText(run_.model, row.state) + ")";
    const std::optional<Rational> value = practice::typedNumber(typed);
    if (!value) {
        return {false, "“" + std::string(typed) + "”不是数：请填整数、小数或分数（如 14、-3、7/2）。"};
    }
    const std::string best = bestWord(run_.model);
    // The checks run from the right value to ever weaker matches. In a row that seeks the least,
    // with cells 5+9=14 and 3+8=11, 11 is right, 14 is another cell's value, 5 is only a stage
    // return and 6 matches nothing. Equality is exact, with no rounding tolerance.
    if (*value == row.best) {
        if (row.cells.size() == 1) return {true, "对：这一行只有一个决策，" + f + " = " + valueText(row.best) + "。"};
        return {true, "对：" + f + " = " + valueText(row.best) + "，是这一行各格中" + best + "的。"};
    }
    const std::string typedText = valueText(*value);
    for (const DpCell& cell : row.cells) {
        if (cell.value == *value) {
            return {false, "不对：" + typedText + " 是 " + cellValueWords(run_, k, cell) + "的值，但不是这一行中" + best + "的。"};
        }
    }
    const bool last = k == run_.stageCount();
    for (const DpCell& cell : row.cells) {
        // On the last stage the stage return is the whole cell value, so the loop above has
        // already dealt with it and there is no f_{k+1} to add.
        if (!last && cell.stageReturn == *value) {
            return {false, "不对：" + typedText + " 只是 " + cellValueWords(run_, k, cell) + "的阶段指标，还要加上 " +
                               bestSymbol(k + 1) + "(" + stateText(run_.model, cell.next) + ")。"};
        }
    }
    if (last) return {false, "不对：这一行没有一格的值是 " + typedText + "；最后一个阶段每格就是阶段指标，取其中" + best + "的。"};
    return {false, "不对：这一行没有一格的值是 " + typedText + "；每格是阶段指标加 " + bestSymbol(k + 1) + "，算出各格再取" + best +
                       "的。"};
}

bool DpPractice::readDecisions(std::string_view typed, std::vector<int>& decisions, std::string& unread) const {
    const DpModel& m = run_.model;
    decisions.clear();
    for (const std::string& word : wordsOf(typed)) {
        int decision = -1;
        if (m.problem == Problem::Route) {
            for (std::size_t v = 0; v < m.vertices.size(); ++v) {
                if (lowered(m.vertices[v]) == lowered(word)) decision = static_cast<int>(v);
            }
        } else if (!word.empty() && word.size() <= 4 && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // Four digits at most keep std::stoi within int. A sign, a decimal point or a fifth
            // digit leaves the decision at -1, and the word is reported as unread.
            decision = std::stoi(word);
        }
        if (decision < 0) {
            unread = word;
            return false;
        }
        // Repeats are dropped because judgeDecisions() compares counts: with 1 and 2 tied, "1,1"
        // must not pass for both.
        if (std::find(decisions.begin(), decisions.end(), decision) == decisions.end()) decisions.push_back(decision);
    }
    unread.clear();
    // A text without words fails with `unread` empty, which is how the callers tell a blank answer
    // from a word that names no decision.
    return !decisions.empty();
}

DpPractice::Verdict DpPractice::judgeDecisions(const DpStage& stage, const DpRow& row, std::string_view typed) const {
    const int k = stage.k;
    const DpModel& m = run_.model;
    const std::string x = decisionSymbol(k);
    const std::string s = stateSymbol(k) + " = " + stateText(m, row.state);
    std::vector<int> decisions;
    std::string unread;
    if (!readDecisions(typed, decisions, unread)) {
        if (unread.empty()) return {false, "请写出 " + x + "*：取到 " + bestSymbol(k) + " 的决策，并列的写成“1或2”。"};
        return {false, "“" + unread + "”不是" + stageTitle(k) + "的决策：请写 " + x + " 的值，并列时写成“1或2”。"};
    }
    const std::string f = bestSymbol(k) + "(" + stateText(m, row.state) + ") = " + valueText(row.best);
    for (const int d : decisions) {
        const DpCell* cell = row.cellOf(d);
        if (!cell) return {false, "不对：" + x + " = " + decisionText(m, d) + " 不是 " + s + " 时可选的决策。"};
        if (!row.isBest(d)) {
            return {false, "不对：" + x + " = " + decisionText(m, d) + " 一格得 " + valueText(cell->value) + "，不等于 " + f + "。"};
        }
    }
    // By now each decision named is a best one and none is repeated, so a shorter list can only
    // mean that ties are missing.
    if (decisions.size() < row.bestDecisions.size()) {
        return {false, "还不全：这一行还有别的 " + x + " 也得 " + valueText(row.best) + "，并列的都要写上（如“1或2”）。"};
    }
    return {true, "对：" + x + "* = " + decisionsText(m, row.bestDecisions) + "。"};
}

DpPractice::Verdict DpPractice::judgeTrace(int k, int state, std::string_view typed, int& decision) const {
    const DpModel& m = run_.model;
    const DpRow& row = *run_.stage(k).rowOf(state);
    const std::string x = decisionSymbol(k);
    const std::string s = stateSymbol(k) + " = " + stateText(m, state);
    std::vector<int> decisions;
    std::string unread;
    if (!readDecisions(typed, decisions, unread)) {
        if (unread.empty()) return {false, "请写出 " + x + " 的值。"};
        return {false, "“" + unread + "”不是" + stageTitle(k) + "的决策：请写 " + x + " 的值。"};
    }
    if (decisions.size() > 1) return {false, "顺序追踪每次只走一步：请只写一个 " + x + "。"};
    // The out parameter is set before the decision is checked, so the caller may use it only when
    // the verdict is right.
    decision = decisions.front();
    const std::string d = x + " = " + decisionText(m, decision);
    if (!row.cellOf(decision)) {
        if (m.problem == Problem::Route) {
            return {false, "不对：从 " + stateText(m, state) + " 没有弧通到 " + decisionText(m, decision) + "。"};
        }
        return {false, "不对：" + d + " 不是 " + s + " 时可选的决策。"};
    }
    if (!row.isBest(decision)) {
        return {false, "不对：" + d + " 不是" + stageTitle(k) + "表中 " + s + " 那一行的 " + x + "*；顺序追踪要取各阶段表中的最优决策。"};
    }
    // The sentence stops at a comma because judge() completes it with the next state, as in "对：x1
    // = 2，s2 = 3。".
    return {true, "对：" + d + "，"};
}

}  // namespace orv::dp
