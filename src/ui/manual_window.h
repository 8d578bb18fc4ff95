// 帮助 → 使用手册: the user manual, one Markdown file a chapter, shown with its pictures, the
// chapters listed at the left in reading order, and a search over every chapter.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace orv {

// The manual's folder: "docs/manual" beside the program (the build tree), or
// "../share/orvessa/docs/manual" from it (an installed program); empty when neither exists.
QString manualFolder();

// One chapter: its file's name in the folder and the title its first heading gives.
struct ManualChapter {
    QString file;
    QString title;
};

// The chapters that index.txt lists, one file name a line, in its order; a listed file that is
// missing is left out, so that a half-installed manual still shows what it has.
QList<ManualChapter> manualChapters(const QString& folder);

class ManualWindow : public QDialog {
    Q_OBJECT
public:
    static const QString kTitle;  // "使用手册"

    explicit ManualWindow(const QString& folder, QWidget* parent = nullptr);

    // Shows chapter `index` of the list, from its top.
    void showChapter(int index);
    int currentChapter() const;

    // Finds the next place of `text` after the selection, going on through the chapters that
    // follow and round to the first; false (and a word below the search field) when no chapter
    // holds it.
    bool findNext(const QString& text);

private:
    QString folder_;
    QList<ManualChapter> chapters_;
    QListWidget* contents_ = nullptr;
    QTextBrowser* page_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* searchState_ = nullptr;
};

}  // namespace orv
