// Practice on a transportation run in the step viewer: on a page of check numbers the student
// finds the potentials and the check numbers one at a time (typed into the field), then clicks
// the cell that enters, the corners of its closed loop, and types θ; 提示 and 撤销 help. The page
// shows each number once it is found, and 说明 is closed meanwhile. Each check page keeps its own
// progress while the student pages elsewhere.
#pragma once

#include <map>

#include <QPointF>
#include <QWidget>

#include "pages/drawing_surface.h"
#include "practice/transport_practice.h"
#include "workbench/workbench_state.h"

class QLabel;
class QLineEdit;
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
    // The viewer moved to another page.
    void pageShown();

    QString verdict() const;
    // The practice of the page shown, when it is a page of check numbers.
    const practice::TransportPractice* practice() const;

signals:
    void pageChanged();

private:
    void start(bool on);
    void enterNumber();
    void answered(const practice::Judgement& judgement);
    void showQuestion();
    practice::TransportPractice* current();
    bool onCheckPage() const;

    const WorkbenchState& state_;
    QPushButton* toggle_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* optimal_ = nullptr;
    QPushButton* hint_ = nullptr;
    QPushButton* undo_ = nullptr;
    QLabel* verdict_ = nullptr;
    bool active_ = false;
    int page_ = -2;  // the page the verdict belongs to
    std::map<std::size_t, practice::TransportPractice> pages_;  // by step
};

}  // namespace orv
