// Where the pages meet Qt: their UTF-8 texts and plain points and boxes as Qt's types and back.
#pragma once

#include <string>
#include <string_view>

#include <QPointF>
#include <QRectF>
#include <QString>

#include "pages/drawing_surface.h"

namespace orv {

inline QString pageText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string utf8(const QString& text) { return text.toStdString(); }

inline QPointF qtPoint(PagePoint p) { return {p.x, p.y}; }
inline PagePoint pagePoint(QPointF p) { return {p.x(), p.y()}; }
inline QRectF qtRect(const PageRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

}  // namespace orv
