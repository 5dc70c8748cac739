/*
 * Turns an installation's identifiers into a hash, and issues and looks up login tokens. logIn
 * puts the plain token in the answer but stores only its hash, so playerOfToken hashes what it
 * receives and searches for that.
 */
#include "server/rules/logins.h"

#include <fmt/format.h>
#include <sodium.h>

namespace qorva::server {
namespace {

constexpr std::chrono::days TOKEN_LIFE{30};
constexpr size_t LONGEST_IDENTIFIER = 256;

using Bytes = std::array<unsigned char, 32>;

void startSodium() {
    // Runs once, on first use. A failure is remembered, so each later call throws as well.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium could not start");
}

// The two-digit width keeps leading zeros, so byte 10 becomes "0a" and 32 bytes always give 64
// digits.
std::string hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// What is hashed here is long and random, so it needs neither a salt nor a slow hash.
std::string hash(const std::string& secret) {
    startSodium();
    Bytes digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return hex(digest);
}

std::string randomToken() {
    startSodium();
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

} // namespace

std::string installationHash(const Call& call) {
    const std::string& device = call.fields.text("deviceId", LONGEST_IDENTIFIER);
    const std::string& guid = call.fields.text("guid", LONGEST_IDENTIFIER);
    refuseUnless(!guid.empty(), "This installation has no identifier.  Delete its empty guid.data and start again.");
    // The length in front keeps pairs apart: "ab" with "c" gives "2:abc", but "a" with "bc" gives
    // "1:abc".
    return hash(fmt::format("{}:{}{}", device.size(), device, guid));
}

void logIn(Call& call, int player) {
    call.player = player;
    call.newToken = randomToken();
    // This only tidies the table; playerOfToken checks the expiry itself.
    call.db.run("DELETE FROM tokens WHERE expires_at <= ?", call.now);
    call.db.run("INSERT INTO tokens VALUES (?, ?, ?)", hash(call.newToken), player, call.now + TOKEN_LIFE);
}

std::optional<int> playerOfToken(Call& call, const std::string& token) {
    return call.db.find<int>("SELECT player FROM tokens WHERE hash = ? AND expires_at > ?", hash(token), call.now);
}

} // namespace qorva::server
