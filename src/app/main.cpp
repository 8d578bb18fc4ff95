// Orvessa: linear programming by the tabular simplex method, step by step.
#include <QApplication>

#include "app/startup.h"
#include "viewer/fonts.h"

int main(int argc, char* argv[]) {
    // The program reads no arguments of its own; whatever the toolkit does not take is ignored.
    QApplication app(argc, argv);
    orv::useChineseApplicationFont();
    orv::installChineseTranslations(app);

    orv::WorkbenchState state;
    const std::unique_ptr<orv::FrmText> window = orv::startWorkbench(state);
    return app.exec();
}
