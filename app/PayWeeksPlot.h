#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// The totals of a delivery by week as bars, each named by its week and its sum under it.
class PayWeeksPlot : public QWidget {
  public:
    struct Bar {
        QString name; // "uke 37"
        double kroner = 0;
        QString value; // as the farmer reads it
    };
    explicit PayWeeksPlot(QWidget* parent = nullptr);
    void setBars(std::vector<Bar> bars);
    const std::vector<Bar>& bars() const { return m_bars; }

    QSize sizeHint() const override { return {520, 180}; }
    QSize minimumSizeHint() const override { return {320, 120}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Bar> m_bars;
};
