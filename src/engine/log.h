#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace qorva {

enum class LogKind { Line, Exception };
using LogSink = std::function<void(LogKind, std::string_view)>;

void logLine(std::string_view text);
void logException(const std::exception& error);

/// Sends the log to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);

/// Runs game code so that an exception ends only that piece of it.
template <class Action> void guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logException(error);
    }
}

} // namespace qorva
