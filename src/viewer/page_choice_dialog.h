// 选择页面导出为 PDF: which of the run's pages go into the file.
#pragma once

#include <QDialog>

#include "viewer/page_export.h"

class QRadioButton;
class QSpinBox;

namespace orv {

// What the user chose: the kind of choice and, for a range, its first and last page counted from 1.
struct PageSelection {
    PageChoice choice = PageChoice::All;
    int from = 1;
    int to = 1;
};

class PageChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // `pageCount` pages in all; `treePages` of them are the tree and its nodes' results (0: the
    // run has no tree, and that choice is not offered).
    PageChoiceDialog(int pageCount, int treePages, QWidget* parent = nullptr);

    PageSelection selection() const;

private:
    QRadioButton* all_ = nullptr;
    QRadioButton* tree_ = nullptr;
    QRadioButton* range_ = nullptr;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
};

}  // namespace orv
