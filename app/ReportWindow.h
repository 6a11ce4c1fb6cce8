#pragma once

#include "ArchiveTable.h"

#include "results/ReadBackReport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QTableView;
class ReportTableModel;
class WeightHistogram;

// The report of a read-back in a window of its own, beside the main window: the counts, the
// weights as bars, and a table that sorts by any column and shows one kind of row at a time; a
// row opens the animal's history (double-click or Enter).
class ReportWindow : public QDialog {
  public:
    // writeAgain: writes the fetch's upload file again (the handler's, with its messages over
    // the window given).
    ReportWindow(const flokk::ReadBackReport& report, const QString& title,
                 std::function<void(QWidget*)> writeAgain, ArchiveWindowContext context,
                 QWidget* parent);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void filter(int index);

    ArchiveWindowContext m_context;
    QString m_counts;
    WeightHistogram* m_histogram = nullptr;
    QComboBox* m_filter = nullptr;
    ReportTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
};
