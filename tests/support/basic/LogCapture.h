#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace brimvale::test {

/// Collects what is logged while it lives. One at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Errors() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
};

} // namespace brimvale::test
