#pragma once

#include "core/records/reply.h"
#include "engine/audio/audio.h"
#include "engine/net/http.h"
#include "engine/platform/platform.h"

#include <deque>

namespace qorva {

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::filesystem::path path;
};

class FakeAds : public AdService {
public:
    bool supported = false;
    std::vector<std::string> calls;
    Listener* listener = nullptr;

    bool isSupported() const override { return supported; }
    void initialize(const std::string& gameId, bool testMode, Listener& caller) override;
    void load(const std::string& adUnit, Listener&) override { calls.push_back("load " + adUnit); }
    void show(const std::string& adUnit, Listener&) override { calls.push_back("show " + adUnit); }
};

class FakePlatform : public Platform {
public:
    TemporaryFolder folder;
    /// Monday, 9 March 2026, at noon UTC; it moves on with the frames.
    DateTime time = std::chrono::sys_days{std::chrono::year{2026} / 3 / 9} + std::chrono::hours{12};
    Culture deviceCulture;
    std::vector<std::string> openedUrls;
    FakeAds adService;
    std::function<std::unique_ptr<RealtimeClient>()> realtimeFactory;

    std::string deviceId() const override { return "test-device"; }
    std::filesystem::path dataFolder() const override { return folder.path; }
    DateTime now() const override { return time; }
    const Culture& culture() const override { return deviceCulture; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void showKeyboard(bool) override {}
    Bitmap captureScreen() override { return {4, 4}; }
    AdService& ads() override { return adService; }
    std::unique_ptr<RealtimeClient> makeRealtimeClient() override { return realtimeFactory(); }
};

class RecordingAudio : public AudioDevice {
public:
    struct Played {
        std::string name;
        float gain = 0, pitch = 0;
        bool stopped = false;
    };
    std::vector<Played> played;

    int timesPlayed(const AudioSource::Settings& sound) const;

    Voice play(const AudioClip& clip, float gain, float pitch, bool loops) override;
    void setGain(Voice voice, float gain) override { played.at(voice - 1).gain = gain; }
    void stop(Voice voice) override { played.at(voice - 1).stopped = true; }
};

/// Stands in for the server. An endpoint is the last segment of a path, such as "details"; a request to one that has
/// no answer yet waits until it gets one.
class ScriptedServer : public HttpTransport {
public:
    struct Request : HttpRequest {
        std::string endpoint;
        /// In the engine's real time.
        double sentAt = 0;
        /// Throws when there is no such field.
        const std::string& operator[](const std::string& name) const;
    };
    using Responder = std::function<HttpResponse(const Request&)>;

    /// Each holds until the endpoint is given another answer, or `hold`.
    void respond(const std::string& endpoint, Responder responder) { responders[endpoint] = std::move(responder); }
    void respond(const std::string& endpoint, const HttpResponse& response);
    /// The record, with "Success" for its status unless it has one.
    template <class Record> void answer(const std::string& endpoint, Record record) {
        if (record.status.empty())
            record.status = Reply::SUCCESS;
        respond(endpoint, HttpResponse{200, toJson(record)});
    }
    void refuse(const std::string& endpoint, const std::string& message) {
        answer(endpoint, Reply{"Error", 1, message});
    }
    void disconnect(const std::string& endpoint) { respond(endpoint, HttpResponse{}); }
    void hold(const std::string& endpoint) { respond(endpoint, Responder{}); }
    /// Answers the endpoints that have been given nothing else.
    Responder otherwise;
    /// Seconds of the engine's real time before any answer comes.
    double lateness = 0;

    std::deque<Request> requests;
    int count(const std::string& endpoint) const;
    /// Throws when there was none.
    const Request& last(const std::string& endpoint) const;

    PendingResponse post(HttpRequest request) override;
    void poll() override;

private:
    struct Waiting {
        const Request* request;
        std::weak_ptr<std::optional<HttpResponse>> slot;
    };
    std::map<std::string, Responder> responders;
    std::vector<Waiting> waiting;
};

} // namespace qorva
