/*
 * Records logged lines with their levels through the log's listener, for tests to count, list or
 * clear. A mutex guards the lines, so logging and reading may happen on different threads.
 */
#include "support/basic/LogCapture.h"

namespace brimvale::test {

LogCapture::LogCapture() {
    Log::SetListener([this](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, message);
    });
}

LogCapture::~LogCapture() {
    // The listener holds this object's address, so it is removed before the lines and mutex go.
    Log::SetListener({});
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    int count = 0;
    // A line that holds the text twice still counts once.
    for (const auto& [level, line] : _lines) count += line.find(text) != std::string::npos;
    return count;
}

std::vector<std::string> LogCapture::Errors() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> errors;
    for (const auto& [level, line] : _lines) {
        if (level == Log::Level::Error) errors.push_back(line);
    }
    return errors;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
}

} // namespace brimvale::test
