// The display settings dialog: the two spacings, in pixels, that the step viewer lays its pages
// out with, and below them the nodes a branch-and-bound run may solve.
#pragma once

#include <QDialog>

#include "integer/branch_bound.h"
#include "pages/display_spacing.h"
#include "workbench/workbench_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class FrmSetup : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 310;
    // The two spacings' rows as they always were; the node limit's row between them and the
    // buttons, which move down by one row.
    static constexpr int kHeight = 197;
    static constexpr int kRowBelow = 44;
    static constexpr int kLeastNodeLimit = 1;
    static constexpr int kGreatestNodeLimit = integer::kGreatestNodeLimit;
    // A spacing outside this range would crowd the pages or push them off the window.
    static constexpr double kLeastSpacing = orv::kLeastSpacing;
    static constexpr double kGreatestSpacing = orv::kGreatestSpacing;

    explicit FrmSetup(WorkbenchState& state, QWidget* parent = nullptr);

    // What the two boxes show when the dialog opens: equations page, tableau pages; and the node
    // limit's box.
    void setBoxTexts(const QString& equations, const QString& tableaux);
    void setNodeLimitText(const QString& nodes);

private slots:
    void takeSpacings();

private:
    void createControls();

    WorkbenchState& state_;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace orv
