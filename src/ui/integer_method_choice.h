// The 解算 menu's methods for an integer model (a model with an int or bin section): branch and
// bound, with depth-first or best-bound order, and Gomory's cuts; the relaxations by the
// two-phase or the Big-M method. Shown in place of the linear methods while the editor holds an
// integer model; the choice is kept between runs of the program, apart from the linear one.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;

namespace orv {

class IntegerMethodChoice : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kMethodKey = "solve/integer_method";
    static constexpr const char* kBestBoundKey = "solve/integer_best_bound";
    static constexpr const char* kBigMKey = "solve/integer_bigm";

    explicit IntegerMethodChoice(QObject* parent);

    // Appends a separator and the items to the menu.
    void addTo(QMenu* menu) const;
    void setVisible(bool visible);

    // "branchbound" or "gomory" (the names orvessa-cli takes); a method added by addMethod is
    // named by its key.
    QString method() const;
    bool bestBound() const;
    bool bigM() const;

    // One more method of the group (for a kind of integer model that has its own), checked when
    // the kept choice names `key`. Call before addTo.
    QAction* addMethod(const char* objectName, const QString& caption, const QString& key);

private:
    void keep() const;

    QAction* separator_ = nullptr;
    QActionGroup* group_ = nullptr;
    QAction* branchBound_ = nullptr;
    QAction* gomory_ = nullptr;
    QAction* bestBound_ = nullptr;
    QAction* bigM_ = nullptr;
};

}  // namespace orv
