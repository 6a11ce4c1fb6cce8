/*
 * Draws how many animals fall in each weight class, as bars with part of each bar coloured, dashed
 * lines for the limits and a legend above. The setters store copies of what they are given and ask
 * for a repaint. New weights or limits also refit the stored scale, which paintEvent then uses for
 * the bins and for each horizontal position. The counts are made afresh at each paint and never
 * stored.
 */
#include "WeightHistogram.h"

#include "PlotScale.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The one test for what can be drawn, used for weights and limits alike. It turns away NaN,
// infinities and negative numbers; zero passes.
bool Shown(double kilograms) {
    return std::isfinite(kilograms) && kilograms >= 0;
}

} // namespace

WeightHistogram::WeightHistogram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WeightHistogram"));
    setAccessibleName(tr("Vekter"));
}

// The marked and partly marked weights should also be among the kilograms, and none in both lists:
// the scale and the count axis are fitted to the first list alone, and the two colours are stacked
// inside its bars.
void WeightHistogram::setWeights(const std::vector<double>& kilograms,
                                 const std::vector<double>& marked,
                                 const std::vector<double>& partly) {
    m_kilograms = kilograms;
    m_marked = marked;
    m_partly = partly;
    refit();
}

// Shown in place of the plot only while there are no weights. It does not touch the scale, so a
// repaint is enough.
void WeightHistogram::setEmptyText(const QString& text) {
    m_empty = text;
    update();
}

void WeightHistogram::setLimits(std::vector<Limit> limits) {
    m_limits = std::move(limits);
    refit();
}

// The description for screen readers is built anew from the legend each time, each entry followed
// by a full stop, so old entries do not pile up.
void WeightHistogram::setLegend(std::vector<LegendEntry> legend) {
    m_legend = std::move(legend);
    QString description = tr("Vekt i kg langs bunnen, antall dyr opp.");
    for (const LegendEntry& entry : m_legend)
        description += QLatin1Char(' ') + entry.text + QLatin1Char('.');
    setAccessibleDescription(description);
    update();
}

void WeightHistogram::refit() {
    m_scale = FittedScale(m_kilograms, m_limits);
    update();
}

// Leaves an empty bin on each side of the values. With weights from 42.3 to 61.8 and a bin of 1,
// from is 42 - 1 = 41 and to is 61 + 2 = 63, which makes 22 bins.
WeightHistogram::Scale WeightHistogram::FittedScale(const std::vector<double>& kilograms,
                                                    const std::vector<Limit>& limits) {
    std::vector<double> values;
    for (const double weight : kilograms)
        if (Shown(weight))
            values.push_back(weight);
    // Only limits marked keptInside widen the scale. Others may fall outside it, and paintEvent
    // then leaves them out.
    for (const Limit& limit : limits)
        if (limit.keptInside && Shown(limit.kilograms))
            values.push_back(limit.kilograms);
    if (values.empty())
        return {};
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    Scale scale;
    // The span counts as at least 10 kg, so equal weights, whose span is 0, still give a usable
    // bin.
    scale.bin = RoundStep(std::max(*highest - *lowest, 10.0), 40);
    scale.from = std::max(0.0, std::floor(*lowest / scale.bin) * scale.bin - scale.bin);
    scale.to = std::floor(*highest / scale.bin) * scale.bin + 2 * scale.bin;
    return scale;
}

void WeightHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const QColor text = palette().text().color();
    if (m_kilograms.empty() && !m_empty.isEmpty()) {
        painter.setPen(text);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         m_empty);
        return;
    }

    // Rounded, because the division may land just beside the whole number.
    const auto bins = static_cast<std::size_t>(
        std::max(1.0, std::round((m_scale.to - m_scale.from) / m_scale.bin)));
    std::vector<int> all(bins, 0), marked(bins, 0), partly(bins, 0);
    const auto binOf = [&](double weight) {
        const double at = std::floor((weight - m_scale.from) / m_scale.bin);
        // Clamped while still a double, since converting a negative or too large one to size_t is
        // undefined. Weights beyond the scale count in the end bins.
        return static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(bins - 1)));
    };
    for (const double weight : m_kilograms)
        if (Shown(weight))
            ++all[binOf(weight)];
    for (const double weight : m_marked)
        if (Shown(weight))
            ++marked[binOf(weight)];
    for (const double weight : m_partly)
        if (Shown(weight))
            ++partly[binOf(weight)];
    // At least 1, because yOf divides by countTop. The top is a whole number of steps: a tallest
    // bin of 7 with steps of 2 gives 8.
    const int tallest = std::max(1, *std::max_element(all.begin(), all.end()));
    const double countStep = RoundStep(tallest, 4);
    const double countTop = std::ceil(tallest / countStep) * countStep;

    // The legend on the first line, the limits' names on the two below, the plot under them.
    const QString counted = tr("dyr");
    const int countWidth = std::max(metrics.horizontalAdvance(QString::number(countTop)),
                                    metrics.horizontalAdvance(counted)) +
                           8;
    // Three text lines are kept above and two below. With a line of 15 and a height of 300, the
    // plot runs from 49 to 266.
    const QRectF area(countWidth + 4, 3 * line + 4, width() - countWidth - 12,
                      height() - 5 * line - 8);
    if (area.width() < 20 || area.height() < 20)
        return;
    const auto xOf = [&](double kilograms) {
        return area.left() +
               (kilograms - m_scale.from) / (m_scale.to - m_scale.from) * area.width();
    };
    const auto yOf = [&](double count) { return area.bottom() - count / countTop * area.height(); };

    DrawUprightAxis(painter, palette(), area, 0, countTop, countStep, countWidth, counted);

    const double barWidth = area.width() / static_cast<double>(bins);
    // Later fills cover earlier ones. With 10 animals, 4 marked and 3 partly, the bar shows 4
    // Marked at the bottom, 3 Partly above them and 3 left in Bars.
    for (std::size_t bin = 0; bin < bins; ++bin) {
        const double x = area.left() + static_cast<double>(bin) * barWidth;
        const double gap = barWidth > 4 ? 1 : 0;
        painter.fillRect(
            QRectF(x + gap, yOf(all[bin]), barWidth - 2 * gap, area.bottom() - yOf(all[bin])),
            Bars);
        painter.fillRect(
            QRectF(x + gap, yOf(marked[bin]), barWidth - 2 * gap, area.bottom() - yOf(marked[bin])),
            Marked);
        painter.fillRect(QRectF(x + gap, yOf(marked[bin] + partly[bin]), barWidth - 2 * gap,
                                yOf(marked[bin]) - yOf(marked[bin] + partly[bin])),
                         Partly);
    }

    // The kilogram axis: round numbers as far apart as their text needs, the unit at its end.
    painter.setPen(text);
    const double labelStep = RoundStep(
        m_scale.to - m_scale.from,
        area.width() / (metrics.horizontalAdvance(QStringLiteral("0000")) + 8), m_scale.bin);
    const QString unit = QStringLiteral("kg");
    const double unitLeft = area.right() - metrics.horizontalAdvance(unit);
    // Starts at the first multiple of the step inside the scale: from 41 with steps of 5, that is
    // 45. It stops before a number would run into the unit.
    for (double kilograms = std::ceil(m_scale.from / labelStep) * labelStep;
         kilograms <= m_scale.to; kilograms += labelStep) {
        const double x = xOf(kilograms);
        const QString number = QString::number(kilograms);
        const double half = metrics.horizontalAdvance(number) / 2.0;
        if (x + half >= unitLeft - 4)
            break;
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 4));
        painter.drawText(QPointF(x - half, area.bottom() + 4 + metrics.ascent()), number);
    }
    painter.drawText(QPointF(unitLeft, area.bottom() + 4 + metrics.ascent()), unit);

    // The limits: dashed lines across, their names above the plot, a second row where the first
    // would overlap.
    std::vector<QRectF> names;
    for (const Limit& limit : m_limits) {
        if (!Shown(limit.kilograms) || limit.kilograms < m_scale.from ||
            limit.kilograms > m_scale.to)
            continue; // a limit typed as no number, or one far from the weights
        const double x = xOf(limit.kilograms);
        painter.setPen(QPen(QColor(0xb0, 0x10, 0x10), 1.5, Qt::DashLine));
        painter.drawLine(QPointF(x, area.top() - 2), QPointF(x, area.bottom()));
        const double nameWidth = metrics.horizontalAdvance(limit.name);
        const double left = std::clamp(x - nameWidth / 2, area.left(), area.right() - nameWidth);
        // The name starts in the upper of its two rows and moves down a line when it comes within
        // 4 pixels of one already placed.
        QRectF name(left, area.top() - 2 * line - 2, nameWidth, line);
        for (const QRectF& other : names)
            if (name.adjusted(-4, 0, 4, 0).intersects(other))
                name.translate(0, line);
        names.push_back(name);
        painter.setPen(QColor(0xb0, 0x10, 0x10));
        painter.drawText(name, Qt::AlignCenter, limit.name);
    }

    DrawLegend(painter, palette(), area.left(), m_legend);
}
