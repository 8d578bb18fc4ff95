#include "viewer/graph_svg.h"

#include <memory>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "goal/goal_model.h"
#include "pages/graph_page.h"
#include "viewer/goal_graph_svg.h"
#include "viewer/image_surface.h"
#include "viewer/painter_surface.h"

namespace orv {

bool writeGraphSvg(const std::string& modelText, const RunRecord& record, const std::string& path, std::string& error) {
    // Fonts need a GUI application; a command-line caller has none and no display either.
    std::unique_ptr<QGuiApplication> application;
    // Its notes about the missing desktop (no runtime folder) are nothing the command's user
    // can act on.
    struct Quiet {
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ~Quiet() { qInstallMessageHandler(previous); }
    } quiet;
    if (!QCoreApplication::instance()) {
        static char name[] = "orvessa-cli";
        static char option[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {name, option, platform, nullptr};
        static int argc = 3;
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    if (goal::isGoalText(modelText)) return writeGoalGraphSvg(modelText, path, error);
    const auto scene = graphSceneOf(modelText, record);
    if (!scene) {
        error = "the model does not have exactly two variables";
        return false;
    }
    const QString file = QString::fromStdString(path);
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setSize(QSize(kGraphWidth, kGraphHeight));
    generator.setViewBox(QRect(0, 0, kGraphWidth, kGraphHeight));
    generator.setTitle(QStringLiteral("图解法"));
    generator.setDescription(QString::fromStdString(scene->model.objectiveLabel));
    QPainter painter;
    if (!painter.begin(&generator)) {
        error = "the file cannot be opened for writing";
        return false;
    }
    painter.fillRect(QRect(0, 0, kGraphWidth, kGraphHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PainterSurface surface(&painter);
    drawGraph(*scene, static_cast<int>(scene->points.size()) - 1, surface);
    painter.end();
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) {
        error = "nothing was written";
        return false;
    }
    return true;
}

}  // namespace orv
