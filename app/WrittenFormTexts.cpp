/*
 * Picks the written form from the settings and the environment's locale, then installs Qt's texts
 * and the program's own in it.
 */
#include "WrittenFormTexts.h"

#include "Config.h"
#include "MessageBox.h"
#include "NorwegianQt.h"

#include "language/ProgramTexts.h"

#include <QCoreApplication>

flokk::WrittenForm WrittenFormAtStart(const SettingsStore& settings) {
    return flokk::WrittenFormOf(settings.readWrittenForm(), flokk::EnvironmentLocale());
}

flokk::WrittenForm InstallChosenTexts(QCoreApplication& app, const SettingsStore& settings) {
    const flokk::WrittenForm form = WrittenFormAtStart(settings);
    InstallNorwegianQtTexts(app, form);
    QString problem;
    InstallProgramTexts(form, QCoreApplication::applicationDirPath(), &app, &problem);
    // Told only after both installs; the form returned is the chosen one even then.
    if (!problem.isEmpty()) // the program goes on, in Bokmål
        MessageBox::information(nullptr, problem);
    return form;
}
