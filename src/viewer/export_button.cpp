/*
 * Offers the export menu and carries out its commands: a PDF of all or of chosen pages, a PNG of
 * the page on show, or printing. A file command asks for a path through askPath, then lets the
 * page export functions write, and shows the reason they return on failure. Every question to the
 * user goes through the dialogs object, which can be replaced. The last page and the page size are
 * fetched through callbacks when a command needs them, so they follow the viewer's present state;
 * during practice the viewer's last page is the practice's own.
 */
#include "viewer/export_button.h"

#include <utility>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "viewer/file_dialog_details.h"
#include "viewer/last_folder.h"
#include "viewer/page_export.h"

namespace orv {
namespace {

const QString kErrorTitle = QStringLiteral("错误");
const QString kPdfFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG 图片 (*.png)");
// The name a run without a model file is saved under.
const QString kUnnamedRun = QStringLiteral("解题步骤");

}  // namespace

// The preset path is taken apart into ending, folder and name, since the dialog takes each
// separately. Cancelling and an empty choice both come back as nothing.
std::optional<QString> WindowExportDialogs::saveFileName(const QString& caption, const QString& preset,
                                                         const QString& filter) {
    QFileDialog dialog(parent_, caption);
    useChineseDetails(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // The dialog adds the ending itself, so that it asks before replacing the file with it.
    dialog.setDefaultSuffix(QFileInfo(preset).suffix());
    dialog.setDirectory(QFileInfo(preset).absolutePath());
    dialog.selectFile(QFileInfo(preset).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    return path;
}

// The dialog works on the caller's printer, so the user's settings are in it when this returns
// true.
bool WindowExportDialogs::setUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PageSelection> WindowExportDialogs::choosePages(int pageCount, int treePages) {
    PageChoiceDialog dialog(pageCount, treePages, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selection();
}

void WindowExportDialogs::showError(const QString& title, const QString& text) {
    QMessageBox::critical(parent_, title, text);
}

// The state is kept by reference and must outlive the button. The default dialogs get the button
// as parent for their windows.
ExportButton::ExportButton(const WorkbenchState& state, std::function<int()> lastPage,
                           std::function<QSize()> shownPageSize, QWidget* parent)
    : QPushButton(QStringLiteral("导出"), parent),
      state_(state),
      lastPage_(std::move(lastPage)),
      shownPageSize_(std::move(shownPageSize)),
      dialogs_(std::make_unique<WindowExportDialogs>(this)) {
    setObjectName(QStringLiteral("cmdExport"));
    // Otherwise Enter in the viewer's dialog could press this button.
    setAutoDefault(false);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuExport"));
    // setMenu does not take ownership, so the menu is a child of the button. It must be set before
    // addCommand, which reaches it through menu().
    setMenu(menu);
    addCommand("mnuExportPdf", QStringLiteral("全部页面导出为 PDF…"), &ExportButton::exportAllPagesPdf);
    addCommand("mnuExportChosenPdf", QStringLiteral("选择页面导出为 PDF…"), &ExportButton::exportChosenPagesPdf);
    addCommand("mnuExportPng", QStringLiteral("当前页面导出为 PNG…"), &ExportButton::exportPagePng);
    addCommand("mnuPrint", QStringLiteral("打印…"), &ExportButton::printAllPages);
}

ExportButton::~ExportButton() = default;

// The commands call through the pointer without a test, so it must not be null.
void ExportButton::setDialogs(std::unique_ptr<ExportDialogs> dialogs) { dialogs_ = std::move(dialogs); }

QAction* ExportButton::addCommand(const char* objectName, const QString& text, void (ExportButton::*command)()) {
    QAction* action = menu()->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, command);
    return action;
}

// completeBaseName cuts just the last ending: model "plan.v2.txt" with suffix ".pdf" gives
// "plan.v2.pdf". The model's folder is proposed when no folder is remembered and it can be written
// to; the home folder is the last resort.
QString ExportButton::presetPath(const QString& suffix) const {
    const QFileInfo model(QString::fromStdString(state_.CurrentFile));
    const QString name = state_.CurrentFile.empty() ? kUnnamedRun : model.completeBaseName();
    QString folder = lastUsedFolder();
    if (folder.isEmpty() && !state_.CurrentFile.empty() && QFileInfo(model.absolutePath()).isWritable()) folder = model.absolutePath();
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(name + suffix);
}

// `suffix` completes the proposed name and may hold more than an ending, as "-结果.png" does;
// `ending` is what a name typed without one receives. A name of blanks counts as cancelling.
std::optional<QString> ExportButton::askPath(const QString& caption, const QString& suffix, const QString& ending,
                                             const QString& filter) {
    std::optional<QString> path = dialogs_->saveFileName(caption, presetPath(suffix), filter);
    if (!path || path->trimmed().isEmpty()) return std::nullopt;
    if (QFileInfo(*path).suffix().isEmpty()) *path += ending;
    // Kept before the file is written, so the folder is remembered even if the export then fails.
    rememberFolderOf(*path);
    return path;
}

void ExportButton::showWriteError(const QString& path, const QString& reason) {
    // Both texts go in with one arg call, so a "%2" inside a file name is not taken for the place
    // of the reason.
    dialogs_->showError(kErrorTitle, QStringLiteral("无法导出文件“%1”：\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void ExportButton::exportAllPagesPdf() {
    const auto path = askPath(QStringLiteral("全部页面导出为 PDF"), QStringLiteral(".pdf"), QStringLiteral(".pdf"), kPdfFilter);
    if (!path) return;
    if (const auto reason = writePagesPdf(state_, lastPage_(), *path)) showWriteError(*path, *reason);
}

void ExportButton::exportChosenPagesPdf() {
    // The dialog needs the counts before it can offer its choices, so the full page lists are
    // built here just for their sizes.
    const int pageCount = static_cast<int>(chosenPages(state_, lastPage_(), PageChoice::All).size());
    const int treePages = hasTreePages(state_)
                              ? static_cast<int>(chosenPages(state_, lastPage_(), PageChoice::TreeAndNodeResults).size())
                              : 0;
    const auto selection = dialogs_->choosePages(pageCount, treePages);
    if (!selection) return;
    const std::vector<int> pages = chosenPages(state_, lastPage_(), selection->choice, selection->from, selection->to);
    // A choice that matches no page ends here quietly, before the user is asked for a file name.
    if (pages.empty()) return;
    const auto path = askPath(QStringLiteral("选择页面导出为 PDF"), QStringLiteral(".pdf"), QStringLiteral(".pdf"), kPdfFilter);
    if (!path) return;
    if (const auto reason = writePagesPdf(state_, pages, *path)) showWriteError(*path, *reason);
}

// The page's name becomes part of the proposed file name. The title loses its full-width colon, so
// 单纯形表：3 on model "plan" proposes "plan-单纯形表3.png"; on an assignment run StepIndex 0 gives 指派矩阵2.
void ExportButton::exportPagePng() {
    // The page's own title names the file (标准化方程, 单纯形表3, 结果); an assignment run's
    // pages are matrices, numbered from 1 as the viewer shows them.
    const QString page = state_.Solved_Run.get<assignment::AssignmentRun>() ? QStringLiteral("指派矩阵%1").arg(state_.StepIndex + 2)
                                                     : pageTitleOf(state_).remove(QStringLiteral("："));
    const auto path = askPath(QStringLiteral("当前页面导出为 PNG"), QStringLiteral("-%1.png").arg(page), QStringLiteral(".png"),
                              kPngFilter);
    if (!path) return;
    if (const auto reason = writePagePng(state_, shownPageSize_(), *path)) showWriteError(*path, *reason);
}

void ExportButton::printAllPages() {
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the dialog opens, so that the user starts from it and can still
    // change it.
    printer.setPageLayout(handoutPageLayout());
    printer.setDocName(QStringLiteral("解题步骤"));
    if (!dialogs_->setUpPrinter(printer)) return;
    // False means that printing could not begin; cancelling the dialog has already returned above
    // without a message.
    if (!paintAllPages(state_, lastPage_(), printer))
        dialogs_->showError(kErrorTitle, QStringLiteral("无法打印：打印机不能开始打印。"));
}

}  // namespace orv
