// The 解算 menu's choices of method, built from the table of model kinds: every kind's items, of
// which the menu shows those of the kind of model in the editor (a linear model's four methods and
// Bland's rule, an integer model's methods and options, a table's initial plans and check
// numbers, the one method of an assignment or a goal model). Each choice is kept between runs of
// the program under its own key.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QObject>

#include "kinds/model_kinds.h"

class QAction;
class QActionGroup;
class QMenu;

namespace orv {

class MethodChoice : public QObject {
    Q_OBJECT
public:
    // Where the choices are kept: the user's settings of the program, beside the folder last used.
    static constexpr const char* kOrganization = "Orvessa";
    static constexpr const char* kApplication = "orvessa";
    // The linear methods' choice, kept under this key from the first version on.
    static constexpr const char* kMethodKey = "solve/method";

    // Creates the items of every kind, checked as the kept choices say (each choice's default
    // where nothing is kept, or what is kept names no item), shown for the fallback kind's model.
    explicit MethodChoice(QObject* parent);

    // Appends every item, with the separators before the choices that have one, to the menu.
    void addTo(QMenu* menu) const;

    // Shows the items of the kind that claims `text` (those it offers for the text's file type),
    // hides every other kind's, and greys out a choice that does not apply with the others chosen.
    void fitTo(const std::string& text);

    // The words of the choices of the kind that claims `text`, as its solve reads them.
    kinds::SolveChoices chosen(const std::string& text) const;

private:
    struct Shown {
        const kinds::Choice* choice;
        QAction* separator = nullptr;
        QActionGroup* group = nullptr;  // OneOf: the items; OnOff and Only: the one item
    };

    QString wordOf(const Shown& shown) const;
    void keep(const Shown& shown) const;
    void greyOutWhatDoesNotApply();

    std::string text_;        // the model the items were fitted to last
    std::vector<Shown> shown_;  // every kind's choices, each once, in an order that keeps each kind's
    const kinds::Kind* kind_ = nullptr;
};

}  // namespace orv
