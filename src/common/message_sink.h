// The core never draws a window: whoever runs a solve hands in a sink that shows (or records)
// the message boxes the core asks for. A call returns only once the box has been closed.
#pragma once

#include <string>
#include <vector>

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

// Keeps every message in order, for callers that report them afterwards (orvessa-cli prints them,
// or lists them in its JSON).
struct RecordedMessage {
    std::string title;
    std::string text;
    MessageIcon icon;
    // Where a fault's message points, for a reader that shows it beside the text: the raw line
    // and column, from 1; 0 where it names no place. The sink does not know it; the caller that
    // checked the text puts it in.
    int line = 0;
    int column = 0;
};

class RecordingMessageSink final : public MessageSink {
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override {
        messages.push_back({title, text, icon});
    }
    std::vector<RecordedMessage> messages;
};

}  // namespace orv
