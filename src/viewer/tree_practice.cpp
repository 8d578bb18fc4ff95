#include "viewer/tree_practice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "integer/integer_run.h"
#include "pages/integer_pages.h"
#include "practice/integer_practice.h"

namespace orv {
namespace {

using integer::NodeFate;

constexpr NodeFate kFates[] = {NodeFate::Branched, NodeFate::Integer, NodeFate::Pruned, NodeFate::Infeasible,
                               NodeFate::Unbounded};

QString fateCaption(NodeFate fate) {
    switch (fate) {
        case NodeFate::Branched: return QStringLiteral("分支");
        case NodeFate::Integer: return QStringLiteral("整数解");
        case NodeFate::Pruned: return QStringLiteral("剪枝");
        case NodeFate::Infeasible: return QStringLiteral("无可行解");
        case NodeFate::Unbounded: return QStringLiteral("松弛问题无界");
    }
    return {};
}

}  // namespace

TreePractice::TreePractice(WorkbenchState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("treePractice"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 2, 6, 2);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    toggle_ = new QCheckBox(QStringLiteral("练习分支定界"), this);
    toggle_->setObjectName(QStringLiteral("treePracticeToggle"));
    nodes_ = new QComboBox(this);
    nodes_->setObjectName(QStringLiteral("treePracticeNode"));
    variables_ = new QComboBox(this);
    variables_->setObjectName(QStringLiteral("treePracticeVariable"));
    variableCheck_ = new QPushButton(QStringLiteral("判断分支变量"), this);
    variableCheck_->setObjectName(QStringLiteral("treePracticeVariableCheck"));
    fates_ = new QComboBox(this);
    fates_->setObjectName(QStringLiteral("treePracticeFate"));
    fateCheck_ = new QPushButton(QStringLiteral("判断结局"), this);
    fateCheck_->setObjectName(QStringLiteral("treePracticeFateCheck"));
    for (QPushButton* button : {variableCheck_, fateCheck_}) button->setAutoDefault(false);
    row->addWidget(toggle_);
    row->addWidget(new QLabel(QStringLiteral("结点"), this));
    row->addWidget(nodes_);
    row->addWidget(variables_);
    row->addWidget(variableCheck_);
    row->addWidget(fates_);
    row->addWidget(fateCheck_);
    row->addStretch(1);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("treePracticeVerdict"));
    verdict_->setWordWrap(true);
    column->addWidget(verdict_);

    if (const integer::IntegerRun* run = state_.Solved_Run.get<integer::IntegerRun>()) {
        for (const std::string& name : run->model.names) variables_->addItem(QString::fromStdString(name));
    }
    for (const NodeFate fate : kFates) fates_->addItem(fateCaption(fate), static_cast<int>(fate));
    connect(toggle_, &QCheckBox::toggled, this, &TreePractice::setPractising);
    connect(variableCheck_, &QPushButton::clicked, this, &TreePractice::judgeVariable);
    connect(fateCheck_, &QPushButton::clicked, this, &TreePractice::judgeFate);
    setPractising(state_.TreePractice);
    toggle_->setChecked(state_.TreePractice);
}

QString TreePractice::verdict() const { return verdict_->text(); }

void TreePractice::setPractising(bool on) {
    state_.TreePractice = on;
    const integer::IntegerRun* run = state_.Solved_Run.get<integer::IntegerRun>();
    if (on && run && state_.RevealedNodes.size() != run->nodes.size()) {
        state_.RevealedNodes.assign(run->nodes.size(), false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{nodes_, variables_, variableCheck_, fates_, fateCheck_}) w->setEnabled(on);
    verdict_->setText(on ? QStringLiteral("选一个结点，说出它对哪个变量分支、它的结局是什么。说对结局后，它的子结点出现在树上。")
                         : QString());
    fillNodes();
    emit treeChanged();
}

// The nodes on the tree so far whose fate is still to be named.
void TreePractice::fillNodes() {
    nodes_->clear();
    if (!state_.TreePractice || !state_.Solved_Run.get<integer::IntegerRun>()) return;
    const auto& run = *state_.Solved_Run.get<integer::IntegerRun>();
    for (const auto& node : run.nodes) {
        if (state_.RevealedNodes[static_cast<std::size_t>(node.id)] || !isReachedNode(run, node.id, state_.RevealedNodes)) continue;
        nodes_->addItem(QStringLiteral("结点%1").arg(node.id), node.id);
    }
    if (nodes_->count() == 0) verdict_->setText(verdict_->text() + QStringLiteral(" 整棵树都已完成。"));
}

int TreePractice::chosenNode() const { return nodes_->currentIndex() >= 0 ? nodes_->currentData().toInt() : -1; }

void TreePractice::judgeVariable() {
    if (!state_.Solved_Run.get<integer::IntegerRun>() || chosenNode() < 0) return;
    const auto verdict = practice::judgeBranchVariable(*state_.Solved_Run.get<integer::IntegerRun>(), chosenNode(), variables_->currentIndex() + 1);
    verdict_->setText(QString::fromStdString(verdict.reason));
}

void TreePractice::judgeFate() {
    if (!state_.Solved_Run.get<integer::IntegerRun>() || chosenNode() < 0) return;
    const int node = chosenNode();
    const auto verdict =
        practice::judgeNodeFate(*state_.Solved_Run.get<integer::IntegerRun>(), node, static_cast<NodeFate>(fates_->currentData().toInt()));
    verdict_->setText(QString::fromStdString(verdict.reason));
    if (!verdict.right) return;
    state_.RevealedNodes[static_cast<std::size_t>(node)] = true;
    const QString said = verdict_->text();
    fillNodes();
    if (nodes_->count() > 0) verdict_->setText(said);
    emit treeChanged();
}

}  // namespace orv
