#include "ui/message_presenter.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/summary_box.h"

namespace orv {

namespace {

// The texts of the core keep CR LF line ends; a label shows a bare CR as a stray glyph on some
// styles, so the box gets LF alone. Callers still see the exact text.
QString textForDisplay(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void BoxPresenter::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    const QMessageBox::Icon boxIcon = icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
    QMessageBox box(boxIcon, title, textForDisplay(text), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void BoxPresenter::showSummary(const QString& title, const QString& text) {
    SummaryBox box(title, text, parent_);
    box.exec();
}

SaveAnswer BoxPresenter::askSaveChanges(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, textForDisplay(text), QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

bool BoxPresenter::askReplace(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, textForDisplay(text), QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* replace = box.addButton(QStringLiteral("替换"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);  // replacing a file is never the careless choice
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == replace;
}

void PresenterSink::showMessage(const std::string& title, const std::string& text, MessageIcon icon) {
    presenter_.showMessage(QString::fromStdString(title), QString::fromStdString(text), icon);
}

}  // namespace orv
