// Practice on the enumeration table, a strip under the page: from the row the student starts at,
// each cell of a row in turn (the filter first, then each constraint) gets the student's √ or ×,
// judged at once; a × ends the row, and 提示 and 撤销 help. The table pages show the rows before
// the one being worked on, that row as far as its marks are made, and the points of the rows
// after it (the practice's view in the workbench state).
#pragma once

#include <optional>

#include <QWidget>

#include "practice/enumeration_practice.h"
#include "workbench/workbench_state.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orv {

class EnumerationPracticePanel : public QWidget {
    Q_OBJECT
public:
    EnumerationPracticePanel(WorkbenchState& state, QWidget* parent);
    // Practice ends with the viewer: the table shows every row again.
    ~EnumerationPracticePanel() override;

    QString verdict() const;
    const practice::EnumerationPractice* practice() const { return practice_ ? &*practice_ : nullptr; }

signals:
    // The page must be drawn again; `page` is the viewer's number of the table page that holds
    // the row being worked on.
    void rowChanged(int page);

private:
    void setPractising(bool on);
    void start();
    void mark(bool passes);
    void answered(const practice::Judgement& judgement);
    void showQuestion();
    void hint();
    void undo();

    WorkbenchState& state_;
    std::optional<practice::EnumerationPractice> practice_;
    QCheckBox* toggle_ = nullptr;
    // The row to start at, by its number from 1 (a table may have 2^20 rows).
    QSpinBox* rows_ = nullptr;
    QPushButton* pass_ = nullptr;
    QPushButton* fail_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace orv
