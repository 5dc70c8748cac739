#pragma once

#include "server/game_server.h"
#include "support/test_game.h"

namespace qorva {

/// All three scenes on the real server, without the network between them, so that a test can step in.
class WholeGame : public TestGame {
public:
    WholeGame();

    /// Gives the device an account that has been through the tutorials and owns something of everything: gems, relics,
    /// mail, a star and a map.
    void createVeteran();
    void launch();

    /// Calls the server as the veteran, and returns the answer's body.
    std::string ask(const std::string& path, std::map<std::string, std::string> fields = {});
    void editSave(const std::string& sql) const;

    /// Each step is a target to tap, "type TEXT" or "wait SECONDS".
    void follow(const std::string& step);

    /// Leaves whatever is open by the buttons a player would try, until the home screen is free. Throws when there is
    /// no way there.
    void findWayHome();

    std::optional<server::GameServer> backEnd;

private:
    HttpResponse forward(const ScriptedServer::Request& request);
    bool isHome();

    std::string token;
};

} // namespace qorva
