/*
 * Turns the table of model kinds into checkable menu items, and the ticked items back into the
 * choices a solve takes. The constructor builds one action group for each distinct choice and
 * restores its ticks from the settings; addTo then puts those same actions into a menu. fitTo
 * remembers a text and its kind, and shows only the items that suit them. A click is stored at
 * once, and since it can change which other choices apply, the greying is worked out again after
 * it.
 */
#include "ui/method_choice.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace orv {

namespace {

// The size is passed along because a string_view need not end in a null byte.
QString textOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// QSettings cannot be copied; returning the temporary directly builds it in the caller's place.
QSettings keptSettings() {
    return QSettings(QString::fromLatin1(MethodChoice::kOrganization), QString::fromLatin1(MethodChoice::kApplication));
}

// Compares pointers: kinds share a choice by listing the same Choice object, not an equal one.
bool listed(const kinds::Kind& kind, const kinds::Choice* choice) {
    return std::find(kind.choices.begin(), kind.choices.end(), choice) != kind.choices.end();
}

// Every kind's choices, each once, in the table's order; a choice that kinds share (Bland's rule)
// stands before the next choice of each kind that comes after it there.
std::vector<const kinds::Choice*> menuOrder() {
    std::vector<const kinds::Choice*> order;
    for (const kinds::Kind& kind : kinds::modelKinds()) {
        for (std::size_t i = 0; i < kind.choices.size(); ++i) {
            if (std::find(order.begin(), order.end(), kind.choices[i]) != order.end()) continue;
            auto at = order.end();
            // Say one kind lists a, s and the next c, s. The first gives a, s; for c this search
            // finds s already placed, so the result is a, c, s. If no later choice is placed yet,
            // at stays at the end and the choice is appended.
            for (std::size_t j = i + 1; j < kind.choices.size() && at == order.end(); ++j) {
                at = std::find(order.begin(), order.end(), kind.choices[j]);
            }
            order.insert(at, kind.choices[i]);
        }
    }
    return order;
}

}  // namespace

MethodChoice::MethodChoice(QObject* parent) : QObject(parent) {
    const QSettings settings = keptSettings();
    for (const kinds::Choice* choice : menuOrder()) {
        Shown shown{choice};
        if (!choice->separator.empty()) {
            shown.separator = new QAction(this);
            shown.separator->setObjectName(textOf(choice->separator));
            shown.separator->setSeparator(true);
        }
        shown.group = new QActionGroup(this);
        shown.group->setExclusionPolicy(choice->shape == kinds::ChoiceShape::OneOf ? QActionGroup::ExclusionPolicy::Exclusive
                                                                                   : QActionGroup::ExclusionPolicy::None);
        for (const kinds::ChoiceItem& item : choice->items) {
            auto* action = new QAction(textOf(item.text), this);
            action->setObjectName(textOf(item.name));
            action->setCheckable(true);
            // The word, not the caption, is what gets stored and handed to a solve, so a caption
            // can change without losing the kept choice.
            action->setData(textOf(item.word));
            shown.group->addAction(action);
        }
        const QList<QAction*> items = shown.group->actions();
        const QString key = textOf(choice->settingsKey);
        // Setting ticks from code does not emit the group's triggered signal, so restoring them
        // writes nothing back.
        switch (choice->shape) {
            case kinds::ChoiceShape::OneOf: {
                // A kept word that names no item (a later version's method) falls back to the default.
                const QString kept = settings.value(key).toString();
                QAction* checked = nullptr;
                for (QAction* item : items) {
                    if (item->data().toString() == textOf(choice->defaultWord) && !checked) checked = item;
                }
                for (QAction* item : items) {
                    if (item->data().toString() == kept) checked = item;
                }
                (checked ? checked : items.front())->setChecked(true);
                break;
            }
            case kinds::ChoiceShape::OnOff:
                items.front()->setChecked(settings.value(key, false).toBool());
                break;
            case kinds::ChoiceShape::Only:
                // The only method for its kind: shown as chosen, nothing to choose.
                items.front()->setChecked(true);
                items.front()->setEnabled(false);
                break;
        }
        // The lambda captures an index because shown_ may move its elements as it grows. Taken
        // before push_back, it is this entry's own position.
        const std::size_t index = shown_.size();
        connect(shown.group, &QActionGroup::triggered, this, [this, index] {
            keep(shown_[index]);
            greyOutWhatDoesNotApply();
        });
        shown_.push_back(shown);
    }
    // Gives kind_ and text_ their values before a click can reach greyOutWhatDoesNotApply, which
    // dereferences kind_.
    fitTo(std::string());
}

void MethodChoice::addTo(QMenu* menu) const {
    for (const Shown& shown : shown_) {
        if (shown.separator) menu->addAction(shown.separator);
        menu->addActions(shown.group->actions());
    }
}

void MethodChoice::fitTo(const std::string& text) {
    kind_ = &kinds::kindOf(text);
    text_ = text;
    for (const Shown& shown : shown_) {
        const bool mine = listed(*kind_, shown.choice);
        if (shown.separator) shown.separator->setVisible(mine);
        const QList<QAction*> items = shown.group->actions();
        for (std::size_t i = 0; i < shown.choice->items.size(); ++i) {
            // Actions were added in the order of choice->items, so one index serves both lists. An
            // item shows only if the kind lists its choice and the text is offered the item.
            items[static_cast<qsizetype>(i)]->setVisible(mine && kinds::offers(shown.choice->items[i], text));
        }
    }
    greyOutWhatDoesNotApply();
}

// An on-off choice gives its item's word when ticked and the default word when not. Each choice
// needs at least one item, as items.front() is read unchecked.
QString MethodChoice::wordOf(const Shown& shown) const {
    const QList<QAction*> items = shown.group->actions();
    switch (shown.choice->shape) {
        case kinds::ChoiceShape::OneOf: {
            const QAction* checked = shown.group->checkedAction();
            return checked ? checked->data().toString() : textOf(shown.choice->defaultWord);
        }
        case kinds::ChoiceShape::OnOff:
            return items.front()->isChecked() ? items.front()->data().toString() : textOf(shown.choice->defaultWord);
        case kinds::ChoiceShape::Only:
            break;
    }
    return items.front()->data().toString();
}

// Determines the kind from the text passed in, not from the last fitTo, and leaves out the ticks
// of choices that this kind does not list.
kinds::SolveChoices MethodChoice::chosen(const std::string& text) const {
    const kinds::Kind& kind = kinds::kindOf(text);
    kinds::SolveChoices words;
    for (const Shown& shown : shown_) {
        if (listed(kind, shown.choice)) words.set(shown.choice->key, wordOf(shown).toStdString());
    }
    return kinds::choicesFor(kind, text, words);
}

void MethodChoice::keep(const Shown& shown) const {
    if (shown.choice->settingsKey.empty()) return;
    QSettings settings = keptSettings();
    const QString key = textOf(shown.choice->settingsKey);
    // Stored as a bool because the constructor reads it with toBool, which would take nearly any
    // non-empty word as true.
    if (shown.choice->shape == kinds::ChoiceShape::OnOff) {
        settings.setValue(key, shown.group->actions().front()->isChecked());
    } else {
        settings.setValue(key, wordOf(shown));
    }
}

// A choice that means nothing with the others as they are chosen (Bland's rule with the
// two-decimal method, which has its own tie rule) is greyed out, keeping its tick for when it
// applies again.
void MethodChoice::greyOutWhatDoesNotApply() {
    const kinds::SolveChoices words = chosen(text_);
    for (const Shown& shown : shown_) {
        // Choices with a single fixed method are skipped so that they stay disabled as the
        // constructor left them.
        if (shown.choice->shape == kinds::ChoiceShape::Only || !listed(*kind_, shown.choice)) continue;
        const bool applies = kinds::applies(*shown.choice, words, text_);
        for (QAction* item : shown.group->actions()) item->setEnabled(applies);
    }
}

}  // namespace orv
