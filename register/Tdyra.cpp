#include "register/Tdyra.h"

#include "register/FlockLine.h"

#include "common/FileProblem.h"
#include "common/InputFile.h"
#include "common/IntText.h"
#include "common/PathText.h"
#include "common/ReadChunk.h"
#include "common/SaveFile.h"
#include "common/Translate.h"

#include <algorithm>

namespace flokk {

std::size_t RegisterAnimalCount(const std::filesystem::path& file) {
    try {
        const InputFile in(file, LargestRegisterBytes);
        return in ? static_cast<std::size_t>(in.size() / TsauRecordSize) : 0;
    } catch (const std::runtime_error&) {
        return 0; // no plain file, or too large to be read
    }
}

bool ForEachRegisterAnimal(const std::filesystem::path& file,
                           const std::function<void(const TsauO&)>& onAnimal) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // None imported yet. A pipe would hang the program and a device never end, so a link to one
    // is none either: the import replaces it.
    if (status.type() == fs::file_type::not_found ||
        (!error && !fs::is_regular_file(status) && !fs::is_directory(status)))
        return false;
    // There, but not to be read: an import would not mend it, so it is never told as missing.
    if (error)
        throw RegisterReadError(UnreadableFileMessage(file, error));
    if (fs::is_directory(status))
        throw RegisterReadError(
            UnreadableFileMessage(file, std::make_error_code(std::errc::is_a_directory)));
    if (std::filesystem::file_size(file, error) > LargestRegisterBytes)
        throw RegisterReadError(
            Fill(Tr("Tdyra", "Registeret \"%1\" er større enn det største en flokk kan ha (en "
                             "million dyr), og blir ikke lest. Les inn flokkfila fra Flokkreg på "
                             "nytt."),
                 PathText(file)));
    // Read only: a write-protected register is still a register.
    InputFile in(file, LargestRegisterBytes);
    if (!in) {
        if (in.openError() == std::errc::no_such_file_or_directory)
            return false; // gone since it was looked at
        throw RegisterReadError(UnreadableFileMessage(file, in.openError()));
    }
    try {
        ForEachRegisterAnimal(in, onAnimal);
    } catch (const RegisterReadError&) {
        throw RegisterReadError(CouldNotReadMessage(file));
    }
    return true;
}

void ForEachRegisterAnimal(std::istream& in, const std::function<void(const TsauO&)>& onAnimal) {
    std::vector<char> buffer(std::max(TsauRecordSize, ReadChunkBytes));
    TsauO sheep;
    std::size_t kept = 0; // bytes of a record that the last read cut off
    while (in.read(buffer.data() + kept, static_cast<std::streamsize>(buffer.size() - kept)) ||
           in.gcount() > 0) {
        const std::size_t filled = kept + static_cast<std::size_t>(in.gcount());
        std::size_t at = 0;
        for (; at + TsauRecordSize <= filled; at += TsauRecordSize) {
            sheep.Sau = DecodeTsau(reinterpret_cast<const unsigned char*>(buffer.data() + at));
            onAnimal(sheep);
        }
        kept = filled - at;
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(at),
                  buffer.begin() + static_cast<std::ptrdiff_t>(filled), buffer.begin());
    }
    // A cut-off record at the end is no animal, as the register has always been read.
    if (in.bad())
        throw RegisterReadError(Tr("Tdyra", "Kunne ikke lese registeret til endes."));
}

bool Tdyra::Hent(const std::filesystem::path& filnavn) {
    return ForEachRegisterAnimal(filnavn, [this](const TsauO& sheep) { DyrLi.push_back(sheep); });
}

namespace {

// The records of animals [from, to) as the file holds them.
std::string EncodeAnimals(const Tdyra& list, std::size_t from, std::size_t to) {
    std::string bytes((to - from) * TsauRecordSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    for (std::size_t i = from; i < to; ++i, out += TsauRecordSize)
        EncodeTsau(list.DyrLi[i].Sau, out);
    return bytes;
}

} // namespace

void Tdyra::Lagre(const std::filesystem::path& filnavn) {
    // In pieces, so that saving takes no second copy of the register.
    constexpr std::size_t PieceAnimals = 4096;
    SaveFileWriter writer(filnavn);
    for (std::size_t from = 0; from < DyrLi.size(); from += PieceAnimals)
        writer.write(EncodeAnimals(*this, from, std::min(DyrLi.size(), from + PieceAnimals)));
    writer.commit();
}

} // namespace flokk
