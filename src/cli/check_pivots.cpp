/*
 * Grades a typed list of pivots against a practice session and reports a verdict for each one
 * proposed. The list is parsed as a whole first, so a malformed one ends the run before a session
 * is built. The pairs then go to the session in order, and their verdicts are gathered in two
 * forms, text lines and JSON objects. Nothing is written to the output until the loop has ended,
 * so a time limit leaves just an error message behind. The session carries the state from one
 * proposal to the next.
 */
#include "cli/check_pivots.h"

#include <charconv>
#include <ostream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/messages_json.h"
#include "common/message_sink.h"
#include "common/text.h"
#include "exact/exact_simplex.h"
#include "practice/practice.h"

namespace orv::cli {
namespace {

// A whole number of at most four digits, blanks around it allowed: no tableau is wider.
std::optional<int> smallNumber(std::string_view text) {
    const std::string trimmed = trimBlanks(text);
    constexpr std::size_t kMostDigits = 4;
    // The limit counts characters after trimming, so "0012" is read as 12 while "00012" is
    // refused. Four characters cannot overflow an int.
    if (trimmed.empty() || trimmed.size() > kMostDigits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // from_chars stops at the first character that is no digit without reporting an error, so the
    // end must be compared too: "12x" yields 12 with the end at "x" and is refused.
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

std::string methodName(Method method) {
    switch (method) {
        case Method::Hundredths: return "hundredths";
        case Method::BigM: return "bigm";
        case Method::TwoPhase: return "twophase";
        case Method::Dual: return "dual";
    }
    return {};
}

std::string pairText(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

}  // namespace

std::optional<std::vector<std::pair<int, int>>> parsePivotList(std::string_view text) {
    auto pieces = splitKeepEmpty(text, ";");
    // "2,3;1,1;" splits into "2,3", "1,1" and an empty piece, which is dropped here. A single
    // piece is dropped, so "2,3;;" still holds an empty one and fails the test for two numbers.
    if (!pieces.empty() && trimBlanks(pieces.back()).empty()) pieces.pop_back();
    if (pieces.empty()) return std::nullopt;
    std::vector<std::pair<int, int>> pivots;
    for (const auto& piece : pieces) {
        const auto numbers = splitKeepEmpty(piece, ",");
        if (numbers.size() != 2) return std::nullopt;
        const auto column = smallNumber(numbers[0]);
        const auto row = smallNumber(numbers[1]);
        if (!column || !row) return std::nullopt;
        pivots.emplace_back(*column, *row);
    }
    return pivots;
}

int checkPivots(std::string_view sequence, Method method, bool bland, bool json, const std::string& modelText,
                std::ostream& out, std::ostream& err, const Deadline& deadline) {
    const auto pivots = parsePivotList(sequence);
    if (!pivots) {
        err << "orvessa-cli: --check-pivots wants pairs of column and row such as \"2,3;1,1\", not \"" << sequence
            << "\"\n";
        return kUsageOrFile;
    }
    RecordingMessageSink sink;
    practice::PracticeSession session(modelText, method, bland, sink, deadline);
    const auto stopped = [&session] { return session.record().stopCause == RunRecord::StopCause::TimeLimit; };
    const auto timeUp = [&err] {
        err << "orvessa-cli: --time-limit: the run reached the limit before the pivots were graded\n";
        return kRunError;
    };
    if (stopped()) return timeUp();

    nlohmann::ordered_json verdicts = nlohmann::ordered_json::array();
    std::vector<std::string> lines;
    bool allAccepted = true;
    if (!session.rejected()) {
        for (std::size_t n = 0; n < pivots->size(); ++n) {
            const auto [column, row] = (*pivots)[n];
            // Taken before the proposal, because an accepted pivot moves the session on and the
            // verdict belongs to the tableau it was made on.
            const std::size_t tableau = session.current();
            const practice::Verdict verdict = session.propose(column, row);
            // The run's own stop cause and the clock are both asked. The verdict just obtained is
            // discarded with the earlier ones.
            if (stopped() || passed(deadline)) return timeUp();
            // One refusal sticks: accepted, wrong, accepted still ends as kWrongPivot.
            allAccepted = allAccepted && verdict.accepted();
            lines.push_back(std::to_string(n + 1) + ". 单纯形表" + std::to_string(tableau) + "，主元" +
                            pairText(column, row) + "：" + verdict.text);
            verdicts.push_back({{"pivot", pairText(column, row)},
                                {"tableau", tableau},
                                {"verdict", practice::faultName(verdict.fault)},
                                {"accepted", verdict.accepted()},
                                {"expected", verdict.expectedColumn > 0
                                                 ? pairText(verdict.expectedColumn, verdict.expectedRow)
                                                 : std::string()},
                                {"text", verdict.text}});
        }
    }

    if (json) {
        nlohmann::ordered_json object;
        object["messages"] = messagesJson(placedLinearMessages(sink.messages, modelText));
        object["method"] = methodName(method);
        // The rule is reported as off for the hundredths method even when the option was given.
        object["bland"] = method != Method::Hundredths && bland;
        object["verdicts"] = verdicts;
        if (!session.rejected()) {
            object["pivots_made"] = session.pivotsMade();
            object["wrong"] = session.wrongAttempts();
            object["complete"] = session.finished();
            object["outcome"] = session.finished() ? exact::outcomeName(session.record().outcome) : std::string();
            object["end"] = session.endText();
        }
        // The replace handler puts a substitute character where a string is not valid UTF-8; the
        // default handler would throw.
        out << object.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    } else {
        for (const auto& m : sink.messages) out << m.title << "：" << m.text << '\n';
        for (const auto& line : lines) out << line << '\n';
        if (!session.rejected()) out << session.endText() << '\n';
    }
    // Must come first: for a rejected model the loop did not run, so allAccepted is still true and
    // would give kOptimum.
    if (session.rejected()) return kRejected;
    return allAccepted ? kOptimum : kWrongPivot;
}

}  // namespace orv::cli
