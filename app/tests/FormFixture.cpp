/*
 * Drives the real main window the way a user would, with mouse clicks on tabs, radio buttons and
 * buttons, against a temporary data folder, settings in memory and a launcher that records. Qt
 * Test runs init() before each test function and cleanup() after it, so the folder, settings and
 * message box record that the tests share start out alike. A test lays out settings, files and
 * clock first, then calls open(), and only then uses the helpers that look into m_window.
 */
#include "FormFixture.h"

#include "MessageBox.h"
#include "NorwegianQt.h"

#include "common/DateText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCommandLinkButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTabBar>
#include <QTest>

void FormFixture::open(Launcher* launcher, const std::function<void(TFormORV&)>& beforeShow) {
    FormServices services;
    services.dataFolder = m_dataFolder.path();
    services.settings = &m_settings;
    services.launcher = launcher ? launcher : &m_launcher;
    // The time is copied here, so a test must set m_now before open(); a later change does not
    // reach the window already made.
    services.now = [now = m_now] { return now; };
    services.finishPauseMs = m_finishPauseMs;
    services.desktopFolder = [this] {
        return m_dataFolder.filePath(QStringLiteral("desktop")).toStdString();
    };
    // On a second open() in one test the new window is built before the assignment destroys the
    // former, so both exist for a moment on the same settings and folder.
    m_window = std::make_unique<TFormORV>(services);
    if (beforeShow)
        beforeShow(*m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FormFixture::useValidNumbers() {
    m_settings.values[QStringLiteral("Prod")] = QStringLiteral("1234567890");
    m_settings.values[QStringLiteral("Dyh")] = QStringLiteral("1234567");
}

// Takes what follows the title's last blank: a title ending in " 12" gives 12. Text that is no
// number gives 0 as well, so 0 alone does not prove an empty register.
int FormFixture::animalsInTitle() {
    return m_window->windowTitle().section(QLatin1Char(' '), -1).toInt();
}

void FormFixture::openOnTheSendPage(int jobKind) {
    useValidNumbers();
    m_settings.values[QStringLiteral("Merker")] = QStringLiteral("2");
    open();
    clickTab(pages(), 1);
    pickJob("RadioSend", jobKind);
}

void FormFixture::clickTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The kind is the button's id within its group, and the group is found by name: "RadioSend" leads
// to "RadioSendGroup".
void FormFixture::pickJob(const char* group, int kind) {
    auto* buttons = m_window->findChild<QButtonGroup*>(QString::fromLatin1(group) + "Group");
    QVERIFY(buttons);
    QAbstractButton* radio = buttons->button(kind);
    // A radio button answers clicks on its circle and caption only.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    QVERIFY(radio->isChecked());
}

QString FormFixture::flockFileFrom(const QDateTime& written) {
    const QString target = m_dataFolder.filePath(QStringLiteral("download/1234567890S.Dat"));
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy never overwrites, so a copy left from an earlier call has to go first.
    QFile::remove(target);
    QFile::copy(QStringLiteral(FLOKK_FLOCK_FIXTURE), target);
    QFile file(target);
    // Setting the time needs an open file; ReadWrite opens it without emptying it, as WriteOnly
    // alone would.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(written, QFileDevice::FileModificationTime);
    return target;
}

QString FormFixture::registerPath() {
    return m_dataFolder.filePath(QStringLiteral("Sauer.Data"));
}

QString FormFixture::desktopFile(const QString& name) {
    return QDir::toNativeSeparators(m_dataFolder.filePath(QStringLiteral("desktop/") + name));
}

QString FormFixture::dataFile(const QString& name) {
    return QDir::toNativeSeparators(m_dataFolder.filePath(name));
}

void FormFixture::writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray FormFixture::readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FormFixture::fetch(int kind) {
    clickTab(pages(), 0);
    pickJob("RadioLes", kind);
    QTest::mouseClick(find<QCommandLinkButton>("ButtonLes"), Qt::LeftButton);
}

void FormFixture::initTestCase() {
    InstallNorwegianQtTexts(*QCoreApplication::instance());
}

void FormFixture::init() {
    flokk::SetStartYear(2011); // the year the window's clock says
    QLocale::setDefault(QLocale::c());
    m_settings.values.clear();
    m_launcher.starts.clear();
    m_finishPauseMs = 0;
    MessageBox::shown().clear();
    MessageBox::setAnswerAlways(MessageBox::Answer::Ok);
    QFile::remove(m_dataFolder.filePath(QStringLiteral("DIVaze.exe")));
    QFile::remove(registerPath());
    QDir(dataFile(QStringLiteral("errors.dat"))).removeRecursively();
    QDir(dataFile(QStringLiteral("Arkiv"))).removeRecursively();
    QDir(m_dataFolder.filePath(QStringLiteral("desktop"))).removeRecursively();
    QDir().mkpath(m_dataFolder.filePath(QStringLiteral("desktop")));
}

void FormFixture::cleanup() {
    // The window goes while message boxes are still answered Ok, so that one raised during its
    // destruction gets an answer.
    m_window.reset();
    MessageBox::setAnswerAlways(MessageBox::Answer::None);
}
