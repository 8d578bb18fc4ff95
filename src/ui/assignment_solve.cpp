// The main window's side of the assignment problem: 解算 on an assignment model, and the 解算
// menu showing the one method that fits such a model.
#include <QAction>
#include <QMenu>

#include "assignment/assignment_model.h"
#include "assignment/assignment_narration.h"
#include "assignment/hungarian.h"
#include "ui/frm_text.h"
#include "kinds/model_kinds.h"
#include "ui/method_choice.h"
#include "viewer/frm_graph.h"

namespace orv {

namespace {

constexpr const char* kHungarianItem = "mnuMethodHungarian";

}  // namespace

void FrmText::solveAssignmentModel(const QString& text) {
    const std::string modelText = text.toStdString();
    assignment::AssignmentFault fault;
    const std::optional<assignment::AssignmentModel> model = assignment::parseAssignment(modelText, fault);
    if (!model) {
        presenter().showMessage(QString::fromLatin1(assignment::kFaultTitle), QString::fromStdString(fault.message),
                                MessageIcon::Error);
        CheckFailure place;
        place.line = fault.line;
        place.column = fault.column;
        placeCursorOnFault(place);
        dropResults();
        MnuGuoCheng->setEnabled(false);
        MnuTuJie->setEnabled(false);
        return;
    }
    auto run = std::make_shared<const assignment::AssignmentRun>(assignment::solveAssignment(*model));
    presenter().showSummary(kAppName, QString::fromStdString(assignment::assignmentSummary(*run)));
    dropResults();
    state_.Solved_AssignmentRun = std::move(run);
    state_.StepCount = 0;
    MnuGuoCheng->setEnabled(true);
    // No graph and no simplex practice belong to an assignment run.
    MnuTuJie->setEnabled(false);
    refreshGraphWindow(state_, this);
}

void FrmText::fitSolveMenuToModel() {
    const bool assignmentModel = kinds::kindOf(modelText().toStdString()).id == kinds::KindId::Assignment;
    QAction* hungarian = mnuSolv->findChild<QAction*>(QString::fromLatin1(kHungarianItem), Qt::FindDirectChildrenOnly);
    if (!hungarian) {
        hungarian = new QAction(QStringLiteral("匈牙利法（指派问题）"), mnuSolv);
        hungarian->setObjectName(QString::fromLatin1(kHungarianItem));
        hungarian->setCheckable(true);
        hungarian->setChecked(true);
        // The only method for this kind: shown as chosen, nothing to choose.
        hungarian->setEnabled(false);
        QAction* after = nullptr;
        for (QAction* action : mnuSolv->actions()) {
            if (action->objectName() == QLatin1String("mnuBland")) after = action;
        }
        const QList<QAction*> actions = mnuSolv->actions();
        const qsizetype at = after ? actions.indexOf(after) + 1 : actions.size();
        mnuSolv->insertAction(at < actions.size() ? actions[at] : nullptr, hungarian);
    }
    hungarian->setVisible(assignmentModel);
    // The linear methods mean nothing to an assignment model; what the other kinds show is theirs.
    if (assignmentModel) methodChoice_->setVisible(false);
}

}  // namespace orv
