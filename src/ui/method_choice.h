// The 解算 menu's choice of method: the two-decimal simplex method of the step viewer's
// original pages, or one of the exact methods, with or without Bland's rule. The choice is kept
// between runs of the program.
#pragma once

#include <QObject>

#include "simplex/run_record.h"

class QAction;
class QActionGroup;
class QMenu;

namespace orv {

class MethodChoice : public QObject {
    Q_OBJECT
public:
    // Where the choice is kept: the user's settings of the program, beside the folder last used.
    static constexpr const char* kOrganization = "Orvessa";
    static constexpr const char* kApplication = "orvessa";
    static constexpr const char* kMethodKey = "solve/method";
    static constexpr const char* kBlandKey = "solve/bland";

    // Creates the items, checked as the kept choice says (the two-decimal method when nothing
    // is kept).
    explicit MethodChoice(QObject* parent);

    // Appends a separator, the four methods and the Bland item to the menu.
    void addTo(QMenu* menu) const;

    // Hides the items while the editor holds a model of another kind.
    void setVisible(bool visible);

    Method method() const;
    bool bland() const;

    // The names under which the choice is kept: "hundredths", "bigm", "twophase", "dual".
    static QString keyOf(Method method);

private:
    void keep() const;

    QAction* separator_ = nullptr;
    QActionGroup* group_ = nullptr;
    QAction* hundredths_ = nullptr;
    QAction* bigM_ = nullptr;
    QAction* twoPhase_ = nullptr;
    QAction* dual_ = nullptr;
    QAction* bland_ = nullptr;
};

}  // namespace orv
