/*
 * Holds the records for version checks, login, the player's profile, patch notes and the tutorial.
 * Those derived from `Reply` are whole answers, while the plain ones, such as `UserData`, are
 * nested inside them. `QORVA_FIELDS` repeats the member names, so a new field has to be added in
 * both places.
 */
#pragma once

#include "core/records/reply.h"

namespace qorva {

/// The version segment of each service's paths.
struct Versions {
    std::string auth = {}, game = {}, mail = {}, relics = {}, shop = {}, towers = {}, user = {}, arcade = {},
                playground = {};
    QORVA_FIELDS(auth, game, mail, relics, shop, towers, user, arcade, playground)
};

struct VersionData : Reply {
    // Comes in the same answer as the path versions.
    bool requiredUpgrade = false;
    Versions versions = {};
    QORVA_FIELDS(requiredUpgrade, versions)
};

/// The token comes in the header "auth-token".
struct LoginData : Reply {};

struct Error400 : Reply {};

struct MaintenanceMessage : Reply {
    std::string message = {};
    QORVA_FIELDS(message)
};

struct UserData {
    int userId = 0;
    std::string username = {};
    int level = 0, exp = 0, rating = 0, gold = 0, gems = 0, goldenTickets = 0, numMessages = 0;
    // Kept as text, like `askForReviewAt`; no format is checked here.
    std::string startingServerTime = {};
    std::vector<float> gameUpgrades = {};
    std::vector<int> tutorialStatus = {};
    std::string askForReviewAt = {};
    int reviewStatus = 0, claimedReward = 0;
    QORVA_FIELDS(userId, username, level, exp, rating, gold, gems, goldenTickets, numMessages, startingServerTime,
                 gameUpgrades, tutorialStatus, askForReviewAt, reviewStatus, claimedReward)
};

struct UserDataRequest : Reply {
    UserData userData = {};
    QORVA_FIELDS(userData)
};

struct ChangeUsernameResponse : Reply {
    std::string username = {};
    QORVA_FIELDS(username)
};

struct PatchNoteData {
    int id = 0;
    std::string version = {}, releaseDate = {};
    /// Its sections are separated by "###".
    std::string description = {};
    // Must name `description` too, though it is declared apart from the others.
    QORVA_FIELDS(id, version, releaseDate, description)
};

struct PatchNotesData : Reply {
    std::vector<PatchNoteData> patchNotes = {};
    QORVA_FIELDS(patchNotes)
};

struct TutorialStatusResponse : Reply {
    // Has the same form as `UserData::tutorialStatus`, so it can replace that list whole.
    std::vector<int> tutorialStatus = {};
    QORVA_FIELDS(tutorialStatus)
};

} // namespace qorva
