// The step viewer: draws the standard form and each tableau of the last solve, one page at a time.
#pragma once

#include <QDialog>

#include "app/workbench_state.h"

namespace orv {

class FrmDispTable : public QDialog {
    Q_OBJECT
public:
    explicit FrmDispTable(WorkbenchState& state, QWidget* parent = nullptr);

    // Clears the surface and draws the page of StepIndex.
    void Display_table();

private:
    WorkbenchState& state_;
};

}  // namespace orv
