/*
 * Lays a title, lines of text, a widget's drawing and a table model on A4 pages and writes them to
 * disk. WritePdf keeps one y down the page; its lambdas text and drawRow draw at y and push it on,
 * so the order of the calls is the order on paper. The table is first copied to texts, from which
 * LayOutPdfColumns picks one font and the widths. The output goes through a QSaveFile, so a file
 * already under that name is replaced only by the commit at the end.
 */
#include "PdfExport.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

QStringList HeaderOf(const QAbstractItemModel& table) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return cells;
}

QStringList RowOf(const QAbstractItemModel& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.index(row, column).data().toString();
    return cells;
}

double Total(const std::vector<double>& widths) {
    double total = 0;
    for (double w : widths)
        total += w;
    return total;
}

} // namespace

// Tries 8 points, then half a point less each time, and takes the first size at which the widest
// texts fit side by side. At 5 points it narrows the columns instead, so the loop ends there at
// the latest. Cells beyond the header's columns are not measured.
PdfColumns LayOutPdfColumns(const QStringList& header, const std::vector<QStringList>& rows,
                            double width, QPaintDevice* device) {
    PdfColumns columns;
    // Points to the device's pixels: 8 points at 300 dots an inch are 33.3, cut to a font of 33
    // pixels.
    const auto points = [device](double size) { return size * device->logicalDpiY() / 72.0; };
    for (double size = 8;; size -= 0.5) {
        columns.font = QGuiApplication::font(); // the farmer's system font
        columns.font.setPixelSize(static_cast<int>(points(size)));
        QFont bold = columns.font;
        bold.setBold(true);
        const QFontMetricsF metrics(columns.font, device);
        const QFontMetricsF boldMetrics(bold, device);
        columns.padding = points(size);
        // Each try starts from zero, since the max below would otherwise keep the widths of the
        // larger font.
        columns.widths.assign(static_cast<std::size_t>(header.size()), 0);
        const auto measure = [&](const QStringList& cells, const QFontMetricsF& by) {
            for (int column = 0; column < cells.size() && column < header.size(); ++column) {
                double& w = columns.widths[static_cast<std::size_t>(column)];
                w = std::max(w, by.horizontalAdvance(cells[column]) + columns.padding);
            }
        };
        measure(header, boldMetrics);
        for (const QStringList& row : rows)
            measure(row, metrics);
        if (Total(columns.widths) <= width)
            return columns;
        if (size <= 5) {
            // Still too wide: the widest columns share what is left, their texts wrapped, no
            // narrower than their longest words.
            std::vector<double> least(columns.widths.size(), columns.padding);
            const auto words = [&](const QStringList& cells, const QFontMetricsF& by) {
                for (int column = 0; column < cells.size() && column < header.size(); ++column)
                    for (const QString& word : cells[column].split(u' '))
                        least[static_cast<std::size_t>(column)] =
                            std::max(least[static_cast<std::size_t>(column)],
                                     by.horizontalAdvance(word) + columns.padding);
            };
            words(header, boldMetrics);
            for (const QStringList& row : rows)
                words(row, metrics);
            const auto capped = [&](double cap) {
                std::vector<double> widths = columns.widths;
                for (std::size_t c = 0; c < widths.size(); ++c)
                    widths[c] = std::max(least[c], std::min(widths[c], cap));
                return widths;
            };
            // Halves the range for the largest cap at which the columns fit, to within half a
            // pixel. With texts 300, 100 and 100 wide, short words and a width of 400, a cap of
            // 150 fits (350), 225 does not (425), and it closes in on 200: only the widest column
            // gives way. Low is used, as high is a cap found too wide.
            double low = 0, high = *std::max_element(columns.widths.begin(), columns.widths.end());
            while (high - low > 0.5) {
                const double middle = (low + high) / 2;
                (Total(capped(middle)) <= width ? low : high) = middle;
            }
            columns.widths = capped(low);
            return columns;
        }
    }
}

QString FarmLine(const QString& prodNr, const QString& dyhold, const QString& date) {
    return QCoreApplication::translate("PdfExport", "Produsentnummer %1 · Dyreholdsnummer %2 · %3")
        .arg(prodNr, dyhold, date);
}

QString WritePdf(const QString& file, const PdfDocument& document) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    {
        // Writer and painter live in an inner scope so that both are done with out before the
        // commit. A return from in here leaves out uncommitted, and QSaveFile then drops what was
        // written.
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(document.title);
        pdf.setCreator(QStringLiteral("FlokkregORV"));
        QPainter painter(&pdf);
        // The viewport is the page inside the margins, so x and y start at 0 there: 180 mm across
        // is about 2125 pixels at 300 dots an inch.
        const QRect page = painter.viewport();
        const double width = page.width();
        const auto points = [&pdf](double size) { return size * pdf.resolution() / 72.0; };
        double y = 0;
        // Draws one paragraph wrapped to the page's width and moves y below it with a gap of 0.4
        // of the size: at 9 points, 37.5 pixels, the gap is 15.
        const auto text = [&](const QString& line, double size, bool bold) {
            QFont font = QGuiApplication::font(); // the farmer's system font
            font.setPixelSize(static_cast<int>(points(size)));
            font.setBold(bold);
            painter.setFont(font);
            const QRectF bounds = painter.boundingRect(QRectF(0, y, width, 10 * points(size)),
                                                       Qt::TextWordWrap, line);
            painter.drawText(bounds, Qt::TextWordWrap, line);
            y = bounds.bottom() + points(size) * 0.4;
        };
        text(document.title, 16, true);
        text(document.farm, 9, false);
        y += points(6);
        if (document.plot) {
            // The window's own plot, drawn as lines and text at the page's width.
            const double scale = width / document.plot->width();
            // A plot 850 wide on a page 2125 wide is enlarged 2.5 times, its height too. Save and
            // restore keep that scale off the text and table that follow.
            painter.save();
            painter.translate(0, y);
            painter.scale(scale, scale);
            document.plot->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.restore();
            y += document.plot->height() * scale + points(8);
        }
        for (const QString& line : document.lines)
            text(line, 9, false);
        if (document.table && document.table->columnCount() > 0) {
            y += points(4);
            const QAbstractItemModel& table = *document.table;
            const QStringList header = HeaderOf(table);
            std::vector<QStringList> rows;
            rows.reserve(static_cast<std::size_t>(table.rowCount()));
            for (int row = 0; row < table.rowCount(); ++row)
                rows.push_back(RowOf(table, row));
            const PdfColumns columns = LayOutPdfColumns(header, rows, width, &pdf);
            painter.setFont(columns.font);
            const double line = QFontMetricsF(columns.font, &pdf).height();
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
            // As high as its most wrapped cell.
            const auto heightOf = [&](const QStringList& cells, bool bold) {
                // The painter measures with the font it holds, so it gets the one drawRow will
                // use; a bold heading can wrap where a plain one would not.
                QFont font = columns.font;
                font.setBold(bold);
                painter.setFont(font);
                double height = line;
                for (int column = 0; column < cells.size(); ++column) {
                    const double cell = columns.widths[static_cast<std::size_t>(column)];
                    height = std::max(
                        height, painter
                                    .boundingRect(QRectF(0, 0, cell - columns.padding, 100 * line),
                                                  flags, cells[column])
                                    .height());
                }
                return height + 0.3 * line;
            };
            const auto drawRow = [&](const QStringList& cells, bool bold, double rowHeight) {
                QFont font = columns.font;
                font.setBold(bold);
                painter.setFont(font);
                double x = 0;
                for (int column = 0; column < cells.size(); ++column) {
                    const double cell = columns.widths[static_cast<std::size_t>(column)];
                    // The text gets the cell less its padding, the same width heightOf wrapped it
                    // at; a narrower one here could need more lines than rowHeight has room for.
                    painter.drawText(
                        QRectF(x + columns.padding / 2, y, cell - columns.padding, rowHeight),
                        flags, cells[column]);
                    x += cell;
                }
                y += rowHeight;
            };
            const double headerHeight = heightOf(header, true);
            drawRow(header, true, headerHeight);
            for (const QStringList& row : rows) {
                const double rowHeight = heightOf(row, false);
                // A row that would cross the foot of the page goes whole to the next, under
                // repeated headings. y must be 0 before drawRow, which draws at y and then adds
                // the height.
                if (y + rowHeight > page.height()) {
                    pdf.newPage();
                    y = 0;
                    drawRow(header, true, headerHeight);
                }
                drawRow(row, false, rowHeight);
            }
        }
        if (!painter.end())
            return QCoreApplication::translate("PdfExport", "PDF-fila kunne ikke skrives.");
    }
    if (!out.commit())
        return out.errorString();
    return QString();
}
