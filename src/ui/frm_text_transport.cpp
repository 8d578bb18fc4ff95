// The main window's part for transportation tables: 解算 solves a table by the table method, the
// menu shows the table's methods while the editor holds one, and 过程 pages through its steps.
#include <QMenu>
#include <QPlainTextEdit>

#include "transport/transport_method.h"
#include "transport/transport_model.h"
#include "transport/transport_text.h"
#include "ui/frm_text.h"
#include "kinds/model_kinds.h"
#include "ui/method_choice.h"
#include "ui/transport_choice.h"
#include "viewer/frm_graph.h"

namespace orv {

bool FrmText::editorHoldsTable() const { return kinds::kindOf(modelText().toStdString()).id == kinds::KindId::Transport; }

void FrmText::showMethodsThatFit() {
    const bool table = editorHoldsTable();
    transportChoice_->setVisible(table);
    methodChoice_->setVisible(!table);
}

void FrmText::solveTransportTable(const QString& text) {
    const transport::TransportParse parsed = transport::parseTransport(text.toStdString());
    if (!parsed.model) {
        const transport::TransportFault& fault = *parsed.fault;
        presenter().showMessage(QString::fromLatin1(transport::kFaultTitle), QString::fromStdString(fault.message),
                                MessageIcon::Error);
        placeCursorOnFault(CheckFailure{CheckMessage::E1, fault.line, fault.column});
        dropResults();
        MnuGuoCheng->setEnabled(false);
        MnuTuJie->setEnabled(false);
        refreshGraphWindow(state_, this);
        return;
    }
    auto run = std::make_shared<transport::TransportRun>(transport::solveTransport(*parsed.model, transportChoice_->options()));
    presenter().showSummary(kAppName, QString::fromStdString(transport::transportSummary(*run)));
    dropResults();
    state_.StepCount = static_cast<std::int16_t>(run->steps.size() - 1);
    state_.Solved_TransportRun = std::move(run);
    MnuGuoCheng->setEnabled(true);
    MnuTuJie->setEnabled(false);
    // A picture of the last linear model would no longer belong to the editor's text.
    refreshGraphWindow(state_, this);
}

}  // namespace orv
