// The 解算 menu offers, for the model in the editor, exactly the methods of its kind, and follows
// the editor when its text turns from one kind into another; the step viewer of each kind's run
// keeps the buttons of its strip apart on every page.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"

using namespace orv;
using namespace orv::test;

namespace {

// The menu's method items of every kind; the 解算 and 过程 items are the same for all.
const QStringList kMethodItems{
    "mnuMethodHundredths", "mnuMethodBigM",      "mnuMethodTwoPhase", "mnuMethodDual",       "mnuBland",
    "MnuDuiOu",            "mnuMethodBranchBound", "mnuMethodGomory", "mnuMethodEnumeration", "mnuBestBound",        "mnuRelaxationBigM",
    "mnuMethodHungarian",  "mnuStartNorthWest",  "mnuStartLeastCost", "mnuStartVogel",       "mnuCheckPotentials",
    "mnuCheckLoops",
};

// The items that can be chosen: shown and enabled. The Hungarian method, the only one of its
// kind, is shown as chosen, and cannot be unchosen.
QString offered(const Workbench& bench) {
    auto* menu = bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"));
    emit menu->aboutToShow();
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!kMethodItems.contains(action->objectName()) || !action->isVisible()) continue;
        if (action->objectName() == QLatin1String("mnuMethodHungarian")) {
            if (action->isChecked() && !action->isEnabled()) items << QStringLiteral("mnuMethodHungarian (chosen)");
        } else if (action->isEnabled()) {
            items << action->objectName();
        }
    }
    return items.join(u' ');
}

}  // namespace

class SolveMenuTest : public QObject {
    Q_OBJECT
    TestSettingsScope settingsScope_;
private slots:
    void init() { settingsScope_.reset(); }

    void offersTheMethodsOfTheKindInTheEditor() {
        // Bland's rule is for the exact methods: offered once one of them is chosen.
        const QStringList linear{"mnuMethodHundredths", "mnuMethodBigM", "mnuMethodTwoPhase", "mnuMethodDual", "MnuDuiOu"};
        const QStringList integer{"mnuMethodBranchBound", "mnuMethodGomory", "mnuBestBound", "mnuRelaxationBigM"};
        // Implicit enumeration is for a model whose variables are all 0-1.
        const QStringList binary{"mnuMethodBranchBound", "mnuMethodGomory", "mnuMethodEnumeration", "mnuBestBound",
                                 "mnuRelaxationBigM"};
        const QStringList transport{"mnuStartNorthWest", "mnuStartLeastCost", "mnuStartVogel", "mnuCheckPotentials",
                                    "mnuCheckLoops"};
        struct Case {
            const char* kind;
            QString text;
            QStringList items;
        };
        const std::vector<Case> cases{
            {"linear", "max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16", linear},
            {"integer", "max z = x1 + x2\nwhen\n-x1 + x2 <= 1\n3x1 + x2 <= 4\nint\nx1\nx2", integer},
            {"0-1", "max z = 3x1 - 2x2 + 5x3\nwhen\nx1 + 2x2 - x3 <= 2\nx1 + x2 <= 3\nbin\nx1\nx2\nx3", binary},
            {"assignment", "min\n4 8 7\n7 9 17\n6 9 12", {"mnuMethodHungarian (chosen)"}},
            {"transport", "min\n3 11 | 7\n1 9 | 4\n5 6", transport},
            // The goal method is the only one; Bland's rule applies to its pivots too.
            {"goal", "min z = P1d1+\nwhen\nx1 + x2 + d1- - d1+ = 4", {"mnuBland"}},
            {"an empty editor", "", linear},
        };
        // One window, its text turned from kind to kind and back, as a user edits it.
        Workbench bench;
        for (const bool exact : {false, true}) {
            if (exact) bench.trigger("mnuMethodTwoPhase");
            for (const Case& c : cases) {
                bench.type(c.text);
                QStringList items = c.items;
                if (exact && items == linear) items.insert(4, QStringLiteral("mnuBland"));
                QCOMPARE(offered(bench), items.join(u' '));
            }
        }
    }

    // Each kind puts its own 练习模式 in the strip; none may lie over another button, --> above all.
    void viewerStripOfEveryKindKeepsItsButtonsApart() {
        for (const char* text : {"max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16", "min\n4 8 7\n7 9 17\n6 9 12",
                                 "min\n3 11 | 7\n1 9 | 4\n5 6", "min z = P1d1+\nwhen\nx1 + x2 + d1- - d1+ = 4",
                                 "max z = x1 + x2\nwhen\n-x1 + x2 <= 1\n3x1 + x2 <= 4\nint\nx1\nx2"}) {
            Workbench bench;
            bench.type(QString::fromUtf8(text));
            bench.trigger("mnuCheck");
            QVERIFY2(bench.processEnabled(), text);
            bench.state.StepIndex = -1;
            FrmDispTable viewer(bench.state);
            for (int page = -1; page <= viewer.lastPage(); ++page) {
                bench.state.StepIndex = static_cast<std::int16_t>(page);
                viewer.Display_table();
                QList<QPushButton*> shown;
                for (QPushButton* button : viewer.findChild<QLabel*>(QStringLiteral("lbState"))
                                               ->parentWidget()
                                               ->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
                    if (button->isVisibleTo(&viewer)) shown << button;
                }
                for (qsizetype a = 0; a < shown.size(); ++a) {
                    for (qsizetype b = a + 1; b < shown.size(); ++b) {
                        QVERIFY2(!shown[a]->geometry().intersects(shown[b]->geometry()),
                                 qPrintable(QStringLiteral("%1 over %2 on page %3 of %4")
                                                .arg(shown[a]->objectName(), shown[b]->objectName())
                                                .arg(page)
                                                .arg(QString::fromUtf8(text).section(u'\n', 0, 0)) +
                                            viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text()));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(SolveMenuTest)
#include "solve_menu_test.moc"
