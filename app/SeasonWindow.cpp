#include "SeasonWindow.h"

#include "PayWeeksPlot.h"
#include "ReportTableModel.h"
#include "WeightHistogram.h"
#include "WeightOverTime.h"

#include "farm/JobKind.h"
#include "results/ReadBackReport.h"
#include "stick/SendJob.h"

#include "common/TextCodec.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The window's tabs, in order: the delivery's and its pay's come last, and only with the lambs.
enum class SeasonTab { Fetches, NotSeen, Delivery, Pay };

struct SeasonTabCaption {
    SeasonTab tab;
    const char* caption;
};
constexpr std::array<SeasonTabCaption, 4> SeasonTabsInOrder = {{
    {SeasonTab::Fetches, QT_TRANSLATE_NOOP("SeasonWindow", "&Hentinger (%1)")},
    {SeasonTab::NotSeen, QT_TRANSLATE_NOOP("SeasonWindow", "&Ikke sett i år (%1)")},
    {SeasonTab::Delivery, QT_TRANSLATE_NOOP("SeasonWindow", "Leveri&ng")},
    {SeasonTab::Pay, QT_TRANSLATE_NOOP("SeasonWindow", "Oppgjør per &uke")},
}};

constexpr bool TabsStandAtTheirNumbers() {
    for (std::size_t i = 0; i < SeasonTabsInOrder.size(); ++i)
        if (static_cast<std::size_t>(SeasonTabsInOrder[i].tab) != i)
            return false;
    return true;
}
static_assert(TabsStandAtTheirNumbers(), "a season tab's index must be its kind's number");

SeasonTab tabInFront(const QTabWidget* tabs) {
    for (const SeasonTabCaption& tab : SeasonTabsInOrder)
        if (static_cast<int>(tab.tab) == tabs->currentIndex())
            return tab.tab;
    return SeasonTab::Fetches;
}

} // namespace

SeasonWindow::SeasonWindow(const flokk::SeasonOverview& season, ArchiveWindowContext context,
                           QWidget* parent, std::optional<DeliveryPage::Source> delivery,
                           std::optional<PayPage::Source> pay)
    : QDialog(parent), m_context(std::move(context)), m_year(season.year) {
    setObjectName(QStringLiteral("SeasonWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("SeasonWindow", "Sesongen %1").arg(season.year));
    auto* layout = new QVBoxLayout(this);
    AddUnreadableNote(season.unreadable, QStringLiteral("SeasonUnreadable"), layout, this);

    WeightOverTime::Series lambs{
        QCoreApplication::translate("SeasonWindow", "snittvekt lam"), WeightOverTime::Line, {}};
    for (const flokk::SeasonFetch& fetch : season.fetches)
        if (flokk::IsWeighing(fetch.jobKind) && fetch.lambs.count > 0)
            lambs.points.push_back({fetch.day, fetch.lambs.mean, false});
    m_plot = new WeightOverTime(this);
    m_plot->setSeries({lambs});
    m_plot->setMinimumHeight(200);
    layout->addWidget(m_plot);

    m_tables = new QTabWidget(this);
    m_tables->setObjectName(QStringLiteral("SeasonTables"));
    // Every tab whole and in sight: the window's least width is the tab bar's.
    m_tables->setUsesScrollButtons(false);
    m_tables->setElideMode(Qt::ElideNone);
    std::vector<flokk::ReportRow> fetches;
    for (const flokk::SeasonFetch& fetch : season.fetches)
        fetches.push_back(flokk::RowOfCells(flokk::SeasonCells(fetch)));
    m_fetches = new ReportTableModel(std::move(fetches), flokk::SeasonColumns(), this);
    QWidget* fetchesPage = ArchiveTable(m_fetches, QStringLiteral("SeasonTable"), m_tables);

    auto* notSeenPage = new QWidget(m_tables);
    auto* notSeenLayout = new QVBoxLayout(notSeenPage);
    const QString explanation =
        season.registerFound
            ? QCoreApplication::translate(
                  "SeasonWindow",
                  "Dyr i registeret som ingen veiing i %1 har lest, med siste lesing "
                  "i arkivet. Etter sanking er dette dyra som fortsatt mangler.")
                  .arg(season.year)
            : QString::fromStdString(flokk::RegisterMissingMessage());
    auto* notSeenText = new QLabel(explanation, notSeenPage);
    notSeenText->setWordWrap(true);
    notSeenLayout->addWidget(notSeenText);
    if (season.withoutTag > 0) {
        m_notLookedFor = QString::fromStdString(flokk::NotLookedForMessage(season.withoutTag));
        auto* withoutTag = new QLabel(m_notLookedFor, notSeenPage);
        withoutTag->setObjectName(QStringLiteral("SeasonNotLookedFor"));
        withoutTag->setWordWrap(true);
        notSeenLayout->addWidget(withoutTag);
    }
    std::vector<flokk::ReportRow> notSeen;
    for (const flokk::NotSeenAnimal& animal : season.notSeen)
        notSeen.push_back(flokk::RowOfCells(flokk::NotSeenCells(animal)));
    m_notSeen = new ReportTableModel(std::move(notSeen), flokk::NotSeenColumns(), this);
    notSeenLayout->addWidget(ArchiveTable(m_notSeen, QStringLiteral("NotSeenTable"), notSeenPage),
                             1);
    if (delivery)
        m_delivery = new DeliveryPage(std::move(*delivery), m_tables);
    if (pay && m_delivery)
        m_pay = new PayPage(std::move(*pay), m_tables);

    const auto pageOf = [&](SeasonTab tab) -> QWidget* {
        switch (tab) {
        case SeasonTab::Fetches:
            return fetchesPage;
        case SeasonTab::NotSeen:
            return notSeenPage;
        case SeasonTab::Delivery:
            return m_delivery;
        case SeasonTab::Pay:
            break;
        }
        return m_pay;
    };
    const auto captionOf = [&season](const SeasonTabCaption& tab) {
        const QString caption = QCoreApplication::translate("SeasonWindow", tab.caption);
        switch (tab.tab) {
        case SeasonTab::Fetches:
            return caption.arg(season.fetches.size());
        case SeasonTab::NotSeen:
            return caption.arg(season.notSeen.size());
        default:
            return caption;
        }
    };
    for (const SeasonTabCaption& tab : SeasonTabsInOrder) {
        QWidget* page = pageOf(tab.tab);
        if (!page)
            break; // only the last are left out, so that the others stand at their numbers
        m_tables->addTab(page, captionOf(tab));
    }
    if (m_delivery) {
        // The delivery has its own plot, and its table wants the room.
        connect(m_tables, &QTabWidget::currentChanged, this, [this] {
            const bool delivery = tabInFront(m_tables) == SeasonTab::Delivery;
            m_plot->setVisible(!delivery);
            if (delivery)
                m_delivery->reckonOnce();
        });
    }
    if (m_pay) {
        // Reckoned for the day and choices the delivery tab shows when the farmer turns to it.
        connect(m_tables, &QTabWidget::currentChanged, this, [this] {
            if (tabInFront(m_tables) != SeasonTab::Pay)
                return;
            m_plot->setVisible(false);
            m_delivery->reckonOnce();
            m_pay->reckon(m_delivery->list(), m_delivery->choices());
        });
    }
    takeTheLeastOfThePageInFront();
    connect(m_tables, &QTabWidget::currentChanged, this,
            &SeasonWindow::takeTheLeastOfThePageInFront);
    layout->addWidget(m_tables, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pdf = buttons->addButton(QCoreApplication::translate("SeasonWindow", "&Lagre som PDF"),
                                   QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("ButtonPdf"));
    // The page in front goes on paper: the fetches, the animals still missing, or the delivery.
    connect(pdf, &QPushButton::clicked, this, [this] {
        const SeasonTab inFront = tabInFront(m_tables);
        if (inFront == SeasonTab::Pay) {
            const PdfDocument document{m_pay->title(), m_context.farm, m_pay->plot(),
                                       m_pay->lines(), m_pay->rows()};
            SavePdf(this, m_pay->fileName(), m_context, document);
            return;
        }
        if (inFront == SeasonTab::Delivery) {
            const PdfDocument document{m_delivery->title(), m_context.farm, m_delivery->plot(),
                                       m_delivery->lines(), m_delivery->table()};
            SavePdf(this, m_delivery->fileName(), m_context, document);
            return;
        }
        const bool missing = inFront == SeasonTab::NotSeen;
        PdfDocument document{windowTitle(),
                             m_context.farm,
                             missing ? nullptr : m_plot,
                             {},
                             missing ? m_notSeen : m_fetches};
        if (missing) {
            document.title =
                QCoreApplication::translate("SeasonWindow", "Ikke sett i %1").arg(m_year);
            if (!m_notLookedFor.isEmpty())
                document.lines << m_notLookedFor;
        }
        // The proposed name stays Bokmål, as every file the program names.
        SavePdf(this,
                (missing ? QCoreApplication::translate("SeasonWindow", "Ikke sett i %1.pdf")
                         : QCoreApplication::translate("SeasonWindow", "Sesongen %1.pdf"))
                    .arg(m_year),
                m_context, document);
    });
    layout->addWidget(buttons);
    ResizeToShowTheTables(this, QSize(960, 600));
}

// As tall as the tallest page from the start: a window that grows when a tab is picked is laid
// out in its old height until the window manager has framed the new one. Measured as it is
// shown, once its pages can be laid out, and before it is on the screen.
void SeasonWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_measured)
        return;
    m_measured = true;
    int height = std::max(this->height(), tallestPageLeastHeight());
    if (const QScreen* screen = this->screen())
        height = std::min(height, screen->availableGeometry().height() - 40); // its frame
    resize(width(), height);
}

// The least size is the page in front's, not the largest page's: the delivery's choices and plot
// with the season's plot above would not fit a laptop's screen.
void SeasonWindow::takeTheLeastOfThePageInFront() {
    for (int index = 0; index < m_tables->count(); ++index) {
        const auto policy =
            index == m_tables->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        m_tables->widget(index)->setSizePolicy(policy, policy);
    }
    // At once, so that the page coming forward is never laid out in the other's least.
    if (QLayout* whole = layout())
        whole->activate();
    fitLeastHeight();
}

// Each page brought forward in turn at the window's width, without what a pick of the page
// reckons, and the one in front again.
int SeasonWindow::tallestPageLeastHeight() {
    const QSignalBlocker blocker(m_tables);
    const int inFront = m_tables->currentIndex();
    int tallest = 0;
    for (int index = 0; index < m_tables->count(); ++index) {
        m_tables->setCurrentIndex(index);
        m_plot->setVisible(m_tables->currentWidget() != m_delivery &&
                           m_tables->currentWidget() != m_pay);
        takeTheLeastOfThePageInFront();
        // The page's wrapped texts at the window's width, not at the size it was last shown in.
        QWidget* page = m_tables->currentWidget();
        for (QWidget* laidOut : {page->parentWidget(), page})
            if (QLayout* own = laidOut->layout())
                own->activate();
        fitLeastHeight();
        tallest = std::max(tallest, minimumHeight());
    }
    m_tables->setCurrentIndex(inFront);
    m_plot->setVisible(m_tables->currentWidget() != m_delivery &&
                       m_tables->currentWidget() != m_pay);
    takeTheLeastOfThePageInFront();
    return tallest;
}

void SeasonWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitLeastHeight();
}

// The delivery's wrapped texts take more lines the narrower the window.
void SeasonWindow::fitLeastHeight() {
    KeepWrappedTextsWhole(this);
}
