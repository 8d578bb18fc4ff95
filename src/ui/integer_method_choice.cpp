/*
 * Builds the checkable menu items for solving integer models and restores their ticks from the
 * user's settings. The methods share one exclusive group, while the two options are ticked
 * independently of it. A user's change to any item leads to keep, which writes the whole choice
 * back. Methods added after construction join the same group, so they have to be there before
 * addTo copies the group into a menu.
 */
#include "ui/integer_method_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "ui/method_choice.h"

namespace orv {
namespace {

QSettings keptSettings() {
    return QSettings(QString::fromLatin1(MethodChoice::kOrganization), QString::fromLatin1(MethodChoice::kApplication));
}

QAction* checkable(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    return action;
}

}  // namespace

IntegerMethodChoice::IntegerMethodChoice(QObject* parent) : QObject(parent) {
    separator_ = new QAction(this);
    separator_->setObjectName(QStringLiteral("mnu24"));
    separator_->setSeparator(true);
    group_ = new QActionGroup(this);
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    branchBound_ = addMethod("mnuMethodBranchBound", QStringLiteral("分支定界法"), QStringLiteral("branchbound"));
    gomory_ = addMethod("mnuMethodGomory", QStringLiteral("割平面法"), QStringLiteral("gomory"));
    bestBound_ = checkable(this, "mnuBestBound", QStringLiteral("最好界优先（分支定界法）"));
    bigM_ = checkable(this, "mnuRelaxationBigM", QStringLiteral("松弛问题用大M法"));
    const QSettings settings = keptSettings();
    bestBound_->setChecked(settings.value(QString::fromLatin1(kBestBoundKey), false).toBool());
    bigM_->setChecked(settings.value(QString::fromLatin1(kBigMKey), false).toBool());
    // A kept key that matches neither method falls back to branch and bound. If it belongs to a
    // method added later, addMethod ticks that one and the exclusive group unticks this one.
    if (!group_->checkedAction()) branchBound_->setChecked(true);
    // The connections come after the ticks are restored; otherwise restoring one option would save
    // the others' unrestored values. The group reports `triggered`, which setChecked does not
    // emit, so a tick set by addMethod writes nothing.
    connect(group_, &QActionGroup::triggered, this, &IntegerMethodChoice::keep);
    connect(bestBound_, &QAction::toggled, this, &IntegerMethodChoice::keep);
    connect(bigM_, &QAction::toggled, this, &IntegerMethodChoice::keep);
}

QAction* IntegerMethodChoice::addMethod(const char* objectName, const QString& caption, const QString& key) {
    QAction* action = checkable(this, objectName, caption);
    action->setData(key);
    group_->addAction(action);
    // With nothing kept the value is an empty string, which matches none of the keys used here.
    if (keptSettings().value(QString::fromLatin1(kMethodKey)).toString() == key) action->setChecked(true);
    return action;
}

void IntegerMethodChoice::addTo(QMenu* menu) const {
    menu->addAction(separator_);
    menu->addActions(group_->actions());
    menu->addActions({bestBound_, bigM_});
}

void IntegerMethodChoice::setVisible(bool visible) {
    separator_->setVisible(visible);
    // Going through the group also covers methods added from outside, which have no member of
    // their own.
    for (QAction* action : group_->actions()) action->setVisible(visible);
    bestBound_->setVisible(visible);
    bigM_->setVisible(visible);
}

QString IntegerMethodChoice::method() const {
    const QAction* chosen = group_->checkedAction();
    return chosen ? chosen->data().toString() : QStringLiteral("branchbound");
}

bool IntegerMethodChoice::bestBound() const { return bestBound_->isChecked(); }

bool IntegerMethodChoice::bigM() const { return bigM_->isChecked(); }

void IntegerMethodChoice::keep() const {
    QSettings settings = keptSettings();
    settings.setValue(QString::fromLatin1(kMethodKey), method());
    settings.setValue(QString::fromLatin1(kBestBoundKey), bestBound());
    settings.setValue(QString::fromLatin1(kBigMKey), bigM());
}

}  // namespace orv
