// What every practice panel under the step viewer's page shows its verdicts with: a right answer
// in green, a wrong one in red, a hint or a note in the label's own colour.
#pragma once

#include <QLabel>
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

}  // namespace orv
