#pragma once

namespace flokk {

// The files of the data folder, by the names the stick's utilities and the program agree on.
constexpr const char* RegisterFileName = "Sauer.Data";
constexpr const char* ResultFileName = "Resultat.Txt";
constexpr const char* JobFileName = "Prog.Txt";
constexpr const char* AnimalFileName = "Dyr.txt";
constexpr const char* UtilityErrorFileName = "errors.dat";
constexpr const char* TransferUtilityName = "DIVaze.exe";
constexpr const char* UpdaterName = "ORvProg.EXE";

} // namespace flokk
