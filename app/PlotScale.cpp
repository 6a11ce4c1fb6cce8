/*
 * Finds round axis steps and paints the upright axis and the legend in the painter's current font.
 * Nothing is kept between calls: the caller chooses the range and step, and gives the same plot
 * rectangle it draws its data in.
 */
#include "PlotScale.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

// A span of 37 in at most 5 parts gives 10: step 5 would make 7.4 parts, 10 makes 3.7.
double RoundStep(double span, double parts, double atLeast) {
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0,
                              1000.0, 2000.0, 5000.0, 10000.0})
        if (step >= atLeast && span / step <= parts)
            return step;
    // Past the list, whole multiples of 10000: 120000 in 5 parts is 24000, rounded up to 30000.
    return std::max(atLeast, std::ceil(span / parts / 10000.0) * 10000.0);
}

void DrawUprightAxis(QPainter& painter, const QPalette& palette, const QRectF& plot, double from,
                     double to, double step, double labelWidth, const QString& unit) {
    const int line = painter.fontMetrics().height();
    const QColor text = palette.text().color();
    const auto yOf = [&](double value) {
        // Pixels grow downwards, so from lies on the bottom edge and to on the top. The two must
        // differ.
        return plot.bottom() - (value - from) / (to - from) * plot.height();
    };
    // The small addition keeps the top line when repeated adding lands just above to. The step
    // must be positive.
    for (double value = from; value <= to + step / 1000; value += step) {
        const double y = yOf(value);
        painter.setPen(value == from ? text : palette.mid().color());
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(text);
        painter.drawText(QRectF(0, y - line / 2.0, labelWidth, line), Qt::AlignRight,
                         QString::number(value));
    }
    // Above the top number, which stands half a line over the plot.
    painter.drawText(QRectF(0, plot.top() - line * 1.5 - 2, labelWidth, line), Qt::AlignRight,
                     unit);
}

void DrawLegend(QPainter& painter, const QPalette& palette, double left,
                const std::vector<LegendEntry>& legend) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    double x = left;
    for (const LegendEntry& entry : legend) {
        painter.fillRect(QRectF(x, (line - 10) / 2.0, 10, 10), entry.colour);
        x += 14;
        painter.setPen(palette.text().color());
        // A point places the baseline, so the ascent puts the text's top at the painter's top
        // edge.
        painter.drawText(QPointF(x, metrics.ascent()), entry.text);
        x += metrics.horizontalAdvance(entry.text) + 16;
    }
}
