/*
 * Works out how a run of the transfer utility ended and what the farmer is told about it.
 * EndOfTransfer chooses between a crash, an error the utility reported and a good end, and the
 * other functions supply the messages. The error file is used up by reading: TakeUtilityError
 * deletes it, so it can be asked only once for each transfer.
 */
#include "stick/SendOutcomeMessage.h"

#include "stick/TransferNames.h"

#include "farm/JobKind.h"

#include "common/DataFolderFiles.h"
#include "common/TextCodec.h"
#include "common/TextFile.h"
#include "common/Translate.h"

#include <string_view>
#include <system_error>

namespace flokk {

namespace {

// A screenful at most: a runaway utility can leave megabytes of anything.
constexpr std::size_t ShownLines = 20;
// Counted in bytes before the conversion to UTF-8, when a Windows-1252 character is one byte.
constexpr std::size_t ShownLineLength = 200;
constexpr std::size_t ReadBytes = 64 * 1024;

// Control characters shown as ^A .. ^_ and ^?, so that nothing reaches a terminal or a message
// box as a command.
std::string Visible(std::string_view line) {
    std::string shown;
    for (const char c : line.substr(0, ShownLineLength)) {
        // Where char is signed, letters such as æ and ø are negative and would pass the test for
        // control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20)
            shown += {'^', static_cast<char>('@' + byte)};
        else if (byte == 0x7F)
            shown += "^?";
        else
            shown += c;
    }
    if (line.size() > ShownLineLength)
        shown += "…";
    return Win1252ToUtf8(shown);
}

} // namespace

// No value means there was no error file. An empty text means there was one but it held no lines
// or could not be read, and EndOfTransfer still counts that as an error.
std::optional<std::string> TakeUtilityError(const std::filesystem::path& dataFolder) {
    const auto file = dataFolder / UtilityErrorFileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    std::string text;
    if (const auto start = ReadTextFileStart(file, ReadBytes)) {
        const std::vector<std::string>& lines = start->lines;
        for (std::size_t i = 0; i < lines.size() && i < ShownLines; ++i)
            text += Visible(lines[i]) + "\r\n";
        // Exactly 20 lines from a file read to its end get no such note; a 21st line, or a file
        // cut at 64 KiB, does.
        if (lines.size() > ShownLines || start->cut)
            text += Tr("SendOutcomeMessage", "(resten av feilmeldinga er ikke vist)") + "\r\n";
    }
    // Deleted even when it could not be read, so that the next transfer is not blamed for it.
    std::filesystem::remove(file, error);
    return text;
}

std::string UtilityErrorMessage(TransferKind kind, const std::string& errorText) {
    return Fill(kind == TransferKind::Send
                    ? Tr("SendOutcomeMessage", "Sendinga gikk ikke bra, intern feilmelding er: %1")
                    : Tr("SendOutcomeMessage", "Henting gikk ikke bra, intern feilmelding er: %1"),
                errorText);
}

std::string UtilityCrashMessage(TransferKind kind, const std::string& crash,
                                const std::optional<std::string>& errorText) {
    std::string message = kind == TransferKind::Send
                              ? Tr("SendOutcomeMessage", "Sendinga gikk ikke bra.")
                              : WentWrongMessage(FetchJobName());
    // Appended piece by piece: GCC 12 warns falsely of an overlap in "\r" + a string.
    message += '\r';
    message += Fill(Tr("SendOutcomeMessage", "Overføringsprogrammet stoppet uventet (%1). "
                                             "Ingenting er lest eller endret; prøv igjen."),
                    crash);
    // An error file without text adds nothing, which avoids a line break with nothing after it.
    if (errorText && !errorText->empty()) {
        message += '\r';
        message += *errorText;
    }
    return message;
}

// The crash is tested first, so it decides the outcome even when the utility also left an error
// file. That file is taken in either case, and its text then follows the crash message. A fetch
// that went well returns no messages.
TransferEnd EndOfTransfer(TransferKind kind, JobKind jobKind, const std::string& crash,
                          const std::filesystem::path& dataFolder) {
    TransferEnd end;
    // A utility that crashed may have written half a result file: nothing of it is used.
    if (!crash.empty()) {
        end.outcome = TransferEnd::Outcome::Crashed;
        end.messages = {UtilityCrashMessage(kind, crash, TakeUtilityError(dataFolder))};
    } else if (const auto error = TakeUtilityError(dataFolder)) {
        end.outcome = TransferEnd::Outcome::UtilityError;
        end.messages = {UtilityErrorMessage(kind, *error)};
    } else if (kind == TransferKind::Send) {
        end.messages = SendReadyMessages(jobKind);
    }
    return end;
}

// A carriage return breaks the line within one message, while a new entry in the list is a message
// of its own. Matings give two entries, other jobs one.
std::vector<std::string> SendReadyMessages(JobKind jobKind) {
    std::vector<std::string> messages{
        Fill(Tr("SendOutcomeMessage", "Staven er nå klar til %1"), JobCaption(jobKind)) + "\r" +
        Tr("SendOutcomeMessage", "Les tilbake data når du er ferdig.")};
    if (jobKind == JobKind::Matings)
        messages.push_back(
            Tr("SendOutcomeMessage", "Under paring bruker du enten skannet nummer, "
                                     "eller du skriver kåringsnummer manuelt.") +
            "\r" +
            Tr("SendOutcomeMessage", "Husk å pile til søyenummer (ID) før du skanner neste søye."));
    return messages;
}

} // namespace flokk
