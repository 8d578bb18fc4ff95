// Practice on the branch-and-bound tree, a strip under the page: the student picks the node
// solved next with a click on its box, names its fate with the fate buttons and, for a node that
// branches, the variable; each answer gets its verdict, and 提示 and 撤销 help. The tree page and
// the page list show only what the student has reached (the practice's view in the workbench
// state), and 说明 keeps the tree's answers back.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QPointF>
#include <QWidget>

#include "pages/drawing_surface.h"
#include "practice/branch_bound_practice.h"
#include "workbench/workbench_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace orv {

class TreePractice : public QWidget {
    Q_OBJECT
public:
    TreePractice(WorkbenchState& state, QWidget* parent);
    // Practice ends with the viewer: the pages show the whole run again.
    ~TreePractice() override;

    bool active() const { return practice_.has_value(); }
    // A click on the tree page, measured on `surface` as the page was drawn: a waiting node's box
    // is the student's pick of the next node. True when the click was the practice's.
    bool clickAt(const DrawingSurface& surface, QPointF point);
    // The verdict last given, for tests.
    QString verdict() const;
    const practice::BranchBoundPractice* practice() const { return practice_ ? &*practice_ : nullptr; }

signals:
    // The tree page must be drawn again (a node reached, practice turned on or off).
    void treeChanged();

private:
    void setPractising(bool on);
    void answered(const practice::Judgement& judgement);
    void showQuestion();
    void nameVariable();
    void hint();
    void undo();

    WorkbenchState& state_;
    std::optional<practice::BranchBoundPractice> practice_;
    QCheckBox* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QWidget* answers_ = nullptr;  // the fate buttons and the variable
    std::vector<QPushButton*> fates_;
    QComboBox* variables_ = nullptr;
    QPushButton* variableCheck_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace orv
