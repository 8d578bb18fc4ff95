// The main window and the step viewer with a project network in the editor: solve, the pages
// and their 说明, and practice from the first tE to the last critical activity.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "pages/project_pages.h"
#include "project/project_method.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"
#include "viewer/image_surface.h"

using namespace orv;
using namespace orv::test;

namespace {

// Takes one small project through solving, paging and practice, as a user would at the window.
// mnuCheck leaves a ProjectRun in the bench's state, and the viewer built on that state shows the
// page StepIndex names or, in practice, asks for one time after another. The expected answers all
// come from this sample, where D waits for both B and C, which brings a dummy activity into the
// network. Changing a duration or a predecessor here changes the typed times, the critical path
// and the clicked activities below.
const QString kExample = QStringLiteral("cpm\nA 3 -\nB 4 A\nC 2 A\nD 5 B, C\nE 6 B");

// Reads the title of the page last drawn, so call Display_table after changing StepIndex and
// before this.
QString labelOf(FrmDispTable& viewer) { return viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(); }

}  // namespace

class ProjectWindowTest : public QObject {
    Q_OBJECT
    TestSettingsScope settingsScope_;
private slots:
    // Qt Test calls this before every test function, so each starts from reset settings whatever
    // ran before it.
    void init() { settingsScope_.reset(); }

    void solveShowsTheSummaryAndAFaultItsPlace() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QVERIFY(bench.presenter.shown[0].text.startsWith(QStringLiteral("网络计划：关键路线法（CPM）\r\n")));
        QVERIFY(bench.presenter.shown[0].text.contains(QStringLiteral("关键路线：A→B→E\r\n")));
        // The stored run can be of different kinds; get yields something true only when it is a
        // project's.
        QVERIFY(bench.state.Solved_Run.get<project::ProjectRun>());
        QVERIFY(bench.processEnabled());
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.chooser.saveCalls.back().filters, QStringList{QStringLiteral("网络计划 (*.cpm)")});

        // Emptied so that the count and index 0 below speak of the faulty text alone.
        bench.presenter.shown.clear();
        bench.type(QStringLiteral("cpm\nA 3 -\nB 4 A, Q"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("第3行第8列：紧前工作Q没有定义：每项紧前工作都要在某一行写出！"));
        // Block 2 is the third line, as blocks count from 0. In "B 4 A, Q" the undefined Q stands
        // in column 8, and just that name is selected.
        QCOMPARE(bench.editor()->textCursor().blockNumber(), 2);
        QCOMPARE(bench.editor()->textCursor().selectedText(), QStringLiteral("Q"));
        QVERIFY(!bench.processEnabled());
    }

    void viewerPagesAndWords() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuCheck");
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        QStringList labels;
        for (int page = -1; page <= viewer.lastPage(); ++page) {
            bench.state.StepIndex = static_cast<std::int16_t>(page);
            viewer.Display_table();
            labels << labelOf(viewer);
        }
        QCOMPARE(labels, (QStringList{"双代号网络图", "事件最早时间（顺推）", "事件最迟时间（逆推）", "工作时间参数表", "关键路线", "横道图"}));
        bench.state.StepIndex = 0;
        viewer.Display_table();
        // Event 2 is reached at 3 and event 3 at 3+4=7. C brings event 4 to 3+2=5, but the dummy
        // from event 3 brings it to 7+0=7, and the larger one counts.
        QVERIFY(viewer.findChild<QTextEdit*>(QStringLiteral("narrationText"))
                    ->toPlainText()
                    .contains(QStringLiteral("tE(4) = max{tE(2)+t(2,4), tE(3)+t(3,4)} = max{3+2, 7+0} = max{5, 7} = 7，由虚工作(3,4)决定。")));
        // The critical page draws its path in red.
        bench.state.StepIndex = 3;
        viewer.Display_table();
        const QImage& image = viewer.pageImage();
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y) {
            // Both loops also stop on red; without that the next pixel would overwrite a hit. The
            // comparison is exact, so a blended edge pixel does not count.
            for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, y) == QColor(200, 0, 0);
        }
        QVERIFY(red);
    }

    // Practice: the times typed into the field, wrong ones told why, the critical activities
    // clicked on the network; 说明 closed meanwhile, undo back one answer.
    void practiceFromFirstTimeToLastPick() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuCheck");
        bench.state.StepIndex = 2;
        FrmDispTable viewer(bench.state);
        // The checks below use isVisible, which is true only when the window itself is shown.
        viewer.show();
        viewer.Display_table();
        auto* toggle = viewer.findChild<QPushButton*>(QStringLiteral("projectPracticeToggle"));
        QVERIFY(toggle && toggle->isEnabled() && toggle->isVisible());
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->isVisible());
        toggle->click();
        // Practice begins at the network page although page 2 was open, and lastPage of -1 keeps
        // the solved pages out of reach.
        QCOMPARE(bench.state.StepIndex, std::int16_t{-1});
        QCOMPARE(labelOf(viewer), QStringLiteral("练习：双代号网络图"));
        QCOMPARE(viewer.lastPage(), -1);
        auto* text = viewer.findChild<QTextEdit*>(QStringLiteral("narrationText"));
        QVERIFY(text->toPlainText().isEmpty());
        QCOMPARE(text->placeholderText(), QStringLiteral("练习模式中不显示说明，以免提前看到答案。"));

        auto* field = viewer.findChild<QLineEdit*>(QStringLiteral("projectPracticeField"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("projectPracticeVerdict"));
        auto* prompt = viewer.findChild<QLabel*>(QStringLiteral("projectPracticePrompt"));
        // Submits one answer as a user would, with Return, and gives back the verdict. setText
        // replaces what the field holds, so a wrong answer kept there does not mix with the next
        // one.
        const auto type = [&](const QString& answer) {
            field->setText(answer);
            QTest::keyClick(field, Qt::Key_Return);
            return verdict->text();
        };
        QCOMPARE(prompt->text(), QStringLiteral("输入事件1的最早时间tE(1)："));
        // The earliest times of events 1, 2 and 3: 0, 0+3=3 and 3+4=7.
        for (const char* time : {"0", "3", "7"}) QVERIFY(type(QString::fromLatin1(time)).startsWith(QStringLiteral("对。")));
        QVERIFY(type(QStringLiteral("5")).startsWith(QStringLiteral("不对。这是经由C(2,4)")));
        QCOMPARE(field->text(), QStringLiteral("5"));  // kept, selected, for the next try
        QVERIFY(type(QStringLiteral("7")).startsWith(QStringLiteral("对。")));
        // Undo takes back the accepted 7 for event 4, not the rejected 5, so event 4 is asked
        // again and the list below starts with 7.
        viewer.findChild<QPushButton*>(QStringLiteral("projectPracticeUndo"))->click();
        QCOMPARE(prompt->text(), QStringLiteral("输入事件4的最早时间tE(4)："));
        // After tE(4)=7 and tE(5)=max(7+5, 7+6)=13 the latest times run backwards from event 5:
        // 13, 13-5=8, min(13-6, 8-0)=7, min(7-4, 8-2)=3 and 3-3=0.
        for (const char* time : {"7", "13", "13", "8", "7", "3", "0"}) QVERIFY2(type(QString::fromLatin1(time)).startsWith(QStringLiteral("对。")), time);

        // The critical activities by a click on the middle of their arcs.
        const auto& run = *bench.state.Solved_Run.get<project::ProjectRun>();
        ImageSurface measure;
        const NetworkGeometry g = networkGeometry(run, measure);
        auto* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        // Activities count from 0 in the order of the text, so these are A, B and E.
        for (const int activity : {0, 1, 4}) {
            // Dummies have arcs too, so an activity's number is not its arc's number and the arc
            // is searched for. The search has no end test: the activity must be in the network.
            int arc = 0;
            while (run.network.arcs[static_cast<std::size_t>(arc)].activity != activity) ++arc;
            const auto& points = g.arcs[static_cast<std::size_t>(arc)];
            const QPoint middle(static_cast<int>((points[0].x + points[1].x) / 2), static_cast<int>((points[0].y + points[1].y) / 2));
            QTest::mouseClick(canvas, Qt::LeftButton, {}, middle);
            QVERIFY2(verdict->text().startsWith(QStringLiteral("对。")), qPrintable(verdict->text()));
        }
        // The set of picks is judged only when this button is pressed. A, B and E last 3+4+6=13,
        // the total in the verdict.
        viewer.findChild<QPushButton*>(QStringLiteral("projectPracticeDone"))->click();
        QCOMPARE(verdict->text(), QStringLiteral("对。关键工作都已选出；关键路线：A→B→E，总工期13。"));
        QVERIFY(!field->isEnabled());
        // Leaving practice must bring the 说明 back, which was blank while answers were being asked
        // for.
        toggle->click();
        QVERIFY(!text->toPlainText().isEmpty());
    }
};

QTEST_MAIN(ProjectWindowTest)
#include "project_window_test.moc"
