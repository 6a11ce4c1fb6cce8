/*
 * Draws named sums as bars: setBars keeps them and asks for a repaint, and paintEvent scales them
 * to the highest sum each time, so the sizes follow the widget.
 */
#include "PayWeeksPlot.h"

#include "WeightHistogram.h"

#include <QPainter>

#include <algorithm>

PayWeeksPlot::PayWeeksPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PayWeeksPlot"));
}

void PayWeeksPlot::setBars(std::vector<Bar> bars) {
    m_bars = std::move(bars);
    update();
}

void PayWeeksPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_bars.empty())
        return;
    const QFontMetrics metrics(font());
    const int textRows = 2 * metrics.height() + 6;
    const QRect area = rect().adjusted(12, 8, -12, -textRows);
    double most = 0;
    for (const Bar& bar : m_bars)
        most = std::max(most, bar.kroner);
    // In whole pixels: a widget 320 wide leaves 296, so four bars get 74 each and are drawn 49
    // wide, 12 in from the left.
    const int slot = area.width() / static_cast<int>(m_bars.size());
    for (std::size_t i = 0; i < m_bars.size(); ++i) {
        const Bar& bar = m_bars[i];
        const int left = area.left() + static_cast<int>(i) * slot;
        // The highest sum fills the area and one half as large gets half the height. With no sum
        // above zero, most stays 0 and must not be divided by.
        const int height = most > 0 ? static_cast<int>(area.height() * bar.kroner / most) : 0;
        const QRect shown(left + slot / 6, area.bottom() - height, slot * 2 / 3, height);
        painter.fillRect(shown, WeightHistogram::Bars);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(left, area.bottom() + 4, slot, metrics.height()), Qt::AlignCenter,
                         bar.name);
        painter.drawText(QRect(left, area.bottom() + 4 + metrics.height(), slot, metrics.height()),
                         Qt::AlignCenter, bar.value);
    }
}
