// The step viewer's practice on a dynamic-programming run: the student makes the stage tables
// from stage n down, row by row, typing f_k(s_k) and then x_k*, then traces the optimal policy
// from s_1 (on a route by clicking the next vertex on the network, or typing its name). Each
// answer is judged beside the page with its reason; 提示 says what to look at, 撤销 takes back the
// last right answer. The pages show only what the student has reached, and 说明 is closed.
#pragma once

#include <optional>

#include <QPointF>
#include <QWidget>

#include "dp/dp_practice.h"
#include "pages/drawing_surface.h"
#include "workbench/workbench_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class DpPracticePanel : public QWidget {
    Q_OBJECT
public:
    // The panel under the page; its toggle goes into the strip at `togglePlace`.
    DpPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent);

    bool active() const { return practice_.has_value(); }
    QPushButton* toggle() const { return toggle_; }
    QLabel* verdict() const { return verdict_; }
    QLabel* prompt() const { return prompt_; }
    QLineEdit* answerField() const { return answer_; }
    const dp::DpPractice* practice() const { return practice_ ? &*practice_ : nullptr; }
    // The last page the student may see: the stage being worked on, or the trace.
    int lastPage() const;
    void drawPage(DrawingSurface& surface);
    // A click on the trace page: the vertex under it answers the trace's question.
    void clickAt(QPointF point);

signals:
    void pageChanged();

private:
    void start(bool on);
    void submit();
    void judge(const std::string& typed);
    void hint();
    void undo();
    // The page of the question asked now, and the prompt and buttons that go with it.
    void showQuestion();
    const dp::DpRun& run() const;

    WorkbenchState& state_;
    std::optional<dp::DpPractice> practice_;
    QPushButton* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QPushButton* submit_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace orv
