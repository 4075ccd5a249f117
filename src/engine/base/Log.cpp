/*
 * Formats each message into one line and passes it to the sinks: the file if one is open, standard
 * error for errors, and the listener if one is set. The sinks are shared by the whole process, and
 * one mutex guards them all, so lines from different threads do not mix.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace brimvale::Log {
namespace {

struct Sinks {
    std::mutex mutex;
    std::ofstream file;
    std::function<void(Level, std::string_view)> listener;
};

// Never destroyed, so that a static's destructor or a late thread can still log.
Sinks& TheSinks() {
    static Sinks& sinks = *new Sinks;
    return sinks;
}

std::string_view NameOf(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: break;
    }
    return "error";
}

} // namespace

void Write(Level level, std::string_view message) {
    const std::string line = fmt::format("[{}] {}\n", NameOf(level), message);
    Sinks& sinks = TheSinks();
    // Held through the listener call too, and the mutex is not recursive: a listener must not log,
    // open the log or set a listener itself.
    const std::scoped_lock lock(sinks.mutex);
    // Flushed line by line, so that the last lines before a crash reach the file.
    if (sinks.file.is_open()) sinks.file << line << std::flush;
    if (level == Level::Error) std::fputs(line.c_str(), stderr);
    if (sinks.listener) sinks.listener(level, message);
}

bool Open(const std::string& file) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    sinks.file = std::ofstream(file, std::ios::trunc);
    return sinks.file.is_open();
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    sinks.listener = std::move(listener);
}

} // namespace brimvale::Log
