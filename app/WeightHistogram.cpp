#include "WeightHistogram.h"

#include "results/ResultRecord.h"

#include <QPainter>

#include <algorithm>

WeightHistogram::WeightHistogram(const flokk::ReadBackReport& report, QWidget* parent)
    : QWidget(parent), m_lambLimit(static_cast<double>(flokk::LambWeightLimit(report.jobKind))),
      m_adultLimit(static_cast<double>(flokk::AdultWeightLimit)) {
    setObjectName(QStringLiteral("WeightHistogram"));
    const int bins = static_cast<int>(m_adultLimit) / BinKilograms + 1;
    m_all.assign(bins, 0);
    m_corrected.assign(bins, 0);
    for (const auto& record : report.records) {
        if (!record.weightSent)
            continue;
        const int bin =
            std::clamp(static_cast<int>(*record.weightSent) / BinKilograms, 0, bins - 1);
        ++m_all[bin];
        m_corrected[bin] += record.corrected;
    }
    setMinimumHeight(140);
    setAccessibleName(QStringLiteral("Vekter"));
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
        const double corrected = area.height() * m_corrected[bin] / tallest;
        painter.fillRect(QRectF(x + 1, area.bottom() - height, barWidth - 2, height),
                         QColor(0x3f, 0x7d, 0x3a));
        painter.fillRect(QRectF(x + 1, area.bottom() - corrected, barWidth - 2, corrected),
                         QColor(0xd0, 0x80, 0x20)); // corrected weights on top of the colour
    }
    painter.setPen(palette().text().color());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    for (int kilograms = 0; kilograms <= static_cast<int>(m_adultLimit); kilograms += 50)
        painter.drawText(QPointF(xOf(kilograms) - 8, area.bottom() + 16),
                         QString::number(kilograms));
    for (const auto& [limit, name] : {std::pair{m_lambLimit, QStringLiteral("lam")},
                                      std::pair{m_adultLimit, QStringLiteral("voksne")}}) {
        painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
        painter.drawLine(QPointF(xOf(limit), area.top()), QPointF(xOf(limit), area.bottom()));
        painter.drawText(QPointF(xOf(limit) - 40, area.top() + 12), name);
    }
}
