/*
 * Passes log lines and exception messages to one replaceable sink shared by the whole program, or
 * prints them to standard error, exceptions with a prefix, while that sink is empty.
 */
#include "engine/log.h"

#include <fmt/format.h>

namespace qorva {
namespace {

LogSink currentSink;

void write(LogKind kind, std::string_view text) {
    if (currentSink)
        currentSink(kind, text);
    else
        fmt::print(stderr, "{}{}\n", kind == LogKind::Exception ? "Exception: " : "", text);
}

} // namespace

void logLine(std::string_view text) { write(LogKind::Line, text); }

void logException(const std::exception& error) { write(LogKind::Exception, error.what()); }

void setLogSink(LogSink sink) { currentSink = std::move(sink); }

} // namespace qorva
