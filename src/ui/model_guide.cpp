/*
 * Builds a small dialog around one HTML page that the guide module composes for the desktop front,
 * with a single button that closes it.
 */
#include "ui/model_guide.h"

#include "guide/model_guide.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr QSize kPageSize{560, 520};

}  // namespace

const QString ModelGuide::kTitle = QStringLiteral("模型写法");

// Static, so the page's HTML can be had without opening a dialog.
QString ModelGuide::pageHtml() { return QString::fromStdString(guide::modelGuideHtml(guide::Front::Desktop)); }

ModelGuide::ModelGuide(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("ModelGuide"));
    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("ModelGuidePage"));
    page->setHtml(pageHtml());
    auto* buttons = new QDialogButtonBox(this);
    // The accept role makes the button box emit accepted, which the connection below turns into
    // closing the dialog.
    QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    resize(kPageSize);
}

}  // namespace orv
