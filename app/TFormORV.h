#pragma once

#include "DeliveryPage.h"

#include "Config.h"
#include "common/DateValue.h"
#include "common/RunProgram.h"
#include "common/WrittenForm.h"
#include "results/FetchResults.h"
#include "stick/SendJob.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ArchiveWindowContext;
class FileDialog;
class InputGate;
namespace flokk {
class FolderLock;
}
class Launcher;
class QButtonGroup;
class QComboBox;
class QCommandLinkButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class SortPreview;
class SettingsStore;
class WindowPlacer;

// What the window needs from outside; tests give their own.
struct FormServices {
    QString dataFolder; // Heme
    SettingsStore* settings = nullptr;
    Launcher* launcher = nullptr;
    std::function<flokk::CalendarDateTime()> now;
    std::function<std::string()> desktopFolder; // UTF-8; the user's desktop when not given
    int finishPauseMs = 2000;
};

// The main window: the whole user interface. Handlers read their controls, call the core and
// show the outcome.
class TFormORV : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFormORV(const FormServices& services, QWidget* parent = nullptr);
    ~TFormORV() override;

    std::optional<flokk::JobKind> jobKindToSend() const;
    std::optional<flokk::JobKind> jobKindToRead() const;
    flokk::SortingMode sortingMode() const;
    std::optional<flokk::TagScheme> tagScheme() const;
    flokk::Farm farm() const;

  public slots:
    void FormShow();
    void FormActivate();
    void FormCloseQuery();
    void SidekontrollChange();
    void RadioSendClick();
    void RadioLesClick();
    void ButtonFlokkregClick();
    void Button1Click();
    void ButtonAngreInnlesingClick();
    void ButtonSendClick();
    void ButtonStav1Click();
    void ButtonLesClick();
    void ButtonVisLesingClick();
    void ButtonHistorikkClick();
    void ButtonSesongClick();
    void EditProdNrKeyPress();
    void EditProdNrExit();
    void EditDyHoKeyDown();
    void EditDyHoExit();
    void ComboBoxDyrChange();
    void StarternError();
    void StarternFinished();

  public:
    bool SidekontrollChanging(int from, int to);

    // The window's settings store, process launcher and file-open dialog.
    SettingsStore& RegLagre() const { return *m_services.settings; }
    Launcher& Startern() const { return *m_services.launcher; }
    FileDialog& Opneren() const;
    bool PaCoZefSortChanging(int from, int to);
    // The window's least size when `room` (a screen's available area less the window's frame)
    // is all it has.
    QSize leastSizeWithin(QSize room) const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::filesystem::path registerFile() const;
    void buildLayout();
    void buildReadPage();
    void buildSendPage();
    void buildWeightSortPage();
    void buildOwnChoicePage();
    void buildSexSortPage();
    void buildUpdatePage();
    void buildSettingsPage();
    void nameControls();
    void focusFirstControl();
    void connectHandlers();
    int heightOfWrappedTexts(int pageWidth) const;
    void pauseWithoutInput(int milliseconds);
    void startProgram(const flokk::Command& command, bool wait);
    void finishFetch();
    void finishTransfer();
    void openPortal();
    void showMessages(const std::vector<std::string>& messages);
    void setBusy(bool busy);
    void refreshStatus();
    void takeTypedNumbers();
    // The send the page's controls ask for.
    flokk::SendRequest sendRequest(flokk::JobKind jobKind) const;
    void updateSortPreview();
    flokk::ForecastChoices forecastChoices() const;
    // The farm's line for a PDF, where one is proposed, and an animal's history from a row.
    ArchiveWindowContext archiveContext();
    // The season's lambs and the choices the farmer left, for the season window's delivery list.
    DeliveryPage::Source deliverySource(bool registerFound);
    void showHistory(QWidget* over, const QString& tag);

    QString Heme;
    QString Jobbnavn;
    std::string ProdNr;  // Windows-1252
    std::string ProdNr8; // Windows-1252
    std::string Dyhold;  // Windows-1252
    QString Mappa;
    flokk::DateValue HentetDato = 0;
    StoredDateTime m_hentetRead{0, {}}; // kept as it was stored until an import replaces it
    int AntDyr = 0;
    int ThisYear = 0;

    FormServices m_services;
    bool m_shown = false;
    // A transfer runs, from its start to the end of the pause after it: input is thrown away.
    bool m_busy = false;
    // The pause after a program's end, transfer or not: input is thrown away.
    bool m_pausing = false;
    InputGate* m_inputGate = nullptr;
    // Whether the focus was last in a dialog of this program (a message box, the open dialog):
    // only a return from one of those is an activation.
    bool m_focusInOwnDialog = false;
    // The data folder, held from the start of a send or fetch until its end is handled.
    std::unique_ptr<flokk::FolderLock> m_folderLock;
    WindowPlacer* m_placer = nullptr;
    // Which transfer the utility was last started for: its end is told by that, not by the page
    // in front (every activation brings the settings page forward).
    enum class Transfer { None, Send, Fetch } m_transfer = Transfer::None;
    flokk::JobKind m_transferJob = flokk::JobKind::SpringWeighing; // of the transfer running
    flokk::ResultFileStamp m_resultBeforeFetch;

    // Controls, named as the rest of the program knows them.
    QTabWidget* Sidekontroll = nullptr;
    QWidget* TabLesinn = nullptr;
    QWidget* TabSende = nullptr;
    QWidget* TabStill = nullptr;
    QGroupBox* RadioLes = nullptr;
    QButtonGroup* RadioLesGroup = nullptr;
    QCommandLinkButton* ButtonLes = nullptr;
    QCommandLinkButton* ButtonVisLesing = nullptr; // the report of the last read-back
    QLineEdit* EditOremerke = nullptr;             // a tag whose history is asked for
    QPushButton* ButtonHistorikk = nullptr;
    QCommandLinkButton* ButtonSesong = nullptr; // the season at a glance
    QGroupBox* RadioSend = nullptr;
    QButtonGroup* RadioSendGroup = nullptr;
    QCommandLinkButton* ButtonSend = nullptr;
    QTabWidget* PaCoZefSort = nullptr;
    QWidget* TabVektsort = nullptr;
    QWidget* TabSortEgdef = nullptr;
    QWidget* TabSortKj = nullptr;
    QWidget* TabOpdat = nullptr;
    QLineEdit* StavNedre = nullptr;
    QLineEdit* StavOvre = nullptr;
    QLabel* StavNedreLabel = nullptr;
    QLabel* StavOvreLabel = nullptr;
    QComboBox* Port1 = nullptr;
    QComboBox* Port2 = nullptr;
    QComboBox* Port3 = nullptr;
    SortPreview* m_sortPreview = nullptr; // the counts and weights beside the sorting pages
    QPushButton* ButtonStav1 = nullptr;
    QComboBox* ComboBoxDyr = nullptr;
    QLineEdit* EditProdNr = nullptr;
    QLineEdit* EditDyHo = nullptr;
    QComboBox* ComboBoxMalform = nullptr; // the written form, from the next start
    flokk::WrittenForm m_startForm = flokk::WrittenForm::Bokmal; // the one the window speaks
    QCommandLinkButton* ButtonFlokkreg = nullptr;
    QCommandLinkButton* Button1 = nullptr;
    QCommandLinkButton* ButtonAngreInnlesing = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusText = nullptr;
};
