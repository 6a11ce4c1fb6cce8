#pragma once

#include <QString>
#include <QWidget>

#include <vector>

// Weights in bars of five kilograms, some marked in a second colour on their bar, with named
// limits drawn across.
class WeightHistogram : public QWidget {
  public:
    struct Limit {
        double kilograms;
        QString name;
    };

    explicit WeightHistogram(QWidget* parent = nullptr);
    // highest: the weight the scale ends at.
    void setWeights(const std::vector<double>& kilograms, const std::vector<double>& marked,
                    double highest);
    void setLimits(std::vector<Limit> limits);
    QSize sizeHint() const override { return {520, 180}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    static constexpr int BinKilograms = 5;
    std::vector<int> m_all{0}, m_marked{0}; // per bin
    std::vector<Limit> m_limits;
};
