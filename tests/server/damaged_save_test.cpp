#include "server/server_test.h"

namespace qorva::server {
namespace {

constexpr size_t PAGE_SIZE = 4096;

struct DamagedSave : testing::Test {
    DamagedSave() {
        // Closed at once, so that all of it is in the main file.
        GameServer{options}.answer(
            {"/user/v1/createAccount", {{"username", "Ann"}, {"deviceId", "phone"}, {"guid", "guid-ann"}}});
    }
    std::filesystem::path file() const { return folder.path / GameServer::DATABASE_FILE; }

    DataFolder folder;
    GameServer::Options options{folder.path, contentFolder()};
};

TEST_F(DamagedSave, IsRefusedAndLeftAsItWas) {
    const std::string healthy = readFile(file()).value();
    ASSERT_GT(healthy.size(), 3 * PAGE_SIZE);
    std::string scrambled = healthy;
    for (size_t at = 2 * PAGE_SIZE; at < 3 * PAGE_SIZE; ++at)
        scrambled[at] = char(0x5A + at % 7);

    const struct {
        const char* damage;
        std::function<void()> make;
    } cases[] = {
        {"an empty file", [&] { writeFileAtomically(file(), ""); }},
        {"a scrambled page", [&] { writeFileAtomically(file(), scrambled); }},
        {"a missing table", [&] { Database{file()}.run("DROP TABLE tutorials"); }},
    };
    for (const auto& [damage, make] : cases) {
        SCOPED_TRACE(damage);
        writeFileAtomically(file(), healthy);
        make();
        const std::string damaged = readFile(file()).value();
        EXPECT_THAT([&] { GameServer{options}; },
                    testing::ThrowsMessage<DamagedFile>(HasSubstr(file().string() + " cannot be opened")));
        EXPECT_TRUE(readFile(file()) == damaged);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path}, {}), 1);
    }
}

TEST_F(DamagedSave, IsSetAsideWithItsJournalUnderANameThatNoEarlierOneHas) {
    const auto contentOf = [&](const std::string& name) { return readFile(folder.path / name).value_or("missing"); };
    writeFileAtomically(file(), "first");
    writeFileAtomically(folder.path / "qorva.db-wal", "journal");
    EXPECT_EQ(setAside(file()), folder.path / "qorva.damaged.db");
    writeFileAtomically(file(), "second");
    EXPECT_EQ(setAside(file()), folder.path / "qorva.damaged-2.db");

    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "qorva.db-wal"));
    EXPECT_EQ(contentOf("qorva.damaged.db"), "first");
    EXPECT_EQ(contentOf("qorva.damaged.db-wal"), "journal");
    EXPECT_EQ(contentOf("qorva.damaged-2.db"), "second");
    // What takes the damaged file's place starts afresh.
    EXPECT_NO_THROW(GameServer{options});
}

} // namespace
} // namespace qorva::server
