// How Open and Save As ask for a file name. The main window talks to this interface only, so
// that a test can answer in place of the user.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace orv {

struct ChosenFile {
    QString path;         // full path as chosen
    int filterIndex = 0;  // which of the offered filters was in use, counted from 1
};

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // Both return nothing when the user cancels. `filters` are in the dialog's own form,
    // "线性规划 (*.lp)".
    virtual std::optional<ChosenFile> openFile(const QStringList& filters, const QString& folder) = 0;
    virtual std::optional<ChosenFile> saveFile(const QStringList& filters, const QString& folder,
                                               const QString& preset) = 0;
};

// The toolkit's file dialogs. The save dialog asks nothing: the main window adds the file's
// ending first and then asks itself before an existing file is replaced. The name last chosen
// is offered again by the next Open, as one dialog reused would.
class DialogFileChooser final : public FileChooser {
public:
    explicit DialogFileChooser(QWidget* parent) : parent_(parent) {}

    std::optional<ChosenFile> openFile(const QStringList& filters, const QString& folder) override;
    std::optional<ChosenFile> saveFile(const QStringList& filters, const QString& folder,
                                       const QString& preset) override;

private:
    QWidget* parent_;
    QString lastChosen_;
};

}  // namespace orv
