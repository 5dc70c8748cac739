/*
 * Checks what survives on disk, each test in a temporary folder of its own: saved preferences read
 * back by a second object, damaged files set aside, and a data folder that is created or refused
 * with a readable message.
 */
#include "engine/platform/desktop.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/fakes.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

TEST(Preferences, ComeBackAsTheyWereSaved) {
    const TemporaryFolder folder;
    Preferences first{folder.path / "p"};
    first.setFloat("Volume", 0.0011f);
    first.setInt("Mode", -2);
    first.save();

    const Preferences second{folder.path / "p"};
    // Exact equality, so the file must hold enough digits to give back the same float.
    EXPECT_EQ(second.getFloat("Volume", 1), 0.0011f);
    EXPECT_EQ(second.getInt("Mode", 0), -2);
    EXPECT_EQ(second.getInt("Other", 7), 7);
}

TEST(Preferences, EachDamagedFileGivesTheDefaultsAndIsKeptAside) {
    const TemporaryFolder folder;
    // The first file has a readable Mode, yet one bad line discards it too. Both passes share the
    // folder, so the second finds p.damaged taken and gets p.damaged2.
    for (const auto& [contents, aside] : {std::pair{"Mode 2\nVolume lou", "p.damaged"}, {"Mode 1e99", "p.damaged2"}}) {
        writeFileAtomically(folder.path / "p", contents);
        const Preferences damaged{folder.path / "p"};
        EXPECT_EQ(damaged.getInt("Mode", 7), 7);
        damaged.save();
        EXPECT_EQ(readFile(folder.path / aside), contents);
    }
}

TEST(DataFolder, IsMadeOrNamedInASentenceThatSaysWhyNot) {
    const TemporaryFolder folder;
    EXPECT_NO_THROW(Desktop(folder.path / "a" / "b", {}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "a" / "b"));
    writeFileAtomically(folder.path / "file", "");
    try {
        Desktop(folder.path / "file", {});
        ADD_FAILURE() << "a file taken for a folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::MatchesRegex("Qorva cannot keep its data in .*file \\(.+\\)\\. .+\\."));
    }
}

} // namespace
} // namespace qorva
