// The display settings dialog: the two spacings, in pixels, that the step viewer lays its pages
// out with.
#pragma once

#include <QDialog>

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
    static constexpr int kHeight = 153;
    // A spacing outside this range would crowd the pages or push them off the window.
    static constexpr double kLeastSpacing = orv::kLeastSpacing;
    static constexpr double kGreatestSpacing = orv::kGreatestSpacing;

    explicit FrmSetup(WorkbenchState& state, QWidget* parent = nullptr);

    // What the two boxes show when the dialog opens: equations page, tableau pages.
    void setBoxTexts(const QString& equations, const QString& tableaux);

private slots:
    void takeSpacings();

private:
    void createControls();

    WorkbenchState& state_;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

}  // namespace orv
