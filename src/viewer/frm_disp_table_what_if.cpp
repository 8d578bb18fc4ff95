// The step viewer's 参数变化: the re-optimisation after a change, shown in a viewer of its own so
// that the run it starts from stays as it was.
#include <memory>

#include "simplex/run_record.h"
#include "viewer/frm_disp_table.h"
#include "viewer/what_if_dialog.h"

namespace orv {

void FrmDispTable::showWhatIf() {
    if (!state_.Solved_Run.get<RunRecord>()) return;
    exact::ExactOptions options;
    options.method = state_.Solved_Run.get<RunRecord>()->method;
    options.bland = state_.Solved_Run.get<RunRecord>()->bland;
    WhatIfDialog dialog(state_.Solved_ModelText, options, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.result()) return;

    const RunRecord& record = dialog.result()->record;
    // The changed model is no model text of the editor: no graph, practice or dual page for it.
    WorkbenchState changed;
    changed.DisplaySpacing = state_.DisplaySpacing;
    changed.Solved_Num_FangCheng = static_cast<std::int16_t>(record.matrix.size());
    changed.Solved_Num_x_new = static_cast<std::int16_t>(record.columns);
    changed.StepCount = static_cast<std::int16_t>(record.tableaux.size() - 1);
    changed.Solved_Run = std::make_shared<const RunRecord>(record);
    changed.StepIndex = 0;  // the updated final tableau
    FrmDispTable viewer(changed, this);
    viewer.setWindowTitle(QStringLiteral("参数变化后的再优化：") + QString::fromStdString(record.change));
    viewer.Display_table();
    viewer.exec();
}

}  // namespace orv
