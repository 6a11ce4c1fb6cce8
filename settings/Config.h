#pragma once

#include "common/WrittenForm.h"

#include <QList>
#include <QLocale>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The user's settings, kept between runs: one table of keys and defaults (see Config.cpp).
namespace Config {

enum class Key {
    Prod,
    Dyh,
    VinduHi,
    VinduBr,
    VinduTop,
    VinduVen,
    VinduMaks,
    Merker,
    Hentet,
    Mappa,
    EtterSanking,
    Rase,
    Pristrinn,
    Portal,
    Malform,
    MalType,
    MalSoyelam,
    MalVaerlam,
    HostveidEtterbeite,
    Pristabell
};

QString name(Key key);
// Every key, in the table's order.
QList<Key> AllKeys();
// The default of a key whose default does not come from the window ("Portal", "Mappa").
QString defaultText(Key key);

} // namespace Config

// A date value as read, with the text it was read from.
struct StoredDateTime {
    double value;
    QString text;
};

// The settings store: text values only, as the Windows registry holds them.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual QString readText(Config::Key key, const QString& fallback) const = 0;
    virtual void writeText(Config::Key key, const QString& value) = 0;

    // A stored whole number that is not decimal text reads as the default (none).
    int readInt(Config::Key key, int fallback) const;
    std::optional<int> readStoredInt(Config::Key key) const;
    // A text whose default is the table's.
    QString readTextOrDefault(Config::Key key) const;
    void writeInt(Config::Key key, int value);
    // Date values stored as the user's short date, a blank and the long time (no time at
    // midnight); read back in that form, else in one that tells the day from the month by
    // itself (regional settings changed since); a text that reads in none gives the default.
    double readDateTime(Config::Key key, double fallback) const;
    StoredDateTime readStoredDateTime(Config::Key key, double fallback) const;
    void writeDateTime(Config::Key key, double value);
    // The value read written back as the text it was read from, so that a text the regional
    // settings of the day cannot read stays as it is until another value replaces it.
    void writeDateTime(Config::Key key, double value, const StoredDateTime& read);
    // The written form the farmer chose ("Malform"); none when none, or an unknown one, is stored.
    std::optional<flokk::WrittenForm> readWrittenForm() const;
    void writeWrittenForm(flokk::WrittenForm form);

    void setLocale(const QLocale& locale) { m_locale = locale; }
    // Where a farmer or an installer finds the settings to change them (for messages).
    virtual QString whereKept() const;

  private:
    QLocale m_locale = QLocale::system();
};

// Windows: HKEY_CURRENT_USER\Software\ZefORV, subkey Data. Elsewhere: an INI file in the user's
// config folder with the same group and keys, read as any file from outside: only a plain file
// of a settings file's size. One that is not is never read nor written; the store then gives the
// defaults and keeps what is written for this run alone, and problem() tells the farmer.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& iniFile); // for tests and portable use
    QtSettingsStore(const QString& location, QSettings::Format format);
    ~QtSettingsStore() override;
    // Where the settings live on Windows.
    static QString registryKey();
    // The INI file the settings live in elsewhere.
    static QString userIniFile();
    QString readText(Config::Key key, const QString& fallback) const override;
    void writeText(Config::Key key, const QString& value) override;
    QString whereKept() const override;
    // What is wrong with the settings file (Norwegian); empty when nothing is.
    QString problem() const { return m_problem; }

  private:
    void openChecked(const QString& iniFile);

    std::unique_ptr<QSettings> m_settings;
    QString m_iniFile;
    QString m_problem;
    QMap<QString, QString> m_thisRunOnly; // when the file is unfit
};

class MemorySettingsStore : public SettingsStore {
  public:
    QString readText(Config::Key key, const QString& fallback) const override;
    void writeText(Config::Key key, const QString& value) override;
    QMap<QString, QString> values;
};
