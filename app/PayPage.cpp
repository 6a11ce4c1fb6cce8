/*
 * Reckons the pay for the lambs of a delivery list week by week, and shows it as notes, summary
 * lines, bars and a table, with the price table as editable text below. FromSettings makes a
 * Source of the stored price table, and the constructor builds the widgets without figures.
 * reckon() fills them from a list and choices and keeps both, so that takeTable() can reckon again
 * with another price table. title(), fileName() and lines() describe the last reckoning.
 */
#include "PayPage.h"

#include "ArchiveTable.h"
#include "DayDate.h"
#include "PayWeeksPlot.h"
#include "ReportTableModel.h"

#include "results/ReadBackReport.h"
#include "results/ReportNumbers.h"
#include "settings/Config.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

PayPage::Source PayPage::FromSettings(SettingsStore& store, SeasonLambsToRead lambs) {
    Source source;
    source.lambs = std::move(lambs);
    source.whereKept = QCoreApplication::translate("PayPage", "innstillingen %1 (%2)")
                           .arg(Config::name(Config::Key::Pristabell), store.whereKept());
    const QString stored = store.readTextOrDefault(Config::Key::Pristabell);
    // The table a Source starts with is written out as text first. It stands when the setting is
    // blank and when it can't be read; only the second case also gives a note, naming where the
    // setting is kept.
    source.tableText = Text(flokk::PayTableText(source.table));
    if (!stored.trimmed().isEmpty()) {
        const flokk::PayTableReading reading = flokk::PayTableFromText(stored.toStdString());
        if (reading.table) {
            source.table = *reading.table;
            source.tableText = stored;
        } else {
            source.tableNote = Text(
                flokk::UnreadablePayTableNote(source.whereKept.toStdString(), reading.garbledLine));
        }
    }
    // The store is held by reference, so it has to outlive the page that is given this function.
    source.keep = [&store](const QString& text) { store.writeText(Config::Key::Pristabell, text); };
    return source;
}

// The other members of source are moved out here, but tableText is left in place: the body still
// reads it for the text box.
PayPage::PayPage(Source source, QWidget* parent)
    : QWidget(parent), m_lambs(std::move(source.lambs)), m_table(std::move(source.table)),
      m_tableNote(std::move(source.tableNote)), m_whereKept(std::move(source.whereKept)),
      m_keep(std::move(source.keep)) {
    setObjectName(QStringLiteral("PayPage"));
    auto* layout = new QVBoxLayout(this);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("PayNotes"));
    m_notes->setWordWrap(true);
    layout->addWidget(m_notes);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("PaySummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_summary);
    m_plot = new PayWeeksPlot(this);
    layout->addWidget(m_plot);
    m_rows = new ReportTableModel({}, flokk::PayColumns(), this);
    layout->addWidget(ArchiveTable(m_rows, QStringLiteral("PayTable"), this), 1);

    auto* tableRow = new QHBoxLayout;
    layout->addLayout(tableRow);
    auto* label = new QLabel(QCoreApplication::translate("PayPage", "&Pristabell:"), this);
    label->setAlignment(Qt::AlignTop);
    tableRow->addWidget(label);
    m_text = new QPlainTextEdit(source.tableText, this);
    m_text->setObjectName(QStringLiteral("PayTableText"));
    m_text->setMaximumHeight(m_text->fontMetrics().height() * 6);
    label->setBuddy(m_text);
    tableRow->addWidget(m_text, 1);
    auto* apply =
        new QPushButton(QCoreApplication::translate("PayPage", "&Bruk pristabellen"), this);
    apply->setObjectName(QStringLiteral("PayTableApply"));
    tableRow->addWidget(apply, 0, Qt::AlignTop);
    connect(apply, &QPushButton::clicked, this, [this] { takeTable(); });
    showNotes();
}

// Text that reads as a price table is used, clears the old note and is kept exactly as typed. Text
// that doesn't read stays in the box to be corrected, while the page reckons with the default
// table; m_keep is not called then, so the table kept earlier isn't overwritten.
void PayPage::takeTable() {
    const QString typed = m_text->toPlainText();
    const flokk::PayTableReading reading = flokk::PayTableFromText(typed.toStdString());
    if (reading.table) {
        m_table = *reading.table;
        m_tableNote.clear();
        if (m_keep)
            m_keep(typed);
    } else {
        m_table = flokk::DefaultPayTable();
        m_tableNote =
            Text(flokk::UnreadablePayTableNote(m_whereKept.toStdString(), reading.garbledLine));
    }
    // The page's own list and choices go in by reference, so reckon() assigns them to themselves
    // here and must not clear either member before it has read its arguments.
    reckon(m_list, m_choices);
}

void PayPage::reckon(const flokk::DeliveryList& list, const flokk::ForecastChoices& choices) {
    m_list = list;
    m_choices = choices;
    m_pay = flokk::DeliveryPayOf(m_lambs.lambs(), m_list, m_choices, m_table);
    std::vector<flokk::ReportRow> rows;
    rows.reserve(m_pay.lambs.size());
    for (const flokk::LambPay& lamb : m_pay.lambs)
        rows.push_back(flokk::RowOfCells(flokk::PayCells(lamb, m_pay, flokk::WordsFor::Farmer)));
    m_rows->setRows(std::move(rows));
    std::vector<PayWeeksPlot::Bar> bars;
    // weeks and totals are read by the same index, so bar k has the week number and the sum of the
    // same week. The sum is given twice, as the bar's height and as its text without decimals.
    for (std::size_t k = 0; k < flokk::PayWeeks; ++k)
        bars.push_back({QCoreApplication::translate("PayPage", "uke %1").arg(m_pay.weeks[k]),
                        m_pay.totals[k],
                        QCoreApplication::translate("PayPage", "%1 kr")
                            .arg(Text(flokk::NumberText(m_pay.totals[k], 0)))});
    m_plot->setBars(std::move(bars));
    QStringList summary;
    for (const std::string& line : flokk::PayLines(m_pay))
        summary << Text(line);
    m_summary->setText(summary.join(QLatin1Char('\n')));
    // The note on steps without pay depends on both the choices and the price table, so the notes
    // are made anew after each reckoning.
    showNotes();
}

// The order is fixed: the unreadable table first, then the steps the table has no pay for, if
// there are any, and last what the reckoning leaves out, which is added every time.
void PayPage::showNotes() {
    QStringList notes;
    if (!m_tableNote.isEmpty())
        notes << m_tableNote;
    if (const std::string steps = flokk::StepsWithoutPayNote(m_choices.prices, m_table);
        !steps.empty())
        notes << Text(steps);
    notes << Text(flokk::PayLeavesOutNote());
    m_notes->setText(notes.join(QLatin1Char('\n')));
}

QString PayPage::title() const {
    return QCoreApplication::translate("PayPage", "Oppgjør per uke fra %1")
        .arg(DateOfDay(m_choices.day).toString(QStringLiteral("dd.MM.yyyy")));
}

QString PayPage::fileName() const {
    return QCoreApplication::translate("PayPage", "Oppgjør per uke %1.pdf")
        .arg(DateOfDay(m_choices.day).toString(QStringLiteral("dd.MM.yyyy")));
}

QStringList PayPage::lines() const {
    // The notes are taken back from the label, split at the line breaks showNotes() joined them
    // with, so the PDF carries the same notes as the page.
    QStringList lines = m_notes->text().split(QLatin1Char('\n'));
    for (const std::string& line : flokk::PayLines(m_pay))
        lines << Text(line);
    return lines;
}
