// The small dialog "参数变化": one change to the solved model (a right side, a cost, an added line
// or an added variable), typed as orvessa-cli's --what-if takes it, and the re-optimisation from
// the final tableau. A change that cannot be made is told in the dialog, which stays open.
#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "dual/what_if.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace orv {

class WhatIfDialog : public QDialog {
    Q_OBJECT
public:
    WhatIfDialog(std::string modelText, exact::ExactOptions options, QWidget* parent = nullptr);

    // The re-optimisation, once 再优化 has made one (the dialog is then accepted).
    const std::optional<dual::WhatIfResult>& result() const { return result_; }

private slots:
    void kindChosen(int kind);
    void reoptimise();

private:
    std::string modelText_;
    exact::ExactOptions options_;
    QComboBox* kind_ = nullptr;
    QLineEdit* change_ = nullptr;
    QLabel* message_ = nullptr;
    std::optional<dual::WhatIfResult> result_;
};

}  // namespace orv
