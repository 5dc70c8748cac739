#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace qorva {

struct Task;

/// A timed sequence. Give it to `Component::start`, or `co_await` it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Frame await_suspend(Frame caller) const noexcept {
        frame.promise().task = caller.promise().task;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error)
            std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame started) : frame(started) {}
    Frame frame;
};

/// A started routine, with the routines it awaits.
struct Task {
    Routine routine;
    std::coroutine_handle<> innermost;
    double wakeTime = 0;
    uint64_t waitFrame = 0;
    float waitSeconds = 0;
    bool executing = false;
    bool ended = false;
};

struct Wait {
    float duration = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const noexcept {
        frame.promise().task->innermost = frame;
        frame.promise().task->waitSeconds = duration;
    }
    void await_resume() const noexcept {}
};

inline Wait nextFrame() { return {}; }

/// Waits in game time, and at least until the next frame.
inline Wait seconds(float duration) { return {duration}; }

/// Lets the starter of a routine stop it or ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Task> started) : task(std::move(started)) {}

    bool running() const { return task && !task->ended; }

    /// A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::shared_ptr<Task> task;
};

/// Resumes routines once a frame, in the order they were started.
class Scheduler {
public:
    RoutineHandle add(Routine routine);
    /// Runs the routine added last up to its first wait.
    void runNewest();
    void beginFrame(double gameTime);
    void resumeDue();

private:
    void resume(Task& task) const;

    std::vector<std::shared_ptr<Task>> tasks;
    double time = 0;
    uint64_t frame = 0;
};

} // namespace qorva
