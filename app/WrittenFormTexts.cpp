#include "WrittenFormTexts.h"

#include "Config.h"
#include "NorwegianQt.h"

#include "language/ProgramTexts.h"

#include <QCoreApplication>

flokk::WrittenForm InstallChosenTexts(QCoreApplication& app, const SettingsStore& settings) {
    const flokk::WrittenForm form = settings.readWrittenForm().value_or(flokk::WrittenForm::Bokmal);
    InstallNorwegianQtTexts(app, form);
    InstallProgramTexts(form, QCoreApplication::applicationDirPath(), &app);
    return form;
}
