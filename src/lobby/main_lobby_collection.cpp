/*
 * Connects these screens to the buttons of the home screen and the player bar, and opens and
 * closes them. A page opener clicks, opens the page and then calls the screen's own show; the page
 * closers first ask the screen whether it is still busy or animating, and do nothing if it is. The
 * handlers dereference the screen pointers, so the screens must be built before a button can fire.
 */
#include "lobby/daily_rewards/daily_rewards.h"
#include "lobby/daily_rewards/daily_rewards_button.h"
#include "lobby/enemies/enemies_menu.h"
#include "lobby/home_screen.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/player_bar/user_info.h"
#include "lobby/relics/relics.h"
#include "lobby/shop/shop.h"
#include "lobby/towers/towers_menu.h"

// The screens of what a player collects: the shop, relics, towers, the enemy gallery and the daily rewards.
namespace qorva {

// Expects the layers and userInfo to be set, since it builds into the first and binds buttons of
// the second.
void MainLobby::buildCollectionScreens(Scene& scene, const HomeScreen& home) {
    shop = &Shop::build(*layers.screens, *this);
    relics = &Relics::build(*layers.screens, *this);
    towersMenu = &TowersMenu::build(*layers.screens, *this);
    enemiesMenu = &EnemiesMenu::build(*layers.screens, scene.services.addChild("Backstage"), *this);
    dailyRewards = &DailyRewards::build(*layers.overlays, *this);

    Text& mark = buildCornerBadge(home.dailyRewards->widget(), "NotificationSymbol");
    mark.setText("!");
    // The component is handed the text's parent, which is the whole badge and not just the
    // exclamation mark.
    dailyRewardsButton = &home.dailyRewards->object().add<DailyRewardsButton>(*mark.widget().parentWidget());

    // The opener needs a jump target, so lambdas supply one; the gold and gems counters each pass
    // their own name.
    home.shop->onClick = [this] { onShopButtonPressed(""); };
    userInfo->goldButton().onClick = [this] { onShopButtonPressed("gold"); };
    userInfo->gemsButton().onClick = [this] { onShopButtonPressed("gems"); };
    home.relics->onClick = handler(&MainLobby::onRelicsButtonPressed);
    home.towers->onClick = handler(&MainLobby::onTowersMenuButtonPressed);
    home.enemies->onClick = handler(&MainLobby::onEnemiesMenuButtonPressed);
    home.dailyRewards->onClick = handler(&MainLobby::onDailyRewardsButtonPressed);
}

void MainLobby::onShopButtonPressed(const std::string& jumpTo) {
    click();
    openPage(*shop);
    shop->show(jumpTo);
}

void MainLobby::onShopCloseButtonPressed() {
    // Tested before click(), so a refused press has no effect at all.
    if (shop->numShopItemsAnimating() != 0)
        return;
    click();
    closePage(*shop);
}

void MainLobby::onRelicsButtonPressed() {
    click();
    openPage(*relics);
    relics->show();
}

void MainLobby::onRelicsCloseButtonPressed() {
    if (relics->isBusy())
        return;
    click();
    closePage(*relics);
}

void MainLobby::onTowersMenuButtonPressed() {
    click();
    openPage(*towersMenu);
    towersMenu->show();
}

void MainLobby::onTowersMenuCloseButtonPressed() {
    if (towersMenu->isBusy())
        return;
    click();
    closePage(*towersMenu);
}

void MainLobby::onEnemiesMenuButtonPressed() {
    click();
    openPage(*enemiesMenu);
    enemiesMenu->show();
}

void MainLobby::onEnemiesMenuCloseButtonPressed() {
    if (enemiesMenu->currentlyAnimatingEnemy())
        return;
    click();
    closePage(*enemiesMenu);
}

void MainLobby::onDailyRewardsButtonPressed() {
    click();
    // An overlay and not a page: the backdrop raised here has to be lowered by the close handler.
    showBackdrop(true);
    dailyRewards->show();
}

void MainLobby::onDailyRewardsCloseButtonPressed() {
    click();
    showBackdrop(false);
    dailyRewards->setActive(false);
}

} // namespace qorva
