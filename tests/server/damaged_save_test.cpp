/*
 * Checks what the server does at start-up with a save file that is broken, merely looks broken, or
 * has been moved out of the way. The fixture creates one good save and keeps its bytes in
 * `healthy`; each case writes those bytes back, spoils them in its own way and starts a server.
 * Broken saves must be refused and left byte for byte as they were, while saves SQLite can still
 * recover must open with the player in them. The last test covers moving a damaged save aside so
 * that a new one can begin.
 */
#include "server/server_test.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace qorva::server {
namespace {

// Page size of the save. The tests cut and overwrite the file at its multiples.
constexpr size_t PAGE_SIZE = 4096;
/// Where SQLite keeps the version mark in the file's header.
constexpr size_t VERSION_MARK_AT = 60;

struct DamagedSave : testing::Test {
    DamagedSave() {
        // Closed at once, so that all of it is in the main file.
        GameServer{options}.answer(
            {"/user/v1/createAccount", {{"username", "Ann"}, {"deviceId", "phone"}, {"guid", "guid-ann"}}});
        healthy = readFile(file()).value();
    }
    std::filesystem::path file() const { return folder.path / GameServer::DATABASE_FILE; }
    std::filesystem::path beside(const char* suffix) const {
        // The suffix goes after the full file name, extension included, because that is where
        // SQLite looks for its journals.
        return folder.path / (file().filename().string() + suffix);
    }
    size_t filesInFolder() const { return size_t(std::distance(std::filesystem::directory_iterator{folder.path}, {})); }
    std::string withoutVersionMark(std::string save) const {
        // Overwrites the four bytes in place, so the length and all later offsets stay the same.
        // The mark then reads as version 0.
        save.replace(VERSION_MARK_AT, 4, 4, '\0');
        return save;
    }
    bool annIsThere() const { return Database{file()}.number("SELECT count(*) FROM players WHERE name = 'Ann'") == 1; }

    DataFolder folder;
    // Has to stay below `folder`, since members are initialised in the order of their declaration
    // and this one uses its path.
    GameServer::Options options{folder.path, contentFolder()};
    std::string healthy;
};

TEST_F(DamagedSave, IsRefusedAndLeftAsItWas) {
    // Makes sure that the third page exists and that every truncated size below really cuts
    // something off.
    ASSERT_GT(healthy.size(), 3 * PAGE_SIZE);
    std::string scrambled = healthy;
    // Spoils bytes 8192 to 12287, the third page, and nothing else. The header stays valid, so the
    // damage shows only when the content is checked.
    for (size_t at = 2 * PAGE_SIZE; at < 3 * PAGE_SIZE; ++at)
        scrambled[at] = char(0x5A + at % 7);
    const auto truncated = [&](size_t size) {
        // `size` is copied because the returned function runs long after this call has ended; a
        // reference to it would dangle.
        return [&, size] { writeFileAtomically(file(), healthy.substr(0, size)); };
    };

    const struct {
        const char* damage;
        std::function<void()> make;
    } cases[] = {
        {"an empty file", [&] { writeFileAtomically(file(), ""); }},
        {"one byte", truncated(1)},
        {"an empty file beside a journal",
         [&] {
             writeFileAtomically(file(), "");
             writeFileAtomically(beside("-wal"), "journal");
         }},
        {"24 bytes", truncated(24)},
        {"40 bytes", truncated(40)},
        {"60 bytes", truncated(60)},
        {"64 bytes", truncated(64)},
        {"the header alone", truncated(100)},
        {"half a page", truncated(PAGE_SIZE / 2)},
        {"a page and a bit", truncated(PAGE_SIZE + 100)},
        {"a scrambled page", [&] { writeFileAtomically(file(), scrambled); }},
        {"a scrambled page and no version mark", [&] { writeFileAtomically(file(), withoutVersionMark(scrambled)); }},
        {"a missing table", [&] { Database{file()}.run("DROP TABLE tutorials"); }},
        {"a missing table and no version mark",
         [&] {
             // The temporary connection closes at the end of this statement, so the next one reads
             // a main file that already lacks the table.
             Database{file()}.run("DROP TABLE tutorials");
             writeFileAtomically(file(), withoutVersionMark(readFile(file()).value()));
         }},
    };
    for (const auto& [damage, make] : cases) {
        SCOPED_TRACE(damage);
        // Undoes the previous case, so every kind of damage starts from the same good save.
        writeFileAtomically(file(), healthy);
        make();
        // Both are taken after the damage and before the server starts, so any difference later is
        // the server's doing.
        const std::string damaged = readFile(file()).value();
        const size_t files = filesInFolder();
        EXPECT_THAT([&] { GameServer{options}; },
                    testing::ThrowsMessage<DamagedFile>(HasSubstr(file().string() + " cannot be opened")));
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both binary files on a failure.
        EXPECT_TRUE(readFile(file()) == damaged);
        // Catches a journal or a new file left behind by the failed start.
        EXPECT_EQ(filesInFolder(), files);
        // One case leaves a journal here that would otherwise sit beside the next case's save.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(beside("-wal"));
    }
}

TEST_F(DamagedSave, IsNotWhatAWholeSaveIsTakenFor) {
    const struct {
        const char* state;
        std::function<void()> make;
    } cases[] = {
        {"no version mark", [&] { writeFileAtomically(file(), withoutVersionMark(healthy)); }},
        {"a journal that holds nothing of it", [&] { writeFileAtomically(beside("-journal"), "left over"); }},
        // What a crash in the middle of a change leaves in a rollback journal's mode.
        {"a journal left by a crash",
         [&] {
             // A separate folder keeps the copies out of the save's folder until they are put in
             // place.
             const DataFolder elsewhere;
             const std::filesystem::path copy = elsewhere.path / "crashed.db";
             SQLite::Database writer{file().string(), SQLite::OPEN_READWRITE};
             // With a cache of one page SQLite cannot hold the changes in memory and writes them
             // to the main file before any commit. The old pages go to the rollback journal.
             writer.exec("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN");
             // 2000 rows of 100 bytes make about 200,000 bytes, some 49 pages, far more than the
             // cache holds.
             writer.exec("UPDATE players SET gold = gold + 1; CREATE TABLE scratch (x); "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                         "INSERT INTO scratch SELECT randomblob(100) FROM n");
             // Without a journal on disk the copies below would not show an interrupted change.
             ASSERT_TRUE(std::filesystem::exists(beside("-journal")));
             // Both copies are made in the middle of the transaction, so together they are what a
             // crash would leave. The rollback then lets the writer finish normally, and the
             // copies replace its tidy result. The journal must get the save's own name again, or
             // SQLite would not connect the two.
             std::filesystem::copy_file(file(), copy);
             std::filesystem::copy_file(beside("-journal"), elsewhere.path / "crashed.db-journal");
             writer.exec("ROLLBACK");
             std::filesystem::rename(copy, file());
             std::filesystem::rename(elsewhere.path / "crashed.db-journal", beside("-journal"));
         }},
    };
    for (const auto& [state, make] : cases) {
        SCOPED_TRACE(state);
        writeFileAtomically(file(), healthy);
        make();
        EXPECT_NO_THROW(GameServer{options});
        EXPECT_TRUE(annIsThere());
        // Opening must have rolled the change back: had the journal been ignored, the half-written
        // table would still be there.
        EXPECT_EQ(Database{file()}.number("SELECT count(*) FROM sqlite_schema WHERE name = 'scratch'"), 0);
        // Holds for the first case too, so a whole save without a mark has it written back.
        EXPECT_EQ(Database{file()}.number("PRAGMA user_version"), 1);
    }
}

TEST_F(DamagedSave, IsSetAsideWithItsJournalUnderANameThatNoEarlierOneHas) {
    // A file that does not exist reads as "missing", which differs from every text written below.
    const auto contentOf = [&](const std::string& name) { return readFile(folder.path / name).value_or("missing"); };
    writeFileAtomically(file(), "first");
    writeFileAtomically(beside("-wal"), "journal");
    EXPECT_EQ(setAside(file()), folder.path / "qorva.damaged.db");
    writeFileAtomically(file(), "second");
    writeFileAtomically(beside("-journal"), "rollback");
    // The first name is taken by now, so the second file gets a number and the earlier one is not
    // overwritten.
    EXPECT_EQ(setAside(file()), folder.path / "qorva.damaged-2.db");

    EXPECT_FALSE(std::filesystem::exists(file()));
    // The journals have to move along, as one left here would lie beside the new save and belong
    // to another database.
    EXPECT_FALSE(std::filesystem::exists(beside("-wal")));
    EXPECT_FALSE(std::filesystem::exists(beside("-journal")));
    EXPECT_EQ(contentOf("qorva.damaged.db"), "first");
    EXPECT_EQ(contentOf("qorva.damaged.db-wal"), "journal");
    EXPECT_EQ(contentOf("qorva.damaged-2.db"), "second");
    EXPECT_EQ(contentOf("qorva.damaged-2.db-journal"), "rollback");
    // What takes the damaged file's place starts afresh.
    EXPECT_NO_THROW(GameServer{options});
}

} // namespace
} // namespace qorva::server
