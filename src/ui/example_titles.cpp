/*
 * Converts the name to a standard string for the guide's title lookup and its answer back.
 */
#include "ui/example_titles.h"

#include "guide/example_titles.h"

namespace orv {

QString exampleTitle(const QString& fileName) { return QString::fromStdString(guide::exampleTitle(fileName.toStdString())); }

}  // namespace orv
