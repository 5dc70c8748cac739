#pragma once

#include "core/data_manager.h"
#include "drive/driver.h"
#include "support/fakes.h"

namespace qorva {

/// The real engine with the data store, on a made-up device and a scripted server. The game's three scenes are empty
/// until a test defines them. A logged exception fails the test unless it is taken out of `exceptions`.
class TestGame : public Driver {
public:
    explicit TestGame(const Screen& screen = {});
    ~TestGame();

    /// Defines a scene, loads it and runs its first frame.
    void open(const std::string& name, std::function<void(Scene&)> build);
    Scene& scene() { return runner.scene(); }

    /// The scene's first component of this type, and its first object of this name; both throw when there is none.
    template <class T> T& component() {
        if (T* found = scene().root.findComponent<T>())
            return *found;
        throw std::out_of_range("The scene has no such component");
    }
    Object& object(const std::string& name);

    bool logged(const std::string& line) const;

    /// The visible texts that are cut off or set too small to read.
    std::vector<std::string> illegibleTexts() const;
    /// Where the first widget of this name comes in the order of drawing; throws if it is not drawn.
    size_t drawnAt(const std::string& name);
    /// Whether a part of the interface is at least 80 units wide and high on the screen.
    static bool fitsAFinger(Object* part);

    FakePlatform device;
    ScriptedServer server;
    RecordingAudio audio;
    std::vector<std::string> log, exceptions;

private:
    Engine runner;
};

} // namespace qorva
