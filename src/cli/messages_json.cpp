/*
 * Lists recorded messages as JSON and gives error messages a line and column. placedLinearMessages
 * checks the model text again to find the place, then hands it to placedMessages.
 */
#include "cli/messages_json.h"

#include "model/lp_check.h"

namespace orv::cli {

nlohmann::ordered_json messagesJson(const std::vector<RecordedMessage>& messages) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& m : messages) {
        list.push_back({{"title", m.title},
                        {"text", m.text},
                        {"icon", m.icon == MessageIcon::Error ? "error" : "none"},
                        {"line", m.line},
                        {"column", m.column}});
    }
    return list;
}

std::vector<RecordedMessage> placedMessages(std::vector<RecordedMessage> messages, int line, int column) {
    for (auto& m : messages) {
        // Messages with another icon keep the place they came with.
        if (m.icon != MessageIcon::Error) continue;
        m.line = line;
        m.column = column;
    }
    return messages;
}

std::vector<RecordedMessage> placedLinearMessages(std::vector<RecordedMessage> messages, const std::string& modelText) {
    // With no messages there is nothing to place, so the second check is skipped.
    if (messages.empty()) return messages;
    SilentMessageSink silent;
    Class_LP_Check checker(silent);
    checker.setString_in(modelText);
    checker.check();
    const std::optional<CheckFailure>& failure = checker.failure();
    // If the checker reports no failure, the messages are returned unchanged.
    return failure ? placedMessages(std::move(messages), failure->line, failure->column) : messages;
}

}  // namespace orv::cli
