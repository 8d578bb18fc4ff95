// The summary box: the text kept exactly, every line readable whatever its length, and copied
// without the invisible break points.
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "ui/message_presenter.h"
#include "ui/summary_box.h"

using namespace orv;

namespace {

// Checks a summary box against texts built to a chosen length. One helper builds the raw summary
// of seven CRLF-ended lines, with the values line growing with the variable count (2 gives
// "0,7,"), and the other turns it into the form the box should show. The tests then compare the
// laid-out lines, the clipboard and the modal path through the presenter with that form. The box
// must be exposed before its layout or scroll bars are read.
QString summaryOf(int variables) {
    QString values;
    for (int i = 1; i < variables; ++i) values += QStringLiteral("0,");
    values += QStringLiteral("7,");
    return QStringLiteral("问题性质：max\r\n变量个数：%1\r\n无约束变量个数：0\r\n约束方程个数：2\r\n迭代次数： 1\r\n"
                          "变量值：  %2\r\n目标函数值：14\r\n")
        .arg(variables)
        .arg(values);
}

// The chop comes after the replacement, so it takes off exactly the final "\n"; without it the
// expected text would end in an eighth, empty line.
QString asShown(QString summary) {
    summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    summary.chop(1);
    return summary;
}

}  // namespace

class SummaryBoxTest : public QObject {
    Q_OBJECT
private slots:
    void everyLineReadable_data();
    void everyLineReadable();
    void copiesTheTextWithoutBreakPoints();
    void theWindowsShowSummariesInIt();
};

void SummaryBoxTest::everyLineReadable_data() {
    QTest::addColumn<int>("variables");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("2 variables, one screen line each") << 2 << false;
    QTest::newRow("99 variables, the values wrap") << 99 << true;
    QTest::newRow("4000 values, taller than the box: wraps and scrolls") << 4000 << true;
}

// Walks the laid-out screen lines rather than the text's own lines, since only the layout tells
// where a long line was broken.
void SummaryBoxTest::everyLineReadable() {
    QFETCH(int, variables);
    QFETCH(bool, wraps);

    const QString summary = summaryOf(variables);
    SummaryBox box(QStringLiteral("Orvessa"), summary);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("Orvessa"));
    QCOMPARE(box.shownText(), asShown(summary));
    QVERIFY(box.width() <= box.screen()->availableGeometry().width());

    auto* view = box.findChild<SummaryView*>(QStringLiteral("SummaryText"));
    QVERIFY(view);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    // A document without a set width reports -1, so the check for a positive value also proves
    // that wrapping is on.
    const qreal room = view->document()->textWidth();
    QVERIFY(room > 0 && room <= view->viewport()->width());
    int screenLines = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            QVERIFY2(layout->lineAt(i).naturalTextWidth() <= room, qPrintable(block.text()));
            // A wrapped line breaks after a comma, never inside a number.
            if (i + 1 < layout->lineCount()) {
                // textStart counts from the start of the block, so it indexes block.text()
                // directly. The piece has to end in the zero-width space, which shownText leaves
                // out but the document holds.
                const QString piece = block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
                QVERIFY2(piece.endsWith(QChar(0x200B)), qPrintable(piece));
            }
        }
        screenLines += layout->lineCount();
    }
    // The summary has seven lines, so a count above seven means that at least one of them wrapped.
    QCOMPARE(screenLines > 7, wraps);
    // What does not fit the box's height is reached by scrolling.
    QVERIFY(view->document()->size().height() <= view->viewport()->height() + view->verticalScrollBar()->maximum());
    QCOMPARE(view->verticalScrollBar()->maximum() > 0, variables == 4000);
}

void SummaryBoxTest::copiesTheTextWithoutBreakPoints() {
    const QString summary = summaryOf(99);
    SummaryBox box(QStringLiteral("Orvessa"), summary);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* view = box.findChild<SummaryView*>(QStringLiteral("SummaryText"));
    QVERIFY(view);

    QApplication::clipboard()->clear();
    view->selectAll();
    view->copy();
    QCOMPARE(QApplication::clipboard()->text(), asShown(summary));

    // Emptied again so that the button's check cannot pass on what the view's own copy left
    // behind.
    QApplication::clipboard()->clear();
    auto* copy = box.findChild<QPushButton*>(QStringLiteral("SummaryCopy"));
    QVERIFY(copy);
    QCOMPARE(copy->text(), QStringLiteral("复制"));
    copy->click();
    // The button's copy keeps the final line end that the view's selection lacks.
    QCOMPARE(QApplication::clipboard()->text(), asShown(summary) + u'\n');

    auto* ok = box.findChild<QPushButton*>(QStringLiteral("SummaryOk"));
    QVERIFY(ok && ok->isDefault());
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    ok->click();
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void SummaryBoxTest::theWindowsShowSummariesInIt() {
    BoxPresenter presenter(nullptr);
    QString shown;
    // Queued before showSummary is called, because that call returns only after the box closes;
    // the timer fires inside the box's own event loop, reads the text and accepts it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<SummaryBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->shownText();
        box->accept();
    });
    presenter.showSummary(QStringLiteral("Orvessa"), summaryOf(99));
    QCOMPARE(shown, asShown(summaryOf(99)));
}

QTEST_MAIN(SummaryBoxTest)
#include "summary_box_test.moc"
