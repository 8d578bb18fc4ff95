// An exercise sheet on paper: the worksheet (each variant's data, lines and empty tables) and
// the key (the compact answers, then each variant's answer and every page of its run) as PDF
// files, drawn by the pages layer on the painter as every exported page is.
#pragma once

#include <optional>

#include <QString>

#include "kinds/variants.h"

namespace orv {

std::optional<QString> writeWorksheetPdf(const kinds::Variants& variants, const QString& title, const QString& path);
std::optional<QString> writeKeyPdf(const kinds::Variants& variants, const QString& title, const QString& path);

}  // namespace orv
