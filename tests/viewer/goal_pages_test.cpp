// The goal run in the windows: the viewer's 图解法 button, the PDF of every page and the SVG of the
// graphical method's steps. The pages themselves are tested in tests/pages.
#include <QPushButton>
#include <QtTest>

#include "goal/goal_method.h"
#include "pages/goal_pages.h"
#include "viewer/frm_disp_table.h"
#include "viewer/graph_svg.h"
#include "viewer/page_export.h"
#include "viewer/run_pages.h"

using namespace orv;

namespace {

std::shared_ptr<const goal::GoalRun> exampleRun() {
    const auto parse = goal::parseGoalModel(
        "min z = P1d1+ + P2(d2- + d2+) + P3d3-\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n"
        "x1 + 2x2 + d2- - d2+ = 10\r\n8x1 + 10x2 + d3- - d3+ = 56\r\n");
    return std::make_shared<const goal::GoalRun>(goal::solveGoal(*parse.model));
}

}  // namespace

class GoalPagesTest : public QObject {
    Q_OBJECT
private slots:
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
