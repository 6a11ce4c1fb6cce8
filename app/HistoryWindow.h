#pragma once

#include "ArchiveTable.h"

#include "season/AnimalHistory.h"

#include <QDialog>

class ReportTableModel;
class WeightOverTime;

// One animal's weighings in the archive, oldest first: its weight over the dates, and a table of
// the readings with the gains and the doubts.
class HistoryWindow : public QDialog {
  public:
    HistoryWindow(const flokk::AnimalHistory& history, ArchiveWindowContext context,
                  QWidget* parent);

  private:
    ArchiveWindowContext m_context;
    ReportTableModel* m_model = nullptr;
    WeightOverTime* m_plot = nullptr;
    QString m_heading;
};
