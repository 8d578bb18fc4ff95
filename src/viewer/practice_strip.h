// What every practice panel under the step viewer's page shows its verdicts with: a right answer
// in green, a wrong one in red, a hint or a note in the label's own colour.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "practice/judgement.h"

namespace orv {

inline const QString kUndoneText = QStringLiteral("已撤销上一个回答。");

inline void showJudgement(QLabel& label, const practice::Judgement& judgement) {
    label.setStyleSheet(judgement.right ? QStringLiteral("color: #006000;") : QStringLiteral("color: #c00000;"));
    label.setText(QString::fromStdString(judgement.text));
}

inline void showNote(QLabel& label, const QString& text) {
    label.setStyleSheet(QString());
    label.setText(text);
}

// A button of a practice panel: Enter in the panel's field must not press it.
inline QPushButton* practiceButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The label a practice panel writes its verdicts in, selectable so that a student can copy them.
inline QLabel* verdictLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace orv
