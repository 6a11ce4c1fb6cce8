#pragma once

#include "PlotScale.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

// Weights as bars over a kilogram axis fitted to them, with a count axis, some weights marked in
// a second colour on their bar, named limits drawn across, and a legend of what the colours are.
class WeightHistogram : public QWidget {
    Q_OBJECT
  public:
    struct Limit {
        double kilograms;
        QString name;
        bool keptInside = true; // else drawn only when it falls among the weights
    };
    using LegendEntry = ::LegendEntry;
    // The kilograms the axis runs over, and the width of a bar.
    struct Scale {
        double from = 0, to = 100, bin = 5;
    };

    explicit WeightHistogram(QWidget* parent = nullptr);
    // partly: weights marked in a third colour, stacked on the marked.
    void setWeights(const std::vector<double>& kilograms, const std::vector<double>& marked,
                    const std::vector<double>& partly = {});
    // What the plot says in place of bars when there are no weights; none: an empty plot.
    void setEmptyText(const QString& text);
    const QString& emptyText() const { return m_empty; }
    void setLimits(std::vector<Limit> limits);
    void setLegend(std::vector<LegendEntry> legend);
    const std::vector<LegendEntry>& legend() const { return m_legend; }
    const Scale& scale() const { return m_scale; }

    // Round kilograms that hold every weight and every limit kept inside, with bars narrow
    // enough to show the spread and few enough to read.
    static Scale FittedScale(const std::vector<double>& kilograms,
                             const std::vector<Limit>& limits);

    QSize sizeHint() const override { return {520, 220}; }
    QSize minimumSizeHint() const override { return {320, 150}; }

    static inline const QColor Bars{0x3f, 0x7d, 0x3a};
    static inline const QColor Marked{0xd0, 0x80, 0x20};
    static inline const QColor Partly{0xee, 0xcc, 0x77};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void refit();

    std::vector<double> m_kilograms, m_marked, m_partly;
    QString m_empty;
    std::vector<Limit> m_limits;
    std::vector<LegendEntry> m_legend;
    Scale m_scale;
};
