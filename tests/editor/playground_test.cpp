/*
 * Walks through the lobby's list of player maps as a player would, by tapping buttons and waiting
 * for messages: creating, editing, testing, submitting and deleting. The fixture plugs the
 * playground into the lobby and scripts the list the server returns. That list is fetched when the
 * playground opens and again after a deletion, so a test sets the next list before the tap that
 * needs it.
 */
#include "editor/playground.h"
#include "lobby/lobby_fixture.h"

namespace qorva {
namespace {

struct PlaygroundTest : LobbyFixture {
    PlaygroundTest() {
        plugIn = [](MainLobby& built) { built.playground = &Playground::build(built); };
    }
    // Offers maps with ids from 1 to count, each a single cell; calling it again replaces the list
    // for later requests.
    void offerMaps(int count, bool valid = true) {
        PlayerMapData reply;
        for (int id = 1; id <= count; ++id)
            reply.playerMaps.push_back({.id = id,
                                        .description = fmt::format("Isle {}", id),
                                        .map_data = {0},
                                        .grid_width = 1,
                                        .grid_height = 1,
                                        .last_updated = "Mar 9, 2026",
                                        .is_valid_map = valid});
        server.answer("getPlayerMaps", reply);
    }
    void openList() {
        openLobby();
        tap("Playground");
    }
    // Waiting for the message first keeps the tap from landing before the dialog is up.
    void dismiss(const std::string& message, const std::string& button = "Ok") {
        see(message);
        tap(button);
    }
};

TEST_F(PlaygroundTest, EachWayIntoTheScenePreparesTheDataStore) {
    offerMaps(25);
    // Each row names a button, then the expected isTestingMap and the id of the map to edit.
    // Several maps show the same buttons, and the tap reaches the first of them, id 1.
    for (const auto& [button, tested, edited] : {std::tuple{"Create New Map", 0, 0}, {"Edit", 0, 1}, {"Test", 1, 0}}) {
        // Left over from the arcade on purpose; each way in must reset it to 0.
        dataStore().arcadeZoneNumber = 2;
        // After the first time, the lobby reopens the list by itself.
        dataStore().isPlaygroundMode ? openLobby() : openList();
        see("Last Updated: Mar 9, 2026");
        // Entries count from 0, so this is the last of 25.
        EXPECT_TRUE(shows("PlayerMap24"));
        EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
        tap(button);
        waitUntil("the battle's scene", [&] { return scene().name() == BATTLE_SCENE; });
        EXPECT_EQ(dataStore().isTestingMap, tested);
        // An empty store turns into a default record with id 0. The Test row comes after Edit, so
        // it also proves that the map edited before is forgotten.
        EXPECT_EQ(dataStore().playerMap.value_or(PlayerMap{}).id, edited);
        EXPECT_EQ(dataStore().arcadeZoneNumber, 0);
    }
}

TEST_F(PlaygroundTest, AnInvalidMapIsNeitherTestedNorSubmittedButCanBeDeleted) {
    offerMaps(1, false);
    openList();
    tap("Test");
    dismiss("before it can be played", "OK");
    tap("More");
    tap("Submit For Review");
    dismiss("before it can be submitted");

    // A lost connection leaves the question open; a refusal closes it.
    server.disconnect("deletePlayerMap");
    tap("Delete");
    dismiss("delete your map titled Isle 1?", "Yes, Delete It");
    dismiss("Failed to to delete map");
    EXPECT_TRUE(sees("delete your map titled Isle 1?"));
    // The notice is the same as for a lost connection, but the server has decided, so asking again
    // would be pointless and the question goes away.
    server.refuse("deletePlayerMap", "");
    tap("Yes, Delete It");
    dismiss("Failed to to delete map");
    EXPECT_FALSE(sees("delete your map titled Isle 1?"));
    server.answer("deletePlayerMap", Reply{});
    // Set before the deletion, because the list is fetched again once it succeeds.
    offerMaps(0);
    tap("Delete");
    tap("Yes, Delete It");
    see("You have no maps yet.");
    EXPECT_EQ(server.last("deletePlayerMap")["mapId"], "1");
    EXPECT_TRUE(sees("Robin"));
}

TEST_F(PlaygroundTest, AMapsOptionsAndTheirQuestionsDimThePlayerBarAndShowOneDialogAtATime) {
    offerMaps(1);
    openList();
    // The bar stays visible, but the dialog is drawn after it and so covers it.
    const auto dimsTheBar = [&](const std::string& dialog) {
        return sees("Robin") && drawnAt(dialog) > drawnAt("PlayerBar");
    };
    tap("More");
    EXPECT_TRUE(dimsTheBar("AdditionalOptionsPanel"));
    tap("Submit For Review");
    see("for review?");
    EXPECT_TRUE(dimsTheBar("ModalMessage"));
    EXPECT_FALSE(sees("Submit For Review")) << "the options stand under the question";
    tap("No, Cancel");
    // Closing the question brings back the options it had replaced, so they are hidden and not
    // closed.
    EXPECT_TRUE(sees("Submit For Review"));
    EXPECT_TRUE(dimsTheBar("AdditionalOptionsPanel"));
    tap("Delete");
    see("delete your map titled Isle 1?");
    EXPECT_TRUE(dimsTheBar("DeleteModal"));
    EXPECT_FALSE(sees("Submit For Review"));
    server.disconnect("deletePlayerMap");
    tap("Yes, Delete It");
    see("Failed to to delete map");
    EXPECT_TRUE(dimsTheBar("ModalMessage"));
    EXPECT_FALSE(sees("delete your map titled Isle 1?")) << "the question stands under the notice";
    tap("Ok");
    // The same holds one level deeper: the notice hid the question, which returns when the notice
    // is dismissed.
    EXPECT_TRUE(sees("delete your map titled Isle 1?"));
    tap("No, Keep It");
    tap("#Close");
    EXPECT_FALSE(shows("AdditionalOptionsPanel"));
    EXPECT_TRUE(sees("Robin"));
}

TEST_F(PlaygroundTest, SubmittingThanksThePlayerAndAFailedListLeadsHome) {
    offerMaps(2);
    openList();
    tap("More");
    server.disconnect("submitPlayerMap");
    tap("Submit For Review");
    tap("Yes, Submit It");
    dismiss("Failed to submit map");
    server.answer("submitPlayerMap", Reply{});
    // The options are still open after the failure, so submitting again needs no second tap on
    // More.
    tap("Submit For Review");
    tap("Yes, Submit It");
    dismiss("Thank you for submitting your map!");

    tap("#Back");
    // Going back and opening the playground again fetches the list anew, and this time that fails.
    server.disconnect("getPlayerMaps");
    tap("Playground");
    dismiss(UNABLE_TO_CONNECT);
    EXPECT_TRUE(sees("Tournaments"));
}

} // namespace
} // namespace qorva
