// The core never draws a window: whoever runs a solve hands in a sink that shows (or records)
// the message boxes the core asks for. A call returns only once the box has been closed.
#pragma once

#include <string>

namespace orv {

enum class MessageIcon { None, Error };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& title, const std::string& text, MessageIcon icon) = 0;
};

// Drops every message; for callers that only want the results.
class SilentMessageSink final : public MessageSink {
public:
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
};

}  // namespace orv
