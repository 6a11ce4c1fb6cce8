#pragma once

#include "PlotScale.h"
#include "farm/DayNumber.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// Weights over dates: each series a line through its points over a kilogram axis fitted to them
// and a date axis, doubtful points marked in a second colour, and a legend of what the colours
// are.
class WeightOverTime : public QWidget {
    Q_OBJECT
  public:
    struct Point {
        flokk::DayNumber day;
        double kilograms;
        bool doubtful = false;
    };
    struct Series {
        QString name;
        QColor colour;
        std::vector<Point> points;
    };
    // What the axes run over: round kilograms, and the days with a little room on each side.
    struct Range {
        double fromKilograms = 0, toKilograms = 10, stepKilograms = 2;
        std::int64_t fromDay = 0, toDay = 1;
    };

    explicit WeightOverTime(QWidget* parent = nullptr);
    void setSeries(std::vector<Series> series);
    const Range& range() const { return m_range; }
    // The legend as drawn: a series each, and the doubtful points' colour when any is marked.
    std::vector<LegendEntry> legend() const;

    static Range FittedRange(const std::vector<Series>& series);

    QSize sizeHint() const override { return {520, 220}; }
    QSize minimumSizeHint() const override { return {320, 160}; }

    static inline const QColor Line{0x3f, 0x7d, 0x3a};
    static inline const QColor Doubtful{0xd0, 0x80, 0x20};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Series> m_series;
    Range m_range;
};
