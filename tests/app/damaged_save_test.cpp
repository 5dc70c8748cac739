#include "app/application.h"
#include "drive/driver.h"
#include "engine/platform/files.h"
#include "support/fakes.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

constexpr size_t PAGE_SIZE = 4096;

TEST(UnreadableSave, IsKeptAsideAndThePlayerIsToldWhereBeforeANewOneBegins) {
    FakePlatform device;
    RecordingAudio audio;
    const std::filesystem::path save = device.dataFolder() / server::GameServer::DATABASE_FILE;
    server::GameServer{{device.dataFolder(), programFolder() / "assets" / "content"}};
    std::string damaged = readFile(save).value();
    for (size_t at = PAGE_SIZE; at < 2 * PAGE_SIZE; ++at)
        damaged[at] = char(0xA5 ^ at);
    writeFileAtomically(save, damaged);

    const Application game{device, audio, {}};
    Driver player;
    player.patienceSeconds = 30;
    player.step();
    const std::filesystem::path kept = device.dataFolder() / "qorva.damaged.db";
    player.see("Your saved game could not be read");
    EXPECT_TRUE(player.sees("is kept at " + kept.string() + "."));
    EXPECT_TRUE(readFile(kept) == damaged);

    player.tap("Ok");
    player.locate("#UsernameInput");
    EXPECT_TRUE(readFile(kept) == damaged);
    EXPECT_GT(std::filesystem::file_size(save), 0u);
}

} // namespace
} // namespace qorva
