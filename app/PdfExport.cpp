/*
 * Lays a document out from top to bottom on A4 pages and saves it through QSaveFile, which
 * replaces the target file only at commit. One running y, in device pixels, is shared by the
 * blocks: title, farm line, plot, lines and table each draw at y and move it down. The table is
 * measured in full before its first row is drawn, and its rows alone begin new pages.
 */
#include "PdfExport.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QPageSize>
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

// Reads the same display texts a view gets, so a model that is sorted or filtered prints its rows
// in the order and selection on screen.
QStringList RowOf(const QAbstractItemModel& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column)
        cells << table.index(row, column).data().toString();
    return cells;
}

} // namespace

QString FarmLine(const QString& prodNr, const QString& dyhold, const QString& date) {
    // One arg call with three texts fills the places in a single pass, so a percent sign in a
    // number is not taken for a place.
    return QStringLiteral("Produsentnummer %1 · Dyreholdsnummer %2 · %3").arg(prodNr, dyhold, date);
}

QString WritePdf(const QString& file, const PdfDocument& document) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    {
        // Painter and writer live in an inner block because both write to out; they must be gone
        // before commit. The painter is declared last and so ends first.
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Must be set before the painter starts: page and every length below are in this unit, 300
        // to the inch.
        pdf.setResolution(300);
        pdf.setTitle(document.title);
        pdf.setCreator(QStringLiteral("FlokkregORV"));
        QPainter painter(&pdf);
        const QRect page = painter.viewport();
        const double width = page.width();
        // 72 points make an inch, so 9 points become 9 * 300 / 72 = 37.5 pixels, cut to 37 where a
        // font needs a whole number.
        const auto points = [&pdf](double size) { return size * pdf.resolution() / 72.0; };
        double y = 0;
        const auto text = [&](const QString& line, double size, bool bold) {
            QFont font = QGuiApplication::font(); // the farmer's system font
            font.setPixelSize(static_cast<int>(points(size)));
            font.setBold(bold);
            painter.setFont(font);
            // The height given is only room to wrap in. The rectangle that comes back has the
            // height the wrapped text takes, and it decides where the next block starts.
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
            // Saved and restored so the plot's scale does not reach the text after it. The move
            // comes before the scaling, so y stays in page pixels.
            painter.save();
            painter.translate(0, y);
            painter.scale(scale, scale);
            // With DrawChildren alone the widget's window background is left out.
            document.plot->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.restore();
            // A plot 800 wide and 200 high on a page 2000 wide is scaled by 2.5 and takes 500
            // pixels, plus the gap.
            y += document.plot->height() * scale + points(8);
        }
        for (const QString& line : document.lines)
            text(line, 9, false);
        if (document.table && document.table->columnCount() > 0) {
            y += points(4);
            const QAbstractItemModel& table = *document.table;
            const QStringList header = HeaderOf(table);
            // Columns as wide as their widest text, the font made smaller until they fit.
            double size = 8;
            std::vector<double> widths;
            // Tries 8, 7.5, 7 and so on. Halves are exact in a double, so the size reaches 5
            // exactly, where the loop ends whatever the total is.
            for (;; size -= 0.5) {
                QFont font = QGuiApplication::font();
                font.setPixelSize(static_cast<int>(points(size)));
                painter.setFont(font);
                // Metrics for the PDF device, not the screen, so that the measured widths are
                // those the painter will use.
                const QFontMetricsF metrics(font, &pdf);
                widths.assign(header.size(), 0);
                // One font size is added to each cell as the gap to the next column, about 33
                // pixels at 8 points.
                const auto measure = [&](const QStringList& cells) {
                    for (int column = 0; column < cells.size(); ++column)
                        widths[column] =
                            std::max(widths[column],
                                     metrics.horizontalAdvance(cells[column]) + points(size));
                };
                measure(header);
                for (int row = 0; row < table.rowCount(); ++row)
                    measure(RowOf(table, row));
                double total = 0;
                for (double w : widths)
                    total += w;
                if (total <= width || size <= 5)
                    break;
            }
            // The painter still holds the last font tried, the one the widths belong to.
            const double rowHeight = QFontMetricsF(painter.font(), &pdf).height() * 1.3;
            const auto drawRow = [&](const QStringList& cells, bool bold) {
                // Starts from the painter's own font, so only the weight changes and the size
                // found above stays.
                QFont font = painter.font();
                font.setBold(bold);
                painter.setFont(font);
                double x = 0;
                for (int column = 0; column < cells.size(); ++column) {
                    painter.drawText(QRectF(x, y, widths[column], rowHeight),
                                     Qt::AlignLeft | Qt::AlignVCenter, cells[column]);
                    x += widths[column];
                }
                y += rowHeight;
            };
            drawRow(header, true);
            for (int row = 0; row < table.rowCount(); ++row) {
                // Tested before drawing, so no row is split over two pages; the new page repeats
                // the header.
                if (y + rowHeight > page.height()) {
                    pdf.newPage();
                    y = 0;
                    drawRow(header, true);
                }
                drawRow(RowOf(table, row), false);
            }
        }
        // Leaving here without commit makes QSaveFile drop its temporary file, and an older file
        // of that name stays as it was.
        if (!painter.end())
            return QStringLiteral("PDF-fila kunne ikke skrives.");
    }
    // Also fails when an earlier write to the file failed, such as on a full disk.
    if (!out.commit())
        return out.errorString();
    return QString();
}
