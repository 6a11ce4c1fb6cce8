#include "BringToFront.h"
#include "Config.h"
#include "FocusFrameStyle.h"
#include "Launcher.h"
#include "MessageBox.h"
#include "SingleInstance.h"
#include "TFormORV.h"
#include "WrittenFormTexts.h"

#include "common/DateText.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <csignal>

namespace {

// Qt's own line for its help option, translated with Qt's texts, not the program's.
const char* const QtsHelp[] = {"QCommandLineParser", "Displays help on commandline options."};

} // namespace

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN); // a file-size limit is a write that failed, with its message
#endif
    flokk::RecordStartYear();
    QApplication app(argc, argv);
    QApplication::setStyle(new FocusFrameStyle); // over the platform's own style
    QApplication::setApplicationName(QStringLiteral("FlokkregORV"));
    // The farm's written form, chosen on the settings page, for every text from here on.
    QtSettingsStore settings;
    InstallChosenTexts(app, settings);

    QCommandLineParser parser;
    // Qt's own help lists Qt's options too ("--help-all"), in English: the program's options only.
    const QCommandLineOption helpOption({QStringLiteral("?"), QStringLiteral("h"),
                                         QStringLiteral("help"), QStringLiteral("help-all")},
                                        QCoreApplication::translate(QtsHelp[0], QtsHelp[1]));
    parser.addOption(helpOption);
    QCommandLineOption dataOption(
        QStringLiteral("data"),
        QCoreApplication::translate("main", "Datamappa (standard: mappa til programmet)."),
        QStringLiteral("MAPPE"));
    parser.addOption(dataOption);
    parser.process(app);
    if (parser.isSet(helpOption))
        parser.showHelp(0);

    SingleInstance instance;
    if (!instance.claim())
        return 0;
    if (!settings.problem().isEmpty()) // the window goes on with the defaults
        MessageBox::information(nullptr, settings.problem());

    ProcessLauncher launcher;
    FormServices services;
    services.dataFolder = QDir::toNativeSeparators(
        parser.isSet(dataOption) ? QDir(parser.value(dataOption)).absolutePath()
                                 : QCoreApplication::applicationDirPath());
    services.settings = &settings;
    services.launcher = &launcher;

    TFormORV window(services);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window,
                     [&window] { BringToFront(window); });
    window.show();
    return app.exec();
}
