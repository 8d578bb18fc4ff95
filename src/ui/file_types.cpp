#include "ui/file_types.h"

#include <QFileInfo>

#include "assignment/assignment_model.h"
#include "goal/goal_model.h"
#include "integer/integer_model.h"

namespace orv {

const std::array<QString, 5>& fileTypeFilters() {
    static const std::array<QString, 5> filters = {
        QStringLiteral("线性规划 (*.lp)"),      QStringLiteral("整数规划 (*.IP)"),
        QStringLiteral("0－1整数规划 (*.01)"), QStringLiteral("指派问题 (*.asg)"),
        QStringLiteral("目标规划 (*.OP)"),
    };
    return filters;
}

QStringList openFilters() {
    QStringList filters(fileTypeFilters().begin(), fileTypeFilters().end());
    // Every file too, so that a model saved under another name can be found.
    filters << QStringLiteral("所有文件 (*)");
    return filters;
}

int fileTypeOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ip")) return kIntegerProgramType;
    if (suffix == QLatin1String("01")) return kBinaryProgramType;
    if (suffix == QLatin1String("asg")) return kAssignmentType;
    if (suffix == QLatin1String("op")) return kGoalProgramType;
    return kLinearProgramType;
}

int fileTypeForText(const std::string& text, int current) {
    if (integer::isIntegerText(text)) {
        return integer::isBinaryOnlyText(text) ? kBinaryProgramType : kIntegerProgramType;
    }
    if (assignment::isAssignmentText(text)) return kAssignmentType;
    if (goal::isGoalText(text)) return kGoalProgramType;
    // The integer kinds are told by their sections: a text without them is a linear model.
    if (current == kIntegerProgramType || current == kBinaryProgramType) return kLinearProgramType;
    return current;
}

}  // namespace orv
