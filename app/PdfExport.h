#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractItemModel;
class QPaintDevice;
class QWidget;

// A page a farmer prints for the barn: a title, the farm's numbers and the date, a plot, some
// lines of text and a table, on A4 pages as many as the table needs.
struct PdfDocument {
    QString title;
    QString farm; // the farm's numbers and the date
    QWidget* plot = nullptr;
    QStringList lines;
    const QAbstractItemModel* table = nullptr; // its rows as they are shown
};

// Writes the document as a PDF, whole or not at all. Gives the error's text, empty when written.
QString WritePdf(const QString& file, const PdfDocument& document);

// A table's columns on the page: as wide as their widest text, the headings' in bold, with room
// between the columns; the font made smaller until they fit the width, down to 5 points.
struct PdfColumns {
    QFont font;                 // the cells'; the headings' is the same in bold
    std::vector<double> widths; // each column's, its padding included
    double padding = 0;         // of each column, half on either side of its text
};
PdfColumns LayOutPdfColumns(const QStringList& header, const std::vector<QStringList>& rows,
                            double width, QPaintDevice* device);

// The farm's numbers and the date for the top of the page.
QString FarmLine(const QString& prodNr, const QString& dyhold, const QString& date);
