// The step viewer's practice on an assignment run: the student clicks the zeros to circle on the
// matrix and the row and column numbers to draw the covering lines, then types δ and each
// adjusted number; every answer is judged beside the page, 提示 gives the rule and then the
// answer, and 撤销 takes the last right answer back.
#pragma once

#include <optional>

#include <QPointF>
#include <QWidget>

#include "practice/assignment_practice.h"
#include "pages/assignment_pages.h"
#include "pages/drawing_surface.h"
#include "workbench/workbench_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class AssignmentPracticePanel : public QWidget {
    Q_OBJECT
public:
    // The panel under the page; `strip` gets the "练习模式" toggle.
    AssignmentPracticePanel(WorkbenchState& state, QWidget* strip, QWidget* parent);

    bool active() const { return practice_.has_value(); }
    QPushButton* toggle() const { return toggle_; }
    QLabel* verdict() const { return verdict_; }
    // The last viewer page: the matrix being worked on.
    int lastPage() const;
    void drawPage(DrawingSurface& surface);
    // A click on the page: a cell circles its zero, a row or column number draws its line.
    void clickAt(QPointF point);
    const practice::AssignmentPractice* practice() const { return practice_ ? &*practice_ : nullptr; }

signals:
    void pageChanged();

private:
    void start(bool on);
    void hint();
    void undo();
    void enterNumber();
    void show(const practice::Judgement& judgement);
    void showQuestion();

    WorkbenchState& state_;
    std::optional<practice::AssignmentPractice> practice_;
    AssignmentLayout layout_;
    QPushButton* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
};

}  // namespace orv
