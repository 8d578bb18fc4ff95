/*
 * Asks for one change to a solved model and re-optimises with it, staying open until a change
 * succeeds or the user cancels. Choosing a kind only fills in the start of the text and a hint;
 * the kind itself is not passed on, so the typed text alone says what changes. The outcome is kept
 * in result_ for the caller to read after the dialog is accepted.
 */
#include "viewer/what_if_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace {

struct Kind {
    const char* caption;
    const char* start;  // what the field starts with
    const char* hint;
};

// The combo box lists the kinds in this order, and kindChosen uses the box's index as the
// subscript.
const Kind kKinds[] = {
    {"改变约束的右端项", "b1=", "例如 b2=10：第2个约束的右端改为10。"},
    {"改变变量的价值系数", "c1=", "例如 c1=3：x1的价值系数改为3。"},
    {"增加一个约束", "row: ", "例如 row: x1 + x2 <= 5，写法与模型中的约束行相同。"},
    {"增加一个变量", "var: ", "例如 var: 4, 1, 2：新变量的价值系数4，然后是它在各约束中的系数。"},
};

}  // namespace

WhatIfDialog::WhatIfDialog(std::string modelText, exact::ExactOptions options, QWidget* parent)
    : QDialog(parent), modelText_(std::move(modelText)), options_(std::move(options)) {
    setObjectName(QStringLiteral("WhatIfDialog"));
    setWindowTitle(QStringLiteral("参数变化"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("从最终单纯形表出发，一次改变一处，再求最优解："), this));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("whatIfKind"));
    for (const Kind& kind : kKinds) kind_->addItem(QString::fromUtf8(kind.caption));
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
    connect(kind_, &QComboBox::currentIndexChanged, this, &WhatIfDialog::kindChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &WhatIfDialog::reoptimise);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Adding the items made index 0 current before the signal was connected, so the first kind is
    // applied by hand. Connecting earlier would have run kindChosen while change_ and message_
    // were still null.
    kindChosen(0);
    resize(460, sizeHint().height());
}

void WhatIfDialog::kindChosen(int kind) {
    // A combo box reports -1 when nothing is selected.
    if (kind < 0 || kind >= static_cast<int>(std::size(kKinds))) return;
    change_->setText(QString::fromUtf8(kKinds[kind].start));
    // Takes away the red that a failed attempt may have left.
    message_->setStyleSheet(QString());
    message_->setText(QString::fromUtf8(kKinds[kind].hint));
    change_->setFocus();
}

void WhatIfDialog::reoptimise() {
    dual::WhatIfResult result = dual::whatIf(modelText_, change_->text().toStdString(), options_);
    // A text in problem means failure: result_ is left as it was, and the typed change stays in
    // the field to be corrected.
    if (!result.problem.empty()) {
        message_->setStyleSheet(QStringLiteral("color: #c00000"));
        message_->setText(QString::fromStdString(result.problem));
        return;
    }
    // Stored before accept(), whose signals may lead a receiver to read result() at once.
    result_ = std::move(result);
    accept();
}

}  // namespace orv
