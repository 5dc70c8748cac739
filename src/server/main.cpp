#include "core/records/wire.h"
#include "server/http_server.h"
#include "server/text.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <random>

namespace {

using namespace qorva::server;

void readHostAndPort(const std::string& text, HttpServer::Address& address) {
    const size_t colon = text.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : parseNumber<uint16_t>(text.substr(colon + 1));
    if (!port || colon == 0)
        throw std::runtime_error("--listen takes HOST:PORT, such as 127.0.0.1:8750.");
    const bool bracketed = text.front() == '[' && text[colon - 1] == ']';
    address.host = bracketed ? text.substr(1, colon - 2) : text.substr(0, colon);
    address.port = *port;
}

std::chrono::system_clock::time_point readDate(const std::string& text) {
    if (const auto moment = qorva::parseWireTime(text))
        return *moment;
    throw std::runtime_error("--date takes a date such as 2026-03-09T12:00:00Z.");
}

} // namespace

int main(int argc, char** argv) try {
    std::string dataFolder, date, listen = "127.0.0.1:8750";
    HttpServer::Address address;
    CLI::App commandLine{"Qorva's server on its own, so that several devices share tournaments and boards.",
                         "qorva-server"};
    commandLine.add_option("--data-dir", dataFolder, "Keep the players here")->type_name("DIR")->required();
    commandLine.add_option("--listen", listen, "Port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    commandLine.add_option("--date", date, "For tests: stop the clock here, as in 2026-03-09T12:00:00Z");
    auto* certificate = commandLine.add_option("--cert", address.certificate, "Needed to listen beyond this machine");
    auto* key = commandLine.add_option("--key", address.key, "The certificate's private key");
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    CLI11_PARSE(commandLine, argc, argv);
    readHostAndPort(listen, address);

    // Blocked before any thread starts, so that they come to the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "content";
    GameServer::Options options{.dataFolder = dataFolder, .contentFolder = content, .seed = std::random_device{}()};
    if (!date.empty())
        options.clock = [moment = readDate(date)] { return moment; };
    const HttpServer server{options, address};
    fmt::print("listening on {}\n", server.url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
