#include "common/ConsoleText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace flokk;

// The console is handed whole characters however the text arrives: a byte at a time, a
// character split across two writes, or one write of many lines.
TEST(Utf8ToUtf16Buffer, CharactersSplitBetweenWritesArriveWhole) {
    const std::string text = "Født 12/05/2011 – 4 lam, 2 søyer 😀\nÆØÅ\n";
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, text.size()}) {
        std::u16string shown;
        {
            Utf8ToUtf16Buffer buffer([&](std::u16string_view part) {
                shown += part;
                for (char16_t unit : part)
                    EXPECT_FALSE(unit == u'\uFFFD') << "piece " << piece;
            });
            std::ostream stream(&buffer);
            for (std::size_t at = 0; at < text.size(); at += piece)
                stream << text.substr(at, piece);
            stream.flush();
            EXPECT_EQ(shown, u"Født 12/05/2011 – 4 lam, 2 søyer 😀\nÆØÅ\n") << "piece " << piece;
        }
    }
}

TEST(Utf8ToUtf16Buffer, ABrokenEndIsShownWhenTheBufferCloses) {
    std::u16string shown;
    {
        Utf8ToUtf16Buffer buffer([&](std::u16string_view part) { shown += part; });
        std::ostream stream(&buffer);
        stream << "ok \xC3";
        stream.flush();
        EXPECT_EQ(shown, u"ok ");
    }
    EXPECT_EQ(shown, u"ok \uFFFD");
}
