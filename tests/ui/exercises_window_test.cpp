// Exercises in the windows: 生成练习题… writes the files chosen into the folder, the PDFs drawn
// page by page; a folder that is not there is told; 再来一题 in practice puts a fresh variant in
// the editor, solves it and practises on it, and one undo brings the old model back.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/frm_exercises.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"

using namespace orv;
using namespace orv::test;

namespace {

const std::string kTransport = "min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n";
const QString kProduction = QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12");

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls `inspect` on each modal viewer in turn as it comes up, from the event loop of its own
// exec(), until `inspect` says that was the last; a viewer left open is closed.
class ViewerWatch : public QObject {
public:
    explicit ViewerWatch(std::function<bool(FrmDispTable&)> inspect) : inspect_(std::move(inspect)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* viewer = qobject_cast<FrmDispTable*>(QApplication::activeModalWidget());
            // Each viewer once: the next may stand where the last one stood in memory.
            if (!viewer || viewer->property("watched").toBool() || !viewer->isVisible()) return;
            viewer->setProperty("watched", true);
            ++seen;
            if (!inspect_(*viewer)) {
                timer_.stop();
                if (viewer->isVisible()) viewer->close();
            }
        });
        timer_.start(20);
    }
    int seen = 0;

private:
    std::function<bool(FrmDispTable&)> inspect_;
    QTimer timer_;
};

}  // namespace

class ExercisesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        QStandardPaths::setTestModeEnabled(true);
    }
    void generateWritesEveryFileChosen();
    void aFolderThatIsNotThereIsTold();
    void anotherExerciseReplacesTheModelUndoably();
    void anotherExerciseStandsInEveryKindsPractice();
    void theFileMenuOpensTheDialog();
};

void ExercisesWindowTest::generateWritesEveryFileChosen() {
    QTemporaryDir folder;
    RecordingPresenter presenter;
    FrmExercises dialog(kTransport, {}, QStringLiteral("运输"), folder.path(), presenter);
    dialog.findChild<QSpinBox*>(QStringLiteral("spnCount"))->setValue(3);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) box->setChecked(true);
    const QStringList written = dialog.generate();
    QCOMPARE(written.size(), 9);
    for (const QString& path : written) QVERIFY2(!contentsOf(path).isEmpty(), qPrintable(path));
    // Each variant's worksheet and, in the key, its answer and every page of its run.
    const QByteArray worksheet = contentsOf(folder.filePath(QStringLiteral("运输-练习题.pdf")));
    QVERIFY(worksheet.startsWith("%PDF"));
    QVERIFY(worksheet.count("/Type /Page\n") + worksheet.count("/Type /Page\r") + worksheet.count("/Type /Page ") >= 3);
    const QByteArray key = contentsOf(folder.filePath(QStringLiteral("运输-答案.pdf")));
    QVERIFY(key.size() > worksheet.size());
    const QByteArray csv = contentsOf(folder.filePath(QStringLiteral("运输-答案.csv")));
    QCOMPARE(csv.count('\n'), 4);
    QVERIFY(contentsOf(folder.filePath(QStringLiteral("运输-moodle.xml"))).contains("<question type=\"cloze\">"));
    QCOMPARE(presenter.shown.size(), std::size_t{1});
    QCOMPARE(presenter.shown.back().text, QStringLiteral("已生成3道题，写入了9个文件。"));
    // The same seed writes the same answers again.
    dialog.generate();
    QCOMPARE(contentsOf(folder.filePath(QStringLiteral("运输-答案.csv"))), csv);
}

void ExercisesWindowTest::aFolderThatIsNotThereIsTold() {
    RecordingPresenter presenter;
    FrmExercises dialog(kTransport, {}, QString(), QStringLiteral("/no/such/folder"), presenter);
    QVERIFY(dialog.generate().isEmpty());
    QCOMPARE(presenter.shown.size(), std::size_t{1});
    QCOMPARE(presenter.shown.front().text, QStringLiteral("请选择一个已有的文件夹。"));
}

void ExercisesWindowTest::anotherExerciseReplacesTheModelUndoably() {
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    QVERIFY(bench.processEnabled());
    bool hiddenBeforePractice = false;
    bool shownInPractice = false;
    bool again = false;
    ViewerWatch watch([&](FrmDispTable& viewer) {
        auto* another = viewer.findChild<QPushButton*>(QStringLiteral("btnAnotherExercise"));
        if (watch.seen == 1) {
            hiddenBeforePractice = another->isHidden();
            viewer.startPractice();
            shownInPractice = viewer.practising() && !another->isHidden();
            // The window makes the variant, solves it and shows it again, practising.
            another->click();
            return true;
        }
        again = viewer.practising();
        return false;
    });
    bench.trigger("MnuGuoCheng");
    QCOMPARE(watch.seen, 2);
    QVERIFY(hiddenBeforePractice);
    QVERIFY(shownInPractice);
    QVERIFY(again);
    const QString variant = bench.editor()->toPlainText();
    QVERIFY(variant != kProduction);
    QVERIFY(variant.startsWith(QStringLiteral("max z = ")));
    QCOMPARE(bench.state.Solved_ModelText, bench.window.modelText().toStdString());
    // No summary box between the exercises: the student goes on practising.
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    bench.editor()->undo();
    QCOMPARE(bench.editor()->toPlainText(), kProduction);
}

void ExercisesWindowTest::anotherExerciseStandsInEveryKindsPractice() {
    // Each kind's practice has a panel of its own; the button must stand over every one of them.
    const struct {
        const char* kind;
        QString text;
    } cases[] = {
        {"assignment", QStringLiteral("min\n4 8 7\n7 9 17\n6 9 12")},
        {"transportation", QString::fromStdString(kTransport)},
        {"project", QStringLiteral("cpm\nA 3 -\nB 4 A\nC 2 A\nD 5 B, C")},
        {"dynamic programming", QStringLiteral("knapsack 10\n3 4 3\n4 5 2\n5 6 2")},
        {"network", QStringLiteral("shortest v1 v4\nv1 - v2 2\nv1 - v3 5\nv2 - v3 2\nv2 - v4 7\nv3 - v4 3")},
    };
    for (const auto& c : cases) {
        Workbench bench;
        bench.type(c.text);
        bench.trigger("mnuCheck");
        QVERIFY2(bench.processEnabled(), c.kind);
        bool shown = false;
        ViewerWatch watch([&](FrmDispTable& viewer) {
            viewer.startPractice();
            auto* another = viewer.findChild<QPushButton*>(QStringLiteral("btnAnotherExercise"));
            shown = viewer.practising() && !another->isHidden();
            return false;
        });
        bench.trigger("MnuGuoCheng");
        QVERIFY2(shown, c.kind);
    }
}

void ExercisesWindowTest::theFileMenuOpensTheDialog() {
    Workbench bench;
    bench.type(kProduction);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmExercises*>(QApplication::activeModalWidget());
        opened = dialog != nullptr;
        if (dialog) {
            QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("spnCount"))->value(), 30);
            dialog->reject();
        }
    });
    bench.trigger("mnuExercises");
    QVERIFY(opened);
}

QTEST_MAIN(ExercisesWindowTest)
#include "exercises_window_test.moc"
