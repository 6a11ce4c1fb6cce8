/*
 * Checks how texts are filled, translated and made into messages, and how a written form is read
 * from a code or a locale name. The installed translator is state shared by the whole process, so
 * a test that installs one must take it out again, or later tests would get its texts.
 * TranslatedTexts does this by its lifetime; the first Tr test does it by hand.
 */
#include "common/Translate.h"
#include "common/FarmNumbers.h"
#include "common/FileProblem.h"
#include "common/FolderLock.h"
#include "common/LastImportText.h"
#include "common/WrittenForm.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace flokk {
namespace {

TEST(Fill, PutsEachValueWhereTheTextHasItsNumberAndReadsNoValueAgain) {
    struct Case {
        const char* pattern;
        std::string filled;
    };
    const Case cases[] = {
        {"%1 av %2 dyr", "3 av 254 dyr"},
        {"%2 dyr, %1 lest", "254 dyr, 3 lest"}, // a translation may reorder
        {"%1 og %1", "3 og 3"},
        {"45 % av %3", "45 % av %1"}, // a value is not read for placeholders
        {"%9 står", "%9 står"},       // no ninth value: left as written
        {"slutt %", "slutt %"},
    };
    // The third value is itself "%1", so filling in repeated passes would turn "45 % av %3" into
    // "45 % av 3" instead of "45 % av %1".
    for (const Case& c : cases)
        EXPECT_EQ(Fill(c.pattern, 3, std::string("254"), "%1"), c.filled) << c.pattern;
}

TEST(Tr, AsksTheInstalledTranslatorAndKeepsTheBokmalWhereItHasNone) {
    // Holds only while no translator is installed, so it relies on earlier tests having removed
    // theirs.
    EXPECT_EQ(Tr("Prøve", "Fila er ikke lest."), "Fila er ikke lest.");
    InstallTranslator([](const char* context, const char* bokmal) -> std::string {
        if (std::strcmp(context, "Prøve") == 0 && std::strcmp(bokmal, "Fila er ikke lest.") == 0)
            return "Fila er ikkje lesen.";
        return "";
    });
    EXPECT_EQ(Tr("Prøve", "Fila er ikke lest."), "Fila er ikkje lesen.");
    // The context is part of the key: the same Bokmål under "Annen" finds no translation and comes
    // back unchanged.
    EXPECT_EQ(Tr("Annen", "Fila er ikke lest."), "Fila er ikke lest.");
    InstallTranslator(nullptr);
    EXPECT_EQ(Tr("Prøve", "Fila er ikke lest."), "Fila er ikke lest.");
}

// Installs a translator of the texts given, by context and Bokmål, for one test.
class TranslatedTexts {
  public:
    using Table = std::map<std::pair<std::string, std::string>, std::string>;
    explicit TranslatedTexts(Table table) : m_table(std::move(table)) {
        // The lambda keeps this object's address, not a copy of the table, so the object must
        // outlive its installation.
        InstallTranslator([this](const char* context, const char* bokmal) {
            const auto found = m_table.find({context, bokmal});
            return found == m_table.end() ? std::string() : found->second;
        });
    }
    // The destructor's body runs before m_table is destroyed, so the translator is gone before its
    // table is.
    ~TranslatedTexts() { InstallTranslator(nullptr); }
    // A copy would remove the translator when it died, while the first object still counted on it.
    TranslatedTexts(const TranslatedTexts&) = delete;
    TranslatedTexts& operator=(const TranslatedTexts&) = delete;

  private:
    Table m_table;
};

// Each text is looked up when it is made, in its file's context, with its values where the
// translation puts them.
TEST(Tr, TheCoresTextsAreMadeInTheInstalledFormWithTheirValuesInItsPlaces) {
    // Must stand before the cases: their texts are made as the array is initialised, and would
    // otherwise be in Bokmål.
    const TranslatedTexts translated({
        {{"LastImportText", "Aldri hentet"}, "aldri"},
        {{"LastImportText", "Sist hentet %1 kl %2"}, "%2, %1"},
        {{"FarmNumbers",
          "Det er viktig at både produsentnummer og dyreholdsnummer er rett utfylt."},
         "nummer"},
        {{"FileProblem", "Systemet svarte med feilkode %1."}, "kode %1"},
        {{"FileProblem", "Den finnes ikke."}, "borte"},
        {{"FileProblem", "Kunne ikke lese fila \"%1\". %2"}, "%2: %1"},
        {{"FolderLock", "Et annet FlokkregORV-program arbeider i datamappa \"%1\". Vent til det "
                        "er ferdig, og prøv igjen. Ingenting er endret."},
         "%1 er oppteken"},
    });
    struct Case {
        const char* what;
        std::string made;
        std::string expected;
    };
    // Day 100 is 9 April 1900 at midnight, and the swapped pattern puts the time first. The
    // unreadable file takes two lookups: the reason becomes "borte", which then fills %2 of the
    // outer text, giving "borte: a.txt".
    const Case cases[] = {
        {"never fetched", LastImportText(0), "aldri"},
        {"last fetched", LastImportText(100), "00:00, 09/04/1900"},
        {"farm numbers", NumbersNotPlausibleMessage(), "nummer"},
        {"code without words",
         FileProblemReason(std::make_error_code(std::errc::argument_out_of_domain), FileUse::Other),
         "kode " + std::to_string(EDOM)},
        {"unreadable file",
         UnreadableFileMessage("a.txt", std::make_error_code(std::errc::no_such_file_or_directory)),
         "borte: a.txt"},
        {"folder busy", FolderBusyError("data").what(), "data er oppteken"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.made, c.expected) << c.what;
}

// A stored code must match exactly, so "NN" gives no form, while a locale name always gives one,
// with Bokmål for whatever is not Nynorsk.
TEST(WrittenForm, ReadFromTheStoredCodeAndFromALocaleName) {
    EXPECT_EQ(WrittenFormFromCode("nn"), WrittenForm::Nynorsk);
    EXPECT_EQ(WrittenFormFromCode("nb"), WrittenForm::Bokmal);
    EXPECT_EQ(WrittenFormFromCode("NN"), std::nullopt);
    EXPECT_EQ(WrittenFormFromCode(""), std::nullopt);
    for (const char* nynorsk : {"nn", "nn_NO", "nn_NO.UTF-8", "nn.UTF-8"})
        EXPECT_EQ(WrittenFormFromLocale(nynorsk), WrittenForm::Nynorsk) << nynorsk;
    // "nno" shows that starting with "nn" is not enough.
    for (const char* bokmal : {"", "C", "nb_NO.UTF-8", "no_NO", "nno", "en_US.UTF-8"})
        EXPECT_EQ(WrittenFormFromLocale(bokmal), WrittenForm::Bokmal) << bokmal;
}

} // namespace
} // namespace flokk
