// Saves a picture of each page of the real window, for a person to look at.
// Usage: flokk_screenshots FOLDER

#include "Config.h"
#include "FakeLauncher.h"
#include "NorwegianQt.h"
#include "TFormORV.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

// Exits with 2 when no folder is named and with 1 when the window does not appear or a picture
// cannot be saved.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InstallNorwegianQtTexts(app);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    MemorySettingsStore settings;
    // The date is in Norwegian form, so the store's locale has to match before the window is built
    // and reads it.
    settings.values = {{QStringLiteral("Prod"), QStringLiteral("1234567890")},
                       {QStringLiteral("Dyh"), QStringLiteral("1234567")},
                       {QStringLiteral("Hentet"), QStringLiteral("17.12.2026 08:15:00")}};
    settings.setLocale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    FakeLauncher launcher;
    FormServices services;
    services.dataFolder = folder.path();
    services.settings = &settings;
    services.launcher = &launcher;
    TFormORV window(services);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // The tab count drives the loop, so a page added later gets its picture too, named by index:
    // side0.png, side1.png.
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("Sidekontroll"));
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        // Gives the page just brought forward time to be laid out and painted before it is
        // grabbed.
        QTest::qWait(200);
        const QString file = folder.filePath(QStringLiteral("side%1.png").arg(index));
        if (!window.grab().save(file))
            return 1;
    }
    return 0;
}
