// The 解算 menu's items for a transportation table: the initial plan by 西北角法, 最小元素法 or
// 伏格尔法, and the check numbers by 位势法 or 闭回路法. They show while the editor holds a table;
// the choice is kept between runs of the program beside the linear methods' choice.
#pragma once

#include <QObject>

#include "transport/transport_method.h"

class QAction;
class QActionGroup;
class QMenu;

namespace orv {

class TransportChoice : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kStartKey = "transport/start";
    static constexpr const char* kCheckKey = "transport/check";

    explicit TransportChoice(QObject* parent);

    // Appends a separator and the five items to the menu.
    void addTo(QMenu* menu) const;
    void setVisible(bool visible);

    transport::TransportOptions options() const;

private:
    void keep() const;

    QAction* separator_ = nullptr;
    QAction* startSeparator_ = nullptr;
    QActionGroup* starts_ = nullptr;
    QActionGroup* checks_ = nullptr;
};

// The file filter of a transportation table, after the five kinds of linear model.
QString transportFileFilter();

}  // namespace orv
