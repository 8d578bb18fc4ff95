/*
 * Builds the column of words beside a run's page, with two sensitivity tables and a button that
 * asks for a change of parameters. showPage takes the page number from the shared workbench state,
 * fetches that page's words or picks a placeholder that says why there are none, and hands the
 * run's record to showSensitivity, which fills or empties both tables. The toggle drives setOpen,
 * which shows or hides the panel and adjusts the window's width. The two paths do not depend on
 * each other, so the panel can be filled while it is closed.
 */
#include "viewer/narration_panel.h"

#include <algorithm>
#include <functional>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStringList>
#include <QTableWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/text.h"
#include "exact/readable.h"
#include "explain/sensitivity_words.h"
#include "pages/page_words.h"
#include "viewer/page_qt.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

// In the strip's one free gap: right of the longest state label ("单纯形表：51"), left of
// 练习模式.
constexpr QRect kTogglePlace{386, 0, 50, 19};
constexpr int kPanelWidth = 300;
constexpr int kSentenceGap = 6;
// A table with 8 rows is made 5 rows high and scrolls; one with 3 rows is 3 rows high and has no
// scroll bar.
constexpr int kTableRowsShown = 5;
constexpr int kStandardFormPage = -1;

// x1, x2 ... as the user wrote them, as the result page names them.
QString variableLabel(const RunRecord& record, int position) { return pageText(exact::userVariableName(record, position)); }

QString rowLabel(int line) { return pageText(explain::sensitivityRowLabel(line)); }

// Makes an empty, hidden, read-only table owned by `parent`. The horizontal scroll bar can stay
// off because fillTable sets a minimum width that covers the columns.
QTableWidget* sensitivityTable(const QString& name, const QStringList& heading, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(heading.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(heading);
    table->verticalHeader()->hide();
    // Rows as high as a line of text, so that both tables leave room for the words above them.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->hide();
    return table;
}

// Replaces the table's content with one row per item and sizes the table to fit. `label` is called
// with the row's position counted from 1, while `items` is indexed from 0. With no items the table
// ends up hidden, and showSensitivity relies on that when it decides on the title.
void fillTable(QTableWidget& table, const std::vector<SensitivityItem>& items, const std::function<QString(int)>& label,
               std::string (*sentence)(const SensitivityItem&)) {
    table.setRowCount(static_cast<int>(items.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const SensitivityItem& item = items[static_cast<std::size_t>(r)];
        const QStringList cells{label(r + 1), pageText(exact::withDecimal(item.rate)), pageText(exact::withDecimal(item.current)),
                                pageText(exact::rangeText(item))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            // Each cell of a row carries the same sentence, so the tooltip appears wherever the
            // mouse rests on the row.
            cell->setToolTip(pageText(sentence(item)));
            // The table takes ownership of the cell and deletes the one it replaces, so refilling
            // leaks nothing.
            table.setItem(r, c, cell);
        }
    }
    // Has to come before the minimum width is set below, which reads the resulting total length of
    // the columns.
    table.resizeColumnsToContents();
    // As high as its rows up to a few, then scrolled, so that the words above keep room; the panel
    // no narrower than the columns.
    const int shown = std::min(table.rowCount(), kTableRowsShown);
    const bool scrolled = table.rowCount() > shown;
    table.setVerticalScrollBarPolicy(scrolled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    table.setFixedHeight(table.horizontalHeader()->sizeHint().height() + shown * table.verticalHeader()->defaultSectionSize() +
                         2 * table.frameWidth());
    // The vertical scroll bar takes its width from the columns, so it is added when the table
    // scrolls; otherwise the last column would be partly covered.
    table.setMinimumWidth(table.horizontalHeader()->length() + 2 * table.frameWidth() +
                          (scrolled ? table.verticalScrollBar()->sizeHint().width() : 0));
    table.setVisible(!items.empty());
}

}  // namespace

// Keeps a reference to `state`, which must outlive the panel. Whether the toggle is enabled and
// the change button visible is decided here once, from the run held at this moment; showPage does
// not look at either again.
NarrationPanel::NarrationPanel(const WorkbenchState& state, QWidget* strip, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("narrationPanel"));
    toggle_ = new QPushButton(QStringLiteral("说明"), strip);
    toggle_->setObjectName(QStringLiteral("narrationToggle"));
    toggle_->setCheckable(true);
    // In a dialog, Qt would otherwise let Enter press this button while it has the focus.
    toggle_->setAutoDefault(false);
    toggle_->setGeometry(kTogglePlace);
    // Every kind of run tells its pages, but for a two-decimal run that stopped before its tableaux.
    toggle_->setEnabled(state_.Solved_Run && (!state_.Solved_Run.get<kinds::HundredthsRun>() || state_.Solved_Run.record()));
    connect(toggle_, &QPushButton::toggled, this, &NarrationPanel::setOpen);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("narrationText"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    sensitivityTitle_ = new QLabel(QStringLiteral("灵敏度分析（最终基保持最优的范围）"), this);
    sensitivityTitle_->setObjectName(QStringLiteral("sensitivityTitle"));
    sensitivityTitle_->hide();
    rowTable_ = sensitivityTable(QStringLiteral("rowSensitivity"),
                                 {QStringLiteral("约束"), QStringLiteral("影子价格"), QStringLiteral("右端值"),
                                  QStringLiteral("右端值范围")},
                                 this);
    variableTable_ = sensitivityTable(QStringLiteral("variableSensitivity"),
                                      {QStringLiteral("变量"), QStringLiteral("检验数"), QStringLiteral("价值系数"),
                                       QStringLiteral("价值系数范围")},
                                      this);
    layout->addWidget(text_, 1);
    layout->addWidget(sensitivityTitle_);
    layout->addWidget(rowTable_);
    layout->addWidget(variableTable_);
    // Re-optimising after a change starts from the final tableau of an exact optimum.
    whatIf_ = new QPushButton(QStringLiteral("参数变化…"), this);
    whatIf_->setObjectName(QStringLiteral("btnWhatIf"));
    whatIf_->setAutoDefault(false);
    const RunRecord* run = state_.Solved_Run.get<RunRecord>();
    // Offered for a run that is not itself the result of a change, whose model text is kept, and
    // that ended in a single or a multiple optimum.
    whatIf_->setVisible(run && run->change.empty() && !state_.Solved_ModelText.empty() &&
                        (run->outcome == Outcome::Optimal || run->outcome == Outcome::Multiple));
    connect(whatIf_, &QPushButton::clicked, this, &NarrationPanel::whatIfRequested);
    layout->addWidget(whatIf_);
    resize(kPanelWidth, height());
    hide();
}

QString NarrationPanel::text() const { return text_->toPlainText(); }

// Fills the panel for the page StepIndex points at. The words stay empty when practice hides them
// or the page has none; the placeholder then shows in their place, since QTextEdit displays it
// only while the document is empty.
void NarrationPanel::showPage(bool practising) {
    const PageSource source = pageSourceOf(state_);
    const Page shown = currentPage(state_);
    const kinds::Run& run = state_.Solved_Run;
    // Practice on an integer run hides what it must in its pages; its words follow them.
    const bool hidden = practising && !run.get<integer::IntegerRun>();
    QString words;
    QString placeholder;
    if (hidden) {
        placeholder = run.get<transport::TransportRun>() || run.get<assignment::AssignmentRun>() || run.get<project::ProjectRun>()
                          ? QStringLiteral("练习模式中不显示说明，以免提前看到答案。")
                          : QStringLiteral("练习模式中不显示说明，以免提前看到主元。");
    } else {
        words = pageText(pageWords(source, shown));
        // No run at all counts as linear here, so that it gets the placeholder for a missing
        // record. On other kinds of run a page without words leaves the panel blank.
        const bool linear = !run || run.get<kinds::HundredthsRun>() || run.get<RunRecord>();
        if (words.isEmpty() && linear && !run.record()) {
            // Without a record no page of the run has a tableau to tell, so this case is tested
            // before the one that advises turning to later pages.
            placeholder = QStringLiteral("这次求解没有说明。");
        } else if (words.isEmpty() && linear && state_.StepIndex <= kStandardFormPage) {
            placeholder = QStringLiteral("标准化方程没有说明。向后翻页，每张单纯形表旁都有这一步的说明。");
        }
    }
    text_->setPlaceholderText(placeholder);
    text_->setPlainText(words);
    // The spacing belongs to the text blocks, which setPlainText has just created anew, so it must
    // be applied after each change of text.
    QTextCursor all(text_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat gap;
    gap.setBottomMargin(kSentenceGap);
    all.mergeBlockFormat(gap);

    // A null record empties and hides both tables, so the figures of the result page do not linger
    // on other pages or show during practice.
    showSensitivity(!hidden && shown.kind == PageKind::ExactResult ? run.record() : nullptr);
}

// `run` may be null. The label lambda dereferences it, but fillTable calls the lambda once per
// item, and a null run supplies no items.
void NarrationPanel::showSensitivity(const RunRecord* run) {
    fillTable(*rowTable_, run ? run->rowSensitivity : std::vector<SensitivityItem>(), rowLabel, exact::rowSourceSentence);
    fillTable(*variableTable_, run ? run->variableSensitivity : std::vector<SensitivityItem>(),
              [run](int position) { return variableLabel(*run, position); }, exact::variableSourceSentence);
    // isVisibleTo ignores whether the panel itself is hidden. With isVisible the title would stay
    // hidden whenever the tables are filled while the panel is closed.
    sensitivityTitle_->setVisible(rowTable_->isVisibleTo(this) || variableTable_->isVisibleTo(this));
}

// Ignores a call that asks for the present state, so the window is not widened twice. The test is
// made against the parent, because a panel in a window not yet shown already counts as open.
void NarrationPanel::setOpen(bool open) {
    if (open == isVisibleTo(parentWidget())) return;
    QWidget* top = window();
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    // A window that is maximised, full-screen or not yet shown keeps its size; the page then gives
    // up the room for the panel.
    const bool sizable = top->isVisible() && !(top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (open) {
        // Must be read before the window grows: it is the page's width to be restored in setSizes
        // below, and the splitter widens with the window.
        const int pageWidth = splitter ? splitter->width() : 0;
        if (sizable) {
            // Wider by the panel, as far as the screen allows, and moved left where it would
            // leave the screen.
            int grow = kPanelWidth + (splitter ? splitter->handleWidth() : 0);
            const QRect frame = top->frameGeometry();
            if (const QScreen* screen = top->screen()) {
                const QRect room = screen->availableGeometry();
                // Take a room of 1200 starting at 0, and a window 1000 wide at 100, with a handle
                // of 5. The wished 305 is cut to 200; the right edge would reach 1299 against
                // 1199, so the window moves 100 to the left and ends up filling the room.
                grow = std::min(grow, std::max(0, room.width() - frame.width()));
                const int over = frame.right() + grow - room.right();
                if (over > 0) top->move(std::max(room.left(), frame.left() - over), frame.top());
            }
            top->resize(top->width() + grow, top->height());
            // The growth after the cut, 200 in that example, so closing gives back no more than
            // was taken.
            widenedBy_ = grow;
        }
        setVisible(true);
        if (splitter) splitter->setSizes({pageWidth, kPanelWidth});
    } else {
        setVisible(false);
        // The user may have narrowed the window in the meantime, so the result is kept from
        // falling below its minimum width. A window that was not widened on opening is left as it
        // is.
        if (sizable && widenedBy_ > 0) top->resize(std::max(top->minimumWidth(), top->width() - widenedBy_), top->height());
        widenedBy_ = 0;
    }
}

}  // namespace orv
