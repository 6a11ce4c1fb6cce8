/*
 * Forecasts the lambs' weights for a chosen delivery day and shows them as a table, a histogram
 * and lines of text. The constructor fills the boxes from the given choices and connects them
 * last. From then on a pick runs takeChoices, which copies the boxes into m_choices and passes
 * them to m_keep, and then reckon, which rebuilds m_list and what is shown from it. If the lambs
 * are not read when the page is made, the first reckoning waits for reckonOnce or a pick.
 */
#include "DeliveryPage.h"

#include "ArchiveTable.h"
#include "DayDate.h"
#include "ReportTableModel.h"
#include "WeightHistogram.h"

#include "farm/NumberedValue.h"
#include "results/ReadBackReport.h"
#include "results/ReportNumbers.h"
#include "stick/SendJob.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The target kinds in the order of their box's items.
constexpr std::array<flokk::TargetKind, 2> ShownTargetKinds = {flokk::TargetKind::Carcass,
                                                               flokk::TargetKind::Live};

// The words are spelt out again in lines(), so a change here needs the same change there.
QString TargetKindCaption(flokk::TargetKind kind) {
    return kind == flokk::TargetKind::Carcass
               ? QCoreApplication::translate("DeliveryPage", "slaktevekt")
               : QCoreApplication::translate("DeliveryPage", "levende vekt");
}

// Reads the kind back through the array the items were added from, so the box's index is the place
// in ShownTargetKinds. An index that matches no kind counts as carcass weight.
flokk::TargetKind ShownTargetKind(const QComboBox* box) {
    return flokk::ValueOfNumber(box->currentIndex(), ShownTargetKinds)
        .value_or(flokk::TargetKind::Carcass);
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Kilograms(double kilograms) {
    return Text(flokk::NumberText(kilograms, 1));
}

QDoubleSpinBox* TargetBox(const QString& name, double kilograms, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    // Range and decimals go before the value: a QDoubleSpinBox clamps and rounds what it is given,
    // and with its default top of 99.99 a target of 120 would be cut.
    box->setRange(1, 200);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" kg"));
    box->setValue(kilograms);
    return box;
}

} // namespace

// Only lambs, keep and choices are moved out of source; season and registerFound are still read
// from it further down. The boxes below are filled from m_choices, not from the emptied
// source.choices.
DeliveryPage::DeliveryPage(Source source, QWidget* parent)
    : QWidget(parent), m_lambs(std::move(source.lambs)), m_keep(std::move(source.keep)),
      m_choices(std::move(source.choices)) {
    setObjectName(QStringLiteral("DeliveryPage"));
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QGridLayout;
    layout->addLayout(choices);
    // The buddy makes the letter after the & in the text move the focus to the box. Each box must
    // therefore exist before its label, whatever their order in the grid.
    const auto label = [this](const QString& text, QWidget* buddy) {
        auto* shown = new QLabel(text, this);
        shown->setBuddy(buddy);
        return shown;
    };

    m_day = new QDateEdit(this);
    m_day->setObjectName(QStringLiteral("DeliveryDay"));
    // Set before the date, which the box holds within its range. Without a season above 0 the
    // range stays as Qt has it.
    if (source.season > 0)
        m_day->setDateRange(DateOfDay(flokk::FirstDeliveryDay(source.season)),
                            DateOfDay(flokk::LastDeliveryDay(source.season)));
    m_day->setDate(DateOfDay(m_choices.day));
    m_day->setCalendarPopup(true);
    m_day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    choices->addWidget(label(QCoreApplication::translate("DeliveryPage", "Leverings&dag:"), m_day),
                       0, 0);
    choices->addWidget(m_day, 0, 1);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("DeliveryTargetKind"));
    for (const flokk::TargetKind kind : ShownTargetKinds)
        m_kind->addItem(TargetKindCaption(kind));
    m_kind->setCurrentIndex(flokk::NumberOfValue(m_choices.targets.kind, ShownTargetKinds));
    choices->addWidget(label(QCoreApplication::translate("DeliveryPage", "&Mål i:"), m_kind), 1, 0);
    choices->addWidget(m_kind, 1, 1);
    m_ewe = TargetBox(QStringLiteral("DeliveryTargetEwe"), m_choices.targets.ewe, this);
    choices->addWidget(label(QCoreApplication::translate("DeliveryPage", "&Søyelam:"), m_ewe), 2,
                       0);
    choices->addWidget(m_ewe, 2, 1);
    m_ram = TargetBox(QStringLiteral("DeliveryTargetRam"), m_choices.targets.ram, this);
    choices->addWidget(label(QCoreApplication::translate("DeliveryPage", "&Værlam:"), m_ram), 3, 0);
    choices->addWidget(m_ram, 3, 1);

    m_feeding = new QComboBox(this);
    m_feeding->setObjectName(QStringLiteral("DeliveryAfterGathering"));
    // The items' places must agree with the numbers ChoiceNumber gives and
    // AfterGatheringFromNumber takes: the index is set by the one below and read by the other in
    // takeChoices. The breeds' box rests on the same rule.
    for (flokk::AfterGathering feeding : flokk::AllAfterGathering)
        m_feeding->addItem(QCoreApplication::translate("DeliveryPage", "%1 (%2 g/dag)")
                               .arg(QString::fromUtf8(flokk::AfterGatheringName(feeding)))
                               .arg(flokk::AfterGatheringGramsPerDay(feeding)));
    m_feeding->setCurrentIndex(flokk::ChoiceNumber(m_choices.afterGathering));
    choices->addWidget(
        label(QCoreApplication::translate("DeliveryPage", "E&tter høstveiinga:"), m_feeding), 0, 2);
    choices->addWidget(m_feeding, 0, 3);
    m_breed = new QComboBox(this);
    m_breed->setObjectName(QStringLiteral("DeliveryBreed"));
    for (flokk::Breed breed : flokk::AllBreeds)
        m_breed->addItem(QString::fromUtf8(flokk::BreedName(breed)));
    m_breed->setCurrentIndex(flokk::ChoiceNumber(m_choices.breed));
    choices->addWidget(label(QCoreApplication::translate("DeliveryPage", "&Rase:"), m_breed), 1, 2);
    choices->addWidget(m_breed, 1, 3);
    m_grazing = new QCheckBox(
        QCoreApplication::translate("DeliveryPage",
                                    "Høstveiinga gjort etter &etterbeite, ikke rett fra sanking"),
        this);
    m_grazing->setToolTip(QCoreApplication::translate(
        "DeliveryPage", "Veiingene etter høstveiinga regnes alltid som etter etterbeite."));
    m_grazing->setObjectName(QStringLiteral("DeliveryGrazing"));
    m_grazing->setChecked(m_choices.weighedFrom == flokk::WeighedFrom::AftermathGrazing);
    choices->addWidget(m_grazing, 2, 2, 1, 2);
    m_steps = new QLineEdit(Text(flokk::PriceTableText(m_choices.prices)), this);
    m_steps->setObjectName(QStringLiteral("DeliverySteps"));
    choices->addWidget(
        label(QCoreApplication::translate("DeliveryPage", "Vekt&grupper, kg slakt:"), m_steps), 3,
        2);
    choices->addWidget(m_steps, 3, 3);
    // Stays hidden until takeChoices meets groups it cannot read; it is hidden again once they can
    // be read.
    m_stepsNote = new QLabel(this);
    m_stepsNote->setObjectName(QStringLiteral("DeliveryStepsNote"));
    layout->addWidget(m_stepsNote);
    m_stepsNote->hide();

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("DeliveryCounts"));
    m_counts->setWordWrap(true);
    layout->addWidget(m_counts);
    if (!source.registerFound) {
        auto* missing = new QLabel(QString::fromStdString(flokk::RegisterMissingMessage()), this);
        missing->setWordWrap(true);
        layout->addWidget(missing);
    }
    m_plot = new WeightHistogram(this);
    m_plot->setObjectName(QStringLiteral("DeliveryPlot"));
    m_plot->setMinimumHeight(160);
    layout->addWidget(m_plot);
    // Starts without rows: the columns are fixed here, and reckon replaces the rows at each
    // reckoning. The stretch of 1 gives the table the spare height of the layout.
    m_table = new ReportTableModel({}, flokk::DeliveryColumns(), this);
    layout->addWidget(ArchiveTable(m_table, QStringLiteral("DeliveryTable"), this), 1);

    // The farmer's picks; the boxes were set above, before any of these could answer.
    const auto changed = [this] {
        // In this order, since reckon works from m_choices and not from the boxes.
        takeChoices();
        reckon();
    };
    connect(m_day, &QDateEdit::dateChanged, this, changed);
    // The targets are converted first, while m_choices still holds the old kind and its weights;
    // takeChoices overwrites both. The signal activated comes from a user's pick, not from code
    // that sets the index.
    connect(m_kind, &QComboBox::activated, this, [this] {
        convertTargets();
        takeChoices();
        reckon();
    });
    connect(m_ewe, &QDoubleSpinBox::valueChanged, this, changed);
    connect(m_ram, &QDoubleSpinBox::valueChanged, this, changed);
    connect(m_feeding, &QComboBox::activated, this, changed);
    connect(m_breed, &QComboBox::activated, this, changed);
    connect(m_grazing, &QCheckBox::toggled, this, changed);
    // Sent on Enter or when the focus leaves, so groups half typed are not judged at every key.
    connect(m_steps, &QLineEdit::editingFinished, this, changed);
    // Without a reckoning here lines() describes an m_list not yet filled, and the table and plot
    // stay empty until reckonOnce is called.
    if (m_lambs.read())
        reckon();
    else // its texts' lines as they will be, for the window's height
        m_counts->setText(lines().join(QLatin1Char('\n')));
}

// A reckoning from the constructor or a changed box counts too, since reckon itself sets
// m_reckoned; calling this again costs nothing.
void DeliveryPage::reckonOnce() {
    if (!m_reckoned)
        reckon();
}

// By the share of a lamb on aftermath, as the list reckons a gathered lamb on the day.
void DeliveryPage::convertTargets() {
    // The box already shows the new kind while m_choices.targets still has the old one: the
    // conversion goes from the second to the first.
    const flokk::TargetKind kind = ShownTargetKind(m_kind);
    const flokk::DeliveryTargets converted = flokk::TargetsAs(
        m_choices.targets, kind, m_choices.breed, flokk::WeighedFrom::AftermathGrazing);
    // Unblocked, the ewe's new value would at once run takeChoices and reckon with the ram's
    // target still in the old kind, and m_keep would be given that mixture.
    const QSignalBlocker eweBlocker(m_ewe), ramBlocker(m_ram);
    // The box rounds to one decimal and keeps within 1 to 200, and takeChoices reads the box
    // afterwards: a converted 17.36 is reckoned with as the 17.4 shown.
    m_ewe->setValue(converted.ewe);
    m_ram->setValue(converted.ram);
}

// Reads all the boxes, whichever of them changed. A list index that stands for no choice leaves
// the earlier choice in place.
void DeliveryPage::takeChoices() {
    m_choices.day = DayOfDate(m_day->date());
    m_choices.targets.kind = ShownTargetKind(m_kind);
    m_choices.targets.ewe = m_ewe->value();
    m_choices.targets.ram = m_ram->value();
    m_choices.afterGathering = flokk::AfterGatheringFromNumber(m_feeding->currentIndex())
                                   .value_or(m_choices.afterGathering);
    m_choices.breed = flokk::BreedFromNumber(m_breed->currentIndex()).value_or(m_choices.breed);
    m_choices.weighedFrom = m_grazing->isChecked() ? flokk::WeighedFrom::AftermathGrazing
                                                   : flokk::WeighedFrom::Gathering;
    // Groups that are no weights keep the ones before, and the farmer is told.
    const auto prices = flokk::PriceTableFromText(m_steps->text().toStdString());
    m_stepsNote->setVisible(!prices);
    if (prices)
        m_choices.prices = *prices;
    else
        m_stepsNote->setText(
            QCoreApplication::translate(
                "DeliveryPage",
                "Vektgruppene må være vekter i kg slakt, lettest først, med mellomrom mellom, som "
                "«13,1-15,0 15,1-16,0 16,1-24,0». Brukt nå: %1.")
                .arg(Text(flokk::PriceTableText(m_choices.prices))));
    // Called before the new reckoning, and also when the groups typed were refused: the choices
    // then carry the earlier groups. An empty m_keep means that nobody wants them.
    if (m_keep)
        m_keep(m_choices);
}

// Rebuilds the list, rows, plot and text together, so they agree on the same choices. The flag is
// set first, and from then on reckonOnce does nothing.
void DeliveryPage::reckon() {
    m_reckoned = true;
    m_list = flokk::DeliveryListOf(m_lambs.lambs(), m_choices);
    std::vector<flokk::ReportRow> rows;
    rows.reserve(m_list.lambs.size());
    const bool carcass = m_choices.targets.kind == flokk::TargetKind::Carcass;
    std::vector<double> forecasts, ready, maybe;
    const flokk::DeliveryWords words;
    for (const flokk::DeliveryLamb& lamb : m_list.lambs) {
        rows.push_back(flokk::RowOfCells(flokk::DeliveryCells(lamb, m_choices, words)));
        // The plot follows the kind the targets are set in, so that bars and target lines share
        // one scale. A lamb without a forecast keeps its row in the table but gets no place in the
        // plot.
        const auto& range = carcass ? lamb.outlook.carcass : lamb.outlook.live;
        if (!range)
            continue;
        // Holds the ready and maybe lambs as well as the rest. Of three lambs, one ready at 19,
        // one maybe at 17 and one with no range, the table gets three rows, forecasts 19 and 17,
        // ready 19 and maybe 17.
        forecasts.push_back(range->forecast);
        if (lamb.outlook.group == flokk::ReadyGroup::Ready)
            ready.push_back(range->forecast);
        else if (lamb.outlook.group == flokk::ReadyGroup::Maybe)
            maybe.push_back(range->forecast);
    }
    m_table->setRows(std::move(rows));
    m_plot->setWeights(forecasts, ready, maybe);
    // Tells two cases apart: no lambs in the list at all, or lambs of which none has a forecast
    // for the day.
    m_plot->setEmptyText(
        m_list.lambs.empty()
            ? QCoreApplication::translate("DeliveryPage", "Ingen lam fra %1 i registeret.")
                  .arg(m_day->minimumDate().year())
            : QCoreApplication::translate(
                  "DeliveryPage",
                  "Ingen lam har en prognose for denne dagen: de er ikke veid de siste %1 dagene "
                  "før den. Vei dem på nytt, eller velg en dag nærmere siste veiing.")
                  .arg(flokk::ForecastNorms.mostDaysAhead));
    const QString unit = carcass ? QCoreApplication::translate("DeliveryPage", "slakt")
                                 : QCoreApplication::translate("DeliveryPage", "levende");
    // Equal targets get a single line and label, as two would lie on top of each other.
    if (m_choices.targets.ewe == m_choices.targets.ram)
        m_plot->setLimits(
            {{m_choices.targets.ewe, QCoreApplication::translate("DeliveryPage", "mål")}});
    else
        m_plot->setLimits(
            {{m_choices.targets.ewe, QCoreApplication::translate("DeliveryPage", "mål søyelam")},
             {m_choices.targets.ram, QCoreApplication::translate("DeliveryPage", "mål værlam")}});
    m_plot->setLegend({{WeightHistogram::Bars,
                        QCoreApplication::translate("DeliveryPage", "prognose, kg %1").arg(unit)},
                       {WeightHistogram::Marked,
                        QString::fromUtf8(flokk::ReadyGroupName(flokk::ReadyGroup::Ready))},
                       {WeightHistogram::Partly,
                        QString::fromUtf8(flokk::ReadyGroupName(flokk::ReadyGroup::Maybe))}});
    // Must come after m_list is renewed, since lines() takes its counts from there.
    m_counts->setText(lines().join(QLatin1Char('\n')));
}

// Takes the day from the box, as title() does. The date is written with dots, which a file name
// may hold, where slashes would split it into folders.
QString DeliveryPage::fileName() const {
    return QCoreApplication::translate("DeliveryPage", "Levering %1.pdf")
        .arg(m_day->date().toString(QStringLiteral("dd.MM.yyyy")));
}

QString DeliveryPage::title() const {
    return QCoreApplication::translate("DeliveryPage", "Levering %1")
        .arg(m_day->date().toString(QStringLiteral("dd.MM.yyyy")));
}

QStringList DeliveryPage::lines() const {
    // The three a delivery is chosen from always, the others when they hold a lamb.
    QStringList counts;
    for (flokk::ReadyGroup group : flokk::AllReadyGroups) {
        // The group's own value is the index into counts, so the enum and that array must keep the
        // same order. With 4 ready, 0 maybe, 7 not ready and the others at 0, three entries are
        // shown, the 0 among them.
        const std::size_t count = m_list.counts[static_cast<std::size_t>(group)];
        if (count > 0 || group == flokk::ReadyGroup::Ready || group == flokk::ReadyGroup::Maybe ||
            group == flokk::ReadyGroup::NotReady)
            counts << QStringLiteral("%1 %2").arg(QString::fromUtf8(flokk::ReadyGroupName(group)),
                                                  QString::number(count));
    }
    const QString kind = m_choices.targets.kind == flokk::TargetKind::Carcass
                             ? QCoreApplication::translate("DeliveryPage", "slaktevekt")
                             : QCoreApplication::translate("DeliveryPage", "levende vekt");
    // The seven texts go into one arg call, which fills the places in a single pass, so a percent
    // sign in an inserted text is not taken for a place. That form takes strings only, hence
    // Kilograms for the numbers.
    return {counts.join(QStringLiteral(", ")) + QLatin1Char('.'),
            QCoreApplication::translate(
                "DeliveryPage",
                "Mål i %1: søyelam %2 kg, værlam %3 kg. Etter høstveiinga: %4. Rase: %5, "
                "høstveiinga %6, senere veiinger etter etterbeite. Vektgrupper: %7 kg slakt.")
                .arg(kind, Kilograms(m_choices.targets.ewe), Kilograms(m_choices.targets.ram),
                     QString::fromUtf8(flokk::AfterGatheringName(m_choices.afterGathering)),
                     QString::fromUtf8(flokk::BreedName(m_choices.breed)),
                     m_choices.weighedFrom == flokk::WeighedFrom::Gathering
                         ? QCoreApplication::translate("DeliveryPage", "rett fra sanking")
                         : QCoreApplication::translate("DeliveryPage", "etter etterbeite"),
                     Text(flokk::PriceTableText(m_choices.prices))),
            QCoreApplication::translate(
                "DeliveryPage",
                "Prognosen er et spenn: ±2 kg for det som er i vomma, og mer jo lenger det "
                "er siden siste veiing. Vekta sier ikke alt: %1 før lammet sendes.")
                .arg(QString::fromUtf8(flokk::BodyConditionNote()))};
}
