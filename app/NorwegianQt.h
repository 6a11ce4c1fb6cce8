#pragma once

class QCoreApplication;

// Qt's own texts (the open dialog, Yes and No, the boxes' context menu) in Norwegian Bokmål, as
// every other text of the program. Qt's Norwegian translation is loaded when it can be found
// (beside the program, then Qt's folder); the texts a farmer meets every time come from our own
// table on top of it, so they are Bokmål whatever the system holds.
void InstallNorwegianQtTexts(QCoreApplication& app);
