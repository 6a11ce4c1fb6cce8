/*
 * Drives the main window: it holds the farm's numbers and settings, imports the flock file into
 * the register, starts the stick's program, and opens the report, history and season windows. A
 * transfer spans several calls: a click locks the data folder, notes the job and starts the
 * program with input closed, and the launcher's signal later opens input, finishes the job and
 * drops the lock. Settings are read at the first show and written back on closing, while the
 * members hold the current values in between. Work that may fail runs inside runReported, under a
 * name for the task.
 */
#include "TFormORV.h"

#include "Config.h"
#include "ErrorReport.h"
#include "FileDialog.h"
#include "InputGate.h"
#include "Launcher.h"
#include "MessageBox.h"
#include "PathConvert.h"
#include "SendPageRules.h"
#include "SortPreview.h"
#include "TabGuard.h"
#include "TypingLimit.h"
#include "WindowPlacement.h"
#include "WindowPlacer.h"
#include "WrittenFormTexts.h"

#include "HistoryWindow.h"
#include "ReportWindow.h"
#include "SeasonWindow.h"
#include "common/DataFolderFiles.h"
#include "common/DateText.h"
#include "common/FarmNumbers.h"
#include "common/FolderLock.h"
#include "common/IntText.h"
#include "common/LastImportText.h"
#include "common/LocalTime.h"
#include "common/PathText.h"
#include "common/ProgramVersion.h"
#include "common/ShellFolder.h"
#include "common/TextCodec.h"
#include "common/WebAddress.h"
#include "common/WrittenForm.h"
#include "farm/DayNumber.h"
#include "farm/NumberedValue.h"
#include "register/FlockImport.h"
#include "register/RegisterRestore.h"
#include "results/FinishFetch.h"
#include "results/ReadBackReport.h"
#include "season/ArchivedFetches.h"
#include "season/SeasonDecisions.h"
#include "stick/SendJob.h"
#include "stick/SendOutcomeMessage.h"
#include "stick/TransferNames.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Qt's texts pass through UTF-8 on their way to Windows-1252, the form in which the farm's
// numbers, the limits and the ear tags are handed on.
std::string toWin1252(const QString& text) {
    return flokk::Utf8ToWin1252(text.toStdString());
}
QString fromWin1252(const std::string& text) {
    return QString::fromStdString(flokk::Win1252ToUtf8(text));
}

// The separator of the user's short date and time formats ("/" and ":" where none is found).
QChar separatorIn(const QString& format, QChar fallback) {
    // In a format such as "dd.MM.yyyy" the letters are passed over and the first "." is returned.
    // Only ASCII will do, because refreshStatus narrows the result to a single char.
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c.unicode() < 0x80)
            return c;
    return fallback;
}

// A port's box lists every port choice in order (PortChoiceCaptions); none while no item is
// chosen.
std::optional<flokk::PortChoice> portChoiceOf(const QComboBox* box) {
    return flokk::ValueOfNumber(box->currentIndex(), flokk::AllPortChoices);
}

} // namespace

TFormORV::TFormORV(const FormServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services) {
    // Calling an empty std::function throws, so the clock and the desktop folder get their
    // defaults here and later calls need no check. The launcher gets none, and is tested before
    // its signals are connected.
    if (!m_services.now)
        m_services.now = [] { return flokk::LocalNow(); };
    if (!m_services.desktopFolder)
        m_services.desktopFolder = [] { return flokk::DesktopFolder(); };
    setObjectName(QStringLiteral("FormORV"));
    m_inputGate = new InputGate(this);
    m_placer = new WindowPlacer(*this, [this](QSize room) { return leastSizeWithin(room); });
    buildLayout();
    connectHandlers();
}

TFormORV::~TFormORV() {
    // The controls outlive this part of the window while it is destroyed; their last signals
    // (focus leaving a box, the current page changing) must not reach the handlers.
    EditProdNr->removeEventFilter(this);
    EditDyHo->removeEventFilter(this);
    // Only connections that end in this window are cut; those the controls have among themselves
    // stay.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void TFormORV::connectHandlers() {
    // currentChanged comes once the page has already changed, too late to refuse it, so the
    // refusals go through guards that are asked with the old and the new page.
    new TabGuard(Sidekontroll, [this](int from, int to) { return SidekontrollChanging(from, to); });
    new TabGuard(PaCoZefSort, [this](int from, int to) { return PaCoZefSortChanging(from, to); });
    connect(Sidekontroll, &QTabWidget::currentChanged, this, &TFormORV::SidekontrollChange);
    // idClicked and activated come from the farmer's own choice, not from an index or button set
    // in code, so filling the controls from the settings does not set these handlers off.
    connect(RadioSendGroup, &QButtonGroup::idClicked, this, &TFormORV::RadioSendClick);
    connect(RadioLesGroup, &QButtonGroup::idClicked, this, &TFormORV::RadioLesClick);
    connect(ComboBoxDyr, &QComboBox::activated, this, &TFormORV::ComboBoxDyrChange);
    connect(ButtonFlokkreg, &QCommandLinkButton::clicked, this, &TFormORV::ButtonFlokkregClick);
    connect(Button1, &QCommandLinkButton::clicked, this, &TFormORV::Button1Click);
    connect(ButtonAngreInnlesing, &QCommandLinkButton::clicked, this,
            &TFormORV::ButtonAngreInnlesingClick);
    connect(ButtonSend, &QCommandLinkButton::clicked, this, &TFormORV::ButtonSendClick);
    connect(ButtonStav1, &QPushButton::clicked, this, &TFormORV::ButtonStav1Click);
    connect(ButtonLes, &QCommandLinkButton::clicked, this, &TFormORV::ButtonLesClick);
    connect(ButtonVisLesing, &QCommandLinkButton::clicked, this, &TFormORV::ButtonVisLesingClick);
    connect(ButtonHistorikk, &QPushButton::clicked, this, &TFormORV::ButtonHistorikkClick);
    connect(EditOremerke, &QLineEdit::returnPressed, this, &TFormORV::ButtonHistorikkClick);
    connect(ButtonSesong, &QCommandLinkButton::clicked, this, &TFormORV::ButtonSesongClick);

    // From here only a typed character refreshes the producer number, while the herd number is
    // refreshed at every call. Leaving either box refreshes its number in any case.
    new TypingLimit(EditProdNr, 10, [this](bool isCharacter) {
        if (isCharacter)
            EditProdNrKeyPress();
    });
    new TypingLimit(EditDyHo, 7, [this](bool) { EditDyHoKeyDown(); });
    new TypingLimit(StavNedre, 0);
    new TypingLimit(StavOvre, 0);
    // The page in front is the sorting mode and the boxes are the port choices; both go into the
    // request, so a change of either needs the full preview.
    connect(PaCoZefSort, &QTabWidget::currentChanged, this, &TFormORV::updateSortPreview);
    for (QComboBox* port : {Port1, Port2, Port3})
        connect(port, &QComboBox::currentIndexChanged, this, &TFormORV::updateSortPreview);
    // Typing a limit takes the short way: the weights already read are kept and only the lines and
    // the split are drawn again, so a key press does not go back to the archive.
    for (QLineEdit* limit : {StavNedre, StavOvre})
        connect(limit, &QLineEdit::textChanged, this, [this] {
            if (const auto kind = jobKindToSend())
                m_sortPreview->showLimits(sendRequest(*kind));
        });
    connect(EditProdNr, &QLineEdit::editingFinished, this, &TFormORV::EditProdNrExit);
    connect(EditDyHo, &QLineEdit::editingFinished, this, &TFormORV::EditDyHoExit);
    EditProdNr->installEventFilter(this);
    EditDyHo->installEventFilter(this);

    if (m_services.launcher) {
        connect(m_services.launcher, &Launcher::error, this, &TFormORV::StarternError);
        connect(m_services.launcher, &Launcher::finished, this, &TFormORV::StarternFinished);
    }
    // The report, the season and a history are windows beside this one, not dialogs it waits
    // for: closing one leaves the page it was opened from in front.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        // The window is null while another program has the focus, and the flag then keeps its
        // value. It is true only for a modal window other than this one, which lets changeEvent
        // tell a message box from a report standing beside the window.
        if (focused)
            m_focusInOwnDialog = focused != windowHandle() && focused->isModal();
    });
}

FileDialog& TFormORV::Opneren() const {
    return *FileDialog::instance();
}

std::optional<flokk::JobKind> TFormORV::jobKindToSend() const {
    // checkedId is -1 while no button is chosen, and that has to come out as no job: the handlers
    // test for it before they build a request.
    return flokk::JobKindFromNumber(RadioSendGroup->checkedId());
}
std::optional<flokk::JobKind> TFormORV::jobKindToRead() const {
    return flokk::JobKindFromNumber(RadioLesGroup->checkedId());
}
// ProdNr8 follows the producer number by its rule as it is typed (EditProdNrExit).
flokk::Farm TFormORV::farm() const {
    // Built anew at each call from the members, so a request carries the numbers as last taken
    // from the boxes and the tag scheme as chosen now.
    return {ProdNr, ProdNr8, Dyhold, ThisYear, tagScheme()};
}

// The sorting tabs are the sorting modes, in order.
flokk::SortingMode TFormORV::sortingMode() const {
    return flokk::SortingModeFromNumber(PaCoZefSort->currentIndex())
        .value_or(flokk::SortingMode::None);
}
std::optional<flokk::TagScheme> TFormORV::tagScheme() const {
    return flokk::TagSchemeFromNumber(ComboBoxDyr->currentIndex());
}

// --- Start, activation, closing -------------------------------------------------------------

void TFormORV::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A show event also comes when a minimised window is restored. Without the flag, FormShow
    // would then put the stored settings over what has been typed since the start.
    if (!m_shown) {
        m_shown = true;
        // The order matters: FormShow fills in the import time and the animal count that
        // FormActivate shows, and the focus is set last, when the page in front has been settled.
        FormShow();
        FormActivate();
        focusFirstControl();
    }
}

void TFormORV::FormShow() {
    // First of all, because registerFile() builds its path from Heme and the animal count below
    // needs it.
    Heme = QString::fromStdString(
        flokk::WithoutTrailingSeparators(m_services.dataFolder.toStdString()));
    ThisYear = m_services.now().year;
    // The register as it is, not the empty one a first start would have.
    AntDyr = static_cast<int>(flokk::RegisterAnimalCount(registerFile()));

    // Where no number is stored, the text the box already shows is the default.
    SettingsStore& settings = RegLagre();
    ProdNr = toWin1252(settings.readText(Config::Key::Prod, EditProdNr->text()));
    Dyhold = toWin1252(settings.readText(Config::Key::Dyh, EditDyHo->text()));
    m_placer->placeAtStart(settings);
    // The value as read is kept beside the working copy, because writeDateTime is given both when
    // the settings are stored on closing.
    m_hentetRead = settings.readStoredDateTime(Config::Key::Hentet, 0);
    HentetDato = m_hentetRead.value;
    const int scheme = settings.readInt(Config::Key::Merker, ComboBoxDyr->currentIndex());
    {
        const QSignalBlocker blocker(ComboBoxDyr);
        // The stored number goes to a scheme and back again, so that one that names no scheme
        // becomes the number for none instead of an index the box does not have.
        ComboBoxDyr->setCurrentIndex(flokk::TagSchemeNumber(flokk::TagSchemeFromNumber(scheme)));
    }
    Mappa = settings.readTextOrDefault(Config::Key::Mappa);
    // Kept so that FormCloseQuery can tell a form chosen in this run from the one the program
    // started with.
    m_startForm = WrittenFormAtStart(settings);
    ComboBoxMalform->setCurrentIndex(flokk::NumberOfValue(m_startForm, flokk::AllWrittenForms));
    EditProdNr->setText(fromWin1252(ProdNr));
    EditDyHo->setText(fromWin1252(Dyhold));
    // setText does not send editingFinished, so ProdNr8, which is not read from the settings, is
    // worked out by a direct call.
    EditProdNrExit();
}

// Typing starts where the farmer has something to fill in; with both numbers in place, at the
// import of the flock file.
void TFormORV::focusFirstControl() {
    QWidget* first = Button1;
    if (!flokk::ProducerNumberIsPlausible(ProdNr))
        first = EditProdNr;
    else if (!flokk::HerdNumberIsPlausible(Dyhold))
        first = EditDyHo;
    first->setFocus(Qt::TabFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(first))
        box->selectAll(); // typing replaces the zeros
}

void TFormORV::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    m_placer->resized();
}

// A wrapped text needs more lines the narrower its page, which the least size a window's layout
// gives it does not count (with Windows' fonts the help beside the jobs takes the room of the
// sorting pages): what the pages need at a page width beyond the tallest page's least.
int TFormORV::heightOfWrappedTexts(int pageWidth) const {
    // For example, two pages with least heights 400 and 450 that need 480 and 455 at this width
    // give least 450 and needed 480, so 30 more pixels. Each page must have a layout.
    int least = 0, needed = 0;
    for (int index = 0; index < Sidekontroll->count(); ++index) {
        const QLayout* page = Sidekontroll->widget(index)->layout();
        least = std::max(least, page->totalMinimumSize().height());
        needed = std::max(needed, page->totalMinimumHeightForWidth(pageWidth));
    }
    // Never below zero: on a wide page the wrapped texts may need no more than the layouts' own
    // least, and that must not make the window lower.
    return std::max(0, needed - least);
}

// The least height is the one the pages need at their width. On a short screen (a laptop's 768
// pixels less the taskbar) the window is wider rather than reach under the taskbar: its wrapped
// texts then take fewer lines.
QSize TFormORV::leastSizeWithin(QSize room) const {
    const QWidget* front = Sidekontroll->currentWidget(); // those behind are not laid out
    const QSize hint = minimumSizeHint();
    // Before the window's first layout the page may not have its width yet: then its least.
    const bool laidOut = front->width() >= front->minimumSizeHint().width();
    // What the window has in width beyond its page. A window of 900 with a page of 860 gives 40;
    // before the first layout the difference between the two least widths stands in for it.
    const int besidePage =
        laidOut ? width() - front->width() : hint.width() - front->minimumSizeHint().width();
    // The callback gives the height that a window of a certain width needs: the hint's own height
    // and the extra lines of a page narrower by besidePage.
    const int leastWidth = WindowPlacement::leastWidthToFit(
        hint.width(), room.width(), room.height(), [&](int windowWidth) {
            return hint.height() + heightOfWrappedTexts(windowWidth - besidePage);
        });
    // The height is reckoned for the page as wide as it is now, or as wide as the least window
    // makes it if that is more. With 40 beside the page, a page of 700 and a least width of 800,
    // it is 760.
    const int pageWidth = std::max(laidOut ? front->width() : 0, leastWidth - besidePage);
    return QSize(leastWidth, hint.height() + heightOfWrappedTexts(pageWidth));
}

void TFormORV::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back from another program is no activation; coming back from a message box is.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_shown &&
        m_focusInOwnDialog)
        FormActivate();
}

// Also called after an import, a restore and a fetch, to bring the farmer back to TabStill with
// the new date and count in sight.
void TFormORV::FormActivate() {
    {
        // Without the blocker the turn to TabStill would run SidekontrollChange, which puts the
        // sorting back to none and works out the preview again.
        const QSignalBlocker blocker(Sidekontroll);
        Sidekontroll->setCurrentWidget(TabStill);
    }
    refreshStatus();
}

void TFormORV::refreshStatus() {
    // A transfer's text goes before the pause's: when a waited program ends, the pause begins
    // while m_busy is still set, so the line stays the same until setBusy(false).
    if (m_busy || m_pausing) {
        StatusText->setText(m_busy ? tr("Overføring pågår, vent litt …") : tr("Vent litt …"));
        return;
    }
    const QLocale locale;
    const QChar dateSeparator = separatorIn(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QChar timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), u':');
    StatusText->setText(QString::fromStdString(
        flokk::LastImportText(HentetDato, static_cast<char>(dateSeparator.toLatin1()),
                              static_cast<char>(timeSeparator.toLatin1()))));
    // The title carries the number of animals, so AntDyr has to be set before this is called.
    setWindowTitle(tr("FlokkregORV versjon %1 %2")
                       .arg(QString::fromLatin1(flokk::ProgramVersion))
                       .arg(AntDyr));
}

void TFormORV::closeEvent(QCloseEvent* event) {
    // Despite its name it only stores the settings and returns no answer, so it cannot refuse the
    // closing.
    FormCloseQuery();
    event->accept();
}

void TFormORV::FormCloseQuery() {
    SettingsStore& settings = RegLagre();
    settings.writeText(Config::Key::Prod, fromWin1252(ProdNr));
    settings.writeText(Config::Key::Dyh, fromWin1252(Dyhold));
    m_placer->store(settings);
    settings.writeInt(Config::Key::Merker, flokk::TagSchemeNumber(tagScheme()));
    settings.writeDateTime(Config::Key::Hentet, HentetDato, m_hentetRead);
    settings.writeText(Config::Key::Mappa, Mappa);
    // Until a form is chosen (by the installer or here), the locale goes on deciding.
    const flokk::WrittenForm chosen =
        flokk::ValueOfNumber(ComboBoxMalform->currentIndex(), flokk::AllWrittenForms)
            .value_or(flokk::WrittenForm::Bokmal);
    // With no form stored and the box left as it started, nothing is written. A form already
    // stored is written again even when unchanged.
    if (settings.readWrittenForm() || chosen != m_startForm)
        settings.writeWrittenForm(chosen);
    // Written, not only read, so that a farmer or an installer finds the key to change.
    settings.writeText(Config::Key::Portal, settings.readTextOrDefault(Config::Key::Portal));
}

// --- Page guards and job pages --------------------------------------------------------------

// The tab bar takes no focus, so a box being typed in has not been left when the guard asks.
void TFormORV::takeTypedNumbers() {
    EditProdNrExit();
    EditDyHoExit();
}

bool TFormORV::SidekontrollChanging(int, int) {
    // The numbers are taken over before the check, so it judges what stands in the boxes now.
    // Which page is left or entered makes no difference: both numbers must be plausible for any
    // turn.
    takeTypedNumbers();
    if (flokk::NumbersArePlausible(ProdNr, Dyhold))
        return true;
    MessageBox::information(this, QString::fromUtf8(flokk::NumbersNotPlausibleMessage()));
    return false;
}

void TFormORV::SidekontrollChange() {
    // Each turn of the page goes through the job afresh, so the farmer comes back to a send button
    // checked against the data folder and to sorting set to none.
    RadioSendClick();
}

void TFormORV::RadioSendClick() {
    // Runs without a job too: the kind is then empty, the reason is asked for all the same, and
    // only the page for no sorting is shown.
    const std::optional<flokk::JobKind> kind = jobKindToSend();
    const std::string unavailable = flokk::SendUnavailableReason(kind, toPath(Heme));
    ButtonSend->setEnabled(unavailable.empty());
    ButtonSend->setToolTip(QString::fromStdString(unavailable));
    {
        // Back to the page for no sorting before tabs are hidden, as that one is shown for every
        // job and the page in front is then never one that disappears. The signal is held back
        // because the preview would otherwise be worked out while the tabs are half set.
        const QSignalBlocker blocker(PaCoZefSort);
        PaCoZefSort->setCurrentIndex(flokk::SortingModeNumber(flokk::SortingMode::None));
    }
    const SortingPages pages = sortingPagesFor(kind);
    for (const flokk::SortingMode page : flokk::AllSortingModes)
        PaCoZefSort->setTabVisible(flokk::SortingModeNumber(page), pages.visible(page));
    for (QWidget* w : {static_cast<QWidget*>(StavNedre), static_cast<QWidget*>(StavOvre),
                       static_cast<QWidget*>(StavNedreLabel), static_cast<QWidget*>(StavOvreLabel),
                       m_sortPreview->weights()})
        w->setVisible(pages.weightLimitsVisible);
    // Comes last, since it reads which tabs are visible to decide which to enable, and ends by
    // refreshing the preview once for all the changes above.
    ComboBoxDyrChange();
}

void TFormORV::RadioLesClick() {
    ButtonLes->setEnabled(jobKindToRead().has_value());
}

bool TFormORV::PaCoZefSortChanging(int, int) {
    return tagScheme().has_value();
}

void TFormORV::ComboBoxDyrChange() {
    const bool chosen = tagScheme().has_value();
    for (const flokk::SortingMode mode : flokk::AllSortingModes) {
        const int page = flokk::SortingModeNumber(mode);
        const bool visible = PaCoZefSort->isTabVisible(page);
        const bool enabled = sortingPageEnabled(mode, visible, chosen);
        PaCoZefSort->setTabEnabled(page, enabled);
        // Only a page that is visible but waits for a tag scheme says why. The empty text in the
        // other cases removes a reason given earlier.
        PaCoZefSort->setTabToolTip(
            page, visible && !enabled && !chosen
                      ? QString::fromStdString(flokk::SortingWaitsForTagSchemeReason())
                      : QString());
    }
    // Needed even if no tab changed, because the tag scheme is part of the farm in the request.
    updateSortPreview();
}

void TFormORV::updateSortPreview() {
    const std::optional<flokk::JobKind> kind = jobKindToSend();
    // Without a job the preview gets no request and clears its line. The season's decisions are
    // not added here, as the preview adds them itself from the choices.
    m_sortPreview->show(kind ? std::optional(sendRequest(*kind)) : std::nullopt, forecastChoices());
}

// --- Producer and herd numbers --------------------------------------------------------------

void TFormORV::EditProdNrKeyPress() {
    EditProdNrExit();
}

void TFormORV::EditProdNrExit() {
    ProdNr = toWin1252(EditProdNr->text());
    // The former prefix goes in together with the new number, so the result may depend on what
    // stood there before.
    ProdNr8 = flokk::DeriveProducerPrefix(ProdNr, ProdNr8);
}

void TFormORV::EditDyHoKeyDown() {
    EditDyHoExit();
}

void TFormORV::EditDyHoExit() {
    Dyhold = toWin1252(EditDyHo->text());
}

bool TFormORV::eventFilter(QObject* watched, QEvent* event) {
    // The zeros a box starts with fill it to its typing limit: a click into them selects them
    // (once the click has placed the cursor), so that typing replaces them.
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* box = qobject_cast<QLineEdit*>(watched);
            box && !box->hasSelectedText() && !box->text().isEmpty() &&
            box->text().count(u'0') == box->text().size())
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    // editingFinished does not come when the text is unchanged; leaving the box always refreshes.
    if (event->type() == QEvent::FocusOut) {
        if (watched == EditProdNr)
            EditProdNrExit();
        else if (watched == EditDyHo)
            EditDyHoExit();
    }
    // The filter only looks on: the boxes get their clicks and focus changes in every case.
    return QMainWindow::eventFilter(watched, event);
}

// --- Import of the flock file --------------------------------------------------------------

void TFormORV::Button1Click() {
    // No folder remembered yet: start where a downloaded file is most likely kept.
    const QString startFolder =
        Mappa.isEmpty() ? QString::fromStdString(flokk::ShellFolder(1)) : Mappa;
    const QString chosen = Opneren().openFlockFile(
        this, {fromWin1252(flokk::DefaultFlockFileName(ProdNr)), startFolder});
    // A cancelled dialog leaves the remembered folder as it was.
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // Kept with a separator at its end, and set before the import, so the next dialog starts in
    // this folder even if the file is refused. It reaches the settings when the window closes.
    Mappa = QDir::toNativeSeparators(info.absolutePath()) + QDir::separator();

    runReported(this, tr("Innlesingen av flokkfila"), [&] {
        const std::filesystem::path flockFile = toPath(chosen);
        // A FlockFileError is a refusal with a text meant for the farmer and is shown as it is;
        // other errors go on to runReported.
        try {
            if (const auto question = flokk::QuestionBeforeImport(
                    flockFile, flokk::DateTimeToValue(m_services.now())))
                if (!MessageBox::question(this, QString::fromStdString(*question)))
                    return;
            // Runs at most twice: first with the question unanswered, and, if that throws
            // FewerAnimalsQuestion and the farmer says yes, once more with the answer given. The
            // count and date of this window change only after a run has returned.
            const auto import = [&](bool fewerAnimalsAnswered) {
                return flokk::ImportFlockFile(flockFile, flokk::TextToInt(ProdNr),
                                              {ThisYear, flokk::StartYear()}, registerFile(), false,
                                              m_services.now(), fewerAnimalsAnswered);
            };
            flokk::ImportOutcome outcome;
            try {
                outcome = import(false);
            } catch (const flokk::FewerAnimalsQuestion& question) {
                // Ja would put most of the register away.
                if (!MessageBox::question(this, QString::fromUtf8(question.what()),
                                          MessageBox::Default::No))
                    return;
                // A FlockFileError thrown by this second run still reaches the outer catch, though
                // it starts inside a handler.
                outcome = import(true);
            }
            AntDyr = static_cast<int>(outcome.animals);
            // The status line shows the time of the file, not the moment it was imported.
            HentetDato = outcome.fileTime;
            FormActivate();
        } catch (const flokk::FlockFileError& error) {
            MessageBox::information(this, QString::fromUtf8(error.what()));
        }
    });
}

void TFormORV::ButtonAngreInnlesingClick() {
    runReported(this, tr("Angringen av innlesingen"), [&] {
        // The question is made inside runReported as well, so a failure to find out what can be
        // restored is reported before anything is changed.
        const QString question = QString::fromStdString(flokk::RestoreQuestion(toPath(Heme)));
        if (!MessageBox::question(this, question))
            return;
        const flokk::RestoreOutcome outcome =
            flokk::RestoreRegister(toPath(Heme), std::string(), m_services.now());
        // The count and date follow the restored register at once; without this the title and
        // status line would go on telling of the import that was undone.
        AntDyr = static_cast<int>(outcome.animals);
        HentetDato = outcome.fileTime;
        MessageBox::information(this, QString::fromStdString(flokk::RestoredMessage(outcome)));
        FormActivate();
    });
}

std::filesystem::path TFormORV::registerFile() const {
    return toPath(Heme) / flokk::RegisterFileName;
}

// --- Jobs for the stick ---------------------------------------------------------------------

flokk::SendRequest TFormORV::sendRequest(flokk::JobKind jobKind) const {
    // The page as it stands, without the season's decisions: ButtonSendClick and the preview each
    // add those with WithSeasonDecisions, from the same stored choices.
    flokk::SendRequest request;
    request.jobKind = jobKind;
    request.sortingMode = sortingMode();
    // The limits stay as typed text here; whether they are numbers is for those who use the
    // request.
    request.lowLimit = toWin1252(StavNedre->text());
    request.highLimit = toWin1252(StavOvre->text());
    request.portChoice = {portChoiceOf(Port1), portChoiceOf(Port2), portChoiceOf(Port3)};
    request.farm = farm();
    request.dataFolder = toPath(Heme);
    return request;
}

void TFormORV::ButtonSendClick() {
    const std::optional<flokk::JobKind> kind = jobKindToSend();
    if (!kind)
        return; // the button is grey until a job is chosen
    runReported(this, QString::fromStdString(flokk::SendingWhat()), [this, kind] {
        const flokk::SendRequest request =
            flokk::WithSeasonDecisions(sendRequest(*kind), forecastChoices());
        // Held in a local at first, so that a stop message or an error releases the folder on the
        // way out. It moves to the member only when the program is about to start, because the
        // transfer goes on after this handler has returned.
        auto lock = std::make_unique<flokk::FolderLock>(request.dataFolder);
        const flokk::SendOutcome outcome = flokk::PrepareSend(request);
        if (const auto stop = flokk::SendStopMessage(outcome, request.dataFolder)) {
            MessageBox::information(this, QString::fromStdString(*stop));
            return;
        }
        // StarternError names the job by this text if the program cannot be run.
        Jobbnavn = QString::fromStdString(flokk::SendJobName());
        // finishTransfer goes by these two when the program has ended, not by the buttons, so they
        // must be set before the start.
        m_transfer = Transfer::Send;
        m_transferJob = *kind;
        m_folderLock = std::move(lock);
        startProgram(outcome.transfer, true);
    });
}

void TFormORV::ButtonStav1Click() {
    Jobbnavn = tr("Oppdatering av staven");
    // Not waited for: input stays open, no folder lock is taken, and StarternFinished does nothing
    // after its pause.
    startProgram(flokk::UpdateCommand(toPath(Heme)), false);
}

void TFormORV::ButtonLesClick() {
    const std::optional<flokk::JobKind> kind = jobKindToRead();
    if (!kind)
        return; // the button is grey until a job is chosen
    runReported(this, QString::fromStdString(flokk::FetchingWhat()), [this, kind] {
        // Asked before the lock is taken and the program started, so a no leaves everything as it
        // was.
        if (const auto question = flokk::OtherJobThanSentQuestion(toPath(Heme), *kind))
            if (!MessageBox::question(this, QString::fromStdString(*question)))
                return;
        m_folderLock = std::make_unique<flokk::FolderLock>(toPath(Heme));
        Jobbnavn = QString::fromStdString(flokk::FetchJobName());
        m_transfer = Transfer::Fetch;
        m_transferJob = *kind;
        // Must be taken before the program starts: FinishFetch gets this stamp to tell a newly
        // fetched result from the one that lay there already.
        m_resultBeforeFetch = flokk::ResultFileStamp::InDataFolder(toPath(Heme));
        startProgram(flokk::FetchCommand(toPath(Heme)), true);
    });
}

void TFormORV::finishFetch() {
    runReported(this, QString::fromStdString(flokk::FetchingWhat()), [this] {
        flokk::FinishFetchRequest request;
        request.jobKind = m_transferJob;
        request.dataFolder = toPath(Heme);
        request.before = m_resultBeforeFetch;
        request.farm = farm();
        request.uploadFolder = m_services.desktopFolder();
        request.now = m_services.now();
        const flokk::FetchReport report = flokk::FinishFetch(request);
        // Without a fetched result the report has no count to trust, and the title keeps the
        // number it had.
        if (report.resultFetched)
            AntDyr = report.animals;
        // The messages are shown before the portal is opened, so that the browser does not come up
        // in front of them.
        showMessages(report.messages);
        if (report.openPortal)
            openPortal();
        FormActivate();
    });
}

void TFormORV::ButtonVisLesingClick() {
    runReported(this, tr("Rapporten fra siste lesing"), [this] {
        const std::filesystem::path last = flokk::LastArchivedFetch(toPath(Heme));
        if (last.empty()) {
            MessageBox::information(this, QString::fromStdString(flokk::NoArchivedFetchMessage()));
            return;
        }
        // The report window calls this long after the handler has returned, so the path is copied
        // into it. The inner function runs at once and can refer to it. Its messages come over the
        // window that asked.
        const auto writeAgain = [this, last](QWidget* over) {
            runReported(over, tr("Fila til Flokkreg"), [this, &last, over] {
                const std::filesystem::path written = flokk::WriteUploadFileAgain(
                    last, flokk::PathFromText(m_services.desktopFolder()));
                MessageBox::information(
                    over, QString::fromStdString(flokk::UploadWrittenAgainMessage(written)));
            });
        };
        auto* window =
            new ReportWindow(flokk::ReportOfArchivedFetch(toPath(Heme), last, farm()),
                             fromPath(last.filename()), writeAgain, archiveContext(), this);
        // Shown, not executed: the handler returns at once and the main window stays usable, with
        // the report as its child.
        window->show();
    });
}

ArchiveWindowContext TFormORV::archiveContext() {
    // Made anew for each window, so the farm line carries the numbers and the date of the moment
    // it was opened. The callback lets such a window open an animal's history over itself, and
    // that history window gets a context of its own.
    const flokk::CalendarDateTime now = m_services.now();
    return {FarmLine(QString::fromStdString(flokk::Win1252ToUtf8(ProdNr)),
                     QString::fromStdString(flokk::Win1252ToUtf8(Dyhold)),
                     QString::fromStdString(flokk::ShownDate(now))),
            QString::fromStdString(m_services.desktopFolder()),
            [this](QWidget* over, const QString& tag) { showHistory(over, tag); }};
}

void TFormORV::showHistory(QWidget* over, const QString& tag) {
    runReported(over, tr("Dyrets historikk"), [this, over, &tag] {
        const flokk::AnimalHistory history =
            flokk::HistoryOf(toPath(Heme), toWin1252(tag.trimmed()), farm());
        // An animal without readings may still be in a fetch that could not be read, so the
        // message names those fetches instead of only saying that nothing was found.
        if (history.readings.empty()) {
            QString message = QString::fromUtf8(flokk::NoHistoryMessage());
            if (!history.unreadable.empty())
                message += QLatin1Char('\r') +
                           QString::fromStdString(flokk::UnreadableFetchesNote(history.unreadable));
            MessageBox::information(over, message);
            return;
        }
        (new HistoryWindow(history, archiveContext(), this))->show();
    });
}

void TFormORV::ButtonHistorikkClick() {
    // Return in the box comes here as well as the button. A tag of spaces alone counts as empty,
    // since showHistory trims it before the search.
    if (EditOremerke->text().trimmed().isEmpty()) {
        MessageBox::information(this, tr("Skriv øremerket til dyret først."));
        EditOremerke->setFocus();
        return;
    }
    showHistory(this, EditOremerke->text());
}

void TFormORV::ButtonSesongClick() {
    runReported(this, tr("Sesongen"), [this] {
        const flokk::SeasonOverview season = flokk::SeasonOf({toPath(Heme), farm()});
        DeliveryPage::Source delivery = deliverySource(season.registerFound);
        // Taken from the delivery before that is moved into the window. Copies of the lambs share
        // one store, so whichever tab asks first reads them for both.
        PayPage::Source pay = PayPage::FromSettings(RegLagre(), delivery.lambs);
        (new SeasonWindow(season, archiveContext(), this, std::move(delivery), std::move(pay)))
            ->show();
    });
}

// The farmer's last delivery choices, with today as the day.
flokk::ForecastChoices TFormORV::forecastChoices() const {
    // Starts from the built-in choices and replaces only what the settings hold in a usable form:
    // a missing or unknown number leaves the default in place. Run for every full preview too, so
    // a choice kept by the delivery tab counts the next time.
    flokk::ForecastChoices choices;
    const SettingsStore& settings = RegLagre();
    if (const auto stored = settings.readStoredInt(Config::Key::EtterSanking))
        choices.afterGathering =
            flokk::AfterGatheringFromNumber(*stored).value_or(choices.afterGathering);
    if (const auto stored = settings.readStoredInt(Config::Key::Rase))
        choices.breed = flokk::BreedFromNumber(*stored).value_or(choices.breed);
    // A table that cannot be read or has no groups is passed over, as there would be no prices to
    // reckon with.
    if (const auto prices = flokk::PriceTableFromSetting(
            settings.readTextOrDefault(Config::Key::Pristrinn).toStdString());
        prices && !prices->groups.empty())
        choices.prices = *prices;
    if (const auto stored = settings.readStoredInt(Config::Key::MalType))
        choices.targets.kind = flokk::TargetKindFromNumber(*stored).value_or(choices.targets.kind);
    const auto kilograms = [&settings](Config::Key key, double fallback) {
        return flokk::KilogramsFromText(settings.readTextOrDefault(key).toStdString())
            .value_or(fallback);
    };
    choices.targets.ewe = kilograms(Config::Key::MalSoyelam, choices.targets.ewe);
    choices.targets.ram = kilograms(Config::Key::MalVaerlam, choices.targets.ram);
    // Only a stored 1 changes this; no value, 0 or any other number leaves the default.
    if (settings.readStoredInt(Config::Key::HostveidEtterbeite) == 1)
        choices.weighedFrom = flokk::WeighedFrom::AftermathGrazing;
    // The day is never stored, so an old choice cannot bring an old day with it.
    choices.day = flokk::DayOf(m_services.now());
    return choices;
}

DeliveryPage::Source TFormORV::deliverySource(bool registerFound) {
    DeliveryPage::Source source;
    source.choices = forecastChoices();
    const flokk::ForecastChoices& choices = source.choices;
    // The lambs a delivery on the day is of: on a winter day last season's.
    flokk::Farm season = farm();
    season.thisYear = flokk::DeliverySeasonOf(choices.day);
    source.season = season.thisYear;
    source.registerFound = registerFound;
    // Read when the farmer turns to the delivery, not to open the season's window.
    source.lambs =
        SeasonLambsToRead([this, request = flokk::ForecastRequest{toPath(Heme), season, choices}] {
            // The list lives outside the reported work, so a failed read returns it empty after
            // the message. SeasonLambsToRead then counts it as read and does not ask again for the
            // same window.
            std::vector<flokk::SeasonLamb> lambs;
            runReported(this, tr("Sesongen"), [&request, &lambs] {
                bool found = false;                  // the season's window says whether it was
                std::vector<std::string> unreadable; // the season's own note names them
                lambs = flokk::SeasonLambsOf(request, found, unreadable);
            });
            return lambs;
        });
    // The counterpart of forecastChoices: each setting read there is written here, and the day is
    // left out. A choice added to one must be added to the other, or it is lost when the window
    // closes.
    source.keep = [this](const flokk::ForecastChoices& chosen) {
        SettingsStore& store = RegLagre();
        store.writeInt(Config::Key::EtterSanking, flokk::ChoiceNumber(chosen.afterGathering));
        store.writeInt(Config::Key::Rase, flokk::ChoiceNumber(chosen.breed));
        store.writeText(Config::Key::Pristrinn,
                        QString::fromStdString(flokk::PriceTableText(chosen.prices)));
        store.writeInt(Config::Key::MalType, flokk::ChoiceNumber(chosen.targets.kind));
        // QString::number writes a point whatever the user's locale, so 47.5 is stored as "47.5".
        store.writeText(Config::Key::MalSoyelam, QString::number(chosen.targets.ewe));
        store.writeText(Config::Key::MalVaerlam, QString::number(chosen.targets.ram));
        store.writeInt(Config::Key::HostveidEtterbeite,
                       chosen.weighedFrom == flokk::WeighedFrom::AftermathGrazing ? 1 : 0);
    };
    return source;
}

void TFormORV::startProgram(const flokk::Command& command, bool wait) {
    // Busy before the start, so that an error or an end signalled at once finds a state to undo.
    if (wait)
        setBusy(true);
    Launcher& launcher = Startern();
    launcher.setProgram(fromPath(command.program));
    QStringList arguments;
    for (const auto& argument : command.arguments)
        arguments << QString::fromStdString(argument);
    launcher.setArguments(arguments);
    // StarternFinished reads this back from the launcher to tell a transfer's program from one
    // merely started.
    launcher.setWait(wait);
    launcher.start();
}

void TFormORV::showMessages(const std::vector<std::string>& messages) {
    for (const auto& message : messages)
        MessageBox::information(this, QString::fromStdString(message));
}

// --- The portal and the launcher ------------------------------------------------------------

void TFormORV::ButtonFlokkregClick() {
    runReported(this, tr("Å åpne Flokkreg"), [this] { openPortal(); });
}

void TFormORV::openPortal() {
    Jobbnavn = tr("Går til innlogging på Flokkreg med internett explorer,");
    const QString address = RegLagre().readTextOrDefault(Config::Key::Portal);
    // The address comes from the settings, where it can be changed by hand. Anything but a web
    // address stops here with a message that tells where it is kept, and no program is started.
    if (!flokk::IsWebAddress(address.toStdString())) {
        MessageBox::information(this,
                                QString::fromStdString(flokk::PortalAddressRefusedMessage(
                                    address.toStdString(), RegLagre().whereKept().toStdString())));
        return;
    }
    const BrowserCommand command = browserCommand(address);
    Launcher& launcher = Startern();
    launcher.setProgram(command.program);
    launcher.setArguments(command.arguments);
    // The browser is not waited for, so input stays open and the busy state is not touched.
    launcher.setWait(false);
    launcher.start();
}

void TFormORV::StarternError() {
    // Input and pointer are given back before the message, which the farmer has to answer. When no
    // program was waited for, this call changes nothing.
    setBusy(false);
    m_folderLock.reset();
    MessageBox::information(
        this, QString::fromStdString(flokk::WentWrongMessage(Jobbnavn.toStdString())));
}

void TFormORV::StarternFinished() {
    pauseWithoutInput(m_services.finishPauseMs);
    // The updater or the browser, though it may end while a transfer runs: only the end of the
    // program the window waited for ends the transfer.
    if (!Startern().wait())
        return;
    // Read before setBusy(false) clears it. Input is opened before the finishing work, since that
    // may show messages.
    const bool transfer = m_busy;
    setBusy(false);
    if (!transfer)
        return;
    runReported(this,
                QString::fromStdString(m_transfer == Transfer::Fetch ? flokk::FetchingWhat()
                                                                     : flokk::SendingWhat()),
                [this] { finishTransfer(); });
    // Dropped only now, so the folder stays locked while the result is worked on and archived. An
    // error in that work has been reported inside the call above, and this line is still reached.
    m_folderLock.reset();
}

void TFormORV::finishTransfer() {
    const flokk::TransferKind kind =
        m_transfer == Transfer::Fetch ? flokk::TransferKind::Fetch : flokk::TransferKind::Send;
    // The program's end alone does not tell success: the kind of transfer, the job, any crash text
    // and the data folder are weighed together.
    const flokk::TransferEnd end =
        flokk::EndOfTransfer(kind, m_transferJob, Startern().crash().toStdString(), toPath(Heme));
    showMessages(end.messages);
    // The messages have been shown either way, but after a failed transfer nothing is archived and
    // no result is read.
    if (!end.wentWell())
        return;
    if (kind == flokk::TransferKind::Send) {
        // A problem here comes back as a text, not an exception. The transfer itself has ended
        // well, so the farmer is told and nothing is undone.
        if (const auto problem = flokk::ArchiveSend(toPath(Heme), m_transferJob, m_services.now()))
            showMessages({*problem});
    } else {
        finishFetch();
    }
}

// The window does not respond during the pause; what the user does meanwhile is thrown away,
// and the status line and the pointer say so.
void TFormORV::pauseWithoutInput(int milliseconds) {
    if (milliseconds <= 0)
        return;
    // Closed until the function returns, whichever way it ends. After a waited program setBusy has
    // the gate closed already, so the two closings overlap.
    const ClosedGate closed(*m_inputGate);
    m_pausing = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    refreshStatus();
    // A loop of its own keeps timers and painting going, so the new status text can appear, where
    // a plain sleep would freeze the window.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    // Override pointers are stacked, so this takes away the pause's own and leaves the transfer's
    // wait pointer if one lies beneath.
    QGuiApplication::restoreOverrideCursor();
    m_pausing = false;
    refreshStatus();
}

void TFormORV::setBusy(bool busy) {
    // Keeps each closing of the gate paired with one opening, and each pointer set with one
    // restored. A second setBusy(true) would otherwise stack a wait pointer that a single
    // setBusy(false) does not remove.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        m_inputGate->close();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        m_inputGate->open();
        QGuiApplication::restoreOverrideCursor();
    }
    refreshStatus();
}
