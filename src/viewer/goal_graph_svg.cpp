/*
 * Parses and solves the goal model, derives its graph and draws every step into one tall SVG, each
 * in its own band of equal height. A failure at any stage fills the error text and returns false.
 * The first two checks come before the generator exists, so a rejected or undrawable model leaves
 * the target file untouched.
 */
#include "viewer/goal_graph_svg.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include "goal/goal_graph.h"
#include "pages/goal_graph_page.h"
#include "viewer/painter_surface.h"

namespace orv {
namespace {

constexpr int kStepWidth = 720;
constexpr int kStepHeight = 600;

}  // namespace

bool writeGoalGraphSvg(const std::string& modelText, const std::string& path, std::string& error) {
    const goal::GoalParse parse = goal::parseGoalModel(modelText);
    if (!parse.model) {
        error = "the goal model was rejected";
        return false;
    }
    const goal::GoalRun run = goal::solveGoal(*parse.model);
    const auto graph = goal::goalGraphOf(run);
    if (!graph) {
        error = "the model does not have exactly two decision variables";
        return false;
    }
    // One opening step plus one per condition: three conditions give 4 steps and a height of 2400.
    const int steps = 1 + static_cast<int>(graph->conditions.size());
    const QString file = QString::fromStdString(path);
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setSize(QSize(kStepWidth, kStepHeight * steps));
    generator.setViewBox(QRect(0, 0, kStepWidth, kStepHeight * steps));
    generator.setTitle(QStringLiteral("图解法（目标规划）"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        error = "the file cannot be opened for writing";
        return false;
    }
    painter.fillRect(QRect(0, 0, kStepWidth, kStepHeight * steps), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int step = 0; step < steps; ++step) {
        // Translations add up, so without save and restore the third band would start at 1800, not
        // 1200.
        painter.save();
        painter.translate(0, kStepHeight * step);
        PainterSurface surface(&painter);
        drawGoalGraphPage(run, *graph, step, surface);
        painter.restore();
    }
    // The generator writes its output when painting ends, so the file's size can be tested only
    // after this.
    painter.end();
    if (!QFileInfo(file).isFile() || QFileInfo(file).size() == 0) {
        error = "nothing was written";
        return false;
    }
    return true;
}

}  // namespace orv
