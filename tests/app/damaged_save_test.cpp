/*
 * Starts the game over a save that cannot be read, and checks that the player is told, that the
 * damaged bytes are kept and that a new save takes their place. Each case has a server write a
 * sound save, damages that file and only then launches the application on the same folder.
 */
#include "app/application.h"
#include "drive/driver.h"
#include "engine/platform/files.h"
#include "support/fakes.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

constexpr size_t PAGE_SIZE = 4096;

TEST(UnreadableSave, IsKeptAsideAndThePlayerIsToldWhereBeforeANewOneBegins) {
    const struct {
        const char* damage;
        std::function<std::string(std::string)> make;
        const char* journal = "";
    } cases[] = {
        {"a scrambled page",
         [](std::string save) {
             // Bytes 4096 to 8191 change, while the first page stays as it was.
             for (size_t at = PAGE_SIZE; at < 2 * PAGE_SIZE; ++at)
                 save[at] = char(0xA5 ^ at);
             return save;
         }},
        {"one byte", [](const std::string& save) { return save.substr(0, 1); }},
        {"an empty file beside a journal", [](const std::string&) { return std::string{}; }, "journal"},
    };
    for (const auto& [damage, make, journal] : cases) {
        SCOPED_TRACE(damage);
        FakePlatform device;
        RecordingAudio audio;
        const std::filesystem::path save = device.dataFolder() / server::GameServer::DATABASE_FILE;
        // A temporary server creates the save and is destroyed at the end of this statement,
        // before the file is read and overwritten.
        server::GameServer{{device.dataFolder(), programFolder() / "assets" / "content"}};
        const std::string damaged = make(readFile(save).value());
        writeFileAtomically(save, damaged);
        if (*journal)
            writeFileAtomically(device.dataFolder() / "qorva.db-wal", journal);

        const Application game{device, audio, {}};
        Driver player;
        player.patienceSeconds = 30;
        player.step();
        const std::filesystem::path kept = device.dataFolder() / "qorva.damaged.db";
        player.see("Your saved game could not be read");
        EXPECT_TRUE(player.sees("is kept at " + kept.string() + "."));
        EXPECT_TRUE(readFile(kept) == damaged);
        // The journal has to move along with its database, under the matching name.
        if (*journal) {
            EXPECT_EQ(readFile(device.dataFolder() / "qorva.damaged.db-wal").value_or(""), journal);
        }

        player.tap("Ok");
        // Being asked for a name shows that a new game has begun. The kept copy must still be the
        // same bytes after that.
        player.locate("#UsernameInput");
        EXPECT_TRUE(readFile(kept) == damaged);
        EXPECT_GT(std::filesystem::file_size(save), 0u);
    }
}

} // namespace
} // namespace qorva
