#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// The game's log, usable from any thread. Every level goes to the log file, errors also to standard error.
namespace brimvale::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

/// Begins the log file anew. False if it cannot be written; errors still reach standard error.
bool Open(const std::string& file);

/// Also hands every line to the listener, until it is replaced.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace brimvale::Log
