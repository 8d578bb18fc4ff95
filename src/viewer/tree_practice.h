// Practice on the branch-and-bound tree, a strip under the page: the student picks a node of the
// tree reached so far, names the variable it branches on and its fate, and reads the verdict with
// its reason. A fate named right reveals the node, and its children join the tree.
#pragma once

#include <QWidget>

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

    // The verdict last given, for tests and the 说明 of the page.
    QString verdict() const;

signals:
    // The tree page must be drawn again (a node revealed, practice turned on or off).
    void treeChanged();

private:
    void setPractising(bool on);
    void fillNodes();
    void judgeVariable();
    void judgeFate();
    int chosenNode() const;

    WorkbenchState& state_;
    QCheckBox* toggle_ = nullptr;
    QComboBox* nodes_ = nullptr;
    QComboBox* variables_ = nullptr;
    QPushButton* variableCheck_ = nullptr;
    QComboBox* fates_ = nullptr;
    QPushButton* fateCheck_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace orv
