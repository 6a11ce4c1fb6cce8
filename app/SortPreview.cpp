/*
 * Turns the request the sending page would send into a line of counts and, when sorting by weight,
 * a histogram with its limits. A full pass works out both and keeps the day's weights in m_today;
 * a pass for the limits alone redraws from those kept weights. With a request in hand the full
 * pass ends in the limits pass, so the drawing is done in one place.
 */
#include "SortPreview.h"

#include "WeightHistogram.h"

#include "season/SeasonDecisions.h"
#include "stick/SortingPreview.h"

#include "common/FileProblem.h"
#include "common/RealText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The tooltip names a few of each port's animals: a screenful at most.
constexpr std::size_t ListedPerPort = 12;

} // namespace

SortPreview::SortPreview(QWidget* countsParent, QWidget* weightsParent)
    : QObject(countsParent), m_counts(new QLabel(countsParent)),
      m_weights(new QWidget(weightsParent)), m_histogram(new WeightHistogram(m_weights)),
      m_weightsText(new QLabel(m_weights)) {
    m_counts->setObjectName(QStringLiteral("LabelSortPreview"));
    m_counts->setWordWrap(true);
    m_weights->setObjectName(QStringLiteral("SortWeights"));
    m_histogram->setObjectName(QStringLiteral("SortHistogram"));
    m_histogram->setMinimumHeight(150);
    QSizePolicy policy = m_histogram->sizePolicy();
    policy.setRetainSizeWhenHidden(true); // the window keeps its size as the weights come and go
    m_histogram->setSizePolicy(policy);
    m_histogram->setLegend({{WeightHistogram::Bars,
                             QCoreApplication::translate("SortPreview", "vekt ved siste veiing")}});
    m_weightsText->setObjectName(QStringLiteral("LabelSortWeights"));
    m_weightsText->setWordWrap(true);
    // Two lines kept for each text, so that the window does not grow as the texts come.
    for (QLabel* text : {m_counts, m_weightsText})
        text->setMinimumHeight(2 * text->fontMetrics().lineSpacing());
    auto* layout = new QVBoxLayout(m_weights);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_histogram, 1);
    layout->addWidget(m_weightsText);
}

void SortPreview::show(const std::optional<flokk::SendRequest>& request,
                       const flokk::ForecastChoices& today) {
    // Settled before the check for a missing request, so that clearing the line also takes away
    // the bold and the colour of an earlier warning.
    const bool unsorted = request && flokk::WeighingGoesUnsorted(*request);
    QFont font = m_counts->font();
    font.setBold(unsorted);
    m_counts->setFont(font);
    QPalette palette = m_counts->palette();
    // The ordinary colour is taken from the parent, since the label's own palette may still hold
    // the warning colour from the last call.
    palette.setColor(QPalette::WindowText,
                     unsorted ? QColor(0x9c, 0x27, 0x06) // 7.8:1 on white
                              : m_counts->parentWidget()->palette().color(QPalette::WindowText));
    m_counts->setPalette(palette);
    m_counts->setToolTip(QString());
    if (!request) {
        m_counts->clear();
        return;
    }
    // Emptied before anything can throw: after an error, or in another sorting mode, no weights of
    // an earlier request are left to be drawn.
    m_today = {};
    try {
        // ButtonSendClick adds the season's decisions in the same way, so the counts are of what
        // would be sent.
        const auto preview = flokk::PreviewSorting(flokk::WithSeasonDecisions(*request, today));
        m_counts->setText(QString::fromStdString(preview ? flokk::SortingPreviewText(*preview)
                                                         : flokk::RegisterMissingMessage()));
        if (preview)
            m_counts->setToolTip(
                QString::fromStdString(flokk::PortAnimalsText(*preview, ListedPerPort)));
        if (preview && request->sortingMode == flokk::SortingMode::ByWeight)
            m_today = flokk::WeightsForSortingToday(*request, preview->tags, today);
    } catch (const std::exception& error) {
        // A register or archive that cannot be read is told here; the send says it again.
        m_counts->setText(QString::fromStdString(flokk::ErrorMessage(error)));
    }
    // Reached after an error too; m_today is then empty and the histogram is hidden.
    showLimits(*request);
}

void SortPreview::showLimits(const flokk::SendRequest& request) {
    const auto limit = [](const std::string& text) {
        return static_cast<double>(flokk::TextToReal(text));
    };
    const double low = limit(request.lowLimit), high = limit(request.highLimit);
    const std::optional<flokk::LastWeighing>& last = m_today.weighing;
    m_histogram->setWeights(last ? last->kilograms : std::vector<double>(), {});
    m_histogram->setLimits({{low, QStringLiteral("A")}, {high, QStringLiteral("B")}});
    m_histogram->setVisible(last && !last->kilograms.empty());
    m_weightsText->setText(QString::fromStdString(
        flokk::WeightsTodayText(m_today, request.lowLimit, request.highLimit)));
}
