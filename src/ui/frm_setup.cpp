/*
 * Lets the user change two display spacings and the node limit held in the shared WorkbenchState.
 * The boxes are only text until OK, when takeSpacings() reads them into the state; Cancel leaves
 * the state untouched. The node limit box is filled on construction, while the two spacing boxes
 * start empty until setBoxTexts() is called.
 */
#include "ui/frm_setup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/numbers.h"
#include "integer/branch_bound.h"

namespace orv {

static_assert(WorkbenchState::kStartNodeLimit == integer::kDefaultNodeLimit, "the window starts with the method's own limit");

namespace {

// The present spacing goes in as the second argument and is replaced by whatever comes back.
void takeSpacing(const QLineEdit& box, std::int16_t& spacing) { spacing = spacingFromText(box.text().toStdString(), spacing); }

// The node limit likewise: a whole number in range, else the limit stays as it was.
void takeNodeLimit(const QLineEdit& box, int& limit) {
    // toInt() clears this for empty text, "12.5" or a number too large for int, while " 500 " is
    // trimmed and read as 500.
    bool whole = false;
    const int value = box.text().trimmed().toInt(&whole);
    if (whole && value >= FrmSetup::kLeastNodeLimit && value <= FrmSetup::kGreatestNodeLimit) limit = value;
}

}  // namespace

// The state is held by reference, so it must outlive the dialog.
FrmSetup::FrmSetup(WorkbenchState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("显示设置"));
    setWindowIcon(QIcon(QStringLiteral(":/orvessa/icon_setup.png")));
    setFixedSize(kWidth, kHeight);
    createControls();
}

void FrmSetup::createControls() {
    const auto place = [](QWidget* control, const char* name, QRect where) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(where);
    };
    Label1 = new QLabel(QStringLiteral("方程显示间距（象素）"), this);
    place(Label1, "Label1", {15, 27, 136, 16});
    Text1 = new QLineEdit(this);
    place(Text1, "Text1", {183, 27, 88, 28});
    Label2 = new QLabel(QStringLiteral("单纯形表显示间距（象素）"), this);
    place(Label2, "Label2", {12, 75, 160, 25});
    Text2 = new QLineEdit(this);
    place(Text2, "Text2", {183, 72, 88, 28});
    Label3 = new QLabel(QStringLiteral("分支定界法结点个数上限"), this);
    place(Label3, "Label3", {12, 75 + kRowBelow, 160, 25});
    Text3 = new QLineEdit(this);
    place(Text3, "Text3", {183, 72 + kRowBelow, 88, 28});
    // The range is written out here and has to change together with kLeastNodeLimit and
    // kGreatestNodeLimit.
    Text3->setToolTip(QStringLiteral("1到100000之间的整数"));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    place(Command1, "Command1", {33, 114 + kRowBelow, 91, 28});
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    place(Command2, "Command2", {159, 114 + kRowBelow, 91, 28});

    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Text3->setText(QString::number(state_.NodeLimit));
    connect(Command1, &QPushButton::clicked, this, &FrmSetup::takeSpacings);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmSetup::setBoxTexts(const QString& equations, const QString& tableaux) {
    Text1->setText(equations);
    Text2->setText(tableaux);
}

void FrmSetup::setNodeLimitText(const QString& nodes) { Text3->setText(nodes); }

// Each box is taken by itself, so a node limit out of range does not hold back the spacings, and
// the dialog closes either way.
void FrmSetup::takeSpacings() {
    takeSpacing(*Text1, state_.DisplaySpacing[0]);
    takeSpacing(*Text2, state_.DisplaySpacing[1]);
    takeNodeLimit(*Text3, state_.NodeLimit);
    accept();
}

}  // namespace orv
