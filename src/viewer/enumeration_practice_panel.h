// Practice on the enumeration table, a strip under the page: the student picks a row, marks its
// checks (the filter first, then each constraint: √, × or blank) and has each mark judged with
// its reason. While practice is on, the chosen row's marks are hidden on the table page.
#pragma once

#include <vector>

#include <QWidget>

#include "workbench/workbench_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace orv {

class EnumerationPracticePanel : public QWidget {
    Q_OBJECT
public:
    EnumerationPracticePanel(WorkbenchState& state, QWidget* parent);
    // Shows the row's marks again: practice ends with the viewer.
    ~EnumerationPracticePanel() override;

    QString verdict() const;

signals:
    // The page must be drawn again: another row hidden, or practice turned on or off; `page` is
    // the viewer's number of the table page that holds the row.
    void rowChanged(int page);

private:
    void setPractising(bool on);
    void chooseRow();
    void judge();

    WorkbenchState& state_;
    QCheckBox* toggle_ = nullptr;
    // The row by its number from 1 (a table may have 2^20 rows) and the point it stands for.
    QSpinBox* rows_ = nullptr;
    QLabel* point_ = nullptr;
    int row() const;  // from 0
    std::vector<QComboBox*> marks_;
    QPushButton* check_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace orv
