#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemModel;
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

// The farm's numbers and the date for the top of the page.
QString FarmLine(const QString& prodNr, const QString& dyhold, const QString& date);
