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
