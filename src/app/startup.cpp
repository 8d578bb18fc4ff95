#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>

namespace orv {

std::unique_ptr<FrmText> startWorkbench(WorkbenchState& state) {
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    state.DisplaySpacing = {WorkbenchState::kStartSpacing, WorkbenchState::kStartSpacing};
    auto window = std::make_unique<FrmText>(state);
    window->show();
    return window;
}

}  // namespace orv
