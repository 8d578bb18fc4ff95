// 帮助 → 模型写法…: a short page on how a model is written, with the worked production example,
// for the student who faces an empty editor.
#pragma once

#include <QDialog>
#include <QString>

namespace orv {

class ModelGuide final : public QDialog {
    Q_OBJECT
public:
    static const QString kTitle;

    explicit ModelGuide(QWidget* parent = nullptr);

    // The page as HTML; its text is what the dialog shows.
    static QString pageHtml();
};

}  // namespace orv
