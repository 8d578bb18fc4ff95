/*
 * Turns the recorded messages into a JSON array in their own order; an icon other than Error is
 * written as "none".
 */
#include "cli/messages_json.h"

namespace orv::cli {

nlohmann::ordered_json messagesJson(const std::vector<RecordedMessage>& messages) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& m : messages) {
        list.push_back({{"title", m.title}, {"text", m.text}, {"icon", m.icon == MessageIcon::Error ? "error" : "none"}});
    }
    return list;
}

}  // namespace orv::cli
