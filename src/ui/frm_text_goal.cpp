// The main window's Solve for goal-programming models.
#include <memory>
#include <optional>

#include <QAction>
#include <QMenu>

#include "goal/goal_graph.h"
#include "goal/goal_method.h"
#include "goal/goal_model.h"
#include "ui/frm_text.h"
#include "kinds/model_kinds.h"
#include "ui/method_choice.h"
#include "viewer/frm_disp_table.h"
#include "viewer/frm_graph.h"
#include "viewer/goal_view.h"

namespace orv {

// Solves or rejects the text in one pass: a fault ends in a message and the cursor at its place, a
// good model in a run kept in state_. Both branches meet again at the menu and graph updates
// below.
void FrmText::solveGoalModel(const QString& text) {
    const goal::GoalParse parse = goal::parseGoalModel(text.toStdString());
    dropResults();
    if (parse.fault) {
        presenter().showMessage(QString::fromUtf8(goal::kGoalFaultTitle), QString::fromStdString(parse.fault->message),
                                MessageIcon::Error);
        CheckFailure place;
        place.line = parse.fault->line;
        place.column = parse.fault->column;
        placeCursorOnFault(place);
    } else {
        goal::GoalOptions options;
        options.bland = methodChoice_->bland();
        auto run = std::make_shared<const goal::GoalRun>(goal::solveGoal(*parse.model, options));
        presenter().showSummary(kAppName, QString::fromStdString(run->summary));
        // StepCount is the index of the last tableau, so 4 tableaux give 3. It is read before the
        // move on the next line, which leaves run null.
        state_.StepCount = static_cast<std::int16_t>(run->tableaux.size() - 1);
        state_.Solved_GoalRun = std::move(run);
    }
    MnuGuoCheng->setEnabled(state_.Solved_GoalRun != nullptr);
    // The null test comes first so that goalGraphOf is not handed an empty run after a fault.
    MnuTuJie->setEnabled(state_.Solved_GoalRun && goal::goalGraphOf(*state_.Solved_GoalRun));
    refreshGraphWindow(state_, this);
}

// Items are matched by object name, so a new linear method is greyed out for goal models only once
// its name is added here.
void FrmText::fitMethodsToModel() {
    const bool goalModel = kinds::kindOf(modelText().toStdString()).id == kinds::KindId::Goal;
    for (QAction* item : mnuSolv->actions()) {
        // The linear methods only: the other kinds' items are shown and enabled by their own code.
        const QString name = item->objectName();
        if (name == QLatin1String("mnuMethodHundredths") || name == QLatin1String("mnuMethodBigM") ||
            name == QLatin1String("mnuMethodTwoPhase") || name == QLatin1String("mnuMethodDual"))
            item->setEnabled(!goalModel);
    }
}

// Does nothing when there is no graph page. StepIndex is set before the viewer is built from
// state_.
void FrmText::showGoalGraph() {
    const std::optional<int> page = firstGoalGraphPage(state_);
    if (!page) return;
    state_.StepIndex = static_cast<std::int16_t>(*page);
    FrmDispTable viewer(state_, this);
    viewer.Display_table();
    viewer.exec();
}

}  // namespace orv
