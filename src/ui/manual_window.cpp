/*
 * Shows a folder of Markdown chapters as a list beside a text browser, with a search that runs
 * across them. The folder is recognised by its index.txt, whose lines are read into the chapter
 * list once, in the constructor. From then on the list's current row and the page's source are
 * kept in step from both sides: picking a row loads a page, and following a link in the page moves
 * the row. Signal blockers on the list keep the second from setting off the first again. The
 * search walks the chapters through the same showChapter call.
 */
#include "ui/manual_window.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr QSize kWindowSize{900, 640};
constexpr int kContentsWidth = 230;

// Gives an empty string when the file cannot be opened, so a missing index yields no chapters and
// an unreadable chapter falls back to its file name. Line ends stay as stored, and the callers'
// trimming removes a trailing CR.
QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The text of the chapter's first "# " line, else its file's name.
QString chapterTitle(const QString& path) {
    const QString text = readUtf8(path);
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        // The blank after the sign keeps deeper headings out: "## A" is passed over, while "# A"
        // gives "A".
        if (line.startsWith(u"# ")) return line.mid(2).trimmed().toString();
    }
    return QFileInfo(path).completeBaseName();
}

}  // namespace

const QString ManualWindow::kTitle = QStringLiteral("使用手册");

QString manualFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    // The first place that holds index.txt wins; a folder without that file does not count.
    for (const QString& place : {QStringLiteral("docs/manual"), QStringLiteral("../share/orvessa/docs/manual")})
        if (program.exists(place + QStringLiteral("/index.txt"))) return QDir::cleanPath(program.filePath(place));
    return {};
}

QList<ManualChapter> manualChapters(const QString& folder) {
    QList<ManualChapter> chapters;
    if (folder.isEmpty()) return chapters;
    const QDir dir(folder);
    const QString index = readUtf8(dir.filePath(QStringLiteral("index.txt")));
    for (QStringView line : QStringView(index).split(u'\n')) {
        const QString name = line.trimmed().toString();
        if (name.isEmpty() || !dir.exists(name)) continue;
        chapters.append({name, chapterTitle(dir.filePath(name))});
    }
    return chapters;
}

ManualWindow::ManualWindow(const QString& folder, QWidget* parent)
    : QDialog(parent), folder_(folder), chapters_(manualChapters(folder)) {
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("ManualWindow"));

    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("ManualContents"));
    contents_->setWordWrap(true);
    for (const ManualChapter& chapter : chapters_) contents_->addItem(chapter.title);
    page_ = new QTextBrowser(this);
    page_->setObjectName(QStringLiteral("ManualPage"));
    page_->setOpenLinks(true);
    page_->setOpenExternalLinks(false);
    // A chapter's pictures and links are relative to its own file.
    page_->setSearchPaths({folder_});

    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(page_);
    // The page starts with 900 - 230 = 670 pixels, and its stretch factor gives it the extra width
    // when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kContentsWidth, kWindowSize.width() - kContentsWidth});

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("ManualSearch"));
    search_->setPlaceholderText(QStringLiteral("在手册中查找"));
    search_->setClearButtonEnabled(true);
    auto* findButton = new QPushButton(QStringLiteral("查找下一个"), this);
    findButton->setObjectName(QStringLiteral("ManualFindNext"));
    // Auto-default is off here and on the close button: otherwise Enter in the search field would
    // also press one of them, besides starting its own search.
    findButton->setAutoDefault(false);
    searchState_ = new QLabel(this);
    searchState_->setObjectName(QStringLiteral("ManualSearchState"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    close->setAutoDefault(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("查找："), this));
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(findButton);
    searchRow->addWidget(searchState_, 1);
    searchRow->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(searchRow);
    resize(kWindowSize);

    // Connected before the constructor selects row 0 at its end, since this signal is what loads
    // the opening chapter. Row -1 means that no item is current.
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) showChapter(row);
    });
    // A link to another chapter ("见 integer.md") shows that chapter and selects it in the list.
    connect(page_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString name = QFileInfo(url.toLocalFile()).fileName();
        for (int i = 0; i < chapters_.size(); ++i)
            if (chapters_[i].file == name && contents_->currentRow() != i) {
                // Unblocked, the row change would call showChapter, which goes to the chapter's
                // top and would lose a place inside it that the link named.
                const QSignalBlocker quiet(contents_);
                contents_->setCurrentRow(i);
            }
    });
    const auto find = [this] { findNext(search_->text()); };
    connect(search_, &QLineEdit::returnPressed, this, find);
    connect(findButton, &QPushButton::clicked, this, find);
    // Editing the word clears the remark left by the last search, which no longer belongs to it.
    connect(search_, &QLineEdit::textChanged, searchState_, &QLabel::clear);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, search_, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (chapters_.isEmpty()) {
        page_->setPlainText(QStringLiteral("找不到使用手册：程序旁边的 docs/manual 文件夹里没有 index.txt。"));
        search_->setEnabled(false);
        findButton->setEnabled(false);
    } else {
        contents_->setCurrentRow(0);
    }
}

void ManualWindow::showChapter(int index) {
    if (index < 0 || index >= chapters_.size()) return;
    page_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(chapters_[index].file)),
                     QTextDocument::MarkdownResource);
    // The browser's find starts at the cursor, so findNext relies on this move to search a chapter
    // from its top.
    page_->moveCursor(QTextCursor::Start);
    if (contents_->currentRow() != index) {
        const QSignalBlocker quiet(contents_);
        contents_->setCurrentRow(index);
    }
}

int ManualWindow::currentChapter() const { return contents_->currentRow(); }

// Looks first from the cursor to the end of the current page, so repeated calls step from match to
// match.
bool ManualWindow::findNext(const QString& text) {
    if (text.isEmpty() || chapters_.isEmpty()) return false;
    if (page_->find(text)) {
        searchState_->clear();
        return true;
    }
    // On through the chapters after this one, round to this one's top.
    const int start = std::max(0, currentChapter());
    // With 3 chapters and row 1 current, the steps visit 2, 0 and 1. The last step is the current
    // chapter again, now from its top, which catches matches that lie before the old cursor.
    for (int step = 1; step <= chapters_.size(); ++step) {
        const int chapter = (start + step) % chapters_.size();
        showChapter(chapter);
        if (page_->find(text)) {
            searchState_->setText(step == chapters_.size() ? QStringLiteral("已从本章开头找起")
                                                           : QStringLiteral("在“%1”中找到").arg(chapters_[chapter].title));
            return true;
        }
    }
    // After a full miss the starting chapter is shown from its top; the earlier reading position
    // is not restored.
    showChapter(start);
    searchState_->setText(QStringLiteral("手册中没有“%1”").arg(text));
    return false;
}

}  // namespace orv
