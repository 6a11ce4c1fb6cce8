#pragma once

#include "results/ReadBackReport.h"

#include <QWidget>

// The weights sent of a read-back in bars of five kilograms, the corrected ones marked, with the
// lamb and adult limits of the correction drawn.
class WeightHistogram : public QWidget {
  public:
    WeightHistogram(const flokk::ReadBackReport& report, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {520, 180}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int BinKilograms = 5;
    std::vector<int> m_all, m_corrected; // per bin
    double m_lambLimit = 0, m_adultLimit = 0;
};
