#pragma once

#include "common/DateValue.h"

#include "register/Tdyra.h"

#include "farm/Farm.h"
#include "farm/JobKind.h"
#include "farm/Sex.h"
#include "farm/SortingMode.h"
#include "farm/TagScheme.h"
#include "stick/PortChoice.h"

#include "common/RunProgram.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flokk {

// The weight limits the sending page shows at start.
constexpr const char* DefaultLowLimit = "045,0";
constexpr const char* DefaultHighLimit = "072,0";

// What the sending page asks for: one job for the stick.
struct SendRequest {
    JobKind jobKind = JobKind::SpringWeighing;
    SortingMode sortingMode = SortingMode::None;
    std::string lowLimit = DefaultLowLimit; // as typed, Windows-1252
    std::string highLimit = DefaultHighLimit;
    PortChoices portChoice = NoPortChoices; // Port1..Port3
    // What the season decided for the choices that need it (made in the season's library, see
    // SeasonDecisionsFor); a choice it could not decide stops the send.
    SeasonDecisions decisions;
    Farm farm;
    std::filesystem::path dataFolder;
    // The transfer utility will be started: it must be in the data folder before anything is
    // written (false only for a dry run that writes the files alone).
    bool startsUtility = true;
};

struct SendOutcome {
    bool registerMissing = false;       // a weighing without Sauer.Data: nothing written
    std::optional<std::string> refused; // a value the stick's files cannot hold: nothing written
    bool utilityMissing = false;        // no DIVaze.exe in the data folder: nothing written
    std::size_t animalsWritten = 0;
    Command transfer; // the transfer utility in send mode
};

// What the user is told where the register is needed and there is none (UTF-8).
std::string RegisterMissingMessage();

// What the user is told when the transfer utility is not in the data folder (UTF-8).
std::string UtilityMissingMessage(const std::filesystem::path& dataFolder);
// Why a send cannot start as things stand (no job chosen, no transfer utility in the data
// folder), for the grey send button; empty when it can.
std::string SendUnavailableReason(std::optional<JobKind> jobKind,
                                  const std::filesystem::path& dataFolder);
// Why the sorting pages wait, for their grey tabs.
std::string SortingWaitsForTagSchemeReason();
// Whether the stick's transfer utility stands in the data folder; no send starts without it.
bool TransferUtilityIsThere(const std::filesystem::path& dataFolder);

// Where an animal of the register goes with a weighing job: its line of Dyr.txt, or none.
struct AnimalPlacement {
    bool sent = false;              // false: born before 2008 with no tag scheme the stick can read
    std::string tag;                // Windows-1252
    char sex = SexLetter(Sex::Ram); // Kjon
    int port = 0;                   // the PORT field: by own choice per port, else 0
};
// The one rule for Dyr.txt and for the preview of a send.
AnimalPlacement PlaceAnimal(const SendRequest& request, const PortList& ports, const TsauO& sheep);

// Sorting by sex: the crate sends the sex of the first global value to port 1, of the second to
// port 2.
constexpr char SexToPort1 = SexLetter(Sex::Ram);
constexpr char SexToPort2 = SexLetter(Sex::Ewe);
int CratePortBySex(char sex);

// Writes Prog.Txt and, for weighings, Dyr.txt in the data folder, deletes errors.dat, and gives
// the command that loads them into the stick. A refused value, a missing utility or a missing
// register stops it before any file is touched. Holds the data folder while it writes (throws
// FolderBusyError when another program does). Throws FileWriteError when a file cannot be
// written; the utility must then not be started.
SendOutcome PrepareSend(const SendRequest& request);
// Why a prepared send stops before the utility starts (UTF-8); none when it may start.
std::optional<std::string> SendStopMessage(const SendOutcome& outcome,
                                           const std::filesystem::path& dataFolder);

// The lines of Prog.Txt and Dyr.txt for a request and a register (Windows-1252, no line ends).
std::vector<std::string> ScriptLines(const SendRequest& request);
// Appends the animal's line of Dyr.txt (without its end, Windows-1252); false when it is left out.
bool AppendAnimalLine(const SendRequest& request, const PortList& ports, const TsauO& sheep,
                      std::string& into);

// Keeps what a send that ended well gave the stick (Prog.Txt; Dyr.txt for weighings) in the
// archive. Gives the message for the user when it could not be kept; the send stands either way.
std::optional<std::string> ArchiveSend(const std::filesystem::path& dataFolder, JobKind jobKind,
                                       const CalendarDateTime& now);

// The updater of the stick's system.
Command UpdateCommand(const std::filesystem::path& dataFolder);
// The transfer utility fetching the stick's records into Resultat.Txt.
Command FetchCommand(const std::filesystem::path& dataFolder);

// The question before a fetch when the archive's last send was of another job kind (the farmer
// picked the wrong job on the reading page, and its records would be read by the wrong rules);
// none when they agree or nothing was sent. UTF-8.
std::optional<std::string> OtherJobThanSentQuestion(const std::filesystem::path& dataFolder,
                                                    JobKind fetchKind);

} // namespace flokk
