#pragma once

#include "server/call.h"

namespace qorva::server {

/// Every service is at this version, which is the "v1" in the paths.
inline constexpr const char* API_VERSION = "1";

enum class Access { Players, Anyone };

/// The operations by path. An operation returns its reply record or throws a `Refusal`.
class Routes {
public:
    struct Route {
        Access access;
        std::function<std::string(Call&)> answer;
    };

    template <class Record> void add(const char* path, Record (*operation)(Call&), Access access = Access::Players) {
        byPath[path] = {access, [operation](Call& call) {
                            Record reply = operation(call);
                            reply.status = Reply::SUCCESS;
                            return toJson(reply);
                        }};
    }

    const Route* find(const std::string& path) const {
        const auto found = byPath.find(path);
        return found == byPath.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Route> byPath;
};

// One for each file of services/.
void addAccountRoutes(Routes& routes);
void addArcadeRoutes(Routes& routes);
void addDailyRewardRoutes(Routes& routes);
void addMailRoutes(Routes& routes);
void addPlaygroundRoutes(Routes& routes);
void addPowerUpRoutes(Routes& routes);
void addProfileRoutes(Routes& routes);
void addRelicRoutes(Routes& routes);
void addShopRoutes(Routes& routes);
void addSupportRoutes(Routes& routes);
void addTournamentRoutes(Routes& routes);
void addTowerRoutes(Routes& routes);

} // namespace qorva::server
