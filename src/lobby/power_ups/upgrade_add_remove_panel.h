/*
 * Declares a dialog that shows what the levels of one power-up give and has a button for adding a
 * point and one for removing it. The static build functions create the widgets and set the member
 * pointers, so they must run before init or update. The same panel then serves one power-up after
 * another through init, and each of the two requests has its own handlers for a response and for a
 * failure.
 */
#pragma once

#include "core/records/profile.h"
#include "lobby/row_list.h"
#include "lobby/row_parts.h"

namespace qorva {

class GameCustomizations;
class MainLobby;

/// What one level of a power-up gives.
class PowerupLevelDesc : public Component {
public:
    static PowerupLevelDesc& build(Widget& list);

    void update(int number, std::string text, bool isCurrent);

private:
    Text* level = nullptr;
    Text* description = nullptr;
    RowBackground glow;
};

/// One power-up in full, where the player puts a point into it or takes one back.
class UpgradeAddRemovePanel : public Component {
public:
    static UpgradeAddRemovePanel& build(Widget& parent, GameCustomizations& tab, MainLobby& lobby);

    /// Another player's power-up can only be read.
    void init(const GameUpgradeItem& item, bool isOwn);

private:
    std::string levelText(int level) const;
    std::optional<std::string> reasonNotToRemove() const;
    bool isAllowedToAddPowerups(bool showReasonModal) const;
    bool isAllowedToRemovePowerups(bool showReasonModal) const;
    bool allows(const std::optional<std::string>& refusal, bool showReasonModal) const;
    void beginRequest();
    void dimButtons(bool add, bool remove);

    void onAddPowerupsButtonPressed();
    void onRemovePowerupsButtonPressed();
    void onAddPowerupResponse(const std::string& response);
    void onRemovePowerupResponse(const std::string& response);
    void onAddPowerup400();
    void onRemovePowerup400();
    void fail(const std::string& message);

    MainLobby* mainLobby = nullptr;
    GameCustomizations* customizations = nullptr;
    Text* titleText = nullptr;
    Text* descriptionText = nullptr;
    Image* icon = nullptr;
    Widget *addContainer = nullptr, *removeContainer = nullptr;
    Text *addCostText = nullptr, *removeCostText = nullptr;
    ScrollView* levelList = nullptr;
    RowList<PowerupLevelDesc> powerUpLevelDescRows;

    // Held by value, so the panel has a record of its own and does not depend on how long the
    // caller's item lives.
    GameUpgradeItem upgradeInfo;
};

} // namespace qorva
