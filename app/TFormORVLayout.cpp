// The window's controls, texts and sizes.

#include "CommandLink.h"
#include "SortPreview.h"
#include "TFormORV.h"

#include "common/WrittenForm.h"
#include "farm/JobKind.h"
#include "farm/SortingMode.h"
#include "stick/PortChoice.h"
#include "stick/SendJob.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The letter of each job that Alt and the letter picks; the texts stay as the stick's messages
// name the jobs.
constexpr char JobMnemonics[] = {'V', 'A', 'H', 'P', 'k'};

// The sorting tabs, each at its mode's number: the window reads the mode from the tab's index.
struct SortingTab {
    // Also the key from which buildSendPage finds the page that goes under the caption.
    flokk::SortingMode mode;
    // The untranslated source text, a string literal that lives as long as the program; it is
    // looked up in the translation only when the tab is added.
    const char* caption;
};
// QT_TRANSLATE_NOOP only marks the captions for the translation tools, since a constexpr table
// cannot call translate. Its context has to stay the one buildSendPage passes to translate, or the
// lookup finds nothing and the source text is shown.
constexpr std::array<SortingTab, 4> SortingTabsInOrder = {{
    {flokk::SortingMode::ByWeight, QT_TRANSLATE_NOOP("TFormORVLayout", "Sort Vek&t")},
    {flokk::SortingMode::ByOwnChoice, QT_TRANSLATE_NOOP("TFormORVLayout", "Sort e&gendef")},
    {flokk::SortingMode::BySex, QT_TRANSLATE_NOOP("TFormORVLayout", "So&rt kjønn")},
    {flokk::SortingMode::None, QT_TRANSLATE_NOOP("TFormORVLayout", "Ikke sorter &Opd stav")},
}};

// Worked out by the compiler, so a table in the wrong order stops the build. ByWeight stands first
// and must have number 0, None stands last and must have number 3.
constexpr bool TabsStandAtTheirModesNumbers() {
    // The loop below visits only the table's own entries, so a mode added to AllSortingModes
    // without a tab would pass unnoticed but for this comparison.
    if (SortingTabsInOrder.size() != flokk::AllSortingModes.size())
        return false;
    for (std::size_t i = 0; i < SortingTabsInOrder.size(); ++i)
        if (flokk::SortingModeNumber(SortingTabsInOrder[i].mode) != static_cast<int>(i))
            return false;
    return true;
}
static_assert(TabsStandAtTheirModesNumbers(), "a sorting tab's index must be its mode's number");

// The text with the first occurrence of the letter marked as its mnemonic.
QString withMnemonic(const QString& text, QChar letter) {
    QString marked = text;
    // The search tells capitals from small letters: 'P' in "Paring" gives "&Paring", while 'p'
    // would find nothing. A letter that does not occur leaves the text as it is, and the control
    // then has no mnemonic.
    const auto at = marked.indexOf(letter);
    if (at >= 0)
        marked.insert(at, u'&');
    return marked;
}

// Takes out each ampersand, so a doubled one that stands for a real ampersand would go too. The
// text comes by value, so the caller's own keeps its mark.
QString withoutMnemonic(QString text) {
    return text.remove(u'&');
}

// Made when the window is, after the farm's written form is installed.
QStringList jobCaptionTexts() {
    // jobGroup looks captions up by a job kind's number, so AllJobKinds has to list the kinds in
    // the order of their numbers, from 0.
    QStringList captions;
    for (const flokk::JobKind kind : flokk::AllJobKinds)
        captions << QString::fromStdString(flokk::JobCaption(kind));
    return captions;
}

// The captions keep the order of PortChoiceCaptions, so an index in a port's box is a position in
// that list.
QStringList portChoices() {
    QStringList captions;
    for (const std::string& caption : flokk::PortChoiceCaptions())
        captions << QString::fromStdString(caption);
    return captions;
}

// Changes a copy, so the family and the other traits of the base font are kept. Sizes are in
// pixels, like the window's own size, so they do not follow the screen's points per inch. Bold is
// set either way: a bold base comes out plain unless bold is asked for.
QFont pixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// With pixels 0 the label keeps the font it inherits. Wrapping is for the long help texts; labels
// that stand beside a field pass false so that they stay on one line.
QLabel* label(const QString& name, const QString& text, QWidget* parent, int pixels = 0,
              bool wrap = true) {
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    // Left to itself QLabel guesses whether a text is rich text. Plain text shows characters such
    // as < as they are, and it is also what lets an ampersand work as the mnemonic for the label's
    // buddy.
    result->setTextFormat(Qt::PlainText);
    result->setWordWrap(wrap);
    // The larger font starts from the parent's, so the parent must already have its family when
    // the label is made.
    if (pixels > 0)
        result->setFont(pixelFont(parent->font(), pixels));
    return result;
}

// Builds a titled box with one radio button for each job kind. The button group is handed back
// through the reference, so the caller gets both the box to lay out and the group to ask for the
// chosen id.
QGroupBox* jobGroup(const QString& name, const QString& title, QButtonGroup*& group,
                    QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    // The box owns the group, so they go together. A button group is exclusive by default, and no
    // radio is checked here: until the user picks one, the group's checked id is -1.
    group = new QButtonGroup(box);
    group->setObjectName(name + QStringLiteral("Group"));
    auto* layout = new QVBoxLayout(box);
    const QStringList captions = jobCaptionTexts();
    // A radio's id is its job kind's number, which the window reads back as the kind.
    for (const flokk::JobKind kind : flokk::AllJobKinds) {
        // The number indexes both the captions and the five letters of JobMnemonics, so it has to
        // lie from 0 to 4. A new job kind needs a letter there as well.
        const int id = flokk::JobKindNumber(kind);
        // The reading and the sending page use the same letters. That works because Qt fires only
        // the mnemonics of visible widgets and the two pages are never open together; letters on
        // one page, and those of the tabs above it, must differ.
        auto* radio =
            new QRadioButton(withMnemonic(captions[id], QLatin1Char(JobMnemonics[id])), box);
        // The object name ends in the id: RadioLes0 is the radio of job number 0 in the group
        // RadioLes.
        radio->setObjectName(name + QString::number(id));
        group->addButton(radio, id);
        layout->addWidget(radio);
    }
    return box;
}

QCommandLinkButton* commandLink(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new CommandLink(text, parent);
    button->setObjectName(name);
    // Qt turns this on by itself only for buttons inside a QDialog, and these sit in a main
    // window.
    button->setAutoDefault(true); // Enter presses it
    return button;
}

QComboBox* comboBox(const QString& name, const QString& placeholder, const QStringList& items,
                    QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setPlaceholderText(placeholder);
    // Adding items to an empty box selects the first one. Index -1 takes that back, and only then
    // is the placeholder shown, so a box the user has not touched cannot pass for a choice.
    box->setCurrentIndex(-1);
    return box;
}

// A row of a form whose label, with its letter, leads to the box beside it.
void addLabelled(QFormLayout* form, QLabel* label, QWidget* field) {
    // A form row given a ready label does not make the field its buddy, so that is done here. The
    // buddy gets the focus on the label's Alt letter, and nameControls takes the field's
    // accessible name from the label.
    label->setBuddy(field);
    form->addRow(label, field);
}

// The sorting pages ask for their least height, not the height their texts would like at a
// width: the window's least height counts the wrapped texts of the page, and a page's wish would
// count the weights' full height where their least is enough.
class SortingTabs : public QTabWidget {
  public:
    using QTabWidget::QTabWidget;
    bool hasHeightForWidth() const override { return false; }
};

QWidget* page(const QString& name, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace

// Each page builder sets the page member that the addTab call after it uses, so the builder must
// run first. The order of the addTab calls is the order of the tabs.
void TFormORV::buildLayout() {
    setWindowTitle(QCoreApplication::translate("TFormORVLayout", "ORV komunikasjon"));
    // Set before the pages are built: a label with a size of its own copies its parent's font as
    // it stands at that moment.
    setFont(pixelFont(QFont(QStringLiteral("Tahoma")), 11));
    resize(441, 425 + 20); // the client area above the status bar is 441 by 425

    Sidekontroll = new QTabWidget(this);
    Sidekontroll->setObjectName(QStringLiteral("Sidekontroll"));
    setCentralWidget(Sidekontroll);
    buildReadPage();
    Sidekontroll->addTab(TabLesinn, QCoreApplication::translate("TFormORVLayout",
                                                                "&Les inn utført jobb fra staven"));
    buildSendPage();
    Sidekontroll->addTab(
        TabSende, QCoreApplication::translate("TFormORVLayout", "&Sende ny jobb til staven"));
    buildSettingsPage();
    Sidekontroll->addTab(TabStill, QCoreApplication::translate("TFormORVLayout",
                                                               "&Innstilling, grunndata og hjelp"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Starts empty and does not wrap, so a long message cannot make the status bar taller. The
    // stretch of 1 below gives it the bar's width.
    StatusText = label(QStringLiteral("StatusText"), QString(), StatusBar1, 0, false);
    StatusBar1->addWidget(StatusText, 1);
    setStatusBar(StatusBar1);
    // Last, because it finds the controls by searching the window's children, and one made later
    // would get no name.
    nameControls();
}

// The first page: read back a finished job.
void TFormORV::buildReadPage() {
    TabLesinn = page(QStringLiteral("TabLesinn"), Sidekontroll);

    auto* layout = new QVBoxLayout(TabLesinn);
    auto* heading =
        label(QStringLiteral("Label3"),
              QCoreApplication::translate("TFormORVLayout", "Lese tilbake registreringer"),
              TabLesinn, 19);
    layout->addWidget(heading);
    auto* row = new QHBoxLayout;
    // jobGroup sets RadioLesGroup as well as returning the box.
    RadioLes =
        jobGroup(QStringLiteral("RadioLes"),
                 QCoreApplication::translate("TFormORVLayout", "Utført jobb som skal leses inn"),
                 RadioLesGroup, TabLesinn);
    // The stretches 3 and 2 share the row's width between the jobs and the text that explains
    // them.
    row->addWidget(RadioLes, 3);
    row->addWidget(label(QStringLiteral("Label4"),
                         QCoreApplication::translate(
                             "TFormORVLayout", "Hak av for det du har utført. Etter at lesingen er "
                                               "ferdig blir du oppfordret til å sende data til "
                                               "Flokkreg. Gjør det med en gang.\n"
                                               "Før du gjør neste jobb, bør du sende ny jobb til "
                                               "staven for å ha ferske data på den."),
                         TabLesinn),
                   2);
    layout->addLayout(row);
    ButtonLes = commandLink(QStringLiteral("ButtonLes"),
                            QCoreApplication::translate("TFormORVLayout", "Les i&nn valgte data"),
                            TabLesinn);
    // No job is checked in a new group, so there is nothing to read yet. Nothing in the layout
    // enables the button later.
    ButtonLes->setEnabled(false);
    layout->addWidget(ButtonLes);
    ButtonVisLesing =
        commandLink(QStringLiteral("ButtonVisLesing"),
                    QCoreApplication::translate("TFormORVLayout", "Vis sis&te lesing"), TabLesinn);
    layout->addWidget(ButtonVisLesing);
    auto* historyRow = new QHBoxLayout;
    EditOremerke = new QLineEdit(TabLesinn);
    EditOremerke->setObjectName(QStringLiteral("EditOremerke"));
    // A sample of what to type, shown only while the box is empty; the box's text itself stays
    // empty.
    EditOremerke->setPlaceholderText(QStringLiteral("123456700042"));
    auto* tagLabel =
        label(QStringLiteral("LabelOremerke"),
              QCoreApplication::translate("TFormORVLayout", "Ø&remerke"), TabLesinn, 0, false);
    // Gives the box both the focus on Alt+R and its accessible name, "Øremerke".
    tagLabel->setBuddy(EditOremerke);
    ButtonHistorikk = new QPushButton(
        QCoreApplication::translate("TFormORVLayout", "Vis dyrets hist&orikk"), TabLesinn);
    ButtonHistorikk->setObjectName(QStringLiteral("ButtonHistorikk"));
    // As in commandLink, so that Enter presses this plain button too.
    ButtonHistorikk->setAutoDefault(true);
    historyRow->addWidget(tagLabel);
    historyRow->addWidget(EditOremerke, 1);
    historyRow->addWidget(ButtonHistorikk);
    layout->addLayout(historyRow);
    ButtonSesong =
        commandLink(QStringLiteral("ButtonSesong"),
                    QCoreApplication::translate("TFormORVLayout",
                                                "Vis seson&gen: alle hentinger i år og dyr som "
                                                "mangler"),
                    TabLesinn);
    layout->addWidget(ButtonSesong);
    // Takes up the spare height, which keeps the controls together at the top and the help text at
    // the bottom.
    layout->addStretch();
    layout->addWidget(label(
        QStringLiteral("Label8"),
        QCoreApplication::translate(
            "TFormORVLayout",
            "Det er viktig at du har lest inn dyr fra Flokkreg nylig, spesielt når vekter skal "
            "importeres. \nProgrammet sjekker de vektene som kommer fra staven og vil rette "
            "opplagte feil. For å gjøre dette trenger programmet å kunne skille på søyer og "
            "lam. Sjekk derfor sist hentet datoen nederst å se til at den er så fersk at alle "
            "lam er med."),
        TabLesinn, 13));
}

// The second page: send a new job, with the sorting pages.
void TFormORV::buildSendPage() {
    // The order here is fixed by what each step uses: the sorting tab widget is the parent of its
    // four pages, the pages must exist before the loop adds them, and the weight page makes the
    // preview whose counts end this layout.
    TabSende = page(QStringLiteral("TabSende"), Sidekontroll);

    auto* layout = new QVBoxLayout(TabSende);
    layout->addWidget(
        label(QStringLiteral("Label5"),
              QCoreApplication::translate("TFormORVLayout", "Forbered lesestaven for oppgave."),
              TabSende, 19));
    auto* row = new QHBoxLayout;
    RadioSend = jobGroup(QStringLiteral("RadioSend"),
                         QCoreApplication::translate("TFormORVLayout", "Jobb som skal utføres"),
                         RadioSendGroup, TabSende);
    row->addWidget(RadioSend, 3);
    row->addWidget(label(QStringLiteral("Label6"),
                         QCoreApplication::translate(
                             "TFormORVLayout",
                             "Hak av for den jobben du skal utføre, velg eventuelt sortering "
                             "og send til staven.\nDet er viktig å lese tilbake og sende til "
                             "webben når jobben er utført.\n\nUnder paring og skanning "
                             "lammetall legges ikke dyr ut til staven. Dyr som leses "
                             "opprettes automatisk og kan pares eller skannes. Ikke les dyr "
                             "du ikke skal bruke."),
                         TabSende),
                   2);
    layout->addLayout(row);
    ButtonSend = commandLink(QStringLiteral("ButtonSend"),
                             QCoreApplication::translate("TFormORVLayout", "Se&nd data til staven"),
                             TabSende);
    // Disabled for the same reason as ButtonLes: no job is checked at the start.
    ButtonSend->setEnabled(false);
    layout->addWidget(ButtonSend);

    PaCoZefSort = new SortingTabs(TabSende);
    PaCoZefSort->setObjectName(QStringLiteral("PaCoZefSort"));
    // This page has no stretch at its end; the factor 1 gives the spare height to the sorting tabs
    // instead.
    layout->addWidget(PaCoZefSort, 1);

    // The four builders only make the pages and leave them in their members. Their order does not
    // decide the order of the tabs, which comes from SortingTabsInOrder.
    buildWeightSortPage();
    buildOwnChoicePage();
    buildSexSortPage();
    buildUpdatePage();
    // Finds the page member for a mode, so it may be called only after the builders have run. None
    // leaves the switch and ends at the return below. With no default label, a compiler can warn
    // when a new mode has no case.
    const auto pageOf = [this](flokk::SortingMode mode) -> QWidget* {
        switch (mode) {
        case flokk::SortingMode::ByWeight:
            return TabVektsort;
        case flokk::SortingMode::ByOwnChoice:
            return TabSortEgdef;
        case flokk::SortingMode::BySex:
            return TabSortKj;
        case flokk::SortingMode::None:
            break;
        }
        return TabOpdat;
    };
    // Each tab lands at its place in the table, which the static_assert ties to its mode's number.
    // That is why the calls below can use SortingModeNumber as a tab index.
    for (const SortingTab& tab : SortingTabsInOrder)
        PaCoZefSort->addTab(pageOf(tab.mode),
                            QCoreApplication::translate("TFormORVLayout", tab.caption));
    // The first tab added becomes the current one, so the start page must be picked here. It is
    // the page with the tag scheme's box, at index 3, and it stays open when the tabs at 1 and 2
    // are disabled next.
    PaCoZefSort->setCurrentIndex(flokk::SortingModeNumber(flokk::SortingMode::None));
    // Until a tag scheme is chosen (the window's start state).
    for (const flokk::SortingMode waiting :
         {flokk::SortingMode::ByOwnChoice, flokk::SortingMode::BySex})
        PaCoZefSort->setTabEnabled(flokk::SortingModeNumber(waiting), false);
    // Placed under the tabs and not on one of them, so the counts keep their place whichever
    // sorting page is open. The preview was made in buildWeightSortPage.
    layout->addWidget(m_sortPreview->counts());
}

// Sorting by weight: the limits A and B, and the last weighing against them.
void TFormORV::buildWeightSortPage() {
    TabVektsort = page(QStringLiteral("TabVektsort"), PaCoZefSort);

    auto* pageLayout = new QVBoxLayout(TabVektsort);
    pageLayout->addWidget(label(
        QStringLiteral("Label9"),
        QCoreApplication::translate(
            "TFormORVLayout", "Vektgrensene gjelder bare ved sortering på vekt. Ved egendefinert "
                              "er vekta uten betydning.\nViktig: format er 3 tegn komma 1 tegn. "
                              "045,2"),
        TabVektsort));
    // A grid, not a form: a form leaves out the room of rows hidden while it was made.
    auto* limits = new QGridLayout;
    // The limits start as real text and not as placeholders, so the boxes hold a value before the
    // user types.
    StavNedre = new QLineEdit(QString::fromLatin1(flokk::DefaultLowLimit), TabVektsort);
    StavNedre->setObjectName(QStringLiteral("StavNedre"));
    StavNedreLabel = label(
        QStringLiteral("StavNedreLabel"),
        QCoreApplication::translate("TFormORVLayout", "A: Dyr &under denne vekt går i port 1"),
        TabVektsort, 0, false);
    StavOvre = new QLineEdit(QString::fromLatin1(flokk::DefaultHighLimit), TabVektsort);
    StavOvre->setObjectName(QStringLiteral("StavOvre"));
    StavOvreLabel = label(QStringLiteral("StavOvreLabel"),
                          QCoreApplication::translate(
                              "TFormORVLayout", "B: Dyr &mellom A ob B port 2, større går port 3"),
                          TabVektsort, 0, false);
    // The buddies are set by hand because addLabelled works on a form and these rows are in a
    // grid.
    StavNedreLabel->setBuddy(StavNedre);
    StavOvreLabel->setBuddy(StavOvre);
    limits->addWidget(StavNedreLabel, 0, 0);
    limits->addWidget(StavNedre, 0, 1);
    limits->addWidget(StavOvreLabel, 1, 0);
    limits->addWidget(StavOvre, 1, 1);
    // The boxes take the spare width, while the labels keep the width of their text.
    limits->setColumnStretch(1, 1);
    pageLayout->addLayout(limits);
    // One preview serves two places: its weights go on this page, and its counts are put under the
    // tabs by buildSendPage. It therefore has to be made before that function reaches its last
    // step.
    m_sortPreview = new SortPreview(TabSende, TabVektsort);
    pageLayout->addWidget(m_sortPreview->weights(), 1);
    // Their room is kept while they are hidden, so that the window does not grow when
    // they appear and stay grown when they go.
    for (QWidget* w : {static_cast<QWidget*>(StavNedre), static_cast<QWidget*>(StavOvre),
                       static_cast<QWidget*>(StavNedreLabel), static_cast<QWidget*>(StavOvreLabel),
                       m_sortPreview->weights()}) {
        // sizePolicy returns a copy, so the changed policy has to be set back on the widget.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        // A child hidden explicitly stays hidden when its page is shown, so these five appear only
        // once something calls for them by name.
        w->setVisible(false);
    }
}

// Sorting by the farmer's own choice per port.
void TFormORV::buildOwnChoicePage() {
    TabSortEgdef = page(QStringLiteral("TabSortEgdef"), PaCoZefSort);

    auto* pageLayout = new QVBoxLayout(TabSortEgdef);
    auto* form = new QFormLayout;
    const QString placeholder = QCoreApplication::translate("TFormORVLayout", "Velg et alternativ");
    // One list fills all three boxes, so the same index means the same choice at each port.
    const QStringList choices = portChoices();
    Port1 = comboBox(QStringLiteral("Port1"), placeholder, choices, TabSortEgdef);
    Port2 = comboBox(QStringLiteral("Port2"), placeholder, choices, TabSortEgdef);
    Port3 = comboBox(QStringLiteral("Port3"), placeholder, choices, TabSortEgdef);
    // The digit is the mnemonic: Alt+1, Alt+2 and Alt+3 go to the box of that port.
    addLabelled(form,
                label(QStringLiteral("LabelV"),
                      QCoreApplication::translate("TFormORVLayout", "Til port &1"), TabSortEgdef),
                Port1);
    addLabelled(form,
                label(QStringLiteral("Labelpo"),
                      QCoreApplication::translate("TFormORVLayout", "Til port &2"), TabSortEgdef),
                Port2);
    addLabelled(form,
                label(QStringLiteral("Labelpo3"),
                      QCoreApplication::translate("TFormORVLayout", "Til port &3"), TabSortEgdef),
                Port3);
    pageLayout->addLayout(form);
    pageLayout->addWidget(
        label(QStringLiteral("Label16"),
              QCoreApplication::translate(
                  "TFormORVLayout", "En av portene må ta resten for at det skal gi noen mening."),
              TabSortEgdef));
}

// Sorting by sex.
void TFormORV::buildSexSortPage() {
    // The page holds only a text. Opening its tab is the whole choice, since the mode is read from
    // the tab's index.
    TabSortKj = page(QStringLiteral("TabSortKj"), PaCoZefSort);

    auto* pageLayout = new QVBoxLayout(TabSortKj);
    pageLayout->addWidget(label(
        QStringLiteral("Label15"),
        QCoreApplication::translate("TFormORVLayout", "Fast kjønssortering. Værer går til port 1 "
                                                      "og søyer til port 2. Ingen annen "
                                                      "sortering her."),
        TabSortKj));
    // Keeps the text at the top of a page that is as tall as the tallest of the sorting pages.
    pageLayout->addStretch();
}

// No sorting: the stick's updater and the tag scheme.
void TFormORV::buildUpdatePage() {
    // The page shown at the start, because the tag scheme chosen here is what the two disabled
    // sorting tabs wait for.
    TabOpdat = page(QStringLiteral("TabOpdat"), PaCoZefSort);

    auto* pageLayout = new QVBoxLayout(TabOpdat);
    ButtonStav1 = new QPushButton(
        QCoreApplication::translate("TFormORVLayout", "Opp&dater operasjonssystemet på staven."),
        TabOpdat);
    ButtonStav1->setObjectName(QStringLiteral("ButtonStav1"));
    ButtonStav1->setAutoDefault(true);
    pageLayout->addWidget(ButtonStav1);
    auto* row2 = new QHBoxLayout;
    // Nothing is chosen at first, so the placeholder shows. The texts are translated, so an item
    // is known by its position, 0 to 2, and a new one put between them would shift the rest.
    ComboBoxDyr = comboBox(
        QStringLiteral("ComboBoxDyr"),
        QCoreApplication::translate("TFormORVLayout", "Velg merketype for dyr født før 2008"),
        {QCoreApplication::translate("TFormORVLayout", "Dyr født før 2008 har ikke RFID merker"),
         QCoreApplication::translate("TFormORVLayout",
                                     "Dyr født før 2008 har produsentnummer og 4 siffer individ"),
         QCoreApplication::translate("TFormORVLayout",
                                     "Dyr født før 2008 har Dyreholdsnummer (7) + individ (5)")},
        TabOpdat);
    row2->addWidget(ComboBoxDyr, 1);
    auto* label7 = label(QStringLiteral("Label7"),
                         QCoreApplication::translate("TFormORVLayout", "Velg rett her &først"),
                         TabOpdat, 0, false);
    // label can set a size but not bold, so the font is set afterwards, from the window's own.
    label7->setFont(pixelFont(font(), 16, true));
    label7->setBuddy(ComboBoxDyr);
    row2->addWidget(label7);
    pageLayout->addLayout(row2);
    pageLayout->addWidget(label(
        QStringLiteral("Label14"),
        QCoreApplication::translate(
            "TFormORVLayout", "Når du lager sorteringer, velg ønsket skilleark.\nValgt skilleark "
                              "under \"UTFØR\" avgjør sortering.\nGjør dine valg før du klikker "
                              "utfør. Sortering egendef virker bare på høstvekter og andre "
                              "vekter."),
        TabOpdat));
}

// The third page: the farm's numbers, the flock file and help.
void TFormORV::buildSettingsPage() {
    // The numbers and the written form come first as form rows, then the buttons that fetch, read
    // and undo the flock data, with the help text at the bottom.
    TabStill = page(QStringLiteral("TabStill"), Sidekontroll);

    auto* layout = new QVBoxLayout(TabStill);
    auto* form = new QFormLayout;
    EditProdNr = new QLineEdit(QStringLiteral("0000000000"), TabStill);
    EditProdNr->setObjectName(QStringLiteral("EditProdNr"));
    EditDyHo = new QLineEdit(QStringLiteral("00000000000000"), TabStill);
    EditDyHo->setObjectName(QStringLiteral("EditDyHo"));
    addLabelled(form,
                label(QStringLiteral("Label1"),
                      QCoreApplication::translate("TFormORVLayout", "&Produsentnummer (10 siffer)"),
                      TabStill, 0, false),
                EditProdNr);
    addLabelled(form,
                label(QStringLiteral("Label2"),
                      QCoreApplication::translate("TFormORVLayout", "&Dyreholdsnummer (7 siffer)"),
                      TabStill, 0, false),
                EditDyHo);
    // The written form is installed at start, before any text is made: a change waits for the
    // next one.
    ComboBoxMalform = new QComboBox(TabStill);
    ComboBoxMalform->setObjectName(QStringLiteral("ComboBoxMalform"));
    // The boxes' order is that of AllWrittenForms. With no placeholder, the first item added
    // becomes the current one. Inside the loop the name form means the written form and hides the
    // layout of the same name, which is used again after it.
    for (const flokk::WrittenForm form : flokk::AllWrittenForms) {
        // A string_view need not end in a null character, so its length is passed along.
        const std::string_view name = flokk::WrittenFormName(form);
        ComboBoxMalform->addItem(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // The box shares its row with the note that a change waits for the next start. The stretch of
    // 1 on the note keeps the box at its own width.
    auto* formRow = new QHBoxLayout;
    formRow->addWidget(ComboBoxMalform);
    formRow->addWidget(
        label(QStringLiteral("LabelMalformNeste"),
              QCoreApplication::translate("TFormORVLayout", "Gjelder fra neste oppstart."),
              TabStill, 0, false),
        1);
    auto* formLabel =
        label(QStringLiteral("LabelMalform"),
              QCoreApplication::translate("TFormORVLayout", "&Målform:"), TabStill, 0, false);
    // The field of this row is a layout, which addLabelled does not take, so the label's buddy is
    // set directly to the box inside it.
    formLabel->setBuddy(ComboBoxMalform);
    form->addRow(formLabel, formRow);
    layout->addLayout(form);
    layout->addWidget(
        label(QStringLiteral("LabelHjelpNummer"),
              QCoreApplication::translate(
                  "TFormORVLayout",
                  "Produsentnummer og dyreholdsnummer må være rett for at dyr skal komme "
                  "rett over på staven slik at sortering fungerer. Det samme gjelder også "
                  "oppslag og endring av påsatt."),
              TabStill, 13));
    ButtonFlokkreg =
        commandLink(QStringLiteral("ButtonFlokkreg"),
                    QCoreApplication::translate("TFormORVLayout",
                                                "Hent data fra &Flokkreg gardsregisteret web."),
                    TabStill);
    layout->addWidget(ButtonFlokkreg);
    Button1 = commandLink(
        QStringLiteral("Button1"),
        QCoreApplication::translate("TFormORVLayout", "Les fil som er hentet inn fra &webben"),
        TabStill);
    layout->addWidget(Button1);
    ButtonAngreInnlesing =
        commandLink(QStringLiteral("ButtonAngreInnlesing"),
                    QCoreApplication::translate("TFormORVLayout",
                                                "&Angre siste innlesing (registeret fra før)"),
                    TabStill);
    layout->addWidget(ButtonAngreInnlesing);
    // Spare height goes here, between the buttons and the help text.
    layout->addStretch();
    layout->addWidget(
        label(QStringLiteral("LabelHjelpHent"),
              QCoreApplication::translate(
                  "TFormORVLayout",
                  "Det er viktig at du henter ned data på nytt hvis du har endret noe på "
                  "webben, ellers vil ikke de nye opplysningene bli med over på staven."
                  "\n\nHent først fila som du finner under MIN side. Lagre et sted du "
                  "finner igjen.\n\nBruk så [Les fil...] for å hente dyra som skal med på "
                  "staven."),
              TabStill, 13));
}

// Every control is named for screen readers: buttons by their text, boxes by their label.
void TFormORV::nameControls() {
    // findChildren searches all levels, so a new button is named without being listed here: "Les
    // i&nn valgte data" becomes "Les inn valgte data". The name is taken once, so a button whose
    // text changes later must be named again.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setAccessibleName(withoutMnemonic(button->text()));
    // Labels without a buddy are plain texts and are passed over. For the rest it is the buddy
    // that gets the name, since the focus goes there and not to the label.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->buddy())
            label->buddy()->setAccessibleName(withoutMnemonic(label->text()));
    // Must come after the loop above, which has just named the box "Velg rett her først" from its
    // label. The placeholder says what is to be chosen, so it replaces that name.
    ComboBoxDyr->setAccessibleName(ComboBoxDyr->placeholderText());
    // The tab bar is the part of a tab widget that takes the keyboard focus, so the name goes on
    // it. It has neither a text of its own nor a label to take one from.
    Sidekontroll->tabBar()->setAccessibleName(
        QCoreApplication::translate("TFormORVLayout", "Sider"));
    PaCoZefSort->tabBar()->setAccessibleName(
        QCoreApplication::translate("TFormORVLayout", "Sortering"));
    StatusText->setAccessibleName(QCoreApplication::translate("TFormORVLayout", "Status"));
}
