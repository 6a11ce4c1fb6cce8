#pragma once

#include "results/ReadBackReport.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QStringList>

#include <functional>
#include <vector>

// The report's rows, or another table of the archive's, for a table view: the rows of one kind at a
// time, sorted by any column, numbers and dates by their value and texts in Norwegian order, rows
// without a value last. Held as the report's own rows, not as an item per cell, so that a large
// read-back opens and sorts at once.
class ReportTableModel : public QAbstractTableModel {
  public:
    // A heading's role: how its column gives way in a narrow table (ColumnNeed::Kind), by what
    // its cells hold: words give way, a column of tags, dates, numbers or single words never.
    static constexpr int ColumnKindRole = Qt::UserRole + 1;

    using Shows = std::function<bool(const flokk::ReportRow&)>;

    // columns: the headings, the report's own when none are given.
    explicit ReportTableModel(std::vector<flokk::ReportRow> rows,
                              const std::vector<std::string>& columns = flokk::ReportColumns(),
                              QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // Only the rows shows accepts, in the order sorted.
    void setFilter(Shows shows);
    // Other rows under the same columns, sorted and filtered as the rows before.
    void setRows(std::vector<flokk::ReportRow> rows);

  private:
    void arrange();
    void judgeColumns();

    std::vector<flokk::ReportRow> m_rows;
    QStringList m_columns;
    std::vector<int> m_shown; // rows of m_rows, in the order shown
    std::vector<int> m_kinds; // per column, a ColumnNeed::Kind
    Shows m_shows;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QCollator m_collator;
};
