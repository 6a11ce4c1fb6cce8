#include "common/Translate.h"
#include "common/WrittenForm.h"

#include <gtest/gtest.h>

#include <cstring>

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
    for (const Case& c : cases)
        EXPECT_EQ(Fill(c.pattern, 3, std::string("254"), "%1"), c.filled) << c.pattern;
}

TEST(Tr, AsksTheInstalledTranslatorAndKeepsTheBokmalWhereItHasNone) {
    EXPECT_EQ(Tr("Prøve", "Fila er ikke lest."), "Fila er ikke lest.");
    InstallTranslator([](const char* context, const char* bokmal) -> std::string {
        if (std::strcmp(context, "Prøve") == 0 && std::strcmp(bokmal, "Fila er ikke lest.") == 0)
            return "Fila er ikkje lesen.";
        return "";
    });
    EXPECT_EQ(Tr("Prøve", "Fila er ikke lest."), "Fila er ikkje lesen.");
    EXPECT_EQ(Tr("Annen", "Fila er ikke lest."), "Fila er ikke lest.");
    InstallTranslator(nullptr);
    EXPECT_EQ(Tr("Prøve", "Fila er ikke lest."), "Fila er ikke lest.");
}

TEST(WrittenForm, ReadFromTheStoredCodeAndFromALocaleName) {
    EXPECT_EQ(WrittenFormFromCode("nn"), WrittenForm::Nynorsk);
    EXPECT_EQ(WrittenFormFromCode("nb"), WrittenForm::Bokmal);
    EXPECT_EQ(WrittenFormFromCode("NN"), std::nullopt);
    EXPECT_EQ(WrittenFormFromCode(""), std::nullopt);
    for (const char* nynorsk : {"nn", "nn_NO", "nn_NO.UTF-8", "nn.UTF-8"})
        EXPECT_EQ(WrittenFormFromLocale(nynorsk), WrittenForm::Nynorsk) << nynorsk;
    for (const char* bokmal : {"", "C", "nb_NO.UTF-8", "no_NO", "nno", "en_US.UTF-8"})
        EXPECT_EQ(WrittenFormFromLocale(bokmal), WrittenForm::Bokmal) << bokmal;
}

} // namespace
} // namespace flokk
