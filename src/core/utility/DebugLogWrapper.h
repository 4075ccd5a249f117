#pragma once

#include "engine/base/Log.h"

/// Logs any one value that can be formatted.
namespace brimvale::DebugLogWrapper {

template <class Message>
void Log(const Message& message) {
    brimvale::Log::Info("{}", message);
}

template <class Message>
void LogError(const Message& message) {
    brimvale::Log::Error("{}", message);
}

} // namespace brimvale::DebugLogWrapper
