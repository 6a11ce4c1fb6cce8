#pragma once

#include "common/WrittenForm.h"

#include <QString>

class QCoreApplication;

// Qt's own texts (the file dialogs and their questions, Yes and No, the command line's help, the
// boxes' context menu) in the farm's written form, as every other text of the program: what the
// build makes of translations/qtbase_nb.ts or qtbase_nn.ts, beside the program, else that form in
// Qt's folder (Qt's own Nynorsk), else the other form. Returns the file loaded, empty when none
// was found.
QString InstallNorwegianQtTexts(QCoreApplication& app,
                                flokk::WrittenForm form = flokk::WrittenForm::Bokmal);
