#include "ArchiveTable.h"

#include "FileDialog.h"
#include "MessageBox.h"

#include "season/ArchivedFetches.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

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

    // A cell cut short by a narrow window shows its whole text on a pause over it.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid() &&
            sizeHint(option, index).width() > option.rect.width()) {
            QToolTip::showText(event->globalPos(), index.data().toString(), view, option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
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

// The widest a column may be so that all fit in room, the widest ones cut to the same width and
// the narrower ones whole; nullopt when all fit whole.
std::optional<int> WidestThatFits(std::vector<int> needs, int room) {
    std::sort(needs.begin(), needs.end(), std::greater<>());
    int rest = std::accumulate(needs.begin(), needs.end(), 0);
    if (rest <= room)
        return std::nullopt;
    for (std::size_t cut = 1; cut <= needs.size(); ++cut) {
        rest -= needs[cut - 1];
        const int widest = (room - rest) / static_cast<int>(cut);
        if (cut == needs.size() || widest >= needs[cut])
            return widest;
    }
    return std::nullopt;
}

// Its headings' width as their texts ask, whatever the widest a column may be.
class MeasuringHeader : public QHeaderView {
  public:
    explicit MeasuringHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setSectionsClickable(true); // as a table's own header
        setHighlightSections(true);
    }
    int headingWidth(int column) const {
        return isSectionHidden(column) ? 0 : sectionSizeFromContents(column).width();
    }
};

// Asks for its columns' whole width, headings and first rows, and room for a vertical scroll bar.
// Given less, its widest columns give way (cut short, whole in their tooltips) before the table
// scrolls sideways: the outcome and the remark of a long skip reason on a screen of 1,280 pixels.
class WholeColumnsTable : public QTableView {
  public:
    explicit WholeColumnsTable(QWidget* parent) : QTableView(parent) {
        setHorizontalHeader(m_header = new MeasuringHeader(this));
        m_noLimit = m_header->maximumSectionSize();
        setWordWrap(false); // a cut text ends in an ellipsis on its line
        // Once Qt has sized the columns to other rows, however many changed.
        m_refit.setSingleShot(true);
        m_refit.setInterval(0);
        connect(&m_refit, &QTimer::timeout, this, &WholeColumnsTable::fitColumns);
        connect(m_header, &QHeaderView::sectionResized, &m_refit, qOverload<>(&QTimer::start));
    }

    QSize sizeHint() const override {
        int width =
            2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (!verticalHeader()->isHidden())
            width += verticalHeader()->sizeHint().width();
        for (const int needs : columnNeeds())
            width += needs;
        return QSize(width, QTableView::sizeHint().height());
    }

    void setModel(QAbstractItemModel* model) override {
        QTableView::setModel(model);
        // Other rows first: measured again, and a column that gave way may give way otherwise.
        const auto changed = [this] {
            m_needs.clear();
            m_refit.start();
        };
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::headerDataChanged, this, changed);
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        fitColumns();
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_needs.clear();
        QTableView::changeEvent(event);
    }

  private:
    // Measured once for the rows as they are: a measure reads hundreds of rows.
    const std::vector<int>& columnNeeds() const {
        if (m_needs.empty())
            for (int column = 0; column < m_header->count(); ++column)
                m_needs.push_back(
                    std::max(m_header->headingWidth(column), sizeHintForColumn(column)));
        return m_needs;
    }

    void fitColumns() {
        const int room = viewport()->width();
        // Whole columns that fit are the common case and cost nothing more to keep.
        if (m_header->maximumSectionSize() == m_noLimit && m_header->length() <= room)
            return;
        const std::optional<int> widest = WidestThatFits(columnNeeds(), room);
        const int limit = std::max(widest.value_or(m_noLimit), m_header->minimumSectionSize());
        if (limit == m_header->maximumSectionSize())
            return;
        m_header->setMaximumSectionSize(limit);
        m_header->resizeSections(QHeaderView::ResizeToContents);
        m_refit.stop(); // the sections it resized, fitted already
    }

    MeasuringHeader* m_header = nullptr;
    int m_noLimit = 0;
    QTimer m_refit;
    mutable std::vector<int> m_needs; // empty until measured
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
    table->setItemDelegate(new TextSizeDelegate(table)); // before the model: it measures
    table->setModel(model);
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
