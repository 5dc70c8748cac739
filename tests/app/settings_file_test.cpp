/*
 * Writes small settings.ini files into a temporary folder and reads them back, then gives URLs
 * straight to checkedApiUrl, which decides where plain HTTP may go.
 */
#include "app/settings_file.h"
#include "engine/platform/files.h"
#include "support/fakes.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

TEST(SettingsFile, IsOptionalAndNamesTheLineItCannotUse) {
    const TemporaryFolder folder;
    EXPECT_EQ(readSettingsFile(folder.path).apiUrl, "");

    // The text mixes both kinds of line ending, a comment, a blank line and a last line without an
    // end. The slash that closes api_url is dropped, while the second '=' of store_page stays in
    // its value.
    writeFileAtomically(folder.path / "settings.ini",
                        "# Ours\r\n api_url = https://a.example/prod/ \r\n\nstore_page=https://s.example/?id=1");
    const GameSettings settings = readSettingsFile(folder.path);
    EXPECT_EQ(settings.apiUrl, "https://a.example/prod");
    EXPECT_EQ(settings.storePage, "https://s.example/?id=1");

    for (const std::string line : {"nonsense", "colour = red", "api_url = http://a.example/prod"}) {
        writeFileAtomically(folder.path / "settings.ini", "\n" + line);
        EXPECT_THAT([&] { readSettingsFile(folder.path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("settings.ini, line 2")));
    }
}

TEST(SettingsFile, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"http://127.0.0.1:80/prod", "http://localhost/prod", "http://[::1]:5/prod"})
        EXPECT_EQ(checkedApiUrl(url), url);
    for (const char* url : {"http://127.0.0.1.evil.example/prod", "http://localhost@evil.example/prod",
                            "http://10.0.0.1/prod", "ftp://localhost/prod", "localhost/prod"})
        EXPECT_THROW(checkedApiUrl(url), std::runtime_error) << url;
}

} // namespace
} // namespace qorva
