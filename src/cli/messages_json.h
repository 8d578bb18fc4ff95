// The messages a run showed, as every kind's JSON lists them: title, text, icon, and the line and
// column the message points at (0 where none).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/message_sink.h"

namespace orv::cli {

nlohmann::ordered_json messagesJson(const std::vector<RecordedMessage>& messages);

// The messages with the fault's place put into each error message.
std::vector<RecordedMessage> placedMessages(std::vector<RecordedMessage> messages, int line, int column);

// The same for the linear checker's messages about `modelText`, the place asked of the checker.
std::vector<RecordedMessage> placedLinearMessages(std::vector<RecordedMessage> messages, const std::string& modelText);

}  // namespace orv::cli
