#pragma once

#include "ArchiveTable.h"
#include "DeliveryPage.h"
#include "PayPage.h"

#include "season/Season.h"

#include <QDialog>

#include <optional>

class QTabWidget;
class ReportTableModel;
class WeightOverTime;

// The season at a glance: the lambs' mean weight over the season, every fetch of the year side
// by side, the animals no weighing of the year read, and, given the lambs, which are ready for
// a delivery.
class SeasonWindow : public QDialog {
  public:
    SeasonWindow(const flokk::SeasonOverview& season, ArchiveWindowContext context, QWidget* parent,
                 std::optional<DeliveryPage::Source> delivery = std::nullopt,
                 std::optional<PayPage::Source> pay = std::nullopt);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fitLeastHeight();
    void takeTheLeastOfThePageInFront();
    int tallestPageLeastHeight();

    ArchiveWindowContext m_context;
    int m_year = 0;
    bool m_measured = false; // its pages' least heights, at the first show
    QTabWidget* m_tables = nullptr;
    ReportTableModel* m_fetches = nullptr;
    ReportTableModel* m_notSeen = nullptr;
    WeightOverTime* m_plot = nullptr;
    DeliveryPage* m_delivery = nullptr;
    PayPage* m_pay = nullptr; // the delivery's companion: what its lambs pay by week
    QString m_notLookedFor;
};
