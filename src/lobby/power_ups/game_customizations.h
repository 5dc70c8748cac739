#pragma once

#include "art/kit.h"
#include "core/records/profile.h"

namespace qorva {

class GameUpgrade;
class Profile;
class UpgradeAddRemovePanel;

/// The profile's first tab: the player's power-ups and the points still to spend on them.
class GameCustomizations : public Component {
public:
    static GameCustomizations& build(Widget& panel, Profile& profile);

    void displayGameCustomizations(int userId);
    void endAnimations();

    void onGameUpgradeViewed(const GameUpgradeItem& item);
    void onCloseGameUpgradePanel(bool playSound);
    void onGameUpgradeAdded(const GameUpgradeChanged& change);
    void onGameUpgradeRemoved(const GameUpgradeChanged& change);

private:
    void onGameCustomizationsLoaded(const std::string& results);
    void onGameCustomizations400();
    void showLoadedTab();
    void updatePowerupsDisplay();
    void applyChange(const GameUpgradeChanged& change, int pointsSpent, void (GameUpgrade::*animate)(int));

    Profile* profile = nullptr;
    ScrollView* listing = nullptr;
    Widget* loadingIcon = nullptr;
    Widget* unusedPowerUpPoints = nullptr;
    Text* powerupsText = nullptr;
    UpgradeAddRemovePanel* upgradeAddRemovePanel = nullptr;
    std::vector<GameUpgrade*> allGameUpgrades;

    /// Of the player on the tab; the rows hold the power-ups as they are now.
    std::optional<GameUpgrades> gameUpgrades;
    int ownLevelAtLoad = 0;
};

} // namespace qorva
