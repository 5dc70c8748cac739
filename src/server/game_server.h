#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qorva::server {

struct Request {
    /// From the base address on, as in "/user/v1/details".
    std::string path;
    std::map<std::string, std::string> fields = {};
    std::string token = {};
};

struct Response {
    int status = 200;
    std::string body = {};
    std::string newToken = {};
};

/// A `Response` whose body gives the reason.
Response failure(int httpStatus, int errorCode, const std::string& message);

/// The game's rules and saved state, apart from any network.
class GameServer {
public:
    struct Options {
        std::filesystem::path dataFolder, contentFolder;
        /// Called from the threads that answer.
        std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
        /// For the shop's draws. Tokens never come from it.
        uint64_t seed = 1;
    };

    static constexpr const char* DATABASE_FILE = "qorva.db";

    /// Throws one plain sentence when the content is faulty or the saved state cannot be opened.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// Safe to call from any thread. Each request is one transaction, on the disk before this returns.
    Response answer(const Request& request);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace qorva::server
