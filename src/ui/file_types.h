// The file dialogs' filters of the model kinds' file types ("线性规划 (*.lp)"), from the table of
// model kinds, which FileType numbers.
#pragma once

#include <QString>
#include <QStringList>

#include "kinds/model_kinds.h"

namespace orv {

// The type's filter in the dialog's own form: "线性规划 (*.lp)".
QString fileTypeFilter(const kinds::FileType& type);
// Open offers every type, in FileType order, then every file.
QStringList openFilters();
// The endings of every type as name patterns ("*.lp"), for a folder's model files.
QStringList modelFilePatterns();

}  // namespace orv
