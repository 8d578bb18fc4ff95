// The goal run's pages: the check block with one row per priority under every tableau, the pivot
// and the check number that chose it in red, and the result page's achievement.
#include <algorithm>
#include <cmath>

#include <QPushButton>
#include <QtTest>

#include "goal/goal_method.h"
#include "recording_surface.h"
#include "pages/goal_pages.h"
#include "viewer/frm_disp_table.h"
#include "viewer/graph_svg.h"
#include "viewer/page_export.h"
#include "viewer/run_pages.h"

using namespace orv;
using namespace orv::test;

namespace {

std::shared_ptr<const goal::GoalRun> exampleRun() {
    const auto parse = goal::parseGoalModel(
        "min z = P1d1+ + P2(d2- + d2+) + P3d3-\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n"
        "x1 + 2x2 + d2- - d2+ = 10\r\n8x1 + 10x2 + d3- - d3+ = 56\r\n");
    return std::make_shared<const goal::GoalRun>(goal::solveGoal(*parse.model));
}

QStringList texts(const RecordingSurface& surface, bool redOnly) {
    QStringList out;
    for (const RecordedText& t : surface.texts)
        if (!redOnly || t.color == RecordingSurface::kRed) out << t.text;
    return out;
}

}  // namespace

class GoalPagesTest : public QObject {
    Q_OBJECT
private slots:
    void pagesOfTheExample() {
        WorkbenchState state;
        state.Solved_Run = exampleRun();
        RecordingSurface surface;
        const auto drawGoalPage = [](const WorkbenchState& s, DrawingSurface& on) { drawViewerPage(s, on); };

        state.StepIndex = -1;
        drawGoalPage(state, surface);
        QCOMPARE(surface.stateLabel, QStringLiteral("标准化方程"));
        QVERIFY(texts(surface, false).contains(QStringLiteral("2x1 + x2 + s1 = 11")));

        struct Page {
            int index;
            QStringList red;
        };
        // The pivot, then the check number of its column in the row that chose it.
        const Page pages[] = {{0, {"[2]", "[-2]"}}, {1, {"[3]", "[-3]"}}, {2, {"[0]"}}};
        for (const Page& p : pages) {
            surface.clear();
            state.StepIndex = static_cast<std::int16_t>(p.index);
            drawGoalPage(state, surface);
            QCOMPARE(surface.stateLabel, QStringLiteral("单纯形表：%1").arg(p.index));
            const QStringList all = texts(surface, false);
            for (const char* level : {"Cj-Zj", "P1", "P2", "P3"}) QVERIFY2(all.contains(QString::fromLatin1(level)), level);
            QCOMPARE(texts(surface, true), p.red);
        }

        surface.clear();
        state.StepIndex = 3;
        drawGoalPage(state, surface);
        QCOMPARE(surface.stateLabel, QStringLiteral("结果"));
        QVERIFY(texts(surface, false).contains(QStringLiteral("P3：0")));
        QVERIFY(texts(surface, false).contains(QStringLiteral("x2 = 4")));
        QVERIFY(goalTableauWords(*state.Solved_Run.get<orv::goal::GoalRun>(), 1).find("x1进基") != std::string::npos);

        // Then the graphical method: the hard lines, then P1, P2, P3; the run's point in red last.
        QCOMPARE(lastPageNumber(pagesOf(state)), 7);
        const char* labels[] = {"图解法：硬约束", "图解法：P1", "图解法：P2", "图解法：P3"};
        for (int page = 4; page <= 7; ++page) {
            surface.clear();
            state.StepIndex = static_cast<std::int16_t>(page);
            drawGoalPage(state, surface);
            QCOMPARE(surface.stateLabel, QString::fromUtf8(labels[page - 4]));
            QVERIFY(!surface.polygons.empty() || !surface.lines.empty());
        }
        QCOMPARE(texts(surface, true), QStringList{QStringLiteral("(2, 4)")});
        QVERIFY(texts(surface, false).contains(QStringLiteral("剩下一条线段。它就是满意解的集合；单纯形法得到的是其中的(2, 4)。")));
    }

    // The d-/d+ beside each goal line's arrows stay off the model's other lines, where goal lines
    // meet near the middle of the picture as well as where they do not.
    void deviationLabelsClearOfTheLines() {
        const auto crossingAtTheirMiddles = [] {
            const auto parse = goal::parseGoalModel(
                "min z = P1d1- + P2d2+\r\nwhen\r\nx1 + x2 + d1- - d1+ = 6\r\nx1 - x2 + d2- - d2+ = 0\r\n"
                "x1 + 3x2 <= 12\r\n");
            return std::make_shared<const goal::GoalRun>(goal::solveGoal(*parse.model));
        };
        for (const auto& run : {exampleRun(), crossingAtTheirMiddles()}) {
            WorkbenchState state;
            state.Solved_Run = run;
            state.StepIndex = 4;
            RecordingSurface surface;
            drawViewerPage(state, surface);
            int labels = 0;
            for (const RecordedText& t : surface.texts) {
                if (!t.text.startsWith(QLatin1Char('d')) || !(t.text.endsWith('+') || t.text.endsWith('-'))) continue;
                ++labels;
                const QPointF middle(t.x + surface.textWidth(t.text) / 2.0, t.y + RecordingSurface::kLineHeight / 2.0);
                for (const RecordedLine& l : surface.lines) {
                    if (l.width < 1.5) continue;  // the model's lines are drawn wider than axes and arrows
                    const QPointF a(l.x1, l.y1), d(l.x2 - l.x1, l.y2 - l.y1);
                    const double along = std::clamp(QPointF::dotProduct(middle - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
                    const QPointF gap = middle - (a + along * d);
                    QVERIFY2(std::hypot(gap.x(), gap.y()) >= 8.0, qPrintable(t.text));
                }
            }
            QVERIFY(labels >= 4);
        }
    }

    // The viewer's 图解法 button pages to the graph, which is among the run's own pages.
    void viewerGraphButtonGoesToTheGraph() {
        WorkbenchState state;
        state.Solved_Run = exampleRun();
        state.StepIndex = -1;
        FrmDispTable viewer(state);
        viewer.Display_table();
        auto* button = viewer.findChild<QPushButton*>(QStringLiteral("btnGraph"));
        QVERIFY(button && button->isEnabled());
        button->click();
        QCOMPARE(state.StepIndex, 4);
    }

    // Export: every page of the list, graph steps included, on a PDF page of its own.
    void pdfOfAllPages() {
        WorkbenchState state;
        state.Solved_Run = exampleRun();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("goal.pdf"));
        QVERIFY(!writePagesPdf(state, lastPageNumber(pagesOf(state)), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 9);
    }

    // orvessa-cli's --graph: the linear writer hands a goal model to the goal picture.
    void svgOfTheSteps() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("goal.svg"));
        std::string error;
        const std::string model =
            "min z = P1d1+ + P2(d2- + d2+) + P3d3-\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n"
            "x1 + 2x2 + d2- - d2+ = 10\r\n8x1 + 10x2 + d3- - d3+ = 56\r\n";
        QVERIFY2(writeGraphSvg(model, RunRecord{}, path.toStdString(), error), error.c_str());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        QCOMPARE(svg.count(QStringLiteral("剩下")), 4);
        QVERIFY(svg.contains(QStringLiteral("单纯形法得到的是其中的(2, 4)")));
        QVERIFY(!writeGraphSvg("min z = P1d1-\r\nwhen\r\nx1 + x2 + x3 + d1- - d1+ = 3\r\n", RunRecord{},
                               path.toStdString(), error));
    }
};

QTEST_MAIN(GoalPagesTest)
#include "goal_pages_test.moc"
