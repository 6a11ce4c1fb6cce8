#pragma once

#include "season/WeightsToday.h"
#include "stick/SendJob.h"

#include <QObject>

#include <optional>

class QLabel;
class QWidget;
class WeightHistogram;

// The sending page's view of how the animals will go through the crate: a line of counts under
// the sorting pages and, on the weight page, the weights the crate meets today (the last
// weighing's, a lamb weighed long ago at its forecast) with the two limits drawn. It never
// changes what is sent.
class SortPreview : public QObject {
  public:
    SortPreview(QWidget* countsParent, QWidget* weightsParent);
    QLabel* counts() const { return m_counts; }
    QWidget* weights() const { return m_weights; }

    // For a request as the page stands; none while no job is chosen. today: the day and the
    // feeding after gathering that a lamb's forecast takes.
    void show(const std::optional<flokk::SendRequest>& request,
              const flokk::ForecastChoices& today);
    // Only the limits were typed: the weights stay, the lines and the split move.
    void showLimits(const flokk::SendRequest& request);

  private:
    QLabel* m_counts;
    QWidget* m_weights;
    WeightHistogram* m_histogram;
    QLabel* m_weightsText;
    flokk::WeightsToday m_today;
};
