// How the workbench windows put a message in front of the user. The windows never build a box
// themselves: they ask a presenter, so that a test can record the boxes instead of clicking them.
#pragma once

#include <QString>

#include "common/message_sink.h"

class QWidget;

namespace orv {

// The three ways out of the "keep your changes?" question.
enum class SaveAnswer { Save, Discard, Cancel };

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;

    // A modal box with one OK button; returns once it has been closed.
    virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;

    // A solve's summary: like showMessage without an icon, but every line stays readable
    // whatever its length, and the text can be copied.
    virtual void showSummary(const QString& title, const QString& text) {
        showMessage(title, text, MessageIcon::None);
    }

    // A modal question with the buttons 保存, 不保存 and 取消.
    virtual SaveAnswer askSaveChanges(const QString& title, const QString& text) = 0;

    // A modal question with the buttons 替换 and 取消; true for 替换.
    virtual bool askReplace(const QString& title, const QString& text) = 0;
};

// Real QMessageBoxes, centred on their parent window.
class BoxPresenter final : public MessagePresenter {
public:
    explicit BoxPresenter(QWidget* parent) : parent_(parent) {}

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    void showSummary(const QString& title, const QString& text) override;
    SaveAnswer askSaveChanges(const QString& title, const QString& text) override;
    bool askReplace(const QString& title, const QString& text) override;

private:
    QWidget* parent_;
};

// Hands the core's messages (the checker's error boxes) to a presenter.
class PresenterSink final : public MessageSink {
public:
    explicit PresenterSink(MessagePresenter& presenter) : presenter_(presenter) {}

    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;

private:
    MessagePresenter& presenter_;
};

}  // namespace orv
