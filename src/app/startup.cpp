#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orv {

std::unique_ptr<FrmText> startWorkbench(WorkbenchState& state) {
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    state.DisplaySpacing = {WorkbenchState::kStartSpacing, WorkbenchState::kStartSpacing};
    auto window = std::make_unique<FrmText>(state);
    window->show();
    return window;
}

bool installChineseTranslations(QCoreApplication& app) {
    // Whatever the desktop's language, the interface is Chinese, so the toolkit's texts are too,
    // and so are the sizes, dates and file kinds the file dialogs list. The program's own
    // numbers never go through the locale: they keep "." whatever it is.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&app);
    if (!translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace orv
