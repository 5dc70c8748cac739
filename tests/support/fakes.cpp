/*
 * Lets tests run the engine without real ads, audio or network, by recording what the game asks
 * for. `ScriptedServer` works in two steps: `post` stores the request and returns an empty slot,
 * and a later `poll` fills it from the responder set for that endpoint. The engine's real time
 * decides when an answer is due, so a test has to advance it past `lateness`.
 */
#include "support/fakes.h"

#include "engine/engine.h"

namespace qorva {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "qorva-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Could not make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void FakeAds::initialize(const std::string& gameId, bool testMode, Listener& caller) {
    calls.push_back(fmt::format("initialize {} {}", gameId, testMode));
    // Only the address is kept, so the caller must outlive its use here.
    listener = &caller;
}

int RecordingAudio::timesPlayed(const AudioSource::Settings& sound) const {
    return int(std::ranges::count(played, sound.clip.name, &Played::name));
}

AudioDevice::Voice RecordingAudio::play(const AudioClip& clip, float gain, float pitch, bool) {
    played.push_back({clip.name, gain, pitch});
    // The count after adding serves as the voice, so voices start at 1 and differ from each other.
    return played.size();
}

const std::string& ScriptedServer::Request::operator[](const std::string& name) const {
    const auto field = std::ranges::find(form, name, &FormField::name);
    if (field == form.end())
        throw std::out_of_range(fmt::format("{} was sent without the field {}", endpoint, name));
    return field->value;
}

void ScriptedServer::respond(const std::string& endpoint, const HttpResponse& response) {
    respond(endpoint, [response](const Request&) { return response; });
}

int ScriptedServer::count(const std::string& endpoint) const {
    return int(std::ranges::count(requests, endpoint, &Request::endpoint));
}

const ScriptedServer::Request& ScriptedServer::last(const std::string& endpoint) const {
    // Searches from the back to find the newest request.
    const auto found = std::ranges::find(requests.rbegin(), requests.rend(), endpoint, &Request::endpoint);
    if (found == requests.rend())
        throw std::out_of_range("Nothing was sent to " + endpoint);
    return *found;
}

PendingResponse ScriptedServer::post(HttpRequest request) {
    // The part after the last slash, so "/game/v1/saveScore" becomes "saveScore". It is taken
    // before the request is moved away.
    std::string endpoint = request.url.substr(request.url.rfind('/') + 1);
    requests.push_back({std::move(request), std::move(endpoint), engine().time.real});
    auto slot = std::make_shared<std::optional<HttpResponse>>();
    // Points at the stored request, so `requests` must keep its elements in place as it grows.
    waiting.push_back({&requests.back(), slot});
    return slot;
}

void ScriptedServer::poll() {
    std::erase_if(waiting, [&](const Waiting& item) {
        const auto own = responders.find(item.request->endpoint);
        const Responder& responder = own == responders.end() ? otherwise : own->second;
        // A request without a responder, or one not yet late enough, stays queued for the next
        // poll.
        if (!responder || engine().time.real - item.request->sentAt < lateness)
            return false;
        HttpResponse response = responder(*item.request);
        // If the caller has dropped its slot the answer is discarded, though the responder has
        // still run.
        if (const PendingResponse slot = item.slot.lock())
            *slot = std::move(response);
        return true;
    });
}

} // namespace qorva
