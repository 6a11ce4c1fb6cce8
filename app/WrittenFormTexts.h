#pragma once

#include "common/WrittenForm.h"

class QCoreApplication;
class SettingsStore;

// The written form the farmer chose on the settings page (Bokmål when none or an unknown one is
// stored), with the program's and Qt's texts in it installed from here on. The window reads it at
// start; a change takes effect at the next start.
flokk::WrittenForm InstallChosenTexts(QCoreApplication& app, const SettingsStore& settings);
