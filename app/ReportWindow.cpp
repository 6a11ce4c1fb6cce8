#include "ReportWindow.h"

#include "ReportTableModel.h"
#include "WeightHistogram.h"

#include "results/ResultRecord.h"
#include "stick/JobKinds.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct Filter {
    const char* caption;
    bool (*shows)(const flokk::ReportRow&);
};

const Filter Filters[] = {
    {"Alle lesinger", [](const flokk::ReportRow& row) { return !row.notReadBack; }},
    {"Rettede vekter", [](const flokk::ReportRow& row) { return row.corrected; }},
    {"Hoppet over", [](const flokk::ReportRow& row) { return row.skipped; }},
    {"Tvilsomme vekter", [](const flokk::ReportRow& row) { return row.doubtful; }},
    {flokk::ReadTwiceHeading, [](const flokk::ReportRow& row) { return row.readTwice; }},
    {flokk::UnknownTagsHeading, [](const flokk::ReportRow& row) { return row.unknown; }},
    {flokk::NotReadBackHeading, [](const flokk::ReportRow& row) { return row.notReadBack; }},
};

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

ReportWindow::ReportWindow(const flokk::ReadBackReport& report, const QString& title,
                           std::function<void(QWidget*)> writeAgain, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReportWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Siste lesing: ") + title);
    auto* layout = new QVBoxLayout(this);

    auto* counts = new QLabel(Text(flokk::ReportSummary(report)), this);
    counts->setObjectName(QStringLiteral("ReportCounts"));
    counts->setWordWrap(true);
    layout->addWidget(counts);
    if (!report.neighbours.empty()) {
        // The sorting list after a gathering.
        QStringList lines;
        for (const std::string& line : flokk::NeighbourLines(report.neighbours))
            lines << Text(line);
        auto* neighbours = new QLabel(QString::fromUtf8(flokk::NeighboursHeading) +
                                          QStringLiteral(":\n") + lines.join(u'\n'),
                                      this);
        neighbours->setObjectName(QStringLiteral("ReportNeighbours"));
        neighbours->setTextFormat(Qt::PlainText);
        neighbours->setWordWrap(true);
        neighbours->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(neighbours);
    }
    if (flokk::IsWeighingJob(report.jobKind)) {
        std::vector<double> sent, corrected;
        for (const auto& record : report.records)
            if (record.weightSent)
                (record.corrected ? corrected : sent).push_back(*record.weightSent);
        sent.insert(sent.end(), corrected.begin(), corrected.end());
        auto* histogram = new WeightHistogram(this);
        const auto adultLimit = static_cast<double>(flokk::AdultWeightLimit);
        histogram->setWeights(sent, corrected);
        // The upload's highest weights, where they fall among the weights read.
        histogram->setLimits({{static_cast<double>(flokk::LambWeightLimit(report.jobKind)),
                               QStringLiteral("lam"), false},
                              {adultLimit, QStringLiteral("voksne"), false}});
        histogram->setLegend({{WeightHistogram::Bars, QStringLiteral("sendt som lest")},
                              {WeightHistogram::Marked, QStringLiteral("rettet")}});
        histogram->setMinimumHeight(200);
        layout->addWidget(histogram);
    }

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("ReportFilter"));
    m_filter->setAccessibleName(QStringLiteral("Vis"));
    for (const Filter& filter : Filters)
        m_filter->addItem(QString::fromUtf8(filter.caption));
    auto* show = new QLabel(QStringLiteral("&Vis:"), this);
    show->setBuddy(m_filter);
    auto* row = new QHBoxLayout;
    row->addWidget(show);
    row->addWidget(m_filter, 1);
    layout->addLayout(row);

    m_model = new ReportTableModel(flokk::ReportRows(report), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("ReportTable"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The report's order until a column is clicked (enabling sorts by the indicator's column).
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns as wide as their first rows ask: measuring every row of a large read-back would
    // keep the window from opening at once.
    m_table->horizontalHeader()->setResizeContentsPrecision(250);
    layout->addWidget(m_table, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // For when the portal's import went wrong: the same file, the same place, written whole.
    auto* again = buttons->addButton(QStringLiteral("&Skriv fila til Flokkreg på nytt"),
                                     QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("ButtonSkrivPaNytt"));
    connect(again, &QPushButton::clicked, this,
            [this, writeAgain = std::move(writeAgain)] { writeAgain(this); });
    layout->addWidget(buttons);

    connect(m_filter, &QComboBox::currentIndexChanged, this, &ReportWindow::filter);
    filter(0);
    resize(900, 600);
}

void ReportWindow::filter(int index) {
    m_model->setFilter(Filters[index].shows);
}
