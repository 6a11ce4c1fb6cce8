#include "Config.h"

#include "common/DateValue.h"
#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/PathText.h"
#include "common/StoredMoment.h"
#include "common/Translate.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <iterator>

namespace Config {

namespace {

struct Entry {
    Key key;
    const char* name;
    const char* defaultText;
};

// Defaults of the window's own values (numbers, sizes, scheme) come from the window at first
// showing; the table holds those that do not.
constexpr Entry Table[] = {
    {Key::Prod, "Prod", ""},
    {Key::Dyh, "Dyh", ""},
    {Key::VinduHi, "VinduHi", ""},
    {Key::VinduBr, "VinduBr", ""},
    {Key::VinduTop, "VinduTop", ""},
    {Key::VinduVen, "VinduVen", ""},
    {Key::VinduMaks, "VinduMaks", "0"}, // the four above are then the window's normal size
    {Key::Merker, "Merker", ""},
    {Key::Hentet, "Hentet", ""},
    {Key::Mappa, "Mappa", ""},
    // The delivery list's choices: the feeding after gathering and the breed by their numbers,
    // the price steps as the farmer typed them; none stored gives the core's defaults.
    {Key::EtterSanking, "EtterSanking", ""},
    {Key::Rase, "Rase", ""},
    {Key::Pristrinn, "Pristrinn", ""},
    {Key::Portal, "Portal", "https://flokkreg.example/sau"},
    {Key::Malform, "Malform", "nb"}, // "nb" or "nn": the written form the farmer reads
    // The delivery list's targets: carcass (0) or live weight (1), each sex's in kilograms, and
    // whether the autumn weighing was made after aftermath grazing ("1") or from the pen.
    {Key::MalType, "MalType", ""},
    {Key::MalSoyelam, "MalSoyelam", ""},
    {Key::MalVaerlam, "MalVaerlam", ""},
    {Key::HostveidEtterbeite, "HostveidEtterbeite", ""},
    // What a delivery pays: the farmer's price table, a line each as typed; none stored gives
    // the core's defaults.
    {Key::Pristabell, "Pristabell", ""},
};

// One row per key, in the order of Key: a key without its row cannot compile.
constexpr bool TableFollowsKeys() {
    for (std::size_t i = 0; i < std::size(Table); ++i)
        if (static_cast<std::size_t>(Table[i].key) != i)
            return false;
    return std::size(Table) == static_cast<std::size_t>(Key::Pristabell) + 1;
}
static_assert(TableFollowsKeys(), "Config's table needs one row per key, in the order of Key");

const Entry& entry(Key key) {
    return Table[static_cast<std::size_t>(key)];
}

} // namespace

QList<Key> AllKeys() {
    QList<Key> keys;
    for (const Entry& row : Table)
        keys << row.key;
    return keys;
}

QString name(Key key) {
    return QString::fromLatin1(entry(key).name);
}
QString defaultText(Key key) {
    return QString::fromLatin1(entry(key).defaultText);
}

} // namespace Config

namespace {

QString timeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return format.trimmed();
}

// Two-digit years would not survive the round trip (1900 read back as 2000, or the reverse).
QString dateFormatWithFullYear(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QDateTime toQDateTime(double value) {
    const flokk::CalendarDateTime t = flokk::ValueToDateTime(value);
    return QDateTime(
        QDate(t.year, static_cast<int>(t.month), static_cast<int>(t.day)),
        QTime(static_cast<int>(t.hour), static_cast<int>(t.minute), static_cast<int>(t.second)));
}

} // namespace

std::optional<int> SettingsStore::readStoredInt(Config::Key key) const {
    bool ok = false;
    const int value = readText(key, QString()).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int SettingsStore::readInt(Config::Key key, int fallback) const {
    return readStoredInt(key).value_or(fallback);
}

QString SettingsStore::readTextOrDefault(Config::Key key) const {
    return readText(key, Config::defaultText(key));
}

QString SettingsStore::whereKept() const {
    return QCoreApplication::translate("Config", "innstillingene");
}

void SettingsStore::writeInt(Config::Key key, int value) {
    writeText(key, QString::number(value));
}

std::optional<flokk::WrittenForm> SettingsStore::readWrittenForm() const {
    return flokk::WrittenFormFromCode(readText(Config::Key::Malform, QString()).toStdString());
}

void SettingsStore::writeWrittenForm(flokk::WrittenForm form) {
    writeText(Config::Key::Malform, QString::fromUtf8(flokk::WrittenFormCode(form)));
}

namespace {

QDateTime readAsDateTime(const QString& text, const QLocale& locale) {
    const QString dateFormat = dateFormatWithFullYear(locale);
    QDateTime read = locale.toDateTime(text, dateFormat + u' ' + timeFormatWithoutZone(locale));
    if (!read.isValid()) {
        const QDate date = locale.toDate(text, dateFormat);
        if (date.isValid())
            read = QDateTime(date, QTime(0, 0));
    }
    return read;
}

} // namespace

double SettingsStore::readDateTime(Config::Key key, double fallback) const {
    return readStoredDateTime(key, fallback).value;
}

StoredDateTime SettingsStore::readStoredDateTime(Config::Key key, double fallback) const {
    const QString text = readText(key, QString());
    StoredDateTime stored{fallback, text};
    if (text.trimmed().isEmpty())
        return stored;
    // Written in the farmer's regional form; after a change of regional settings, or a first
    // start in an English Windows, in a form that tells the day from the month by itself.
    std::optional<flokk::CalendarDateTime> moment;
    if (const QDateTime read = readAsDateTime(text.trimmed(), m_locale); read.isValid()) {
        const QDate d = read.date();
        const QTime t = read.time();
        moment = flokk::CalendarDateTime{d.year(),
                                         static_cast<unsigned>(d.month()),
                                         static_cast<unsigned>(d.day()),
                                         static_cast<unsigned>(t.hour()),
                                         static_cast<unsigned>(t.minute()),
                                         static_cast<unsigned>(t.second()),
                                         0};
    } else {
        moment = flokk::ReadStoredMoment(text.toStdString());
    }
    if (moment)
        stored.value = flokk::DateTimeToValue(*moment);
    return stored;
}

void SettingsStore::writeDateTime(Config::Key key, double value, const StoredDateTime& read) {
    if (value == read.value && !read.text.isEmpty())
        writeText(key, read.text);
    else
        writeDateTime(key, value);
}

void SettingsStore::writeDateTime(Config::Key key, double value) {
    const QDateTime moment = toQDateTime(value);
    QString text = m_locale.toString(moment.date(), dateFormatWithFullYear(m_locale));
    if (moment.time() != QTime(0, 0))
        text += u' ' + m_locale.toString(moment.time(), timeFormatWithoutZone(m_locale));
    writeText(key, text);
}

namespace {

// A settings file holds a few hundred bytes.
constexpr std::uint64_t LargestSettingsBytes = 1 << 20;

// Why the settings file cannot be read as settings (Norwegian); empty when it can, or is not
// there yet.
QString SettingsFileProblem(const QString& iniFile) {
    const std::filesystem::path file = flokk::PathFromText(iniFile.toStdString());
    std::string reason;
    try {
        const flokk::InputFile in(file, LargestSettingsBytes);
        if (in || in.openError() == std::errc::no_such_file_or_directory)
            return QString();
        reason = flokk::UnreadableFileMessage(file, in.openError());
    } catch (const std::exception& error) {
        reason = error.what();
    }
    return QString::fromStdString(flokk::Fill(
        flokk::Tr("Config", "Innstillingene kan ikke leses: %1 Programmet bruker standardverdiene, "
                            "og det du endrer blir ikke lagret. Fjern eller rett fila."),
        reason));
}

} // namespace

QtSettingsStore::QtSettingsStore() {
#ifdef Q_OS_WIN
    m_settings = std::make_unique<QSettings>(registryKey(), QSettings::NativeFormat);
#else
    openChecked(userIniFile());
#endif
}

QtSettingsStore::QtSettingsStore(const QString& iniFile) {
    openChecked(iniFile);
}

QtSettingsStore::QtSettingsStore(const QString& location, QSettings::Format format) {
    if (format == QSettings::IniFormat)
        openChecked(location);
    else
        m_settings = std::make_unique<QSettings>(location, format);
}

void QtSettingsStore::openChecked(const QString& iniFile) {
    m_iniFile = iniFile;
    // Checked before Qt reads it: Qt would wait on a pipe for ever, and hold a huge file whole.
    m_problem = SettingsFileProblem(iniFile);
    if (m_problem.isEmpty())
        m_settings = std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

QString QtSettingsStore::userIniFile() {
    // Where Qt keeps a user's settings of the organization and program, and only that file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ZefORV/FlokkregORV.ini");
}

QString QtSettingsStore::registryKey() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\ZefORV");
}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::whereKept() const {
    if (!m_settings)
        return QCoreApplication::translate("Config", "fila %1 under [Data]")
            .arg(QDir::toNativeSeparators(m_iniFile));
    if (m_settings->format() == QSettings::NativeFormat) { // the registry: "\\HKEY_…"
        QString key = QDir::toNativeSeparators(m_settings->fileName());
        while (key.startsWith(u'\\'))
            key.remove(0, 1);
        return key + QStringLiteral("\\Data");
    }
    return QCoreApplication::translate("Config", "fila %1 under [Data]")
        .arg(QDir::toNativeSeparators(m_settings->fileName()));
}

QString QtSettingsStore::readText(Config::Key key, const QString& fallback) const {
    if (!m_settings)
        return m_thisRunOnly.value(Config::name(key), fallback);
    const QString path = QStringLiteral("Data/") + Config::name(key);
    if (!m_settings->contains(path))
        return fallback;
    return m_settings->value(path).toString();
}

void QtSettingsStore::writeText(Config::Key key, const QString& value) {
    if (!m_settings) {
        m_thisRunOnly.insert(Config::name(key), value);
        return;
    }
    m_settings->setValue(QStringLiteral("Data/") + Config::name(key), value);
}

QString MemorySettingsStore::readText(Config::Key key, const QString& fallback) const {
    return values.value(Config::name(key), fallback);
}

void MemorySettingsStore::writeText(Config::Key key, const QString& value) {
    values.insert(Config::name(key), value);
}
