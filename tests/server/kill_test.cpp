/*
 * Runs the server program as a child process, kills it while it is busy with purchases, and starts
 * it again on the same data folder. One player with one account goes through the rounds, and each
 * start shows whether the round before lost a purchase it had confirmed or left one half done. The
 * program's first output line gives the address to use, since the port is chosen afresh at each
 * start.
 */
#include "server/over_http.h"
#include "server/server_test.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace qorva::server {
namespace {

/// The real program, killed without warning when this goes.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        const std::filesystem::path program = programFolder() / "qorva-server";
        int ends[2];
        if (pipe(ends) != 0 || (id = fork()) < 0)
            throw std::runtime_error("Could not start the server");
        // The child sends its output into the pipe and becomes the server. If that fails it leaves
        // through `_exit`, so that the test's own cleanup does not run a second time in the copy.
        if (id == 0) {
            dup2(ends[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "--listen", "127.0.0.1:0",
                  nullptr);
            _exit(1);
        }
        // While this end stayed open here, a child that died early would not bring the reads below
        // to an end.
        close(ends[1]);
        // Reading blocks until both lines are there or the child is gone, so the constructor
        // returns once the server has announced itself. In the second case the lines stay empty.
        for (std::string* line : {&firstLine, &secondLine})
            for (char letter = 0; read(ends[0], &letter, 1) == 1 && letter != '\n';)
                *line += letter;
        close(ends[0]);
    }
    // A copy would kill and wait for the same process again.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        // Killing twice does no harm: until `waitpid` collects it, a dead child keeps its id, so
        // the signal cannot reach another process.
        kill();
        waitpid(id, nullptr, 0);
    }

    void kill() const { ::kill(id, SIGKILL); }

    std::string firstLine, secondLine;

private:
    pid_t id = 0;
};

/// Sends a flood of purchases and kills the server among them. Returns how many it had answered.
int buyUntilKilled(HttpPlayer& player, const ServerProcess& server, int flood, int killAfter) {
    std::vector<PendingResponse> sent;
    const auto answered = [&] {
        return int(std::ranges::count_if(sent, [](const PendingResponse& pending) {
            return pending->has_value() && readReply<Reply>((*pending)->body).succeeded();
        }));
    };
    // Keeping some always in flight means that the kill finds it writing.
    constexpr int IN_FLIGHT = 16;
    // Tops the flood up as answers come in: with none answered 16 are sent, with 2 answered 18.
    // The deadline ends the loop if the answers stop.
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         answered() < killAfter && std::chrono::steady_clock::now() < deadline; player.transport->poll())
        while (std::ssize(sent) < std::min(flood, answered() + IN_FLIGHT))
            sent.push_back(player.sendFields("/shop/v1/purchaseGoldFromShop",
                                             {{"purchaseGoldId", 1}, {"goldAmount", 0}, {"gemCost", 0}}));
    server.kill();
    // Answers that left the server before the kill may still be under way, and they count as
    // promises too.
    player.transport->waitForAnswers();
    return answered();
}

TEST(ServerProgram, KilledWhileWritingLosesNothingItAnsweredAndLeavesNothingHalfDone) {
    constexpr int ROUNDS = 12, FLOOD = 100, GEMS = 1'000'000;
    const ShopData& packs = shippedContent().shop.packs;
    const DataFolder folder;
    HttpPlayer player;
    int promised = 0;

    for (int round = 0; round <= ROUNDS; ++round) {
        const ServerProcess server{folder.path};
        ASSERT_THAT(server.firstLine, testing::StartsWith("listening on http://127.0.0.1:"));
        // It raises its limit of open files to the hard one, and keeps a few of them for itself.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        // With a hard limit of 1024 this is 960 connections and 960 / 8 = 120 from one address;
        // with 4096 it is 4032 and 128.
        EXPECT_EQ(server.secondLine,
                  fmt::format("holding up to {} connections at once, {} from any one address", files.rlim_max - 64,
                              std::min<rlim_t>(128, (files.rlim_max - 64) / 8)));
        player.url = server.firstLine.substr(server.firstLine.rfind(' ') + 1);
        if (round == 0) {
            player.createAccount("Ann");
            // Gold starts at zero, so that the gold found later, divided by the size of a pack, is
            // the number of purchases.
            Database{folder.path / GameServer::DATABASE_FILE}.run("UPDATE players SET gold = 0, gems = ?", GEMS);
        }

        const auto account = player.ask<UserDataRequest>("/user/v1/details");
        ASSERT_TRUE(account.succeeded());
        const int bought = account.userData.gold / packs.goldAmounts[0];
        // May be more than was promised, as a purchase can be stored just before the kill cuts off
        // its answer. Fewer would mean that a confirmed one was lost.
        EXPECT_GE(bought, promised);
        // Gold and gems must tell of the same number of purchases, or one was stored by half.
        EXPECT_EQ(account.userData.gems, GEMS - bought * packs.goldPrices[0]);

        // Each round kills one answer later than the last, so the kills fall at different points
        // of the work.
        const int answered = buyUntilKilled(player, server, FLOOD, 3 + round);
        ASSERT_GT(answered, 0);
        promised = bought + answered;
    }
    EXPECT_EQ(Database{folder.path / GameServer::DATABASE_FILE}.find<std::string>("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace qorva::server
