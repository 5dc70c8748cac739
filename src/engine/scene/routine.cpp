/*
 * Runs coroutines as tasks, resuming each at the innermost routine it awaits. A new task stays
 * suspended until runNewest or resumeDue reaches it, and resume turns the wait it leaves behind
 * into a wake time.
 */
#include "engine/scene/routine.h"

#include "engine/log.h"

namespace qorva {

void RoutineHandle::stop() const {
    if (!running())
        return;
    task->ended = true;
    // A frame must not be destroyed while it runs, so one that stops itself is freed by resume.
    if (!task->executing)
        task->routine = {};
}

RoutineHandle Scheduler::add(Routine routine) {
    auto task = std::make_shared<Task>();
    routine.frame.promise().task = task.get();
    task->innermost = routine.frame;
    task->routine = std::move(routine);
    tasks.push_back(task);
    return RoutineHandle{std::move(task)};
}

void Scheduler::runNewest() { resume(*tasks.back()); }

void Scheduler::beginFrame(double gameTime) {
    time = gameTime;
    ++frame;
}

void Scheduler::resumeDue() {
    // The count is fixed first, so routines added during this pass are not resumed in it.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.ended && task.waitFrame != frame && task.wakeTime <= time)
            resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::resume(Task& task) const {
    task.executing = true;
    task.innermost.resume();
    task.executing = false;
    task.waitFrame = frame;
    task.wakeTime = time + task.waitSeconds;

    if (task.routine.frame.done()) {
        task.ended = true;
        guarded([&] { task.routine.await_resume(); });
    }
    if (task.ended)
        task.routine = {};
}

} // namespace qorva
