#include "WeightHistogram.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

WeightHistogram::WeightHistogram(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("WeightHistogram"));
    setAccessibleName(QStringLiteral("Vekter"));
}

void WeightHistogram::setWeights(const std::vector<double>& kilograms,
                                 const std::vector<double>& marked, double highest) {
    const int bins = static_cast<int>(std::max(highest, 1.0)) / BinKilograms + 1;
    m_all.assign(bins, 0);
    m_marked.assign(bins, 0);
    const auto binOf = [bins](double weight) {
        return std::clamp(static_cast<int>(weight) / BinKilograms, 0, bins - 1);
    };
    for (double weight : kilograms)
        ++m_all[binOf(weight)];
    for (double weight : marked)
        ++m_marked[binOf(weight)];
    update();
}

void WeightHistogram::setLimits(std::vector<Limit> limits) {
    m_limits = std::move(limits);
    update();
}

void WeightHistogram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int tallest = std::max(1, *std::max_element(m_all.begin(), m_all.end()));
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -22);
    const double barWidth = area.width() / static_cast<double>(m_all.size());
    const auto xOf = [&](double kilograms) {
        return area.left() + kilograms / BinKilograms * barWidth;
    };
    for (std::size_t bin = 0; bin < m_all.size(); ++bin) {
        const double x = area.left() + static_cast<double>(bin) * barWidth;
        const double height = area.height() * m_all[bin] / tallest;
        const double marked = area.height() * m_marked[bin] / tallest;
        painter.fillRect(QRectF(x + 1, area.bottom() - height, barWidth - 2, height),
                         QColor(0x3f, 0x7d, 0x3a));
        painter.fillRect(QRectF(x + 1, area.bottom() - marked, barWidth - 2, marked),
                         QColor(0xd0, 0x80, 0x20));
    }
    painter.setPen(palette().text().color());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    const int highest = static_cast<int>(m_all.size()) * BinKilograms;
    const int step = highest > 120 ? 50 : 10;
    for (int kilograms = 0; kilograms < highest; kilograms += step)
        painter.drawText(QPointF(xOf(kilograms) - 8, area.bottom() + 16),
                         QString::number(kilograms));
    for (const Limit& limit : m_limits) {
        if (!std::isfinite(limit.kilograms) || limit.kilograms < 0)
            continue; // a limit typed as no number is not drawn
        painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
        const double x = xOf(std::min<double>(limit.kilograms, highest));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        const int width = painter.fontMetrics().horizontalAdvance(limit.name);
        const double textX = x + 3 + width > area.right() ? x - 3 - width : x + 3; // stays inside
        painter.drawText(QPointF(textX, area.top() + 12), limit.name);
    }
}
