// 文件 → 生成练习题…: how many variants of the editor's model, their seed and bounds, which files
// and the folder they go to; 生成 makes the variants and writes the worksheet and the key as PDF
// (drawn by the pages layer) and the other files (answers as CSV and JSON, Moodle's cloze
// questions, the worksheet and key as LaTeX and Markdown), all beside each other.
#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QString>
#include <QStringList>

#include "kinds/model_kinds.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace orv {

class MessagePresenter;

class FrmExercises : public QDialog {
    Q_OBJECT
public:
    // `text` is the model the variants are made of, `choices` the methods of its solve, `name`
    // the model file's name without its ending ("" for a model never saved), `folder` the
    // folder proposed.
    FrmExercises(std::string text, kinds::SolveChoices choices, QString name, QString folder, MessagePresenter& presenter,
                 QWidget* parent = nullptr);

    // Makes the variants and writes the files chosen; the paths written (none when nothing could
    // be made or written, which a box has told).
    QStringList generate();

private:
    void chooseFolder();

    std::string text_;
    kinds::SolveChoices choices_;
    QString name_;
    MessagePresenter& presenter_;
    QSpinBox* count_ = nullptr;
    QSpinBox* seed_ = nullptr;
    QSpinBox* denominator_ = nullptr;
    QSpinBox* numerator_ = nullptr;
    QLineEdit* folder_ = nullptr;
    std::vector<QCheckBox*> outputs_;
};

}  // namespace orv
