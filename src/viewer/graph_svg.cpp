#include "viewer/graph_svg.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <QBuffer>
#include <QSaveFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "kinds/model_kinds.h"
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
    switch (kinds::kindOf(modelText).picture) {
        case kinds::Picture::Steps: return writeGoalGraphSvg(modelText, path, error);
        case kinds::Picture::Region:
        case kinds::Picture::None: break;
    }
    const auto scene = graphSceneOf(modelText, record);
    if (!scene) {
        error = "the model does not have exactly two variables";
        return false;
    }
    // Drawn in memory and written through a temporary file beside the target, renamed only once
    // every byte is on the disk: a failed write (a full disk, a file-size limit) leaves nothing.
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(kGraphWidth, kGraphHeight));
    generator.setViewBox(QRect(0, 0, kGraphWidth, kGraphHeight));
    generator.setTitle(QStringLiteral("图解法"));
    generator.setDescription(QString::fromStdString(scene->model.objectiveLabel));
    QPainter painter;
    if (!painter.begin(&generator)) {
        error = "the picture cannot be drawn";
        return false;
    }
    painter.fillRect(QRect(0, 0, kGraphWidth, kGraphHeight), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PainterSurface surface(&painter);
    drawGraph(*scene, static_cast<int>(scene->points.size()) - 1, surface);
    painter.end();
    if (svg.data().isEmpty()) {
        error = "nothing was drawn";
        return false;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    errno = 0;
    if (file.write(svg.data()) != svg.data().size() || !file.commit()) {
        // The system's reason where there is one: "File too large" says more than Qt's own text.
        const int code = errno;
        error = code != 0 ? std::string(std::strerror(code)) : file.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    return true;
}

}  // namespace orv
