/*
 * Turns an exception that nothing handled into one error line in the log.
 */
#include "engine/base/Failure.h"

#include "engine/base/Log.h"

namespace brimvale {

void LogEscapedFailure(const std::exception& failure) {
    Log::Error("{}{}", kEscapedFailure, failure.what());
}

} // namespace brimvale
