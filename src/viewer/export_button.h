// The step viewer's "导出" button: its menu writes every page to a PDF file, the page on show to
// a PNG picture, or prints every page.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QPushButton>
#include <QSize>
#include <QString>

#include "viewer/page_choice_dialog.h"
#include "workbench/workbench_state.h"

class QAction;
class QPrinter;
class QWidget;

namespace orv {

// How the export commands ask the user; a test answers in place of the dialogs.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;
    // The file to write, or nothing when the user cancels. `filter` is in the dialog's own form,
    // "PDF 文件 (*.pdf)".
    virtual std::optional<QString> saveFileName(const QString& caption, const QString& preset, const QString& filter) = 0;
    // Lets the user choose and set up the printer; false when they cancel.
    virtual bool setUpPrinter(QPrinter& printer) = 0;
    // Which pages go into the PDF, of `pageCount`, `treePages` of which are a tree's (0: no tree);
    // nothing when the user cancels.
    virtual std::optional<PageSelection> choosePages(int pageCount, int treePages) = 0;
    // One modal error box.
    virtual void showError(const QString& title, const QString& text) = 0;
};

// The toolkit's save dialog (which asks before it replaces a file), print dialog and message box.
class WindowExportDialogs final : public ExportDialogs {
public:
    explicit WindowExportDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<QString> saveFileName(const QString& caption, const QString& preset, const QString& filter) override;
    bool setUpPrinter(QPrinter& printer) override;
    std::optional<PageSelection> choosePages(int pageCount, int treePages) override;
    void showError(const QString& title, const QString& text) override;

private:
    QWidget* parent_;
};

class ExportButton : public QPushButton {
    Q_OBJECT
public:
    // `lastPage` gives the viewer's last page, `shownPageSize` the size of the page on show.
    ExportButton(const WorkbenchState& state, std::function<int()> lastPage, std::function<QSize()> shownPageSize,
                 QWidget* parent);
    ~ExportButton() override;

    void setDialogs(std::unique_ptr<ExportDialogs> dialogs);

public slots:
    void exportAllPagesPdf();
    // 选择页面导出为 PDF: asks which pages, then the file.
    void exportChosenPagesPdf();
    void exportPagePng();
    void printAllPages();

private:
    QAction* addCommand(const char* objectName, const QString& text, void (ExportButton::*command)());
    // The preset for the save dialog: the folder last used (else the model file's, else the home
    // folder) and the model file's name, with `suffix`.
    QString presetPath(const QString& suffix) const;
    // Asks for the file's name; a name typed without an ending gets `ending`. The folder chosen
    // is kept for the next dialog.
    std::optional<QString> askPath(const QString& caption, const QString& suffix, const QString& ending,
                                   const QString& filter);
    void showWriteError(const QString& path, const QString& reason);

    const WorkbenchState& state_;
    std::function<int()> lastPage_;
    std::function<QSize()> shownPageSize_;
    std::unique_ptr<ExportDialogs> dialogs_;
};

}  // namespace orv
