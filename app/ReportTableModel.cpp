/*
 * Serves rows of texts to a Qt table view, filtered and sorted without moving the rows themselves.
 * arrange rebuilds m_shown, a list of positions in m_rows, and data looks a view's row up there
 * first. A change of filter, order or rows runs arrange between beginResetModel and endResetModel,
 * so that views drop the indexes they held. The filter and the sort column are kept and apply to
 * rows set later.
 */
#include "ReportTableModel.h"

#include "ColumnWidths.h"

#include <QLocale>

#include <algorithm>

ReportTableModel::ReportTableModel(std::vector<flokk::ReportRow> rows,
                                   const std::vector<std::string>& columns, QObject* parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)),
      m_collator(QLocale(QLocale::NorwegianBokmal, QLocale::Norway)) {
    for (const std::string& column : columns)
        m_columns << QString::fromStdString(column);
    m_collator.setNumericMode(true); // tags and other digit texts by their value
    judgeColumns();
    arrange();
}

// Looks at all of m_rows, not only those shown, so a filter does not change a column's kind. One
// cell with a space makes the column FreeText, whatever follows; a cell without one only lifts it
// from Empty to Whole. "A1", "two words" and "B2" thus give FreeText.
void ReportTableModel::judgeColumns() {
    m_kinds.assign(static_cast<std::size_t>(m_columns.size()),
                   static_cast<int>(ColumnNeed::Kind::Empty));
    for (const flokk::ReportRow& row : m_rows)
        for (std::size_t column = 0; column < row.cells.size() && column < m_kinds.size();
             ++column) {
            const std::string& cell = row.cells[column];
            if (cell.empty())
                continue;
            int& kind = m_kinds[column];
            if (cell.find(' ') != std::string::npos)
                kind = static_cast<int>(ColumnNeed::Kind::FreeText);
            else if (kind == static_cast<int>(ColumnNeed::Kind::Empty))
                kind = static_cast<int>(ColumnNeed::Kind::Whole);
        }
}

// A flat table: no row has rows beneath it, so a valid parent gives 0.
int ReportTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    // Made as shown: the cells of thousands of rows as texts up front would hold up the opening.
    const std::vector<std::string>& cells =
        m_rows[static_cast<std::size_t>(m_shown[static_cast<std::size_t>(index.row())])].cells;
    const auto column = static_cast<std::size_t>(index.column());
    // A row may hold fewer cells than there are headings; the rest show as empty.
    return column < cells.size() ? QString::fromStdString(cells[column]) : QString();
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == ColumnKindRole && orientation == Qt::Horizontal && section >= 0 &&
        static_cast<std::size_t>(section) < m_kinds.size())
        return m_kinds[static_cast<std::size_t>(section)];
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns.value(section);
    return section + 1;
}

void ReportTableModel::sort(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    arrange();
    endResetModel();
}

void ReportTableModel::setFilter(Shows shows) {
    m_shows = std::move(shows);
    beginResetModel();
    arrange();
    endResetModel();
}

void ReportTableModel::setRows(std::vector<flokk::ReportRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    judgeColumns();
    arrange();
    endResetModel();
}

// Starts from the order of m_rows each time, so equal rows keep no trace of the sort before. A
// sort column of -1, as at the start, leaves that order.
void ReportTableModel::arrange() {
    m_shown.clear();
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (!m_shows || m_shows(m_rows[row]))
            m_shown.push_back(static_cast<int>(row));
    if (m_sortColumn < 0 || m_sortColumn >= m_columns.size())
        return;
    const auto column = static_cast<std::size_t>(m_sortColumn);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    // Indexed by place in m_rows, as the entries of m_shown are, and converted once rather than at
    // each comparison.
    std::vector<QString> texts; // the column's texts, for the rows without a value to sort by
    texts.reserve(m_rows.size());
    for (const flokk::ReportRow& row : m_rows)
        texts.push_back(column < row.cells.size() ? QString::fromStdString(row.cells[column])
                                                  : QString());
    // Without a value comes last either way; equal rows keep the report's order.
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](int left, int right) {
        const auto& a = m_rows[static_cast<std::size_t>(left)];
        const auto& b = m_rows[static_cast<std::size_t>(right)];
        // Three groups in turn: rows with a value, rows with only a text, rows with neither.
        // Descending turns the order within the first two, not the groups: 40, none and 45 come as
        // 40, 45, none or as 45, 40, none.
        const std::optional<double> x = a.order[column], y = b.order[column];
        if (x && y)
            return descending ? *x > *y : *x < *y;
        if (x || y)
            return x.has_value();
        const QString& s = texts[static_cast<std::size_t>(left)];
        const QString& t = texts[static_cast<std::size_t>(right)];
        if (s.isEmpty() != t.isEmpty())
            return t.isEmpty();
        const int compared = m_collator.compare(s, t);
        return descending ? compared > 0 : compared < 0;
    });
}
