/*
 * Overloads in the global namespace, where the Qt types live, so that GoogleTest finds them by
 * argument-dependent lookup.
 */
#pragma once

#include <QRect>
#include <QString>

#include <ostream>

// Readable Qt values in GoogleTest's failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// A 320 by 200 rectangle at (760, 560) prints as 320x200+760+560.
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
