#pragma once

#include "ArchiveTable.h"

#include "season/Season.h"

#include <QDialog>

class QTabWidget;
class ReportTableModel;
class WeightOverTime;

// The season at a glance: the lambs' mean weight over the season, every fetch of the year side
// by side, and the animals no weighing of the year read.
class SeasonWindow : public QDialog {
  public:
    SeasonWindow(const flokk::SeasonOverview& season, ArchiveWindowContext context,
                 QWidget* parent);

  private:
    ArchiveWindowContext m_context;
    int m_year = 0;
    QTabWidget* m_tables = nullptr;
    ReportTableModel* m_fetches = nullptr;
    ReportTableModel* m_notSeen = nullptr;
    WeightOverTime* m_plot = nullptr;
    QString m_notLookedFor;
};
