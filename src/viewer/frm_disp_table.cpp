#include "viewer/frm_disp_table.h"

namespace orv {

// Placeholder until the pages are drawn: an empty window with the viewer's caption.
FrmDispTable::FrmDispTable(WorkbenchState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("解题步骤"));
    resize(696, 405);
}

void FrmDispTable::Display_table() {}

}  // namespace orv
