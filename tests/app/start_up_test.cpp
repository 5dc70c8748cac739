#include "app/application.h"
#include "engine/platform/files.h"
#include "engine/platform/message_box.h"
#include "support/fakes.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace qorva {
namespace {

using testing::HasSubstr;

/// A device whose data folder is wherever the case puts it.
struct DeviceWithFolder : FakePlatform {
    std::filesystem::path dataFolder() const override { return where; }
    // The base class is built before this member, so its folder already exists when the path is
    // copied from it.
    std::filesystem::path where = folder.path;
};

TEST(StartUp, EveryReasonThatStopsItReachesThePlayerInAWindowSayingWhatAndWhereAndWhatToDo) {
    const struct {
        const char* reason;
        std::function<void(DeviceWithFolder&)> make;
        const char *where, *toDo;
    } cases[] = {
        {"a save from a newer version",
         [](DeviceWithFolder& device) {
             const std::filesystem::path save = device.where / server::GameServer::DATABASE_FILE;
             // Building a server once makes the save. The temporary is gone at the end of the
             // statement, before the next line opens the file, which it could not do without one
             // because OPEN_READWRITE alone creates nothing.
             server::GameServer{{device.where, programFolder() / "assets" / "content"}};
             SQLite::Database{save.string(), SQLite::OPEN_READWRITE}.exec("PRAGMA user_version = 99");
         },
         "qorva.db", "Play on with that version, or choose another folder with --data-dir."},
        {"a folder where the save belongs",
         [](DeviceWithFolder& device) { std::filesystem::create_directory(device.where / "qorva.db"); }, "qorva.db",
         "Move it out of the way, or choose another folder with --data-dir."},
        // Nobody may write in these, not even the system's administrator.
        {"a folder that cannot be written", [](DeviceWithFolder& device) { device.where = "/proc/self"; },
         "/proc/self/qorva.db",
         "Let this user write to it and to its folder, or choose another folder with --data-dir."},
        {"a folder that cannot be made", [](DeviceWithFolder& device) { device.where = "/proc/self/qorva"; },
         "/proc/self/qorva", "Let this user write there, or choose another folder with --data-dir."},
        // Nothing stops the system's administrator from moving a file, but a name too long for the system does.
        {"a damaged save that cannot be moved aside",
         [](DeviceWithFolder& device) {
             // That is 4095 - 9 - 6 = 4080 characters for the folder. The save's own path is then
             // 4089 long and still fits, but a new name more than six characters longer does not.
             constexpr size_t LONGEST_PATH = 4095, FOLDER = LONGEST_PATH - std::string_view{"/qorva.db"}.size() - 6;
             std::string deep = device.where.string();
             // A single name has a limit of its own, so the path grows by parts of at most 200
             // letters. The last part is cut to end exactly at FOLDER: at 4000 characters it gets
             // 79 letters after its slash.
             while (deep.size() < FOLDER)
                 deep += "/" + std::string(std::min<size_t>(200, FOLDER - deep.size() - 1), 'd');
             device.where = deep;
             std::filesystem::create_directories(device.where);
             // One letter is no database, so the save counts as damaged.
             std::ofstream{device.where / "qorva.db"} << "x";
         },
         "qorva.db", "Let this user write to its folder, or choose another folder with --data-dir."},
        {"a line of settings.ini that cannot be used",
         [](DeviceWithFolder& device) { writeFileAtomically(device.where / "settings.ini", "colour = red"); },
         "settings.ini, line 1", "Mend the line or remove it."},
        {"a settings.ini that cannot be read",
         [](DeviceWithFolder& device) { std::filesystem::create_directory(device.where / "settings.ini"); },
         "settings.ini", "Make it a file that this user may read, or remove it."},
    };
    for (const auto& [reason, make, where, toDo] : cases) {
        SCOPED_TRACE(reason);
        DeviceWithFolder device;
        RecordingAudio audio;
        make(device);
        std::vector<std::pair<std::string, std::string>> boxes;
        // The lambda holds a reference to boxes, which ends with this round of the loop, so it is
        // taken out again below before anything else could call it.
        messageBoxStandIn = [&](const std::string& title, const std::string& message) {
            boxes.emplace_back(title, message);
        };
        testing::internal::CaptureStderr();
        EXPECT_FALSE(startedOrToldWhyNot([&] { Application{device, audio, {}}; }));
        const std::string standardError = testing::internal::GetCapturedStderr();
        messageBoxStandIn = nullptr;

        // This has to be an ASSERT, which leaves the test, because front() on an empty vector is
        // undefined.
        ASSERT_EQ(boxes.size(), 1u);
        const auto& [title, lines] = boxes.front();
        EXPECT_EQ(title, "Qorva cannot start");
        // The window sets each line as it comes, and a small display would cut a long one off.
        std::string message;
        std::istringstream box{lines};
        for (std::string line; std::getline(box, line);) {
            // Only a word longer than a line, such as a deep folder, stands alone beyond it.
            EXPECT_TRUE(line.size() <= 72 || line.find(' ') == std::string::npos) << line;
            message += (message.empty() ? "" : " ") + line;
        }
        EXPECT_THAT(message, HasSubstr(where));
        EXPECT_THAT(message, testing::EndsWith(toDo));
        // Standard error gets the same message unwrapped, on one line.
        EXPECT_THAT(standardError, HasSubstr(message + "\n"));
    }
    // A start that throws nothing returns true, so the false above does come from the failure.
    EXPECT_TRUE(startedOrToldWhyNot([] {}));
}

} // namespace
} // namespace qorva
