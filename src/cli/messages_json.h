// The messages a run showed, as every kind's JSON lists them: title, text and icon.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "common/message_sink.h"

namespace orv::cli {

nlohmann::ordered_json messagesJson(const std::vector<RecordedMessage>& messages);

}  // namespace orv::cli
