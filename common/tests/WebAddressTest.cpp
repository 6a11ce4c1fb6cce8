#include "common/WebAddress.h"

#include <gtest/gtest.h>

using namespace flokk;

// Only a web page is handed to the browser starter: the system's opener would start a program,
// open a file or read an option from anything else.
TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    const struct {
        const char* address;
        bool web;
    } rows[] = {
        {"https://flokkreg.example/sau", true},
        {"HTTP://flokkreg.example", true},
        {"https://flokkreg.example:8443/sau?side=1#topp", true},
        {"", false},
        {"--help", false},
        {"-a https://flokkreg.example", false},
        {"file:///etc/passwd", false},
        {"calc.exe", false},
        {"C:\\Windows\\System32\\calc.exe", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://flokkreg.example", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:flokkreg.example", false},
        {" https://flokkreg.example", false},
        {"https://flokkreg.example/sau x", false},
        {"https://flokkreg.example/\nsau", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IsWebAddress(row.address), row.web) << row.address;
}

TEST(WebAddress, TheRefusalNamesTheSettingItsValueAndWhereItIsKept) {
    EXPECT_EQ(PortalAddressRefusedMessage("calc.exe", "HKEY_CURRENT_USER\\Software\\ZefORV\\Data"),
              "Innstillingen Portal er \"calc.exe\", som ikke er en nettadresse (http:// eller "
              "https://). Flokkreg er ikke åpnet. Rett innstillingen i "
              "HKEY_CURRENT_USER\\Software\\ZefORV\\Data.");
}

// A message box may break a line after a "/": the path where the setting is kept stays whole,
// the address as it was typed.
TEST(WebAddress, TheRefusalKeepsThePathOnOneLine) {
    const std::string message = PortalAddressRefusedMessage(
        "file:///etc/passwd", "fila /home/bonde/.config/ZefORV/FlokkregORV.ini under [Data]");
    const std::string joiner = "\xE2\x81\xA0";
    EXPECT_NE(message.find("\"file:///etc/passwd\""), std::string::npos) << message;
    EXPECT_NE(message.find("i fila /" + joiner + "home/" + joiner + "bonde/" + joiner + ".config/" +
                           joiner + "ZefORV/" + joiner + "FlokkregORV.ini under [Data]."),
              std::string::npos)
        << message;
}
