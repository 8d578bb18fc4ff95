// The box that shows a solve's summary. Its text is kept exactly, but a line of any length stays
// readable: a long value list wraps after its commas, a tall one scrolls, and the text can be
// selected and copied.
#pragma once

#include <QDialog>
#include <QString>
#include <QTextEdit>

class QPushButton;

namespace orv {

// A read-only text view that wraps a long line after its commas. The break points are invisible
// zero-width spaces in the view only; whatever is copied from it is the text without them.
class SummaryView final : public QTextEdit {
    Q_OBJECT
public:
    explicit SummaryView(QWidget* parent = nullptr);

    // `text` as it should read, lines ending with LF.
    void setSummary(const QString& text);
    QString summary() const;  // the text shown, without the break points

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

class SummaryBox final : public QDialog {
    Q_OBJECT
public:
    // `text` is the summary as the solve gives it (CR LF line ends); the box shows it with LF.
    SummaryBox(const QString& title, const QString& text, QWidget* parent = nullptr);

    QString shownText() const { return view_->summary(); }

public slots:
    void copyAll();  // the whole text to the clipboard

private:
    void fitToText();

    SummaryView* view_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace orv
