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

#include "viewer/page_export.h"

namespace orv {
namespace {

const QString kErrorTitle = QStringLiteral("错误");
const QString kPdfFilter = QStringLiteral("PDF 文件 (*.pdf)");
const QString kPngFilter = QStringLiteral("PNG 图片 (*.png)");
// The name a run without a model file is saved under.
const QString kUnnamedRun = QStringLiteral("解题步骤");

}  // namespace

std::optional<QString> WindowExportDialogs::saveFileName(const QString& caption, const QString& preset,
                                                         const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent_, caption, preset, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

bool WindowExportDialogs::setUpPrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

void WindowExportDialogs::showError(const QString& title, const QString& text) {
    QMessageBox::critical(parent_, title, text);
}

ExportButton::ExportButton(const WorkbenchState& state, std::function<int()> lastPage,
                           std::function<QSize()> shownPageSize, QWidget* parent)
    : QPushButton(QStringLiteral("导出"), parent),
      state_(state),
      lastPage_(std::move(lastPage)),
      shownPageSize_(std::move(shownPageSize)),
      dialogs_(std::make_unique<WindowExportDialogs>(this)) {
    setObjectName(QStringLiteral("cmdExport"));
    setAutoDefault(false);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuExport"));
    setMenu(menu);
    addCommand("mnuExportPdf", QStringLiteral("全部页面导出为 PDF…"), &ExportButton::exportAllPagesPdf);
    addCommand("mnuExportPng", QStringLiteral("当前页面导出为 PNG…"), &ExportButton::exportPagePng);
    addCommand("mnuPrint", QStringLiteral("打印…"), &ExportButton::printAllPages);
}

ExportButton::~ExportButton() = default;

void ExportButton::setDialogs(std::unique_ptr<ExportDialogs> dialogs) { dialogs_ = std::move(dialogs); }

QAction* ExportButton::addCommand(const char* objectName, const QString& text, void (ExportButton::*command)()) {
    QAction* action = menu()->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    connect(action, &QAction::triggered, this, command);
    return action;
}

QString ExportButton::presetPath(const QString& suffix) const {
    if (state_.CurrentFile.empty()) return QDir::current().filePath(kUnnamedRun + suffix);
    const QFileInfo model(QString::fromStdString(state_.CurrentFile));
    return model.dir().filePath(model.completeBaseName() + suffix);
}

void ExportButton::showWriteError(const QString& path, const QString& reason) {
    dialogs_->showError(kErrorTitle, QStringLiteral("无法导出文件“%1”：\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void ExportButton::exportAllPagesPdf() {
    const auto path = dialogs_->saveFileName(QStringLiteral("全部页面导出为 PDF"), presetPath(QStringLiteral(".pdf")),
                                             kPdfFilter);
    if (!path) return;
    if (const auto reason = writePagesPdf(state_, lastPage_(), *path)) showWriteError(*path, *reason);
}

void ExportButton::exportPagePng() {
    // An assignment run's pages are matrices, numbered from 1 as the viewer shows them.
    const QString page = state_.Solved_AssignmentRun ? QStringLiteral("指派矩阵%1").arg(state_.StepIndex + 2)
                         : state_.StepIndex < 0      ? QStringLiteral("标准化方程")
                                                     : QStringLiteral("单纯形表%1").arg(state_.StepIndex);
    const auto path = dialogs_->saveFileName(QStringLiteral("当前页面导出为 PNG"),
                                             presetPath(QStringLiteral("-%1.png").arg(page)), kPngFilter);
    if (!path) return;
    if (const auto reason = writePagePng(state_, shownPageSize_(), *path)) showWriteError(*path, *reason);
}

void ExportButton::printAllPages() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(handoutPageLayout());
    printer.setDocName(QStringLiteral("解题步骤"));
    if (!dialogs_->setUpPrinter(printer)) return;
    if (!paintAllPages(state_, lastPage_(), printer))
        dialogs_->showError(kErrorTitle, QStringLiteral("无法打印：打印机不能开始打印。"));
}

}  // namespace orv
