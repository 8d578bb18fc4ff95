// Practice on a network run in the step viewer: from the first step on, the student clicks the
// vertex that becomes P next, the next edge of the tree (or the edge to take out of a cycle), or
// each entry of D(k) that gets smaller, and each click is judged with its reason. The page shows
// only the steps done so far; 提示 gives the rule and then the answer, 撤销 takes back the last
// right answer, and 说明 stays closed. On a flow network the student labels each vertex (+ or −
// and δ typed, then the vertex clicked), names θ, and says when no more can be labelled.
#pragma once

#include <memory>

#include <QPointF>
#include <QWidget>

#include "practice/flow_practice.h"
#include "practice/network_practice.h"
#include "pages/drawing_surface.h"
#include "workbench/workbench_state.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class NetworkPracticePanel : public QWidget {
    Q_OBJECT
public:
    // The panel under the page; its toggle goes into the strip at `togglePlace`.
    NetworkPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent);
    ~NetworkPracticePanel() override;

    bool active() const { return practice_ != nullptr || flow_ != nullptr; }
    // The last page the viewer may turn to while practising: the step being worked on.
    int lastPage() const;
    void drawPage(DrawingSurface& surface);
    void clickAt(QPointF point);

    QString verdict() const;

signals:
    void pageChanged();

private:
    void start(bool on);
    void finishStep();
    void undo();
    void answered(const practice::Judgement& judgement);
    void startFlow();
    void enterTheta();
    void clickFlow(PagePoint at);
    // The step worked on and whether the session is over, whichever session runs.
    int workedStep() const;
    bool over() const;
    void updateButtons();
    const network::NetworkRun& run() const;

    WorkbenchState& state_;
    QPushButton* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* finish_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    QComboBox* sign_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* theta_ = nullptr;
    QPushButton* noPath_ = nullptr;
    std::unique_ptr<practice::NetworkPractice> practice_;
    std::unique_ptr<practice::FlowPractice> flow_;
};

}  // namespace orv
