// Practice on a network run in the step viewer: from the first step on, the student clicks the
// vertex that becomes P next, the next edge of the tree (or the edge to take out of a cycle), or
// each entry of D(k) that gets smaller, and each click is judged with its reason. The page shows
// only the steps done so far; 提示 gives the rule and then the answer, 撤销 takes back the last
// right answer, and 说明 stays closed.
#pragma once

#include <memory>

#include <QPointF>
#include <QWidget>

#include "practice/network_practice.h"
#include "pages/drawing_surface.h"
#include "workbench/workbench_state.h"

class QLabel;
class QPushButton;

namespace orv {

class NetworkPracticePanel : public QWidget {
    Q_OBJECT
public:
    // The panel under the page; its toggle goes into the strip at `togglePlace`.
    NetworkPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent);
    ~NetworkPracticePanel() override;

    bool active() const { return practice_ != nullptr; }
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
    void updateButtons();
    const network::NetworkRun& run() const;

    WorkbenchState& state_;
    QPushButton* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* finish_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    std::unique_ptr<practice::NetworkPractice> practice_;
};

}  // namespace orv
