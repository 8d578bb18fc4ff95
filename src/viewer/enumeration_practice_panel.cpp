#include "viewer/enumeration_practice_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "integer/enumeration_explain.h"
#include "integer/enumeration_practice.h"
#include "integer/integer_run.h"
#include "pages/enumeration_pages.h"

namespace orv {
namespace {

const integer::EnumerationRun* tableOf(const WorkbenchState& state) {
    const integer::IntegerRun* run = state.Solved_Run.get<integer::IntegerRun>();
    return run ? run->enumeration.get() : nullptr;
}

}  // namespace

EnumerationPracticePanel::EnumerationPracticePanel(WorkbenchState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("enumerationPractice"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    toggle_ = new QCheckBox(QStringLiteral("练习隐枚举"), this);
    toggle_->setObjectName(QStringLiteral("enumerationPracticeToggle"));
    rows_ = new QSpinBox(this);
    rows_->setObjectName(QStringLiteral("enumerationPracticeRow"));
    point_ = new QLabel(this);
    point_->setObjectName(QStringLiteral("enumerationPracticePoint"));
    row->addWidget(toggle_);
    row->addWidget(new QLabel(QStringLiteral("第"), this));
    row->addWidget(rows_);
    row->addWidget(new QLabel(QStringLiteral("行"), this));
    row->addWidget(point_);
    const integer::EnumerationRun* run = tableOf(state_);
    const int checks = run ? run->data.constraints() + 1 : 0;
    for (int c = 0; c < checks; ++c) {
        row->addWidget(new QLabel(c == 0 ? QStringLiteral("过滤") : QString::fromStdString(integer::circled(c)), this));
        auto* mark = new QComboBox(this);
        mark->setObjectName(QStringLiteral("enumerationPracticeMark%1").arg(c));
        mark->addItems({QString(), QStringLiteral("√"), QStringLiteral("×")});
        row->addWidget(mark);
        marks_.push_back(mark);
    }
    check_ = new QPushButton(QStringLiteral("判断"), this);
    check_->setObjectName(QStringLiteral("enumerationPracticeCheck"));
    check_->setAutoDefault(false);
    row->addWidget(check_);
    row->addStretch(1);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("enumerationPracticeVerdict"));
    verdict_->setWordWrap(true);
    column->addWidget(verdict_);

    rows_->setRange(1, run ? std::max<int>(1, static_cast<int>(run->points.size())) : 1);
    connect(toggle_, &QCheckBox::toggled, this, &EnumerationPracticePanel::setPractising);
    connect(rows_, &QSpinBox::valueChanged, this, &EnumerationPracticePanel::chooseRow);
    connect(check_, &QPushButton::clicked, this, &EnumerationPracticePanel::judge);
    setPractising(false);
}

EnumerationPracticePanel::~EnumerationPracticePanel() { state_.EnumerationPracticeRow = -1; }

QString EnumerationPracticePanel::verdict() const { return verdict_->text(); }

int EnumerationPracticePanel::row() const { return rows_->value() - 1; }

void EnumerationPracticePanel::setPractising(bool on) {
    rows_->setEnabled(on);
    for (QComboBox* mark : marks_) mark->setEnabled(on);
    check_->setEnabled(on);
    verdict_->clear();
    state_.EnumerationPracticeRow = on ? row() : -1;
    chooseRow();
}

void EnumerationPracticePanel::chooseRow() {
    const integer::EnumerationRun* run = tableOf(state_);
    if (!run) return;
    verdict_->clear();
    for (QComboBox* mark : marks_) mark->setCurrentIndex(0);
    if (static_cast<std::size_t>(row()) < run->points.size()) {
        point_->setText(QString::fromStdString(integer::orderHeading(*run) + "=" + integer::pointInOrder(*run, run->points[static_cast<std::size_t>(row())].mask)));
    }
    if (toggle_->isChecked()) state_.EnumerationPracticeRow = row();
    // The order page is the first; the table pages follow it.
    emit rowChanged(kFirstPageNumber + 1 + row() / enumerationRowsPerPage(*run));
}

void EnumerationPracticePanel::judge() {
    const integer::EnumerationRun* run = tableOf(state_);
    if (!run) return;
    std::vector<std::string> marks;
    for (const QComboBox* mark : marks_) marks.push_back(mark->currentText().toStdString());
    const auto verdicts = integer::judgeRowMarks(*run, static_cast<std::size_t>(row()), marks);
    verdict_->setText(QString::fromStdString(integer::rowVerdictText(verdicts)));
}

}  // namespace orv
