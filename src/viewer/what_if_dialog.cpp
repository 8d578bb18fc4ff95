/*
 * Asks for one typed change to a solved model, solves again and keeps the answer for the caller.
 * The choice of a kind fills the input and the hint from one entry of dual::changeForms(), and the
 * run button passes the input, the model text and the options to dual::whatIf. A reported problem
 * leaves the dialog open for another try.
 */
#include "viewer/what_if_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

WhatIfDialog::WhatIfDialog(std::string modelText, exact::ExactOptions options, QWidget* parent)
    : QDialog(parent), modelText_(std::move(modelText)), options_(std::move(options)) {
    setObjectName(QStringLiteral("WhatIfDialog"));
    setWindowTitle(QStringLiteral("参数变化"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("从最终单纯形表出发，一次改变一处，再求最优解："), this));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("whatIfKind"));
    // Entries go in table order, so a combo index is also the index that kindChosen uses into
    // changeForms().
    for (const dual::ChangeForm& form : dual::changeForms()) {
        kind_->addItem(QString::fromUtf8(form.caption.data(), static_cast<qsizetype>(form.caption.size())));
    }
    layout->addWidget(kind_);
    change_ = new QLineEdit(this);
    change_->setObjectName(QStringLiteral("whatIfChange"));
    layout->addWidget(change_);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("whatIfMessage"));
    message_->setWordWrap(true);
    layout->addWidget(message_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* run = buttons->addButton(QStringLiteral("再优化"), QDialogButtonBox::AcceptRole);
    run->setObjectName(QStringLiteral("whatIfRun"));
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Connected after the entries are added: the first addItem already changes the current index,
    // at a time when change_ and message_ are still null.
    connect(kind_, &QComboBox::currentIndexChanged, this, &WhatIfDialog::kindChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &WhatIfDialog::reoptimise);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // That first change went unheard, so the first kind's text is filled in by this call.
    kindChosen(0);
    resize(460, sizeHint().height());
}

void WhatIfDialog::kindChosen(int kind) {
    const std::span<const dual::ChangeForm> forms = dual::changeForms();
    // A combo without a selection reports -1, and an empty table has no entry 0.
    if (kind < 0 || kind >= static_cast<int>(forms.size())) return;
    const auto text = [](std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); };
    change_->setText(text(forms[static_cast<std::size_t>(kind)].start));
    // Drops the red left by an earlier failed try.
    message_->setStyleSheet(QString());
    message_->setText(text(forms[static_cast<std::size_t>(kind)].hint));
    change_->setFocus();
}

void WhatIfDialog::reoptimise() {
    dual::WhatIfResult result = dual::whatIf(modelText_, change_->text().toStdString(), options_);
    if (!result.problem.empty()) {
        message_->setStyleSheet(QStringLiteral("color: #c00000"));
        message_->setText(QString::fromStdString(result.problem));
        return;
    }
    // Stored before accept(), so that a caller told of the acceptance finds result() filled.
    result_ = std::move(result);
    accept();
}

}  // namespace orv
