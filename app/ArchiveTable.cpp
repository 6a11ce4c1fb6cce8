#include "ArchiveTable.h"

#include "ColumnWidths.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "ReportTableModel.h"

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
        // A font's key is spelt out anew at each call: kept while the font is the same.
        if (m_fontKey.isEmpty() || option.font != m_font) {
            m_font = option.font;
            m_fontKey = m_font.key() + QChar(0);
        }
        const QString key = m_fontKey + index.data().toString();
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
    mutable QFont m_font;
    mutable QString m_fontKey;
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

// Its headings whole, on one line or wrapped at their words, and as tall as the most wrapped.
class MeasuringHeader : public QHeaderView {
  public:
    explicit MeasuringHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setSectionsClickable(true); // as a table's own header
        setHighlightSections(true);
        setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        setTextElideMode(Qt::ElideNone);
    }
    int headingWidth(int column) const {
        return isSectionHidden(column) ? 0 : sectionSizeFromContents(column).width();
    }
    // The width the style gives a heading of this text with no sort arrow, and the arrow's
    // room where it shows: the style's own measure, as it lays the heading's label out.
    int headingWidthFor(int column, const QString& text) const {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = column;
        option.text = text;
        option.sortIndicator = QStyleOptionHeader::None;
        int width =
            style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
        if (isSortIndicatorShown() && column == sortIndicatorSection())
            width = std::max(width, headingWidth(column));
        return width;
    }
    int tightHeadingWidth(int column) const {
        if (isSectionHidden(column))
            return 0;
        return headingWidthFor(column, model()->headerData(column, orientation()).toString());
    }
    // The width of the heading wrapped at its words (a line may end after a "/", as in
    // "Lam/voksen"): its widest word.
    int wrappedHeadingWidth(int column) const {
        if (isSectionHidden(column))
            return 0;
        QString text = model()->headerData(column, orientation()).toString();
        text.replace(u'/', QStringLiteral("/ "));
        const QFontMetrics metrics = fontMetrics();
        QString widest;
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > metrics.horizontalAdvance(widest))
                widest = word;
        return headingWidthFor(column, widest);
    }
    // As tall as the headings need at the columns' widths.
    void fitHeight() {
        int lines = 1;
        const QFontMetrics metrics = fontMetrics();
        for (int column = 0; column < count(); ++column) {
            if (isSectionHidden(column))
                continue;
            const QString text = model()->headerData(column, orientation()).toString();
            const int textRoom =
                sectionSize(column) - (tightHeadingWidth(column) - metrics.horizontalAdvance(text));
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(1, textRoom), 10000),
                                                       Qt::TextWordWrap | Qt::AlignCenter, text);
            lines = std::max(lines, (wrapped.height() + metrics.lineSpacing() / 2) /
                                        metrics.lineSpacing());
        }
        const int height = QHeaderView::sizeHint().height() + (lines - 1) * metrics.lineSpacing();
        if (height == m_height)
            return;
        m_height = height;
        setMinimumHeight(height);
        updateGeometry();
    }
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        size.setHeight(std::max(size.height(), m_height));
        return size;
    }
    int oneLineHeight() const { return QHeaderView::sizeHint().height(); }

  private:
    int m_height = 0;
};

// Asks for its columns' whole width, headings and first rows, and room for a vertical scroll bar.
// Given less, the columns give way as FitColumns has them (a read-back with long skip reasons on a
// screen of 800 or 1,280 pixels): a tag or a date is never cut.
class WholeColumnsTable : public QTableView {
  public:
    explicit WholeColumnsTable(QWidget* parent) : QTableView(parent) {
        setHorizontalHeader(m_header = new MeasuringHeader(this));
        setWordWrap(false); // a cut text ends in an ellipsis on its line
        // Once the rows have changed, however many changes come at once.
        m_refit.setSingleShot(true);
        m_refit.setInterval(0);
        connect(&m_refit, &QTimer::timeout, this, &WholeColumnsTable::fitColumns);
    }

    QSize sizeHint() const override {
        int width =
            2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (!verticalHeader()->isHidden())
            width += verticalHeader()->sizeHint().width();
        for (const ColumnNeed& need : columnNeeds())
            width += std::max(need.cells, need.heading);
        return QSize(width, QTableView::sizeHint().height());
    }

    // The headings (on two lines) and a few rows: a short window shrinks its table before its
    // other controls, but never to nothing. Whatever the headings' wrapping, the same: a least
    // size that changed with every fitting would not be the one the layout had.
    QSize minimumSizeHint() const override {
        QSize least = QTableView::minimumSizeHint();
        const int rows = 4;
        least.setHeight(
            std::max(least.height(),
                     2 * frameWidth() + m_header->oneLineHeight() + fontMetrics().lineSpacing() +
                         rows * verticalHeader()->defaultSectionSize() +
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)));
        return least;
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
        connect(m_header, &QHeaderView::sortIndicatorChanged, this, changed); // the arrow's room
        changed();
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
    const std::vector<ColumnNeed>& columnNeeds() const {
        if (!m_needs.empty() || !model())
            return m_needs;
        for (int column = 0; column < m_header->count(); ++column) {
            ColumnNeed need;
            need.kind = static_cast<ColumnNeed::Kind>(
                model()
                    ->headerData(column, Qt::Horizontal, ReportTableModel::ColumnKindRole)
                    .toInt());
            need.heading = m_header->headingWidth(column);
            need.headingTight = m_header->tightHeadingWidth(column);
            need.headingWrapped = m_header->wrappedHeadingWidth(column);
            need.cells = need.kind == ColumnNeed::Kind::Empty || m_header->isSectionHidden(column)
                             ? 0
                             : sizeHintForColumn(column);
            m_needs.push_back(need);
        }
        return m_needs;
    }

    void fitColumns() {
        m_refit.stop();
        const std::vector<ColumnNeed>& needs = columnNeeds();
        // A cut cell is a few letters and its ellipsis at the least.
        const int leastFreeText = fontMetrics().horizontalAdvance(QStringLiteral("Mmmmm…"));
        const std::vector<int> widths = FitColumns(needs, viewport()->width(), leastFreeText);
        for (int column = 0; column < static_cast<int>(widths.size()); ++column)
            if (!m_header->isSectionHidden(column))
                m_header->resizeSection(column, std::max(widths[static_cast<std::size_t>(column)],
                                                         m_header->minimumSectionSize()));
        m_header->fitHeight();
        updateGeometries();
    }

    MeasuringHeader* m_header = nullptr;
    QTimer m_refit;
    mutable std::vector<ColumnNeed> m_needs; // empty until measured
};

} // namespace

void KeepWrappedTextsWhole(QWidget* window) {
    const QLayout* layout = window->layout();
    if (!layout)
        return;
    // What the texts shown need at their widths beyond what the layout counted for them: one
    // below the other in these windows.
    int wrapped = 0;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->wordWrap() && label->isVisibleTo(window) && label->width() > 0)
            wrapped += std::max(0, label->heightForWidth(label->width()) -
                                       label->minimumSizeHint().height());
    const int height = layout->totalMinimumSize().height() + wrapped;
    if (height != window->minimumHeight())
        window->setMinimumHeight(height);
}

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
