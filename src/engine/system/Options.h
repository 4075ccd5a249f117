#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/system/Calendar.h"

namespace brimvale {

enum class Program { Window, Driver };

/// What the command line says.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> settings;
    std::optional<std::string> scene;
    std::optional<std::uint64_t> seed;
    std::optional<Vec2> size;
    bool help = false;

    // Only the driver takes these.
    std::optional<UtcTime> date;
    std::string script;
};

/// A mistake is a FatalError.
Options ParseOptions(Program program, const std::vector<std::string>& arguments);

std::string Usage(Program program, std::string_view programName);

} // namespace brimvale
