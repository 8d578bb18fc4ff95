#include "ui/method_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace orv {

namespace {

const QString kOrganizationName = QString::fromLatin1(MethodChoice::kOrganization);
const QString kApplicationName = QString::fromLatin1(MethodChoice::kApplication);

}  // namespace

QString MethodChoice::keyOf(Method method) {
    switch (method) {
    case Method::BigM:
        return QStringLiteral("bigm");
    case Method::TwoPhase:
        return QStringLiteral("twophase");
    case Method::Dual:
        return QStringLiteral("dual");
    case Method::Hundredths:
        break;
    }
    return QStringLiteral("hundredths");
}

MethodChoice::MethodChoice(QObject* parent) : QObject(parent) {
    const auto makeItem = [this](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        return action;
    };
    separator_ = new QAction(this);
    separator_->setObjectName(QStringLiteral("mnu22"));
    separator_->setSeparator(true);

    group_ = new QActionGroup(this);
    group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    hundredths_ = makeItem("mnuMethodHundredths", QStringLiteral("两位小数单纯形法"));
    bigM_ = makeItem("mnuMethodBigM", QStringLiteral("大M法（精确分数）"));
    twoPhase_ = makeItem("mnuMethodTwoPhase", QStringLiteral("两阶段法（精确分数）"));
    dual_ = makeItem("mnuMethodDual", QStringLiteral("对偶单纯形法（精确分数）"));
    for (QAction* item : {hundredths_, bigM_, twoPhase_, dual_}) group_->addAction(item);
    bland_ = makeItem("mnuBland", QStringLiteral("Bland规则（防止循环）"));

    // An unknown kept name (a later version's method) falls back to the default.
    const QSettings settings(kOrganizationName, kApplicationName);
    const QString kept = settings.value(QString::fromLatin1(kMethodKey)).toString();
    QAction* chosen = hundredths_;
    if (kept == keyOf(Method::BigM)) chosen = bigM_;
    if (kept == keyOf(Method::TwoPhase)) chosen = twoPhase_;
    if (kept == keyOf(Method::Dual)) chosen = dual_;
    chosen->setChecked(true);
    bland_->setChecked(settings.value(QString::fromLatin1(kBlandKey), false).toBool());

    // Bland's rule is a rule of the exact methods; the two-decimal method has its own tie rule,
    // so while it is chosen the item is greyed out and keeps its tick for when an exact method is
    // chosen. While the method items are off (the editor holds a model that another method
    // solves, such as a goal model), the rule is that method's and stays on.
    const auto blandApplies = [this] { bland_->setEnabled(!hundredths_->isEnabled() || method() != Method::Hundredths); };
    blandApplies();
    connect(group_, &QActionGroup::triggered, this, blandApplies);
    connect(hundredths_, &QAction::enabledChanged, this, blandApplies);
    connect(group_, &QActionGroup::triggered, this, &MethodChoice::keep);
    connect(bland_, &QAction::toggled, this, &MethodChoice::keep);
}

void MethodChoice::addTo(QMenu* menu) const {
    menu->addActions({separator_, hundredths_, bigM_, twoPhase_, dual_, bland_});
}

void MethodChoice::setVisible(bool visible) {
    for (QAction* item : {separator_, hundredths_, bigM_, twoPhase_, bland_}) item->setVisible(visible);
}

Method MethodChoice::method() const {
    if (bigM_->isChecked()) return Method::BigM;
    if (twoPhase_->isChecked()) return Method::TwoPhase;
    if (dual_->isChecked()) return Method::Dual;
    return Method::Hundredths;
}

bool MethodChoice::bland() const { return bland_->isChecked(); }

void MethodChoice::keep() const {
    QSettings settings(kOrganizationName, kApplicationName);
    settings.setValue(QString::fromLatin1(kMethodKey), keyOf(method()));
    settings.setValue(QString::fromLatin1(kBlandKey), bland());
}

}  // namespace orv
