// Stand-ins for the user at the main window's boxes and file dialogs: they record what the
// window asks and answer from a script, so no test waits on a modal window.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <QAction>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include "ui/file_chooser.h"
#include "ui/frm_text.h"
#include "ui/message_presenter.h"

namespace orv::test {

struct ShownMessage {
    QString title;
    QString text;
    MessageIcon icon;
};

class RecordingPresenter final : public MessagePresenter {
public:
    std::vector<ShownMessage> shown;
    std::deque<SaveAnswer> answers;  // one per expected question; an unexpected one cancels
    int questions = 0;
    std::deque<bool> replaceAnswers;  // the same for "replace the file?"; unexpected: 取消
    std::vector<QString> replaceQuestions;

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override {
        shown.push_back({title, text, icon});
    }
    SaveAnswer askSaveChanges(const QString&, const QString&) override {
        ++questions;
        if (answers.empty()) return SaveAnswer::Cancel;
        const SaveAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool askReplace(const QString&, const QString& text) override {
        replaceQuestions.push_back(text);
        if (replaceAnswers.empty()) return false;
        const bool answer = replaceAnswers.front();
        replaceAnswers.pop_front();
        return answer;
    }
};

class ScriptedChooser final : public FileChooser {
public:
    struct Call {
        QStringList filters;
        QString folder;
        QString preset;
    };
    std::deque<std::optional<ChosenFile>> openAnswers;  // an unscripted dialog is cancelled
    std::deque<std::optional<ChosenFile>> saveAnswers;
    std::vector<Call> openCalls;
    std::vector<Call> saveCalls;

    std::optional<ChosenFile> openFile(const QStringList& filters, const QString& folder) override {
        openCalls.push_back({filters, folder, {}});
        return next(openAnswers);
    }
    std::optional<ChosenFile> saveFile(const QStringList& filters, const QString& folder,
                                       const QString& preset) override {
        saveCalls.push_back({filters, folder, preset});
        return next(saveAnswers);
    }

private:
    static std::optional<ChosenFile> next(std::deque<std::optional<ChosenFile>>& answers) {
        if (answers.empty()) return std::nullopt;
        // Swapped out rather than copied: GCC 12 takes the copy of an optional path for a read of
        // uninitialised memory wherever it inlines this.
        std::optional<ChosenFile> answer;
        answer.swap(answers.front());
        answers.pop_front();
        return answer;
    }
};

// The user's settings of a test run live in a folder of their own, empty at the start, so that
// neither the user's kept choices nor an earlier test's reach the windows under test.
class TestSettingsScope {
public:
    TestSettingsScope() {
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(QSettings::NativeFormat, scope, folder_.path());
    }
    // Forgets whatever the tests kept so far.
    void reset() const {
        QSettings settings(QStringLiteral("Orvessa"), QStringLiteral("orvessa"));
        settings.clear();
    }

private:
    QTemporaryDir folder_;
};

// A main window wired to the stand-ins.
struct Workbench {
    WorkbenchState state;
    RecordingPresenter presenter;
    ScriptedChooser chooser;
    FrmText window{state};

    Workbench() {
        window.setMessagePresenter(&presenter);
        window.setFileChooser(&chooser);
    }
    QPlainTextEdit* editor() const { return window.findChild<QPlainTextEdit*>(QStringLiteral("TxtString")); }
    QAction* action(const char* name) const { return window.findChild<QAction*>(QString::fromLatin1(name)); }
    void trigger(const char* name) const { action(name)->trigger(); }
    bool processEnabled() const { return action("MnuGuoCheng")->isEnabled(); }
    void type(const QString& plainText) const { editor()->setPlainText(plainText); }
};

}  // namespace orv::test
