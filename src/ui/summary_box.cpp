#include "ui/summary_box.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr QChar kBreakPoint{0x200B};  // zero-width space: a place to wrap, drawn as nothing
// The box may take this share of the screen before it wraps or scrolls.
constexpr double kScreenShare = 0.6;
constexpr int kNarrowest = 320;

QString withoutBreakPoints(QString text) { return text.remove(kBreakPoint); }

}  // namespace

SummaryView::SummaryView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Numbers themselves never contain a break point; a line without one (never met in a summary)
    // still wraps rather than hides its end.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
}

void SummaryView::setSummary(const QString& text) {
    QString shown;
    shown.reserve(text.size() * 2);
    for (const QChar c : text) {
        shown += c;
        if (c == u',') shown += kBreakPoint;
    }
    setPlainText(shown);
}

QString SummaryView::summary() const { return withoutBreakPoints(toPlainText()); }

QMimeData* SummaryView::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    // A selection of the whole view uses the paragraph separator between lines.
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, u'\n');
    data->setText(withoutBreakPoints(selected));
    return data;
}

SummaryBox::SummaryBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("SummaryBox"));

    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(u'\n')) lines.chop(1);  // the last line's end opens no line of its own

    view_ = new SummaryView(this);
    view_->setObjectName(QStringLiteral("SummaryText"));
    view_->setSummary(lines);

    auto* buttons = new QDialogButtonBox(this);
    copyButton_ = buttons->addButton(QStringLiteral("复制"), QDialogButtonBox::ActionRole);
    copyButton_->setObjectName(QStringLiteral("SummaryCopy"));
    copyButton_->setAutoDefault(false);
    okButton_ = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(QStringLiteral("SummaryOk"));
    okButton_->setDefault(true);
    connect(copyButton_, &QPushButton::clicked, this, &SummaryBox::copyAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    fitToText();
    okButton_->setFocus();
}

void SummaryBox::copyAll() {
    QString copied = view_->summary();
    copied += u'\n';
    QApplication::clipboard()->setText(copied);
}

void SummaryBox::fitToText() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() * kScreenShare : QSize(800, 600);

    // As wide as the longest line needs, unless the screen is narrower; then the lines wrap.
    QTextDocument* document = view_->document();
    const QFontMetrics metrics(document->defaultFont());
    int longest = 0;
    for (const QString& line : view_->summary().split(u'\n')) longest = std::max(longest, metrics.horizontalAdvance(line));
    const int extra = 2 * static_cast<int>(document->documentMargin()) + view_->verticalScrollBar()->sizeHint().width();
    const int width = std::clamp(longest + extra, kNarrowest, room.width());
    // The view lays out its own document at its present width; measure the height on a copy.
    const std::unique_ptr<QTextDocument> probe(document->clone());
    probe->setTextWidth(width - extra);
    const int height = std::min(static_cast<int>(probe->size().height()) + 2, room.height());
    view_->setFixedSize(width, height);
}

}  // namespace orv
