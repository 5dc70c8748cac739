#include "lobby/main_lobby.h"

namespace qorva {

void MainLobby::onArcadeButtonPressed() {
    click();
    if (!arcade)
        return;
    openPage(*arcade);
    arcade->show();
}

void MainLobby::onPlaygroundButtonPressed() {
    click();
    if (!playground)
        return;
    openPage(*playground);
    playground->show();
}

void MainLobby::onPlaygroundCloseButtonPressed() {
    click();
    closePage(*playground);
}

void MainLobby::onClickGoldenTickets() {
    showNotice("Golden Tickets",
               "Earn Golden Tickets by doing well in tournaments.  Golden Tickets are used in the Golden Ticket "
               "Tournament that runs every weekend.<br><br><color=#f7c600>They are only valid for this weeks "
               "tournament.<br>Any unused tickets will be lost.</color>");
}

} // namespace qorva
