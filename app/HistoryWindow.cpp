/*
 * Builds a dialog on one animal's readings, all of it in the constructor: heading, a note on what
 * was unreadable, a plot of the weights sent, and a table. The plot, the model, the heading and
 * the context are kept as members because the PDF button uses them later, when the history passed
 * in may be gone.
 */
#include "HistoryWindow.h"

#include "ReportTableModel.h"
#include "WeightOverTime.h"

#include "results/ReadBackReport.h"

#include "common/CountText.h"
#include "common/TextCodec.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

HistoryWindow::HistoryWindow(const flokk::AnimalHistory& history, ArchiveWindowContext context,
                             QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("HistoryWindow"));
    // Closing the window deletes it, so it has to be created with new, and a pointer to it is dead
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString tag = QString::fromStdString(flokk::Win1252ToUtf8(history.tag));
    setWindowTitle(QCoreApplication::translate("HistoryWindow", "Dyrets historikk: %1").arg(tag));
    auto* layout = new QVBoxLayout(this);

    const std::string readings =
        flokk::CountText(static_cast<std::int64_t>(history.readings.size()),
                         QCoreApplication::translate("HistoryWindow", "lesing").toStdString(),
                         QCoreApplication::translate("HistoryWindow", "lesinger").toStdString());
    // All three texts go into one arg call, which fills the places in a single pass: a percent
    // sign and digit inside the tag is not taken for a place. Three readings of a lamb born in
    // 2024 end as "født 2024, 3 lesinger i arkivet".
    m_heading = QCoreApplication::translate("HistoryWindow", "Øremerke %1, %2, %3 i arkivet")
                    .arg(tag,
                         history.birthYear
                             ? QCoreApplication::translate("HistoryWindow", "født %1")
                                   .arg(*history.birthYear)
                             : QCoreApplication::translate("HistoryWindow", "ikke i registeret"),
                         QString::fromStdString(readings));
    auto* heading = new QLabel(m_heading, this);
    heading->setObjectName(QStringLiteral("HistoryHeading"));
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);
    AddUnreadableNote(history.unreadable, QStringLiteral("HistoryUnreadable"), layout, this);

    WeightOverTime::Series sent{
        QCoreApplication::translate("HistoryWindow", "vekt sendt"), WeightOverTime::Line, {}};
    // A point needs both a weight and a day, so a reading that lacks either is left out of the
    // plot but still gets its row in the table below. The last value of a point tells whether the
    // reading has a note.
    for (const flokk::HistoryReading& reading : history.readings)
        if (reading.weightSent && reading.day)
            sent.points.push_back({*reading.day, *reading.weightSent, !reading.note.empty()});
    m_plot = new WeightOverTime(this);
    m_plot->setSeries({sent});
    m_plot->setMinimumHeight(200);
    layout->addWidget(m_plot);

    std::vector<flokk::ReportRow> rows;
    for (const flokk::HistoryReading& reading : history.readings)
        rows.push_back(flokk::RowOfCells(flokk::HistoryCells(reading)));
    m_model = new ReportTableModel(std::move(rows), flokk::HistoryColumns(), this);
    layout->addWidget(ArchiveTable(m_model, QStringLiteral("HistoryTable"), this), 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pdf = buttons->addButton(QCoreApplication::translate("HistoryWindow", "&Lagre som PDF"),
                                   QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("ButtonPdf"));
    // The tag is a local of the constructor and is captured by value, as the click comes after the
    // constructor has returned.
    connect(pdf, &QPushButton::clicked, this, [this, tag] {
        SavePdf(this, QCoreApplication::translate("HistoryWindow", "Historikk %1.pdf").arg(tag),
                m_context, {windowTitle(), m_context.farm, m_plot, {m_heading}, m_model});
    });
    layout->addWidget(buttons);
    ResizeToShowTheTables(this, QSize(760, 520));
}
