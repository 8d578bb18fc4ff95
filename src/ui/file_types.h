// The kinds of model file: the table that FileType counts from 1, the kind a file's ending
// names, and the kind a model text fits, which Save As proposes.
#pragma once

#include <array>
#include <string>

#include <QString>
#include <QStringList>

#include "ui/goal_file_type.h"  // kGoalProgramType

namespace orv {

inline constexpr int kLinearProgramType = 1;
inline constexpr int kIntegerProgramType = 2;
inline constexpr int kBinaryProgramType = 3;
inline constexpr int kAssignmentType = 4;

// The filters in the dialog's own form, "线性规划 (*.lp)", in FileType order.
const std::array<QString, 5>& fileTypeFilters();
// Open offers every kind, then every file.
QStringList openFilters();

// The kind whose ending the file has ("model.IP" is 2, in any case); 1 for any other ending.
int fileTypeOfPath(const QString& path);

// The kind of file the model text fits, by the detectors of the model kinds: 2 for a text with
// an `int` section, 3 for one with only a `bin` section, 4 for an assignment model. A text that no
// detector claims is a
// linear model: 1, unless `current` is a kind that no detector speaks for yet, which is kept.
// (A transportation table has no entry in the table; Save As offers its own filter for it.)
int fileTypeForText(const std::string& text, int current);

}  // namespace orv
