/*
 * Shows one read-back report in a dialog: the counts, the neighbours if there are some, a
 * histogram for a weighing, and a table of rows to choose among. The constructor builds it from
 * top to bottom and connects the parts. After that the filter box acts on the table model through
 * filter, an activated row asks m_context for the animal's history, and the buttons write the file
 * again or save a PDF made from the same texts, plot and model as the window shows.
 */
#include "ReportWindow.h"

#include "ReportTableModel.h"
#include "WeightHistogram.h"

#include "farm/JobKind.h"
#include "results/ResultRecord.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Filter {
    const char* caption;
    // A plain function pointer, so the tests in the table below cannot capture anything.
    bool (*shows)(const flokk::ReportRow&);
    bool coresHeading = false; // a heading of the report itself, looked up as the core has it
};

// An entry's place here is its index in the filter box, and filter looks the test up by it, so the
// two must keep the same order. The first entry leaves out the rows not read back; the last shows
// only those.
const Filter Filters[] = {
    {QT_TRANSLATE_NOOP("ReportWindow", "Alle lesinger"),
     [](const flokk::ReportRow& row) { return !row.notReadBack; }},
    {QT_TRANSLATE_NOOP("ReportWindow", "Rettede vekter"),
     [](const flokk::ReportRow& row) { return row.corrected; }},
    {QT_TRANSLATE_NOOP("ReportWindow", "Hoppet over"),
     [](const flokk::ReportRow& row) { return row.skipped; }},
    {QT_TRANSLATE_NOOP("ReportWindow", "Tvilsomme vekter"),
     [](const flokk::ReportRow& row) { return row.doubtful; }},
    {flokk::ReadTwiceHeading, [](const flokk::ReportRow& row) { return row.readTwice; }, true},
    {flokk::UnknownTagsHeading, [](const flokk::ReportRow& row) { return row.unknown; }, true},
    {flokk::NotReadBackHeading, [](const flokk::ReportRow& row) { return row.notReadBack; }, true},
};

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

ReportWindow::ReportWindow(const flokk::ReadBackReport& report, const QString& title,
                           std::function<void(QWidget*)> writeAgain, ArchiveWindowContext context,
                           QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("ReportWindow"));
    // The window deletes itself when closed, so it must be made with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("ReportWindow", "Siste lesing: %1").arg(title));
    auto* layout = new QVBoxLayout(this);

    m_counts = Text(flokk::ReportSummary(report));
    auto* counts = new QLabel(m_counts, this);
    counts->setObjectName(QStringLiteral("ReportCounts"));
    counts->setWordWrap(true);
    layout->addWidget(counts);
    if (!report.neighbours.empty()) {
        // The sorting list after a gathering.
        QStringList lines;
        for (const std::string& line : flokk::NeighbourLines(report.neighbours))
            lines << Text(line);
        auto* neighbours = new QLabel(Text(flokk::ReportWord(flokk::NeighboursHeading)) +
                                          QStringLiteral(":\n") + lines.join(u'\n'),
                                      this);
        neighbours->setObjectName(QStringLiteral("ReportNeighbours"));
        // Set as plain text so that the line breaks stay and nothing in a line is taken for
        // markup.
        neighbours->setTextFormat(Qt::PlainText);
        neighbours->setWordWrap(true);
        neighbours->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(neighbours);
    }
    if (flokk::IsWeighing(report.jobKind)) {
        // Records without a sent weight are left out. After the insert, sent holds all the weights
        // and corrected those of them to mark: 41 and 43 as read and 60 corrected give 41, 43, 60
        // and, to mark, 60.
        std::vector<double> sent, corrected;
        for (const auto& record : report.records)
            if (record.weightSent)
                (record.corrected ? corrected : sent).push_back(*record.weightSent);
        sent.insert(sent.end(), corrected.begin(), corrected.end());
        auto* histogram = m_histogram = new WeightHistogram(this);
        const auto adultLimit = static_cast<double>(flokk::AdultWeightLimit);
        histogram->setWeights(sent, corrected);
        // The upload's highest weights, where they fall among the weights read.
        histogram->setLimits(
            {{static_cast<double>(flokk::LambWeightLimit(report.jobKind)),
              QCoreApplication::translate("ReportWindow", "lam"), false},
             {adultLimit, QCoreApplication::translate("ReportWindow", "voksne"), false}});
        histogram->setLegend(
            {{WeightHistogram::Bars, Text(flokk::ReportWord(flokk::SentAsReadText))},
             {WeightHistogram::Marked, QCoreApplication::translate("ReportWindow", "rettet")}});
        histogram->setMinimumHeight(200);
        layout->addWidget(histogram);
    }

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("ReportFilter"));
    m_filter->setAccessibleName(QCoreApplication::translate("ReportWindow", "Vis"));
    for (const Filter& filter : Filters)
        m_filter->addItem(filter.coresHeading
                              ? Text(flokk::ReportWord(filter.caption))
                              : QCoreApplication::translate("ReportWindow", filter.caption));
    auto* show = new QLabel(QCoreApplication::translate("ReportWindow", "&Vis:"), this);
    show->setBuddy(m_filter);
    auto* row = new QHBoxLayout;
    row->addWidget(show);
    row->addWidget(m_filter, 1);
    layout->addLayout(row);

    m_model = new ReportTableModel(flokk::ReportRows(report), flokk::ReportColumns(), this);
    m_table = ArchiveTable(m_model, QStringLiteral("ReportTable"), this);
    // The tag is read from the first column, whichever cell was activated. With an empty tag, or
    // no showHistory in the context, nothing happens.
    connect(m_table, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        const QString tag = m_model->index(index.row(), 0).data().toString();
        if (!tag.isEmpty() && m_context.showHistory)
            m_context.showHistory(this, tag);
    });
    layout->addWidget(m_table, 1);

    // A push button in a dialog takes Enter by default. The loop that turns this off reaches only
    // the buttons already in the box, so it has to stay after the last addButton.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // For when the portal's import went wrong: the same file, the same place, written whole.
    auto* again = buttons->addButton(
        QCoreApplication::translate("ReportWindow", "&Skriv fila til Flokkreg på nytt"),
        QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("ButtonSkrivPaNytt"));
    // The callback is moved into the connection, so the constructor must not use writeAgain after
    // this.
    connect(again, &QPushButton::clicked, this,
            [this, writeAgain = std::move(writeAgain)] { writeAgain(this); });
    auto* pdf = buttons->addButton(QCoreApplication::translate("ReportWindow", "&Lagre som PDF"),
                                   QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("ButtonPdf"));
    // The members are read at the click, so the table goes in as filtered and sorted at that time.
    // The plot is there only for a weighing, the one case that sets m_histogram here. The title is
    // captured as a copy, since the reference need not outlast the constructor.
    connect(pdf, &QPushButton::clicked, this, [this, title] {
        SavePdf(this, QCoreApplication::translate("ReportWindow", "Lesing %1.pdf").arg(title),
                m_context, {windowTitle(), m_context.farm, m_histogram, {m_counts}, m_model});
    });
    // Enter on a row opens the animal's history, never a button.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
    layout->addWidget(buttons);

    // The box chose its first entry when it was filled, before this connection, so filter is
    // called once by hand. Without that call the model would have no filter and would show the
    // rows not read back under the first caption too.
    connect(m_filter, &QComboBox::currentIndexChanged, this, &ReportWindow::filter);
    filter(0);
    ResizeToShowTheTables(this, QSize(900, 600));
}

void ReportWindow::filter(int index) {
    m_model->setFilter(Filters[index].shows);
}

// The counts and the neighbours wrap to more lines the narrower the window.
void ReportWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    KeepWrappedTextsWhole(this);
}
