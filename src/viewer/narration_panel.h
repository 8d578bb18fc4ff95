// The step viewer's 说明 panel, right of the page: the page's tableau told in words, and on the
// result page of an exact optimum its sensitivity report as two tables. The texts can be selected
// and copied. The "说明" toggle in the strip shows and hides it; the window widens to make room,
// so the page keeps the width it had.
#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "simplex/run_record.h"
#include "workbench/workbench_state.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace orv {

class NarrationPanel : public QWidget {
    Q_OBJECT
public:
    // `strip` gets the "说明" toggle. Hidden until the toggle is pressed, so that the viewer opens
    // as it always has.
    NarrationPanel(const WorkbenchState& state, QWidget* strip, QWidget* parent);

    QPushButton* toggle() const { return toggle_; }
    // Shows what belongs to page StepIndex. While the student practises, nothing of the run is
    // told: the sentences would give the pivot away.
    void showPage(bool practising);
    // The text on show, a line per sentence.
    QString text() const;

signals:
    // 参数变化… was pressed: the viewer asks for the change and re-optimises.
    void whatIfRequested();

private:
    void setOpen(bool open);
    void showSensitivity(const RunRecord* record);

    const WorkbenchState& state_;
    QPushButton* toggle_ = nullptr;
    QTextEdit* text_ = nullptr;
    QLabel* sensitivityTitle_ = nullptr;
    QTableWidget* rowTable_ = nullptr;
    QTableWidget* variableTable_ = nullptr;
    QPushButton* whatIf_ = nullptr;
    // How much the window grew when the panel opened, given back when it closes.
    int widenedBy_ = 0;
};

}  // namespace orv
