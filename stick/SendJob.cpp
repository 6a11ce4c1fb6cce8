#include "stick/SendJob.h"

#include "stick/JobValues.h"
#include "stick/PortChoice.h"
#include "stick/ScriptTemplates.h"

#include "common/FolderLock.h"
#include "common/SaveFile.h"
#include "common/TextCodec.h"

#include <system_error>

namespace flokk {

namespace {

bool IsWeighing(int jobKind) {
    return jobKind >= 0 && jobKind <= 2;
}

// The crate line for the sorting mode; the ninth argument is the gate rule.
std::string CrateLine(int jobKind, int sortingMode) {
    const char* weight = jobKind == 1 ? "AVEKT" : "VEKT";
    const char gate = sortingMode == 0 ? '0' : sortingMode == 1 ? '2' : '1';
    return std::string("WSS(80,0,3,EID,") + weight + ",KJONN,PORT,DATOV," + gate + ",0,1,6)";
}

std::array<std::string, 4> GlobalValues(const SendRequest& request) {
    switch (request.sortingMode) {
    case 0:
        return {"0:" + request.lowLimit, "1:" + request.highLimit, "2:000,0", "3:000,0"};
    case 2:
        return {"0:V", "1:T", "2:000,0", "3:000,0"};
    default:
        return {"0:003,5", "1:203,5", "2:000,0", "3:000,0"};
    }
}

std::string Tag(const TsauO& sheep, int scheme, const SendRequest& request) {
    const std::string number = sheep.Nummer();
    if (scheme == 1)
        return request.prodNr8 + number.substr(std::min<std::size_t>(2, number.size()), 4);
    return request.dyhold + number.substr(std::min<std::size_t>(1, number.size()), 5);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace

std::vector<std::string> ScriptLines(const SendRequest& request) {
    const ScriptText& script = ScriptTemplate(request.jobKind);
    std::vector<std::string> lines;
    lines.reserve(script.size() + WarningBlock().size());
    const bool weighing = IsWeighing(request.jobKind);
    const auto globals = weighing ? GlobalValues(request) : std::array<std::string, 4>{};
    for (std::size_t i = 0; i < script.size(); ++i) {
        if (weighing && i >= FirstGlobalValueLine && i < FirstGlobalValueLine + 4)
            lines.push_back(globals[i - FirstGlobalValueLine]);
        else if (weighing && request.sortingMode != 3 && script[i].find("WSS") != std::string::npos)
            lines.push_back(CrateLine(request.jobKind, request.sortingMode));
        else
            lines.push_back(Utf8ToWin1252(script[i]));
    }
    for (const auto& line : WarningBlock())
        lines.push_back(Utf8ToWin1252(line));
    return lines;
}

std::vector<std::string> AnimalLines(const SendRequest& request, Tdyra& register_) {
    std::vector<std::string> lines;
    const PortList ports(request.portChoice);
    for (register_.fyst(); !register_.Eof(); register_.Neste()) {
        const TsauO& sheep = *register_.Sau();
        const int scheme = sheep.Sau.FodAr > 2007 ? 2 : request.tagScheme;
        if (scheme != 1 && scheme != 2)
            continue;
        const int port = request.sortingMode == 1 ? ports.portFor(sheep, request.thisYear) : 0;
        const std::string tag = Tag(sheep, scheme, request);
        const std::string sex(1, sheep.Kjon());
        const std::string liv = KeepMarkField(sheep.Liv());
        const std::string portText = std::to_string(port);
        switch (request.jobKind) {
        case 0:
            lines.push_back(tag + ";;;" + sex + ";" + sheep.Oind() + ";" + portText + ";");
            break;
        case 1:
            lines.push_back(tag + ";;;" + sheep.Oind() + ";" + sex + ";" + portText + ";");
            break;
        default:
            lines.push_back(tag + ";;;" + sex + ";" + sheep.Oind() + ";" + liv + ";" + portText +
                            ";");
        }
    }
    return lines;
}

SendOutcome PrepareSend(const SendRequest& request) {
    SendOutcome outcome;
    if ((outcome.refused = UnfitJobValue(request)))
        return outcome;
    const auto& folder = request.dataFolder;
    std::error_code error;
    if (request.startsUtility && !std::filesystem::is_regular_file(folder / "DIVaze.exe", error)) {
        outcome.utilityMissing = true;
        return outcome;
    }
    // Two sends at once must not leave the script of one beside the animals of the other.
    const FolderLock lock(folder);
    std::vector<std::string> animals;
    if (IsWeighing(request.jobKind)) {
        Tdyra register_;
        if (!register_.Hent(folder / "Sauer.Data")) {
            outcome.registerMissing = true;
            return outcome;
        }
        animals = AnimalLines(request, register_);
    }
    SaveFile(folder / "Prog.Txt", Joined(ScriptLines(request)));
    if (IsWeighing(request.jobKind))
        SaveFile(folder / "Dyr.txt", Joined(animals));
    std::error_code ignored; // an errors.dat that is not there is no failure
    std::filesystem::remove(folder / "errors.dat", ignored);

    outcome.animalsWritten = animals.size();
    outcome.transfer.program = folder / "DIVaze.exe";
    outcome.transfer.arguments = {"-s", PathText(folder / "Prog.Txt")};
    if (!animals.empty())
        outcome.transfer.arguments.push_back(PathText(folder / "Dyr.txt"));
    outcome.transfer.arguments.push_back("/nw");
    return outcome;
}

std::string UtilityMissingMessage(const std::filesystem::path& dataFolder) {
    return "Fant ikke overføringsprogrammet \"" + PathText(dataFolder / "DIVaze.exe") +
           "\". Ingenting er sendt til staven.";
}

Command UpdateCommand(const std::filesystem::path& dataFolder) {
    return {dataFolder / "ORvProg.EXE", {"\\win1252"}};
}

Command FetchCommand(const std::filesystem::path& dataFolder) {
    return {dataFolder / "DIVaze.exe", {"-g", PathText(dataFolder / "Resultat.Txt"), "/nw"}};
}

} // namespace flokk
