/*
 * Runs the server from the command line until SIGINT or SIGTERM arrives. The order of the steps in
 * `main` matters: the signals are blocked and the limit on open files is raised before
 * `HttpServer` is made, since its threads inherit the signal mask and its connections depend on
 * that limit. The main thread then only waits, and leaving `main` destroys the server. An
 * exception on the way becomes one line on stderr and exit code 1.
 */
#include "core/records/wire.h"
#include "server/http_server.h"
#include "server/text.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sys/resource.h>

#include <csignal>
#include <random>

namespace {

using namespace qorva::server;

void readHostAndPort(const std::string& text, HttpServer::Address& address) {
    // The last colon parts host and port, so an IPv6 host keeps its own: "[::1]:8750" is split at
    // index 5 and gives "::1".
    const size_t colon = text.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : parseNumber<uint16_t>(text.substr(colon + 1));
    // Refusing an empty host here also keeps `text[colon - 1]` below in range.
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

/// Each connection takes an open file, and the usual soft limit would hold only some thousand.
void allowAllTheFilesWeMay() {
    rlimit files{};
    // A process may raise its soft limit as far as the hard one without privileges. If either call
    // fails, the server goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace

int main(int argc, char** argv) try {
    std::string dataFolder, date, listen = "127.0.0.1:8750";
    HttpServer::Address address;
    const ConnectionLimits limits;
    CLI::App commandLine{
        fmt::format("Qorva's server on its own, so that several devices share tournaments and boards.\n"
                    "It holds as many connections as it may open files, and one address at most {} of them (or an "
                    "eighth of them, when that is fewer) with at most {} MB of requests arriving at once, so that one "
                    "host cannot shut the others out.",
                    limits.perAddress, limits.bodyBytesPerAddress >> 20),
        "qorva-server"};
    commandLine.add_option("--data-dir", dataFolder, "Keep the players here")->type_name("DIR")->required();
    commandLine.add_option("--listen", listen, "Port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    commandLine.add_option("--date", date, "For tests: stop the clock here, as in 2026-03-09T12:00:00Z");
    auto* certificate = commandLine.add_option("--cert", address.certificate, "Needed to listen beyond this machine");
    auto* key = commandLine.add_option("--key", address.key, "The certificate's private key");
    // Each option needs the other, so one alone is refused while parsing.
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    // The macro returns from `main` by itself, after `--help` as well as after a faulty option.
    CLI11_PARSE(commandLine, argc, argv);
    readHostAndPort(listen, address);

    // Blocked before any thread starts, so that they come to the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Found from the program's own place, so the working directory does not matter.
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / "content";
    GameServer::Options options{.dataFolder = dataFolder, .contentFolder = content, .seed = std::random_device{}()};
    if (!date.empty())
        options.clock = [moment = readDate(date)] { return moment; };
    allowAllTheFilesWeMay();
    const HttpServer server{options, address, limits};
    fmt::print("listening on {}\n", server.url());
    fmt::print("holding up to {} connections at once, {} from any one address\n", server.mostConnections(),
               server.mostFromOneAddress());
    // Output to a pipe or a file is held back in a buffer, and a program waiting there for the
    // address would not see it.
    std::fflush(stdout);

    int received = 0;
    // Also returns for a signal that came during the start, which has been pending since it was
    // blocked.
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
