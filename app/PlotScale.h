#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPalette;

// What the plots share: axes in round steps, the numbers of the upright axis, and a legend.

// The first of the round steps that divides span into at most parts, none below atLeast.
double RoundStep(double span, double parts, double atLeast = 0);

// The upright axis: a line across the plot at each step from..to (the lowest in the text's
// colour), its number in the labelWidth left of the plot, the unit above the top number.
void DrawUprightAxis(QPainter& painter, const QPalette& palette, const QRectF& plot, double from,
                     double to, double step, double labelWidth, const QString& unit);

struct LegendEntry {
    QColor colour;
    QString text;
};
// The legend on the plot's first line, from left on.
void DrawLegend(QPainter& painter, const QPalette& palette, double left,
                const std::vector<LegendEntry>& legend);
