/*
 * Lists the player's maps and turns the buttons of the list into server requests or a change of
 * scene. Loading, deleting and submitting each switch the spinner on before the request; a failure
 * switches it off, while a successful delete or submission reloads the list, which then does so.
 * Creating, editing and testing all pass through enterPlayground, which leaves the choice in the
 * shared data store before leaving the lobby.
 */
#include "editor/playground.h"

#include "editor/additional_options_panel.h"

namespace qorva {

void Playground::show() {
    noPlayerMapsFound->setActive(false);
    // Rows from an earlier visit would otherwise stay in sight while the new request is under way.
    playerMaps.hideAll();
    loadPlayerMaps();
    listing->setPosition(0);
}

void Playground::loadPlayerMaps() {
    loadingIcon->setActive(true);
    mainLobby->serverComm->getPlayerMaps(handler(&Playground::onPlayerMapsLoaded),
                                         handler(&Playground::onPlayerMapsLoaded400));
}

void Playground::onPlayerMapsLoaded(const std::string& text) {
    const auto reply = readReply<PlayerMapData>(text);
    // A reload after a delete or submission starts with the old rows still showing. Hiding them
    // before the check means that a refused reply leaves no outdated rows behind.
    playerMaps.hideAll();
    if (!reply.succeeded())
        return onPlayerMapsLoaded400();
    playerMaps.show(reply.playerMaps, [](PlayerMapListing& row, const PlayerMap& map, int) { row.populateData(map); });
    noPlayerMapsFound->setActive(reply.playerMaps.empty());
    loadingIcon->setActive(false);
}

void Playground::onPlayerMapsLoaded400() {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, UNABLE_TO_CONNECT, [this] { mainLobby->onPlaygroundCloseButtonPressed(); });
}

void Playground::onCreateNewMap() {
    mainLobby->click();
    enterPlayground(std::nullopt, 0);
}

void Playground::onEditMap(const PlayerMap& map) { enterPlayground(map, 0); }

void Playground::onPlayMap(const PlayerMap& map) {
    // Only testing needs a valid map. Editing has no such check, so an invalid map can still be
    // opened and repaired.
    if (map.is_valid_map)
        enterPlayground(std::nullopt, map.id);
    else
        mainLobby->showNotice("Test Map", "This map is not valid and needs fixing before it can be played.", "OK");
}

void Playground::enterPlayground(std::optional<PlayerMap> edited, int testedId) {
    DataManager& data = dataStore();
    data.starGoals.clear();
    data.isPlaygroundMode = true;
    // Receives the id of the map to test, or 0 when a map is edited or created. A test passes the
    // id alone and leaves playerMap empty.
    data.isTestingMap = testedId;
    data.playerMap = std::move(edited);
    data.arcadeZoneNumber = data.arcadeStageNumber = 0;
    mainLobby->onJoinTournament();
}

void Playground::onOpenAdditionalOptions(const PlayerMap& map) { additionalOptionsPanel->show(map); }

// Of the dialogs that stand over one another here, only the front one shows, and so the page is dimmed once, as
// under any overlay: a shorter one in front would leave the rim and close button of the one behind in sight. Every
// frame, and at once when an answer brings a notice, which comes after this frame's update.
void Playground::showFrontDialogOnly() {
    // Hides through alpha and not setActive, so a covered dialog stays open and comes back once
    // the one in front closes. With the options panel and delete dialog both open, the panel gets
    // 0 and the dialog 1; when a notice appears as well, both get 0.
    const bool noticeInFront = mainLobby->modalMessage->isActive();
    deleteModal->widget().alpha = noticeInFront ? 0.f : 1.f;
    additionalOptionsPanel->widget().alpha = noticeInFront || deleteModal->isActive() ? 0.f : 1.f;
}

void Playground::onDeleteMapShowModal(const PlayerMap& map) {
    const auto keep = [this](const std::string&) {
        mainLobby->click();
        deleteModal->hide();
    };
    // The callback copies the id because it runs after this method has returned, when the map
    // reference may no longer be valid.
    deleteModal->show(
        "Delete Map", "Are you sure you want to delete your map titled <color=#FFF25B>" + map.description + "</color>?",
        "No, Keep It", keep, "Yes, Delete It", [this, id = map.id](const std::string&) { onDeleteMap(id); });
    deleteModal->setTones(kit::Tone::Blue, kit::Tone::Red);
}

void Playground::onDeleteMap(int mapId) {
    mainLobby->click();
    loadingIcon->setActive(true);
    mainLobby->serverComm->deletePlayerMap(mapId, handler(&Playground::onDeleteMapResponse),
                                           handler(&Playground::onDeleteMap400));
}

void Playground::onDeleteMapResponse(const std::string& text) {
    // Closed before the reply is checked, so a refusal shows its notice with only the options
    // panel still open behind it.
    deleteModal->hide();
    if (!readReply<DeletePlayerMapResponse>(text).succeeded())
        return onDeleteMap400();
    additionalOptionsPanel->onClose(false);
    // The spinner is still on from onDeleteMap. The reload takes it over and switches it off when
    // the list arrives or fails.
    loadPlayerMaps();
}

void Playground::onDeleteMap400() {
    loadingIcon->setActive(false);
    mainLobby->showNotice("Oh No :(", "Failed to to delete map");
    showFrontDialogOnly();
}

void Playground::onSubmitMapShowModal(const PlayerMap& map) {
    mainLobby->modalMessage->show(
        "Submit Map",
        "Are you sure you want to submit your map titled <color=#FFF25B>" + map.description + "</color> for review?",
        "No, Cancel", [this](const std::string&) { mainLobby->closeModal(); }, "Yes, Submit It",
        [this, id = map.id](const std::string&) { onSubmitMap(id); });
    mainLobby->modalMessage->setTones(kit::Tone::Blue, kit::Tone::Green);
}

void Playground::onSubmitMap(int mapId) {
    // Unlike a deletion, whose dialog stays until there is a reply, this confirmation closes
    // before the request goes out.
    mainLobby->closeModal();
    loadingIcon->setActive(true);
    mainLobby->serverComm->submitPlayerMap(mapId, handler(&Playground::onSubmitMapResponse),
                                           handler(&Playground::onSubmitMap400));
}

void Playground::onSubmitMapResponse(const std::string& text) {
    if (!readReply<SubmitPlayerMapResponse>(text).succeeded())
        return onSubmitMap400();
    additionalOptionsPanel->onClose(false);
    loadPlayerMaps();
    mainLobby->showNotice("Yay!",
                          "Thank you for submitting your map!<br><br>I appreciate your creativity and can't wait to "
                          "review it. If approved, your map could become part of the game for players to enjoy!");
}

// Serves both a failed request and a refused reply. The options panel is left open, so the player
// can try again from there.
void Playground::onSubmitMap400() {
    loadingIcon->setActive(false);
    mainLobby->showNotice("Oh No :(", "Failed to submit map");
    showFrontDialogOnly();
}

} // namespace qorva
