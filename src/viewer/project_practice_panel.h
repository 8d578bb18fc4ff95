// Practice on a project network in the step viewer: on the network page the student types each
// event's tE, then each tL from the end back, into the field under the page, then clicks the
// critical activities' arcs (or types their names) and says 选完了. Each answer is judged beside
// the page with its reason; 撤销 takes back the last right answer, 提示 says how to find the next
// one. The page shows only what the student has found, and 说明 is closed meanwhile.
#pragma once

#include <optional>

#include <QPointF>
#include <QWidget>

#include "pages/drawing_surface.h"
#include "practice/project_practice.h"
#include "workbench/workbench_state.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orv {

class ProjectPracticePanel : public QWidget {
    Q_OBJECT
public:
    // The panel under the page; its toggle goes into the strip at `togglePlace`.
    ProjectPracticePanel(WorkbenchState& state, QWidget* strip, const QRect& togglePlace, QWidget* parent);

    bool active() const { return practice_.has_value(); }
    // The viewer's number of the page practice draws: the network's.
    int practicePage() const;
    void drawPage(DrawingSurface& surface);
    // A click on the page: an arc picks its activity while the critical ones are asked for.
    void clickAt(QPointF point);

    QPushButton* toggle() const { return toggle_; }
    QLabel* verdict() const { return verdict_; }
    QLineEdit* field() const { return field_; }
    const practice::ProjectPractice* practice() const { return practice_ ? &*practice_ : nullptr; }

signals:
    void pageChanged();

private:
    void start(bool on);
    void submit();
    void done();
    void undo();
    void hint();
    void show(const practice::Judgement& judgement);
    void updateControls();
    void growWindow();

    WorkbenchState& state_;
    std::optional<practice::ProjectPractice> practice_;
    QPushButton* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLineEdit* field_ = nullptr;
    QPushButton* submit_ = nullptr;
    QPushButton* done_ = nullptr;
    QLabel* verdict_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* hint_ = nullptr;
    bool roomGiven_ = false;  // the window has grown once for the panel
};

}  // namespace orv
