#include "server/http_server.h"
#include "server/over_http.h"
#include "server/server_test.h"

#include <fstream>

namespace qorva::server {
namespace {

struct ServerOverHttp : testing::Test, TestServer {
    HttpServer http{options, {}};
    HttpPlayer player{http.url()};
};

TEST_F(ServerOverHttp, FormsOfEveryShapeArrive) {
    EXPECT_EQ(player.ask("/user/v1/details").errorCode, 401);
    player.createAccount("Zoë & 100%+=");
    EXPECT_EQ(player.ask<UserDataRequest>("/user/v1/details").userData.username, "Zoë & 100%+=");

    std::string longLog;
    for (int i = 0; i < 20'000; ++i)
        longLog += "b|12.3|0,";
    player.ask("/game/v1/joinTournament", {{"tournId", 1}});
    player.ask(SAVE_SCORE,
               with(battleFigures(1, longLog), {{"tournId", 1}, {"scoreId", 1}, {"step", 2}, {"deductFee", 1}}));
    EXPECT_EQ(player.ask<AllTowerAndRelicData>("/relics/v1/getTowerData").towerExperience.at(0), 20'000);

    const std::string picture = "\x89PNG\r\n\x1a\n" + std::string(50'000, '\0') + "end";
    player.await(
        player.send("/game/v1/saveScreenShots", {{"imageData0", picture, true}, {"imageData1", picture, true}}));
    EXPECT_EQ(db.number("SELECT sum(length(png)) FROM screenshots"), 2 * std::ssize(picture));

    const TestForm line{{"messageId", 7}, {"message", "hello"}, {"data", ""}};
    EXPECT_TRUE(player.ask("/admin/logMessage", line).succeeded());
    EXPECT_EQ(
        player.post("/admin/logMessage", with(line, {{"padding", std::string(HttpServer::LARGEST_BODY, 'x')}})).status,
        413);
    EXPECT_EQ(db.number("SELECT count(*) FROM client_log"), 1);
    EXPECT_EQ(player.post("/admin/giveGold").status, 404);
}

TEST_F(ServerOverHttp, RacingRequestsSpendGemsOnce) {
    player.createAccount("Ann");
    db.run("UPDATE players SET gems = ?", 3 * shippedContent().shop.packs.goldPrices[0]);
    std::vector<PendingResponse> race;
    for (int i = 0; i < 30; ++i)
        race.push_back(player.sendFields("/shop/v1/purchaseGoldFromShop",
                                         {{"purchaseGoldId", 1}, {"goldAmount", 0}, {"gemCost", 0}}));
    int bought = 0;
    for (const PendingResponse& pending : race) {
        EXPECT_EQ(player.await(pending).status, 200);
        bought += readReply<Reply>(player.await(pending).body).succeeded();
    }
    EXPECT_EQ(bought, 3);
}

TEST_F(ServerOverHttp, ItWillNotStartUnsafely) {
    const auto failsWith = [&](const HttpServer::Address& address, const char* reason) {
        EXPECT_THAT([&] { HttpServer(options, address); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    };
    failsWith({"0.0.0.0"}, "needs a certificate");
    failsWith({"127.example.org"}, "needs a certificate");
    failsWith({"127.0.0.1", 0, folder.path / "no.pem", folder.path / "no.key"}, "cannot be read");
    failsWith({"127.0.0.1", std::stoi(http.url().substr(http.url().rfind(':') + 1))}, "Cannot listen");

    const DataFolder damaged;
    options.dataFolder = damaged.path;
    const std::string junk(4096, 'x');
    std::ofstream{damaged.path / GameServer::DATABASE_FILE} << junk;
    failsWith({}, "cannot be opened");
    EXPECT_EQ(readFile(damaged.path / GameServer::DATABASE_FILE), junk);
}

} // namespace
} // namespace qorva::server
