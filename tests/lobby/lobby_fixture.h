#pragma once

#include "core/records/wire.h"
#include "core/scenes.h"
#include "lobby/main_lobby.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {

/// Records the steps that the screens ask for, and goes by the account's tutorial progress.
class RecordingGuide : public LobbyGuide {
public:
    std::vector<int> steps;

    bool shouldShowStep(int position) const override { return dataStore().tutorialProgress(position) == 0; }
    void showStep(int step) override { steps.push_back(step); }
    void reset() override { steps.clear(); }
};

/// The real lobby scene for a logged-in player who has finished every tutorial. Change `account` before `openLobby`.
struct LobbyFixture : testing::Test, TestGame {
    UserData account{.userId = 7,
                     .username = "Robin",
                     .level = 5,
                     .exp = 900,
                     .gold = 1000,
                     .gems = 100,
                     .goldenTickets = 1,
                     .gameUpgrades = {0},
                     .tutorialStatus = {1, 1, 1, 1, 1},
                     .claimedReward = 1};
    MainLobby* lobby = nullptr;
    RecordingGuide* guide = nullptr;
    /// Adds to the scene before its first frame.
    std::function<void(MainLobby&)> plugIn = [](MainLobby&) {};

    explicit LobbyFixture(const Screen& shape = {}) : TestGame(shape) { dataStore().authToken = "token"; }

    /// A time on the wire, so long from now.
    std::string wireTime(std::chrono::seconds fromNow = {}) const { return formatWireTime(device.time + fromNow); }

    void answerAccount() {
        UserDataRequest reply;
        reply.userData = account;
        reply.userData.startingServerTime = wireTime();
        server.answer("details", reply);
    }

    /// Runs the scene's first frame, with the server as it is.
    void loadLobby() {
        open(LOBBY_SCENE, [this](Scene& built) {
            lobby = &MainLobby::build(built);
            lobby->lobbyTutorial = guide = &lobby->layers.tutorial->add<RecordingGuide>();
            plugIn(*lobby);
        });
    }

    /// Runs until the account has loaded and the cover is gone.
    void openLobby() {
        answerAccount();
        loadLobby();
        waitUntil("the cover to lift", [this] { return !shows("Cover"); });
    }

    /// Whether the first object of this name is active.
    bool shows(const std::string& name) { return object(name).isActive(); }
    /// The text, with its tags, of the first object of this name or of its first descendant that has one.
    std::string textOf(const std::string& name) { return object(name).findComponent<Text>()->text(); }
    /// How often a `LobbyAudio` sound has been played.
    int timesPlayed(int sound) const { return audio.timesPlayed(lobbySounds().at(size_t(sound))); }
};

} // namespace qorva
