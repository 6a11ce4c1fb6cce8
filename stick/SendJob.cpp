/*
 * Turns a job request into the files the transfer utility loads into the stick, and into the
 * command that starts it. PrepareSend checks the request first, then holds the data folder while
 * it streams the register through AppendAnimalLine and writes the script from ScriptLines.
 * PlaceAnimal settles tag, sex and port for one animal, both for the written line and for the
 * preview. The remaining functions serve the pages around a transfer: reasons and messages,
 * archiving, and the question asked when the job fetched differs from the job last sent.
 */
#include "stick/SendJob.h"

#include "farm/JobKind.h"
#include "stick/JobValues.h"
#include "stick/PortChoice.h"
#include "stick/ScriptTemplates.h"

#include "common/Archive.h"
#include "common/DataFolderFiles.h"
#include "common/FolderLock.h"
#include "common/PathText.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"
#include "common/Translate.h"

#include <optional>
#include <system_error>

namespace flokk {

namespace {

// The crate line for the sorting mode; the ninth argument is the gate rule.
std::string CrateLine(JobKind jobKind, SortingMode sortingMode) {
    // The stick names the weight of a weighing read back before the next one apart.
    const char* weight = jobKind == JobKind::OtherWeighings ? "AVEKT" : "VEKT";
    // In practice '1' means sorting by sex, since ScriptLines keeps the template's own line when
    // there is no sorting.
    const char gate = sortingMode == SortingMode::ByWeight      ? '0'
                      : sortingMode == SortingMode::ByOwnChoice ? '2'
                                                                : '1';
    // Other weighings by own choice give WSS(80,0,3,EID,AVEKT,KJONN,PORT,DATOV,2,0,1,6).
    return std::string("WSS(80,0,3,EID,") + weight + ",KJONN,PORT,DATOV," + gate + ",0,1,6)";
}

// Each entry is the number of a global, a colon and its value; ScriptLines puts the four in
// consecutive script lines. Sorting by weight with the default limits gives 0:045,0 and 1:072,0.
std::array<std::string, 4> GlobalValues(const SendRequest& request) {
    switch (request.sortingMode) {
    case SortingMode::ByWeight:
        return {"0:" + request.lowLimit, "1:" + request.highLimit, "2:000,0", "3:000,0"};
    case SortingMode::BySex:
        // The std::string wrap is needed: a literal plus a char would move the pointer instead of
        // appending the letter.
        return {std::string("0:") + SexToPort1, std::string("1:") + SexToPort2, "2:000,0",
                "3:000,0"};
    default:
        // Reached without sorting and by own choice; the limits typed on the page play no part in
        // either.
        return {"0:003,5", "1:203,5", "2:000,0", "3:000,0"};
    }
}

// Number 123456 gives the producer number followed by 3456, or the herd number followed by 23456.
// The std::min keeps substr from throwing when the number is shorter than the part skipped. NoRfid
// must not come here, as it would be treated as HerdAndFive; PlaceAnimal turns it away first.
std::string Tag(const TsauO& sheep, TagScheme scheme, const SendRequest& request) {
    const std::string number = sheep.Nummer();
    if (scheme == TagScheme::ProducerAndFour)
        return request.farm.prodNr8 + number.substr(std::min<std::size_t>(2, number.size()), 4);
    return request.farm.dyhold + number.substr(std::min<std::size_t>(1, number.size()), 5);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

// Template lines are converted to Windows-1252, while the global values go in as they are, because
// the typed limits are in that encoding already. An unsorted weighing still gets its global values
// but keeps the template's crate line.
std::vector<std::string> ScriptLines(const SendRequest& request) {
    const ScriptText& script = ScriptTemplate(request.jobKind);
    std::vector<std::string> lines;
    lines.reserve(script.size() + WarningBlock().size());
    const bool weighing = IsWeighing(request.jobKind);
    const auto globals = weighing ? GlobalValues(request) : std::array<std::string, 4>{};
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (weighing && i >= FirstGlobalValueLine && i < FirstGlobalValueLine + 4)
            lines.push_back(globals[i - FirstGlobalValueLine]);
        else if (weighing && request.sortingMode != SortingMode::None &&
                 script[i].find("WSS") != std::string::npos)
            lines.push_back(CrateLine(request.jobKind, request.sortingMode));
        else
            lines.push_back(Utf8ToWin1252(script[i]));
    }
    for (const auto& line : WarningBlock())
        lines.push_back(Utf8ToWin1252(line));
    return lines;
}

// Leaves the text untouched when it returns false, so the caller can go on with the same block.
// The caller adds the line end.
bool AppendAnimalLine(const SendRequest& request, const PortList& ports, const TsauO& sheep,
                      std::string& into) {
    const AnimalPlacement placement = PlaceAnimal(request, ports, sheep);
    if (!placement.sent)
        return false;
    const std::string sex(1, placement.sex);
    const std::string portText = std::to_string(placement.port);
    into += placement.tag;
    into += ";;;";
    // The field order depends on the job: spring weighing has sex before Oind, other weighings
    // have it after, and the remaining kinds also carry the keep mark ahead of the port.
    switch (request.jobKind) {
    case JobKind::SpringWeighing:
        into += sex + ";" + sheep.Oind() + ";" + portText + ";";
        break;
    case JobKind::OtherWeighings:
        into += sheep.Oind() + ";" + sex + ";" + portText + ";";
        break;
    default:
        into += sex + ";" + sheep.Oind() + ";" + KeepMarkField(sheep.Liv()) + ";" + portText + ";";
    }
    return true;
}

AnimalPlacement PlaceAnimal(const SendRequest& request, const PortList& ports, const TsauO& sheep) {
    AnimalPlacement placement;
    // Animals born in 2008 or later get HerdAndFive whatever the farm has chosen; one born in 2007
    // follows the farm's scheme, which may not be chosen yet.
    const std::optional<TagScheme> scheme =
        sheep.Sau.FodAr > 2007 ? TagScheme::HerdAndFive : request.farm.tagScheme;
    if (!scheme || *scheme == TagScheme::NoRfid)
        return placement; // the stick could not tell the animal by a tag
    placement.sent = true;
    placement.tag = Tag(sheep, *scheme, request);
    placement.sex = sheep.Kjon();
    // The port lookup takes the finished tag, so the tag must be set first. In the other modes the
    // field stays 0.
    placement.port = request.sortingMode == SortingMode::ByOwnChoice
                         ? ports.portFor(sheep, placement.tag, request.farm.thisYear)
                         : 0;
    return placement;
}

// Must agree with the order of the two letters in GlobalValues. Any letter other than SexToPort1
// counts as port 2.
int CratePortBySex(char sex) {
    return sex == SexToPort1 ? 1 : 2;
}

SendOutcome PrepareSend(const SendRequest& request) {
    SendOutcome outcome;
    // The assignment is meant: it keeps the message for the caller and tests it in one go.
    if ((outcome.refused = UnfitJobValue(request)))
        return outcome;
    const auto& folder = request.dataFolder;
    if (request.startsUtility && !TransferUtilityIsThere(folder)) {
        outcome.utilityMissing = true;
        return outcome;
    }
    // Two sends at once must not leave the script of one beside the animals of the other.
    const FolderLock lock(folder);
    // The animals go from the register straight into Dyr.txt, which replaces the old one only
    // with Prog.Txt: a large flock is never held whole.
    std::optional<SaveFileWriter> animalFile;
    if (IsWeighing(request.jobKind)) {
        const PortList ports(request.portChoice, &request.decisions);
        std::string block;
        const bool found =
            ForEachRegisterAnimal(folder / RegisterFileName, [&](const TsauO& sheep) {
                // The callback has no result to stop the walk with, so after a refusal the
                // remaining animals return here at once, and the first message is the one kept.
                if (outcome.refused || (outcome.refused = UnfitAnimalNumber(sheep)) ||
                    !AppendAnimalLine(request, ports, sheep, block))
                    return;
                block += "\r\n";
                ++outcome.animalsWritten;
                // Written out once 65536 bytes are reached, after a whole line. The writer is
                // opened only now, so a small flock that is refused never opens it.
                if (block.size() >= 1 << 16) {
                    if (!animalFile)
                        animalFile.emplace(folder / AnimalFileName);
                    animalFile->write(block);
                    block.clear();
                }
            });
        if (!found) {
            outcome.registerMissing = true;
            return outcome;
        }
        // The count is cleared because animals ahead of the refused one were already counted.
        if (outcome.refused) {
            outcome.animalsWritten = 0;
            return outcome; // the old Dyr.txt stays as it was
        }
        // A weighing with no animal to send still replaces the old list with an empty one, so an
        // earlier flock does not stay beside the new script.
        if (!animalFile)
            animalFile.emplace(folder / AnimalFileName);
        animalFile->write(block);
    }
    // If this throws, the commit below is not reached and the new animal list does not take the
    // old one's place.
    SaveFile(folder / JobFileName, Joined(ScriptLines(request)));
    if (animalFile)
        animalFile->commit();
    std::error_code ignored; // an errors.dat that is not there is no failure
    // TakeUtilityError takes any such file as the failure of the transfer just run, so one left
    // from earlier would make a good send look failed.
    std::filesystem::remove(folder / UtilityErrorFileName, ignored);

    outcome.transfer.program = folder / TransferUtilityName;
    outcome.transfer.arguments = {"-s", PathText(folder / JobFileName)};
    // The count is 0 for jobs that are not weighings and for a weighing where every animal was
    // left out; the command then names the script alone.
    if (outcome.animalsWritten > 0)
        outcome.transfer.arguments.push_back(PathText(folder / AnimalFileName));
    outcome.transfer.arguments.push_back("/nw");
    return outcome;
}

namespace {

// Lets the caption stand inside quotation marks in a sentence: "Paring ..." would become "Paring".
std::string TrimmedCaption(JobKind jobKind) {
    std::string caption = JobCaption(jobKind);
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == '.'))
        caption.pop_back();
    return caption;
}

} // namespace

// With the error code, a folder that cannot be reached gives false instead of an exception. A
// directory of that name does not count.
bool TransferUtilityIsThere(const std::filesystem::path& dataFolder) {
    std::error_code error;
    return std::filesystem::is_regular_file(dataFolder / TransferUtilityName, error);
}

std::string UtilityMissingMessage(const std::filesystem::path& dataFolder) {
    return Fill(
        Tr("SendJob", "Fant ikke overføringsprogrammet \"%1\". Ingenting er sendt til staven."),
        PathText(dataFolder / TransferUtilityName));
}

std::string RegisterMissingMessage() {
    return Tr("SendJob", "Du må laste ned å lese inn sauer fra flokkreg først.");
}

std::string SortingWaitsForTagSchemeReason() {
    return Tr("SendJob", "Velg først merketype for dyr født før 2008 under \"Ikke sorter Opd "
                         "stav\" på denne siden.");
}

// At most one message is given, tested in the order PrepareSend makes its checks.
std::optional<std::string> SendStopMessage(const SendOutcome& outcome,
                                           const std::filesystem::path& dataFolder) {
    if (outcome.refused)
        return outcome.refused;
    if (outcome.utilityMissing)
        return UtilityMissingMessage(dataFolder);
    if (outcome.registerMissing)
        return RegisterMissingMessage();
    return std::nullopt;
}

std::string SendUnavailableReason(std::optional<JobKind> jobKind,
                                  const std::filesystem::path& dataFolder) {
    if (!jobKind)
        return Tr("SendJob", "Velg først hvilken jobb som skal sendes.");
    if (!TransferUtilityIsThere(dataFolder))
        return Fill(Tr("SendJob", "Overføringsprogrammet %1 ligger ikke i mappa \"%2\". Legg det "
                                  "der for å kunne sende til staven."),
                    TransferUtilityName, PathText(dataFolder));
    return {};
}

std::optional<std::string> ArchiveSend(const std::filesystem::path& dataFolder, JobKind jobKind,
                                       const CalendarDateTime& now) {
    std::vector<std::filesystem::path> files = {dataFolder / JobFileName};
    if (IsWeighing(jobKind)) // the animal list goes to the stick with weighings only
        files.push_back(dataFolder / AnimalFileName);
    // OtherJobThanSentQuestion reads the job kind back from the archive with the same false, so
    // the two calls must stay alike.
    return ArchiveOrSay(dataFolder, now, JobArchiveName(jobKind, false), files);
}

Command UpdateCommand(const std::filesystem::path& dataFolder) {
    return {dataFolder / UpdaterName, {"\\win1252"}};
}

Command FetchCommand(const std::filesystem::path& dataFolder) {
    return {dataFolder / TransferUtilityName, {"-g", PathText(dataFolder / ResultFileName), "/nw"}};
}

std::optional<std::string> OtherJobThanSentQuestion(const std::filesystem::path& dataFolder,
                                                    JobKind fetchKind) {
    const std::vector<std::filesystem::path> sends = ArchivedFolders(dataFolder, SentFolderEnding);
    if (sends.empty())
        return std::nullopt;
    // The last folder is taken as the latest send, so this depends on the order ArchivedFolders
    // gives.
    const std::optional<JobKind> sent = ArchivedJobKind(sends.back(), false);
    // A folder whose job kind cannot be told raises no question, so the fetch is not held up.
    if (!sent || *sent == fetchKind)
        return std::nullopt;
    return Fill(Tr("SendJob", "Siste jobb sendt til staven var \"%1\", men du leser inn \"%2\". "
                              "Vil du lese inn likevel?"),
                TrimmedCaption(*sent), TrimmedCaption(fetchKind));
}

} // namespace flokk
