/*
 * Draws series of weights against dates by turning days and kilograms into pixels within a plot
 * area. setSeries stores the series together with the range fitted to them and asks for a repaint;
 * paintEvent scales everything by that stored range, so the two must change together. The kilogram
 * axis and the legend are left to shared helpers, while the date axis, lines and dots are drawn
 * here.
 */
#include "WeightOverTime.h"

#include "PlotScale.h"

#include "common/DateText.h"
#include "common/DateValue.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

WeightOverTime::WeightOverTime(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WeightOverTime"));
    setAccessibleName(tr("Vekt over tid"));
    setAccessibleDescription(tr("Dato langs bunnen, vekt i kg opp."));
}

void WeightOverTime::setSeries(std::vector<Series> series) {
    m_series = std::move(series);
    m_range = FittedRange(m_series);
    update();
}

std::vector<LegendEntry> WeightOverTime::legend() const {
    std::vector<LegendEntry> entries;
    bool doubtful = false;
    for (const Series& series : m_series) {
        entries.push_back({series.colour, series.name});
        for (const Point& point : series.points)
            doubtful = doubtful || point.doubtful;
    }
    // Added once and last, however many series hold doubtful points.
    if (doubtful)
        entries.push_back({Doubtful, tr("tvilsom vekt")});
    return entries;
}

// Non-finite weights are passed over, and their days do not stretch the date axis either. With no
// usable point the default Range comes back, so the plot still has axes to draw.
WeightOverTime::Range WeightOverTime::FittedRange(const std::vector<Series>& series) {
    Range range;
    bool any = false;
    double lowest = 0, highest = 0;
    for (const Series& one : series)
        for (const Point& point : one.points) {
            if (!std::isfinite(point.kilograms))
                continue;
            lowest = any ? std::min(lowest, point.kilograms) : point.kilograms;
            highest = any ? std::max(highest, point.kilograms) : point.kilograms;
            range.fromDay = any ? std::min(range.fromDay, point.day) : point.day;
            range.toDay = any ? std::max(range.toDay, point.day) : point.day;
            any = true;
        }
    if (!any)
        return {};
    // A span of at least 4 kg is assumed, so that equal weights or a single one still give a
    // usable step.
    range.stepKilograms = RoundStep(std::max(highest - lowest, 4.0), 5);
    range.fromKilograms =
        std::max(0.0, std::floor(lowest / range.stepKilograms) * range.stepKilograms);
    range.toKilograms = std::ceil(highest / range.stepKilograms) * range.stepKilograms;
    // The top is kept above the heaviest point: with a step of 10, 45.5 gives 50 at once, but 40
    // rounds to itself and is raised to 50.
    if (range.toKilograms <= highest)
        range.toKilograms += range.stepKilograms;
    // A few days of room on each side, so that the first and last points are not on the edge.
    const std::int64_t room = std::max<std::int64_t>(2, (range.toDay - range.fromDay) / 20);
    // Points 123 days apart get 6 days on each side; a single day gets 2, which keeps the axis
    // from having no length.
    range.fromDay -= room;
    range.toDay += room;
    return range;
}

namespace {

QString DayText(std::int64_t day, bool withYear) {
    const QString text =
        QString::fromStdString(flokk::ShownDate(flokk::ValueToDateTime(static_cast<double>(day))));
    return withYear ? text : text.left(5); // "18.12"
}

} // namespace

void WeightOverTime::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const QColor text = palette().text().color();

    const QString unit = QStringLiteral("kg");
    const int numberWidth =
        std::max(metrics.horizontalAdvance(QString::number(m_range.toKilograms)),
                 metrics.horizontalAdvance(unit)) +
        8;
    // Two text lines are kept free above the area and two below it, where the date labels go.
    const QRectF area(numberWidth + 4, 2 * line + 4, width() - numberWidth - 16,
                      height() - 4 * line - 8);
    if (area.width() < 20 || area.height() < 20)
        return;
    const double days =
        static_cast<double>(std::max<std::int64_t>(1, m_range.toDay - m_range.fromDay));
    const auto xOf = [&](std::int64_t day) {
        return area.left() + static_cast<double>(day - m_range.fromDay) / days * area.width();
    };
    const auto yOf = [&](double kilograms) {
        return area.bottom() - (kilograms - m_range.fromKilograms) /
                                   (m_range.toKilograms - m_range.fromKilograms) * area.height();
    };

    DrawUprightAxis(painter, palette(), area, m_range.fromKilograms, m_range.toKilograms,
                    m_range.stepKilograms, numberWidth, unit);

    // The date axis: days as far apart as their text needs; the year with them when the plot
    // runs over a new year.
    painter.setPen(text);
    // Judged on the range with its room: a last point on 30 December reaches 1 January at least,
    // and so brings the year in.
    const bool years = flokk::ValueToDateTime(static_cast<double>(m_range.fromDay)).year !=
                       flokk::ValueToDateTime(static_cast<double>(m_range.toDay)).year;
    const double labelWidth = metrics.horizontalAdvance(DayText(m_range.fromDay, years)) + 16;
    const double dayStep = RoundStep(days, std::max(1.0, area.width() / labelWidth));
    for (double offset = 0; offset <= days; offset += dayStep) {
        const auto day = m_range.fromDay + static_cast<std::int64_t>(offset);
        const double x = xOf(day);
        const QString label = DayText(day, years);
        const double half = metrics.horizontalAdvance(label) / 2.0;
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        // Centred under its tick, but pushed inwards at the widget's edges: a label 40 wide at x
        // 10 starts at 0, not at -10.
        painter.drawText(QPointF(std::clamp(x - half, 0.0, width() - 2 * half),
                                 area.bottom() + 4 + metrics.ascent()),
                         label);
    }

    // The series: a line through the points, a dot at each, a doubtful one in its own colour.
    for (const Series& series : m_series) {
        QPainterPath path;
        for (const Point& point : series.points) {
            const QPointF at(xOf(point.day), yOf(point.kilograms));
            // The points are joined in the order given, not sorted by day. Without the moveTo, the
            // line would start from the widget's corner.
            if (path.elementCount() == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setPen(QPen(series.colour, 2));
        // The brush left by the previous series' dots would otherwise fill the shape under the
        // line.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        for (const Point& point : series.points) {
            painter.setBrush(point.doubtful ? Doubtful : series.colour);
            painter.drawEllipse(QPointF(xOf(point.day), yOf(point.kilograms)), 4, 4);
        }
    }

    DrawLegend(painter, palette(), area.left(), legend());
}
