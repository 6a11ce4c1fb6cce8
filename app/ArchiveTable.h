#pragma once

#include "PdfExport.h"

#include <QSize>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QLayout;
class QTableView;
class QWidget;

// What the windows over the archive share: the farm's line on their PDF pages, where a PDF is
// proposed, and the history of an animal opened from a row.
struct ArchiveWindowContext {
    QString farm;      // FarmLine
    QString pdfFolder; // the desktop
    std::function<void(QWidget* over, const QString& tag)> showHistory;
};

// A table over a model of the archive's rows: sorted by a click on a column, in the model's own
// order until then, columns as wide as their first rows, and asking for the width that shows
// them all.
QTableView* ArchiveTable(QAbstractItemModel* model, const QString& name, QWidget* parent);

// Gives a window over tables its size: at least `least`, and as wide as its tables ask, so that
// no column is cut and nothing scrolls sideways; never wider than the screen.
void ResizeToShowTheTables(QWidget* window, QSize least);

// A window's least height at its width: its wrapped texts take more lines the narrower it is,
// which the least size of its layout does not count. Called as it is resized.
void KeepWrappedTextsWhole(QWidget* window);

// A note above a window's table of what could not be read, added to layout; nothing when there
// is nothing to tell.
void AddUnreadableNote(const std::vector<std::string>& problems, const QString& name,
                       QLayout* layout, QWidget* parent);

// Asks where to save the document and writes it there, telling the farmer how it went.
void SavePdf(QWidget* over, const QString& proposedName, const ArchiveWindowContext& context,
             const PdfDocument& document);
