/*
 * Turns system error codes into sentences for the user. A code is first reduced to a portable
 * condition, which then picks a sentence, often depending on what the file was being used for.
 * Codes without a sentence come back empty from KnownFileProblemReason, and FileProblemReason
 * fills that gap with the code's number. The two message functions at the end put the file's name
 * in front of that reason.
 */
#include "common/FileProblem.h"

#include "common/PathText.h"
#include "common/Translate.h"

#include <optional>

#ifdef _WIN32
#include <windows.h>
#endif

namespace flokk {

namespace {

// The portable condition of a code. Windows' own codes are named here too: the library of the
// Windows build does not fold them all into the portable ones.
std::optional<std::errc> ConditionOf(std::error_code error) {
#ifdef _WIN32
    // The numbers below mean these errors only in the system category; the same value in another
    // category is a different error.
    if (error.category() == std::system_category()) {
        switch (static_cast<DWORD>(error.value())) {
        case ERROR_ACCESS_DENIED:
            return std::errc::permission_denied;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return std::errc::no_such_file_or_directory;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return std::errc::device_or_resource_busy;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::errc::no_space_on_device;
        case ERROR_WRITE_PROTECT:
            return std::errc::read_only_file_system;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_INVALID_NAME:
            return std::errc::filename_too_long;
        case ERROR_DIRECTORY:
            return std::errc::not_a_directory;
        // Other Windows codes go on to the library's own mapping below.
        default:
            break;
        }
    }
#endif
    const std::error_condition condition = error.default_error_condition();
    // A code the library cannot map keeps its own category, and its number must not be read as an
    // errc.
    if (condition.category() != std::generic_category())
        return std::nullopt;
    return static_cast<std::errc>(condition.value());
}

} // namespace

std::string KnownFileProblemReason(std::error_code error, FileUse use) {
    const std::optional<std::errc> condition = ConditionOf(error);
    if (!condition)
        return "";
    switch (*condition) {
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        // The advice depends on the use: a refused write may come from a protected folder as well
        // as from missing rights, so its sentence names both.
        if (use == FileUse::Write)
            return Tr(
                "FileProblem",
                "Mappa eller fila er skrivebeskyttet, eller du har ikke lov til å skrive der.");
        return use == FileUse::Read ? Tr("FileProblem", "Du har ikke lov til å lese den.")
                                    : Tr("FileProblem", "Du har ikke lov til å bruke den.");
    case std::errc::read_only_file_system:
        if (use == FileUse::Write)
            return Tr(
                "FileProblem",
                "Mappa eller fila er skrivebeskyttet, eller du har ikke lov til å skrive der.");
        // Apart from the permission cases because here the disk itself is the cause, whatever the
        // use.
        return Tr("FileProblem", "Disken er skrivebeskyttet.");
    case std::errc::no_such_file_or_directory:
        // Writing normally creates a missing file, so when something is missing then, it is the
        // folder.
        return use == FileUse::Write ? Tr("FileProblem", "Mappa finnes ikke.")
                                     : Tr("FileProblem", "Den finnes ikke.");
    case std::errc::is_a_directory:
        return Tr("FileProblem", "Det er en mappe med det navnet.");
    case std::errc::not_a_directory:
        return Tr("FileProblem", "En del av veien dit er ikke en mappe.");
    case std::errc::too_many_symbolic_link_levels:
        return Tr("FileProblem", "Lenkene på veien dit går i ring, eller er for mange.");
    case std::errc::no_space_on_device:
        return Tr("FileProblem", "Det er ikke mer plass på disken.");
    case std::errc::filename_too_long:
        return Tr("FileProblem", "Navnet er for langt.");
    case std::errc::file_too_large:
    case std::errc::value_too_large:
        // The same condition has two causes: a write passes a size limit, while a read meets a
        // file too big to handle.
        return use == FileUse::Write ? Tr("FileProblem", "Fila blir større enn systemet tillater.")
                                     : Tr("FileProblem", "Fila er større enn systemet kan lese.");
    case std::errc::io_error:
        return Tr("FileProblem", "Disken svarte med en feil: den kan være tatt ut eller skadet.");
    case std::errc::device_or_resource_busy:
    case std::errc::text_file_busy:
        return Tr("FileProblem", "Den er åpen i et annet program; lukk den der og prøv igjen.");
    default:
        return "";
    }
}

std::string FileProblemReason(std::error_code error, FileUse use) {
    std::string reason = KnownFileProblemReason(error, use);
    // The number shown is the original code, on Windows the system's own, and not the condition it
    // was mapped to.
    if (reason.empty())
        reason = Fill(Tr("FileProblem", "Systemet svarte med feilkode %1."), error.value());
    return reason;
}

std::string UnreadableFileMessage(const std::filesystem::path& file, std::error_code error) {
    return Fill(Tr("FileProblem", "Kunne ikke lese fila \"%1\". %2"), PathText(file),
                FileProblemReason(error, FileUse::Read));
}

std::string ErrorMessage(const std::exception& error) {
    // The pointer form of the cast gives null for other exceptions instead of throwing, and their
    // text is then passed on unchanged.
    const auto* fileError = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
    if (!fileError)
        return error.what();
    // The exception does not tell whether the file was being read or written, so the neutral
    // wording is used.
    const std::string reason = FileProblemReason(fileError->code(), FileUse::Other);
    // A filesystem_error can be made without a path; the message then names no file rather than
    // showing empty quotes.
    if (fileError->path1().empty())
        return Fill(Tr("FileProblem", "En fil kunne ikke brukes. %1"), reason);
    return Fill(Tr("FileProblem", "Kunne ikke bruke \"%1\". %2"), PathText(fileError->path1()),
                reason);
}

} // namespace flokk
