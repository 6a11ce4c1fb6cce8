#include "WrittenFormTexts.h"

#include "Config.h"
#include "MessageBox.h"
#include "NorwegianQt.h"

#include "language/ProgramTexts.h"

#include <QCoreApplication>

flokk::WrittenForm InstallChosenTexts(QCoreApplication& app, const SettingsStore& settings) {
    const flokk::WrittenForm form = settings.readWrittenForm().value_or(flokk::WrittenForm::Bokmal);
    InstallNorwegianQtTexts(app, form);
    QString problem;
    InstallProgramTexts(form, QCoreApplication::applicationDirPath(), &app, &problem);
    if (!problem.isEmpty()) // the program goes on, in Bokmål
        MessageBox::information(nullptr, problem);
    return form;
}
