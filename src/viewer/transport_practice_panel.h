// Practice on a transportation run in the step viewer: on a page of check numbers the student
// clicks the cell that should enter, then the corners of its closed loop, and 判定 judges them
// with the reason. The page hides its answer meanwhile, and 说明 is closed.
#pragma once

#include <vector>

#include <QPointF>
#include <QWidget>

#include "transport/transport_method.h"
#include "pages/drawing_surface.h"
#include "workbench/workbench_state.h"

class QLabel;
class QPushButton;

namespace orv {

class TransportPracticePanel : public QWidget {
    Q_OBJECT
public:
    // The panel under the page; its toggle goes into the strip at `togglePlace`.
    TransportPracticePanel(const WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent);

    bool active() const { return active_; }
    void drawPage(DrawingSurface& surface);
    void clickAt(QPointF point);
    // The viewer moved to another page: the answers given so far belong to the old one.
    void pageShown();

    QString verdict() const;

signals:
    void pageChanged();

private:
    enum class Phase { Entering, Loop, Done };
    void start(bool on);
    void judgeLoop();
    void clearLoop();
    void showInstruction();
    void updateButtons();
    std::size_t step() const { return static_cast<std::size_t>(state_.StepIndex); }
    bool onCheckPage() const;

    const WorkbenchState& state_;
    QPushButton* toggle_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* judge_ = nullptr;
    QPushButton* clear_ = nullptr;
    bool active_ = false;
    Phase phase_ = Phase::Entering;
    int page_ = -2;
    std::vector<transport::Cell> marked_;
};

}  // namespace orv
