#include "ui/file_types.h"

namespace orv {

QString fileTypeFilter(const kinds::FileType& type) {
    return QString::fromUtf8(type.name.data(), static_cast<qsizetype>(type.name.size())) + QStringLiteral(" (*") +
           QString::fromUtf8(type.ending.data(), static_cast<qsizetype>(type.ending.size())) + u')';
}

QStringList openFilters() {
    QStringList filters;
    for (const kinds::FileType& type : kinds::fileTypes()) filters << fileTypeFilter(type);
    // Every file too, so that a model saved under another name can be found.
    filters << QStringLiteral("所有文件 (*)");
    return filters;
}

QStringList modelFilePatterns() {
    QStringList patterns;
    for (const kinds::FileType& type : kinds::fileTypes()) {
        patterns << QStringLiteral("*") + QString::fromUtf8(type.ending.data(), static_cast<qsizetype>(type.ending.size()));
    }
    return patterns;
}

}  // namespace orv
