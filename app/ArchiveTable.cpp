#include "ArchiveTable.h"

#include "FileDialog.h"
#include "MessageBox.h"

#include "season/ArchivedFetches.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace {

// Qt's own measure of a cell, remembered by its text: a column's sizing measures hundreds of
// rows at every layout, and most of a read-back's cells repeat a few texts. The archive's models
// give a cell nothing but its text, so the text decides its size.
class TextSizeDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString key = option.font.key() + QChar(0) + index.data().toString();
        if (const auto known = m_sizes.constFind(key); known != m_sizes.cend())
            return *known;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        m_sizes.insert(key, size);
        return size;
    }

  private:
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace

void AddUnreadableNote(const std::vector<std::string>& problems, const QString& name,
                       QLayout* layout, QWidget* parent) {
    if (problems.empty())
        return;
    auto* note = new QLabel(QString::fromStdString(flokk::UnreadableFetchesNote(problems)), parent);
    note->setObjectName(name);
    note->setTextFormat(Qt::PlainText); // file names are shown
    note->setWordWrap(true);
    layout->addWidget(note);
}

namespace {

// Asks for its columns' whole width, headings and first rows, and room for a vertical scroll bar.
class WholeColumnsTable : public QTableView {
  public:
    using QTableView::QTableView;

    QSize sizeHint() const override {
        const QHeaderView* header = horizontalHeader();
        int width =
            2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (!verticalHeader()->isHidden())
            width += verticalHeader()->sizeHint().width();
        for (int column = 0; column < header->count(); ++column)
            width += std::max(header->sectionSizeHint(column), sizeHintForColumn(column));
        return QSize(width, QTableView::sizeHint().height());
    }
};

} // namespace

void ResizeToShowTheTables(QWidget* window, QSize least) {
    int width = std::max(least.width(), window->sizeHint().width());
    if (const QScreen* screen = window->screen())
        width = std::min(width, screen->availableGeometry().width() - 40); // its frame and room
    window->resize(width, least.height());
}

QTableView* ArchiveTable(QAbstractItemModel* model, const QString& name, QWidget* parent) {
    auto* table = new WholeColumnsTable(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setItemDelegate(new TextSizeDelegate(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The model's order until a column is clicked (enabling sorts by the indicator's column).
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns as wide as their first rows ask: measuring every row of a large read-back would
    // keep the window from opening at once.
    table->horizontalHeader()->setResizeContentsPrecision(250);
    return table;
}

void SavePdf(QWidget* over, const QString& proposedName, const ArchiveWindowContext& context,
             const PdfDocument& document) {
    const QString file =
        FileDialog::instance()->savePdfFile(over, QDir(context.pdfFolder).filePath(proposedName));
    if (file.isEmpty())
        return;
    const QString error = WritePdf(file, document);
    if (error.isEmpty())
        MessageBox::information(
            over, QCoreApplication::translate("ArchiveTable", "PDF-fila er lagret: %1")
                      .arg(QDir::toNativeSeparators(file)));
    else
        MessageBox::information(
            over, QCoreApplication::translate("ArchiveTable", "PDF-fila kunne ikke lagres: %1")
                      .arg(error));
}
