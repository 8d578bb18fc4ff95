// The main window's Solve for goal-programming models.
#include <memory>

#include <QMenu>

#include "goal/goal_method.h"
#include "goal/goal_model.h"
#include "ui/frm_text.h"
#include "ui/goal_file_type.h"
#include "ui/method_choice.h"
#include "viewer/frm_graph.h"

namespace orv {

int fileTypeFittingText(const QString& text, int current) {
    return goal::isGoalText(text.toStdString()) ? kGoalProgramType : current;
}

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
        state_.StepCount = static_cast<std::int16_t>(run->tableaux.size() - 1);
        state_.Solved_GoalRun = std::move(run);
    }
    MnuGuoCheng->setEnabled(state_.Solved_GoalRun != nullptr);
    MnuTuJie->setEnabled(false);
    refreshGraphWindow(state_, this);
}

}  // namespace orv
