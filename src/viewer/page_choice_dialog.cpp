/*
 * Asks which pages to export and returns the answer as a PageSelection. Three radio buttons hold
 * the kind of choice and two spin boxes the range; the handlers of the boxes keep the range in
 * order and select its button. The caller runs the dialog and reads selection afterwards, which
 * takes its values straight from the widgets.
 */
#include "viewer/page_choice_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orv {

PageChoiceDialog::PageChoiceDialog(int pageCount, int treePages, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("选择要导出的页面"));
    setObjectName(QStringLiteral("PageChoiceDialog"));
    // The three radio buttons share the dialog as parent, so Qt unchecks the others when one is
    // checked.
    all_ = new QRadioButton(QStringLiteral("全部页面（共%1页）").arg(pageCount), this);
    all_->setObjectName(QStringLiteral("choiceAllPages"));
    tree_ = new QRadioButton(QStringLiteral("分支树和各结点的结果（共%1页）").arg(treePages), this);
    tree_->setObjectName(QStringLiteral("choiceTreePages"));
    tree_->setVisible(treePages > 0);
    range_ = new QRadioButton(QStringLiteral("页码范围："), this);
    range_->setObjectName(QStringLiteral("choicePageRange"));
    from_ = new QSpinBox(this);
    from_->setObjectName(QStringLiteral("choiceFrom"));
    to_ = new QSpinBox(this);
    to_->setObjectName(QStringLiteral("choiceTo"));
    // Keeps the range valid, 1 to 1, even for a run with no pages.
    for (QSpinBox* box : {from_, to_}) box->setRange(1, std::max(1, pageCount));
    from_->setValue(1);
    to_->setValue(pageCount);
    (treePages > 0 ? tree_ : all_)->setChecked(true);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(range_);
    rangeRow->addWidget(new QLabel(QStringLiteral("从第"), this));
    rangeRow->addWidget(from_);
    rangeRow->addWidget(new QLabel(QStringLiteral("页到第"), this));
    rangeRow->addWidget(to_);
    rangeRow->addWidget(new QLabel(QStringLiteral("页"), this));
    rangeRow->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("导出"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(all_);
    layout->addWidget(tree_);
    layout->addLayout(rangeRow);
    layout->addWidget(buttons);

    // Typing a page number chooses the range; the range never runs backwards.
    const auto chooseRange = [this] { range_->setChecked(true); };
    // With 3 to 5 on show, entering 7 as the first page moves the last to 7. That fires the other
    // handler, which finds the range in order and changes nothing, so the two do not call each
    // other endlessly.
    connect(from_, &QSpinBox::valueChanged, this, [this, chooseRange](int from) {
        chooseRange();
        if (to_->value() < from) to_->setValue(from);
    });
    connect(to_, &QSpinBox::valueChanged, this, [this, chooseRange](int to) {
        chooseRange();
        if (from_->value() > to) from_->setValue(to);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The page numbers count for a range alone; with the other choices they are mere fillers.
PageSelection PageChoiceDialog::selection() const {
    if (range_->isChecked()) return {PageChoice::Range, from_->value(), to_->value()};
    if (tree_->isChecked()) return {PageChoice::TreeAndNodeResults, 1, 1};
    return {PageChoice::All, 1, 1};
}

}  // namespace orv
