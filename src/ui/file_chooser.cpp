/*
 * Asks for a file name with Qt's dialogs, once for opening and once for saving. Both set up a
 * fresh dialog and hand it to one shared function that runs it and reads the answer. The path
 * chosen last is kept between calls and is replaced only when a dialog is accepted.
 */
#include "ui/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "viewer/file_dialog_details.h"

namespace orv {

namespace {

std::optional<ChosenFile> runDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const int index = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    // The filter is counted from 1: the second filter gives 2. If the selected one is not in the
    // list, indexOf gives -1 and the first filter is assumed.
    return ChosenFile{dialog.selectedFiles().constFirst(), index < 0 ? 1 : index + 1};
}

}  // namespace

std::optional<ChosenFile> DialogFileChooser::openFile(const QStringList& filters, const QString& folder) {
    QFileDialog dialog(parent_, QString(), folder);
    useChineseDetails(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (!lastChosen_.isEmpty()) dialog.selectFile(lastChosen_);
    std::optional<ChosenFile> chosen = runDialog(dialog);
    if (chosen) lastChosen_ = chosen->path;
    return chosen;
}

std::optional<ChosenFile> DialogFileChooser::saveFile(const QStringList& filters, const QString& folder,
                                                      const QString& preset) {
    QFileDialog dialog(parent_, QString(), folder);
    useChineseDetails(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A file kept in a read-only folder (a shipped example) offers its name only, so that the
    // dialog stays in the folder it was given.
    const QFileInfo presetFile(preset);
    // For example, an absolute preset ending in "transport.lp" inside a read-only folder is
    // offered as "transport.lp" alone. A relative preset is passed on whole.
    dialog.selectFile(presetFile.isAbsolute() && !QFileInfo(presetFile.absolutePath()).isWritable()
                          ? presetFile.fileName()
                          : preset);
    std::optional<ChosenFile> chosen = runDialog(dialog);
    if (chosen) lastChosen_ = chosen->path;
    return chosen;
}

}  // namespace orv
