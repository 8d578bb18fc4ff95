/*
 * Keeps the user's choice of starting method and check method for transportation tables as two
 * groups of checkable menu items. The checked items are themselves the current choice: options
 * reads it from them, and keep writes it to the settings whenever the user picks an item. The
 * constructor restores the kept choice and leaves all items hidden until setVisible(true). Enum
 * values, name tables and item order have to agree, since one number serves as all three.
 */
#include "ui/transport_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "ui/method_choice.h"

namespace orv {

namespace {

using transport::CheckMethod;
using transport::StartMethod;

// The names stored in the settings, indexed by the enum's value. Renaming one makes a choice kept
// under the old name unreadable, and it falls back to the default.
const char* const kStartNames[] = {"northwest", "leastcost", "vogel"};
const char* const kCheckNames[] = {"potentials", "loops"};

// QSettings cannot be copied or moved, so the object must be returned directly as a temporary; a
// named local would not compile.
QSettings keptSettings() {
    return QSettings(QString::fromLatin1(MethodChoice::kOrganization), QString::fromLatin1(MethodChoice::kApplication));
}

}  // namespace

QString transportFileFilter() { return QStringLiteral("运输问题 (*.tp)"); }

TransportChoice::TransportChoice(QObject* parent) : QObject(parent) {
    // The enum value travels in the action's data, from where options casts it back. The actions
    // belong to this object, not to the menu.
    const auto makeItem = [this](const char* name, const QString& caption, QActionGroup* group, int value) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setData(value);
        group->addAction(action);
        return action;
    };
    separator_ = new QAction(this);
    separator_->setObjectName(QStringLiteral("mnuTransportStarts"));
    separator_->setSeparator(true);
    startSeparator_ = new QAction(this);
    startSeparator_->setObjectName(QStringLiteral("mnuTransportChecks"));
    startSeparator_->setSeparator(true);
    // An action group is exclusive unless told otherwise, so checking one item unchecks the others
    // of its group.
    starts_ = new QActionGroup(this);
    checks_ = new QActionGroup(this);
    makeItem("mnuStartNorthWest", QStringLiteral("初始方案：西北角法"), starts_, static_cast<int>(StartMethod::NorthWest));
    makeItem("mnuStartLeastCost", QStringLiteral("初始方案：最小元素法"), starts_, static_cast<int>(StartMethod::LeastCost));
    makeItem("mnuStartVogel", QStringLiteral("初始方案：伏格尔法"), starts_, static_cast<int>(StartMethod::Vogel));
    makeItem("mnuCheckPotentials", QStringLiteral("检验数：位势法"), checks_, static_cast<int>(CheckMethod::Potentials));
    makeItem("mnuCheckLoops", QStringLiteral("检验数：闭回路法"), checks_, static_cast<int>(CheckMethod::Loops));

    // Vogel's method and potentials unless another choice was kept.
    const QSettings settings = keptSettings();
    const QString start = settings.value(QString::fromLatin1(kStartKey)).toString();
    const QString check = settings.value(QString::fromLatin1(kCheckKey)).toString();
    // A missing or unknown name matches nothing and leaves Vogel. "leastcost" matches at i = 1, so
    // the second action, 最小元素法, is checked.
    int startIndex = static_cast<int>(StartMethod::Vogel);
    for (int i = 0; i < 3; ++i) {
        if (start == QString::fromLatin1(kStartNames[i])) startIndex = i;
    }
    starts_->actions().at(startIndex)->setChecked(true);
    // Only "loops" selects the second item; whatever else is stored gives potentials.
    checks_->actions().at(check == QString::fromLatin1(kCheckNames[1]) ? 1 : 0)->setChecked(true);
    // triggered comes from the user's choice and not from setChecked, so restoring the choice
    // above writes nothing back.
    connect(starts_, &QActionGroup::triggered, this, &TransportChoice::keep);
    connect(checks_, &QActionGroup::triggered, this, &TransportChoice::keep);
    setVisible(false);
}

void TransportChoice::addTo(QMenu* menu) const {
    menu->addAction(separator_);
    menu->addActions(starts_->actions());
    menu->addAction(startSeparator_);
    menu->addActions(checks_->actions());
}

void TransportChoice::setVisible(bool visible) {
    separator_->setVisible(visible);
    startSeparator_->setVisible(visible);
    starts_->setVisible(visible);
    checks_->setVisible(visible);
}

// Relies on one item being checked in each group, which the constructor sees to and the exclusive
// groups preserve; checkedAction would otherwise be null.
transport::TransportOptions TransportChoice::options() const {
    transport::TransportOptions options;
    options.start = static_cast<StartMethod>(starts_->checkedAction()->data().toInt());
    options.check = static_cast<CheckMethod>(checks_->checkedAction()->data().toInt());
    return options;
}

// Writes both keys whichever group changed. Picking 闭回路法 stores "loops" and stores the current
// starting method again.
void TransportChoice::keep() const {
    QSettings settings = keptSettings();
    const transport::TransportOptions chosen = options();
    settings.setValue(QString::fromLatin1(kStartKey), QString::fromLatin1(kStartNames[static_cast<int>(chosen.start)]));
    settings.setValue(QString::fromLatin1(kCheckKey), QString::fromLatin1(kCheckNames[static_cast<int>(chosen.check)]));
}

}  // namespace orv
